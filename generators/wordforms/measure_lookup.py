#!/usr/bin/env python3
"""Measures automatic stress by dictionary lookup on held-out festvox-ru words.

Every N-th festvox word (by CRC-32, the fold given) is removed from the evidence and the
dictionary is built without it, as `build_wordforms.py --evaluate` does. Each held-out word
(two or more vowels, no hyphen, not a proper name) is then looked up as automatic stress
looks a typed word up: every stressed spelling of that form among the forms of all lemmas,
a dictionary "ё" matching a typed "е" (festvox writes "е" for "ё"). The word is
  * sure when all those spellings stress one vowel (right when festvox stresses it so),
  * a homograph when they stress several vowels (the right one among them or not),
  * unknown when no lemma has the form.
espeak-ng's own stress of the same words is counted alongside.

Usage: python3 measure_lookup.py [--every 20] [--fold 0] [--show N]
"""
import argparse
import os
import random
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from build_wordforms import FESTVOX_DICT, HERE, HUNSPELL_DICT, Builder, evaluate, select, split_held_out  # noqa: E402
from compounds import mark  # noqa: E402
from sources import Espeak, load_festvox, load_hunspell_words, load_lexemes  # noqa: E402
from stress import count_vowels  # noqa: E402
from word_lists import Homographs, Overrides  # noqa: E402
from yo_twins import drop_yo_twins  # noqa: E402

PROPER_NAMES = {"surname", "name", "sname"}


def lookup_index(entries):
    """Spelling with "ё" as "е" -> stressed vowel indices, in dictionary order, each once."""
    index = {}
    for e in entries:
        for form, v in zip(e.lexeme.forms, e.main):
            if v is None:
                continue
            found = index.setdefault(form.replace("ё", "е"), [])
            if v not in found:
                found.append(v)
    return index


def held_out_words(held_out):
    """word -> set of festvox stresses, for the words the lookup is measured on."""
    words = {}
    for word, pos, v in held_out:
        if pos in PROPER_NAMES or "-" in word or count_vowels(word) < 2:
            continue
        words.setdefault(word, set()).add(v)
    return words


def measure(index, words, espeak):
    counts = Counter()
    misses = []
    for word, truth in sorted(words.items()):
        candidates = index.get(word, [])
        espeak_right = espeak.stress(word) in truth
        counts["espeak right"] += espeak_right
        if not candidates:
            counts["unknown"] += 1
            counts["unknown, espeak right"] += espeak_right
        elif len(candidates) == 1:
            right = candidates[0] in truth
            counts["sure"] += 1
            counts["sure right"] += right
            counts["sure, espeak right"] += espeak_right
            if not right:
                misses.append((word, truth, candidates[0]))
        else:
            counts["homograph"] += 1
            counts["homograph, right among"] += truth <= set(candidates)
            counts["homograph, first right"] += candidates[0] in truth
    return counts, misses


def percent(part, whole):
    return f"{part:,} ({100.0 * part / whole:.1f} %)" if whole else "0"


def report(counts, total):
    sure, homographs, unknown = counts["sure"], counts["homograph"], counts["unknown"]
    print(f"held-out words measured: {total:,}")
    print(f"  sure:      {percent(sure, total)}; placed right {percent(counts['sure right'], sure)}"
          f" (espeak-ng right on them {percent(counts['sure, espeak right'], sure)})")
    print(f"  homograph: {percent(homographs, total)}; festvox's stress among the candidates"
          f" {percent(counts['homograph, right among'], homographs)},"
          f" first candidate right {percent(counts['homograph, first right'], homographs)}")
    print(f"  unknown:   {percent(unknown, total)} (espeak-ng right on them"
          f" {percent(counts['unknown, espeak right'], unknown)})")
    print(f"  sure and right, of all: {percent(counts['sure right'], total)}")
    print(f"  espeak-ng alone, of all: {percent(counts['espeak right'], total)}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--work", default=os.path.join(HERE, "work"))
    ap.add_argument("--every", type=int, default=20)
    ap.add_argument("--fold", type=int, default=0)
    ap.add_argument("--show", type=int, default=0, help="how many wrong sure words to list")
    args = ap.parse_args()

    ext = os.path.join(args.work, "ext")
    festvox = load_festvox(os.path.join(ext, FESTVOX_DICT))
    hunspell = load_hunspell_words(os.path.join(ext, HUNSPELL_DICT))
    lexemes, _, _ = drop_yo_twins(select(load_lexemes(args.work), festvox, hunspell))
    kept, held_out = split_held_out(festvox, args.every, args.fold)
    espeak = Espeak()
    builder = Builder(kept, espeak, Overrides(os.path.join(HERE, "overrides.txt")),
                      Homographs(os.path.join(HERE, "homographs.txt")))
    entries = builder.build(lexemes)

    right, total, baseline, _ = evaluate(entries, held_out, espeak)
    print(f"per-form accuracy (build_wordforms.py --evaluate): {right}/{total} = {100.0 * right / total:.2f}%"
          f" (espeak alone {100.0 * baseline / total:.2f}%)")
    words = held_out_words(held_out)
    counts, misses = measure(lookup_index(entries), words, espeak)
    report(counts, len(words))
    random.Random(1).shuffle(misses)
    for word, truth, ours in misses[:args.show]:
        print(f"  miss {word}: festvox {' '.join(mark(word, v) for v in sorted(truth))}, ours {mark(word, ours)}")


if __name__ == "__main__":
    main()
