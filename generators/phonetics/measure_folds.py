#!/usr/bin/env python3
"""How well the loanword rules carry over to loanwords they were not made from.

    python3 generators/phonetics/measure_folds.py CLI [NATIVE_WORDS...]

CLI is a built lexorama-cli.  The entries of loanwords.txt are grouped by lemma (a stem and
every longer stem that starts with it: компьютер, компьютерный, компьютерщик) and the lemmas
split into FOLDS folds by a fixed rule (CRC-32 of the lemma).  For each fold the rule table and
the decision list of hard consonants are built from the other folds alone and the fold's words
are read with them; what the whole list
gives (the built-in table) is the right reading.  Printed, over all folds:

  * hard е: of the words marked with a hard consonant before е, how many come out as marked
    (the whole word right); over-hardened: of the unmarked words with a paired consonant
    before е (soft by the norm), how many come out with a hard one;
  * unreduced о: the same for the words marked with an unreduced о, and the unmarked words
    with an unstressed о that come out unreduced;
  * native: the words of tests/data/phonetics/checked_words.tsv and of each NATIVE_WORDS file
    (one word a line) that any fold's table or the built-in one reads differently from the
    general rules (checked_words.tsv: from its hand-checked transcription).

The words behind each figure go to /tmp/folds_<what>.txt for reading.
"""
import collections
import os
import sys
import zlib

import check_loanwords
import hard_consonant_list
import loanwords
import make_rules

FOLDS = 5
HERE = os.path.dirname(os.path.abspath(__file__))
CHECKED = os.path.join(HERE, "..", "..", "tests", "data", "phonetics", "checked_words.tsv")
SOFT_E = "ʲˈe ʲɪ ʲe".split()


def fold_of(lemma):
    return zlib.crc32(lemma.encode("utf-8")) % FOLDS


def kinds(entry):
    """Which marks the entry has: "е" (hard consonant) and/or "о" (unreduced о)."""
    return {"е" if t[1] else "о" for t in entry.tokens() if t[0] == "chunk"}


def soft_candidate(entry):
    """An unmarked word with a paired consonant before е: soft by the norm."""
    word = entry.word.lower()
    return not entry.marked and any(a in loanwords.IPA and b == "е" for a, b in zip(word, word[1:]))


def o_candidate(entry):
    return not entry.marked and "о" in entry.word


def count_hard(ipa):
    return sum(ipa.count(s) for s in ("ˈɛ", "ᵻ"))


def main():
    cli = sys.argv[1]
    entries = loanwords.read_list(make_rules.LOANWORD_LIST)
    words = [e.word for e in entries]
    lemma = loanwords.lemmas(entries)
    built_in = make_rules.rule_table(entries=entries), hard_consonant_list.build(entries, lemma)
    expected = check_loanwords.transcribe(cli, built_in[0], words, built_in[1])
    print(f"{len(entries)} words, {len(set(lemma))} lemmas, {FOLDS} folds")
    got = [None] * len(entries)
    tables = [built_in]
    for f in range(FOLDS):
        rest = [(e, l) for e, l in zip(entries, lemma) if fold_of(l) != f]
        table = (make_rules.rule_table(entries=[e for e, _ in rest]),
                 hard_consonant_list.build([e for e, _ in rest], [l for _, l in rest]))
        tables.append(table)
        idx = [i for i, l in enumerate(lemma) if fold_of(l) == f]
        for i, ipa in zip(idx, check_loanwords.transcribe(cli, table[0], [words[i] for i in idx], table[1])):
            got[i] = ipa
    tally = collections.defaultdict(list)
    for e, g, x in zip(entries, got, expected):
        k = kinds(e)
        if "е" in k:
            tally["hard-е right" if g == x else "hard-е wrong"].append((e.word, g, x))
        if "о" in k:
            tally["о right" if g == x else "о wrong"].append((e.word, g, x))
        if soft_candidate(e):
            tally["soft-е"].append((e.word, g, x))
            if count_hard(g) > count_hard(x):
                tally["soft-е hardened"].append((e.word, g, x))
        if o_candidate(e):
            tally["plain-о"].append((e.word, g, x))
            if g.count("o") > x.count("o"):
                tally["plain-о unreduced"].append((e.word, g, x))
    for name, rows in tally.items():
        with open(f"/tmp/folds_{name.replace(' ', '_')}.txt", "w", encoding="utf-8") as out:
            out.writelines(f"{w}\t{g}\t{x}\n" for w, g, x in rows)

    def share(part, whole):
        n, m = len(tally[part]), len(tally[whole]) if isinstance(whole, str) else whole
        return f"{n} of {m} ({100.0 * n / m:.1f} %)" if m else f"{n} of 0"

    hard_e = len(tally["hard-е right"]) + len(tally["hard-е wrong"])
    full_o = len(tally["о right"]) + len(tally["о wrong"])
    print("hard е recall:", share("hard-е right", hard_e))
    print("soft е over-hardened:", share("soft-е hardened", "soft-е"))
    print("unreduced о recall:", share("о right", full_o))
    print("plain о unreduced:", share("plain-о unreduced", "plain-о"))
    native_check(cli, tables, built_in)


def native_check(cli, tables, built_in):
    with open(CHECKED, encoding="utf-8") as f:
        checked = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    loan = set(loanwords.loanword_lines(loanwords.read_list(make_rules.LOANWORD_LIST), with_held_out=True))
    general = [line for line in built_in[0] if line not in loan]
    lists = [("checked_words.tsv", [w for w, _ in checked], [t for _, t in checked])]
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as f:
            native = [w.strip() for w in f if w.strip()]
        lists.append((os.path.basename(path), native, check_loanwords.transcribe(cli, general, native)))
    for name, native, right in lists:
        changed = {}
        for rules, hard_consonants in tables:
            for w, r, g in zip(native, right, check_loanwords.transcribe(cli, rules, native, hard_consonants)):
                if g != r:
                    changed.setdefault(w, (g, r))
        with open(f"/tmp/folds_native_{name}.txt", "w", encoding="utf-8") as out:
            out.writelines(f"{w}\t{g}\t{r}\n" for w, (g, r) in changed.items())
        print(f"native {name}: {len(changed)} of {len(native)} changed")


if __name__ == "__main__":
    main()
