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
import zlib

import learn_contexts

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


def bare_stem(entry):
    return entry.stem.replace("*", "").lower()


def lemmas(entries):
    """The lemma of each entry: the shortest stem of the list (4 letters or more) that its own
    stem starts with (компьютер for компьютерный and компьютерщик)."""
    roots = []
    by_stem = {}
    for stem in sorted({bare_stem(e) for e in entries}, key=len):
        by_stem[stem] = next((r for r in roots if stem.startswith(r)), stem)
        if by_stem[stem] == stem and len(stem) >= 4:
            roots.append(stem)
    return [by_stem[bare_stem(e)] for e in entries]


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
            self.endings = VELAR_ENDINGS if stem[-1:] in "гкхжшчщ" else HARD_ENDINGS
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
        """The stem as tokens: ("raw", letter) or ("chunk", letters, [fragments], written vowel)."""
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
                out.append(("chunk", consonant, fragments, s[i + 2]))
                i += 3
            elif s[i] == "*":
                out.append(("chunk", "", [FULL_O], "о"))
                i += 2
            else:
                out.append(("raw", s[i]))
                i += 1
        return out


# The endings a stem marked with "$" may take, unstressed: those of a hard stem (-а -ам -ами
# -ах -ом -ов -у -ы -е; -и only after г к х ж ш ч щ), or of a soft one when the entry's
# ending starts with ь, я, ю, и or е (-ь -ью -я -ям -ями -ях -ю -е -ем -ей -и).  A bare -о is
# none of them (тЕст, not тЕсто), nor is -ь of a hard stem (сЕт, not сЕть).
HARD_ENDINGS = "(?:а(?:ми?|х)?|о[мв]|[уые])?"
VELAR_ENDINGS = "(?:а(?:ми?|х)?|о[мв]|[уыеи])?"
SOFT_ENDINGS = "(?:ью?|я(?:ми?|х)?|е[мй]?|[юи])?"


def letter_class(letter):
    """A context letter, as written: the stress of the entry is part of its context (and a
    pair with the stressed vowel makes the rule quick to skip, see rule_matcher.cpp)."""
    if letter == "-":
        return "[ -]"  # a hyphen is a blank once the word is prepared for transcription
    if letter in "ёЁ":
        return "[ёЁ]"  # ё is always stressed and may be written in either case
    return letter


def chunk_texts(token):
    """What a chunk token looks like to a rule: its letters before its own rule has run, its
    fragment after."""
    _, consonant, fragments, vowel = token
    fragment = fragments["еЕ".index(vowel)] if consonant else fragments[0]
    return [consonant + vowel, "#" + fragment + "#"]  # consonant: one letter or a doubled one


def behind(tokens, at_start):
    """Look-behind: an earlier chunk of the entry is seen as its fragment, its rule (or one
    with the same result) having run before: the rules of an entry keep their order."""
    text = "".join(letter_class(t[1]) if t[0] == "raw" else chunk_texts(t)[1] for t in tokens)
    if at_start:  # written flat (no look-around inside another), as the quick matcher takes it
        return "(?<=" + text + ")(?<!" + LETTER + text + ")" if text else NOT_LETTER_BEFORE
    return "(?<=" + text + ")" if text else ""


def ahead(tokens, at_end, endings=""):
    """Look-ahead: a later chunk of the entry is seen as its letters, or as its fragment when
    the rule of another entry has rewritten it already."""
    parts = [letter_class(t[1]) if t[0] == "raw" else "(?:" + "|".join(chunk_texts(t)) + ")" for t in tokens]
    if at_end and not tokens:
        parts.append(NOT_LETTER_AFTER)  # an indeclinable word ends with the chunk: кафЕ
    elif at_end:
        parts.append(endings + NOT_LETTER_AFTER)
    text = "".join(parts)
    return "(?=" + text + ")" if text else ""


class ChunkRule:
    """One rule: the letters of a chunk and their fragment, between the stem letters before and
    after it (tokens), with the word-start and ending guards of its entry."""

    def __init__(self, entry, behind_tokens, letters, fragment, ahead_tokens):
        self.behind = tuple(behind_tokens)
        self.ahead = tuple(ahead_tokens)
        self.letters = letters
        self.fragment = fragment
        self.at_start = entry.at_start
        self.at_end = entry.at_end
        self.endings = entry.endings if entry.at_end else ""
        self.length = len(self.behind) + 1 + len(self.ahead)

    def pattern(self):
        return behind(self.behind, self.at_start) + self.letters + ahead(self.ahead, self.at_end, self.endings)

    def covers(self, other):
        """Whether this rule matches wherever other does, with the same result."""
        if (self.letters, self.fragment) != (other.letters, other.fragment):
            return False
        n, m = len(self.behind), len(self.ahead)
        if n > len(other.behind) or other.behind[len(other.behind) - n:] != self.behind:
            return False
        if m > len(other.ahead) or other.ahead[:m] != self.ahead:
            return False
        if self.at_start and (not other.at_start or n != len(other.behind)):
            return False
        if self.at_end:
            within = other.endings == self.endings or (other.endings, self.endings) == (HARD_ENDINGS, VELAR_ENDINGS)
            return other.at_end and m == len(other.ahead) and within
        return True


