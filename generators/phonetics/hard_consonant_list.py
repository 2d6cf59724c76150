"""A back-off decision list over letter windows that tells whether a paired consonant before е
stays hard in a word the loanword list does not know (see README.md, "Decision list for unseen
words"); read at run time by src/core/phonetics/hard_consonant_list.cpp before the rule table.

A case is a paired consonant + е of a word, seen through its window: up to WIDTH letters before
the consonant and after the е, "<" and ">" for the start and end of the word (any character
that is not a Russian letter ends it), the letters
around in lower case and the е as written (stressed Е or unstressed е).  A context is the
consonant + е with A letters of the window before it and B after it (0 <= A, B <= WIDTH).  The
contexts of a case are tried from the widest (A + B largest; of equal width, more letters
before first); the first one with enough evidence decides.  Evidence for a context:

  * hard: lemmas of the loanword list with a hard case in that context;
  * soft: lemmas of the list with a soft case there, and the words of checked_words.tsv;
  * the word-form dictionary: its lemmas outside the list with a case in that context, each
    weighing DICTIONARY_WEIGHT (most of them are native; a loanword the list lacks counts here
    too, as it would for a word typed by the user).

A context with evidence of at least MIN_EVIDENCE decides: hard when its hard lemmas are at
least MIN_HARD and their share of the evidence at least THRESHOLD, soft otherwise.  Only the
contexts that can change a reading are written out: the hard ones and the soft ones that stand
before a hard one.  Then every soft case of the list and of the checked words the list still
reads hard gets its widest context as a soft exception, so the data never hardens what the hand
marks keep soft (a hard case it misses is read hard by the word rules of the table); so does
every case of the checked words and of the word-form dictionary's lemmas outside the list, with
its stress and without, at the narrowest context before the hard one that decides it (fewest
letters before: a prefix does not make it hard again): the list decides for words the
dictionary does not know, the new loanwords.

The one exception are the dictionary's lemmas that look foreign by the letters of the whole
lemma (foreign_lemmas.py).  A case in the stem of such a lemma is read hard when the first
context of its window with evidence has hard lemmas of the list at least MIN_HARD and at least
FOREIGN_THRESHOLD of hard + soft lemmas of the list + the checked words + the dictionary's
lemmas that do not look foreign, each of these weighing NATIVE_WEIGHT: a context the native
vocabulary shares (стежок, кутерьма) stays soft.  Such a window is written whole as an H line,
unless a protected window is the same; a context that wide matches that window alone.
"""
import collections
import functools
import os

import foreign_lemmas
import learn_contexts
import loanwords

WIDTH = 3
MIN_EVIDENCE = 2.0
MIN_HARD = 2
THRESHOLD = 0.4
DICTIONARY_WEIGHT = 0.05
FOREIGN_THRESHOLD = 0.5
NATIVE_WEIGHT = 1.0
INDECLINABLE_FORMS = 6
HARD, SOFT = "H", "S"
VOWEL_LOWER = str.maketrans("АЕЁИОУЫЭЮЯ", "аеёиоуыэюя")


def order():
    """The (letters before, letters after) of the contexts in the order they are tried."""
    return sorted(((a, b) for a in range(WIDTH + 1) for b in range(WIDTH + 1)), key=lambda p: (-(p[0] + p[1]), -p[0]))


ORDER = order()


def is_letter(c):
    return "а" <= c <= "я" or c == "ё"


def window(word, i):
    """The window of the е at index i of word: (before, chunk, after), before and after with
    their word-boundary marks, at most WIDTH characters each."""
    lower = word.translate(VOWEL_LOWER)
    before = ""
    j = i - 2
    while len(before) < WIDTH:
        if j < 0 or not is_letter(lower[j]):
            before = "<" + before
            break
        before = lower[j] + before
        j -= 1
    after = ""
    j = i + 1
    while len(after) < WIDTH:
        if j >= len(lower) or not is_letter(lower[j]):
            after += ">"
            break
        after += lower[j]
        j += 1
    return before, word[i - 1] + word[i], after


def contexts(win):
    """The contexts of a window in the order they are tried."""
    before, chunk, after = win
    out = []
    for a, b in ORDER:
        if a > len(before) or b > len(after):
            continue
        out.append((before[len(before) - a:], chunk, after[:b]))
    return out


def key(ctx):
    return f"{ctx[0]} {ctx[1]} {ctx[2]}"


def word_windows(word, hard_positions=()):
    """(window, hard?) for each paired consonant + е of a word."""
    return [(window(word, i), i in hard_positions) for i, _ in learn_contexts.cases(word, ())]


