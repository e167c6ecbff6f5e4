#!/usr/bin/env python3
"""Builds ms.skt, the sorted word list of the letter-tile games, from the
stems of Debian's Hungarian spelling dictionary (hunspell-hu), plus every
picture name of the starter picture set so that a child who lays out the name
of a picture is never told that the word is unknown.

Only stems are taken: expanding the affix rules of the whole dictionary would
give tens of gigabytes. Only plain lower-case words of Hungarian letters are
kept; proper names, abbreviations and multi-word entries are not words a child
lays out of letter tiles. The dictionary also lists stems that are no words:
misspellings it forbids ("fehérit"), stems that need an ending ("elej") or
live only inside compounds, substandard forms, and the rude words it never
suggests. A game that teaches spelling to children must reject all of them,
so the flags of each entry are read from the affix file's alias table."""

import argparse
import glob
import os
import re
import sys

from wordfile import encodable, read_cp1250_lines, write_lines

WORD = re.compile(r"[a-záéíóöőúüű]+")
# Affix-file options whose flag marks an entry that is not a word to accept.
REJECTING_OPTIONS = ("FORBIDDENWORD", "NEEDAFFIX", "ONLYINCOMPOUND", "SUBSTANDARD", "NOSUGGEST")
# Of these, one entry is enough to reject a word that other entries allow.
VETOING_OPTIONS = ("FORBIDDENWORD", "NOSUGGEST")


def affix_flags(aff_path):
    """The flag characters of the rejecting options, and the flag alias table
    (entry "word/N" carries the flags of the N-th AF line)."""
    options, aliases = {}, []
    with open(aff_path, encoding="utf-8", errors="surrogateescape") as aff:
        for line in aff:
            parts = line.split()
            if len(parts) >= 2 and parts[0] in REJECTING_OPTIONS:
                options[parts[0]] = parts[1]
            elif parts[:1] == ["AF"] and not re.fullmatch(r"AF\s+\d+", line.strip()):
                aliases.append(line[3:].split(" #", 1)[0].strip())
    missing = set(REJECTING_OPTIONS) - set(options)
    if missing or not aliases:
        sys.exit(f"{aff_path}: unexpected affix file (no {sorted(missing)} or no AF table)")
    return options, aliases


def hunspell_stems(dic_path, aff_path):
    options, aliases = affix_flags(aff_path)
    reject = {options[o] for o in REJECTING_OPTIONS}
    veto = {options[o] for o in VETOING_OPTIONS}
    allowed, vetoed = set(), set()
    with open(dic_path, encoding="utf-8") as dic:
        next(dic)  # the entry count
        for line in dic:
            stem, _, flags = line.split("\t", 1)[0].strip().partition("/")
            if not WORD.fullmatch(stem):
                continue
            if flags.isdigit():
                flags = aliases[int(flags) - 1]
            if veto & set(flags):
                vetoed.add(stem)
            elif not reject & set(flags):
                allowed.add(stem)
    return allowed - vetoed


def picture_names(folder):
    """Line 2 of every description file is the picture's name, kept exactly
    as it stands: the game compares the laid-out word with it exactly."""
    names = set()
    for path in sorted(glob.glob(os.path.join(folder, "*.wms"))):
        lines = read_cp1250_lines(path)
        if len(lines) >= 2 and lines[1] != "" and encodable(lines[1]):
            names.add(lines[1])
    return names


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--dic", default="/usr/share/hunspell/hu_HU.dic")
    ap.add_argument("--aff", default="/usr/share/hunspell/hu_HU.aff")
    ap.add_argument("--pictures", required=True, help="folder of the *.wms files")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    stems = hunspell_stems(args.dic, args.aff)
    names = picture_names(args.pictures)
    words = sorted(stems | names)  # str order is code point order
    size = write_lines(args.out, words)
    print(f"{args.out}: {len(words)} words ({len(stems)} stems, "
          f"{len(names - stems)} picture names added), {size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
