"""The word files' ordering rules on small dictionaries made up for each
case. Run by ctest (data/CMakeLists.txt) or by
`python3 -m unittest discover -s scripts/wordlists`."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import freedict_word_files as F  # noqa: E402
import word_sources as S  # noqa: E402
from wordfile import read_cp1250_lines, write_lines  # noqa: E402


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

    def test_a_name_with_only_a_plural_line_gets_a_line_of_that_noun(self):
        eng_hun = {"leaf, leaves": ["asztallap", "levél"], "to leaf": ["lapoz"]}
        am, ma = F.build(eng_hun, {}, [("falevél", "leaf")])
        a = entries(am)
        self.assertEqual(a["leaf"], ["falevél", "asztallap", "levél"])
        self.assertEqual(a["to leaf"], ["lapoz"])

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

    def test_a_word_slurring_in_one_sense_goes_last_or_out(self):
        # "queer" is everyday and "különös" among its own senses; "cripple"
        # gives "rokkant" nowhere, "pansy" is rare
        am, ma = F.build(dict(self.eng_hun, queer=["különös"]), self.hun_eng,
                         english_counts={"queer": 500, "pansy": 99, "strange": 900})
        m = entries(ma)
        self.assertEqual(m["különös"], ["strange", "queer"])
        self.assertEqual(m["rokkant"], ["disabled"])
        self.assertNotIn("árvácska", m)


class EverydayVerbLine(unittest.TestCase):
    """A bare verb reaches the everyday verb of its spelling, chosen among
    all its verb lines, not the first in file order."""

    eng_hun = {
        "send": ["felemelkedő mozgás"],
        "to send": ["felemelődik"],
        "to send, sent": ["küld", "hajít"],
        "send a letter": ["levelet küld"],
        "send off": ["elküld"],
        "to hide": ["elver"],
        "to hide, hid": ["elrejt"],
        "hide and seek": ["bújócska", "elrejt"],
        "jump": ["ugrás"],
        "high jump": ["magasugrás"],
        "to jump": ["ugrik"],
        "to shine": ["fényesít"],
        "to shine, shone": ["ragyog"],
        "shine shoes": ["cipőt fényesít"],
    }
    hun_eng = {"küld": ["to send, sent"], "ugrás": ["jump"]}

    def test_the_everyday_verb_line_leads_what_the_look_up_reaches(self):
        a = entries(F.build(self.eng_hun, self.hun_eng)[0])
        # a bare noun line: its noun sense follows the verb's
        self.assertEqual(a["send"], ["küld", "hajít", "felemelkedő mozgás"])
        # no bare line: the look-up reaches "to hide", the first in file order
        self.assertEqual(a["to hide"], ["elrejt", "elver"])
        self.assertEqual(a["to hide, hid"], ["elrejt"])
        # the line with the verb's forms is the everyday one, even where a
        # phrase gives the formless one more pairs
        self.assertEqual(a["to shine"], ["ragyog", "fényesít"])

    def test_any_of_the_verbs_translations_may_outweigh_the_noun(self):
        # "sétál" leads "to walk" as the reverse's own first, with fewer
        # pairs than "séta"; "jár" has more, so "walk" is a verb first.
        eng_hun = {
            "walk": ["séta"], "take a walk": ["sétát tesz"], "walk in the park": ["séta a parkban"],
            "to walk": ["jár", "sétál"], "walk slowly": ["lassan sétál"],
            "walk to school": ["iskolába jár"], "walk home": ["haza jár"],
            "walk about": ["körbe jár"], "to go, went, gone": ["jár", "megy"],
            "go to school": ["iskolába jár"], "go often": ["gyakran jár"],
            "go by bus": ["busszal jár"], "go by train": ["vonattal jár"],
        }
        hun_eng = {"séta": ["walk"], "sétál": ["to walk"], "jár": ["to walk", "to go, went, gone"]}
        a = entries(F.build(eng_hun, hun_eng)[0])
        self.assertEqual(sorted(a["walk"][:2]), ["jár", "sétál"])
        self.assertEqual(a["walk"][2], "séta")

    def test_a_noun_naming_the_verbs_act_gives_way_to_the_verb(self):
        a = entries(F.build(self.eng_hun, self.hun_eng)[0])
        self.assertEqual(a["jump"], ["ugrik", "ugrás"])


class EverydayHungarianVerb(unittest.TestCase):
    """Among the Hungarian verbs of an English verb, the root that its
    prefixed forms narrow and the dictionaries' Hungarian uses most goes
    first, not a rare verb whose only sense the English verb is."""

    eng_hun = {
        "to push": ["törtet", "tol"],
        "push forward": ["törtet"], "push oneself": ["törtet"], "push ahead": ["előre törtet"],
        "push aside": ["félretol"], "push away": ["eltol"], "push back": ["hátratol"],
        "to wheel": ["tol", "gurít"], "wheel a pram": ["babakocsit tol"],
        "to shove": ["tol", "lök"], "push a cart": ["kocsit tol"],
        "to wash": ["kimos", "mos"], "wash out": ["kimos"], "wash clothes": ["ruhát mos"],
        "wash up": ["elmos"], "wash off": ["lemos"],
    }
    hun_eng = {
        "törtet": ["to push", "to push oneself"],
        "tol": ["to wheel", "to push", "to shove"],
        "kimos": ["to wash"], "mos": ["to wash"],
        "el": ["away"], "félre": ["aside"], "hátra": ["back"], "le": ["down"],
    }
    counts = {"push": 3598, "wheel": 1380, "shove": 674, "wash": 1500}

    def test_the_everyday_root_leads_the_verb(self):
        a = entries(F.build(self.eng_hun, self.hun_eng, english_counts=self.counts)[0])
        self.assertEqual(a["to push"], ["tol", "törtet"])
        self.assertEqual(a["to wash"], ["mos", "kimos"])

    def test_nouns_keep_their_own_rule(self):
        # "íróasztal" holds "asztal", but a noun's compounds only settle ties
        eng_hun = {"desk": ["íróasztal", "pult"], "writing desk": ["íróasztal"],
                   "desk lamp": ["asztali lámpa"], "table": ["asztal"]}
        hun_eng = {"pult": ["desk", "counter"], "íróasztal": ["desk"], "író": ["writer"],
                   "asztal": ["table"]}
        a = entries(F.build(eng_hun, hun_eng)[0])
        self.assertEqual(a["desk"][0], "íróasztal")


class RealFrequency(unittest.TestCase):
    """Among translations the dictionaries rank alike, the more common word
    goes first by a real word count: an English word's own, a Hungarian
    word's that of its first English translation."""

    eng_hun = {"little": ["pici", "kicsi"], "sibling": ["testvér"], "bud": ["bimbó", "testvér"],
               "fast": ["erős", "gyors"], "strong": ["erős"]}
    hun_eng = {"aprócska": ["wee", "small"], "pici": ["wee"], "kicsi": ["small"],
               "testvér": ["bud", "sibling"], "bimbó": ["bud"],
               "erős": ["fast", "strong"], "gyors": ["fast"]}
    counts = {"wee": 30, "small": 5000, "bud": 1800, "sibling": 49, "strong": 5000, "fast": 3000}

    def test_the_more_common_word_comes_first(self):
        am, ma = F.build(self.eng_hun, self.hun_eng, english_counts=self.counts)
        self.assertEqual(entries(ma)["aprócska"], ["small", "wee"])
        self.assertEqual(entries(am)["little"], ["kicsi", "pici"])

    def test_a_translation_whose_own_first_is_the_headword_goes_before_a_commoner_one(self):
        # "bud" is commoner, but its own entry shows "bimbó"
        am, ma = F.build(self.eng_hun, self.hun_eng, english_counts=self.counts)
        self.assertEqual(entries(ma)["testvér"], ["sibling", "bud"])
        # "erős" shows "strong" first, "gyors" shows "fast"
        self.assertEqual(entries(am)["fast"], ["gyors", "erős"])

    def test_a_phrase_gains_nothing_by_its_own_first(self):
        eng_hun = {"tap": ["csap", "vízcsap"], "drinking fountain": ["vízcsap"]}
        hun_eng = {"vízcsap": ["drinking fountain", "tap"], "csap": ["tap"]}
        am, ma = F.build(eng_hun, hun_eng, english_counts={"tap": 750, "drinking": 300,
                                                            "fountain": 60})
        self.assertEqual(entries(ma)["vízcsap"], ["tap", "drinking fountain"])


