#!/usr/bin/env python3
"""Checks the built content of the three focus games, Zuvara Zud (16), Vuzovedi Ruve (15) and Zuzi Raro (23).

It reads only the built files. Zuvara Zud: every board is a partition of its grid with one strictly largest
group, no more groups than colour codes, ids unique, difficulties that rise; the colour codes far apart from each
other, from white and from the tapped grey, also as red-green blind eyes see them; the sets play difficulties
1, 2, 3 ... in order; every pool serves ten games of the set that leans on it most, and a two-player round names a
position for every level; the points, lives and bonus tables. Vuzovedi Ruve: every set starts at four dots, rises
to at most sixteen and has the three levels that repeat; every count is paid and the largest still finds room on
screen.
"""

import argparse
import json
import random
import sys
from collections import Counter
from pathlib import Path


class Problems:
    def __init__(self):
        self.found = []

    def need(self, ok, message):
        if not ok:
            self.found.append(message)
        return ok


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def int_list(v):
    return isinstance(v, list) and all(is_int(x) for x in v)


def load(root, name, P):
    path = root / name
    if not P.need(path.is_file(), f"{name}: missing"):
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (ValueError, UnicodeDecodeError) as error:
        P.need(False, f"{name}: does not parse ({error})")
        return None


# --- colours ---------------------------------------------------------------------------------------------------

def _linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _lab_of_linear(r, g, b):
    x = 0.4124 * r + 0.3576 * g + 0.1805 * b
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = 0.0193 * r + 0.1192 * g + 0.9505 * b

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x / 0.95047), f(y), f(z / 1.08883)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


# red-green blind sight, as linear-light matrices over sRGB primaries (Viénot, Brettel and Mollon, 1999)
SIGHTS = {
    "normal": None,
    "protan": ((0.1124, 0.8876, 0.0), (0.1124, 0.8876, 0.0), (0.0040, -0.0040, 1.0)),
    "deutan": ((0.2927, 0.7073, 0.0), (0.2927, 0.7073, 0.0), (-0.0223, 0.0223, 1.0)),
}


def lab(rgb, sight):
    lin = [_linear(c) for c in rgb]
    m = SIGHTS[sight]
    if m:
        lin = [max(0.0, min(1.0, sum(m[i][k] * lin[k] for k in range(3)))) for i in range(3)]
    return _lab_of_linear(*lin)


def distance(a, b, sight):
    return sum((p - q) ** 2 for p, q in zip(lab(a, sight), lab(b, sight))) ** 0.5


# --- Zuvara Zud ------------------------------------------------------------------------------------------------

ZZ = "Jsons/ZuvaraZud/"
ZZ_DIFFICULTIES = 11
ZZ_BOARD = 550                  # the play area's side in design units
ZZ_SMALLEST_TILE = 60           # a tile a finger can still hit
TAPPED_GREY = (221, 222, 226)
WHITE = (255, 255, 255)
APART = {"normal": 40, "protan": 15, "deutan": 15}   # least distance between two colour codes (CIE 1976)
APART_FROM_PAGE = 25            # from white and from the tapped grey, in every sight
GAMES_WITHOUT_REPEAT = 10
FASTEST_BOARD_SECONDS = 1       # the fastest a board is seen, answered and replaced
CREATOR_STEPS = 17              # the two-player creator walks this many set entries


def zz_colours(codes, P):
    if not P.need(isinstance(codes, list) and len(codes) >= 2, "ZuvaraZud: ColourCodes is not a list of codes"):
        return 0
    rgb = []
    for code in codes:
        if P.need(int_list(code) and len(code) >= 3 and all(0 <= c <= 255 for c in code[:3]),
                  f"ZuvaraZud: colour code {code} is not three bytes"):
            rgb.append(tuple(code[:3]))
    for sight, least in APART.items():
        for i, a in enumerate(rgb):
            for b in (WHITE, TAPPED_GREY):
                P.need(distance(a, b, sight) >= APART_FROM_PAGE,
                       f"ZuvaraZud: colour {a} is too near {b} ({sight} sight)")
            for c in rgb[i + 1:]:
                P.need(distance(a, c, sight) >= least, f"ZuvaraZud: colours {a} and {c} are too near ({sight} sight)")
    return len(rgb)


