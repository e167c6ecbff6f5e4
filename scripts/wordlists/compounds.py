"""A vulgar word or a slur hides inside compounds, which Hungarian writes as
one word ("bantunéger", "négerdob") and English often does ("shithead"),
so a check of whole words lets them pass. A word holds a vulgar stem where
it splits into two words of the dictionaries, one of them vulgar, and into
no two plain words: "faszén" (charcoal) is "fa" and "szén" as well as
"fasz" and "én", "kishitű" is no "shit". Short vulgar words are left to whole-word
matching (MIN_VULGAR_PART)."""

# A part shorter than this is an ending or a chance run of letters ("ka"
# in "szarka", "én" in "faszén") rather than a word of a compound.
MIN_PART = 3
# A vulgar word shorter than this hides in plain compounds far more often
# than it makes one: "fasz" in "faszállító" (fa-szállító), "szar" in
# "szarmata", "kúr" in "merkúr", "fag" in "fagott", "yid" in "yiddish",
# "dick" in "benedick"; "néger" and "spastic" do not.
MIN_VULGAR_PART = 5


class CompoundMatcher:
    """is_vulgar(word): whether a whole word is vulgar; known: the words of
    the dictionaries (lower case, single words); stems(word): the word and
    what it may be an inflected form of."""

    def __init__(self, is_vulgar, known, stems=lambda w: {w}):
        self.is_vulgar, self.known, self.stems = is_vulgar, known, stems
        self.cache = {}

    def _known(self, part):
        return len(part) >= MIN_PART and any(s in self.known for s in self.stems(part))

    def _vulgar(self, part):
        return any(len(s) >= MIN_VULGAR_PART and self.is_vulgar(s) for s in self.stems(part))

    def _plain(self, part):
        return self._known(part) and not self._vulgar(part)

    def holds_vulgar_part(self, word):
        """Whether the word splits into two known words, one vulgar, and
        neither into two plain ones nor around a longer plain word at the
        vulgar part's place ("szarvas" begins with "szarv", a horn, not
        with "szar")."""
        if word not in self.cache:
            vulgar, plain = False, False
            splits = range(MIN_PART, len(word) - MIN_PART + 1)
            for i in splits:
                a, b = word[:i], word[i:]
                if not (self._known(a) and self._known(b)):
                    continue
                if self._vulgar(a) and not any(self._plain(word[:j]) for j in range(i + 1, len(word))):
                    vulgar = True
                elif self._vulgar(b) and not any(self._plain(word[j:]) for j in range(1, i)):
                    vulgar = True
                elif not (self._vulgar(a) or self._vulgar(b)):
                    plain = True
            self.cache[word] = vulgar and not plain
        return self.cache[word]