class OffensiveByRating(unittest.TestCase):
    """Words cuss rates are suspect: one stays where the other direction
    confirms it as the headword's sense and it is an everyday word (or only
    "maybe" offensive), goes after the plain translations unless the pair
    is each other's first, and a phrase is judged as a whole."""

    eng_hun = {
        "to bitch": ["nyafog", "panaszkodik"],
        "bitch": ["szuka"],
        "female": ["nőstény"],
        "to whine": ["nyafog"],
        "shag": ["bozont", "erkölcstelen lány"],
        "plush": ["plüss"],
        "redskin": ["rézbőrű"],
        "indian": ["rézbőrű", "indián"],
        "squaw": ["indián asszony"],
        "queer": ["furcsa", "süsü"],
        "pansy": ["árvácska"],
        "to screw around": ["bohóckodik"],
        "screw": ["csavar"],
        "to screw": ["csavar", "becsavar"],
        "to spit": ["köp", "leköp"],
        "slave": ["rabszolga"],
        "galley slave": ["gályarab"],
        "puss in boots": ["csizmás kandúr"],
        "mentally retarded": ["értelmi fogyatékos"],
        "peck": ["csőrcsapás", "puszi"],
        "bastard": ["törvénytelen"],
        "illegitimate": ["törvénytelen"],
    }
    hun_eng = {
        "nyafog": ["to bitch", "to whine"],
        "plüss": ["shag", "plush"],
        "erkölcstelen lány": ["shag"],
        "bozont": ["shag", "mop"],
        "rézbőrű": ["redskin"],
        "félvér": ["half-breed", "mixed race"],
        "indián asszony": ["squaw"],
        "süsü": ["queer"],
        "szuka": ["female", "bitch"],
        "árvácska": ["pansy"],
        "furcsa": ["queer", "odd"],
        "iszik": ["to drink, drank, drunk", "to quaff"],
        "pisztolyagy": ["pistol grip"],
        "bohóckodik": ["to screw around", "to clown"],
        "becsavar": ["to screw"],
        "csavar": ["screw"],
        "leköp": ["to spit"],
        "rabszolga": ["slave"],
        "gályarab": ["galley slave"],
        "csizmás kandúr": ["puss in boots"],
        "értelmi fogyatékos": ["mentally retarded"],
        "puszi": ["peck"],
        "csőrcsapás": ["peck"],
        "törvénytelen": ["bastard", "illegitimate"],
    }
    cuss = {"bitch": 1, "shag": 1, "queer": 1, "redskin": 2, "halfbreed": 2, "pansy": 2,
            "drunk": 1, "pistol": 1, "screw": 1, "spit": 2, "slave": 2, "puss": 2,
            "squaw": 2, "retarded": 2, "peck": 1, "bastard": 1}
    counts = {"bitch": 8609, "female": 900, "shag": 97, "queer": 296, "redskin": 13, "pansy": 99,
              "pistol": 500, "screw": 1912, "spit": 987, "slave": 940, "puss": 149, "squaw": 67,
              "retarded": 318, "mentally": 300, "peck": 180, "bastard": 3348, "illegitimate": 40}

    def build(self):
        am, ma = F.build(self.eng_hun, self.hun_eng, english_counts=self.counts, cuss=self.cuss)
        return entries(am), entries(ma)

    def test_offensive_translations_drop_or_go_last(self):
        a, m = self.build()
        self.assertEqual(m["nyafog"], ["to whine", "to bitch"])
        self.assertEqual(m["plüss"], ["plush"])
        self.assertEqual(m["félvér"], ["mixed race"])
        self.assertEqual(m["furcsa"], ["odd"])  # a rare slur, not a plain word
        # a verb's forms are not the word: "drunk" is rated, "drink" is not
        self.assertEqual(m["iszik"], ["to drink, drank, drunk", "to quaff"])
        # a phrase is judged by its own entry, or kept where it has none
        self.assertEqual(m["bohóckodik"], ["to clown", "to screw around"])

    def test_a_suspect_word_leads_only_as_each_others_first(self):
        a, m = self.build()
        self.assertEqual(m["szuka"], ["bitch", "female"])
        # "illegitimate" shows "törvénytelen" first too
        self.assertEqual(m["törvénytelen"], ["illegitimate", "bastard"])

    def test_an_everyday_or_maybe_word_the_other_direction_confirms_stays(self):
        a, m = self.build()
        self.assertEqual(m["leköp"], ["to spit"])
        self.assertEqual(m["rabszolga"], ["slave"])
        self.assertEqual(m["puszi"], ["peck"])
        self.assertEqual(m["csavar"], ["screw"])
        self.assertEqual(m["becsavar"], ["to screw"])
        # a phrase as a whole, by its own entry or for want of one
        self.assertEqual(m["csizmás kandúr"], ["puss in boots"])
        self.assertEqual(m["gályarab"], ["galley slave"])
        self.assertEqual(m["pisztolyagy"], ["pistol grip"])
        # a rare one is all a described headword has only as the look-up's
        # own first for it ("shag": bozont)
        self.assertNotIn("erkölcstelen lány", m)
        self.assertEqual(m["plüss"], ["plush"])

    def test_a_rare_likely_slur_goes_and_its_headword_with_it(self):
        a, m = self.build()
        for gone in ("rézbőrű", "süsü", "árvácska", "indián asszony", "értelmi fogyatékos"):
            self.assertNotIn(gone, m)
        # the Hungarian word FreeDict gives only for a slur goes with it
        self.assertNotIn("redskin", a)
        self.assertEqual(a["indian"], ["indián"])

    def test_the_ratings_are_read_from_the_packages_files(self):
        with tempfile.TemporaryDirectory() as folder:
            js = os.path.join(folder, "index.js")
            with open(js, "w", encoding="utf-8") as f:
                f.write("/** x */\nexport const cuss = {\n  abbo: 1,\n  'b*tch': 2,\n  zipperheads: 2\n}\n")
            self.assertEqual(S.read_cuss(js), {"abbo": 1, "b*tch": 2, "zipperheads": 2})
            counts = os.path.join(folder, "index.json")
            with open(counts, "w", encoding="utf-8") as f:
                f.write('[{"word": "you", "count": 5}, {"word": "What", "count": 2}, {"word": "what", "count": 3}]')
            self.assertEqual(S.read_english_counts(counts), {"you": 5, "what": 5})


