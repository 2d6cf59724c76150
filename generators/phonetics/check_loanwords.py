#!/usr/bin/env python3
"""Checks the loanword rules and writes their regression table.

    python3 generators/phonetics/check_loanwords.py CLI [NATIVE_WORDS...]

CLI is a built lexorama-cli.  The script
  * transcribes every word of loanwords.txt with the built-in table (what the hand-checked
    marks give) and writes tests/data/phonetics/loanwords.tsv (word, transcription,
    "held-out" for held-out words); transcribes them again with the table tuned without the
    held-out words and prints the held-out share right;
  * checks that no word of the list without marks reads differently than with the general
    rules alone, and that every marked word does;
  * for each NATIVE_WORDS file (one word a line, stressed or not), counts the words whose
    transcription each productive piece, the word-specific rules and the decision list of hard
    consonants (hard_consonant_list.py) change, and writes them
    to /tmp/loanword_changes_<piece>.txt for reading.
"""
import collections
import os
import subprocess
import sys
import tempfile

import hard_consonant_list
import loanwords
import make_rules

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "tests", "data", "phonetics", "loanwords.tsv")


def transcribe(cli, rules, words, hard_consonants=None):
    """The transcriptions of words by a rule table (lines) and, when given, a decision list of
    hard consonants (hard_consonant_list.build) read before it, as the built-in table is."""
    paths = []
    try:
        args = [cli, "transcribe"]
        for option, text in (("--rules", "\n".join(rules) + "\n"),
                             ("--hard-consonants", None if hard_consonants is None else
                              hard_consonant_list.text(hard_consonants))):
            if text is None:
                continue
            with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
                f.write(text)
                paths.append(f.name)
            args += [option, f.name]
        out = subprocess.run(args, input="\n".join(words) + "\n", capture_output=True, text=True, check=True).stdout
    finally:
        for path in paths:
            os.unlink(path)
    lines = out.split("\n")
    return lines[:len(words)]


def tables():
    """The general table, the table tuned without the held-out words, the built-in table; the
    last two as (rule lines, decision list of hard consonants)."""
    entries = loanwords.read_list(make_rules.LOANWORD_LIST)
    kept = [e for e in entries if not loanwords.held_out(e.word)]
    tuned = make_rules.rule_table(with_held_out=False), hard_consonant_list.build(kept, loanwords.lemmas(kept))
    built_in = make_rules.rule_table(), hard_consonant_list.build(entries, loanwords.lemmas(entries))
    loan = set(loanwords.loanword_lines(entries, with_held_out=True))
    general = [line for line in built_in[0] if line not in loan]
    return entries, general, tuned, built_in


def check_list(cli, entries, general, tuned, built_in):
    words = [e.word for e in entries]
    base = transcribe(cli, general, words)
    real = transcribe(cli, tuned[0], words, tuned[1])
    expected = transcribe(cli, built_in[0], words, built_in[1])
    problems = 0
    for e, b, x in zip(entries, base, expected):
        if e.marked == (b == x):
            problems += 1
            print(f"{'marks change nothing' if e.marked else 'unmarked word changed'}: {e.word} {b} -> {x}")
    held = [(r == x) for e, r, x in zip(entries, real, expected) if loanwords.held_out(e.word)]
    held_marked = [(r == x) for e, r, x in zip(entries, real, expected)
                   if loanwords.held_out(e.word) and e.marked]
    groups = collections.Counter(e.group for e in entries)
    print("list:", len(entries), "words;", ", ".join(f"{g} {n}" for g, n in groups.items()))
    print("marked:", sum(e.marked for e in entries), "unmarked:", sum(not e.marked for e in entries))
    print(f"held out: {len(held)} words, {sum(held)} right ({100.0 * sum(held) / len(held):.1f} %)")
    tuned_stems = {e.stem.replace("*", "") for e in entries if not loanwords.held_out(e.word)}
    unseen = [(r == x) for e, r, x in zip(entries, real, expected) if loanwords.held_out(e.word)
              and e.marked and e.stem.replace("*", "") not in tuned_stems]
    print(f"held out with marks: {len(held_marked)} words, {sum(held_marked)} right; "
          f"of them with a stem no tuned word has: {len(unseen)}, {sum(unseen)} right")
    for e, r, x in zip(entries, real, expected):
        if loanwords.held_out(e.word) and r != x:
            print(f"  held out, wrong: {e.word} {r} (marks give {x})")
    print("right before the loanword rules:", sum(b == x for b, x in zip(base, expected)), "of", len(words))
    with open(TABLE, "w", encoding="utf-8", newline="\n") as f:
        for e, x in zip(entries, expected):
            f.write(f"{e.word}\t{x}" + ("\theld-out" if loanwords.held_out(e.word) else "") + "\n")
    return problems


def check_native(cli, path, general, built_in):
    with open(path, encoding="utf-8") as f:
        words = [w.strip() for w in f if w.strip()]
    base = transcribe(cli, general, words)
    loan_lines = [line for line in built_in[0] if line not in set(general)]
    productive = {}
    for name, pattern, fragment in loanwords.productive_rules():
        line = f"{pattern}=#{fragment}#".replace("(?<=", "(*plb:").replace("(?=", "(*pla:")
        productive.setdefault(name, []).append(line)
    pieces = {name: (lines, None) for name, lines in productive.items()}
    pieces["word-specific"] = ([line for line in loan_lines if line not in
                                {l for lines in productive.values() for l in lines}], None)
    pieces["decision list"] = ([], built_in[1])
    top = general[:6]  # header and the two first rules stay first
    print(f"{os.path.basename(path)}: {len(words)} words")
    for name, (lines, hard_consonants) in pieces.items():
        changed = transcribe(cli, top + lines + general[6:], words, hard_consonants)
        diff = [(w, b, c) for w, b, c in zip(words, base, changed) if b != c]
        out = f"/tmp/loanword_changes_{os.path.basename(path)}_{name}.txt"
        with open(out, "w", encoding="utf-8") as f:
            f.writelines(f"{w}\t{b}\t{c}\n" for w, b, c in diff)
        print(f"  {name}: {len(diff)} words changed ({out})")


def main():
    cli = sys.argv[1]
    entries, general, tuned, built_in = tables()
    problems = check_list(cli, entries, general, tuned, built_in)
    for path in sys.argv[2:]:
        check_native(cli, path, general, built_in)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
