"""Accent patterns of nouns that the sources break, applied as rules over the stress dictionary.

Compounds in -провод (газопровод, мусоропровод, нефтепровод) stress -прово'д in every form,
unlike the noun про'вод and its own compounds' analogy.
"""
from stress import count_vowels

PIPE = "провод"


def apply_pipe_compound_stress(lexeme, fixed):
    """Puts the stress of -прово'д into fixed (slot -> vowel index) for such a compound."""
    lemma = lexeme.lemma
    if lexeme.pos != "NOUN" or not lemma.endswith(PIPE) or len(lemma) == len(PIPE):
        return
    v = count_vowels(lemma) - 1
    for i, form in enumerate(lexeme.forms):
        if form.startswith(lemma):
            fixed[i] = v