class NoSlangOrSlurLeads(unittest.TestCase):
    """A phrase holding a likely obscenity, a word cuss rates 2 that
    FreeDict gives an obscene sense too ("prick": fasz), is no translation;
    a word that names what a slur for
    people names leads with its neutral name or goes; and a rare word cuss
    rates as a name for people stays as a verb."""

    eng_hun = {
        "prick": ["tüske", "fasz"],
        "cock": ["kakas", "fasz"],
        "abuse": ["visszaélés", "szidalom"],
        "gypsy": ["cigány"],
        "egyptian": ["egyiptomi", "cigány"],
        "egyptian pyramid": ["egyiptomi piramis"],
        "bohemian": ["cseh", "bohém", "cigány"],
        "bohemian glass": ["cseh üveg"],
        "jap": ["japán"],
        "japanese": ["japán"],
        "tinker": ["üstfoltozó", "cigány"],
        "to tinker": ["barkácsol", "bütyköl"],
        "to cripple": ["megbénít"],
    }
    hun_eng = {
        "tehetetlenkedik": ["to stand around like a spare prick at a wedding"],
        "gyalázkodó beszéd": ["verbal abuse"],
        "vezérürü": ["cock of the walk"],
        "cigány": ["gypsy", "egyptian", "bohemian"],
        "egyiptomi": ["egyptian"],
        "cseh": ["czech", "bohemian"],
        "japán": ["jap", "japanese"],
        "barkácsol": ["to tinker"],
        "megbénít": ["to cripple"],
    }
    cuss = {"prick": 2, "cock": 1, "abuse": 1, "gypsy": 2, "jap": 2, "tinker": 2}
    counts = {"prick": 720, "cock": 580, "walk": 9000, "of": 9000, "the": 9000,
              "abuse": 1000, "verbal": 500, "stand": 9000, "around": 9000,
              "like": 9000, "spare": 1573, "wedding": 5173, "at": 9000, "a": 9000,
              "gypsy": 338, "jap": 191, "tinker": 113, "cripple": 100, "japanese": 900,
              "egyptian": 203, "bohemian": 48}

    def build(self):
        am, ma = F.build(self.eng_hun, self.hun_eng, english_counts=self.counts, cuss=self.cuss)
        return entries(am), entries(ma)

    def test_a_phrase_holding_an_obscenity_is_not_a_translation(self):
        a, m = self.build()
        self.assertNotIn("tehetetlenkedik", m)
        # everyday words cuss rates, but only "maybe" or with no obscene
        # sense in FreeDict
        self.assertEqual(m["gyalázkodó beszéd"], ["verbal abuse"])
        self.assertEqual(m["vezérürü"], ["cock of the walk"])

    def test_a_peoples_name_leads_with_its_neutral_name_or_goes(self):
        a, m = self.build()
        self.assertEqual(m["japán"], ["japanese"])
        self.assertNotIn("cigány", m)
        # it stays a side sense of the words it is one of
        self.assertIn("cigány", a["bohemian"])

    def test_a_rare_word_rated_as_a_name_for_people_stays_as_a_verb(self):
        a, m = self.build()
        self.assertEqual(m.get("barkácsol"), ["to tinker"])
        self.assertNotIn("megbénít", m)  # a "~" word


