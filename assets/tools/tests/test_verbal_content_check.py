"""The content check of Series Completion and the sentence-error game finds what it is meant to find."""

import importlib.util
import unittest
from pathlib import Path

_source = importlib.util.spec_from_file_location("check_verbal_content",
                                                 Path(__file__).resolve().parent.parent / "check_verbal_content.py")
check = importlib.util.module_from_spec(_source)
_source.loader.exec_module(check)


def problems_of(terms, answer, options):
    problems = check.Problems()
    check.check_series_item("item", terms, answer, options, problems)
    return problems.items


class SeriesReasoning(unittest.TestCase):
    def test_a_plain_series_passes(self):
        self.assertEqual(problems_of(["2", "4", "6", "8", "10", "?"], 2, ["13", "12", "11", "14"]), [])

    def test_a_wrong_answer_index_is_found(self):
        self.assertTrue(problems_of(["2", "4", "6", "8", "10", "?"], 1, ["13", "12", "11", "14"]))

    def test_two_readings_of_the_shown_terms_are_found(self):
        # 2, 4, 8, 16 doubles, but also multiplies by 2 and adds 4 in turn
        self.assertTrue(problems_of(["2", "4", "8", "16", "?"], 1, ["32", "30", "31", "33"]))

    def test_a_wrong_option_that_spells_the_answer_again_is_found(self):
        self.assertTrue(problems_of(["3", "6", "9", "12", "15", "?"], 1, ["18", "018", "17", "21"]))

    def test_letters_and_numbers_are_worked_out_part_by_part(self):
        self.assertEqual(problems_of(["A1", "C4", "E9", "G16", "I25", "?"], 3, ["K35", "J36", "K36", "L36"]), [])
        self.assertTrue(problems_of(["A1", "C4", "E9", "G16", "I25", "?"], 1, ["K35", "J36", "K36", "L36"]))

    def test_primes_need_enough_terms(self):
        # 3, 5, 7, 11, 13 also reads as steps 2, 2, 4 in turn (next 15)
        self.assertTrue(problems_of(["3", "5", "7", "11", "13", "?"], 1, ["17", "16", "18", "19"]))
        self.assertEqual(problems_of(["3", "5", "7", "11", "13", "17", "?"], 1, ["19", "21", "20", "23"]), [])

    def test_terms_of_different_shapes_fail(self):
        self.assertTrue(problems_of(["A", "B", "3", "D", "E", "?"], 1, ["F", "G", "H", "I"]))


class RoundOrder(unittest.TestCase):
    def test_the_last_two_difficulties_alternate(self):
        self.assertEqual(check.round_difficulties([2, 3, 5], 6), [2, 3, 5, 3, 5, 3])
        self.assertEqual(check.round_difficulties([4], 3), [4, 4, 4])


if __name__ == "__main__":
    unittest.main()
