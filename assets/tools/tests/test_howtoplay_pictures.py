"""How-to-play pictures that show a board after a tap or the points of words, read back from what they draw and
held to their games' own rules, and the fingertips on them held to what they touch."""

import math
import re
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

    def test_fingertips_are_whole_and_hide_nothing_of_what_they_touch(self):
        ang = load("anagrams-game")

        def number(e, *names):
            return [float(e.get(n)) for n in names]

        def text_box(e):
            (x, y, size), n = number(e, "x", "y", "font-size"), len("".join(e.itertext()))
            # the renderer sets text on its baseline; a letter is about 0.6 of the size wide
            left = x if e.get("text-anchor") == "start" else x - 0.3 * size * n
            return left, y - 0.75 * size, left + 0.6 * size * n, y + 0.25 * size

        def line_boxes(e):
            half = float(e.get("stroke-width")) / 2
            points = [tuple(map(float, p.strip("ML").split(","))) for p in e.get("d").split(" ")]
            return [(x - half, y - half, x + half, y + half) for (x0, y0), (x1, y1) in zip(points, points[1:])
                    for x, y in ((x0 + (x1 - x0) * k / 10, y0 + (y1 - y0) * k / 10) for k in range(11))]

        def polygon_box(e):
            xs, ys = zip(*(map(float, p.split(",")) for p in e.get("points").split()))
            return min(xs), min(ys), max(xs), max(ys)

        def around(boxes):
            lefts, tops, rights, bottoms = zip(*boxes)
            return min(lefts), min(tops), max(rights), max(bottoms)

        def gap(x, y, box):
            """How far (x, y) lies outside a box."""
            left, top, right, bottom = box
            return math.hypot(max(left - x, 0, x - right), max(top - y, 0, y - bottom))

        def inside(box, outer):
            return outer[0] <= box[0] and outer[1] <= box[1] and box[2] <= outer[2] and box[3] <= outer[3]

        def button_of(picture, mark):
            """How far a point lies outside the smallest rectangle or disc drawn under a mark: the button it
            labels."""
            shapes = [((x, y, x + w, y + h), lambda px, py, b=(x, y, x + w, y + h): gap(px, py, b))
                      for x, y, w, h in (number(e, "x", "y", "width", "height") for e in elements(picture, "rect"))]
            shapes += [((x - r, y - r, x + r, y + r),
                        lambda px, py, c=(x, y, r): max(math.hypot(px - c[0], py - c[1]) - c[2], 0))
                       for x, y, r in (number(e, "cx", "cy", "r") for e in elements(picture, "circle"))]
            _, distance = min((s for s in shapes if inside(mark, s[0])),
                              key=lambda s: (s[0][2] - s[0][0]) * (s[0][3] - s[0][1]))
            return distance

        for page in (ang.page_one, ang.page_three):
            with self.subTest(page.__name__):
                body = page(self.POINTS)
                picture = re.sub(r"<circle [^>]*#212121[^>]*/>", "", body)     # all but the fingertips
                texts_drawn = elements(picture, "text")
                glyph = [polygon_box(e) for e in elements(picture, "polygon")]
                lines = [line_boxes(e) for e in elements(picture, "path")]
                marks = [text_box(e) for e in texts_drawn] + glyph + [b for boxes in lines for b in boxes]
                # what is touched: the submit button on page one; the back-space key (its glyph and the cross
                # on it) and the shuffle button (its two arrows) on page three
                if page is ang.page_one:
                    touched = [text_box(e) for e in texts_drawn if "".join(e.itertext()) == "SUBMIT"]
                else:
                    self.assertEqual(len(glyph), 1)
                    touched = glyph + [around([b for boxes in lines for b in boxes if not inside(b, glyph[0])])]
                buttons = [button_of(picture, mark) for mark in touched]
                dots = [number(e, "cx", "cy", "r") for e in elements(body, "circle") if e.get("fill") == "#212121"]
                rings = [number(e, "cx", "cy", "r", "stroke-width") for e in elements(body, "circle")
                         if e.get("stroke") == "#212121"]
                self.assertEqual(len(dots), len(touched))
                for x, y, r, width in rings:
                    # whole, on the card: its frame is drawn 2 px in from the picture's edge
                    self.assertTrue(inside((x - r - width / 2, y - r - width / 2, x + r + width / 2,
                                            y + r + width / 2), (2, 2, ang.W - 2, ang.H - 2)), (x, y))
                for x, y, r in dots:
                    self.assertGreater(min(gap(x, y, box) for box in marks), r, f"the dot at {(x, y)} hides a mark")
                for distance in buttons:
                    # one dot on each button, its middle half its radius over the button's edge at most
                    self.assertEqual(sum(distance(x, y) <= r / 2 for x, y, r in dots), 1)

if __name__ == "__main__":
    unittest.main()