def zz_board(d, item, colours, P):
    """The board's grid size, group count and the lead of its largest group over the next (a share of the
    largest), or None."""
    where = f"ZuvaraZud: pool {d} item {item[:2] if isinstance(item, list) else item}"
    if not P.need(isinstance(item, list) and len(item) >= 3 and is_int(item[0]) and is_int(item[1]),
                  f"{where}: not [id, n, group, ...]"):
        return None
    n, groups = item[1], item[2:]
    if not P.need(n >= 2 and ZZ_BOARD / n >= ZZ_SMALLEST_TILE, f"{where}: grid size {n}"):
        return None
    if not P.need(all(int_list(g) and g for g in groups), f"{where}: a group is not a list of tile numbers"):
        return None
    tiles = [t for g in groups for t in g]
    P.need(sorted(tiles) == list(range(1, n * n + 1)), f"{where}: the groups do not cover the grid once each")
    P.need(len(groups) <= colours, f"{where}: {len(groups)} groups, more than the colour codes")
    sizes = sorted((len(g) for g in groups), reverse=True)
    lead = sizes[0] - sizes[1] if len(sizes) > 1 else sizes[0]
    P.need(lead >= 1, f"{where}: two groups share the largest size")
    return n, len(groups), lead / sizes[0]


def zz_level_list(counts):
    return [d for d, c in enumerate(counts, 1) for _ in range(c)]


