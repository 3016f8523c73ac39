#!/usr/bin/env python3
"""Checks Vizu Dizo's built content (game id 18) from the built files alone.

Every pattern is laid on its grid and turned and mirrored here, with rules of this script's own: the four
patterns of an entry colour the same number of cells of one grid, are listed in ascending order without a
repeat (the game draws them by walking the sorted list), differ from each other under every quarter turn (any
of them may become the question once play comes round again) and are not one shape moved across the grid, and none looks the same after a half turn (the
right option would then be its own question). From level 4 on one wrong option is the mirror image of the
question. The levels grow harder, the colours stand apart from the empty cells, the pools hold ten games of
every group set without a repeat and give a two-player round distinct ids, and the tables serve every life.
"""

import argparse
import json
import sys
from pathlib import Path

from qbassets.checks import is_int

LEVELS = 10
OPTIONS = 4
EMPTY_CELL = (226, 226, 226)
MIN_CONTRAST = 3.0           # against the empty cells' grey
MIRROR_FROM = 4
MAX_LIVES = 6                # the hearts the game can show


class Problems:
    def __init__(self):
        self.found = []

    def need(self, ok, message):
        if not ok and message not in self.found:
            self.found.append(message)
        return ok


def int_list(v):
    return isinstance(v, list) and all(is_int(x) for x in v)


