#!/usr/bin/env python3
"""Checks the built content of Zozar Evizi, Sequence and Memory Sequence as their composers read it.

It reads only the built files and knows nothing of how they were made. For each game it checks every
member the composers and the two-player round creators read, with its type and position; the counts
(ten levels, at least eight levels a group, three lives, whole-second game times, a life bonus of at
least three entries that runs best first); that every level, set, segment and score entry a table names
exists; that the content stays inside what the games can play (tiles and cells, moves and tiles, counts
and ranges, at most 20 numbers a round, layouts of distinct cells for every count used); that the
timings leave room to play (a Zozar Evizi reveal outlasts the tiles' entrance, a Memory Sequence round
shows its numbers well after the last one has come in, a Sequence list cannot be played through); that
levels really rise; and that each skill table starts with "StartSkill", holds ten levels in order with
gapless ranges from 0, places a player only where the game's scores can reach, and ends open.

Usage: check_memory_content.py --assets BUILT_ASSETS [zozarevizi] [sequence] [memorysequence]
"""

from __future__ import annotations

import argparse
import json
import sys
from pathlib import Path

from qbassets.checks import is_int, is_number as is_num

LEVELS = 10
LIVES = 3
CELLS = 20                                   # the 4 × 5 grid of both sequence games
LAYOUT_FILE = "Jsons/ZozarEvizi/GridExclusion.json"

# Zozar Evizi's grids as the game builds them: index → (cells the tiles start in, expected shape).
TT_GRIDS = {1: (13, [5, 3]), 2: (18, [4, 5]), 3: (18, [5, 4]), 4: (25, [7, 4]), 5: (32, [7, 5])}
TT_ENTRANCE = 1.3                            # 0.1 s wait and 1.2 s growth of every tile
TT_MIN_LOOK = 0.5                            # seconds a fully grown board must be seen at least
TT_MIN_GROUP = 8

SQ_FIRST_ROUND = 0.6                         # label move before the first circles
MSQ_ENTRY_GAP = 0.1                          # tile i comes in 0.1 × i s after the round start
MSQ_GROWTH = 1.2
MSQ_LOOK_PER_NUMBER = 0.4                    # seconds of show time a number needs beyond its entry


class Report:
    def __init__(self):
        self.failures: list[str] = []
        self.passed = 0

    def need(self, condition, message):
        if condition:
            self.passed += 1
        else:
            self.failures.append(message)
        return bool(condition)


def load(assets: Path, name: str, r: Report):
    path = assets / name
    if not r.need(path.is_file(), f"{name}: missing"):
        return None

    def no_duplicates(pairs):
        keys = [k for k, _ in pairs]
        if len(keys) != len(set(keys)):
            raise ValueError(f"duplicate member in {name}")
        return dict(pairs)

    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=no_duplicates)
    except ValueError as error:
        r.need(False, f"{name}: does not parse ({error})")
        return None


def int_list(v):
    return isinstance(v, list) and all(is_int(x) for x in v)


def only_ints(v):
    if isinstance(v, dict):
        return all(only_ints(x) for x in v.values())
    if isinstance(v, list):
        return all(only_ints(x) for x in v)
    return is_int(v)


def check_frame_values(where, lives, time, bonus, r: Report):
    r.need(is_int(lives) and lives == LIVES, f"{where}: {LIVES} lives, not {lives!r}")
    r.need(is_int(time) and time > 0, f"{where}: the game time must be whole seconds above 0, not {time!r}")
    if r.need(int_list(bonus) and len(bonus) >= 3, f"{where}: LifeBonus needs at least 3 integers"):
        r.need(all(a > b for a, b in zip(bonus, bonus[1:])) and bonus[-1] >= 0,
               f"{where}: LifeBonus must run best first (three lives left first): {bonus}")


def digit_members(obj):
    return {k: v for k, v in obj.items() if k.isdigit()}