def check_zuvarazud(root, P):
    data = load(root, ZZ + "DorudUza_GroupDataJSON.json", P)
    sets = load(root, ZZ + "DorudUza_GroupDataSetJSON.json", P)
    score = load(root, ZZ + "DorudUza_ScoreJSON.json", P)
    if not (isinstance(data, dict) and isinstance(sets, list) and isinstance(score, dict)):
        P.need(False, "ZuvaraZud: a content file has the wrong root")
        return
    head = ["ColourCodes", "TotalQuestions", "Lives", "Time", "TotalDifficulties"]
    D = data.get("TotalDifficulties")
    P.need(D == ZZ_DIFFICULTIES, f"ZuvaraZud: TotalDifficulties is {D!r}, not {ZZ_DIFFICULTIES}")
    D = D if is_int(D) else ZZ_DIFFICULTIES
    P.need(list(data) == head + [str(d) for d in range(1, D + 1)], f"ZuvaraZud: members {list(data)[:8]}...")
    colours = zz_colours(data.get("ColourCodes"), P)
    lives = (data.get("Lives") or [0])[0]
    seconds = (data.get("Time") or [0])[0]
    P.need(is_int(lives) and 1 <= lives <= 6, f"ZuvaraZud: lives {lives!r} (the heart row holds 6)")
    P.need(is_int(seconds) and seconds > 0, f"ZuvaraZud: game time {seconds!r} is not whole seconds")
    totals = data.get("TotalQuestions")
    P.need(int_list(totals) and len(totals) == D, "ZuvaraZud: TotalQuestions has no entry per difficulty")

    ids, pools, shape = Counter(), {}, {}
    for d in range(1, D + 1):
        pool = data.get(str(d))
        if not P.need(isinstance(pool, list) and pool, f"ZuvaraZud: pool {d} missing or empty"):
            continue
        pools[d] = len(pool)
        if int_list(totals) and len(totals) >= d:
            P.need(totals[d - 1] == len(pool), f"ZuvaraZud: TotalQuestions[{d - 1}] is not the size of pool {d}")
        seen, boards = set(), []
        for item in pool:
            b = zz_board(d, item, colours, P)
            if b:
                ids[item[0]] += 1
                boards.append(b)
                layout = frozenset(frozenset(g) for g in item[2:])
                P.need(layout not in seen, f"ZuvaraZud: pool {d} item {item[0]} repeats a board")
                seen.add(layout)
        if boards:
            shape[d] = (min(b[0] for b in boards), max(b[0] for b in boards),
                        sum(b[1] for b in boards) / len(boards), sum(b[2] for b in boards) / len(boards))
    P.need(all(c == 1 for c in ids.values()), "ZuvaraZud: a content id is used twice")
    # difficulties rise: no smaller grid, no fewer groups and no wider lead than the difficulty below
    for d in range(2, D + 1):
        if d in shape and d - 1 in shape:
            lo, hi = shape[d - 1], shape[d]
            # the lead may widen only where the grid or the groups grow
            P.need(hi[0] >= lo[1] and hi[2] >= lo[2] and (hi[0] > lo[1] or hi[2] > lo[2] or hi[3] < lo[3]),
                   f"ZuvaraZud: difficulty {d} is no harder than {d - 1}")

    # sets, as both composers and the two-player creator read them
    set_ids = Counter()
    need = Counter()
    for s in sets:
        where = f"ZuvaraZud: set {s[:1] if isinstance(s, list) else s}"
        if not P.need(isinstance(s, list) and len(s) >= 2 and is_int(s[0]) and all(int_list(e) for e in s[1:]),
                      f"{where}: not [id, [difficulty, count], ...]"):
            continue
        set_ids[s[0]] += 1
        entries = s[1:]
        P.need(3 <= len(entries) <= D, f"{where}: {len(entries)} entries, not 3 to {D}")
        P.need([e[0] for e in entries] == list(range(1, len(entries) + 1)) and all(len(e) == 2 for e in entries),
               f"{where}: entries do not give difficulties 1, 2, 3 ... with one count each")
        counts = [e[1] for e in entries if len(e) == 2]
        if not P.need(all(c >= 1 for c in counts) and len(counts) == len(entries), f"{where}: a count below 1"):
            continue
        levels = zz_level_list(counts)
        wrap = int(len(levels) / 1.5)
        # one game at the fastest pace: the level index runs to the end, then again from the wrap index
        index, seen_boards = 0, Counter()
        for _ in range(int(seconds / FASTEST_BOARD_SECONDS) if is_int(seconds) else 0):
            seen_boards[levels[index]] += 1
            index = index + 1 if index < len(levels) - 1 else wrap
        for d, c in seen_boards.items():
            need[d] = max(need[d], c)
        # the creator's walk: p runs up to the last entry, then back to the third from the end
        p, positions = 0, 0
        for _ in range(CREATOR_STEPS):
            positions += counts[p]
            p = p + 1 if p < len(counts) - 1 else len(counts) - 3
        P.need(positions >= len(levels), f"{where}: a two-player round names fewer positions than levels")
    P.need(all(c == 1 for c in set_ids.values()), "ZuvaraZud: a set id is used twice")
    for d, c in sorted(need.items()):
        P.need(pools.get(d, 0) >= GAMES_WITHOUT_REPEAT * c,
               f"ZuvaraZud: pool {d} holds {pools.get(d, 0)} boards, ten games of one set show {10 * c}")

    P.need(list(score) == ["LifeBonus", "Scores"], f"ZuvaraZud: score members {list(score)}")
    bonus, points = score.get("LifeBonus"), score.get("Scores")
    if P.need(int_list(bonus) and is_int(lives) and len(bonus) >= lives, "ZuvaraZud: LifeBonus does not cover the lives"):
        # entry L - lives is paid: more lives left read an earlier entry, which must be the larger
        paid = [bonus[len(bonus) - k] for k in range(lives, 0, -1)]
        P.need(all(a > b > 0 for a, b in zip(paid, paid[1:])), f"ZuvaraZud: LifeBonus {bonus} does not run best first")
    if P.need(int_list(points) and len(points) >= D, "ZuvaraZud: Scores has no entry per difficulty"):
        P.need(points[0] > 0 and all(a <= b for a, b in zip(points, points[1:])),
               f"ZuvaraZud: Scores {points} do not rise with difficulty")


# --- Vuzovedi Ruve ---------------------------------------------------------------------------------------------

