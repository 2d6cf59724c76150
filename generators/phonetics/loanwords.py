"""Loanword rules of the built-in transcription table, made from the hand-checked list
`loanwords.txt` (see README.md, "Loanwords").

An entry of the list is a word with its stressed vowel in upper case and these marks:
    *   before е: the consonant before it is hard (stressed ɛ, unstressed ᵻ): шат*Ен;
        before an unstressed о: the о keeps its full quality [o]: рАди*о
    |   the letters after it are the ending of the dictionary form; the rules look only at the
        stem before it, so every form of the word is covered: мод*Ел|ь (модЕли, модЕлью)
    ^   at the start: the stem begins a word (т*Ест, not протЕст)
    $   after the stem: only a short ending may follow it (^т*Ест$|ы: тЕсты, not тЕсто;
        каф*Е$, not кафЕдра)
An entry without "*" is a loanword whose reading by the general rules was checked and found
right (most often a soft consonant the norm keeps: музЕй, крЕм); it only enters the regression
table.  Every fifth entry by a fixed rule (held_out) is held out: it never gives a rule, so its
score tells how well the rest carries over to loanwords the list does not know.
"""
import itertools
import zlib

IPA = {"б": "b", "в": "v", "г": "ɡ", "д": "d", "з": "z", "к": "k", "л": "l", "м": "m",
       "н": "n", "п": "p", "р": "r", "с": "s", "т": "t", "ф": "f", "х": "x"}
LOWER = "аеёиоуыэюя"
UPPER = "АЕЁИОУЫЭЮЯ"
LETTER = "[а-яёА-ЯЁ]"
NOT_LETTER_BEFORE = "(?<!" + LETTER + ")"
NOT_LETTER_AFTER = "(?![а-яёА-ЯЁ#])"  # "#": letters an earlier rule rewrote (ую</w>)

# The reading of the vowel after a hard consonant: stressed ɛ, unstressed ᵻ (as after ж ш ц).
HARD_E = {"Е": "ˈɛ", "е": "ᵻ"}
FULL_O = "o"


def held_out(word):
    """The fixed rule, chosen before any tuning, that holds a word out of the rules."""
    return zlib.crc32(word.encode("utf-8")) % 5 == 0


class Entry:
    def __init__(self, text, group):
        self.text = text
        self.group = group
        self.at_start = text.startswith("^")
        self.at_end = "$" in text
        body = text.lstrip("^").replace("$", "")
        stem, _, ending = body.partition("|")
        self.stem = stem                     # with its "*" marks
        if ending[:1] in ("ь", "я", "ю", "и", "е"):
            self.endings = SOFT_ENDINGS
        else:
            self.endings = HARD_ENDINGS + (["и"] if stem[-1:] in "гкхжшчщ" else [])
        self.word = (stem + ending).replace("*", "")
        for part in self.word.split("-"):
            if sum(c in UPPER or c == "ё" for c in part) != 1:
                raise ValueError(f"{text}: one stressed vowel in each part expected")
        for i, c in enumerate(stem):
            if c != "*":
                continue
            nxt = stem[i + 1] if i + 1 < len(stem) else ""
            prev = stem[i - 1] if i > 0 else ""
            if nxt in "еЕ" and prev in IPA:
                continue
            if nxt == "о":
                continue
            raise ValueError(f"{text}: '*' stands before е after a paired consonant or before unstressed о")

    @property
    def marked(self):
        return "*" in self.stem

    def tokens(self):
        """The stem as tokens: ("raw", letter) or ("chunk", letters, [fragments])."""
        out = []
        s = self.stem
        i = 0
        while i < len(s):
            if i + 2 < len(s) and s[i + 1] == "*" and s[i + 2] in "еЕ":
                consonant = s[i]
                fragments = [IPA[consonant] + HARD_E[v] for v in "еЕ"]
                if out and out[-1] == ("raw", consonant):  # a doubled letter reads once
                    out.pop()
                    consonant += consonant
                out.append(("chunk", consonant, fragments))
                i += 3
            elif s[i] == "*":
                out.append(("chunk", "", [FULL_O]))
                i += 2
            else:
                out.append(("raw", s[i]))
                i += 1
        return out


# The endings a stem marked with "$" may take, vowels with or without stress: those of a hard
# stem (-и only after г к х ж ш ч щ), or of a soft one when the entry's ending starts with ь,
# я, ю, и or е.  A bare -о is none of them (тЕст, not тЕсто), nor is -ь of a hard stem
# (сЕт, not сЕть).
HARD_ENDINGS = ["а", "у", "ом", "ы", "ов", "ам", "ами", "ах", "е"]
SOFT_ENDINGS = ["ь", "я", "ю", "ем", "е", "и", "ей", "ям", "ями", "ях", "ью"]


def letter_class(letter):
    """A context letter: a vowel matches with or without stress."""
    if letter == "-":
        return "[ -]"  # a hyphen is a blank once the word is prepared for transcription
    lower = letter.lower()
    if lower in LOWER:
        upper = "Ё" if lower == "ё" else lower.upper()
        return "[" + lower + upper + "]"
    return letter


def chunk_texts(token, vowels):
    """What a chunk token may look like when a rule sees it: its letters or its fragment."""
    _, consonant, fragments = token
    letters = [consonant + v for v in vowels]  # consonant: one letter or a doubled one
    return letters + ["#" + f + "#" for f in fragments]


def vowels_of(token):
    return "еЕ" if token[1] else "о"


