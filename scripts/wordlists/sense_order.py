"""The look-up shows the bare line of a word typed without "to", and FreeDict
mixes a word's noun and verb senses there in no order: "referee" led with
"bíráskodik" (to referee) before "bíró". WordNet's sense counts say which
part of speech a word is used in most, and the Hungarian file says which
translations are verbs, so the commoner part of speech leads."""

import wordnet as W

# How many times more a word must be used as a noun or adjective than as a
# verb before its verbs give way in its bare line: the counts are small
# (SemCor), so a clear majority, not a tie, decides.
NOUN_OUTWEIGHS_VERB = 2


def is_hungarian_verb(translation, ma, english=None):
    """Whether a Hungarian translation is a verb: its own line, or that of
    its first word where it is a phrase ("vezet (mérkőzést)"), leads with
    an English verb, and does not give the English word itself as a noun
    ("dob": to throw, but drum too)."""
    for text in (translation, translation.split(" ", 1)[0]):
        own = ma.get(text)
        if own:
            return own[0].startswith("to ") and english not in own
    return False


def nouns_before_verbs(am, ma, wordnet, keep=()):
    """Every bare English line whose word WordNet counts clearly more often
    as a noun or adjective than as a verb, and which leads with a Hungarian
    verb, puts its other translations first, each part in its own order
    ("referee": bíró, játékvezető, then bíráskodik). `keep`: the headwords
    whose order a person has decided."""
    changed = []
    for head, translations in am.items():
        if head.startswith("to ") or head in keep or not translations:
            continue
        if not is_hungarian_verb(translations[0], ma, head):
            continue
        word = head.lower()
        other = sum(wordnet.count(word, pos) for pos in (W.NOUN, W.ADJECTIVE, W.ADVERB))
        if other == 0 or other < NOUN_OUTWEIGHS_VERB * wordnet.count(word, W.VERB):
            continue
        verbs = [t for t in translations if is_hungarian_verb(t, ma, head)]
        rest = [t for t in translations if t not in verbs]
        if rest:
            am[head] = rest + verbs
            changed.append(head)
    return changed
