"""A child types a word as the book writes it: "apples", "spoke",
"happier". FreeDict gives many such forms a line of their own with a rare
sense of that spelling ("apples": mell, "spoke": küllő, "bent": rét) and
most comparatives none at all, so the child never meets the word's own
sense. WordNet knows which word a form belongs to (its lists of irregular
forms and its detachment rules) and how often each is used (its sense
counts), which decides which leads."""

import wordnet as W

# How many times more uses WordNet counts for the word than for a form
# that is a word of its own before the form is taken for the word's:
# "spoke" 2 against speak's 176, "found" 15 against find's 705, "felt"
# and "made" hundreds of times; while "rose" (6, rise 114), "left" (78,
# leave 414), "drawing" and "feeling" keep their own sense first.
WORD_OUTWEIGHS_FORM = 20

# A form the English word counts (SUBTLEX-US) know fewer times than this
# gets no line of its own, nor one under a hundredth of its word's count:
# subtitles hold slips too ("nows" 3, "todays" 8).
MIN_FORM_COUNT = 5


def english_key(text):
    if text.startswith("to "):
        text = text[3:]
    return text.split(",", 1)[0].strip()


def am_order(line):
    return (line[3:] if line.startswith("to ") else line, line)


def merged(first, then):
    return first + [t for t in then if t not in first]


def the_words_line(am, word, verb, by_key):
    """The line the look-up shows for the word: for a form only a verb has
    ("spoke", "played"), the first verb line of its spelling; else its bare
    line, where the rules and the review have already put its noun or its
    verb first ("ducks": kacsa, not behúzza a nyakát), or without one the
    first line of its spelling."""
    heads = by_key.get(word, ())
    if verb:
        # as the file sorts whole lines: "to play, played:" before "to play:"
        verbs = sorted((h for h in heads if h.startswith("to ")), key=lambda h: am_order(h + ":"))
        if verbs:
            return am[verbs[0]]
    if word in am:
        return am[word]
    plain = sorted((h for h in heads if not h.startswith("to ")), key=lambda h: am_order(h + ":"))
    return am[plain[0]] if plain else None


def names_the_word(translation, line):
    """Whether a form's own first translation is its word's first, or a form
    of it ("sweets": édesség of édes): then the form's line is its word's
    already. Any other of the word's senses will not do: "played" led with
    "szabad játéka van", one of the many of "to play"."""
    first = line[0] if line else ""
    return translation == first or (len(first) >= 3 and translation.startswith(first))


def forms_lead_with_their_word(am, wordnet, counts, made=(), hungarian_forms=None, names=()):
    """Every English form that WordNet takes back to another word with a
    line leads with that word's senses, where the form's own line is rare:
    - a form whose own first translation is its word's first, or a form of
      it, keeps its line and gains its word's senses at the end ("sweets":
      édesség);
    - a form that is no word of WordNet's ("apples", "dogs", "happier"): the
      word's line, then the form's own ("apples": alma, then mell);
    - a form that is a word of its own but far rarer than its word
      (WORD_OUTWEIGHS_FORM; "spoke" 2 against speak's 176): the word's first
      sense, the form's own first, then the rest of each ("spoke": beszél,
      küllő, ...);
    - another keeps its line and gains its word's senses at the end
      ("building": épület ... épít; "left": bal ...).
    A form without a bare line gets one where the word counts know it, so
    "happier" finds "boldog" and "faster" no longer reaches "to faster".
    `made` are the forms whose lines were already made from their word,
    left as they are; `names` the picture set's names, whose own sense
    leads and gains the word's at the end ("saw": fűrész, ..., látott); `hungarian_forms` the authored Hungarian forms
    (english_forms.tsv: "saw": látott), which lead a form's line."""
    by_key = {}
    for h in am:
        by_key.setdefault(english_key(h), []).append(h)
    candidates = {h for h in am if h == h.lower() and " " not in h and not h.startswith("to ")
                  and "," not in h}
    candidates |= {w for w, n in counts.items() if n >= MIN_FORM_COUNT and w.isalpha()}
    changed = {}
    for form in sorted(candidates):
        if form in made:
            continue
        words = {}
        for word, pos in wordnet.words_of_form(form):
            if word != form and word in by_key:
                words.setdefault(word, set()).add(pos)
        found = [(sum(wordnet.count(w, p) for p in poses), w,
                  the_words_line(am, w, poses == {W.VERB}, by_key))
                 for w, poses in words.items()]
        found = [f for f in found if f[2]]
        if not found:
            continue
        total, word, line = max(found, key=lambda f: f[0])
        own = am.get(form)
        if form in names and own:
            changed[form] = merged(own, line)
        elif own is None:
            seen = counts.get(form, 0)
            if form in by_key and not wordnet.is_lemma(form) and seen < MIN_FORM_COUNT:
                continue
            if seen < MIN_FORM_COUNT or seen < counts.get(word, 0) / 100:
                continue
            changed[form] = list(line)
        elif names_the_word(own[0], line):
            changed[form] = merged(own, line)
        elif not wordnet.is_lemma(form):
            changed[form] = merged(line, own)
        elif total >= WORD_OUTWEIGHS_FORM * (wordnet.count(form) + 1):
            changed[form] = merged(line[:1] + own[:1], line + own)
        else:
            changed[form] = merged(own, line)
        hungarian = (hungarian_forms or {}).get(form)
        if hungarian and form in names:
            changed[form] = merged(own, [hungarian] + line)
        elif hungarian:
            changed[form] = merged([hungarian], changed[form])
    am.update(changed)
    return changed
