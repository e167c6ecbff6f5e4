"""Which translations of the word files are offensive, by cuss (npm, MIT: a
map of English profane words and slurs to how sure it is that the word is
one, 1 maybe, 2 likely; see word_sources.py) and by what the dictionaries
themselves say of the word's senses.

A word cuss rates "likely" is unfit in every entry: it is mostly a slur or
an obscenity ("redskin", "squaw", "retarded", "nookie"), and those that
are also plain words ("pansy" the flower, "ass" the donkey, "spit") mostly
have a plainer name beside them or cost a rare entry. A word it rates "maybe" is often
an ordinary word in another sense ("cock" the bird, "screw" the fastener),
and FreeDict gives it for both: it is the headword's plain sense where the
English word's own entry in the other direction gives the headword back
("vízcsap" is among the translations of "cock", "plüss" is not among those
of "shag"); a phrase holding such a word, where its own entry gives the
headword back or it has none ("pisztolyagy": pistol grip). Such a
translation goes after the fit ones. An entry with no fit translation
keeps such a phrase for want of a better one, but a single word rated
"maybe", or a word of our blocklist's "~" list (slurs in one sense), only
where the look-up shows the headword first for it ("szuka": bitch stays,
"süsü": queer goes), and never a likely slur (see build in
freedict_word_files.py)."""

import re

WORD = re.compile(r"[^\W\d_]+")

FIT, PLAIN_SENSE, UNFIT = 0, 1, 2


def rated_words(text, ratings):
    """The words of an English text that cuss rates 1 or 2, and its two-word
    runs that cuss spells together or apart ("half-breed": "halfbreed")."""
    words = WORD.findall(text.lower())
    found = {w: ratings[w] for w in words if ratings.get(w, 0) >= 1}
    for a, b in zip(words, words[1:]):
        for joined in (a + b, a + " " + b):
            if ratings.get(joined, 0) >= 1:
                found[joined] = ratings[joined]
    return found


def own_words(translation):
    """The translation without "to" and a verb's or noun's other forms,
    which cuss may rate in another sense ("to drink, drank, drunk")."""
    if translation.startswith("to "):
        translation = translation[3:]
    return translation.split(",", 1)[0]


def likely(translation, ratings):
    """Whether cuss deems a word of the translation a likely slur or
    obscenity."""
    return max(rated_words(own_words(translation), ratings).values(), default=0) >= 2


def english_fitness(translation, headword, ratings, senses_of):
    """FIT, PLAIN_SENSE or UNFIT: how an English translation may stand for a
    Hungarian headword; `senses_of(word)` gives every Hungarian translation
    of the English word's own entries."""
    own = own_words(translation)
    found = rated_words(own, ratings)
    if not found:
        return FIT
    if likely(translation, ratings):
        return UNFIT
    # A phrase ("pistol grip", "to screw around") is judged by its own
    # entry where it has one, since its word may be there in its plain sense.
    senses = senses_of(own.lower())
    if headword in senses or (not senses and own.lower() not in found):
        return PLAIN_SENSE
    return UNFIT
