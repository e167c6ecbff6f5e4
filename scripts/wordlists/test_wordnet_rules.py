"""The rules that order the word files by what WordNet knows, on small
made-up data: a form leads with its word, a vulgar stem is found inside a
compound, and a word used mostly as a noun leads with a noun. Run by ctest
(data/CMakeLists.txt) or by `python3 -m unittest discover -s scripts/wordlists`."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import form_lines  # noqa: E402
import hungarian_forms as H  # noqa: E402
import freedict_word_files as F  # noqa: E402
import sense_order  # noqa: E402
import wordnet as W  # noqa: E402


def write(folder, name, text):
    with open(os.path.join(folder, name), "w", encoding="latin-1") as f:
        f.write(text)


class ReadingWordNet(unittest.TestCase):
    """The database files as Debian's wordnet-base ships them, cut down to a
    few records each."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        d = cls.folder.name
        write(d, "index.noun", "  1 This software and database is being provided\n"
              "apple n 1 1 @ 1 1 07739125  \n"
              "queen n 2 1 @ 2 1 10502950 10076033  \n"
              "spoke n 1 1 @ 1 1 04283378  \n"
              "disparagement n 1 1 @ 1 0 06717170  \n"
              "kike n 1 1 @ 1 0 09637837  \n")
        write(d, "index.verb", "speak v 1 1 @ 1 1 00941990  \n"
              "see v 1 1 @ 1 1 02129289  \n"
              "stop v 1 1 @ 1 1 01860795  \n")
        write(d, "index.adj", "happy a 1 1 & 1 1 01148283  \nbig a 1 1 & 1 1 01382086  \n")
        write(d, "index.adv", "")
        write(d, "noun.exc", "mice mouse\n")
        write(d, "verb.exc", "spoke speak\nsaw see\nseen see\n")
        write(d, "adj.exc", "bigger big\nhappier happy\n")
        write(d, "cntlist.rev", "apple%1:13:00:: 1 1\nspeak%2:32:00:: 1 176\n"
              "spoke%1:06:00:: 1 2\nqueen%1:18:00:: 1 20\n")
        write(d, "data.noun",
              "06717170 10 n 01 disparagement 0 000 | a communication that belittles\n"
              "10502950 18 n 01 queen 0 000 | the wife of a reigning king\n"
              "10076033 18 n 02 queen 0 fag 0 001 ;u 06717170 n 0000 | offensive term for"
              " an openly homosexual man\n"
              "09637837 18 n 01 kike 0 000 | (ethnic slur) offensive term for a Jew\n"
              "04283378 06 n 01 spoke 0 000 | support consisting of a radial rod\n"
              "07739125 13 n 01 apple 0 000 | fruit with red or yellow or green skin\n")
        write(d, "data.verb", "")
        write(d, "data.adj", "01382086 00 a 01 big(a) 0 000 | above average in size\n")
        write(d, "data.adv", "")
        cls.wn = W.read_wordnet(d)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_a_form_finds_its_word(self):
        cases = [("apples", [("apple", "n")]),       # a regular plural
                 ("spoke", [("speak", "v")]),        # an irregular past
                 ("stopped", [("stop", "v")]),       # a doubled consonant
                 ("happier", [("happy", "a")]),      # a comparative
                 ("bigger", [("big", "a")]),         # one with a marker in data.adj
                 ("seed", []),                       # no regular past of "see"
                 ("apple", [])]                      # a word is no form of itself
        for form, words in cases:
            with self.subTest(form=form):
                self.assertEqual(self.wn.words_of_form(form), words)

    def test_counts_add_up_each_part_of_speech(self):
        self.assertEqual(self.wn.count("speak", W.VERB), 176)
        self.assertEqual(self.wn.count("speak", W.NOUN), 0)
        self.assertEqual(self.wn.count("spoke"), 2)

    def test_senses_marked_as_slurs_by_domain_or_gloss(self):
        self.assertTrue(self.wn.wholly_unfit("kike"))       # by its gloss
        self.assertTrue(self.wn.partly_unfit("queen"))      # by the domain pointer
        self.assertFalse(self.wn.wholly_unfit("queen"))     # the king's wife is not
        self.assertTrue(self.wn.partly_unfit("fag"))
        self.assertFalse(self.wn.partly_unfit("apple"))


