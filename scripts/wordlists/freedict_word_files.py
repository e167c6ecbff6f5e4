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
- the senses stand in no useful order ("autó": automobile, tin lizzie, motor
  car, can, car...). The editor takes the first English word as a picture's
  English name, so translations that the other direction confirms come
  first, and among those the words with more compounds in the dictionary,
  which are the everyday ones.

The files are read by children, so senses that FreeDict labels vulgar,
obscene, offensive or derogatory are left out, and so is every word of our
blocklist (blocklist.txt beside this script): a headword holding one drops
its entry, a translation holding one drops from its list, and an entry left
without translations goes too.
"""

import argparse
import gzip
import math
import os
import re
import sys
from collections import defaultdict

from wordfile import encodable, write_lines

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
# writes compounds as one word, so two words go far), no explanations as
# translations, and no endless sense lists.
MAX_ENGLISH_WORDS = 3
MAX_HUNGARIAN_WORDS = 2
MAX_TRANSLATIONS = 8
MAX_TRANSLATION_LENGTH = 50


def dictd_number(text):
    value = 0
    for ch in text:
        value = value * 64 + B64.index(ch)
    return value


def read_blocklist(path):
    """One regular expression a line, for whole words; # starts a comment."""
    with open(path, encoding="utf-8") as f:
        patterns = [line.strip() for line in f
                    if line.strip() and not line.lstrip().startswith("#")]
    return re.compile("|".join("(?:%s)" % p for p in patterns))


BLOCKED = read_blocklist(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                      "blocklist.txt"))


def blocked(text):
    return any(BLOCKED.fullmatch(w) for w in WORD.findall(text.lower()))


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


def english_compounds(en_entries):
    """How many English headwords extend a word by a blank or hyphen."""
    count = defaultdict(int)
    for hw in en_entries:
        words = english_key(hw)
        for i, ch in enumerate(words):
            if ch in " -":
                count[words[:i]] += 1
    return count


def hungarian_compounds(hu_entries):
    """How many Hungarian headwords are a compound of a word and another
    headword. Hungarian writes compounds as one word ("kutyaház"); counting
    only splits whose other half is a headword too keeps "ebéd" from counting
    for "eb"."""
    heads = set(hu_entries)
    count = defaultdict(int)
    for word in heads:
        if " " in word:
            continue
        for i in range(2, len(word) - 2):
            if word[:i] in heads and word[i:] in heads:
                count[word[:i]] += 1
    return lambda word: count.get(word, 0)


def rank(translations, confirmed, commonness):
    """Confirmed first; a form list such as "man, men" after the plain words;
    then the more common word. At most MAX_TRANSLATIONS are kept."""
    def key(item):
        i, t = item
        return (0 if confirmed(t) else 1, 1 if ", " in t else 0,
                -round(math.log2(1 + commonness(t))), i)
    ranked = [t for _, t in sorted(enumerate(translations), key=key)]
    return ranked[:MAX_TRANSLATIONS]


def build(eng_hun, hun_eng):
    en_compounds = english_compounds(eng_hun)
    hu_compounds = hungarian_compounds(hun_eng)
    en_to_hu = defaultdict(set)  # English word -> Hungarian words, both sources
    for en, hus in eng_hun.items():
        for hu in hus:
            en_to_hu[english_key(en)].add(hu)
    hu_to_en = defaultdict(set)
    for hu, ens in hun_eng.items():
        for en in ens:
            hu_to_en[hu].add(english_key(en))

    am = []
    for en, hus in eng_hun.items():
        hus = clean_translations(hus)
        if not usable(en, hus) or word_count(en) > MAX_ENGLISH_WORDS:
            continue
        key = english_key(en)
        hus = rank(hus, lambda hu: key in hu_to_en.get(hu, ()), hu_compounds)
        am.append(en + ":" + "".join(h + DIVIDER for h in hus))
    ma = []
    for hu, ens in hun_eng.items():
        ens = clean_translations(ens)
        # A Hungarian headword beginning with "to " would sort differently
        # for the dictionary (which strips it) and for the picture editor
        # (which does not); Hungarian has no such word.
        if (not usable(hu, ens) or hu.startswith("to ")
                or word_count(hu) > MAX_HUNGARIAN_WORDS):
            continue
        ens = rank(ens, lambda en: hu in en_to_hu.get(english_key(en), ()),
                   lambda en: en_compounds.get(english_key(en), 0))
        ma.append(hu + ":" + "".join(e + DIVIDER for e in ens))

    am.sort(key=lambda line: (line[3:] if line.startswith("to ") else line, line))
    ma.sort()
    return am, ma


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--dictd", default="/usr/share/dictd")
    ap.add_argument("--am", required=True)
    ap.add_argument("--ma", required=True)
    args = ap.parse_args()
    eng_hun = read_freedict(args.dictd + "/freedict-eng-hun", True)
    hun_eng = read_freedict(args.dictd + "/freedict-hun-eng", False)
    am, ma = build(eng_hun, hun_eng)
    for path, lines in ((args.am, am), (args.ma, ma)):
        size = write_lines(path, lines)
        print(f"{path}: {len(lines)} entries, {size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
