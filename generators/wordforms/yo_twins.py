"""Spellings with е standing for ё that the sources keep beside the ё-spelling of the same word.

OpenCorpora lists some words twice: as a lexeme spelt with е beside the same lexeme spelt with ё
(вертолетчик, вертолётчик), or inside one lexeme as informal forms (`Infr`) beside the ё-forms of
the same slot (шофер, шофёр). Typed text finds the ё-forms anyway (е is read as ё), so the twins
only add a second spelling of the same stress. Real pairs are other words or other slots
(все/всё, небо/нёбо, осел/осёл, совершенный/совершённый) and stay.
"""


def _grammemes(tag):
    return frozenset(tag.replace(" ", ",").split(","))


def _slot(tag):
    return _grammemes(tag) - {"Infr"}


def _without_yo(form):
    return form.replace("ё", "е")


def _paradigm(lexeme, spell=lambda f: f):
    return sorted((spell(f), sorted(_slot(t))) for f, t in zip(lexeme.forms, lexeme.tags))


def is_twin(lexeme, yo_lexeme):
    """Whether every form of lexeme is the е-spelling of yo_lexeme's form of the same slot."""
    return _paradigm(lexeme) == _paradigm(yo_lexeme, _without_yo)


def twin_lexemes(lexemes):
    """The lexemes spelt with е whose whole paradigm is another lexeme's spelt with ё (same part of speech)."""
    by_plain_lemma = {}
    for lx in lexemes:
        if "ё" in lx.lemma:
            by_plain_lemma.setdefault((_without_yo(lx.lemma), lx.pos), []).append(lx)
    return [lx for lx in lexemes if "ё" not in lx.lemma
            and any(is_twin(lx, y) for y in by_plain_lemma.get((lx.lemma, lx.pos), ()))]


def informal_twin_slots(lexeme):
    """Indices of informal е-forms whose slot the lexeme also has spelt with ё (шофер beside шофёр)."""
    yo_slots = {(_without_yo(f), _slot(t)) for f, t in zip(lexeme.forms, lexeme.tags) if "ё" in f}
    return [i for i, (f, t) in enumerate(zip(lexeme.forms, lexeme.tags))
            if "ё" not in f and "Infr" in _grammemes(t) and (f, _slot(t)) in yo_slots]


def drop_yo_twins(lexemes):
    """Leaves out twin lexemes and informal twin forms; returns the kept lexemes and the counts."""
    twins = {id(lx) for lx in twin_lexemes(lexemes)}
    kept, forms = [], 0
    for lx in lexemes:
        if id(lx) in twins:
            continue
        dropped = informal_twin_slots(lx)
        if dropped:
            lx.drop_slots(dropped)
            forms += len(dropped)
        kept.append(lx)
    return kept, len(twins), forms
