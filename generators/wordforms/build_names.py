#!/usr/bin/env python3
"""Builds the stressed names lists resources/wordforms/names.txt and foreign_names.txt.

    python3 build_names.py        # after ./fetch_sources.sh; writes ../../resources/wordforms/

Names are the OpenCorpora lexemes tagged as first names, surnames, patronymics, places and
organisations (Name, Surn, Patr, Geox, Orgn) whose lemma is not an ordinary word of
hunspell-ru (вера, роза, орёл are read as the ordinary words).  Each form gets its stress from
festvox-ru when festvox knows that form; the other forms take the stressed vowel of their
lemma (counted from the start), the lemma's own stress coming from festvox, else from the
stress festvox gives most of the lexeme's forms, else from espeak-ng.

The hand-checked well_known_names.txt wins over all of that: its names take its stress in every
form, and its H or S says whether a name goes to the foreign list; a name of it that OpenCorpora
lacks gets its forms from a simple declension (forms_of).  Other surnames that do not end like
Russian, Ukrainian or Belarusian surnames (-ов, -ин, -ский, -енко, -ук, ...) go to
foreign_names.txt: the transcription reads them with a hard consonant before е (Шопен,
Вольтер, Декарт).  Everything else goes to names.txt.  Each file is plain Windows-1251 text,
CR LF, one distinct stressed spelling of a form a line in the notation of all_forms.zlib ("'" after the stressed vowel), sorted by the bytes of the form's key
(the spelling without "'", ё as е), then by the spelling: a form is found by binary search with
no index to build, straight in the program's read-only data (uncompressed, so that nothing
is inflated at start-up).  The sources are in README.md, "Names lists".
"""
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from build_wordforms import FESTVOX_DICT, HUNSPELL_DICT, WORD  # noqa: E402
from compounds import mark  # noqa: E402
from form_order import grammemes  # noqa: E402
from sources import VOWELS, Espeak, load_festvox, load_hunspell_words, load_lexemes, vowel_positions  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "wordforms")
NAME_GRAMMEMES = {"Name", "Surn", "Patr", "Geox", "Orgn"}
SKIPPED = {"Abbr", "Init", "Erro", "Dist"}
FESTVOX_NAME_POS = ("surname", "name", "sname", "n")
RUSSIAN_SURNAME = re.compile(r"(ов|ев|ёв|ин|ын|ский|цкий|ской|цкой|ий|ый|ой|ых|их|ко|ук|юк|ич|ец|ян|ова|ева|ёва|ина|ына|ская|цкая|ая)$")


def festvox_stress(festvox, form):
    entries = festvox.get(form.replace("ё", "е"), ())
    for pos in FESTVOX_NAME_POS:
        for p, v in entries:
            if p == pos:
                return v
    return entries[0][1] if entries else None


def yo_stress(form):
    return vowel_positions(form).index(form.index("ё")) if form.count("ё") == 1 else None


def lemma_stress(lexeme, festvox, espeak):
    lemma = lexeme.lemma
    for found in (yo_stress(lemma), festvox_stress(festvox, lemma)):
        if found is not None:
            return found
    votes = collections.Counter(v for v in (festvox_stress(festvox, f) for f in lexeme.forms) if v is not None)
    if votes:
        return votes.most_common(1)[0][0]
    return espeak.stress(lemma) if "-" not in lemma else None


def stressed_forms(lexeme, festvox, espeak):
    base = lemma_stress(lexeme, festvox, espeak)
    out = []
    for form in dict.fromkeys(lexeme.forms):
        vowels = len(vowel_positions(form))
        v = yo_stress(form)
        if v is None:
            v = festvox_stress(festvox, form)
        if v is None and base is not None:
            v = min(base, vowels - 1)
        if v is None or vowels == 0:
            return None  # a form without a stress: the lexeme is left out
        out.append(mark(form, v))
    return out


def load_well_known(path):
    """{lemma: (stressed vowel index, foreign)} of the hand-checked list."""
    known = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            stressed, reading = line.split()
            lemma = stressed.replace("'", "")
            known[lemma] = (vowel_positions(lemma).index(stressed.index("'") - 1), reading == "H")
    return known


def forms_of(lemma):
    """The singular forms of a name OpenCorpora lacks, by the common declension of its ending."""
    if lemma.endswith("ия"):
        stem = lemma[:-1]
        return [lemma, stem + "и", stem + "ю", stem + "ей"]
    if lemma.endswith("а"):
        stem = lemma[:-1]
        return [lemma, stem + ("и" if stem[-1] in "кгхжшчщ" else "ы"), stem + "е", stem + "у", stem + "ой"]
    if lemma[-1] in "ьй":
        stem = lemma[:-1]
        return [lemma, stem + "я", stem + "ю", stem + "ем", stem + "е"]
    if lemma[-1] in VOWELS:
        return [lemma]  # indeclinable: Пикассо, Дебюсси
    return [lemma, lemma + "а", lemma + "у", lemma + ("ем" if lemma[-1] in "жшчщц" else "ом"), lemma + "е"]


def is_foreign(lexeme):
    return "Surn" in grammemes(lexeme.tags[0]) and not RUSSIAN_SURNAME.search(lexeme.lemma)


def write(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def main():
    work = os.path.join(HERE, "work")
    festvox = load_festvox(os.path.join(work, "ext", FESTVOX_DICT))
    ordinary = load_hunspell_words(os.path.join(work, "ext", HUNSPELL_DICT))
    espeak = Espeak()
    known = load_well_known(os.path.join(HERE, "well_known_names.txt"))
    lists = {"names.txt": set(), "foreign_names.txt": set()}
    counts = collections.Counter()
    for lemma, (stress, foreign) in known.items():
        if lemma.replace("ё", "е") in ordinary:
            counts["well-known name that is an ordinary word, left out"] += 1
            continue
        name = "foreign_names.txt" if foreign else "names.txt"
        lists[name].update(mark(form, stress) for form in forms_of(lemma))
        counts["well-known names"] += 1
    for lx in load_lexemes(work):
        if lx.lemma in known:
            continue
        tags = grammemes(lx.tags[0])
        if not tags & NAME_GRAMMEMES or tags & SKIPPED or not WORD.fullmatch(lx.lemma):
            continue
        if lx.lemma.replace("ё", "е") in ordinary:
            counts["ordinary word, left out"] += 1
            continue
        lx.forms = [f for f, t in zip(lx.forms, lx.tags) if not grammemes(t) & SKIPPED and WORD.fullmatch(f)]
        forms = stressed_forms(lx, festvox, espeak)
        if not forms:
            counts["no stress found, left out"] += 1
            continue
        name = "foreign_names.txt" if is_foreign(lx) else "names.txt"
        counts[name] += 1
        lists[name].update(forms)
    for name, spellings in lists.items():
        key = lambda form: (form.replace("'", "").replace("ё", "е").encode("cp1251"), form.encode("cp1251"))
        write(os.path.join(OUT, name), sorted(spellings, key=key))
    for what, n in counts.items():
        print(f"{what}: {n}")


if __name__ == "__main__":
    main()