def entry_rules(entry):
    """The rules of each chunk of a marked entry."""
    tokens = entry.tokens()
    rules = []
    for k, t in enumerate(tokens):
        if t[0] != "chunk":
            continue
        consonant = t[1]
        if consonant:
            # the chunk as written: a form whose stress moves onto or off it is an entry of
            # its own (тЕст, тестИровать), since the context keeps the written stress too
            vowel = t[3]
            fragment = t[2]["еЕ".index(vowel)]
            rules.append(ChunkRule(entry, tokens[:k], consonant + vowel, fragment, tokens[k + 1:]))
        else:
            rules.append(ChunkRule(entry, tokens[:k], "о", t[2][0], tokens[k + 1:]))
        if consonant and k + 1 < len(tokens) and tokens[k + 1] == ("raw", "е"):
            # an е right after the chunk follows a vowel: плЕер
            rules.append(ChunkRule(entry, tokens[:k + 1], "е", "jɪ", tokens[k + 2:]))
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
ENDING = HARD_ENDINGS + NOT_LETTER_AFTER  # an unstressed ending, or none
DIPHTHONGS = "АЕО"  # the stressed vowels before й in English loans: лАйнер, трЕйдер, бОйлер


def productive_rules():
    """Each piece is written out letter by letter where a class would do: a rule whose fixed
    text holds the stressed vowel or a rare pair is tried on few words (rule_matcher.cpp)."""
    rules = []
    # интер-: интернет, интервал, интерьер, интерфейс ...; интерес is native and soft
    for vowel, fragment in zip("еЕ", ("tᵻ", "tˈɛ")):
        rules.append(("интер-", "(?<=" + NOT_LETTER_BEFORE + "ин)т" + vowel + "(?=р(?![еЕ]с))", fragment))
    # -тер of English agent nouns after a stressed syllable: принтер, постер, компьютер,
    # роутер; not мастер, and never a stressed ending (утерЕть)
    befores = ([v + c for c in "нс" for v in "АЕИОУ" if v + c != "Ас"] + ["У", "Ю", "Ау", "Оу"] +
               [v + "й" for v in DIPHTHONGS])
    for before in befores:
        rules.append(("-тер", "(?<=" + before + ")те(?=р" + ENDING + ")", "tᵻ"))
    rules.append(("-тер", "(?<!мАс)(?<=Ас)те(?=р" + ENDING + ")", "tᵻ"))
    # -ер of English agent nouns after a stressed vowel and й: дизайнер, трейдер, лайнер,
    # блейзер, спойлер, таймер, снайпер, драйвер
    for consonant in "дзнлкмпв":
        for vowel in DIPHTHONGS:
            rules.append(("-йCер", "(?<=" + vowel + "й)" + consonant + "е(?=р" + ENDING + ")",
                          IPA[consonant] + "ᵻ"))
    # an unstressed -о after a vowel at the end of a word keeps its quality: радио, трио,
    # какао, видео, родео, портфолио (no native word ends so)
    for vowel in "аеиуэюяАЕИУЭЮЯ":
        rules.append(("-Vо", "(?<=" + vowel + ")о" + NOT_LETTER_AFTER, FULL_O))
    # -мент after ш ч ж: менеджмент, импичмент, истеблишмент (документ, момент stay soft)
    for before in "шчж":
        rules.append(("-шмент", "(?<=" + before + ")ме(?=нт)", "mᵻ"))
    # -тез-: синтез, протез, тезис, гипотеза, анестезия, артезианский (not стезя, нефтезавод,
    # тезоименитство)
    for vowel, fragment in HARD_E.items():
        rules.append(("-тез-", "(?<![сф])т" + vowel + "(?=з(?!о))", "t" + fragment))
    # супер- at the start of a word: супермаркет, суперзвезда, суперобложка
    for vowel, fragment in HARD_E.items():
        rules.append(("супер-", "(?<=" + NOT_LETTER_BEFORE + "су)п" + vowel + "(?=р)", "p" + fragment))
    return rules


def loanword_lines(entries, with_held_out=False):
    """The rule lines of the loanwords, in table order: word-specific rules of longer stems
    first, then the productive pieces."""
    rules = [rule for entry in entries if entry.marked and (with_held_out or not held_out(entry.word))
             for rule in entry_rules(entry)]
    # a rule another one covers is left out (компьЮтерный is read by the rule of компьЮтер);
    # the one kept takes the place of the longest it stands for, so that the rules of an
    # entry still run in their order (a later chunk looks back at the fragment of an earlier)
    place = [r.length for r in rules]
    kept = []
    for i, r in enumerate(rules):
        cover = next((j for j, o in enumerate(rules) if j != i and o.covers(r) and (not r.covers(o) or j < i)), None)
        if cover is None:
            kept.append(i)
        else:
            place[cover] = max(place[cover], place[i])
    kept.sort(key=lambda i: -place[i])  # stable: the rules of an entry stay in their order
    lines = list(dict.fromkeys(f"{rules[i].pattern()}=#{rules[i].fragment}#" for i in kept))
    lines += [f"{p}=#{r}#" for _, p, r in productive_rules()]
    trained = [e for e in entries if with_held_out or not held_out(e.word)]
    lines += [f"{p}=#{r}#" for p, r in learn_contexts.rule_lines(
        learn_contexts.learn(trained))]
    lines = [line.replace("(?<=", "(*plb:").replace("(?=", "(*pla:") for line in lines]
    for line in lines:
        assert line.index("=") == line.index("=#"), line  # the pattern itself holds no "="
    return lines
