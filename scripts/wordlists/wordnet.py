"""What Princeton WordNet 3.0 (Debian's wordnet-base, /usr/share/wordnet)
knows that FreeDict does not: which word an English form is a form of
("apples" of apple, "spoke" of speak, "happier" of happy), how often each
word is used in each part of speech (the sense counts of cntlist.rev, from
the tagged SemCor texts), and which senses are obscene or a slur (the
usage-domain pointers to "obscenity", "ethnic slur" and "disparagement",
and the glosses that call a sense offensive, obscene or vulgar)."""

import os
import re

NOUN, VERB, ADJECTIVE, ADVERB = "n", "v", "a", "r"
FILES = {NOUN: "noun", VERB: "verb", ADJECTIVE: "adj", ADVERB: "adv"}
# The synset type in a sense key; 5 is an adjective satellite.
SENSE_KEY_POS = {"1": NOUN, "2": VERB, "3": ADJECTIVE, "4": ADVERB, "5": ADJECTIVE}

# WordNet's own detachment rules (morphy): the endings a regular form takes
# and what its word ends in instead. Comparatives are adjectives' "-er" and
# "-est", which morphy gives too.
DETACHMENT = {
    NOUN: (("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"),
           ("shes", "sh"), ("men", "man"), ("ies", "y")),
    VERB: (("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""),
           ("ing", "e"), ("ing", "")),
    ADJECTIVE: (("er", ""), ("est", ""), ("er", "e"), ("est", "e"), ("ier", "y"),
                ("iest", "y")),
}

# The usage domains whose senses a child's dictionary leaves out.
UNFIT_DOMAINS = ("obscenity", "ethnic_slur", "disparagement")
# A gloss that says the sense is one: "offensive term for a homosexual
# man", "obscene terms for penis", "(ethnic slur) ...".
# Not "offensive" alone, which is also a team's attack ("running back").
UNFIT_GLOSS = re.compile(
    r"\b(offensive|obscene|vulgar|derogatory|disparaging)\s+(terms?|names?|words?|slang)\b"
    r"|\bethnic slur\b|\((offensive|obscene|vulgar|derogatory)\)", re.IGNORECASE)


class WordNet:
    """lemmas: part of speech -> lower-case lemmas ("ice cream" spelt with a
    space); exceptions: part of speech -> irregular form -> its words;
    counts: (lemma, part of speech) -> tagged uses; senses: lemma -> number
    of senses; unfit: lemma -> number of its senses that are obscene or a
    slur."""

    def __init__(self, lemmas=None, exceptions=None, counts=None, senses=None, unfit=None):
        self.lemmas = {pos: set(lemmas.get(pos, ())) if lemmas else set() for pos in FILES}
        self.exceptions = exceptions or {}
        self.counts = counts or {}
        self.senses = senses or {}
        self.unfit = unfit or {}
        # The verbs with irregular past forms: "seed" is no past of "see".
        self.irregular = {pos: {w for words in forms.values() for w in words}
                          for pos, forms in self.exceptions.items()}

    def count(self, lemma, pos=None):
        """Tagged uses of the lemma, in one part of speech or in all."""
        if pos:
            return self.counts.get((lemma, pos), 0)
        return sum(self.counts.get((lemma, p), 0) for p in FILES)

    def is_lemma(self, word, pos=None):
        return any(word in self.lemmas[p] for p in ([pos] if pos else FILES))

    def words_of_form(self, form):
        """[(word, part of speech)] that `form` is an inflected form of, the
        irregular ones first, never the form itself ("dogs": dog as a noun
        and as a verb; "spoke": speak; "bigger": big)."""
        form = form.lower()
        found = []
        for pos in (NOUN, VERB, ADJECTIVE, ADVERB):
            for word in self.exceptions.get(pos, {}).get(form, ()):
                if (word, pos) not in found and word != form:
                    found.append((word, pos))
        for pos, rules in DETACHMENT.items():
            for ending, instead in rules:
                if not form.endswith(ending) or len(form) - len(ending) < 2:
                    continue
                if ending == "ed" and pos == VERB and \
                        form[:-2] + instead in self.irregular.get(VERB, ()):
                    continue
                stem = form[:-len(ending)] + instead
                candidates = [stem]
                # "stopped", "bigger", "running": the doubled consonant
                if not instead and len(stem) >= 3 and stem[-1] == stem[-2] \
                        and stem[-1] not in "aeiouls":
                    candidates.append(stem[:-1])
                for word in candidates:
                    if word in self.lemmas[pos] and word != form and (word, pos) not in found:
                        found.append((word, pos))
        return found

    def wholly_unfit(self, word):
        """Whether every sense WordNet gives the word is obscene or a slur."""
        word = word.lower()
        return self.unfit.get(word, 0) > 0 and self.unfit[word] >= self.senses.get(word, 0)

    def partly_unfit(self, word):
        return self.unfit.get(word.lower(), 0) > 0


def _lemma(text):
    return text.lower().replace("_", " ")


def _strip_marker(word):
    """ "big(a)" in data.adj: the adjective's position marker is no part of it."""
    return re.sub(r"\([a-z]+\)$", "", word)


def read_wordnet(folder="/usr/share/wordnet"):
    lemmas, exceptions, counts, senses, unfit = {}, {}, {}, {}, {}
    for pos, name in FILES.items():
        found = lemmas.setdefault(pos, set())
        with open(os.path.join(folder, "index." + name), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                found.add(_lemma(line.split(" ", 1)[0]))
        path = os.path.join(folder, name + ".exc")
        irregular = exceptions.setdefault(pos, {})
        if os.path.exists(path):
            with open(path, encoding="latin-1") as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 2:
                        irregular.setdefault(_lemma(parts[0]), []).extend(map(_lemma, parts[1:]))
    with open(os.path.join(folder, "cntlist.rev"), encoding="latin-1") as f:
        for line in f:
            parts = line.split()
            if len(parts) != 3 or "%" not in parts[0]:
                continue
            lemma, _, rest = parts[0].partition("%")
            pos = SENSE_KEY_POS.get(rest[:1])
            if pos:
                key = (_lemma(lemma), pos)
                counts[key] = counts.get(key, 0) + int(parts[2])
    domains = {}
    records = []
    for pos, name in FILES.items():
        with open(os.path.join(folder, "data." + name), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                head, _, gloss = line.partition(" | ")
                parts = head.split()
                count = int(parts[3], 16)
                words = [_lemma(_strip_marker(parts[4 + 2 * i])) for i in range(count)]
                at = 4 + 2 * count
                pointers = [parts[at + 1 + 4 * i: at + 5 + 4 * i] for i in range(int(parts[at]))]
                if pos == NOUN:
                    for w in words:
                        domains.setdefault(w.replace(" ", "_"), set()).add(parts[0])
                records.append((words, pointers, gloss))
    unfit_synsets = set()
    for domain in UNFIT_DOMAINS:
        unfit_synsets |= domains.get(domain, set())
    for words, pointers, gloss in records:
        for w in words:
            senses[w] = senses.get(w, 0) + 1
        marked = set()
        if UNFIT_GLOSS.search(gloss):
            marked.update(words)
        for symbol, target, _, source_target in pointers:
            if symbol == ";u" and target in unfit_synsets:
                source = int(source_target[:2], 16)
                marked.update(words if source == 0 else words[source - 1:source])
        for w in marked:
            unfit[w] = unfit.get(w, 0) + 1
    return WordNet(lemmas, exceptions, counts, senses, unfit)
