"""Which translations of the word files are offensive, by cuss (npm, MIT: a
map of English profane words and slurs to how sure it is that the word is
one, 1 maybe, 2 likely; see word_sources.py), by the English word counts of
SUBTLEX-US and by what the dictionaries themselves say of the word's senses.

A rated word is only suspect: cuss rates plain words too, even "likely"
("welfare", "spit", "slave", "puss"), and FreeDict gives many slurs as
everyday translations ("rézbőrű": redskin, "félvér": half-breed). The two
kinds part by use: the plain words are common in speech and FreeDict's
slurs are rare (see EVERYDAY), and a word is the headword's sense only where
its own entry in the other direction gives the headword back ("vízcsap" is
among the translations of "cock", "nyafog" among those of "to bitch").
Where it is, the word stays, after the plain translations unless the pair
is each other's first (see build in freedict_word_files.py); where it is
not, it goes, and an entry left with nothing goes too."""

import re

WORD = re.compile(r"[^\W\d_]+")

FIT, PLAIN_SENSE, RARE_SENSE, UNFIT = 0, 1, 2, 3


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


# The SUBTLEX-US count from which a word is everyday (about 8 in a million
# words of film subtitles). cuss rates many plain words 2 ("welfare" 402,
# "slave" 940, "spit" 987), and the slurs FreeDict gives as translations
# are rare in speech ("gypsy" 338, "retarded" 318, "queer" 296, "jap" 191,
# "pansy" 99, "squaw" 67, "redskin" 13, "half-breed" none): the line falls
# between the two kinds.
EVERYDAY = 400


def is_phrase(own, found):
    """Whether a suspect translation is a phrase holding a rated word
    ("Puss in Boots", "galley slave") rather than the rated word itself
    ("spit", "half-breed", which cuss spells "halfbreed")."""
    words = WORD.findall(own.lower())
    return len(words) > 1 and not any(
        len(WORD.findall(w)) == len(words) or w == "".join(words) for w in found)


def everyday(text, count):
    """Whether every word of an English text is an everyday word by its
    SUBTLEX-US `count`."""
    words = WORD.findall(text.lower())
    return bool(words) and all(count(w) >= EVERYDAY for w in words)


def english_fitness(translation, headword, ratings, senses_of, count, slur=lambda w: False,
                    obscene=lambda w: False):
    """FIT, PLAIN_SENSE, RARE_SENSE or UNFIT: how an English translation may stand for a
    Hungarian headword. A translation holding a word cuss rates (1 or 2), or
    a word `slur` names (a slur for people in one of its senses), is
    suspect. `senses_of(word)` gives every Hungarian translation of the
    English word's own entries, `count(word)` its SUBTLEX-US count.
    - A suspect word stays (PLAIN_SENSE) where its own entry gives the
      headword back and it is an everyday word ("leköp": to spit on,
      "rabszolga": slave, "szuka": bitch) or, being rated only "maybe" and
      no slur, a rarer word (RARE_SENSE: "fityma": foreskin); so does a
      rare likely one as a verb (RARE_SENSE: "barkácsol": to tinker,
      "becsíptet": to nip), since cuss rates these as names for people,
      unless it is a "~" word ("to cripple"); not
      "plüss": shag, which is no sense of "shag", nor "süsü": queer, a rare
      slur, nor "rézbőrű": redskin, a rare likely one.
    - A phrase is judged as a whole: by its own entry where it has one
      ("csizmás kandúr": Puss in Boots, "gályarab": galley slave), and
      without one only where its suspect words are everyday and none is
      a likely one that FreeDict gives an `obscene` sense ("pisztolyagy":
      pistol grip, "vezérürü": cock of the walk; not "tehetetlenkedik": to
      stand around like a spare prick at a wedding, "prick" being "fasz"
      too); a phrase holding a slur is judged as the slur ("értelmi
      fogyatékos": mentally retarded, "elpuhult férfi": pansy boy)."""
    own = own_words(translation)
    found = rated_words(own, ratings)
    slurs = [w for w in WORD.findall(own.lower()) if slur(w)]
    found.update({w: 2 for w in slurs})
    if not found:
        return FIT

    def confirmed(word, rating):
        if headword not in senses_of(word):
            return UNFIT
        if everyday(word, count):
            return PLAIN_SENSE
        if rating < 2 or (translation.startswith("to ") and not slur(word)):
            return RARE_SENSE
        return UNFIT

    if is_phrase(own, found):
        if slurs:
            return max(confirmed(w, 2) for w in slurs)
        if senses_of(own.lower()):
            return PLAIN_SENSE if headword in senses_of(own.lower()) else UNFIT
        return PLAIN_SENSE if all(everyday(w, count) and not (r >= 2 and obscene(w))
                                  for w, r in found.items()) else UNFIT
    return confirmed(own.lower(), max(found.values()))
