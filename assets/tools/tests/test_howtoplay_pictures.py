"""How-to-play pictures that show a board after a tap or the points of words, read back from what they draw and
held to their games' own rules."""

import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from qbassets import draw
from qbassets.builder import load_module

_assets = Path(__file__).resolve().parent.parent.parent
SVG = "{http://www.w3.org/2000/svg}"


def load(folder):
    return load_module(f"pictures_of_{folder.replace('-', '_')}", _assets / folder / "build.py")


def elements(body, tag):
    return [e for e in ElementTree.fromstring(f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>').iter()
            if e.tag == SVG + tag]


def texts(body):
    """(text, size, family) of every line of text, in drawing order."""
    return [("".join(e.itertext()), float(e.get("font-size")), e.get("font-family")) for e in elements(body, "text")]


class DazaRarozoTest(unittest.TestCase):
    def test_after_a_wrong_tap_every_lit_tile_is_found_or_shown_faint(self):
        tr = load("dazararozo-game")
        face = draw._num(tr.CELL * 0.905)     # a tile's face, as its width is written

        def faces(body):
            fills = [e.get("fill") for e in elements(body, "rect") if e.get("width") == face]
            return fills.count(tr.RED), fills.count(tr.FAINT), len(fills)

        lit, faint, tiles = faces(tr.page_one())
        self.assertEqual((faint, tiles), (0, tr.SIDE * tr.SIDE))
        found, missed, _ = faces(tr.page_three())
        # the game lights every pattern tile not yet found, faintly; the found ones stay lit
        self.assertGreater(found, 0)
        self.assertGreater(missed, 0)
        self.assertEqual(found + missed, lit)

    def test_the_fingertip_touches_the_tile_it_taps(self):
        tr = load("dazararozo-game")
        half_face = tr.CELL * 0.905 / 2
        # page two: the next tile of the pattern; page three: the wrong tile, on the board turned a quarter
        for page, tile, turn in ((tr.page_two, 15, 0), (tr.page_three, tr.WRONG, 90)):
            with self.subTest(page.__name__):
                dots = [e for e in elements(page(), "circle") if e.get("fill") == tr.INK]
                self.assertEqual(len(dots), 1)
                x, y, r = (float(dots[0].get(a)) for a in ("cx", "cy", "r"))
                cx, cy = tr.centre(tile, turn)
                # the dot lies on that tile's face, clear of its neighbours
                self.assertLessEqual(max(abs(x - cx), abs(y - cy)) + r, half_face)


class GrowTest(unittest.TestCase):
    def test_page_two_shows_the_points_the_game_gives(self):
        # Worked out by hand from the shipped Score.json at level 1 (a base of 10 for a two-letter seed, 15 for a
        # three-letter one) and the game's rule: the bonus factor of the word's length times 100, plus the base,
        # cut to a whole number. BA: BAT 0 + 10, BANANA 37.5 + 10; STR: STRONG 25 + 15, STRANGER 50 + 15.
        worked = {"BAT": "+10", "BANANA": "+47", "STRONG": "+40", "STRANGER": "+65"}
        grow = load("grow")
        self.assertEqual(grow.pictures.PAGE_TWO_LEVEL, 1)
        self.assertEqual([w for _, words in grow.pictures.PAGE_TWO_PERIODS for w in words], list(worked))
        shown = [t for t, _, _ in texts(grow.pictures.page_two(grow.score_table()))]
        for word, points in worked.items():
            with self.subTest(word):
                self.assertIn(word, shown)
                self.assertEqual(shown[shown.index(word) + 1], points)


class AnagramsTest(unittest.TestCase):
    # Letter points unlike the shipped ones, so that nothing drawn can be a number written in by hand.
    POINTS = dict.fromkeys("abcdefghijklmnopqrstuvwxyz", 9) | {"t": 3, "w": 8, "e": 1, "n": 4, "s": 5, "i": 6}

    @classmethod
    def worth(cls, word):
        """What the game adds for a found word: its letters' points, ten more for all six, times its length."""
        return (sum(cls.POINTS[c] for c in word.lower()) + (10 if len(word) == 6 else 0)) * len(word)

    def test_keys_and_scores_follow_the_letter_points(self):
        ang = load("anagrams-game")
        for page in (ang.page_one, ang.page_two, ang.page_three):
            with self.subTest(page.__name__):
                lines = texts(page(self.POINTS))
                keys = [(t, lines[i + 1][0]) for i, (t, size, _) in enumerate(lines)
                        if size == 30 and i + 1 < len(lines) and lines[i + 1][1] == 14]
                self.assertTrue(keys)
                for letter, points in keys:
                    self.assertEqual(points, str(self.POINTS[letter.lower()]), letter)
                found = [t for t, size, _ in lines if size == 23]
                score = [t for t, _, family in lines if family == "Roboto Condensed"]
                self.assertEqual(score, [str(sum(self.worth(w) for w in found))], found)
        # beside the word of all six letters: what it scored
        lines = texts(ang.page_two(self.POINTS))
        self.assertEqual([t for t, _, _ in lines if t.startswith("+")], [f"+{self.worth(ang.SIX)}"])


if __name__ == "__main__":
    unittest.main()