def check_skill_table(where, table, segment_exists, max_score_of, r: Report):
    """segment_exists(seg) -> bool; max_score_of(seg) -> the most a game on that segment can score."""
    if not r.need(isinstance(table, dict) and table, f"{where}: not an object"):
        return
    keys = list(table)
    r.need(keys[0] == "StartSkill", f"{where}: the first member must be StartSkill, not {keys[0]!r}")
    r.need(keys[1:] == [str(k) for k in range(1, LEVELS + 1)],
           f"{where}: levels must be \"1\" to \"{LEVELS}\" in order, found {keys[1:]}")
    start = table.get("StartSkill")
    r.need(is_int(start) and str(start) in table, f"{where}: StartSkill {start!r} names no level")
    expected_low = 0
    previous_best = None
    top = 0
    for k in range(1, LEVELS + 1):
        level = table.get(str(k))
        if not r.need(isinstance(level, dict), f"{where}: level {k} missing or not an object"):
            return
        ref, segs = level.get("Ref Score"), level.get("Segments")
        if not r.need(int_list(ref) and len(ref) == 2 and ref[0] <= ref[1],
                      f"{where}: level {k} Ref Score must be [min, max], not {ref!r}"):
            return
        r.need(ref[0] == expected_low, f"{where}: level {k} starts at {ref[0]}, not {expected_low} (gap or overlap)")
        expected_low = ref[1] + 1
        if not r.need(int_list(segs) and segs, f"{where}: level {k} needs a non-empty list of segments"):
            return
        known = [s for s in segs if segment_exists(s)]
        r.need(len(known) == len(segs), f"{where}: level {k} names segments that do not exist: "
                                         f"{[s for s in segs if s not in known]}")
        best = max((max_score_of(s) for s in known), default=0)
        top = max(top, best)
        if previous_best is not None:
            r.need(ref[0] <= previous_best, f"{where}: level {k} starts at {ref[0]}, above anything level {k - 1}'s "
                                            f"segments can score ({previous_best})")
        previous_best = best
    r.need(expected_low - 1 >= top, f"{where}: the last range ends at {expected_low - 1}, below the "
                                    f"{top} points a game can score")


# --- Zozar Evizi ---------------------------------------------------------------------------------------