def wordnet(**counts):
    """A WordNet knowing the words of `counts` ("speak_v": 176)."""
    lemmas, found = {}, {}
    for key, n in counts.items():
        word, pos = key.rsplit("_", 1)
        lemmas.setdefault(pos, set()).add(word)
        found[(word, pos)] = n
    return W.WordNet(lemmas, {W.VERB: {"spoke": ["speak"], "left": ["leave"], "tried": ["try"]}, W.ADJECTIVE: {"happier": ["happy"]}},
                     found)


class FormsLeadWithTheirWord(unittest.TestCase):
    wn = wordnet(apple_n=1, speak_v=176, spoke_n=2, leave_v=414, left_a=78, happy_a=47,
                 duck_n=4, duck_v=13, sweet_n=0, sweet_a=10, play_v=300,
                 try_v=400)
    counts = {"happier": 900, "happy": 30000, "apples": 300, "ducks": 200, "quacked": 1,
              "played": 800, "play": 9000}

    def lines(self):
        return {
            "apple": ["alma"], "apples": ["mell", "cicik"],
            "to speak, spoke, spoken": ["beszél", "szól"], "spoke": ["küllő"],
            "to leave, left": ["hagy", "elhagy"], "left": ["bal"],
            "happy": ["boldog", "vidám"],
            "duck": ["kacsa", "kacsázik"], "to duck": ["lebukik"], "ducks": ["kukoricanadrág"],
            "sweet": ["édes", "édesség"], "sweets": ["édesség", "cukorka"],
            # the file sorts "to play, played:" first, as the look-up reaches it
            "to play": ["szabad játéka van"], "to play, played": ["játszik"],
            "to try": ["megpróbál", "igyekszik"], "tried": ["igyekszik"],
        }

    def test_the_word_leads_the_form_and_the_forms_own_sense_follows(self):
        am = self.lines()
        form_lines.forms_lead_with_their_word(am, self.wn, self.counts)
        cases = [
            ("apples", ["alma", "mell", "cicik"]),       # no word of its own
            ("spoke", ["beszél", "küllő", "szól"]),      # a word far rarer than its own
            ("left", ["bal", "hagy", "elhagy"]),         # a common word of its own
            ("ducks", ["kacsa", "kacsázik", "kukoricanadrág"]),  # a noun's: its bare line
            ("sweets", ["édesség", "cukorka", "édes"]),  # its own first is its word's
            ("happier", ["boldog", "vidám"]),            # a comparative gets a line
            ("played", ["játszik"]),                     # the verb line the look-up reaches
            ("tried", ["megpróbál", "igyekszik"]),       # its own first is but a side sense
        ]
        for form, line in cases:
            with self.subTest(form=form):
                self.assertEqual(am[form], line)

    def test_a_form_the_counts_hardly_know_gets_no_line(self):
        am = self.lines()
        am["to quack"] = ["hápog"]
        wn = wordnet(quack_v=1)
        form_lines.forms_lead_with_their_word(am, wn, self.counts)
        self.assertNotIn("quacked", am)

    def test_a_picture_name_keeps_its_own_sense_first(self):
        am = self.lines()
        form_lines.forms_lead_with_their_word(am, self.wn, self.counts,
                                              hungarian_forms={"spoke": "beszélt"}, names={"spoke"})
        self.assertEqual(am["spoke"], ["küllő", "beszélt", "beszél", "szól"])

    def test_an_authored_hungarian_form_leads(self):
        am = self.lines()
        form_lines.forms_lead_with_their_word(am, self.wn, self.counts,
                                              hungarian_forms={"spoke": "beszélt"})
        self.assertEqual(am["spoke"][:3], ["beszélt", "beszél", "küllő"])


