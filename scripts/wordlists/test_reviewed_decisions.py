"""The reviewed decisions and the flagging that demands them, on small
fixtures: a flagged first translation stops the build until a decision is in
force, a stale decision stops it too, and a decision that names what the
files do not hold is an error. Run by ctest (data/CMakeLists.txt)."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import decisions as D  # noqa: E402
import flagging  # noqa: E402
import freedict_word_files as F  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# One line of each file that a list flags first, and plain lines beside them.
AM = ["creampuff:homokos÷habos sütemény÷",
      "slovak:szlovák÷tót ember÷",
      "to yard:dug÷kefél÷",
      "yellow:sárga÷"]
MA = ["cici:tits÷cicus÷",
      "sárga:yellow÷",
      "tépett:raggedy-ass÷ragged÷torn÷",
      "zsidó:Jew÷Hebrew÷ikey÷"]
LISTS = {"swearjar": ["ass", "tits"], "naughty-words hu": ["fasz"]}


def flagger():
    return flagging.make_flagger(LISTS, {"ass": 2, "yellow": 1}, F.BLOCKED, F.NEVER_FIRST,
                                 os.path.join(HERE, "identity_terms.txt"))


def run(rows, allow=False):
    """The reviewed lines as {headword: translations} for am and ma, with
    the decision rows written to a folder of their own."""
    with tempfile.TemporaryDirectory() as folder:
        # with the byte order mark some editors write
        with open(os.path.join(folder, "a.tsv"), "w", encoding="utf-8-sig") as f:
            f.write("# a comment\n\n" + "".join("\t".join(r) + "\n" for r in rows))
        am, ma = F.reviewed_lines(AM, MA, flagger(), {}, folder, allow)
    return dict(map(F.split_line, am)), dict(map(F.split_line, ma))


# A decision in force for every line of the fixture that is flagged.
ALL_DECIDED = [
    ("am", "creampuff", "homokos", "lead: habos sütemény ; drop: homokos", "slur"),
    ("am", "slovak", "szlovák", "drop: tót ember", "slur further down"),
    ("am", "to yard", "dug", "drop line", "only sex slang"),
    ("ma", "cici", "tits", "drop: tits ; lead: pussycat", "the cat"),
    ("ma", "tépett", "raggedy-ass", "order: torn ÷ ragged ; drop: raggedy-ass", "obscene"),
    ("ma", "zsidó", "Jew", "drop: ikey", "slur further down"),
]


class Flagging(unittest.TestCase):
    def test_what_flags_a_line(self):
        got = flagger().flag({"am": dict(map(F.split_line, AM)),
                              "ma": dict(map(F.split_line, MA))})
        self.assertEqual(sorted(got), sorted((f, h) for f, h, *_ in ALL_DECIDED))
        # a list's word within a hyphenated first translation; cuss from 2
        self.assertIn((1, "swearjar", "ass"), got[("ma", "tépett")])
        self.assertIn((1, "cuss", "ass"), got[("ma", "tépett")])
        # the neutral name opens the whole line; our list reads headwords
        self.assertIn((3, "identity_terms", "ikey"), got[("ma", "zsidó")])
        self.assertIn((2, "identity_terms", "tót ember"), got[("am", "slovak")])
        self.assertIn((0, "identity_terms", "cici"), got[("ma", "cici")])

    def test_whole_words_only_and_each_list_in_its_language(self):
        f = flagger()
        cases = [
            ("tótágas", flagging.HUNGARIAN, []),       # a stem inside a word
            ("totál", flagging.HUNGARIAN, []),
            ("assassin", flagging.ENGLISH, []),
            ("faszén", flagging.HUNGARIAN, []),        # the blocklist's own example
            # the Hungarian list not on English text; the blocklist on both
            ("fasz", flagging.ENGLISH, [("blocklist", "fasz")]),
            ("ass", flagging.HUNGARIAN, []),           # an English list, Hungarian text
            ("yellow", flagging.ENGLISH, []),          # cuss rates it only 1
            ("John Chinaman", flagging.ENGLISH, [("identity_terms", "john chinaman"),
                                                  ("identity_terms", "chinaman")]),
            ("half breed", flagging.ENGLISH, [("identity_terms", "half breed"),
                                              ("identity_terms", "halfbreed")]),
            ("honest Injun!", flagging.ENGLISH, [("identity_terms", "honest injun"),
                                                 ("identity_terms", "injun")]),
            ("crippled", flagging.ENGLISH, [("identity_terms", "crippled")]),
            ("fasz", flagging.HUNGARIAN, [("blocklist", "fasz"),
                                          ("naughty-words hu", "fasz")]),
        ]
        for text, language, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(sorted(f.hits(text, language)), sorted(expected))


class BuildWithDecisions(unittest.TestCase):
    def test_a_flagged_first_translation_without_a_decision_stops_the_build(self):
        with self.assertRaises(F.Unreviewed) as caught:
            run(ALL_DECIDED[1:])
        self.assertEqual(caught.exception.args[0].splitlines(),
                         ['am "creampuff": flagged first translation "homokos" has no'
                          " decision (identity_terms)"])
        # until the review is in, the files are written all the same, as built
        am, ma = run(ALL_DECIDED[1:], allow=True)
        self.assertEqual(am["creampuff"], ["homokos", "habos sütemény"])

    def test_the_decisions_are_applied_left_to_right(self):
        am, ma = run(ALL_DECIDED)
        self.assertEqual(am["creampuff"], ["habos sütemény"])
        self.assertEqual(am["slovak"], ["szlovák"])
        self.assertNotIn("to yard", am)
        self.assertEqual(ma["cici"], ["pussycat", "cicus"])
        self.assertEqual(ma["tépett"], ["torn", "ragged"])
        self.assertEqual(ma["zsidó"], ["Jew", "Hebrew"])
        self.assertEqual(am["yellow"], ["sárga"])  # not flagged, untouched

    def test_a_decision_whose_first_has_changed_is_stale(self):
        # The reviewer saw "sárga" lead; the rules now give "homokos".
        rows = [r for r in ALL_DECIDED if r[1] != "creampuff"]
        rows.append(("am", "creampuff", "sárga", "keep", "plain sense"))
        with self.assertRaises(F.Unreviewed) as caught:
            run(rows)
        self.assertIn('stale: am "creampuff" now leads with "homokos", not "sárga"',
                      caught.exception.args[0])
        am, ma = run(rows, allow=True)  # and it is not applied
        self.assertEqual(am["creampuff"][0], "homokos")

    def test_a_decision_that_cannot_be_applied_is_an_error(self):
        cases = [
            (("am", "nosuchword", "x", "keep", "why"), 'am has no headword "nosuchword"'),
            (("ma", "tépett", "raggedy-ass", "drop: shabby", "why"),
             'no translation "shabby" to drop'),
            (("ma", "tépett", "raggedy-ass", "drop: raggedy-ass ÷ ragged ÷ torn", "why"),
             "left with no translation"),
            (("ma", "tépett", "raggedy-ass", "move: torn", "why"), 'unknown action "move: torn"'),
            (("ma", "tépett", "raggedy-ass", "lead: a ÷ b", "why"), "names no translation"),
            (("ma", "tépett", "raggedy-ass", "keep"), "4 fields instead of 5"),
            (("xx", "tépett", "raggedy-ass", "keep", "why"), 'file "xx" is neither am nor ma'),
            (("ma", "tépett", "raggedy-ass", "keep", ""), "must not be empty"),
            (("ma", "zsidó", "Jew", "keep", "why"), 'a second decision on ma "zsidó"'),
        ]
        for row, message in cases:
            with self.subTest(row=row):
                # the bad row in place of the good one on its line
                others = [r for r in ALL_DECIDED if r[:2] != row[:2] or "second" in message]
                with self.assertRaises(D.DecisionError) as caught:
                    run(others + [row])
                self.assertEqual(len(caught.exception.args[0].splitlines()), 1)
                self.assertIn(f"a.tsv:{len(others) + 3}", caught.exception.args[0])
                self.assertIn(message, caught.exception.args[0])


class VulgarWordsFurtherDown(unittest.TestCase):
    """A child reads the whole line: a word a list holds, past the first
    translation of a line that is not flagged ("hump": púp ÷ dugás), stops
    the build until a decision drops it or keeps it by name. A decision on
    the line's first alone ("keep") reads nothing further down."""

    AM = ["hump:púp÷dugás÷teve÷", "yellow:sárga÷"]
    MA = ["szamár:donkey÷ass÷", "sárga:yellow÷"]

    def run_lines(self, rows, allow=False):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "a.tsv"), "w", encoding="utf-8") as f:
                f.write("".join("\t".join(r) + "\n" for r in rows))
            am, ma = F.reviewed_lines(self.AM, self.MA, flagger(), {}, folder, allow)
        return dict(map(F.split_line, am)), dict(map(F.split_line, ma))

    def test_an_undecided_word_further_down_stops_the_build(self):
        cases = [
            ([], ['am "hump": "dugás" further down the line holds dugás',
                  'ma "szamár": "ass" further down the line holds ass']),
            # the old reading of the first translation alone is not enough
            ([("am", "hump", "púp", "keep", "everyday sense leads"),
              ("ma", "szamár", "donkey", "keep", "everyday sense leads")],
             ['am "hump": "dugás"', 'ma "szamár": "ass"']),
            ([("am", "hump", "púp", "drop: dugás", "sexual slang")],
             ['ma "szamár": "ass"']),
        ]
        for rows, messages in cases:
            with self.subTest(rows=rows):
                with self.assertRaises(F.Unreviewed) as caught:
                    self.run_lines(rows)
                got = caught.exception.args[0].splitlines()
                self.assertEqual(len(got), len(messages))
                for line, message in zip(got, messages):
                    self.assertIn(message, line)

    def test_a_word_is_dropped_or_kept_by_name(self):
        am, ma = self.run_lines([
            ("am", "hump", "púp", "drop: dugás", "sexual slang"),
            ("ma", "szamár", "donkey", "keep: ass", "the animal's old name, plain here")])
        self.assertEqual(am["hump"], ["púp", "teve"])
        self.assertEqual(ma["szamár"], ["donkey", "ass"])
        with self.assertRaises(D.DecisionError) as caught:
            self.run_lines([("am", "hump", "púp", "keep: kefél", "why")])
        self.assertIn('no translation "kefél" to keep', caught.exception.args[0])


if __name__ == "__main__":
    unittest.main()
