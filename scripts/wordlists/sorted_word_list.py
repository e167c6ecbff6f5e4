#!/usr/bin/env python3
"""Builds ms.skt, the sorted word list of the letter-tile games, from the
stems of Debian's Hungarian spelling dictionary (hunspell-hu), plus every
picture name of the starter picture set so that a child who lays out the name
of a picture is never told that the word is unknown.

Only stems are taken: expanding the affix rules of the whole dictionary would
give tens of gigabytes. Only plain lower-case words of Hungarian letters are
kept; proper names, abbreviations and multi-word entries are not words a child
lays out of letter tiles."""

import argparse
import glob
import os
import re
import sys

from wordfile import encodable, read_cp1250_lines, write_lines

WORD = re.compile(r"[a-záéíóöőúüű]+")


def hunspell_stems(path):
    words = set()
    with open(path, encoding="utf-8") as dic:
        next(dic)  # the entry count
        for line in dic:
            stem = line.split("\t", 1)[0].split("/", 1)[0].strip()
            if WORD.fullmatch(stem):
                words.add(stem)
    return words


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
    ap.add_argument("--pictures", required=True, help="folder of the *.wms files")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    stems = hunspell_stems(args.dic)
    names = picture_names(args.pictures)
    words = sorted(stems | names)  # str order is code point order
    size = write_lines(args.out, words)
    print(f"{args.out}: {len(words)} words ({len(stems)} stems, "
          f"{len(names - stems)} picture names added), {size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