class Evidence:
    """Counts of lemmas per context."""

    def __init__(self):
        self.hard = collections.Counter()
        self.soft = collections.Counter()
        self.dictionary = collections.Counter()

    def add_lemma(self, counter, windows, weight=1.0):
        seen = set()
        for win in windows:
            seen.update(contexts(win))
        for ctx in seen:
            counter[ctx] += weight

    def decision(self, ctx):
        h = self.hard.get(ctx, 0)
        total = h + self.soft.get(ctx, 0) + DICTIONARY_WEIGHT * self.dictionary.get(ctx, 0)
        if total < MIN_EVIDENCE:
            return None
        return HARD if h >= MIN_HARD and h >= THRESHOLD * total else SOFT

    def foreign_decision(self, win, native):
        """The decision for a window of a foreign-looking lemma: the list's evidence against the
        dictionary's lemmas that do not look foreign (native, context -> lemmas), each weighing
        NATIVE_WEIGHT."""
        for ctx in contexts(win):
            h = self.hard.get(ctx, 0)
            total = h + self.soft.get(ctx, 0) + NATIVE_WEIGHT * native.get(ctx, 0)
            if total >= MIN_EVIDENCE:
                return HARD if h >= MIN_HARD and h >= FOREIGN_THRESHOLD * total else SOFT
        return SOFT


def predict(table, win):
    """The decision of a table (context -> HARD/SOFT) for a window: soft when no context is in it."""
    for ctx in contexts(win):
        d = table.get(ctx)
        if d:
            return d
    return SOFT


@functools.lru_cache(maxsize=None)
def dictionary_windows():
    """Lemma -> the set of windows of its forms, for every lemma of the word-form dictionary."""
    out = {}
    for lemma, forms in learn_contexts.dictionary_lines():
        wins = out.setdefault(lemma, set())
        for form in forms:
            wins.update(w for w, _ in word_windows(form))
    return out


@functools.lru_cache(maxsize=None)
def dictionary_stem_windows():
    """Lemma -> the windows of its forms whose е stands in the stem, the letters all forms of a
    dictionary line begin with (not an ending: бункере, дюйме)."""
    out = {}
    for lemma, forms in learn_contexts.dictionary_lines():
        stem = os.path.commonprefix([form.lower() for form in forms])
        wins = out.setdefault(lemma, set())
        for form in forms:
            wins.update(window(form, i) for i, _ in learn_contexts.cases(form, ()) if i < len(stem))
    return out


@functools.lru_cache(maxsize=None)
def indeclinable_windows():
    """Lemma -> the window of its final stressed е, for the dictionary's indeclinable words that end
    in a paired consonant + stressed е (кафЕ, купЕ, пюрЕ, шоссЕ): all forms of a line one word.  A
    native word in -Е declines (морЕ, морЯ) or is an adverb of one form (вполнЕ)."""
    out = {}
    for lemma, forms in learn_contexts.dictionary_lines():
        word = forms[0]
        if len(forms) >= INDECLINABLE_FORMS and len(set(forms)) == 1 and word[-1] == "Е" and word[-2] in loanwords.IPA:
            out[lemma] = window(word, len(word) - 1)
    return out


@functools.lru_cache(maxsize=None)
def dictionary_evidence():
    """Context -> lemmas of the whole dictionary that have it."""
    counts = collections.Counter()
    for wins in dictionary_windows().values():
        seen = set()
        for win in wins:
            seen.update(contexts(win))
        counts.update(seen)
    return counts


def list_lemmas(entries):
    """The dictionary lemmas of the list's words."""
    return {lemma for lemma in learn_contexts.listed_word_lemmas(entries) if lemma}


def hard_and_soft_lemmas(entries):
    """The lemmas of the list's words with a hard mark and of those without (in no word of the
    lemma): the dictionary's lemma, or the list's stem for a word the dictionary lacks."""
    hard, soft = set(), set()
    for e, lemma in zip(entries, learn_contexts.listed_word_lemmas(entries)):
        lemma = lemma or loanwords.bare_stem(e)
        (hard if learn_contexts.hard_positions(e) else soft).add(lemma)
    return hard, soft - hard


def evidence(entries, lemma_of_entry):
    """The evidence of the training entries (with their list lemmas), the checked words and the
    dictionary lemmas outside the training entries."""
    ev = Evidence()
    by_lemma = collections.defaultdict(lambda: ([], []))
    for e, lemma in zip(entries, lemma_of_entry):
        for win, hard in word_windows(e.word, learn_contexts.hard_positions(e)):
            by_lemma[lemma][0 if hard else 1].append(win)
    for hard_wins, soft_wins in by_lemma.values():
        ev.add_lemma(ev.hard, hard_wins)
        ev.add_lemma(ev.soft, soft_wins)
    for word in learn_contexts.checked_words():
        ev.add_lemma(ev.soft, [w for w, _ in word_windows(word)])
    ev.dictionary = dictionary_evidence().copy()
    wins = dictionary_windows()
    for lemma in list_lemmas(entries):
        ev.add_lemma(ev.dictionary, wins.get(lemma, ()), -1.0)
    return ev


