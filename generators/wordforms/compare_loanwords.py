#!/usr/bin/env python3
"""Lists the lemmas of the built dictionary whose main stress (first line of the lemma) differs
from the stress of the hand-checked loanword list generators/phonetics/loanwords.txt."""
import argparse
import os
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "phonetics"))

from loanwords import read_list  # noqa: E402

VOWELS = "аеёиоуыэюя"


def first_lines(path):
    """{lemma: forms of its first line} of a built dictionary."""
    with open(path, "rb") as f:
        text = zlib.decompress(f.read()).decode("cp1251")
    first = {}
    for line in text.split("\r\n"):
        if "#" in line:
            lemma, forms = line.split("#", 1)
            first.setdefault(lemma, forms.split(",")[0])
    return first


def listed_stress(word):
    """Vowel number of the upper-case (or ё) vowel of a list entry."""
    vowels = [c for c in word if c.lower() in VOWELS]
    return next(n for n, c in enumerate(vowels) if c.isupper() or c == "ё")


def main_stress(form):
    """Vowel number of the main stress (the vowel before "'") of a dictionary form."""
    plain = form.replace("`", "")
    return sum(c in VOWELS for c in plain[:plain.index("'")]) - 1


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--dictionary", default=os.path.join(HERE, "..", "..", "resources", "wordforms", "all_forms.zlib"))
    args = ap.parse_args()
    first = first_lines(args.dictionary)
    compared, differ = set(), []
    for entry in read_list(os.path.join(HERE, "..", "phonetics", "loanwords.txt")):
        word = entry.word.lower()
        if word in compared or word not in first or "-" in word:
            continue
        compared.add(word)
        if listed_stress(entry.word) != main_stress(first[word]):
            differ.append(f"{word}: list {entry.word}, dictionary {first[word]}")
    print(f"{len(compared)} lemmas compared, {len(differ)} stressed otherwise")
    for text in differ:
        print("  " + text)


if __name__ == "__main__":
    main()
