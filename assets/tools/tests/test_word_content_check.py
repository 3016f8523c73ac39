"""The content check of Grow, Anagrams and their dictionary finds what it is meant to find."""

import importlib.util
import unittest
from pathlib import Path

_source = importlib.util.spec_from_file_location("check_word_content",
                                                 Path(__file__).resolve().parent.parent / "check_word_content.py")
check = importlib.util.module_from_spec(_source)
_source.loader.exec_module(check)


def found(problems, text):
    return any(text in p for p in problems.items)


class Dictionary(unittest.TestCase):
    WORDS = {"apple", "apples", "bat", "bats"}

    def problems_of(self, members):
        dictionary = {c.upper(): [] for c in check.LETTERS}
        dictionary.update(members)
        problems = check.Problems()
        check.check_dictionary(dictionary, self.WORDS, problems, minimum=4, must_accept=[])
        return problems

    def test_the_word_list_as_built_passes(self):
        self.assertEqual(self.problems_of({"A": ["apple", "apples"], "B": ["bat", "bats"]}).items, [])

    def test_faults_a_reader_would_trip_on_are_found(self):
        cases = [
            ({"A": ["apples", "apple"], "B": ["bat", "bats"]}, "not sorted"),           # halving would miss
            ({"A": ["apple", "apple", "apples"], "B": ["bat", "bats"]}, "not sorted"),  # a word twice
            ({"A": ["apple", "apples", "bat"], "B": ["bats"]}, "under their first letter"),
            ({"A": ["Apple", "apple", "apples"], "B": ["bat", "bats"]}, "lower-case"),
            ({"A": ["apple"], "B": ["bat", "bats"]}, "missing"),
            ({"A": ["apple", "apples", "applz"], "B": ["bat", "bats"]}, "outside the word lists"),
        ]
        for members, message in cases:
            with self.subTest(members=members):
                self.assertTrue(found(self.problems_of(members), message), self.problems_of(members).items)


class GrowPoints(unittest.TestCase):
    def table(self, factors):
        return [[n + 3, f] for n, f in enumerate(factors)] + [[n, 2.0] for n in range(3 + len(factors), 31)]

    def test_a_factor_that_loses_a_point_in_float_is_found(self):
        self.assertEqual(check.grow_points(0.125, 10), (22, 22))
        self.assertEqual(check.grow_points(1.06, 15), (120, 121))

    def test_bonus_tables_that_short_a_long_word_are_found(self):
        cases = [
            (self.table([0, 0.5, 0.25]), "smaller bonus"),
            (self.table([0, 0.5])[:4], "stop short"),
        ]
        for rows, message in cases:
            with self.subTest(message=message):
                problems = check.Problems()
                check.check_bonus_table("2LBonus", rows, 3, problems)
                self.assertTrue(found(problems, message), problems.items)
        problems = check.Problems()
        check.check_bonus_table("2LBonus", self.table([0, 0.125, 0.25]), 3, problems)
        self.assertEqual(problems.items, [])


class GrowSeedsAndSegments(unittest.TestCase):
    def test_seeds_out_of_rank_are_found(self):
        # BA begins more common words than CO here, so CO may not sit on an easier level than BA
        common = {"bad", "bag", "ban", "bar", "bat", "cod", "cog"}
        pool = {"TotalWords": [1] * 10, "TotalDiffObjects": 10}
        pool.update({str(d): [f"Q{chr(64 + d)}"] for d in range(1, 11)})
        pool["1"], pool["2"] = ["CO"], ["BA"]
        problems = check.Problems()
        check.check_seed_pool("GR_2LETTER", pool, 2, common, set(), problems)
        self.assertTrue(found(problems, "level 1 has a seed of 2 common words, level 2 one of 5"), problems.items)

    def test_a_first_period_of_three_letters_is_found(self):
        pools = {2: {1: ["AB", "AC"]}, 3: {1: ["ABC"]}}
        problems = check.Problems()
        check.check_grow_segments({"GameTime": 60, "1": [[2, [1]], [3, [1]]], "2": [[3, [1]], [2, [1]]]}, pools,
                                  problems)
        self.assertEqual([p for p in problems.items if "segment 1" in p], [])
        self.assertTrue(found(problems, "segment 2: the first period has 3 letters"), problems.items)


class LetterSets(unittest.TestCase):
    COMMON = {"garden", "danger", "ranged", "and", "are", "dare", "dear", "drag", "earn", "end", "era", "gear",
              "grade", "near", "nerd", "rag", "ran", "read", "red", "rage", "range", "den"}

    def problems_of(self, letters, accepted=None):
        content = {"GameTime": 90, "ScoreFactor": 1, "TotalObjects": 10}
        content.update({str(d): [] for d in range(1, 11)})
        content["1"] = [[1001] + list(letters)]
        six = {"adegnr": ["danger", "garden", "ranged"]}
        problems = check.Problems()
        check.check_letter_sets(content, self.COMMON, six, self.COMMON if accepted is None else accepted, problems)
        return problems

    def test_a_good_set_passes_its_own_checks(self):
        problems = self.problems_of("RGEDNA")
        self.assertEqual([p for p in problems.items if "entry" in p], [])

    def test_faults_of_a_set_are_found(self):
        cases = [
            ("GARDEN", None, "dealt as the word garden"),
            ("RGEDNS", None, "no common six-letter word"),
            ("RGEDNA", self.COMMON - {"rage"}, "the dictionary refuses ['rage']"),
            ("RGEDNa", None, "not [id, six upper-case letters]"),
        ]
        for letters, accepted, message in cases:
            with self.subTest(letters=letters, message=message):
                problems = self.problems_of(letters, accepted)
                self.assertTrue(found(problems, message), problems.items)


if __name__ == "__main__":
    unittest.main()
