"""The focus games' content check finds what it is meant to find, on small files written here."""

import importlib.util
import json
import random
import tempfile
import unittest
from pathlib import Path

_source = importlib.util.spec_from_file_location(
    "check_focus_content", Path(__file__).resolve().parent.parent / "check_focus_content.py")
check = importlib.util.module_from_spec(_source)
_source.loader.exec_module(check)


def write(folder, name, value):
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value), encoding="ascii")


def run(game, files, change):
    change(files)
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, value in files.items():
            write(root, name, value)
        P = check.Problems()
        game(root, P)
        return P.found


# --- Zuvara Zud: one set of eleven difficulties, two boards each ---------------------------------------------

ZZ_SHAPES = {d: (3 + (d - 1) // 2, 2 + d // 2) for d in range(1, 12)}   # grid size, groups
ZZ_POOL = {d: 40 if d < 8 else 120 for d in range(1, 12)}               # the last eight levels repeat


def zz_board(rng, content_id, n, groups):
    tiles = list(range(1, n * n + 1))
    rng.shuffle(tiles)
    sizes = [n * n // groups] * groups
    sizes[0] += n * n - sum(sizes) + 1
    sizes[-1] -= 1
    parts, cut = [], 0
    for size in sizes:
        parts.append(sorted(tiles[cut:cut + size]))
        cut += size
    return [content_id, n] + parts


def zuvarazud_files():
    rng = random.Random(4)
    data = {"ColourCodes": [[30, 60, 200], [240, 200, 0], [210, 30, 70], [40, 180, 120], [35, 30, 30],
                            [240, 110, 230], [245, 130, 30]],
            "TotalQuestions": list(ZZ_POOL.values()), "Lives": [3], "Time": [60], "TotalDifficulties": 11}
    for d, (n, groups) in ZZ_SHAPES.items():
        pool, seen = [], set()
        while len(pool) < ZZ_POOL[d]:
            board = zz_board(rng, d * 1000 + len(pool), n, groups)
            if str(board[2:]) not in seen:
                seen.add(str(board[2:]))
                pool.append(board)
        data[str(d)] = pool
    return {"Jsons/ZuvaraZud/DorudUza_GroupDataJSON.json": data,
            "Jsons/ZuvaraZud/DorudUza_GroupDataSetJSON.json": [[1] + [[d, 2] for d in range(1, 12)]],
            "Jsons/ZuvaraZud/DorudUza_ScoreJSON.json": {"LifeBonus": [150, 100, 50], "Scores": list(range(10, 32, 2))}}


def zz(files):
    return files["Jsons/ZuvaraZud/DorudUza_GroupDataJSON.json"]


def zz_tie(files):
    groups = sorted(zz(files)["5"][3][2:], key=len, reverse=True)    # sizes 8, 6, 6, 5
    groups[1].append(groups[0].pop())                               # 7, 7, 6, 5


class ZuvaraZud(unittest.TestCase):
    def test_the_fixture_passes(self):
        self.assertEqual(run(check.check_zuvarazud, zuvarazud_files(), lambda f: None), [])

    def test_faults(self):
        cases = [
            (zz_tie, "share the largest size"),
            (lambda f: zz(f)["7"][0][2].append(zz(f)["7"][0][3][0]), "do not cover the grid"),
            (lambda f: zz(f)["ColourCodes"].__setitem__(2, [225, 225, 228]), "too near (221, 222, 226)"),
            (lambda f: zz(f)["ColourCodes"].__setitem__(0, [240, 120, 30]), "are too near"),
            (lambda f: zz(f)["ColourCodes"].__delitem__(slice(4, 7)), "more than the colour codes"),
            (lambda f: zz(f).__setitem__("TotalDifficulties", 10), "TotalDifficulties is 10"),
            (lambda f: f["Jsons/ZuvaraZud/DorudUza_GroupDataSetJSON.json"].append([2, [1, 3], [3, 3], [2, 3]]),
             "difficulties 1, 2, 3"),
            (lambda f: f["Jsons/ZuvaraZud/DorudUza_GroupDataSetJSON.json"].append([2, [1, 3], [2, 3]]), "not 3 to 11"),
            (lambda f: zz(f).__setitem__("11", zz(f)["11"][:40]), "pool 11 holds 40 boards"),
            (lambda f: f["Jsons/ZuvaraZud/DorudUza_ScoreJSON.json"].__setitem__("LifeBonus", [50, 100, 150]),
             "does not run best first"),
            (lambda f: zz(f)["3"].__setitem__(1, zz(f)["2"][0]), "no harder than"),
        ]
        for change, message in cases:
            with self.subTest(message):
                found = run(check.check_zuvarazud, zuvarazud_files(), change)
                self.assertTrue(any(message in p for p in found), found)


# --- Vuzovedi Ruve -------------------------------------------------------------------------------------------

def vuzovediruve_files():
    return {"Jsons/VuzovediRuve/TH_SegmentJSON.json": {"TotalLifes": [3], "ContentSets": [
                [1, [4, 5, 6, 8, 10, 12]], [2, [4, 4, 6, 9, 13, 16]]]},
            "Jsons/VuzovediRuve/TH_ScoreJSON.json": list(range(10, 75, 5))}


def vr_sets(files):
    return files["Jsons/VuzovediRuve/TH_SegmentJSON.json"]["ContentSets"]


class VuzovediRuve(unittest.TestCase):
    def test_the_fixture_passes(self):
        self.assertEqual(run(check.check_vuzovediruve, vuzovediruve_files(), lambda f: None), [])

    def test_faults(self):
        cases = [
            (lambda f: vr_sets(f)[0].__setitem__(1, [4, 5]), "fewer than three levels"),
            (lambda f: vr_sets(f)[0][1].append(17), "outside 4 to 16"),
            (lambda f: vr_sets(f)[0][1].insert(0, 3), "outside 4 to 16"),
            (lambda f: f["Jsons/VuzovediRuve/TH_ScoreJSON.json"].pop(), "does not cover"),
            (lambda f: f["Jsons/VuzovediRuve/TH_SegmentJSON.json"].__setitem__("TotalLifes", [11]), "heart row"),
        ]
        for change, message in cases:
            with self.subTest(message):
                found = run(check.check_vuzovediruve, vuzovediruve_files(), change)
                self.assertTrue(any(message in p for p in found), found)


# --- Zuzi Raro: the lists and tables (the cards are held on the built pictures) -------------------------------

def zuziraro_files():
    def stack(k, i):
        return [1 + (i + j) % k for j in range(12)]
    content = {"NewImageTimeFrequency": [20, 40], "ImagesIDSets": [[f"K{r}{c}" for c in range(4)] for r in range(6)]}
    stacks, sets, first = {}, {}, 1
    for k in (2, 3, 4):
        stacks[k] = [[first + i, stack(k, i)] for i in range(10)]
        sets[k] = [[100 * k + 1, [first + i for i in range(10)]]]
        first += 10
    for k in (2, 3, 4):
        content[f"{k}ImageStackSets"] = sets[k]
    for k in (2, 3, 4):
        content[f"{k}ImageStack"] = stacks[k]
    content.update({"Life": 3, "GameTime": 60})
    content.update({key: f"ZuziRaro/{key}" for row in content["ImagesIDSets"] for key in row})
    return {"Jsons/ZuziRaro/Content.json": content,
            "Jsons/ZuziRaro/Score.json": {"Scores": [10, 15, 20], "Bonus": {"2": [1, 2, 3], "3": [2, 3, 4],
                                          "4": [3, 4, 5]}, "Bonus Attempts": [5, 10, 20], "LifeBonus": [50, 100, 150]}}


def zr(files):
    return files["Jsons/ZuziRaro/Content.json"]


def zr_score(files):
    return files["Jsons/ZuziRaro/Score.json"]


class ZuziRaro(unittest.TestCase):
    def setUp(self):
        self.cards, check.zr_cards = check.zr_cards, lambda root, content, P: None

    def tearDown(self):
        check.zr_cards = self.cards

    def test_the_fixture_passes(self):
        self.assertEqual(run(check.check_zuziraro, zuziraro_files(), lambda f: None), [])

    def test_faults(self):
        cases = [
            (lambda f: zr(f)["3ImageStack"][0][1].__setitem__(0, 4), "category 1 to 3"),
            # stack ids run on across the lists: id 1 is a two-category stack
            (lambda f: zr(f)["3ImageStackSets"][0][1].__setitem__(0, 1), "stack id outside 11 to 20"),
            (lambda f: zr(f)["4ImageStackSets"][0].__setitem__(1, [21, 22, 23]), "five answers a second"),
            (lambda f: zr(f)["2ImageStack"][0].__setitem__(1, [1] * 12), "runs of"),
            (lambda f: zr(f)["ImagesIDSets"].pop(), "6 or more sets"),
            (lambda f: zr(f).__setitem__("NewImageTimeFrequency", [40, 20]), "before the fourth"),
            (lambda f: zr_score(f).__setitem__("Bonus Attempts", [0, 5, 10]), "from at least 1"),
            (lambda f: zr_score(f)["Bonus"].__setitem__("3", [2, 3]), "Bonus 3"),
            (lambda f: zr_score(f).__setitem__("LifeBonus", [150, 100, 50]), "worst first"),
        ]
        for change, message in cases:
            with self.subTest(message):
                found = run(check.check_zuziraro, zuziraro_files(), change)
                self.assertTrue(any(message in p for p in found), found)


if __name__ == "__main__":
    unittest.main()