def behind(tokens, at_start):
    """Look-behind: every top-level branch has a fixed length, so chunk tokens multiply it."""
    choices = []
    for t in tokens:
        if t[0] == "raw":
            choices.append([letter_class(t[1])])
        else:
            choices.append(chunk_texts(t, vowels_of(t)))
    branches = ["".join(p) for p in itertools.product(*choices)]
    if at_start:
        branches = [NOT_LETTER_BEFORE + b for b in branches]
    if branches == [""]:
        return ""
    if branches == [NOT_LETTER_BEFORE]:
        return NOT_LETTER_BEFORE
    return "(?<=" + "|".join(branches) + ")"


def ahead(tokens, at_end, endings=()):
    parts = []
    for t in tokens:
        if t[0] == "raw":
            parts.append(letter_class(t[1]))
        else:
            vowels = vowels_of(t)
            parts.append("(?:" + "|".join(chunk_texts(t, vowels)) + ")")
    if at_end and not tokens:
        parts.append(NOT_LETTER_AFTER)  # an indeclinable word ends with the chunk: кафЕ
    elif at_end:
        written = ["".join(letter_class(c) for c in e) for e in endings]
        parts.append("(?:" + "|".join(written) + ")?" + NOT_LETTER_AFTER)
    text = "".join(parts)
    return "(?=" + text + ")" if text else ""


def entry_rules(entry):
    """(pattern, replacement, context length) of each chunk of a marked entry."""
    tokens = entry.tokens()
    rules = []
    for k, t in enumerate(tokens):
        if t[0] != "chunk":
            continue
        lb = behind(tokens[:k], entry.at_start)
        la = ahead(tokens[k + 1:], entry.at_end, entry.endings)
        consonant = t[1]
        if consonant:
            variants = list(zip("еЕ", t[2]))
            if entry.at_end and k == len(tokens) - 1:
                # the last letter of an indeclinable word: only as written (пикЕ, not пИке)
                written = entry.stem[-1]
                variants = [(v, f) for v, f in variants if v == written]
            for vowel, fragment in variants:
                rules.append((lb + consonant + vowel + la, fragment, len(tokens)))
        else:
            rules.append((lb + "о" + la, t[2][0], len(tokens)))
        if consonant and k + 1 < len(tokens) and tokens[k + 1] == ("raw", "е"):
            # an е right after the chunk follows a vowel: плЕер
            after = behind(tokens[:k + 1], entry.at_start)
            rules.append((after + "е" + ahead(tokens[k + 2:], entry.at_end, entry.endings), "jɪ", len(tokens)))
    return rules


def read_list(path):
    """Entries of the list in file order; "## name" starts a group, "#" lines are notes."""
    entries = []
    errors = []
    group = ""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("## "):
                group = line[3:].strip()
                continue
            if not line or line.startswith("#"):
                continue
            for text in line.split():
                try:
                    entries.append(Entry(text, group))
                except (ValueError, KeyError) as error:
                    errors.append(str(error))
    if errors:
        raise ValueError("\n".join(errors))
    return entries


# Productive pieces where the norm is regular.  Each is (name, pattern, replacement); the
# check script counts the words of the word-form dictionary each one changes.
ENDING = "(?:" + "|".join(HARD_ENDINGS) + ")?" + NOT_LETTER_AFTER  # an unstressed ending, or none
STRESSED = "[АЕИОУЫЭЮЯ]"


def productive_rules():
    rules = []
    # интер-: интернет, интервал, интерьер, интерфейс ...; интерес is native and soft
    for vowel, fragment in zip("еЕ", ("tᵻ", "tˈɛ")):
        rules.append(("интер-", "(?<=" + NOT_LETTER_BEFORE + "ин)т" + vowel + "(?=р(?![еЕ]с))", fragment))
    # -тер of English agent nouns after a stressed syllable: принтер, постер, компьютер,
    # роутер; not мастер, and never a stressed ending (утерЕть)
    for before in ("[АЕИОУЫЭЯ]н", "[АЕИОУЫЭЯ]с", "[УЮ]", "[АО]у", STRESSED + "й"):
        rules.append(("-тер", "(?<=" + before + ")(?<!мАс)те(?=р" + ENDING + ")", "tᵻ"))
    # -ер of English agent nouns after a stressed vowel and й: дизайнер, трейдер, лайнер,
    # блейзер, спойлер, таймер, снайпер, драйвер
    for consonant in "дзнлкмпв":
        rules.append(("-йCер", "(?<=" + STRESSED + "й)" + consonant + "е(?=р" + ENDING + ")",
                      IPA[consonant] + "ᵻ"))
    # an unstressed -о after a vowel at the end of a word keeps its quality: радио, трио,
    # какао, видео, родео, портфолио (no native word ends so)
    rules.append(("-Vо", "(?<=[аеиуэюяАЕИУЭЮЯ])о" + NOT_LETTER_AFTER, FULL_O))
    # -мент after ш ч ж: менеджмент, импичмент, истеблишмент (документ, момент stay soft)
    rules.append(("-шмент", "(?<=[шчж])ме(?=нт)", "mᵻ"))
    return rules


def loanword_lines(entries, with_held_out=False):
    """The rule lines of the loanwords, in table order: word-specific rules of longer stems
    first, then the productive pieces."""
    seen = set()
    specific = []
    for entry in entries:
        if entry.marked and (with_held_out or not held_out(entry.word)):
            for pattern, fragment, length in entry_rules(entry):
                if pattern not in seen:
                    seen.add(pattern)
                    specific.append((-length, len(specific), pattern, fragment))
    lines = [f"{p}=#{r}#" for _, _, p, r in sorted(specific)]
    lines += [f"{p}=#{r}#" for _, p, r in productive_rules()]
    lines = [line.replace("(?<=", "(*plb:").replace("(?=", "(*pla:") for line in lines]
    for line in lines:
        assert line.index("=") == line.index("=#"), line  # the pattern itself holds no "="
    return lines
