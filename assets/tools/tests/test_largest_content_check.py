"""Largest's content check holds the how-to-play picture's question to the game's reading of its options, and
reads the picture back from what its build file draws."""

import tempfile
import unittest
from fractions import Fraction
from pathlib import Path

from qbassets.builder import load_module

_tools = Path(__file__).resolve().parent.parent
check = load_module("check_largest_content", _tools / "check_largest_content.py")

SHIPPED = _tools.parent / "largest-game" / "build.py"

# The picture's question before it was first mended: half of 100 is 50, far above the tapped 62.5 %.
OLD = [("D0.45", [0.45]), ("F2/5", [2, 5]), ("C62.5", ["62.5"]), ("P1of4", [[4, 1], 0.25]),
       ("Thalfof100", ["half  100", 50])]


def problems(options, tapped, table=None):
    """What the check finds in a question; unless a value table is given, each option is taken to be shipped."""
    P = check.Problems()
    check.check_example(options, tapped, {n: m for n, m in options} if table is None else table, P)
    return P.found


class ExampleTest(unittest.TestCase):
    def test_the_shipped_picture_taps_the_largest(self):
        # that each option is shipped is held against the built value table by the content check itself
        example = load_module("largest_picture_source", SHIPPED)
        self.assertEqual(problems(example.EXAMPLE, example.EXAMPLE_TAPPED), [])

    def test_faults_are_found(self):
        cases = [
            ("the old picture: a worded amount far above the tapped percentage", OLD, "C62.5", "not the largest"),
            ("a tie at the top", OLD[:4] + [("F5/8", [5, 8])], "C62.5",
             "not the largest"),
            ("the runner-up too close", OLD[:4] + [("C61", ["61"])], "C62.5", "too close"),
            ("a pie carries a number other than its slices show (the game ranks it by the number)",
             OLD[:3] + [("P3of4", [[4, 3], 0.25]), ("Ta_tenthof5", ["a,tenth  5", 0.5])], "C62.5",
             "carries 0.25, but its slices show 3 of 4"),
            ("a worded amount that carries a value other than its words",
             OLD[:4] + [("Ta_tenthof5", ["a,tenth  5", 0.05])], "C62.5", "is not 1/2"),
            ("the tapped text is not on the picture", OLD, "C50", "not among"),
            ("four options for five places", OLD[:4], "C62.5", "pairs"),
        ]
        for what, options, tapped, expected in cases:
            with self.subTest(what):
                found = problems(options, tapped)
                self.assertTrue(any(expected in p for p in found), found)

    def test_every_option_is_one_the_game_ships(self):
        # the first mend's half of 1: below the tapped 62.5 % indeed, but no shipped amount is less than 2
        mended = OLD[:4] + [("Thalfof1", ["half  1", 0.5])]
        shipped = dict(OLD[:4]) | {"Thalfof2": ["half  2", 1], "Ta_tenthof5": ["a,tenth  5", 0.5]}
        cases = [
            ("an option no item of the game has", mended, shipped, "'Thalfof1' is no option the game ships"),
            ("a shipped text with another member", OLD[:4] + [("Thalfof2", ["half  2", 1.5])], shipped,
             "'Thalfof2' is ['half  2', 1.5], but the game ships ['half  2', 1]"),
        ]
        for what, options, table, expected in cases:
            with self.subTest(what):
                found = problems(options, "C62.5", table)
                self.assertTrue(any(expected in p for p in found), found)
        self.assertEqual(problems(OLD[:4] + [("Ta_tenthof5", ["a,tenth  5", 0.5])], "C62.5", shipped), [])


def drawn(source):
    """The buttons read back from what a build file of this source draws, and what the check finds in it."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "build.py"
        path.write_text(source, encoding="utf-8")
        P = check.Problems()
        made = check.draw_example(path, Path(folder) / "made", P)
        assert made, P.found
        buttons, _ = check.read_picture(made[1], P)
        check.check_picture(made[1], P)
        return [b[:3] for b in buttons], P.found


class PictureTest(unittest.TestCase):
    def test_the_shipped_picture_reads_as_drawn(self):
        buttons, found = drawn(SHIPPED.read_text(encoding="utf-8"))
        self.assertEqual(found, [])
        self.assertEqual(buttons, [("0.45", Fraction(9, 20), False), ("2/5", Fraction(2, 5), False),
                                   ("150%", Fraction(3, 2), True), ("a pie of 1 of 4", Fraction(1, 4), False),
                                   ("half OF 2", Fraction(1), False)])

    def test_drift_in_the_drawing_is_found(self):
        shipped = SHIPPED.read_text(encoding="utf-8")
        tapped_line = 'EXAMPLE_TAPPED = "C150"\n'
        amount_line = "draw.text(cx, cy + 38, amount, 28, fill=ink)"
        finger_line = "finger = x + 42, y + 44"
        cases = [
            ("the drawing writes another amount than the table's",
             (amount_line, 'draw.text(cx, cy + 38, "100", 28, fill=ink)'), "'half OF 100' is 50"),
            ("the table is changed after it is written",
             (tapped_line, tapped_line + 'EXAMPLE[4] = ("Thalfof100", ["half  100", 50])\n'), "'half OF 100' is 50"),
            ("another button is drawn tapped",
             (tapped_line, tapped_line + 'EXAMPLE_TAPPED = "D0.45"\n'), "the tapped '0.45' (9/20) is not the largest"),
            ("the fingertip on another button",
             ("if tapped:\n            " + finger_line, 'if name == "D0.45":\n            ' + finger_line),
             "the fingertip at (208, 110.6) is on ['0.45'], not on the green '150%' alone"),
            ("the fingertip beside the green button", (finger_line, "finger = x + 48, y + 50"),
             "the fingertip at (318, 275) is on no button"),
            ("a ring without its dot", ('body += draw.disc(*finger, 11, fill="#212121", opacity=0.55)', ""),
             "0 fingertips drawn"),
        ]
        for what, (before, after), expected in cases:
            with self.subTest(what):
                self.assertIn(before, shipped)
                _, found = drawn(shipped.replace(before, after, 1))
                self.assertTrue(any(expected in p for p in found), found)

    def test_a_button_is_read_as_a_player_reads_it(self):
        cases = [
            (["0.45"], 0, None, Fraction(9, 20)),
            (["62.5%"], 0, None, Fraction(5, 8)),
            (["2", "5"], 1, None, Fraction(2, 5)),
            (["2", "5"], 0, None, None),                 # two numbers without the bar between them
            (["half", "OF", "1"], 0, None, Fraction(1, 2)),
            (["a quarter", "OF", "8"], 0, None, Fraction(2)),
            (["25%", "OF", "80"], 0, None, Fraction(20)),
            (["a dozen", "OF", "2"], 0, None, None),
            ([], 0, (1, 4), Fraction(1, 4)),
            ([], 0, (0, 4), None),
        ]
        for lines, bars, slices, value in cases:
            with self.subTest(lines=lines, bars=bars, slices=slices):
                P = check.Problems()
                read = check.read_face(lines, bars, slices, "button", P)
                self.assertEqual(read and read[1], value, P.found)
                self.assertEqual(bool(P.found), value is None, P.found)


if __name__ == "__main__":
    unittest.main()