class VulgarStemsInsideCompounds(unittest.TestCase):
    """blocked() drops a translation holding a word of the blocklist, now
    also inside a compound of the dictionaries' own words."""

    def setUp(self):
        F.know_words({"bantu": [], "drum": []},
                     {"néger": [], "bantu": [], "dob": [], "fasz": [], "szén": [], "kis": [],
                      "szar": [], "hitű": [], "szarka": []})

    def tearDown(self):
        F.COMPOUNDS = None

    def test_a_compound_holding_a_vulgar_word_is_blocked(self):
        for word in ("bantunéger", "négerdob", "bantunégerek", "néger", "négerek"):
            with self.subTest(word=word):
                self.assertTrue(F.blocked(word))

    def test_plain_words_holding_the_letters_are_not(self):
        # "faszén" is "fa" and "szén"; "kishitű" "kis" and "hitű"; "szarka" a bird
        for word in ("faszén", "kishitű", "szarka", "bantu", "dob"):
            with self.subTest(word=word):
                self.assertFalse(F.blocked(word))


class NounsBeforeVerbs(unittest.TestCase):
    ma = {"bíráskodik": ["to referee"], "bíró": ["judge", "referee"], "dob": ["to throw", "drum"],
          "játékvezető": ["referee"], "vezet": ["to lead"], "lát": ["to see"],
          "érsekség": ["see"]}

    def test_a_word_counted_mostly_as_a_noun_leads_with_its_nouns(self):
        am = {"referee": ["bíráskodik", "vezet (mérkőzést)", "bíró", "játékvezető"],
              "see": ["lát", "érsekség"], "drum": ["dob", "dobhártya"]}
        sense_order.nouns_before_verbs(am, self.ma, wordnet(referee_n=1, see_v=1214, see_n=1,
                                                            drum_n=20))
        self.assertEqual(am["drum"], ["dob", "dobhártya"])   # "dob" names the drum too
        self.assertEqual(am["referee"], ["bíró", "játékvezető", "bíráskodik", "vezet (mérkőzést)"])
        self.assertEqual(am["see"], ["lát", "érsekség"])

    def test_an_order_a_person_decided_stays(self):
        am = {"referee": ["bíráskodik", "bíró"]}
        sense_order.nouns_before_verbs(am, self.ma, wordnet(referee_n=1), keep={"referee"})
        self.assertEqual(am["referee"], ["bíráskodik", "bíró"])


class HungarianForms(unittest.TestCase):
    def test_past_and_comparative_follow_vowel_harmony(self):
        cases = [(H.past, "ír", "írt"), (H.past, "tanul", "tanult"), (H.past, "olvas", "olvasott"),
                 (H.past, "néz", "nézett"), (H.past, "küld", "küldött"),
                 (H.past, "tanít", "tanított"), (H.past, "játszik", "játszott"),
                 (H.past, "nyit", "nyitott"), (H.past, "ért", "értett"),
                 (H.comparative, "hideg", "hidegebb"), (H.comparative, "rossz", "rosszabb"),
                 (H.comparative, "erős", "erősebb"), (H.comparative, "drága", "drágább"),
                 (H.comparative, "fekete", "feketébb"), (H.comparative, "olcsó", "olcsóbb")]
        for rule, word, form in cases:
            with self.subTest(word=word):
                self.assertEqual(rule(word), form)

    def test_verbs_and_adjectives_get_a_line_of_their_form(self):
        wn = W.WordNet({W.ADJECTIVE: {"cold", "good"}, W.NOUN: {"cold", "table"}},
                       {W.VERB: {"wrote": ["write"], "ate": ["eat"], "ran": ["run"],
                                 "running": ["run"]},
                        W.ADJECTIVE: {"better": ["good"]}},
                       {("cold", W.ADJECTIVE): 40, ("cold", W.NOUN): 5})
        ma = {"ír": ["to write, wrote, written", "to spell"], "eszik": ["to eat"],
              "hideg": ["cold", "chilly"], "jó": ["good"], "asztal": ["table"],
              "hidegebb": ["colder"], "fut": ["to run"]}
        counts = {"wrote": 500, "ate": 300, "colder": 80, "better": 900, "running": 900, "ran": 400}
        added = H.add_forms(ma, wn, counts, {"eszik": "evett", "jó": "jobb"})
        self.assertEqual(added, {"írt": ["wrote", "to write, wrote, written", "to spell"],
                                 "evett": ["ate", "to eat"],
                                 "jobb": ["better", "good"],
                                 "futott": ["ran", "to run"]})    # no -ing form
        self.assertEqual(ma["hidegebb"], ["colder"])   # a line of its own stays


if __name__ == "__main__":
    unittest.main()
