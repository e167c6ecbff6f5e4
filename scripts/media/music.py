#!/usr/bin/env python3
"""Turns our ABC notations of folk and children's tunes into the MIDI files of
zunkar\\ and writes the default playlist forgol\\zenebeáll.ini.

    music.py <data folder>
"""
import glob
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from textlists import switch, write_lines  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Playlist order: a lively start, the slow minor tunes in between.
PLAYLIST = [
    "Boci, boci tarka",
    "Süss fel nap",
    "Lánc, lánc, eszterlánc",
    "Csillagok, csillagok",
    "Katalinka, szállj el",
    "Érik a szőlő",
    "Tavaszi szél vizet áraszt",
    "Bújj, bújj, zöld ág",
    "Hej, Dunáról fúj a szél",
    "Ég a gyertya, ég",
]


def twice_through(path):
    """The notation with its tune played twice over: a children's song is
    short, and the playlist should not change tune every quarter minute."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    key = next(i for i, line in enumerate(lines) if line.startswith("K:"))
    body = [line for line in lines[key + 1:] if line.strip()]
    return "\n".join(lines[: key + 1] + body + body) + "\n"


def main():
    data = sys.argv[1]
    zunkar = os.path.join(data, "zunkar")
    os.makedirs(zunkar, exist_ok=True)
    sources = sorted(os.path.splitext(os.path.basename(p))[0]
                     for p in glob.glob(os.path.join(HERE, "zunkar", "*.abc")))
    if sorted(PLAYLIST) != sources:
        sys.exit("music.py: the playlist and the ABC files of scripts/media/zunkar differ")
    with tempfile.TemporaryDirectory() as tmp:
        for title in PLAYLIST:
            out = os.path.join(tmp, title + ".mid")
            source = os.path.join(tmp, title + ".abc")
            with open(source, "w", encoding="utf-8") as f:
                f.write(twice_through(os.path.join(HERE, "zunkar", title + ".abc")))
            run = subprocess.run(["abc2midi", source, "-o", out],
                                 capture_output=True, text=True)
            if run.returncode != 0 or not os.path.exists(out) or "Error" in run.stdout:
                sys.exit("abc2midi failed on %s:\n%s%s" % (title, run.stdout, run.stderr))
            os.replace(out, os.path.join(zunkar, title + ".mid"))
    write_lines(os.path.join(data, "forgol", "zenebeáll.ini"),
                [switch(True)] + [title + ".mid" for title in PLAYLIST])


if __name__ == "__main__":
    main()