def check_zozarevizi(assets: Path, r: Report):
    d = "Jsons/ZozarEvizi/"
    score = load(assets, d + "Score.json", r)
    content = load(assets, d + "TT_Content.json", r)
    groups = load(assets, d + "TT_GameData.json", r)
    if score is None or content is None or groups is None:
        return
    where = "Zozar Evizi"
    if r.need(int_list(score) and score, f"{where}: Score.json must be an array of integers"):
        r.need(len(score) == LEVELS, f"{where}: {len(score)} score entries, not one for each of {LEVELS} levels")
        r.need(all(a < b for a, b in zip(score, score[1:])) and score[0] > 0, f"{where}: scores must rise: {score}")
    if not r.need(isinstance(content, dict), f"{where}: TT_Content.json must be an object"):
        return
    for member in ("TotalLifes", "GameTime", "LifeBonus", "GridSize", "FlipTimeStart"):
        r.need(isinstance(content.get(member), list) and content[member], f"{where}: {member} must be a non-empty array")
    first = lambda m: content[m][0] if isinstance(content.get(m), list) and content[m] else None
    check_frame_values(where, first("TotalLifes"), first("GameTime"), content.get("LifeBonus"), r)
    flip = first("FlipTimeStart")
    r.need(is_num(flip) and flip > 0, f"{where}: FlipTimeStart[0] must be a number above 0")
    shapes = content.get("GridSize") or []
    r.need(all(int_list(s) and len(s) == 2 for s in shapes), f"{where}: GridSize entries must be [rows, columns]")
    laid_out = {}
    for index, (cells, shape) in TT_GRIDS.items():
        if r.need(index <= len(shapes), f"{where}: GridSize has no entry {index}"):
            rows, cols = shapes[index - 1]
            laid_out[index] = rows * cols - rows // 2
            r.need(shapes[index - 1] == shape, f"{where}: grid {index} must be {shape}, not {shapes[index - 1]}")
            r.need(laid_out[index] >= cells, f"{where}: grid {index} lays out {laid_out[index]} cells, fewer than {cells}")

    levels = digit_members(content)
    r.need(sorted(levels, key=int) == [str(k) for k in range(1, LEVELS + 1)],
           f"{where}: the levels must be 1 to {LEVELS}, found {sorted(levels, key=int)}")
    measures = []
    for key in sorted(levels, key=int):
        rows = levels[key]
        lw = f"{where} level {key}"
        if not r.need(isinstance(rows, list) and rows, f"{lw}: needs at least one variant row"):
            continue
        coloured_all, effort, reveals, move_times = [], [], [], []
        for i, row in enumerate(rows):
            rw = f"{lw} row {i}"
            if not r.need(isinstance(row, list) and len(row) >= 7, f"{rw}: needs seven positions"):
                continue
            diff, coloured, white, factor, move_time, moves, grid = row[:7]
            ok = r.need(all(is_int(v) for v in (diff, coloured, white, grid)) and is_num(factor) and is_num(move_time)
                        and int_list(moves) and moves and all(is_int(v) for v in row[7:]),
                        f"{rw}: wrong types {row}")
            if not ok:
                continue
            r.need(diff == int(key), f"{rw}: difficulty {diff} differs from its level")
            r.need(isinstance(score, list) and 1 <= diff <= len(score), f"{rw}: difficulty {diff} has no score entry")
            r.need(coloured >= 1, f"{rw}: needs a coloured tile")
            r.need(white >= 0, f"{rw}: negative white count")
            tiles = coloured + white
            if r.need(grid in TT_GRIDS, f"{rw}: grid {grid} is not one of the five"):
                cells = TT_GRIDS[grid][0]
                r.need(tiles <= cells, f"{rw}: {tiles} tiles for {cells} cells")
                r.need(tiles < laid_out.get(grid, 0), f"{rw}: {tiles} tiles leave no free cell to move to")
            r.need(all(0 <= m <= tiles for m in moves), f"{rw}: move counts {moves} outside 0 to {tiles}")
            r.need(move_time > 0, f"{rw}: move time must be above 0")
            if is_num(flip):
                r.need(factor * flip >= TT_ENTRANCE + TT_MIN_LOOK,
                       f"{rw}: reveal {factor * flip:.2f} s does not outlast the {TT_ENTRANCE} s entrance by "
                       f"{TT_MIN_LOOK} s")
            coloured_all.append(coloured)
            effort.append(coloured + sum(moves) / len(moves))
            reveals.append(factor)
            move_times.append(move_time)
        if coloured_all:
            measures.append((int(key), min(coloured_all), sum(effort) / len(effort), max(reveals), max(move_times)))
    for (ka, ca, ea, ra, ta), (kb, cb, eb, rb, tb) in zip(measures, measures[1:]):
        r.need(cb >= ca and eb > ea and rb <= ra and tb <= ta,
               f"{where}: level {kb} is not harder than level {ka} (more coloured tiles and moves, no longer "
               f"look, no slower moves)")

    if not r.need(isinstance(groups, list) and groups, f"{where}: TT_GameData.json must be a non-empty array"):
        return
    seen = set()
    for g, group in enumerate(groups):
        gw = f"{where} group {g}"
        if not r.need(isinstance(group, list) and len(group) == 2 and is_int(group[0]) and int_list(group[1]),
                      f"{gw}: must be [id, [content ids]]"):
            continue
        r.need(group[0] not in seen, f"{gw}: id {group[0]} repeats")
        seen.add(group[0])
        ids = group[1]
        r.need(len(ids) >= TT_MIN_GROUP, f"{gw}: {len(ids)} levels, fewer than {TT_MIN_GROUP}")
        r.need(all(str(i) in levels for i in ids), f"{gw}: names missing levels {[i for i in ids if str(i) not in levels]}")
        r.need(ids and ids[0] == 1, f"{gw}: must start at level 1 (a group is drawn for every player)")
        r.need(all(a <= b for a, b in zip(ids, ids[1:])), f"{gw}: levels fall: {ids}")


# --- the layout file -------------------------------------------------------------------------------------

def check_layouts(assets: Path, counts_used: set[int], r: Report):
    layouts = load(assets, LAYOUT_FILE, r)
    if layouts is None or not r.need(isinstance(layouts, dict), "layout file: must be an object"):
        return
    for key, value in layouts.items():
        r.need(key.isdigit(), f"layout file: member {key!r} is not a count")
    for k in sorted(counts_used):
        lw = f"layout file count {k}"
        options = layouts.get(str(k))
        if not r.need(isinstance(options, list) and options, f"{lw}: no layouts for a count the games use"):
            continue
        for i, cells in enumerate(options):
            r.need(int_list(cells) and len(cells) >= k and len(set(cells)) == len(cells)
                   and all(1 <= c <= CELLS for c in cells),
                   f"{lw} layout {i}: needs {k} distinct cells from 1 to {CELLS}, not {cells}")


