"""The content check of DazoZuz and RizEro finds what it is meant to find."""

import importlib.util
import json
import tempfile
import unittest
from pathlib import Path

_source = importlib.util.spec_from_file_location(
    "check_dazozuz_rizero_content", Path(__file__).resolve().parent.parent / "check_dazozuz_rizero_content.py")
check = importlib.util.module_from_spec(_source)
_source.loader.exec_module(check)

WORDNET = Path("/usr/share/wordnet")
LATO = Path("/usr/share/fonts/truetype/lato")


def write(folder, name, value):
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value), encoding="ascii")


def skill_table(segments_per_level):
    table = {"StartSkill": 1}
    for level in range(1, 11):
        high = level * 100 - 1 if level < 10 else 100000
        table[str(level)] = {"Ref Score": [(level - 1) * 100, high], "Segments": segments_per_level(level)}
    return table


def dazozuz_files(folder, change=None):
    """A small set of files that passes, with one member changed by change(files)."""
    files = {
        "Score.json": {"GameLife": 3, "GameTime": 60, "LifeBonus": [10, 20, 30],
                       "SynonymsScore": list(range(10, 30, 2)), "AntonymsScore": list(range(10, 30, 2))},
        "Synonyms.json": {"TotalObjects": 10, "SYNONYM": {
            f"S{L}": [[1000 + 100 * L + i, f"s{L}x{i}", "a", "b", "c", "d"] for i in range(30)] for L in range(1, 11)}},
        "Antonyms.json": {"TotalObjects": 10, "ANTONYM": {
            f"A{L}": [[2000 + 100 * L + i, f"a{L}x{i}", "a", "b", "c", "d"] for i in range(30)] for L in range(1, 11)}},
        "Segment.json": [{"Questions": [("S" if q % 2 else "A") + str(s % 10 + 1) for q in range(30)]}
                         for s in range(20)],
        "SkillTable.json": skill_table(lambda level: [level, 10 + level]),
    }
    if change:
        change(files)
    for name, value in files.items():
        write(folder, "Jsons/DazoZuz/" + name, value)


def dazozuz_problems(change=None):
    with tempfile.TemporaryDirectory() as tmp:
        dazozuz_files(Path(tmp), change)
        P = check.Problems()
        check.check_dazozuz(Path(tmp), None, P)
        return P.items


class DazoZuzTables(unittest.TestCase):
    def test_sound_files_pass(self):
        self.assertEqual(dazozuz_problems(), [])

    def test_faults_that_the_composers_would_trip_on_are_found(self):
        def set_member(file, *path, value):
            def change(files):
                node = files[file]
                for key in path[:-1]:
                    node = node[key]
                node[path[-1]] = value
            return change

        cases = {
            "best first bonus": (set_member("Score.json", "LifeBonus", value=[30, 20, 10]), "LifeBonus"),
            "segment as an array": (set_member("Segment.json", 0, value=["Q", ["S1"] * 30]), "not an object"),
            "too few questions for the time": (set_member("Segment.json", 1, value={"Q": ["S1", "A1"] * 5}),
                                               "questions for 60 s"),
            "more questions of a level than its pool": (set_member("Segment.json", 2, value={"Q": ["S1"] * 31
                                                                                              + ["A1"]}),
                                                        "pool has 30"),
            "a level its pools lack": (set_member("Segment.json", 3, value={"Q": ["S11", "A1"] * 15}), "asks S11"),
            "an id in both files": (set_member("Antonyms.json", "ANTONYM", "A1", 0, value=[1100, "x", "a", "b", "c",
                                                                                        "d"]), "also in S1"),
            "a short pool": (set_member("Synonyms.json", "SYNONYM", "S4", value=[]), "wanted 30"),
            "a segment never chosen": (set_member("SkillTable.json", "10", "Segments", value=[10]), "never chosen"),
        }
        for name, (change, expected) in cases.items():
            with self.subTest(name):
                problems = dazozuz_problems(change)
                self.assertTrue(any(expected in p for p in problems), problems)