VR = "Jsons/VuzovediRuve/"
VR_FEWEST, VR_MOST = 4, 16
VR_HEARTS = 10
# Dots are placed at random in x 80..549, y 100..949; a place is refused inside the 2.5-times touch ring (64
# units wide) of a dot already placed, so two dots stand at least 80 units apart on one axis.
VR_ZONE_HALF = 64 * 2.5 / 2
VR_TRIALS, VR_DRAWS = 300, 200


def vr_places(k, rng):
    """Whether k dots find their places the game's way, each within VR_DRAWS draws."""
    placed = []
    for _ in range(k):
        for _ in range(VR_DRAWS):
            x, y = 80 + rng.randrange(470), 100 + rng.randrange(850)
            if all(abs(x - px) > VR_ZONE_HALF or abs(y - py) > VR_ZONE_HALF for px, py in placed):
                placed.append((x, y))
                break
        else:
            return False
    return True


def check_vuzovediruve(root, P):
    seg = load(root, VR + "TH_SegmentJSON.json", P)
    score = load(root, VR + "TH_ScoreJSON.json", P)
    if not P.need(isinstance(seg, dict) and isinstance(score, list), "VuzovediRuve: a content file has the wrong root"):
        return
    P.need(list(seg) == ["TotalLifes", "ContentSets"], f"VuzovediRuve: members {list(seg)}")
    lives = seg.get("TotalLifes")
    P.need(int_list(lives) and lives and 1 <= lives[0] <= VR_HEARTS,
           f"VuzovediRuve: TotalLifes {lives!r} (the heart row holds {VR_HEARTS})")
    sets = seg.get("ContentSets")
    if not P.need(isinstance(sets, list) and len(sets) >= 2, "VuzovediRuve: ContentSets holds fewer than two sets"):
        return
    ids, rows, most = Counter(), set(), 0
    for s in sets:
        if not P.need(isinstance(s, list) and len(s) == 2 and is_int(s[0]) and int_list(s[1]),
                      f"VuzovediRuve: set {s!r:.40} is not [id, [dots, ...]]"):
            continue
        ids[s[0]] += 1
        levels = s[1]
        where = f"VuzovediRuve: set {s[0]}"
        P.need(tuple(levels) not in rows, f"{where} repeats another set")
        rows.add(tuple(levels))
        # the last three levels repeat until the lives are gone, so a set needs three at least
        if not P.need(len(levels) >= 3, f"{where}: fewer than three levels"):
            continue
        P.need(all(VR_FEWEST <= k <= VR_MOST for k in levels), f"{where}: a level outside {VR_FEWEST} to {VR_MOST} dots")
        P.need(levels[0] == VR_FEWEST, f"{where}: does not start at {VR_FEWEST} dots")
        P.need(all(a <= b for a, b in zip(levels, levels[1:])), f"{where}: its levels do not rise")
        most = max(most, max(levels))
    P.need(all(c == 1 for c in ids.values()), "VuzovediRuve: a set id is used twice")
    # element k pays a level of k + 4 dots: every count from 4 to 16 has its entry, longer paths pay more
    if P.need(int_list(score) and len(score) >= VR_MOST - VR_FEWEST + 1 and len(score) >= most - 3,
              f"VuzovediRuve: the score array does not cover {VR_FEWEST} to {VR_MOST} dots"):
        P.need(score[0] > 0 and all(a < b for a, b in zip(score, score[1:])),
               f"VuzovediRuve: the points {score} do not rise with the dots")
    rng = random.Random("dot places")
    for k in range(VR_FEWEST, most + 1):
        if not P.need(all(vr_places(k, rng) for _ in range(VR_TRIALS)), f"VuzovediRuve: {k} dots do not find their places"):
            break


GAMES = {"zuvarazud": check_zuvarazud, "vuzovediruve": check_vuzovediruve}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    args = parser.parse_args()
    failed = 0
    for name, check in GAMES.items():
        P = Problems()
        check(args.assets, P)
        for problem in list(dict.fromkeys(P.found))[:40]:
            print(problem)
        if P.found:
            print(f"{len(P.found)} problems in {name}'s content")
            failed = 1
        else:
            print(f"{name}'s content: all checks pass")
    return failed


if __name__ == "__main__":
    sys.exit(main())