# --- Sequence -------------------------------------------------------------------------------------------

def sq_round_floor(k):
    """The shortest a round of k circles can be: they all must come in (0.15 s each) before a tap counts,
    and a won round takes 0.25 + 0.1 + 0.1 s to clear."""
    return 0.15 * k + 0.45


def check_sequence(assets: Path, r: Report):
    d = "Jsons/Sequence/"
    content = load(assets, d + "Content.json", r)
    segments = load(assets, d + "Segment.json", r)
    score = load(assets, d + "Score.json", r)
    table = load(assets, d + "SkillTableNew.json", r)
    if None in (content, segments, score, table):
        return set()
    where = "Sequence"
    for name, doc in (("Content.json", content), ("Segment.json", segments), ("Score.json", score)):
        r.need(only_ints(doc), f"{where}: {name} must hold integers only (the game reads every number as one)")
    if not r.need(isinstance(content, dict) and isinstance(segments, dict), f"{where}: content and segments must be objects"):
        return set()
    first = lambda m: content[m][0] if isinstance(content.get(m), list) and content[m] else None
    check_frame_values(where, first("TotalLifes"), first("GameTime"), content.get("LifeBonus"), r)
    game_time = first("GameTime") if is_int(first("GameTime")) else 0
    bonus = content.get("LifeBonus") if int_list(content.get("LifeBonus")) else [0]
    if r.need(int_list(score) and len(score) >= LEVELS, f"{where}: Score.json needs {LEVELS} integers"):
        r.need(all(a < b for a, b in zip(score, score[1:])) and score[0] > 0, f"{where}: scores must rise: {score}")

    pools = digit_members(content)
    r.need(sorted(pools, key=int) == [str(k) for k in range(1, LEVELS + 1)],
           f"{where}: difficulties must be 1 to {LEVELS}, found {sorted(pools, key=int)}")
    ids = set()
    counts = {}                                     # difficulty → the circle counts of its sets
    spans = {}
    for key, sets in pools.items():
        pw = f"{where} difficulty {key}"
        if not r.need(isinstance(sets, list) and sets, f"{pw}: needs at least one set"):
            continue
        for s in sets:
            if not r.need(isinstance(s, list) and len(s) >= 2 and is_int(s[0]), f"{pw}: set {s!r} must be [id, triples]"):
                continue
            r.need(s[0] not in ids, f"{pw}: set id {s[0]} repeats")
            ids.add(s[0])
            total, low, high, ranges = 0, None, None, []
            for t in s[1:]:
                if not r.need(int_list(t) and len(t) == 3 and t[0] >= 1, f"{pw} set {s[0]}: triple {t!r} must be [count, a, b]"):
                    continue
                lo, hi = min(t[1], t[2]), max(t[1], t[2])
                r.need(t[0] <= hi - lo + 1, f"{pw} set {s[0]}: {t[0]} distinct numbers from {hi - lo + 1} values")
                for a, b in ranges:
                    r.need(hi < a or lo > b, f"{pw} set {s[0]}: ranges overlap, a round could show a number twice")
                ranges.append((lo, hi))
                total += t[0]
                low = lo if low is None else min(low, lo)
                high = hi if high is None else max(high, hi)
            r.need(1 <= total <= CELLS, f"{pw} set {s[0]}: {total} circles for {CELLS} cells")
            counts.setdefault(int(key), []).append(total)
            if low is not None:
                spans.setdefault(int(key), []).append(high - low)
    mean = lambda xs: sum(xs) / len(xs)
    keys = sorted(counts)
    for a, b in zip(keys, keys[1:]):
        ca, cb = mean(counts[a]), mean(counts[b])
        r.need(cb > ca or (cb == ca and mean(spans[b]) > mean(spans[a])),
               f"{where}: difficulty {b} is not harder than {a} (more circles, or as many over a wider spread)")

    def max_score(seg):
        diffs = segments.get(str(seg), {}).get("Difficulty", [])
        t, total = SQ_FIRST_ROUND, 0
        for dd in diffs:
            k = min(counts.get(dd, [CELLS]))
            t += sq_round_floor(k)
            if t > game_time:
                break
            total += score[dd - 1] if isinstance(score, list) and 0 < dd <= len(score) else 0
        return total + bonus[0]

    for key, seg in segments.items():
        sw = f"{where} segment {key}"
        r.need(key.isdigit(), f"{sw}: name must be a decimal number")
        if not r.need(isinstance(seg, dict) and int_list(seg.get("SwitchFreq")) and int_list(seg.get("Difficulty")),
                      f"{sw}: needs integer arrays SwitchFreq and Difficulty"):
            continue
        runs, diffs = seg["SwitchFreq"], seg["Difficulty"]
        r.need(len(runs) >= 2 and all(x >= 1 for x in runs), f"{sw}: SwitchFreq needs run lengths of 1 or more")
        r.need(diffs and all(str(x) in pools for x in diffs), f"{sw}: names difficulties without sets")
        r.need(all(isinstance(score, list) and 0 < x <= len(score) for x in diffs), f"{sw}: names difficulties without score")
        least = SQ_FIRST_ROUND + sum(sq_round_floor(min(counts.get(x, [0]))) for x in diffs)
        r.need(least > game_time, f"{sw}: {len(diffs)} rounds can be played in {least:.1f} s, within the "
                                  f"{game_time} s game; the last round would repeat")
    check_skill_table(f"{where} skill table", table, lambda s: str(s) in segments, max_score, r)

    # Higher skill levels start on harder rounds.
    opening = []
    for k in range(1, LEVELS + 1):
        segs = [s for s in (table.get(str(k), {}) or {}).get("Segments", []) if str(s) in segments]
        firsts = [mean(segments[str(s)]["Difficulty"][:15]) for s in segs if segments[str(s)].get("Difficulty")]
        if firsts:
            opening.append((k, mean(firsts)))
    for (ka, a), (kb, b) in zip(opening, opening[1:]):
        r.need(b > a, f"{where}: skill level {kb} opens no harder than level {ka}")
    return {c for cs in counts.values() for c in cs}


