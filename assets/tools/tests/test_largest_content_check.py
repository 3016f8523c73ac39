"""Largest's content check holds the how-to-play picture's question to the game's reading of its options."""

import importlib.util
import tempfile
import unittest
from pathlib import Path

_tools = Path(__file__).resolve().parent.parent
_source = importlib.util.spec_from_file_location("check_largest_content", _tools / "check_largest_content.py")
check = importlib.util.module_from_spec(_source)
_source.loader.exec_module(check)

SHIPPED = _tools.parent / "largest-game" / "build.py"

# The picture's question before it was mended: half of 100 is 50, far above the tapped 62.5 %.
OLD = [("D0.45", [0.45]), ("F2/5", [2, 5]), ("C62.5", ["62.5"]), ("P1of4", [[4, 1], 0.25]),
       ("Thalfof100", ["half  100", 50])]


def problems(options, tapped):
    P = check.Problems()
    check.check_example(options, tapped, P)
    return P.found


class ExampleTest(unittest.TestCase):
    def test_the_shipped_picture_taps_the_largest(self):
        P = check.Problems()
        example = check.load_example(SHIPPED, P)
        self.assertIsNotNone(example, P.found)
        check.check_example(*example, P)
        self.assertEqual(P.found, [])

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

    def test_the_table_is_read_as_data_from_the_build_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "build.py"
            path.write_text(f"import nothing_that_exists\nEXAMPLE = {OLD!r}\nEXAMPLE_TAPPED = 'C62.5'\n",
                            encoding="utf-8")
            P = check.Problems()
            self.assertEqual(check.load_example(path, P), (OLD, "C62.5"))
            path.write_text("EXAMPLE = make()\nEXAMPLE_TAPPED = 'C62.5'\n", encoding="utf-8")
            self.assertIsNone(check.load_example(path, P))
            self.assertTrue(any("plain data" in p for p in P.found), P.found)


if __name__ == "__main__":
    unittest.main()
