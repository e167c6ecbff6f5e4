"""The build's check of the team's basic vocabulary, and the lines it adds
for the forms a child types ("went", "mice"), on small made-up word files.
Run by ctest (data/CMakeLists.txt)."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import basic_vocabulary as B  # noqa: E402
import freedict_word_files as F  # noqa: E402

AM = {
    "fork": ["vasvilla", "villa"],
    "monday": ["hétfő"],
    "to go, went, gone": ["megy", "jár"],
    "to forget": ["elfelejt vmit"],
    "to dare": ["mer"],
    "to dare, durst": ["szembeszáll", "mer"],
    "wentletrap": ["csigafajta"],
    "to see, saw, seen": ["lát"],
    "see": ["lát", "érsekség"],
}
MA = {
    "hétfő": ["monday"],
    "csiga": ["pulley", "snail"],
    "kedden": ["on tuesday"],
}


def lists(en, hu):
    """The two lists written to a folder of their own."""
    folder = tempfile.mkdtemp()
    paths = {}
    for name, text in (("am", en), ("ma", hu)):
        paths[name] = os.path.join(folder, name + ".txt")
        with open(paths[name], "w", encoding="utf-8") as f:
            f.write("# a comment\n" + text)
    return paths


class BasicVocabulary(unittest.TestCase):
    def test_each_word_is_looked_up_as_the_dictionary_selects_it(self):
        cases = [
            # typed, expected, missing, led by another sense
            ("monday", ["hétfő"], False, None),
            ("fork", ["villa"], False, "vasvilla"),
            ("fork", [], False, None),                 # only asked to be found
            ("to go", ["megy"], False, None),          # the line with the verb's forms
            ("go", ["megy"], False, None),             # typed bare: the verb's line
            ("went", ["ment"], True, None),            # "wentletrap" is another word
            ("to forget", ["elfelejt"], False, None),  # "vmit" is no part of the word
            ("see", ["lát"], False, None),             # the bare line ahead of the verb's
            ("dare", ["mer"], False, "szembeszáll"),   # "to dare, durst:" sorts first
            ("to dare", ["mer"], False, "szembeszáll"),
            ("tuesday", [], True, None),
        ]
        for typed, expected, missing, other in cases:
            with self.subTest(typed=typed):
                got_missing, not_first = B.check(AM, [(typed, expected)])
                self.assertEqual(got_missing, [typed] if missing else [])
                self.assertEqual(not_first, [(typed, expected, other)] if other else [])

    def test_the_build_stops_on_a_missing_word_or_a_rare_sense_first(self):
        paths = lists("monday\thétfő\nfork\tvilla\ntuesday\tkedd\n",
                      "hétfő\tmonday\ncsiga\tsnail\nkedd\ttuesday\n")
        report = []
        with self.assertRaises(B.NotFound) as caught:
            B.verify({"am": AM, "ma": MA}, report.append, paths)
        self.assertEqual(sorted(caught.exception.args[0].splitlines()), sorted([
            'am "tuesday": not found',
            'am "fork": leads with "vasvilla", not "villa"',
            'ma "kedd": not found',
            'ma "csiga": leads with "pulley", not "snail"']))
        self.assertIn("am: basic vocabulary 2/3 found, 1/3 led by an everyday translation",
                      report)
        # mended, it passes
        am = dict(AM, fork=["villa", "vasvilla"], tuesday=["kedd"])
        ma = dict(MA, csiga=["snail", "pulley"], kedd=["tuesday"])
        B.verify({"am": am, "ma": ma}, report.append, paths)

    def test_a_malformed_list_line_is_an_error(self):
        paths = lists("fork\tvilla\textra\n", "")
        with self.assertRaises(ValueError):
            B.read_list(paths["am"])


class FormsAChildTypes(unittest.TestCase):
    def test_a_form_without_a_line_gets_the_line_of_its_word(self):
        am = {h: list(ts) for h, ts in AM.items()}
        am["mouse"] = ["egér"]
        am["keeps"] = ["kasszék"]
        am["dog"] = ["kutya"]
        am["to play"] = ["játszik"]
        am["today"] = ["ma"]
        forms = [("went", "to go", "ment"), ("mice", "mouse", "egerek"),
                 ("keeps", "to keep", "tart"), ("flew", "to fly", "")]
        counts = {"dog": 900, "dogs": 10, "play": 400, "plays": 5, "played": 6,
                  "playing": 4, "today": 20000, "todays": 8}
        F.inflected_forms(am, forms, counts, ["dog", "to play", "mouse", "today"])
        self.assertEqual(am["went"], ["ment", "megy", "jár"])   # "to go, went, gone"
        self.assertEqual(am["mice"], ["egerek", "egér"])
        self.assertEqual(am["keeps"], ["kasszék"])  # a line of its own stays
        self.assertNotIn("flew", am)                # nothing to give it
        self.assertEqual(am["dogs"], ["kutya"])
        self.assertEqual(am["plays"], ["játszik"])
        self.assertEqual(am["played"], ["játszik"])
        self.assertNotIn("playing", am)             # too rare to be more than a slip
        self.assertNotIn("todays", am)              # a slip beside "today"
        self.assertNotIn("mouses", am)
        # the look-up now selects them
        self.assertEqual(B.check(am, [("went", ["ment"]), ("mice", ["egerek"])]), ([], []))

    def test_regular_forms(self):
        cases = [("to play", ["plays", "playing", "played"]),
                 ("to stop", ["stops", "stoping", "stoped", "stopped", "stopping"]),
                 ("to cry", ["cries", "crying", "cried"]),
                 ("to dance", ["dances", "dancing", "danced"]),
                 ("box", ["boxes"]), ("baby", ["babies"]), ("dog", ["dogs"]),
                 ("teddy bear", [])]
        for word, forms in cases:
            with self.subTest(word=word):
                self.assertEqual(sorted(F.regular_forms(word)), sorted(forms))


if __name__ == "__main__":
    unittest.main()