# --- Memory Sequence ------------------------------------------------------------------------------------

def check_memorysequence(assets: Path, r: Report):
    d = "Jsons/MemorySequence/"
    content = load(assets, d + "MemorySequence_ContentJSON.json", r)
    sets = load(assets, d + "MemorySequence_ContentSetsJSON.json", r)
    score = load(assets, d + "MemorySequence_ScoreJSON.json", r)
    table = load(assets, d + "SkillTableNew.json", r)
    if None in (content, sets, score, table):
        return set()
    where = "Memory Sequence"
    if not r.need(isinstance(content, dict), f"{where}: the content file must be an object"):
        return set()
    check_frame_values(where, content.get("TotalLifes"), content.get("GameTime"), content.get("LifeBonus"), r)
    flip = content.get("FlipTimeStart")
    r.need(is_num(flip) and flip > 0, f"{where}: FlipTimeStart must be a number above 0")
    flip = flip if is_num(flip) else 0
    game_time = content.get("GameTime") if is_int(content.get("GameTime")) else 0
    bonus = content.get("LifeBonus") if int_list(content.get("LifeBonus")) else [0]

    levels = digit_members(content)
    r.need(sorted(levels, key=int) == [str(k) for k in range(1, LEVELS + 1)],
           f"{where}: levels must be 1 to {LEVELS}, found {sorted(levels, key=int)}")
    numbers, shows = {}, {}
    measures = []
    for key in sorted(levels, key=int):
        m = levels[key]
        lw = f"{where} level {key}"
        if not r.need(isinstance(m, list) and len(m) >= 3 and is_int(m[0]) and m[0] >= 1 and is_num(m[1]) and m[1] > 0,
                      f"{lw}: must be [k, flip factor, ranges, ...]"):
            continue
        k = m[0]
        spread, seen = 0, []
        for j, position in enumerate(m[2:], 2):
            if not r.need(isinstance(position, list) and position
                          and all(int_list(x) and len(x) == 2 for x in position),
                          f"{lw} position {j}: needs ranges [a, b]"):
                continue
            for a, b in position:
                r.need(abs(a - b) >= k, f"{lw}: range [{a}, {b}] is too narrow for {k} numbers (|a - b| >= k)")
            lo = min(min(x) for x in position)
            hi = max(max(x) for x in position)
            for plo, phi in seen:
                r.need(hi < plo or lo > phi, f"{lw}: range positions overlap, a round could show a number twice")
            seen.append((lo, hi))
            spread += min(abs(a - b) for a, b in position)
        n = k * len(m[2:])
        r.need(n <= CELLS, f"{lw}: {n} numbers for {CELLS} cells")
        show = m[1] * flip * 2
        need = MSQ_GROWTH + MSQ_ENTRY_GAP * (n - 1) + MSQ_LOOK_PER_NUMBER * n
        r.need(show >= need, f"{lw}: shows {n} numbers for {show:.2f} s; they need {need:.2f} s to come in and be read")
        numbers[int(key)], shows[int(key)] = n, show
        measures.append((int(key), n, spread, show / n))
    for (ka, na, sa, pa), (kb, nb, sb, pb) in zip(measures, measures[1:]):
        r.need((nb > na or (nb == na and sb > sa)) and pb <= pa + 1e-9,
               f"{where}: level {kb} is not harder than level {ka} (more numbers or wider ranges, no more time a number)")

    set_ids = {}
    if r.need(isinstance(sets, list) and sets, f"{where}: the content-sets file must be a non-empty array"):
        for i, s in enumerate(sets):
            sw = f"{where} set {i}"
            if not r.need(isinstance(s, list) and len(s) >= 2 and is_int(s[0]) and isinstance(s[1], list),
                          f"{sw}: must be [id, [[level, rounds], ...]]"):
                continue
            r.need(s[0] not in set_ids, f"{sw}: id {s[0]} repeats")
            entries = s[1]
            ok = r.need(all(int_list(e) and len(e) == 2 and e[1] >= 1 for e in entries),
                        f"{sw}: entries must be [level, rounds] with at least one round")
            if ok:
                r.need([e[0] for e in entries] == list(range(1, len(entries) + 1)),
                       f"{sw}: must list levels 1, 2, 3 ... in order, not {[e[0] for e in entries]}")
                r.need(len(entries) == LEVELS, f"{sw}: lists {len(entries)} levels, not {LEVELS}")
                r.need(all(str(e[0]) in levels for e in entries), f"{sw}: names levels that do not exist")
                r.need(isinstance(score, list) and len(score) >= len(entries), f"{sw}: has entries without a score")
                set_ids[s[0]] = entries
    if r.need(int_list(score) and score, f"{where}: the score file must be an array of integers"):
        r.need(all(a < b for a, b in zip(score, score[1:])) and score[0] > 0, f"{where}: scores must rise: {score}")

    def max_score(set_id):
        rows = [(e, lv) for e, (lv, n) in enumerate(set_ids.get(set_id, [])) for _ in range(n)]
        if not rows or not isinstance(score, list):
            return 0
        t, total = 0.0, 0
        while True:
            for e, lv in rows:
                # the show, the 0.51 s turn, the last tile's 0.7 s reveal and 0.1 s: taps themselves take no time
                t += shows.get(lv, 0) + 0.51 + 0.8
                if t > game_time or t <= 0:
                    return total + bonus[0]
                total += score[e] if e < len(score) else 0

    check_skill_table(f"{where} skill table", table, lambda s: s in set_ids, max_score, r)
    return set(numbers.values())


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", required=True, type=Path, help="the built assets folder")
    parser.add_argument("games", nargs="*", default=["zozarevizi", "sequence", "memorysequence"])
    args = parser.parse_args()
    r = Report()
    counts = set()
    if "zozarevizi" in args.games:
        check_zozarevizi(args.assets, r)
    if "sequence" in args.games:
        counts |= check_sequence(args.assets, r)
    if "memorysequence" in args.games:
        counts |= check_memorysequence(args.assets, r)
    if counts:
        check_layouts(args.assets, counts, r)
    for failure in r.failures[:200]:
        print(f"FAIL {failure}")
    if len(r.failures) > 200:
        print(f"... and {len(r.failures) - 200} more")
    print(f"{r.passed} checks passed, {len(r.failures)} failed")
    return 1 if r.failures else 0


if __name__ == "__main__":
    sys.exit(main())
