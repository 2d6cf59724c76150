"""Which lemmas of the word-form dictionary look like loanwords with a hard consonant before е,
judged by the letters of the whole lemma (see README.md, "Decision list for unseen words").

A naive Bayes score over the letter pieces (2 to 4 letters, "<" and ">" for the ends) of a
lemma: how much likelier each piece is among the lemmas of the loanword list with a hard mark
than among the dictionary's other lemmas, the checked native words and the list's lemmas without
a hard mark (each of these weighing SOFT_WEIGHT lemmas).  Of the dictionary's lemmas outside the
list with MIN_LETTERS letters or more, the TOP with the highest score count as foreign; the count,
not a score, is fixed, so a fold trained on less data picks as many.  A shorter lemma has too few
pieces to judge, and shares them with listed words (тесто with тест).
"""
import collections
import functools
import math

import learn_contexts

TOP = 1000
PIECE_LENGTHS = (2, 3, 4)
SMOOTHING = 0.1
SOFT_WEIGHT = 10
MIN_LETTERS = 6


def pieces(lemma):
    padded = "<" + lemma + ">"
    return {padded[i:i + n] for n in PIECE_LENGTHS for i in range(len(padded) - n + 1)}


@functools.lru_cache(maxsize=None)
def dictionary_lemmas():
    return tuple(sorted({lemma for lemma, _ in learn_contexts.dictionary_lines()}))


@functools.lru_cache(maxsize=None)
def dictionary_piece_counts():
    """Piece -> lemmas of the whole dictionary that have it."""
    counts = collections.Counter()
    for lemma in dictionary_lemmas():
        counts.update(pieces(lemma))
    return counts


def foreign(hard_lemmas, soft_lemmas, listed_lemmas, top=TOP):
    """The TOP dictionary lemmas outside listed_lemmas that look most like hard_lemmas (the list's
    lemmas with a hard mark, as the dictionary names them or, when it lacks them, as the list
    spells them) and least like soft_lemmas (its loanwords without one, each weighing
    SOFT_WEIGHT native lemmas) and native words."""
    hard = collections.Counter()
    for lemma in hard_lemmas:
        hard.update(pieces(lemma))
    other = dictionary_piece_counts().copy()
    for lemma in listed_lemmas:
        other.subtract(pieces(lemma))
    for lemma in soft_lemmas:
        for p in pieces(lemma):
            other[p] += SOFT_WEIGHT
    for word in learn_contexts.checked_words():
        other.update(pieces(word.lower()))
    n_hard = len(hard_lemmas)
    n_other = (len(dictionary_lemmas()) - len(listed_lemmas) + SOFT_WEIGHT * len(soft_lemmas)
               + len(learn_contexts.checked_words()))

    def score(lemma):
        return sum(math.log((hard[p] + SMOOTHING) / (n_hard + 2 * SMOOTHING))
                   - math.log((max(other[p], 0) + SMOOTHING) / (n_other + 2 * SMOOTHING)) for p in pieces(lemma))

    outside = [lemma for lemma in dictionary_lemmas() if lemma not in listed_lemmas and len(lemma) >= MIN_LETTERS]
    return set(sorted(outside, key=lambda lemma: (-score(lemma), lemma))[:top])
