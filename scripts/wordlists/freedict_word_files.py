#!/usr/bin/env python3
"""Builds the dictionary's word files am.txt (English headwords) and ma.txt
(Hungarian headwords) from the FreeDict English-Hungarian and
Hungarian-English dictionaries of Debian (dict-freedict-eng-hun,
dict-freedict-hun-eng; GPL-2 or later, like the files made from them).

One line an entry: headword, ":", every translation followed by "÷", in code
page 1250 with CR LF. The look-ups bisect the files by byte position, so the
order must be exact: am.txt by the whole line with a leading "to " taken off,
ma.txt by the whole line, both by plain code point.

Things the sources need mending:
- the English-Hungarian data writes ő and ű as ô and û;
- both write the apostrophe as a backtick ("one`s");
- the dictd index holds a folded headword; the real one is the first line of
  the entry, before its pronunciation;
- an entry that numbers its senses prefixes each with "N. ", which is taken
  off there and only there;
- the senses stand in no useful order ("dog": kutya ... láb, "nő": to grow,
  tail, ... woman). The dictionary selects the first translation and the
  editor takes the first English word as a picture's English name, so the
  everyday translation must come first: see PhrasePairs for the rule;
- the look-up selects a headword typed bare ahead of its verb, and many
  everyday verbs have a rare noun line of the same spelling ("see":
  érsekség): see verbs_first;
- the picture editors propose a picture's English name from the first
  translation of its Hungarian name: the starter set's own pairs lead
  (picture_names_first, given --pictures).

The files are read by children, so senses that FreeDict labels vulgar,
obscene, offensive or derogatory are left out, and so is every word of our
blocklist (blocklist.txt beside this script): a headword holding one drops
its entry, a translation holding one drops from its list, and an entry left
without translations goes too. Its "~" words, slurs in only one of their
senses, stay but go after every other translation.
"""

import argparse
import glob
import gzip
import os
import re
import sys
from collections import defaultdict

from wordfile import encodable, read_cp1250_lines, write_lines

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
PRONUNCIATION = re.compile(r"^(.*?)\s+/[^/]*/\s*$")
SENSE_NUMBER = re.compile(r"^(\d+)\. ")
DIVIDER = "÷"
# A usage label as the dictd text renders it, "(vulg.)" or "<derog>", for
# the registers a child's dictionary leaves out.
UNFIT_LABEL = re.compile(
    r"[(<\[]\s*(vulg(ar)?|obsc(ene)?|offens(ive)?|derog(atory)?)\b\.?\s*[)>\]]",
    re.IGNORECASE)
WORD = re.compile(r"[^\W\d_]+")

# The word files are committed and installed with every copy, so they keep to
# what a child's dictionary needs: no long phrases as headwords (Hungarian
# writes compounds as one word, so two words go far) and no explanations as
# translations. An entry keeps every translation: the rare senses go to the
# end of the list rather than out of it.
MAX_ENGLISH_WORDS = 3
MAX_HUNGARIAN_WORDS = 2
MAX_TRANSLATION_LENGTH = 50


def dictd_number(text):
    value = 0
    for ch in text:
        value = value * 64 + B64.index(ch)
    return value


def read_blocklist(path):
    """One regular expression a line, for whole words; # starts a comment.
    The words to leave out, and those ("~" before them) never to put first."""
    with open(path, encoding="utf-8") as f:
        patterns = [line.strip() for line in f
                    if line.strip() and not line.lstrip().startswith("#")]

    def either(ps):
        return re.compile("|".join("(?:%s)" % p for p in ps) or "(?!)")
    return (either([p for p in patterns if not p.startswith("~")]),
            either([p[1:] for p in patterns if p.startswith("~")]))


BLOCKED, NEVER_FIRST = read_blocklist(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "blocklist.txt"))


def blocked(text):
    return any(BLOCKED.fullmatch(w) for w in WORD.findall(text.lower()))


def never_first(text):
    return any(NEVER_FIRST.fullmatch(w) for w in WORD.findall(text.lower()))


def slurs_last(translations):
    return ([t for t in translations if not never_first(t)] +
            [t for t in translations if never_first(t)])


def fix_text(text, hungarian_ascii_accents):
    text = text.replace("`", "'").strip()
    text = re.sub(r"\s+", " ", text)
    if hungarian_ascii_accents:
        text = (text.replace("ô", "ő").replace("û", "ű")
                    .replace("Ô", "Ő").replace("Û", "Ű"))
    return text


