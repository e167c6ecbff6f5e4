"""The word files' ordering rules on small dictionaries made up for each
case. Run by ctest (data/CMakeLists.txt) or by
`python3 -m unittest discover -s scripts/wordlists`."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import freedict_word_files as F  # noqa: E402
from wordfile import write_lines  # noqa: E402


def entries(lines):
    return {line.split(":", 1)[0]: line.split(":", 1)[1].split(F.DIVIDER)[:-1] for line in lines}


class BareWordOfAVerb(unittest.TestCase):
    """The look-up selects "see" ahead of "to see": the bare line must start
    with the verb where the verb is the everyday word, and stay a noun where
    the noun is."""

    eng_hun = {
        "see": ["érsekség", "püspökség"],
        "to see, saw, seen": ["megnéz", "lát"],
        "see at a glance": ["egy pillantással lát"],
        "see the light": ["napvilágot lát"],
        "dog": ["kutya", "láb"],
        "to dog": ["követ"],
        "dog's life": ["kutya élete"],
        "watchdog": ["házőrző kutya"],
        "have": ["ugratás"],
        "have, had": ["tart", "van vkinek vmije"],
        "have a cold": ["meg van hűlve"],
        "have guts": ["van bátorsága"],
    }
    hun_eng = {
        "lát": ["to see"],
        "érsekség": ["see"],
        "kutya": ["dog"],
        "tart": ["to have", "to hold"],
    }

    def test_the_verb_goes_first_where_it_is_the_everyday_word(self):
        am, ma = F.build(self.eng_hun, self.hun_eng)
        got = entries(am)
        self.assertEqual(got["see"], ["lát", "megnéz", "érsekség", "püspökség"])
        self.assertEqual(got["to see, saw, seen"], ["lát", "megnéz"])
        self.assertEqual(got["dog"], ["kutya", "láb"])
        self.assertEqual(got["to dog"], ["követ"])

    def test_a_verbs_object_placeholders_do_not_hide_its_sense(self):
        # "van vkinek vmije" shares three pairs with "have" by its "van",
        # "tart" two; matching "vkinek" and "vmije" too gave it one.
        am, ma = F.build(self.eng_hun, self.hun_eng)
        got = entries(am)
        self.assertEqual(got["have, had"][0], "van vkinek vmije")
        self.assertEqual(got["have"][0], "van vkinek vmije")

    def test_the_files_stay_in_the_look_ups_order(self):
        am, ma = F.build(self.eng_hun, self.hun_eng)
        self.assertEqual(am, sorted(am, key=F.am_order))
        self.assertEqual(ma, sorted(ma))


class PictureSetNames(unittest.TestCase):
    """The starter set's own pairs come first in both files."""

    eng_hun = {
        "kite": ["uzsorás", "papírsárkány", "sárkány"],
        "parrot": ["papagáj"],
        "to run": ["fut"],
    }
    hun_eng = {
        "papagáj": ["popinjay", "parrot"],
        "sárkány": ["vixen", "dragon", "kite"],
        "robot": ["sweat", "slog"],
        "nő": ["to grow", "woman, women"],
        "fut": ["to run"],
    }
    pictures = [("papagáj", "parrot"), ("sárkány", "kite"), ("robot", "robot"),
                ("nő", "woman"), ("fut", "run"), ("csiga", "snail")]

    def test_each_pair_leads_both_entries_and_is_added_where_missing(self):
        am, ma = F.build(self.eng_hun, self.hun_eng, self.pictures)
        a, m = entries(am), entries(ma)
        self.assertEqual(m["papagáj"], ["parrot", "popinjay"])
        self.assertEqual(m["sárkány"], ["kite", "vixen", "dragon"])
        self.assertEqual(a["kite"], ["sárkány", "uzsorás", "papírsárkány"])
        self.assertEqual(m["robot"], ["robot", "sweat", "slog"])
        # a name with no entry gets one in both files
        self.assertEqual(m["csiga"], ["snail"])
        self.assertEqual(a["snail"], ["csiga"])

    def test_a_name_with_other_forms_counts_and_a_verb_is_not_hidden(self):
        am, ma = F.build(self.eng_hun, self.hun_eng, self.pictures)
        a, m = entries(am), entries(ma)
        self.assertEqual(m["nő"], ["woman, women", "to grow"])
        self.assertNotIn("run", a)  # a bare "run" would stand before "to run"
        self.assertEqual(m["fut"], ["run", "to run"])

    def test_the_sets_english_names_are_nouns(self):
        eng_hun = {
            "bucket": ["serleg", "vödör"],
            "to bucket": ["siet"],
            "kick the bucket": ["vödröt rúg"],
            "bucket of water": ["vödör víz"],
            "bucket of sand": ["egy vödör homok"],
            "fly": ["repülés", "légy"],
            "to fly, flew, flown": ["repül"],
            "fly away": ["elrepül"],
            "fly high": ["magasan repül"],
        }
        hun_eng = {"siet": ["to bucket", "to hurry"]}
        am, ma = F.build(eng_hun, hun_eng, [("vödör", "bucket"), ("légy", "fly")])
        a = entries(am)
        self.assertEqual(a["bucket"], ["vödör", "serleg"])
        self.assertEqual(a["fly"], ["légy", "repülés"])
        self.assertEqual(a["to fly, flew, flown"], ["repül"])

    def test_the_pairs_are_lines_two_and_four_of_the_descriptions(self):
        with tempfile.TemporaryDirectory() as folder:
            write_lines(os.path.join(folder, "1.wms"), ["papagájt", "papagáj", "papagájból", "parrot"])
            write_lines(os.path.join(folder, "2.wms"), ["x", "", "y", "z"])
            write_lines(os.path.join(folder, "3.wms"), ["csak két sor", "van"])
            self.assertEqual(F.read_picture_pairs(folder), [("papagáj", "parrot")])


class Slurs(unittest.TestCase):
    """No slur is an ordinary word's translation, and a word that is a slur
    only in one of its senses is never shown first."""

    eng_hun = {
        "fag": ["cigi", "robot", "buzi"],
        "robot": ["gépember"],
        "disabled": ["nyomorék", "mozgássérült"],
        "spastic": ["görcsös", "bénult"],
    }
    hun_eng = {
        "robot": ["fag", "slog"],
        "cigi": ["fag", "cig"],
        "bénult": ["spastic", "palsied"],
        "rokkant": ["cripple", "disabled"],
        "különös": ["queer", "strange"],
        "árvácska": ["pansy"],
    }

    def test_slurs_are_left_out_in_both_languages(self):
        am, ma = F.build(self.eng_hun, self.hun_eng)
        a, m = entries(am), entries(ma)
        self.assertNotIn("fag", a)
        self.assertNotIn("spastic", a)
        self.assertEqual(a["disabled"], ["mozgássérült"])
        self.assertEqual(m["robot"], ["slog"])
        self.assertEqual(m["cigi"], ["cig"])
        self.assertEqual(m["bénult"], ["palsied"])

    def test_a_word_with_an_ordinary_sense_goes_last_not_out(self):
        am, ma = F.build(self.eng_hun, self.hun_eng)
        m = entries(ma)
        self.assertEqual(m["rokkant"], ["disabled", "cripple"])
        self.assertEqual(m["különös"], ["strange", "queer"])
        self.assertEqual(m["árvácska"], ["pansy"])


if __name__ == "__main__":
    unittest.main()