@unittest.skipUnless((WORDNET / "data.adj").is_file(), "WordNet is not installed")
class WordMeanings(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wn = check.WordNet(WORDNET)

    def problems(self, kind, *item):
        P = check.Problems()
        check.check_pool_words(kind, 1, [list(item)], self.wn, P)
        return P.items

    def test_a_sound_item_of_each_kind_passes(self):
        self.assertEqual(self.problems("S", 1, "big", "large", "small", "thin", "weak"), [])
        self.assertEqual(self.problems("A", 2, "hot", "cold", "warm", "new", "loud"), [])

    def test_a_wrong_option_that_also_fits_is_found(self):
        self.assertTrue(any("'huge'" in p for p in self.problems("S", 1, "big", "large", "small", "huge", "weak")))
        self.assertTrue(any("'cold'" in p for p in self.problems("A", 2, "hot", "new", "warm", "cold", "loud")))

    def test_a_right_answer_that_does_not_fit_is_found(self):
        self.assertTrue(any("does not make" in p for p in self.problems("S", 1, "big", "small", "thin", "weak",
                                                                        "loud")))
        self.assertTrue(any("does not make" in p for p in self.problems("A", 2, "hot", "warm", "new", "loud",
                                                                        "tall")))

    def test_a_word_outside_the_lexicon_is_found(self):
        self.assertTrue(any("not in WordNet" in p for p in self.problems("S", 1, "big", "large", "smol", "thin",
                                                                         "weak")))


@unittest.skipUnless((LATO / "Lato-Medium.ttf").is_file(), "the Lato fonts are not installed")
class SentenceLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = check.Font(LATO / "Lato-Medium.ttf")

    def test_lines_break_after_a_space_and_a_long_word_between_letters(self):
        text = "word " * 30
        lines = check.wrap(self.font, text, 35.2, 500)
        self.assertGreater(len(lines), 1)
        self.assertTrue(all(text[end - 1] == " " for _, end, _ in lines))
        self.assertTrue(all(width <= 500 for _, _, width in lines))
        long = check.wrap(self.font, "x" * 60, 35.2, 500)
        self.assertGreater(len(long), 1)
        self.assertEqual(sum(end - start for start, end, _ in long), 60)

    def test_a_round_reads_the_list_once_then_swings_between_its_last_two(self):
        self.assertEqual(check.served_levels([1, 2, 3], 7), [1, 2, 3, 2, 3, 2, 3])
        self.assertEqual(check.served_levels([2, 5], 4), [2, 5, 2, 5])

    def test_sentences_that_do_not_fit_or_cut_a_word_are_found(self):
        long = "This sentence goes on " + "and on " * 20 + "and on."
        pool = [[1, "She go to school.", [4, 5], "false", "goes", "With she the verb is goes."],
                [2, "The cat sleeps.", [4, 6], "true", "cat"],
                [3, long, [0, 3], "true", "This"],
                [4, "He don't like it.", [3, 6], "false", "doesn't", "The verb with he is doesn't."]]
        cases = {"a fine pool": (pool[:2], None),
                 "too long": ([pool[0], pool[2]], "lines do not fit"),
                 "a span inside a word": ([pool[1], [5, "The cat sleeps.", [4, 5], "true", "ca"]], "cuts a word"),
                 "a fault without its explanation": ([pool[1], pool[3][:5]], "explains its fault")}
        for name, (items, expected) in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                folder = Path(tmp)
                for font in ("Lato-Medium.ttf", "Lato-Regular.ttf"):
                    (folder / "fonts").mkdir(exist_ok=True)
                    (folder / "fonts" / font).symlink_to(LATO / font)
                content = {"TotalQuestions": [len(items)] * 10}
                for d in range(1, 11):
                    content[str(d)] = [[d * 100 + e[0]] + e[1:] for e in items]
                write(folder, "Jsons/RizEro/Content.json", content)
                write(folder, "Jsons/RizEro/Score.json", list(range(10, 30, 2)))
                write(folder, "Jsons/RizEro/Segment.json", {str(s): {"Difficulty": [1, 2]} for s in range(1, 20)})
                write(folder, "Jsons/WordClass/WC_SkillTable.json", skill_table(lambda level: [level, 10 + level]))
                P = check.Problems()
                check.check_rizero(folder, P)
                # segment 20 of the shared skill table is missing from every fixture, whose pools are small
                self.assertTrue(any("segment 20 of game id 5" in p for p in P.items), P.items)
                small = ("segment 20", "sentences of level", "Content.json: 20 sentences")
                others = [p for p in P.items if not any(m in p for m in small)]
                if expected is None:
                    self.assertEqual(others, [])
                else:
                    self.assertTrue(any(expected in p for p in others), others)


if __name__ == "__main__":
    unittest.main()
