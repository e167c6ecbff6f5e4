#!/usr/bin/env python3
"""Builds the starter picture-and-word set from words.txt.

For every line of the table it writes, numbered from 1, the picture N.wmf,
its rendering N.jpg and the eleven-line description N.wms (code page 1250,
CR LF), then categ.kat with the categories in the editor's order. The table
is checked first, so a slip in the Hungarian texts stops the build instead of
reaching the games.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

FIELDS = ["icon", "name", "accusative", "elative", "english", "syllables",
          "definition", "true", "false", "category", "related", "unrelated"]

# Hungarian alphabet order; accented vowels sort with their plain pair first.
ALPHABET = ["a", "b", "c", "cs", "d", "dz", "dzs", "e", "f", "g", "gy", "h",
            "i", "j", "k", "l", "ly", "m", "n", "ny", "o", "ö", "p", "q", "r",
            "s", "sz", "t", "ty", "u", "ü", "v", "w", "x", "y", "z", "zs"]
PRIMARY = {"á": "a", "é": "e", "í": "i", "ó": "o", "ő": "ö", "ú": "u", "ű": "ü"}
DIGRAPHS = ["cs", "dz", "gy", "ly", "ny", "sz", "ty", "zs"]


def letters(text):
    text = text.lower()
    out, i = [], 0
    while i < len(text):
        for n in (3, 2):
            if text[i:i + n] in ALPHABET:
                out.append(text[i:i + n])
                i += n
                break
        else:
            out.append(text[i])
            i += 1
    return out


def hungarian_key(text):
    def rank(letter):
        base = PRIMARY.get(letter, letter)
        return (ALPHABET.index(base), 0) if base in ALPHABET else (1000 + ord(base[0]), 0)
    accents = [0 if l not in PRIMARY else 1 for l in letters(text)]
    return ([rank(l) for l in letters(text)], accents, text)


def unsyllabify(syllables):
    # A doubled digraph is split into two full digraphs ("diny-nye" is dinnye).
    for d in DIGRAPHS:
        syllables = syllables.replace(f"{d}-{d}", f"{d[0]}{d}")
    return syllables.replace("-", "")


def read_table(path):
    rows, problems = [], []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("|")
            if len(parts) != len(FIELDS):
                problems.append(f"line {number}: {len(parts)} fields instead of {len(FIELDS)}")
                continue
            row = dict(zip(FIELDS, (p.strip() for p in parts)))
            row["line"] = number
            rows.append(row)
    return rows, problems


def check(rows, icons):
    problems = []
    names = {}
    for r in rows:
        where = f"line {r['line']} ({r['name']})"
        for k in FIELDS:
            if not r[k]:
                problems.append(f"{where}: empty {k}")
        if r["icon"] not in icons:
            problems.append(f"{where}: no icon {r['icon']}")
        if r["name"] in names:
            problems.append(f"{where}: name also on line {names[r['name']]}")
        names[r["name"]] = r["line"]
        if not r["accusative"].endswith("t"):
            problems.append(f"{where}: accusative {r['accusative']} does not end in -t")
        if not (r["elative"].endswith("ból") or r["elative"].endswith("ből")):
            problems.append(f"{where}: elative {r['elative']} does not end in -ból/-ből")
        if unsyllabify(r["syllables"]) != r["name"]:
            problems.append(f"{where}: syllables {r['syllables']} do not spell the name")
        for k in ("definition", "true", "false"):
            if not r[k].endswith("."):
                problems.append(f"{where}: {k} is not a sentence")
        try:
            for k in FIELDS[1:]:
                r[k].encode("cp1250")
        except UnicodeEncodeError as e:
            problems.append(f"{where}: not code page 1250: {e}")
    return problems


def icon_svg(data, name):
    icons, aliases = data["icons"], data.get("aliases", {})
    flip = False
    while name in aliases:
        flip ^= bool(aliases[name].get("hFlip"))
        name = aliases[name]["parent"]
    icon = icons[name]
    w = icon.get("width", data.get("width", 16))
    h = icon.get("height", data.get("height", 16))
    body = icon["body"]
    if flip:
        body = f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{body}</svg>')


def write_text(path, lines):
    data = "".join(l + "\r\n" for l in lines).encode("cp1250")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--icons", required=True)
    ap.add_argument("--converter", required=True)
    ap.add_argument("--words", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--previews", help="folder for the played-back metafiles (PNG)")
    args = ap.parse_args()

    with open(args.icons, encoding="utf-8") as f:
        data = json.load(f)
    known = set(data["icons"]) | set(data.get("aliases", {}))
    rows, problems = read_table(args.words)
    problems += check(rows, known)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1

    os.makedirs(args.out, exist_ok=True)
    # The folder holds only what this script makes: clear the old set first so
    # a shorter table leaves no stray pictures behind.
    for entry in os.listdir(args.out):
        if entry.lower().endswith((".wmf", ".wms", ".jpg")) or entry == "categ.kat":
            os.remove(os.path.join(args.out, entry))
    if args.previews:
        os.makedirs(args.previews, exist_ok=True)

    with tempfile.TemporaryDirectory() as tmp:
        for number, r in enumerate(rows, 1):
            svg = os.path.join(tmp, f"{number}.svg")
            with open(svg, "w", encoding="utf-8") as f:
                f.write(icon_svg(data, r["icon"]))
            base = os.path.join(args.out, str(number))
            cmd = [args.converter, svg, base + ".wmf", base + ".jpg"]
            if args.previews:
                cmd.append(os.path.join(args.previews, f"{number}.png"))
            subprocess.run(cmd, check=True)
            size = os.path.getsize(base + ".wmf")
            if size >= 100 * 1024:
                print(f"{r['icon']}: metafile of {size} bytes is too large", file=sys.stderr)
                return 1
            write_text(base + ".wms", [r["accusative"], r["name"], r["elative"], r["english"],
                                       r["syllables"], r["definition"], r["true"], r["false"],
                                       r["category"], r["related"], r["unrelated"]])
    categories = sorted({r["category"] for r in rows}, key=hungarian_key)
    write_text(os.path.join(args.out, "categ.kat"), categories)
    print(f"{len(rows)} pictures in {len(categories)} categories written to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