def build(entries, lemma_of_entry):
    """The decision table (context -> HARD/SOFT) learned from the entries."""
    ev = evidence(entries, lemma_of_entry)
    hard = {ctx for ctx in ev.hard if ev.decision(ctx) == HARD}
    table = {ctx: HARD for ctx in hard}
    # soft contexts that stand before a hard one of some window: every context of a window that
    # holds a hard context is a candidate
    candidates = set()
    for wins in _all_windows(entries):
        for win in wins:
            ctxs = contexts(win)
            if not any(c in hard for c in ctxs):
                continue
            for c in ctxs:
                if c in hard:
                    break
                if ev.decision(c) == SOFT:
                    candidates.add(c)
                    break
    for c in candidates:
        table[c] = SOFT
    # the hand marks win: a soft case of the list or of the checked words read hard gets its
    # widest context as soft (a hard case read soft is left to the word rules of the table: a
    # window so narrow as an exception would harden other words too)
    for e in entries:
        for win, is_hard in word_windows(e.word, learn_contexts.hard_positions(e)):
            if not is_hard and predict(table, win) == HARD:
                table[contexts(win)[0]] = SOFT
    # the words of the checked list and of the word-form dictionary outside the list keep the
    # reading of the general rules, stressed as there or typed without stress, and so do the
    # forms of a lemma the list has only soft words of
    listed = list_lemmas(entries)
    foreign_hard = foreign_hard_windows(ev, entries, listed)
    known = [{w for w, _ in word_windows(word)} for word in learn_contexts.checked_words()]
    listed_hard = list_lemmas([e for e in entries if learn_contexts.hard_positions(e)])
    known += [wins - foreign_hard.get(lemma, set()) for lemma, wins in dictionary_windows().items()
              if lemma not in listed_hard]
    kept_soft = {w for e in entries for w, is_hard in word_windows(e.word, learn_contexts.hard_positions(e))
                 if not is_hard}
    for wins in known:
        for win in sorted(wins):  # a fixed order: an exception made for one window may serve another
            for w in (win, (win[0], win[1].lower(), win[2])):
                protect(table, w)
                kept_soft.add(w)
    # a foreign-looking lemma's hard window is listed whole, a context no other window has
    for win in sorted(set().union(*foreign_hard.values()) - kept_soft):
        if predict(table, win) != HARD:
            table[win] = HARD
    return table


def foreign_hard_windows(ev, entries, listed):
    """Lemma -> the windows read hard, for each dictionary lemma outside the list that looks
    foreign (foreign_lemmas): those of its stem where the hard lemmas of the list outweigh its
    soft ones and the dictionary's lemmas that do not look foreign (ev.foreign_decision); and
    the final stressed е of each indeclinable word outside the list."""
    foreign = foreign_lemmas.foreign(*hard_and_soft_lemmas(entries), listed)
    native = ev.dictionary.copy()
    for lemma in foreign:
        ev.add_lemma(native, dictionary_windows()[lemma], -1.0)
    out = {lemma: {w for w in dictionary_stem_windows()[lemma] if ev.foreign_decision(w, native) == HARD}
           for lemma in foreign}
    for lemma, win in indeclinable_windows().items():
        if lemma not in listed:
            out.setdefault(lemma, set()).add(win)
    return out


def protect(table, win):
    """Makes a window read soft with a soft context tried before the hard one that decides it:
    the one with the fewest letters before (and then the most after), so that the word keeps
    its reading behind a prefix too (серый, пересерый)."""
    ctxs = contexts(win)
    decider = next((k for k, c in enumerate(ctxs) if c in table), None)
    if decider is None or table[ctxs[decider]] == SOFT:
        return
    if decider == 0:  # the window itself is listed hard
        table[ctxs[0]] = SOFT
    else:
        table[min(ctxs[:decider], key=lambda c: (len(c[0]), -len(c[2])))] = SOFT


def _all_windows(entries):
    yield from dictionary_windows().values()
    for e in entries:
        yield [w for w, _ in word_windows(e.word)]
    for word in learn_contexts.checked_words():
        yield [w for w, _ in word_windows(word)]


HEADER = """\
# Where a paired consonant before е stays hard in a loanword: a decision list made by
# generators/phonetics/hard_consonant_list.py from generators/phonetics/loanwords.txt (do not
# edit; see generators/phonetics/README.md).  A line: letters before, the consonant + е,
# letters after, H (hard) or S (soft); "<" and ">" are the ends of the word, "." none.
"""


def lines(table):
    """The table as data lines, "before chunk after decision", in a fixed order."""
    def side(s):
        return s or "."
    return [f"{side(c[0])} {c[1]} {side(c[2])} {d}" for c, d in sorted(table.items())]


def text(table):
    return HEADER + "".join(line + "\n" for line in lines(table))
