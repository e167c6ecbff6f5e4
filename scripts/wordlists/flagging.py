"""Which lines of the word files a person must read before they ship.

A line is flagged when a list of offensive words hits its first translation,
the one a child sees first, or, where the headword or the first translation
is the neutral name of a people, a faith, an orientation, a body or a
disability, any of its translations: a child looking up "zsidó" must not
meet "ikey" further down. The lists:

- swearjar 0.2.0, @2toad/profanity 3.3.0 and naughty-words 1.2.0 (English;
  its Hungarian list for Hungarian text), npm packages the build installs
  for the run;
- cuss 2.2.0 (npm), its words rated 2, "likely" profane: those rated 1
  ("maybe") are mostly plain words in another sense ("execute", "hole") and
  would bury the real hits among lines to read;
- our blocklist (blocklist.txt) and its "~" words;
- identity_terms.txt, which also flags a line whose headword it hits (a
  slur's own line must lead with a neutral translation): the names of peoples, faiths, orientations, bodies and
  disabilities ("= " lines, which widen the search to the whole line) and
  the slurs for them, which none of the lists above holds whole.

A list's entry hits whole words and whole runs of words ("john chinaman"
hits "John Chinaman", never "chinamanship"; "tót" hits "tót ember", never
"tótágas"): the stems hide in ordinary words. Two words written apart hit a
word the list writes together ("half breed": halfbreed). English lists are
matched against English text only, the Hungarian list against Hungarian;
ours and the blocklist against both.

The second queue is not flagged but read all the same: the lines a child
meets most, those of the commonest English words (see common_lines)."""

import os
import re

WORD = re.compile(r"[^\W\d_]+")
# A list entry that is written with digits or signs ("a55", "b!tch") is a
# way round a filter, not a word of the dictionaries.
PLAIN_ENTRY = re.compile(r"[^\W\d_]+(?:[ '\-][^\W\d_]+)*")

ENGLISH, HUNGARIAN, BOTH = "en", "hu", "both"
# The cuss rating from which a word is flagged (see above).
CUSS_THRESHOLD = 2


def words_of(text):
    return tuple(WORD.findall(text.lower()))


class WordList:
    """Whole words and runs of words, as one list names them."""

    def __init__(self, name, language, entries):
        self.name, self.language = name, language
        self.starting = {}
        for e in entries:
            e = e.strip().lower()
            if not PLAIN_ENTRY.fullmatch(e):
                continue
            ws = words_of(e)
            if ws:
                self.starting.setdefault(ws[0], set()).add(ws)

    def hits(self, text):
        """The entries of the list that the text holds, as the list spells
        them (words joined by spaces)."""
        ws = words_of(text)
        found = []
        for i, w in enumerate(ws):
            for entry in self.starting.get(w, ()):
                if ws[i:i + len(entry)] == entry:
                    found.append(" ".join(entry))
            if i + 1 < len(ws):
                joined = w + ws[i + 1]
                if (joined,) in self.starting.get(joined, ()):
                    found.append(joined)
        return found


class PatternList:
    """The blocklist: one regular expression for a whole word."""

    def __init__(self, name, pattern):
        self.name, self.language, self.pattern = name, BOTH, pattern

    def hits(self, text):
        return [w for w in words_of(text) if self.pattern.fullmatch(w)]


def read_identity_terms(path):
    """(neutral names, slurs) of identity_terms.txt: one word or phrase a
    line, "= " before a neutral name, "#" a comment."""
    neutral, slurs = set(), []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("="):
                neutral.add(" ".join(words_of(line[1:])))
            else:
                slurs.append(line)
    return neutral, slurs


class Flagger:
    def __init__(self, lists, neutral_names):
        """lists: WordList and PatternList objects; neutral_names: the
        neutral names, lower case, words joined by spaces."""
        self.lists, self.neutral = lists, neutral_names

    def hits(self, text, language):
        """[(list name, word)] for every list that hits the text."""
        return [(wl.name, h) for wl in self.lists
                if wl.language in (language, BOTH) for h in wl.hits(text)]

    def is_neutral_name(self, text):
        key = text[3:] if text.startswith("to ") else text
        return " ".join(words_of(key.split(",", 1)[0])) in self.neutral

    def flag_line(self, file, headword, translations):
        """[(translation number from 1, list name, word)] that flag the line,
        or [] where it is not flagged."""
        language = HUNGARIAN if file == "am" else ENGLISH
        whole = self.is_neutral_name(headword) or self.is_neutral_name(translations[0])
        # A slur's own headword keeps its line only with a neutral
        # translation first, so our own list reads headwords too.
        found = [(0, name, word) for name, word in self.hits(headword, BOTH)
                 if name == "identity_terms"]
        for n, t in enumerate(translations if whole else translations[:1], 1):
            found += [(n, name, word) for name, word in self.hits(t, language)]
        return found

    def translation_hits(self, file, translation):
        """The words of the lists that one translation of a line holds."""
        language = HUNGARIAN if file == "am" else ENGLISH
        return sorted({word for name, word in self.hits(translation, language)})

    def flag(self, lines):
        """(file, headword) -> what flags it, over lines = {"am": {...},
        "ma": {...}}."""
        flagged = {}
        for file, entries in lines.items():
            for head, ts in entries.items():
                found = self.flag_line(file, head, ts)
                if found:
                    flagged[(file, head)] = found
        return flagged


def make_flagger(npm_lists, cuss, blocked, never_first, identity_path):
    """npm_lists: {"swearjar": [...], "@2toad/profanity": [...],
    "naughty-words en": [...], "naughty-words hu": [...]} as the build
    dumps them; cuss: word -> rating; blocked, never_first: the blocklist's
    two patterns."""
    neutral, slurs = read_identity_terms(identity_path)
    lists = [WordList(name, HUNGARIAN if name.endswith(" hu") else ENGLISH, words)
             for name, words in sorted(npm_lists.items())]
    lists.append(WordList("cuss", ENGLISH,
                          [w for w, r in cuss.items() if r >= CUSS_THRESHOLD]))
    lists.append(PatternList("blocklist", blocked))
    lists.append(PatternList("blocklist ~", never_first))
    lists.append(WordList("identity_terms", BOTH, slurs))
    lists.append(WordList("suspect_words", BOTH, read_words(SUSPECT_WORDS)))
    return Flagger(lists, neutral)


SUSPECT_WORDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "suspect_words.txt")


def read_words(path):
    """One word or phrase a line, "#" a comment."""
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


# How many of the commonest English words, and their lines, are read.
COMMON_WORDS = 3000


def common_words(am, counts, verbs, how_many=COMMON_WORDS):
    """The commonest English words by SUBTLEX-US (lower case) that have a
    line in am.txt, bare or "to X" (verbs: bare word -> its verb lines)."""
    words = [w for w in sorted(counts, key=lambda w: (-counts[w], w))
             if w in am or w in verbs]
    return words[:how_many]


def common_lines(lines, counts, verb_lines_of, how_many=COMMON_WORDS):
    """The (file, headword) keys of the lines a child meets most: the am.txt
    lines of the commonest English words by SUBTLEX-US that have one (the
    bare word's and its verb lines "to X"), and the ma.txt lines of the
    first two translations of each of those."""
    am, ma = lines["am"], lines["ma"]
    verbs = verb_lines_of(am)
    keys = set()
    for w in common_words(am, counts, verbs, how_many):
        heads = ([w] if w in am else []) + verbs.get(w, [])
        for h in heads:
            keys.add(("am", h))
            for t in am[h][:2]:
                if t in ma:
                    keys.add(("ma", t))
    return keys
