"""A child types a Hungarian word as the book writes it too: "írt",
"játszott", "hidegebb", and FreeDict has lines for the dictionary forms
only. The past (third person) of a verb and the comparative of an adjective
follow rules of vowel harmony, with a short list of irregular ones
(irregular_forms.tsv beside this script, authored here); which headwords
are verbs and adjectives the English side says: a verb's line leads with
"to ...", and WordNet tells an English adjective. Each form gets a line of
its own: the English form (past or comparative, where the English word
counts know it), then its word's translations."""

import os

import wordnet as W
from wordfile import read_table

BACK = set("aáoóuú")
FRONT_ROUNDED = set("öőüű")
VOWELS = set("aáeéiíoóöőuúüű")
HERE = os.path.dirname(os.path.abspath(__file__))


def harmony(word):
    """ "back", "rounded" or "front", as the endings -ott, -ött, -ett and
    -abb, -ebb choose: back where any back vowel is in the word (the
    neutral i, í, e, é go with it: "tanít", "fiatal"), else by the last
    vowel."""
    vowels = [c for c in word if c in VOWELS]
    if any(c in BACK for c in vowels):
        return "back"
    if vowels and vowels[-1] in FRONT_ROUNDED:
        return "rounded"
    return "front"


def past(verb):
    """The third person past of a regular verb: "ír" írt, "tanul" tanult,
    "olvas" olvasott, "néz" nézett, "küld" küldött, "tanít" tanított,
    "játszik" játszott, "nyit" nyitott (a verb of i and í alone mostly
    takes -ott)."""
    stem = verb[:-2] if verb.endswith("ik") else verb
    if len(stem) < 2 or stem[-1] in VOWELS:
        return None
    if stem[-1] != "t" and (stem.endswith(("ny", "ly")) or
                            (stem[-1] in "lrnj" and stem[-2] in VOWELS)):
        return stem + "t"
    vowels = {c for c in stem if c in VOWELS}
    linking = "o" if vowels <= set("ií") else {"back": "o", "rounded": "ö", "front": "e"}[harmony(stem)]
    return stem + linking + "tt"


def comparative(adjective):
    """ "hideg" hidegebb, "gazdag" gazdagabb, "drága" drágább, "fekete"
    feketébb, "olcsó" olcsóbb."""
    if adjective.endswith("a"):
        return adjective[:-1] + "ább"
    if adjective.endswith("e"):
        return adjective[:-1] + "ébb"
    if adjective[-1] in VOWELS:
        return adjective + "bb"
    return adjective + ("abb" if harmony(adjective) == "back" else "ebb")


def read_irregular(path=os.path.join(HERE, "irregular_forms.tsv")):
    """word -> its form, for the verbs and adjectives whose forms no rule
    gives ("eszik": evett, "jó": jobb)."""
    rows = read_table(path, lambda c: len(c) == 2 and all(c), "word<TAB>form")
    return {c[0]: c[1] for c in rows}


def english_past(verb, wordnet, counts, given=()):
    """The past of an English verb: the one FreeDict's headword gives ("to
    drink, drank, drunk": drank), else the commonest of WordNet's irregular
    forms (no -ing form, which its list holds too: "running") and the
    regular one."""
    if given:
        return given[0]
    irregular = [form for form, words in wordnet.exceptions.get(W.VERB, {}).items()
                 if verb in words and not form.endswith("ing")]
    regular = [verb + "d" if verb.endswith("e") else verb + "ed"]
    if verb.endswith("y") and len(verb) > 2 and verb[-2] not in "aeiou":
        regular = [verb[:-1] + "ied"]
    return max(irregular + regular, key=lambda f: counts.get(f, 0))


def english_comparative(adjective, wordnet, counts):
    irregular = [form for form, words in wordnet.exceptions.get(W.ADJECTIVE, {}).items()
                 if adjective in words and not form.endswith("st")]
    regular = [adjective + "r" if adjective.endswith("e") else adjective + "er"]
    if adjective.endswith("y") and len(adjective) > 2:
        regular = [adjective[:-1] + "ier"]
    best = max(irregular + regular, key=lambda f: counts.get(f, 0))
    return best if counts.get(best, 0) else "more " + adjective


def is_adjective(english, wordnet):
    """WordNet counts the English word most often as an adjective, or knows
    it as nothing else."""
    word = english.lower()
    adjective = wordnet.count(word, W.ADJECTIVE)
    if not wordnet.is_lemma(word, W.ADJECTIVE):
        return False
    others = [wordnet.count(word, p) for p in (W.NOUN, W.VERB, W.ADVERB)]
    return adjective > max(others) or not any(wordnet.is_lemma(word, p)
                                             for p in (W.NOUN, W.VERB, W.ADVERB))


def add_forms(ma, wordnet, counts, irregular):
    """Adds a line for the past of every one-word Hungarian verb and the
    comparative of every one-word adjective that has none: "írt": wrote,
    to write, ...; "hidegebb": colder, cold, ... Returns the forms added."""
    added = {}
    for head, translations in list(ma.items()):
        if " " in head or not translations or not head.isalpha() or head != head.lower():
            continue
        first = translations[0]
        if first.startswith("to ") and " " not in first[3:].split(",")[0].strip():
            verb, *given = [f.strip() for f in first[3:].split(",")]
            form = irregular.get(head) or past(head)
            english = english_past(verb, wordnet, counts, given)
        elif " " not in first and is_adjective(first, wordnet):
            form = irregular.get(head) or comparative(head)
            english = english_comparative(first.lower(), wordnet, counts)
        else:
            continue
        if form and form not in ma and form not in added:
            added[form] = [english] + [t for t in translations if t != english]
    ma.update(added)
    return added
