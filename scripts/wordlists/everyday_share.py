#!/usr/bin/env python3
"""Measures the shipped word files against everyday words of a 7-10-year-old
child, written down before the files' results were looked at: how many of
them the dictionary's look-up shows with an everyday translation first, how
many bare everyday verbs do, and how many lines still hold a slur or an
obscenity anywhere (by cuss, rated 2, and the blocklist). A measure for
whoever changes the rules, not a test: the words are not the rules' data.

    python3 scripts/wordlists/everyday_share.py [--cuss .../cuss/index.js]"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import basic_vocabulary  # noqa: E402
import freedict_word_files as F  # noqa: E402
import offensive  # noqa: E402
import word_sources  # noqa: E402
from wordfile import read_cp1250_lines  # noqa: E402

VERBS = ("draw catch push go come eat drink run jump play sleep read write see look sing swim "
         "walk give take open close throw climb cry laugh wash cook help fall sit stand find "
         "buy love want know think hear build cut pull fly hide").split()
ENGLISH = {
    "draw": ["rajzol"], "catch": ["elkap", "megfog"], "push": ["tol", "lök"],
    "go": ["megy", "jár"], "come": ["jön"], "eat": ["eszik"], "drink": ["iszik"],
    "run": ["fut", "szalad"], "jump": ["ugrik", "ugrál"], "play": ["játszik"],
    "sleep": ["alszik"], "read": ["olvas"], "write": ["ír"], "see": ["lát"],
    "look": ["néz"], "sing": ["énekel"], "swim": ["úszik"], "walk": ["sétál", "jár", "gyalogol"],
    "give": ["ad"], "take": ["vesz", "visz", "fog"], "open": ["kinyit", "nyit"],
    "close": ["becsuk", "bezár"], "throw": ["dob"], "climb": ["mászik", "felmászik"],
    "cry": ["sír"], "laugh": ["nevet"], "wash": ["mos", "megmos"], "cook": ["főz"],
    "help": ["segít"], "fall": ["esik", "leesik"], "sit": ["ül"], "stand": ["áll"],
    "find": ["talál", "megtalál"], "buy": ["vesz", "megvesz"], "love": ["szeret"],
    "want": ["akar"], "know": ["tud", "ismer"], "think": ["gondol", "gondolkodik"],
    "hear": ["hall"], "build": ["épít"], "cut": ["vág"], "pull": ["húz"], "fly": ["repül"],
    "hide": ["elbújik", "elrejt", "rejt", "bújik"],
    "dog": ["kutya"], "cat": ["macska"], "house": ["ház"], "tree": ["fa"], "apple": ["alma"],
    "water": ["víz"], "bread": ["kenyér"], "milk": ["tej"], "ball": ["labda"], "book": ["könyv"],
    "school": ["iskola"], "mother": ["anya", "anyu"], "father": ["apa"], "friend": ["barát"],
    "sun": ["nap"], "car": ["autó", "kocsi"], "bird": ["madár"], "fish": ["hal"],
    "flower": ["virág"], "hand": ["kéz"], "head": ["fej"], "door": ["ajtó"], "table": ["asztal"],
    "chair": ["szék"], "bed": ["ágy"], "horse": ["ló"],
    "big": ["nagy"], "small": ["kicsi", "kis"], "fast": ["gyors", "gyorsan"], "good": ["jó"],
    "bad": ["rossz"], "happy": ["boldog", "vidám"], "cold": ["hideg"], "hot": ["forró", "meleg"],
    "old": ["öreg", "régi"], "red": ["piros", "vörös"],
}
HUNGARIAN_VERBS = ("rajzol megy jön eszik iszik fut ugrik játszik alszik olvas ír lát néz "
                   "énekel úszik ad nyit becsuk dob sír nevet mos főz segít ül áll talál "
                   "szeret akar tud hall épít vág húz tol repül elkap fest számol tanul").split()
HUNGARIAN = {
    "rajzol": ["draw"], "megy": ["go"], "jön": ["come"], "eszik": ["eat"], "iszik": ["drink"],
    "fut": ["run"], "ugrik": ["jump"], "játszik": ["play"], "alszik": ["sleep"], "olvas": ["read"],
    "ír": ["write"], "lát": ["see"], "néz": ["look", "watch"], "énekel": ["sing"],
    "úszik": ["swim"], "ad": ["give"], "nyit": ["open"], "becsuk": ["close", "shut"],
    "dob": ["throw"], "sír": ["cry", "weep"], "nevet": ["laugh"], "mos": ["wash"],
    "főz": ["cook"], "segít": ["help"], "ül": ["sit"], "áll": ["stand"], "talál": ["find"],
    "szeret": ["love", "like"], "akar": ["want"], "tud": ["know", "can"], "hall": ["hear"],
    "épít": ["build"], "vág": ["cut"], "húz": ["pull", "draw"], "tol": ["push"], "repül": ["fly"],
    "elkap": ["catch"], "fest": ["paint"], "számol": ["count"], "tanul": ["learn", "study"],
    "kutya": ["dog"], "macska": ["cat"], "ház": ["house", "home"], "fa": ["tree", "wood"],
    "alma": ["apple"], "víz": ["water"], "kenyér": ["bread"], "tej": ["milk"], "labda": ["ball"],
    "könyv": ["book"], "iskola": ["school"], "anya": ["mother", "mom", "mum", "mummy"],
    "apa": ["father", "dad", "daddy"], "barát": ["friend"], "nap": ["sun", "day"],
    "autó": ["car"], "madár": ["bird"], "hal": ["fish"], "virág": ["flower"], "kéz": ["hand"],
    "fej": ["head"], "ajtó": ["door"], "asztal": ["table", "desk"], "szék": ["chair"],
    "ágy": ["bed"], "ló": ["horse"], "isten": ["god"], "te": ["you"],
    "nagy": ["big", "large", "great"], "kicsi": ["small", "little"], "gyors": ["fast", "quick"],
    "jó": ["good"], "rossz": ["bad"], "boldog": ["happy"], "hideg": ["cold"],
    "meleg": ["warm", "hot"], "piros": ["red"], "szép": ["beautiful", "pretty", "nice", "lovely"],
    "okos": ["clever", "smart"], "új": ["new"],
}


def read(path):
    return [(line.split(":", 1)[0], line.split(":", 1)[1].split(F.DIVIDER)[:-1])
            for line in read_cp1250_lines(path) if ":" in line]


def shown(lines, word):
    """The first translation of the line the dictionary's look-up selects
    (basic_vocabulary.selected)."""
    entries = dict(lines)
    head = basic_vocabulary.selected(entries, word)
    return entries[head][0] if head else None


def measure(lines, words, verbs):
    misses, verb_hits = [], 0
    for word, accepted in words.items():
        first = shown(lines, word)
        if first is not None and F.english_key(first) in accepted:
            verb_hits += word in verbs
        else:
            misses.append(f"{word} -> {first}")
    return len(words) - len(misses), verb_hits, misses


def unfit_lines(lines, ratings):
    """Lines holding, anywhere, a blocklisted word, a "~" word (a slur in
    one sense, kept last) or a word cuss rates 2, by where the first such
    word stands: blocked, tilde, headword, first (translation) or later."""
    def likely(text):
        return any(r >= 2 for r in offensive.rated_words(text, ratings).values())
    found = {"blocked": [], "tilde": [], "headword": [], "first": [], "later": []}
    for h, ts in lines:
        texts = [h] + ts
        if any(F.blocked(t) for t in texts):
            found["blocked"].append(h)
        elif any(F.never_first(t) for t in texts):
            found["tilde"].append(h)
        elif likely(h):
            found["headword"].append(h)
        elif ts and likely(ts[0]):
            found["first"].append(h)
        elif any(likely(t) for t in ts):
            found["later"].append(h)
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--data", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                   "..", "..", "data", "angol"))
    ap.add_argument("--cuss", help="index.js of the npm package cuss")
    ap.add_argument("-v", action="store_true", help="list the misses")
    args = ap.parse_args()
    am = sorted(read(os.path.join(args.data, "am.txt")), key=lambda hl: F.am_order(hl[0]))
    ma = read(os.path.join(args.data, "ma.txt"))
    for name, lines, words, verbs in (("am.txt", am, ENGLISH, VERBS),
                                      ("ma.txt", ma, HUNGARIAN, HUNGARIAN_VERBS)):
        hits, verb_hits, misses = measure(lines, words, verbs)
        print(f"{name}: {hits} of {len(words)} everyday first, "
              f"bare verbs {verb_hits} of {len(verbs)}")
        if args.v:
            print("  misses: " + "; ".join(misses))
        if args.cuss:
            ratings = word_sources.read_cuss(args.cuss)
            unfit = unfit_lines(lines, ratings)
            print("  lines holding a blocklisted, \"~\" or cuss-2 word: "
                  + ", ".join(f"{k} {len(v)}" for k, v in unfit.items()))
            if args.v:
                for k, v in unfit.items():
                    print(f"  {k}: " + ", ".join(v))
    return 0


if __name__ == "__main__":
    sys.exit(main())
