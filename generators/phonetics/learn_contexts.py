"""A decision list of letter contexts where a paired consonant before е stays hard, learned from
the hand-checked loanword list (see README.md, "Learned contexts").

Every paired consonant + е of a listed word is a case: hard when the list marks it, soft when
not.  A context is the consonant and its е (stressed or not) with up to three letters before
and after, as written (the stress is part of it).  A context is kept when it covers hard cases
of at least two lemmas and no soft case of the list, and matches no lemma of the word-form
dictionary (resources/wordforms/all_forms.zlib) outside the loanword list: a rule hardens every
word it matches, and the dictionary's words outside the list are mostly native.  The kept
contexts become rules of the table after the word rules of the list and the productive pieces.
"""
import collections
import functools
import os
import zlib

import loanwords

HERE = os.path.dirname(os.path.abspath(__file__))
DICTIONARY = os.path.join(HERE, "..", "..", "resources", "wordforms", "all_forms.zlib")
WIDTH = 3              # letters of context on each side at most
MIN_LEMMAS = 2         # hard cases of this many lemmas at least
MAX_OUTSIDE = 0        # lemmas of the word-form dictionary outside the list it may match, per hard lemma it covers:
                       # none, since a rule hardens every word it matches (two let <тЕс harden тЕсный, тЕсто)
CHECKED = os.path.join(HERE, "..", "..", "tests", "data", "phonetics", "checked_words.tsv")


def cases(word, hard_positions):
    """(index of е, hard?) for every paired consonant + е of a word."""
    out = []
    for i in range(1, len(word)):
        if word[i] in "еЕ" and word[i - 1] in loanwords.IPA:
            out.append((i, i in hard_positions))
    return out


def hard_positions(entry):
    """Indices in entry.word of the е read hard by the entry's marks."""
    positions = set()
    k = 0
    stem = entry.stem
    for i, c in enumerate(stem):
        if c == "*":
            if i + 1 < len(stem) and stem[i + 1] in "еЕ":
                positions.add(k)
            continue
        k += 1
    return positions


def contexts(word, i):
    """Every (before, consonant + е, after) context of the е at index i."""
    padded = "<" + word + ">"
    j = i + 1
    for a in range(0, WIDTH + 1):
        for b in range(0, WIDTH + 1):
            if j - 1 - a < 0 or j + 1 + b > len(padded):
                continue
            yield padded[j - 1 - a:j - 1], padded[j - 1:j + 1], padded[j + 1:j + 1 + b]


def learn(entries):
    """The kept contexts, most specific first."""
    hard = collections.defaultdict(set)
    soft = collections.Counter()
    listed_lemmas = collections.defaultdict(set)  # dictionary lemmas of the list's words
    for e, dictionary_lemma in zip(entries, listed_word_lemmas(entries)):
        marks = hard_positions(e)
        lemma = e.stem.replace("*", "").lower()[:6]
        for i, is_hard in cases(e.word, marks):
            for ctx in contexts(e.word, i):
                if dictionary_lemma:
                    listed_lemmas[ctx].add(dictionary_lemma)
                if is_hard:
                    hard[ctx].add(lemma)
                else:
                    soft[ctx] += 1
    for word in checked_words():  # ordinary words, checked by hand: every context of theirs is soft
        for i, _ in cases(word, ()):
            for ctx in contexts(word, i):
                soft[ctx] += 1
    candidates = {ctx for ctx, lemmas in hard.items() if len(lemmas) >= MIN_LEMMAS and not soft[ctx]}
    in_dictionary = dictionary_lemma_counts()
    outside = {ctx: in_dictionary.get(ctx, 0) - len(listed_lemmas[ctx]) for ctx in candidates}
    kept = [ctx for ctx in candidates if outside[ctx] <= MAX_OUTSIDE * len(hard[ctx])]
    # a context another kept one contains adds nothing
    kept = [c for c in kept if not any(o != c and c[0].endswith(o[0]) and c[1] == o[1] and c[2].startswith(o[2])
                                       for o in kept)]
    return sorted(kept, key=lambda c: (-(len(c[0]) + len(c[2])), c))