def read_freedict(stem, hungarian_ascii_accents):
    """headword -> translations in source order, entries of the same headword
    merged, each translation once."""
    data = gzip.open(stem + ".dict.dz").read()
    entries = defaultdict(list)
    with open(stem + ".index", encoding="utf-8") as index:
        for line in index:
            folded, offset, length = line.rstrip("\n").split("\t")
            if folded.startswith("00database"):
                continue
            start = dictd_number(offset)
            chunk = data[start:start + dictd_number(length)].decode("utf-8")
            lines = [l for l in chunk.split("\n") if l.strip()]
            if not lines:
                continue
            m = PRONUNCIATION.match(lines[0])
            headword = fix_text(m.group(1) if m else lines[0], False)
            senses = lines[1:]
            numbers = [SENSE_NUMBER.match(s) for s in senses]
            numbered = (len(senses) > 0 and all(numbers) and
                        [int(n.group(1)) for n in numbers] == list(range(1, len(senses) + 1)))
            if numbered:
                senses = [s[n.end():] for s, n in zip(senses, numbers)]
            for sense in senses:
                if UNFIT_LABEL.search(sense):
                    continue
                t = fix_text(sense, hungarian_ascii_accents)
                if t and t not in entries[headword]:
                    entries[headword].append(t)
    return entries


def english_key(text):
    """An English phrase as the other direction would name it: "to run, ran,
    run" and "run" are the same word."""
    if text.startswith("to "):
        text = text[3:]
    return text.split(",", 1)[0].strip()


def usable(headword, translations):
    return (headword and ":" not in headword and DIVIDER not in headword
            and encodable(headword) and not blocked(headword) and translations)


def clean_translations(translations):
    return [t for t in translations
            if DIVIDER not in t and encodable(t) and len(t) <= MAX_TRANSLATION_LENGTH
            and not blocked(t)]


def word_count(headword):
    return len((headword[3:] if headword.startswith("to ") else headword).split())


# Case, plural and possessive endings a word takes inside the dictionaries'
# phrases: "kutyát" and "kutyának" count for "kutya", "kézzel" does not,
# which is enough to count on. Endings that make another word ("hosszú" of
# "hossz", "városi" of "város") are left out.
HUNGARIAN_ENDINGS = ("t", "at", "et", "ot", "öt", "a", "e", "ja", "je", "ban", "ben",
                     "ba", "be", "ból", "ből", "hoz", "hez", "höz", "nak", "nek",
                     "val", "vel", "k", "ok", "ek", "ak", "ök", "on", "en", "ön",
                     "ról", "ről", "ra", "re", "tól", "től", "ig", "ért", "ként",
                     "ai", "ei", "uk", "ük")
ENGLISH_ENDINGS = ("'s", "es", "s", "ed", "ing", "d")
LENGTHENED = {"á": "a", "é": "e"}


def hungarian_stems(token):
    """The token and what it may be an inflected form of: "kutyát" is
    "kutyá" + "t", and a stem ending in á or é stands for one in a or e."""
    stems = {token}
    for ending in HUNGARIAN_ENDINGS:
        if token.endswith(ending) and len(token) - len(ending) >= 2:
            stem = token[:-len(ending)]
            stems.add(stem)
            if stem[-1] in LENGTHENED:
                stems.add(stem[:-1] + LENGTHENED[stem[-1]])
    return stems


def english_stems(token):
    stems = {token}
    for ending in ENGLISH_ENDINGS:
        if token.endswith(ending) and len(token) - len(ending) >= 3:
            stems.add(token[:-len(ending)])
    return stems


def words_of(text):
    return WORD.findall(text.lower())


# The dictionaries' stand-ins for a verb's own object ("bír vmit", "van
# vkinek vmije", "rendelkezik vmivel") say nothing of the verb's sense and
# are in few phrases as they are inflected: matching on them put "tart"
# first for "have". Those that make another sense of the verb stay ("tesz
# vmivé" is make into, "vmilyennek talál" find to be, "vhol" a place). A
# noun's "vminek" is no object ("feje vminek" is the head of something, not
# "fej"), so only a verb's translations drop them.
OBJECT = re.compile(r"v[km]i(t|nek|je|vel)?|sy|sg|sb|sth|oneself")


def is_verb(english):
    return english.startswith("to ") or english != english_key(english)