def as_points(cells, n):
    return {((c - 1) // n, (c - 1) % n) for c in cells}


def quarter(points, n):
    # clockwise on screen: the top row becomes the right column
    return {(col, n - 1 - row) for row, col in points}


def all_turns(points, n):
    seen, p = [], set(points)
    for _ in range(4):
        seen.append(frozenset(p))
        p = quarter(p, n)
    return seen


def moved_home(points):
    top = min(r for r, _ in points)
    left = min(c for _, c in points)
    return frozenset((r - top, c - left) for r, c in points)


def same_shape(a, b, n):
    """b is a turned, moved to another place on the grid, or both."""
    home = moved_home(b)
    return any(moved_home(t) == home for t in all_turns(a, n))


def flipped(points, n):
    return frozenset((row, n - 1 - col) for row, col in points)


def luminance(rgb):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def check(assets: Path):
    P = Problems()
    folder = assets / "Jsons" / "MindTurn"
    try:
        content = json.loads((folder / "Content.json").read_text())
        game = json.loads((folder / "GameData.json").read_text())
        score = json.loads((folder / "Score.json").read_text())
    except (OSError, ValueError) as e:
        return [f"cannot read the content: {e}"]

    # --- Content.json: the members in the order the file gives them, and their types.
    keys = list(content)
    P.need(keys[:5] == ["TotalQuestions", "Lives", "Time", "TotalDifficulties", "GroupSets"],
           f"Content.json begins with {keys[:5]}")
    P.need(keys[5:] == [str(d) for d in range(1, LEVELS + 1)], f"Content.json pools are {keys[5:]}")
    P.need(content.get("TotalDifficulties") == LEVELS and is_int(content.get("TotalDifficulties")),
           "TotalDifficulties is not 10")
    lives = content.get("Lives")
    time = content.get("Time")
    P.need(int_list(lives) and len(lives) >= 1 and 1 <= lives[0] <= MAX_LIVES, f"Lives {lives}")
    P.need(int_list(time) and len(time) >= 1 and time[0] > 0, f"Time {time} is not whole seconds above 0")
    lives = lives[0] if int_list(lives) and lives else 0
    seconds = time[0] if int_list(time) and time else 0

    pools = {d: content.get(str(d), []) for d in range(1, LEVELS + 1)}
    total = content.get("TotalQuestions")
    P.need(int_list(total) and total == [len(pools[d]) for d in range(1, LEVELS + 1)],
           "TotalQuestions does not give the length of each pool")

    # --- Score.json
    P.need(list(score) == ["LifeBonus", "Scores"], f"Score.json members {list(score)}")
    bonus, scores = score.get("LifeBonus"), score.get("Scores")
    P.need(int_list(bonus) and len(bonus) == lives, "LifeBonus does not hold one entry for each life")
    if int_list(bonus):
        # read from its end by the lives left: entry (length - lives), so the best comes first
        P.need(all(a > b for a, b in zip(bonus, bonus[1:])) and all(b > 0 for b in bonus),
               f"LifeBonus {bonus} does not fall from the best, first")
        P.need(all(0 <= len(bonus) - left < len(bonus) for left in range(1, lives + 1)),
               "a life count reads outside LifeBonus")
    P.need(int_list(scores) and len(scores) == LEVELS and all(s > 0 for s in scores)
           and all(a < b for a, b in zip(scores, scores[1:])), f"Scores {scores} do not rise over ten levels")

    # --- GameData.json
    P.need(list(game) == ["ColourCodes", "Contents"], f"GameData.json members {list(game)}")
    colours = game.get("ColourCodes", [])
    P.need(isinstance(colours, list) and len(colours) >= 2, "fewer than two colour codes")
    for code in colours:
        if P.need(int_list(code) and len(code) == 3 and all(0 <= v <= 255 for v in code), f"colour {code}"):
            P.need(contrast(code, EMPTY_CELL) >= MIN_CONTRAST,
                   f"colour {code} stands only {contrast(code, EMPTY_CELL):.2f}:1 from the empty cells")
    P.need(len({tuple(c) for c in colours if isinstance(c, list)}) == len(colours), "a colour code repeats")
    patterns = game.get("Contents", {})

    # --- Entries
    ids = set()
    shape = {}          # level -> list of (side, cells)
    mirrors_by_level = {}
    for d in range(1, LEVELS + 1):
        pool = pools[d]
        P.need(isinstance(pool, list) and len(pool) > 0, f"pool {d} is empty")
        questions = set()
        mirrored = 0
        for entry in pool:
            if not P.need(isinstance(entry, list) and len(entry) == 1 + OPTIONS and is_int(entry[0])
                          and all(isinstance(x, str) for x in entry[1:]), f"pool {d}: entry {entry!r}"):
                continue
            cid = entry[0]
            P.need(cid not in ids, f"content id {cid} repeats")
            ids.add(cid)
            read = []
            for name in entry[1:]:
                p = patterns.get(name)
                if not P.need(isinstance(p, list) and len(p) == 2 and is_int(p[0]) and int_list(p[1]),
                              f"{cid}: pattern {name} is missing or malformed"):
                    break
                read.append(p)
            if len(read) != OPTIONS:
                continue
            sides = {p[0] for p in read}
            if not P.need(len(sides) == 1, f"{cid}: patterns on grids of sides {sorted(sides)}"):
                continue
            n = read[0][0]
            P.need(2 <= n <= 6, f"{cid}: grid side {n}")
            counts = {len(p[1]) for p in read}
            P.need(len(counts) == 1, f"{cid}: patterns colour {sorted(counts)} cells")
            for name, (_, cells) in zip(entry[1:], read):
                P.need(cells == sorted(set(cells)), f"{cid}: {name} is not ascending without a repeat")
                P.need(all(1 <= c <= n * n for c in cells), f"{cid}: {name} names a cell outside its grid")
                P.need(0 < len(cells) < n * n, f"{cid}: {name} colours {len(cells)} of {n * n} cells")
            shapes = [as_points(p[1], n) for p in read]
            for i, a in enumerate(shapes):
                turned = all_turns(a, n)
                P.need(turned[2] != turned[0], f"{cid}: {entry[1 + i]} looks the same after a half turn")
                for j in range(i + 1, OPTIONS):
                    P.need(frozenset(shapes[j]) not in turned,
                           f"{cid}: {entry[1 + i]} and {entry[1 + j]} are one pattern turned")
                    P.need(not same_shape(a, shapes[j], n),
                           f"{cid}: {entry[1 + i]} and {entry[1 + j]} are one shape in two places")
            question = shapes[0]
            is_mirror = any(flipped(question, n) in all_turns(w, n) for w in shapes[1:])
            mirrored += is_mirror
            if d >= MIRROR_FROM:
                P.need(is_mirror, f"{cid}: level {d} offers no mirror image of the question")
            P.need(frozenset(question) not in questions, f"{cid}: the question repeats in pool {d}")
            questions.add(frozenset(question))
            shape.setdefault(d, []).append((n, len(read[0][1])))
        mirrors_by_level[d] = mirrored

    # --- Levels rise: never a smaller grid or fewer cells than the level before
    spans = []
    for d in range(1, LEVELS + 1):
        got = shape.get(d, [])
        spans.append((min(got) if got else (0, 0), max(got) if got else (0, 0)))
    for d in range(1, LEVELS):
        P.need(spans[d][0] >= spans[d - 1][1], f"level {d + 1} is no harder than level {d}")
    P.need(spans[-1][1] > spans[0][1], "the last level is no harder than the first")

    # --- Group sets
    sets = content.get("GroupSets", [])
    P.need(isinstance(sets, list) and len(sets) >= 2, "fewer than two group sets")
    set_ids = set()
    worst = {d: 0 for d in range(1, LEVELS + 1)}
    shortest = None
    for gs in sets:
        if not P.need(isinstance(gs, list) and len(gs) >= 2 and is_int(gs[0])
                      and all(int_list(g) and g for g in gs[1:]), f"group set {gs!r}"):
            continue
        P.need(gs[0] not in set_ids, f"group set id {gs[0]} repeats")
        set_ids.add(gs[0])
        levels = [v for g in gs[1:] for v in g]
        P.need(all(1 <= v <= LEVELS for v in levels), f"group set {gs[0]} names a level outside 1 to 10")
        P.need(levels[0] <= 2, f"group set {gs[0]} starts at level {levels[0]}")
        resume = int(len(levels) / 1.5)
        P.need(0 < resume < len(levels), f"group set {gs[0]} of {len(levels)} questions resumes at {resume}")
        shortest = len(levels) if shortest is None else min(shortest, len(levels))
        for d in range(1, LEVELS + 1):
            worst[d] = max(worst[d], levels.count(d))
    for d in range(1, LEVELS + 1):
        # ten single-player games of the hungriest set without a repeat; a two-player draw of distinct ids
        P.need(len(pools[d]) >= 10 * worst[d], f"pool {d} of {len(pools[d])} is short of ten games ({worst[d]} a game)")
    # a round outlasts the time for a quick player before it repeats: 2.4 s a question at the least
    if shortest is not None and seconds:
        P.need(shortest * 2.4 >= seconds / 2, f"a set of {shortest} questions repeats within half the time")

    # the other folders must not claim these names; the pictures the game draws must be there
    for name in ("MT_TopView.png", "MT_InsScreen_1.png", "MT_InsScreen_2.png", "overlay.png", "Circle.png",
                 "Tick.png", "Wrong_Tick.png", "Heart.png", "particle_big.png", "Sound/Mt_RightAnsSound.mp3",
                 "Sound/Mt_WrongAnsSound.mp3", "Sound/BeepLast5Seconds.mp3"):
        P.need((assets / name).is_file(), f"{name} is not built")
    return P.found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    args = parser.parse_args()
    found = check(args.assets)
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"{len(found)} problems in Vizu Dizo's content", file=sys.stderr)
        return 1
    print("Vizu Dizo content: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