class ShippedFiles(unittest.TestCase):
    """The committed word files as the rules leave them, by counts: a word
    file made by older rules or edited by hand shows here (the blocklist's
    own check over them is data/tests/word_lists_test.cpp)."""

    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")

    def read(self, name):
        path = os.path.join(self.folder, "angol", name)
        if not os.path.exists(path):
            self.skipTest("no shipped word files")
        return [line.split(":", 1) for line in read_cp1250_lines(path) if line]

    def test_a_verb_without_its_forms_never_hides_the_one_with_them(self):
        # Where the look-up reaches a bare "to send" ahead of "to send, sent",
        # or a bare "send" that gives a verb's translation first, that is
        # the first translation of a verb line with its forms.
        entries_of = {head: rest.split(F.DIVIDER)[:-1] for head, rest in self.read("am.txt")}
        spellings = F.verb_lines_of(entries_of)
        hidden = []
        for bare, verbs in spellings.items():
            plain = "to " + bare
            with_forms = {entries_of[v][0] for v in verbs if v != plain}
            if plain not in verbs or not with_forms:
                continue
            shown = entries_of[bare][0] if bare in entries_of else entries_of[verbs[0]][0]
            if shown == entries_of[plain][0] and shown not in with_forms:
                hidden.append(bare)
        self.assertGreater(sum(len(v) > 1 for v in spellings.values()), 50)
        self.assertEqual(len(hidden), 0, hidden[:10])

    def test_a_verbs_root_goes_before_its_prefixed_forms(self):
        # Of the verb lines holding a Hungarian verb and a prefixed form of
        # it ("mos" and "kimos"), a ranking by their own pairs put the root
        # first in four of five; with the pairs of its prefixed forms, in
        # nineteen of twenty, the rest where a prefixed form is much the
        # commoner ("to kill": megöl, öl).
        root_first = prefixed_first = 0
        for head, rest in self.read("am.txt"):
            if not F.is_verb(head):
                continue
            place = {t: i for i, t in enumerate(rest.split(F.DIVIDER)[:-1])}
            for word, i in place.items():
                for root, j in place.items():
                    if " " not in word and len(word) - len(root) >= 2 and word.endswith(root):
                        root_first += j < i
                        prefixed_first += j > i
        self.assertGreater(root_first + prefixed_first, 1000)
        self.assertGreater(root_first, 9 * prefixed_first, (root_first, prefixed_first))

    def test_every_picture_name_leads_the_line_the_look_up_reaches(self):
        pairs = F.read_picture_pairs(os.path.join(self.folder, "kepek"))
        am = self.read("am.txt")
        # a name whose only lines are a verb's ("run": "to run") is left out
        reached = {}
        for head, rest in sorted(am, key=lambda hr: F.am_order(hr[0])):
            if not head.startswith("to "):
                reached.setdefault(F.english_key(head), rest.split(F.DIVIDER, 1)[0])
        self.assertGreater(len(pairs), 200)
        misses = [en for hu, en in pairs if en in reached and reached[en] != hu]
        self.assertEqual(len(misses), 0, misses[:10])