class PhrasePairs:
    """Every headword of both dictionaries paired with each of its
    translations, read as a small parallel text. A word is used in its
    everyday sense in the phrases and idioms ("a dog's life": "kutya élete
    van", "hand in hand": "kéz a kézben"), and its rare senses seldom get
    one, so the number of pairs holding an English word on one side and a
    Hungarian word on the other tells the everyday translation: "dog" pairs
    with "kutya" 74 times and with "láb" twice. The entry itself and the
    other direction's entry each add a pair, so a translation that the
    reverse dictionary confirms gains by it too."""

    def __init__(self, eng_hun, hun_eng):
        self.english = defaultdict(list)  # a word or what it may inflect -> pair numbers
        self.hungarian = defaultdict(list)
        self.hungarian_compounds = defaultdict(list)  # and the parts of compounds
        heads = {w for w in hun_eng if " " not in w and len(w) >= 2}
        stems_of = {}

        def hungarian_parts(token):
            # Hungarian writes compounds as one word: "pillangóúszás" is
            # "pillangó" and "úszás", "juhászkutya" a kind of "kutya". Only
            # splits into two headwords count, so "ebéd" holds no "eb".
            if token not in stems_of:
                stems = hungarian_stems(token)
                for i in range(2, len(token) - 1):
                    if token[:i] in heads:
                        rest = hungarian_stems(token[i:])
                        if rest & heads:
                            stems.add(token[:i])
                            stems |= rest & heads
                stems_of[token] = stems
            return stems_of[token]

        pairs = [(en, hu) for en, hus in eng_hun.items() for hu in hus]
        pairs += [(en, hu) for hu, ens in hun_eng.items() for en in ens]
        for n, (en, hu) in enumerate(pairs):
            for index, text, stems in ((self.english, english_key(en), english_stems),
                                       (self.hungarian, hu, hungarian_stems),
                                       (self.hungarian_compounds, hu, hungarian_parts)):
                for stem in set().union(*(stems(w) for w in words_of(text))):
                    index[stem].append(n)
        self.cache = {}

    def _pairs_with(self, index, text, objects=True):
        key = (id(index), text, objects)
        if key not in self.cache:
            found = None
            for word in words_of(text):
                if not objects and OBJECT.fullmatch(word):
                    continue
                numbers = set(index.get(word, ()))
                found = numbers if found is None else found & numbers
            self.cache[key] = found or set()
        return self.cache[key]

    def count(self, english, hungarian, compounds, objects=True):
        """Pairs whose English side holds every word of `english` (taken as
        english_key) and whose Hungarian side every word of `hungarian`, as
        a word of its own or, with `compounds`, also as part of one; without
        `objects`, the stand-ins for a verb's object are not looked for. Parts
        help a Hungarian headword find its pairs, but would favour the
        Hungarian word with the most compounds among the translations of an
        English one ("desk": "íróasztal" would count for "asztal")."""
        en = self._pairs_with(self.english, english_key(english))
        hu = self._pairs_with(self.hungarian_compounds if compounds else self.hungarian,
                              hungarian, objects)
        return len(en & hu) if len(en) < len(hu) else len(hu & en)

    def frequency(self, english=None, hungarian=None):
        """How many pairs hold the text at all: how common a word it is."""
        if english is not None:
            return len(self._pairs_with(self.english, english_key(english)))
        return len(self._pairs_with(self.hungarian, hungarian))

    def forget(self):
        """The cache holds a set per looked-up text; the headword's set is
        only wanted while its own entry is ranked."""
        self.cache.clear()


def word_part(text):
    """ "zseb-", "-szerű": the part of a compound, not a word by itself."""
    return text.startswith("-") or text.endswith("-")


def rank(translations, pairs_with, confirmed, frequency):
    """Whole words before word parts, and among them the translations in the
    order of how many phrase pairs they share with the headword (`pairs_with`
    gives the counts to compare one after the other). Among equals one the
    other direction confirms goes before one it does not, and the more common
    word first; then the source order."""
    def key(i):
        t = translations[i]
        return (word_part(t), tuple(-n for n in pairs_with(t)), not confirmed(t),
                -frequency(t), i)
    order = sorted(range(len(translations)), key=key)
    return [translations[i] for i in order]


def verb_line_of(headwords):
    """Bare headword -> the verb line the look-up would reach if the bare
    line were not there: the first in file order whose headword, "to " and
    its other forms taken off, is the bare word ("to see, saw, seen" and
    "have, had" for "see" and "have")."""
    found = {}
    for h in sorted(headwords, key=am_order):
        key = english_key(h)
        if h != key and key in headwords and key not in found:
            found[key] = h
    return found


def verbs_first(am, pairs, nouns=()):
    """The look-up selects a headword typed bare ("see") ahead of its verb
    ("to see"), and the bare line is often a rare noun of the same spelling
    ("see": érsekség). Where the verb's everyday translation shares at least
    as many phrase pairs with the word as the bare line's first does ("see"
    pairs with "lát" 48 times and with "érsekség" twice; "dog" with "kutya"
    74 times and with "sarkában van" six), the word is a verb first: the bare
    line then gives the verb's translations ahead of its own, so the child
    who types "see" reads "lát" and the noun's senses still follow. The
    picture set's English names are nouns by the set's own word ("bucket" is
    "vödör", never "siet"), so they are left alone."""
    for bare, verb in verb_line_of(am).items():
        if bare in nouns:
            continue
        own, verbs = am[bare], am[verb]
        if (pairs.count(bare, verbs[0], False, objects=False)
                >= pairs.count(bare, own[0], False)):
            am[bare] = verbs + [t for t in own if t not in verbs]
        pairs.forget()


