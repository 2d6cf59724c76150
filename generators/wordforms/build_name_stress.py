#!/usr/bin/env python3
"""Builds resources/wordforms/name_stress.txt: the stress of a name the lists lack, by its ending.

    python3 build_name_stress.py        # reads ../../resources/wordforms/names.txt, foreign_names.txt

A name neither list holds (Вестерфельд, Брекенридж) is stressed like the listed forms that end
as it does.  For every ending of one to MAX_ENDING letters that at least MIN_FORMS listed forms
share (single letters always), the table keeps the number of vowels most of them have after
the stressed one; an ending that says what its own longest kept ending says is dropped.  A
name takes the longest kept ending it ends in whose count leaves a vowel to stress.

The figure printed is measured on names the table did not see: the forms whose first four
letters fall in a tenth of the groups (so a name's own forms are held out together) are read
with a table built from the rest.

Output: Windows-1251 text, CR LF, lines "ending<TAB>vowels after the stress", sorted by bytes.
"""
import collections
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources", "wordforms")
VOWELS = set("аеиоуыэюя")
MAX_ENDING = 7
MIN_FORMS = 3


def vowel_count(word):
    return sum(1 for c in word if c in VOWELS)


def load(name):
    """[(form without stress mark, "ё" as "е"; vowels after its stressed one)] of one list."""
    forms = []
    with open(os.path.join(RESOURCES, name), encoding="cp1251") as f:
        for line in f:
            spelling = line.strip()
            if spelling.count("'") != 1 or "-" in spelling or "`" in spelling:
                continue
            mark = spelling.index("'")
            word = spelling.replace("'", "").replace("ё", "е")
            forms.append((word, vowel_count(word[mark:])))
    return forms


def build(forms):
    counts = collections.defaultdict(collections.Counter)
    for word, after in forms:
        for n in range(1, min(MAX_ENDING, len(word)) + 1):
            counts[word[-n:]][after] += 1
    best = {ending: c.most_common(1)[0][0] for ending, c in counts.items()
            if len(ending) == 1 or sum(c.values()) >= MIN_FORMS}
    kept = {}
    for ending in sorted(best, key=lambda e: (len(e), e)):
        shorter = next((kept[ending[-n:]] for n in range(len(ending) - 1, 0, -1) if ending[-n:] in kept), None)
        if best[ending] != shorter:
            kept[ending] = best[ending]
    return kept


def guess(table, word):
    """Vowels after the stressed one, as the program finds them, or None."""
    vowels = vowel_count(word)
    for n in range(min(MAX_ENDING, len(word)), 0, -1):
        after = table.get(word[-n:])
        if after is not None and after < vowels:
            return after
    return None


def measure(forms, foreign):
    groups = sorted({word[:4] for word, _ in forms})
    random.Random(1).shuffle(groups)
    held = set(groups[:len(groups) // 10])
    table = build([f for f in forms if f[0][:4] not in held])
    right = collections.Counter()
    total = collections.Counter()
    for word, after in forms:
        if word[:4] in held and vowel_count(word) > 1:
            kind = "foreign surnames" if word in foreign else "other names"
            total[kind] += 1
            right[kind] += guess(table, word) == after
    for kind in sorted(total):
        print(f"held-out {kind}: {right[kind]} of {total[kind]} stressed right ({right[kind] / total[kind]:.1%})")


def main():
    foreign_forms = load("foreign_names.txt")
    forms = load("names.txt") + foreign_forms
    table = build(forms)
    with open(os.path.join(RESOURCES, "name_stress.txt"), "wb") as f:
        lines = sorted(f"{ending}\t{after}".encode("cp1251") for ending, after in table.items())
        f.write(b"".join(line + b"\r\n" for line in lines))
    print(f"{len(table)} endings")
    measure(forms, {word for word, _ in foreign_forms})


if __name__ == "__main__":
    main()
