"""The team's own basic vocabulary (basic_vocabulary_en.txt and
basic_vocabulary_hu.txt beside this script) checked against the built word
files through the dictionary's own way of selecting a line: every word must
be found, and where the list names its everyday translations, one of them
must lead the line the child sees."""

import os
import re

from wordfile import read_table

HERE = os.path.dirname(os.path.abspath(__file__))
LISTS = {"am": os.path.join(HERE, "basic_vocabulary_en.txt"),
         "ma": os.path.join(HERE, "basic_vocabulary_hu.txt")}
# The words whose lines a child found wrong, checked the same way, and their
# whole lines for flagged words too.
EXAMPLES = {"am": os.path.join(HERE, "checked_examples_en.txt"),
            "ma": os.path.join(HERE, "checked_examples_hu.txt")}


def read_list(path):
    """[(word, [everyday translations])] in file order: tab separated, "|"
    between the translations, "#" a comment."""
    rows = read_table(path, lambda c: len(c) in (1, 2) and c[0].strip(),
                      "word[<TAB>translation|...]")
    return [(c[0].strip(), [e.strip() for e in (c[1] if len(c) == 2 else "").split("|")
                            if e.strip()]) for c in rows]


def _bare(text):
    return text[3:] if text.startswith("to ") else text


def selected(entries, typed):
    """The headword the dictionary selects for `typed`: the headword itself
    where the word is typed without "to ", else the first line in file
    order whose headword, "to " and any forms after a comma taken off, is
    the word (and which begins with "to " where the child typed it); None
    where only longer words begin with it. Lines sort whole, so "to dare,
    durst:" comes before "to dare:" (a comma before the colon)."""
    word = _bare(typed)
    if typed == word and word in entries:
        return word
    best = None
    for head in entries:
        if typed != word and not head.startswith("to "):
            continue
        if _bare(head).split(",", 1)[0] == word:
            if best is None or (_bare(head) + ":", head) < (_bare(best) + ":", best):
                best = head
    return best


# The dictionaries' stand-ins for a verb's object ("elfelejt vmit", "vmibe
# kerül") are no part of the word.
PLACEHOLDER = re.compile(r"\b(v[km]i\w*|sy|sg|sb|sth|one's|oneself)\b")


def normal(text):
    text = PLACEHOLDER.sub(" ", _bare(text.strip().lower()).split(",", 1)[0])
    return " ".join(text.split())


def headwords_by_word(entries):
    """The headwords of a word file by the word the look-up compares them as."""
    by_key = {}
    for head in entries:
        by_key.setdefault(_bare(head).split(",", 1)[0], []).append(head)
    return by_key


def selected_in(by_key, word):
    """selected() over the headwords of headwords_by_word()."""
    return selected({h: None for h in by_key.get(_bare(word), ())}, word)


def check(entries, wordlist):
    """(missing words, [(word, expected, first translation)] of the lines an
    everyday translation does not lead), `entries` being headword ->
    translations of one word file."""
    by_key = headwords_by_word(entries)
    missing, not_first = [], []
    for word, expected in wordlist:
        head = selected_in(by_key, word)
        if head is None:
            missing.append(word)
            continue
        first = entries[head][0] if entries[head] else ""
        if expected and normal(first) not in {normal(e) for e in expected}:
            not_first.append((word, expected, first))
    return missing, not_first


class NotFound(Exception):
    """Words of the basic vocabulary that the word files lack, or whose line
    another sense leads, one a line."""


def verify(files, report=lambda text: None, lists=None):
    """Checks both word files ({"am": {headword: translations}, "ma": ...})
    against the lists; `report` gets the share found and led by an everyday
    translation, and every failure. Raises NotFound listing the failures."""
    problems = []
    for name, path in (lists or LISTS).items():
        wordlist = read_list(path)
        missing, not_first = check(files[name], wordlist)
        checked = sum(1 for w, e in wordlist if e)
        report(f"{name}: basic vocabulary {len(wordlist) - len(missing)}/{len(wordlist)} found,"
               f" {checked - len(not_first) - sum(1 for w in missing if dict(wordlist)[w])}"
               f"/{checked} led by an everyday translation")
        problems += [f'{name} "{w}": not found' for w in missing]
        problems += [f'{name} "{w}": leads with "{first}", not "{" | ".join(e)}"'
                     for w, e, first in not_first]
    for p in problems:
        report(p)
    if problems:
        raise NotFound("\n".join(problems))


def flagged_in_lines(files, flagged, lists=None):
    """["file "word": "translation" holds X, Y"] for every translation of the
    lines the lists' words select that `flagged(file, translation)` finds
    words in: a child reads the whole line."""
    problems = []
    for name, path in (lists or EXAMPLES).items():
        entries = files[name]
        by_key = headwords_by_word(entries)
        for word, expected in read_list(path):
            head = selected_in(by_key, word)
            for t in entries.get(head, ()):
                found = flagged(name, t)
                if found:
                    problems.append(f'{name} "{word}": "{t}" holds {", ".join(found)}')
    return problems