def picture_names_first(am, ma, picture_pairs):
    """The picture editors propose a picture's English name from the first
    translation of its Hungarian name, and the starter set ships with the
    dictionary, so each of the set's own pairs goes first in both entries
    ("papagáj": parrot, not popinjay; "kite": sárkány, not uzsorás). A
    translation naming it with its other forms ("woman, women") stands for
    it; an entry that lacks it gets it, and a name with no entry at all gets
    one, unless a verb of that name would be hidden behind it."""
    keys = {english_key(h) for h in am}
    for hu, en in picture_pairs:
        for entries, head, name in ((ma, hu, en), (am, en, hu)):
            if (not usable(head, [name]) or not encodable(name) or blocked(name)
                    or DIVIDER in name or ":" in name):
                continue
            if head not in entries:
                if entries is am and head in keys:
                    continue
                entries[head] = []
            ts = entries[head]
            same = [t for t in ts if t == name or t.split(",", 1)[0].strip() == name]
            first = same[0] if same else name
            entries[head] = [first] + [t for t in ts if t != first]


def am_order(line):
    return (line[3:] if line.startswith("to ") else line, line)


def build(eng_hun, hun_eng, picture_pairs=()):
    pairs = PhrasePairs(eng_hun, hun_eng)
    hu_to_en = defaultdict(set)
    for hu, ens in hun_eng.items():
        hu_to_en[hu].update(english_key(en) for en in ens)
    en_to_hu = defaultdict(set)
    for en, hus in eng_hun.items():
        en_to_hu[english_key(en)].update(hus)
    am = {}
    for en, hus in eng_hun.items():
        hus = clean_translations(hus)
        if not usable(en, hus) or word_count(en) > MAX_ENGLISH_WORDS:
            continue
        key = english_key(en)
        # Compounds only settle a tie: "feleség" before "asszony" for "wife"
        # for "feleséggyilkos" and the like.
        objects = not is_verb(en)
        am[en] = rank(hus, lambda hu: (pairs.count(en, hu, False, objects),
                                       pairs.count(en, hu, True, objects)),
                      lambda hu: key in hu_to_en.get(hu, ()),
                      lambda hu: pairs.frequency(hungarian=hu))
        pairs.forget()
    ma = {}
    for hu, ens in hun_eng.items():
        ens = clean_translations(ens)
        # A Hungarian headword beginning with "to " would sort differently
        # for the dictionary (which strips it) and for the picture editor
        # (which does not); Hungarian has no such word.
        if (not usable(hu, ens) or hu.startswith("to ")
                or word_count(hu) > MAX_HUNGARIAN_WORDS):
            continue
        ma[hu] = rank(ens, lambda en: (pairs.count(en, hu, True), pairs.count(en, hu, False)),
                      lambda en: hu in en_to_hu.get(english_key(en), ()),
                      lambda en: pairs.frequency(english=en))
        pairs.forget()

    verbs_first(am, pairs, {en for hu, en in picture_pairs})
    picture_names_first(am, ma, picture_pairs)
    for entries in (am, ma):
        for head, translations in entries.items():
            entries[head] = slurs_last(translations)
    am = sorted((h + ":" + "".join(t + DIVIDER for t in ts) for h, ts in am.items()),
                key=am_order)
    ma = sorted(h + ":" + "".join(t + DIVIDER for t in ts) for h, ts in ma.items())
    return am, ma


def read_picture_pairs(folder):
    """(Hungarian name, English name) of every picture of the set: lines 2
    and 4 of its description file."""
    found = []
    for path in sorted(glob.glob(os.path.join(folder, "*.wms"))):
        lines = read_cp1250_lines(path)
        if len(lines) >= 4 and lines[1].strip() and lines[3].strip():
            pair = (fix_text(lines[1], False), fix_text(lines[3], False))
            if pair not in found:
                found.append(pair)
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--dictd", default="/usr/share/dictd")
    ap.add_argument("--am", required=True)
    ap.add_argument("--ma", required=True)
    ap.add_argument("--pictures", help="folder of the picture set's *.wms files")
    args = ap.parse_args()
    eng_hun = read_freedict(args.dictd + "/freedict-eng-hun", True)
    hun_eng = read_freedict(args.dictd + "/freedict-hun-eng", False)
    am, ma = build(eng_hun, hun_eng,
                   read_picture_pairs(args.pictures) if args.pictures else ())
    for path, lines in ((args.am, am), (args.ma, ma)):
        size = write_lines(path, lines)
        print(f"{path}: {len(lines)} entries, {size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
