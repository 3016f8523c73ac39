"""The content check of Spelling finds what it is meant to find."""

import importlib.util
import tempfile
import unittest
from pathlib import Path

_source = importlib.util.spec_from_file_location("check_spelling_content",
                                                 Path(__file__).resolve().parent.parent / "check_spelling_content.py")
check = importlib.util.module_from_spec(_source)
_source.loader.exec_module(check)

LATO = Path("/usr/share/fonts/truetype/lato")


def small_lexicon(root: Path):
    """Word lists of a few words: "friend" and "fiend" are common everywhere, "colour" only British,
    "freind" sits in a big list and "frend" in none."""
    scowl, wordnet = root / "scowl", root / "wordnet"
    scowl.mkdir()
    wordnet.mkdir()
    (scowl / "english-words.10").write_text("friend\nfiend\nbecause\n")
    (scowl / "british-words.10").write_text("colour\n")
    (scowl / "american-words.10").write_text("color\n")
    (scowl / "english-words.95").write_text("freind\n")
    for name in ("index.noun", "index.verb", "index.adj", "index.adv"):
        (wordnet / name).write_text("  header line\nbecuse n 1 1\n")
    for name in ("noun.exc", "verb.exc", "adj.exc", "adv.exc"):
        (wordnet / name).write_text("")
    return check.Lexicon(scowl, wordnet)


@unittest.skipUnless((LATO / "Lato-Medium.ttf").is_file(), "Debian's Lato fonts are not installed")
class Items(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.lexicon = small_lexicon(Path(cls.folder.name))
        cls.fonts = [check.Font(LATO / "Lato-Medium.ttf"), check.Font(LATO / "Lato-Regular.ttf")]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def problems(self, sentence, kind, options, tip=None):
        if tip is None:     # a tip that spells the marked word, so that only the fault under test shows
            tip = f"Remember {options[0] if kind == 2 else options[1]}."
        P = check.Problems()
        check.check_item("item", [1, sentence, kind, options, tip], self.lexicon, self.fonts, P)
        return P.items

    def test_a_sound_item_passes_with_the_right_word_in_either_place(self):
        self.assertEqual(self.problems("She is my best _.", 2, ["friend", "frend"]), [])
        self.assertEqual(self.problems("She is my best _.", 1, ["frend", "friend"]), [])

    def test_faulty_items_are_found(self):
        cases = {
            "the answer type points at the wrong word": ("She is my best _.", 1, ["friend", "frend"]),
            "a wrong word that a big list holds": ("She is my best _.", 2, ["friend", "freind"]),
            "a wrong word that is a real word": ("She is my best _.", 2, ["friend", "fiend"]),
            "a wrong word that WordNet holds": ("I came _ of you.", 2, ["because", "becuse"]),
            "a right word of one region only": ("A bright _.", 2, ["colour", "colur"]),
            "two blanks": ("My _ is your _.", 2, ["friend", "frend"]),
            "no blank": ("She is my best friend.", 2, ["friend", "frend"]),
            "a sentence too wide for its button": ("She is my very best and oldest _ of all.", 2,
                                                   ["friend", "frend"]),
            "a sentence that opens with the blank": ("_ of mine.", 2, ["friend", "frend"]),
            "an article that does not fit the word": ("An _ of mine.", 2, ["friend", "frend"]),
            "a wrong word far from the right one": ("She is my best _.", 2, ["friend", "pal"]),
        }
        for what, (sentence, kind, options) in cases.items():
            with self.subTest(what):
                self.assertTrue(self.problems(sentence, kind, options))

    def test_a_tip_must_spell_the_word_and_fit_its_panel(self):
        self.assertTrue(self.problems("She is my best _.", 2, ["friend", "frend"], tip="Think of the end."))
        self.assertEqual(self.problems("She is my best _.", 2, ["friend", "frend"], tip="f-r-i-e-n-d."), [])
        long_tip = "friend " + "and so on " * 120
        self.assertTrue(self.problems("She is my best _.", 2, ["friend", "frend"], tip=long_tip))


class Rounds(unittest.TestCase):
    def test_a_two_player_round_alternates_the_last_two_levels(self):
        self.assertEqual(check.two_player_levels([1, 2, 3, 5], 8), [1, 2, 3, 5, 3, 5, 3, 5])

    def test_segments_that_can_be_finished_or_outgrow_a_pool_are_found(self):
        sizes = {d: 60 for d in range(1, 11)}
        content = {"GameTime": 60, "LifeBonus": [50, 30, 10]}
        score = list(range(10, 30, 2))
        skill = {"StartSkill": 1}
        skill.update({str(k): {"Ref Score": [k - 1, k - 1 if k < 10 else 100000], "Segments": [1]}
                      for k in range(1, 11)})

        def problems(segments):
            P = check.Problems()
            check.check_tables(content, segments, score, skill, sizes, P)
            return P.items

        self.assertTrue(any("can be finished" in p for p in problems({"1": {"Difficulty": [1, 2] * 20}})))
        self.assertTrue(any("one game asks 61" in p for p in problems({"1": {"Difficulty": [1] * 61 + [2] * 30}})))
        self.assertFalse(any("Difficulty" in p or "finished" in p or "asks" in p
                             for p in problems({"1": {"Difficulty": [1, 2, 3] * 30}})))


if __name__ == "__main__":
    unittest.main()