class WordsFreeDictLacks(unittest.TestCase):
    """Our own pairs (basic_words.tsv) lead both lines as the picture set's
    do, the first listed of a word first, and a pair for one file only
    leaves the other alone."""

    def test_own_pairs_lead_in_the_order_listed(self):
        eng_hun = {"polish": ["fényesít", "csiszol", "lengyel"], "white soaproot": ["magyar"]}
        hun_eng = {"fényesít": ["to polish"], "lengyel": ["pole"]}
        own = [("magyar", "hungarian", "both"), ("magyar nyelv", "hungarian", "both"),
               ("lengyel", "polish", "ma")]
        am, ma = F.build(eng_hun, hun_eng, own_pairs=own)
        am, ma = entries(am), entries(ma)
        self.assertEqual(am["hungarian"], ["magyar", "magyar nyelv"])
        self.assertEqual(ma["magyar"][0], "hungarian")
        self.assertEqual(ma["magyar nyelv"], ["hungarian"])
        self.assertEqual(ma["lengyel"], ["polish", "pole"])
        self.assertEqual(am["polish"][0], "fényesít")

    def test_an_everyday_word_leads_ahead_of_a_verb_and_in_its_forms_lines(self):
        # "color" had only a verb's line ("színez"), "to dare, durst" sorts
        # ahead of "to dare" and led with "szembeszáll"
        eng_hun = {"to color": ["színez"], "to dare": ["szembeszáll", "mer"],
                   "to dare, durst": ["szembeszáll", "mer"], "darling": ["drága"]}
        own = [("szín", "color", "am"), ("mer", "to dare", "am")]
        am, ma = F.build(eng_hun, {}, own_pairs=own)
        am = entries(am)
        self.assertEqual(am["color"], ["szín"])
        self.assertEqual(am["to color"], ["színez"])
        self.assertEqual(am["to dare"], ["mer", "szembeszáll"])
        self.assertEqual(am["to dare, durst"], ["mer", "szembeszáll"])
        self.assertNotIn("mer", ma)

    def test_a_bad_row_names_its_line(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "words.tsv")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# comment\nmagyar\thungarian\nangol english\n")
            with self.assertRaisesRegex(ValueError, "words.tsv:3"):
                F.read_own_pairs(path)


