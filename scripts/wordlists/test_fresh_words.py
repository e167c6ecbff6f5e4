"""The committed word files measured against a list of words a child of
8-12 looks up beyond the commonest thousand (fixtures/fresh_words_*.txt),
written before the files were read: the line the look-up selects must lead
with an everyday translation for nearly all of them, and none of their lines
may hold a word of the blocklist, whole or inside a compound. Run by ctest
(data/CMakeLists.txt) or by `python3 -m unittest discover -s scripts/wordlists`."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import basic_vocabulary as B  # noqa: E402
import freedict_word_files as F  # noqa: E402
from wordfile import read_cp1250_lines  # noqa: E402

DATA = os.path.join(HERE, "..", "..", "data", "angol")
FRESH = {"am": os.path.join(HERE, "fixtures", "fresh_words_en.txt"),
         "ma": os.path.join(HERE, "fixtures", "fresh_words_hu.txt")}
# The share of the list whose line must lead with an everyday translation.
EVERYDAY_SHARE = 0.98


def read_file(name):
    return dict(F.split_line(line) for line in
                read_cp1250_lines(os.path.join(DATA, name + ".txt")) if ":" in line)


class FreshWords(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = {name: read_file(name) for name in FRESH}
        F.know_words(cls.files["am"], cls.files["ma"])

    @classmethod
    def tearDownClass(cls):
        F.COMPOUNDS = None

    def test_nearly_every_word_leads_with_its_everyday_sense(self):
        for name, path in FRESH.items():
            with self.subTest(file=name):
                words = B.read_list(path)
                missing, not_first = B.check(self.files[name], words)
                everyday = len(words) - len(missing) - len(not_first)
                self.assertGreaterEqual(everyday / len(words), EVERYDAY_SHARE,
                                        f"not found: {missing}; led otherwise: {not_first}")

    def test_no_line_holds_a_vulgar_word(self):
        for name, path in FRESH.items():
            entries = self.files[name]
            by_key = B.headwords_by_word(entries)
            for word, expected in B.read_list(path):
                head = B.selected_in(by_key, word)
                with self.subTest(word=word):
                    self.assertEqual([t for t in entries.get(head, ()) if F.blocked(t)], [])


if __name__ == "__main__":
    unittest.main()
