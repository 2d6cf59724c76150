"""The accent pattern of the verbs built on a few one-syllable roots, which the sources break.

брать, звать, жить, лить, пить, дать, быть, взять, начать, понять (-нять), ... and the
same roots with a prefix (убрать, позвать, налить, создать, прибыть, принять) stress
  * the feminine past on the ending (жила', брала'сь, начала', поняла'),
  * the feminine short passive participle on the ending (начата', понята', собрана'),
  * with one prefix that has a vowel, the other passive participle forms on the prefix
    (по'нятый, по'нят, со'бранный, за'пертый),
  * the other past forms on the root (жи'ло, пи'ли, убра'л), or with one prefix that has a
    vowel, for the roots of PREFIX_PAST_ROOTS, on the prefix (на'чал, по'няло, при'были, за'пер),
  * as reflexive verbs, every past form on the ending (начало'сь, жило'сь, взялся').
Besides, a passive participle stressed on "ё" in its short masculine (заселён, повторён)
stresses the other short forms on the ending (заселена', повторено').
These stresses replace what festvox-ru and the inference give (festvox-ru has бра'ла,
на'чалась); forms with "ё" keep their "ё".
"""
import re

from form_order import grammemes
from stress import count_vowels

ROOTS = """брать врать ждать жрать звать рвать лгать гнать драть ткать спать быть дать жить лить пить
вить гнить плыть слыть нять чать клясть мереть переть взять""".split()
PREFIX_PAST_ROOTS = {"нять", "чать", "дать", "быть", "мереть", "переть", "клясть"}
BOUND_ROOTS = {"нять", "чать", "мереть"}  # never without a prefix
TWO_PREFIX_ROOTS = {"нять"}                # воспринять, приподнять
PREFIXES = """без бес в во вз взо воз вос до за из изо на над надо недо о об обо от ото пере по под
подо пре при про раз разо рас с со соз у""".split()
# Verbs that only look built so (солить is со-лить to the pattern), or stress otherwise (забыла).
NOT_OF_THE_PATTERN = {"солить", "солиться", "вопить", "отопить", "обонять", "обоняться", "забыть", "забыться"}
NOT_OF_THE_PATTERN_STEMS = ("воня",)  # вонять, провонять
# Verbs of PREFIX_PAST_ROOTS whose past keeps the root's stress all the same (пребы'л, not пре'был).
PAST_ON_ROOT = {"пребыть"}
# Prefixes after which the stress of the other forms varies (пе'редал, переда'л; вы- is stressed).
NO_PREFIX_STRESS = {"пере", "недо"}

_PREFIX = "(?:" + "|".join(sorted(PREFIXES, key=len, reverse=True)) + ")"
_SHAPE = re.compile(f"((?:{_PREFIX}){{0,2}}?)(" + "|".join(ROOTS) + ")(ся|сь)?")


def pattern_parts(lemma):
    """(prefixes, root, reflexive) of a verb of the pattern, or None."""
    if lemma in NOT_OF_THE_PATTERN or lemma.startswith("вы") or any(s in lemma for s in NOT_OF_THE_PATTERN_STEMS):
        return None
    m = _SHAPE.fullmatch(lemma)
    if m is None:
        return None
    prefixes, root, reflexive = m.group(1), m.group(2), bool(m.group(3))
    count = _prefix_count(prefixes)
    if count > (2 if root in TWO_PREFIX_ROOTS else 1) or (count == 0 and root in BOUND_ROOTS):
        return None
    return prefixes, root, reflexive


def _prefix_count(text):
    if not text:
        return 0
    for p in sorted(PREFIXES, key=len, reverse=True):
        if text.startswith(p):
            rest = _prefix_count(text[len(p):])
            if rest is not None:
                return rest + 1
    return None


def apply_short_verb_pattern(lexeme, fixed):
    """Puts the pattern's stress into fixed (slot -> vowel index) for a verb of the pattern,
    and the ending stress into the short participles of "ё" (заселена')."""
    if lexeme.pos != "INFN":
        return
    _apply_yo_participles(lexeme, fixed)
    parts = pattern_parts(lexeme.lemma)
    if parts is None:
        return
    prefixes, root, reflexive = parts
    prefix_vowel = None
    if _prefix_count(prefixes) == 1 and prefixes not in NO_PREFIX_STRESS and count_vowels(prefixes) > 0:
        prefix_vowel = count_vowels(prefixes) - 1
    if root in PREFIX_PAST_ROOTS and count_vowels(prefixes) > 0 and lexeme.lemma not in PAST_ON_ROOT:
        past_vowel = prefix_vowel  # None after пере- or two prefixes: their stress varies
    else:
        past_vowel = count_vowels(prefixes)  # the root's vowel
    for i, (form, tag) in enumerate(zip(lexeme.forms, lexeme.tags)):
        if "ё" in form:
            continue
        v = _stress(tag, reflexive, prefix_vowel, past_vowel, count_vowels(form))
        if v is not None:
            fixed[i] = v


def _stress(tag, reflexive, prefix_vowel, past_vowel, vowels):
    g = grammemes(tag)
    pos = tag.split(",")[0].split(" ")[0]
    past_passive = pos in ("PRTF", "PRTS") and "past" in g and "pssv" in g
    if pos == "VERB" and "past" in g:
        return vowels - 1 if reflexive or "femn" in g else past_vowel
    if past_passive:
        return vowels - 1 if pos == "PRTS" and "femn" in g else prefix_vowel
    return None


def _is_short_participle(tag):
    g = grammemes(tag)
    return tag.startswith("PRTS") and "past" in g and "pssv" in g


def _apply_yo_participles(lexeme, fixed):
    short = [i for i, tag in enumerate(lexeme.tags) if _is_short_participle(tag)]
    if not any("masc" in lexeme.tags[i] and lexeme.forms[i].endswith("ён") for i in short):
        return
    for i in short:
        if "ё" not in lexeme.forms[i] and "masc" not in lexeme.tags[i]:
            fixed[i] = count_vowels(lexeme.forms[i]) - 1