class VerbInTheBareLine(unittest.TestCase):
    """The look-up shows "dance" and never "to dance": where the bare word
    is as often a verb by its past forms, the verb's first translation is
    second in the bare line; a noun seldom used as a verb stays as it is."""

    eng_hun = {"dance": ["tánc"], "dance floor": ["tánc parkett"], "dance music": ["tánc zene"],
               "to dance, danced": ["táncol"],
               "fly": ["légy"], "fly swatter": ["légy csapó"], "fly paper": ["légy papír"],
               "to fly, flew, flown": ["repül"],
               "water": ["víz"], "water tap": ["víz csap"], "water pipe": ["víz cső"],
               "to water": ["öntöz"]}
    counts = {"dance": 100, "danced": 6, "fly": 100, "flew": 18, "water": 100, "watered": 1}

    def test_the_verb_follows_the_everyday_noun(self):
        am, ma = F.build(self.eng_hun, {}, english_counts=self.counts)
        am = entries(am)
        self.assertEqual(am["dance"], ["tánc", "táncol"])
        self.assertEqual(am["fly"], ["légy", "repül"])  # its past form from the verb line
        self.assertEqual(am["water"], ["víz"])


class FormsOfTheBasicVocabulary(unittest.TestCase):
    def test_a_verbs_form_takes_the_line_the_look_up_reaches(self):
        # "to play, played:" sorts before "to play:" (a comma before the colon)
        am = {"to play": ["szabad játéka van"], "to play, played": ["játszik", "játszott"]}
        F.inflected_forms(am, [], {"played": 800, "play": 9000}, ["to play"])
        self.assertEqual(am["played"], ["játszik", "játszott"])


if __name__ == "__main__":
    unittest.main()