@functools.lru_cache(maxsize=None)
def checked_words():
    with open(CHECKED, encoding="utf-8") as f:
        return tuple(line.split("\t")[0] for line in f if line.strip())


def dictionary_lines(path=DICTIONARY):
    """Each line of the word-form dictionary as its lemma and its forms with the stressed vowel
    in upper case."""
    with open(path, "rb") as f:
        text = zlib.decompress(f.read()).decode("cp1251")
    for line in text.split("\r\n"):
        lemma, _, forms = line.partition("#")
        if not forms:
            continue
        yield lemma, ["".join(c.upper() if form[i + 1:i + 2] == "'" else c for i, c in enumerate(form) if c != "'")
                      for form in forms.replace("`", "").split(",")]


@functools.lru_cache(maxsize=None)
def dictionary_lemma_of():
    """Lower-case form -> its first lemma."""
    out = {}
    for lemma, forms in dictionary_lines():
        for form in forms:
            out.setdefault(form.lower(), lemma)
    return out


@functools.lru_cache(maxsize=None)
def dictionary_lemmas_of_stressed():
    """Form with its stressed vowel in upper case -> the lemmas that have it, in dictionary order."""
    out = collections.defaultdict(list)
    for lemma, forms in dictionary_lines():
        for form in set(forms):
            out[form].append(lemma)
    return out


def listed_word_lemmas(entries):
    """The dictionary lemma each listed word speaks for, or None: the first lemma that has the
    word as a form stressed alike and whose headword begins with the word's stem as the list
    writes it (кЕд|ы: кед; бутербрОдн|ая: бутербродный). A spelling that is a form of another
    lemma is another word, even stressed alike (мЕтал of the music, not of мЕтать, to tack;
    сУши, not of сУша), and takes nothing from that lemma."""
    lemmas_of = dictionary_lemmas_of_stressed()
    lemma_of = dictionary_lemma_of()
    out = []
    for e in entries:
        stem = loanwords.bare_stem(e).replace("ё", "е")
        lower = e.word.lower()
        lemma = next((lemma for lemma in lemmas_of.get(e.word, ()) if lemma.replace("ё", "е").startswith(stem)), None)
        out.append(lemma or (lower if lemma_of.get(lower) == lower else None))
    return out


@functools.lru_cache(maxsize=None)
def dictionary_lemma_counts():
    """Context -> how many lemmas of the word-form dictionary have a form with it; only the
    contexts of the loanword list's hard cases are counted."""
    wanted = set()
    for e in loanwords.read_list(loanwords_path()):
        for i, is_hard in cases(e.word, hard_positions(e)):
            if is_hard:
                wanted.update(contexts(e.word, i))
    counts = collections.Counter()
    for _, forms in dictionary_lines():
        seen = set()
        for form in forms:
            for i, _ in cases(form, ()):
                seen.update(ctx for ctx in contexts(form, i) if ctx in wanted)
        counts.update(seen)
    return counts


def loanwords_path():
    return os.path.join(HERE, "loanwords.txt")


def rule_lines(kept):
    """Rule-table patterns of the kept contexts: (pattern, fragment)."""
    out = []
    for before, chunk, after in kept:
        letters = before.lstrip("<")
        behind = "(?<=" + letters + ")" if letters else ""
        if before.startswith("<"):
            behind += "(?<!" + loanwords.LETTER + letters + ")"
        ahead = after.replace(">", loanwords.NOT_LETTER_AFTER)
        pattern = behind + chunk + ("(?=" + ahead + ")" if ahead else "")
        out.append((pattern, loanwords.IPA[chunk[0]] + loanwords.HARD_E[chunk[1]]))
    return out
