#!/usr/bin/env python3
"""Checks Voroduve Zevev's built content (game id 22) from the built files alone.

It reads the content sets, the pools and the score table the way the game reads them and holds them to what
play needs: sets that name their levels 1, 2, 3, … in order with at least three entries (the last three
repeat); records of five elements with an id unique across the game, a grid and a lit count that the board
and the cell picture can show, and a turn of at least a quarter; flip times that keep the cells lit long
enough to be seen and have every cell dark before the board starts to turn, worked out from the game's own
steps; one bonus row for every time limit, of exactly its length; pools that no set runs dry; levels that
really rise; and the texts the game and its how-to-play pages ask for.
"""

import argparse
import json
import sys
from pathlib import Path

from qbassets.checks import Problems, is_int, is_number as is_num, png_size

BASE = "Jsons/RotatingGrids/"
LEVELS = 10                 # the first-launch progress document holds ten levels
BOARD_SIDE = 580            # "particle_big CS.png"
MARGIN = 10                 # the grid lies 10 units inside the board on each side
SMALLEST_TAP = 70           # a cell on screen, board scale 0.9 from a side of 4 on, is at least this wide
LOOK_PER_CELL = 0.25        # seconds of full light a lit cell gets at least, on top of its lighting-up
TEXTS = ["22_GamePlayText1", "22_GamePlayText2", "22_GamePlayText3", "22_InsText1", "22_InsText2", "22_InsText3"]


def load(assets, name, P):
    path = assets / name
    if not P.need(path.is_file(), f"{name} is missing"):
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as e:
        P.need(False, f"{name} does not parse: {e}")
        return None


def hide_end(lit):
    """When the last lit cell has shrunk away, seconds after the hiding step: the first starts at 0.06 s,
    cell i starts 0.08 × (i − 1) s after cell i − 1, and each shrinks in 0.2 s."""
    delay = 0.06
    for i in range(1, lit):
        delay += 0.08 * (i - 1)
    return delay + 0.2


def turn_start(flip):
    """When the board starts to move, seconds after the hiding step: a wait of flip − 0.45, then the turn's
    own 0.3 s delay."""
    return (flip - 0.45) + 0.3


def lit_up_end(lit):
    """When the last lit cell is fully coloured, seconds after the lighting step: cell i starts at
    0.1 + 0.05 i and grows for 0.2 s."""
    return 0.1 + 0.05 * (lit - 1) + 0.2


def check_sets(sets, level_count, P):
    counts_by_level = {}
    if not P.need(isinstance(sets, list) and sets, "RG_ContentSets.json: the root must be a non-empty array"):
        return counts_by_level
    ids = set()
    for k, entry in enumerate(sets):
        where = f"set {k}"
        if not P.need(isinstance(entry, list) and len(entry) >= 4, f"{where}: an id and at least three levels"):
            continue
        P.need(is_int(entry[0]), f"{where}: the id must be an int")
        P.need(entry[0] not in ids, f"{where}: id {entry[0]} is used twice")
        ids.add(entry[0])
        for position, level_entry in enumerate(entry[1:], start=1):
            if not P.need(isinstance(level_entry, list) and len(level_entry) == 2
                          and all(is_int(v) for v in level_entry), f"{where}: entry {position} must be [level, count]"):
                continue
            level, count = level_entry
            # the count of level L is looked up by its number, so the entries must run 1, 2, 3, ...
            P.need(level == position, f"{where}: entry {position} names level {level}")
            P.need(1 <= level <= level_count, f"{where}: level {level} is not a level of the content")
            P.need(count >= 1, f"{where}: level {level} asks for {count} questions")
            counts_by_level[level] = max(counts_by_level.get(level, 0), count)
        P.need(len(entry) - 1 <= LEVELS, f"{where}: more levels than the progress document keeps")
    return counts_by_level


def check_content(content, P):
    """Returns (level count, attempt times, pool sizes) when readable."""
    level_count = content.get("TotalDiffObjects", len(content.get("TotalQuestions", [])))
    P.need(is_int(level_count) and level_count == LEVELS, f"RG_Content.json: {level_count} levels, not {LEVELS}")
    totals = content.get("TotalQuestions")
    P.need(isinstance(totals, list) and len(totals) == LEVELS and all(is_int(v) for v in totals),
           "RG_Content.json: \"TotalQuestions\" must hold one int per level")
    start = content.get("StartFliptime")
    P.need(is_num(start) and start > 0, "RG_Content.json: \"StartFliptime\" must be a positive number")
    speed = content.get("RotationSpeed")
    P.need(isinstance(speed, list) and len(speed) >= 5 and all(is_num(v) and v > 0 for v in speed),
           "RG_Content.json: \"RotationSpeed\" needs five positive numbers")
    P.need(is_int(content.get("GameLife")) and content.get("GameLife") >= 1,
           "RG_Content.json: \"GameLife\" must be an int of at least 1")
    times = content.get("AttemptTime")
    if not P.need(isinstance(times, list) and len(times) == LEVELS and all(is_num(v) for v in times),
                  "RG_Content.json: \"AttemptTime\" must hold one number per level"):
        times = []
    for level, t in enumerate(times, start=1):
        P.need(t > 0 and float(t).is_integer(), f"level {level}: the time to answer, {t}, must be whole seconds")

    ids = set()
    sizes = {}
    shape = {}
    for level in range(1, LEVELS + 1):
        records = content.get(str(level))
        if not P.need(isinstance(records, list) and records, f"level {level}: the pool is missing or empty"):
            continue
        sizes[level] = len(records)
        if isinstance(totals, list) and len(totals) >= level:
            P.need(totals[level - 1] == len(records),
                   f"level {level}: \"TotalQuestions\" says {totals[level - 1]}, the pool holds {len(records)}")
        sides, lits, flips, turns = set(), set(), [], set()
        for r in records:
            where = f"level {level}, record {r[0] if isinstance(r, list) and r else '?'}"
            if not P.need(isinstance(r, list) and len(r) == 5, f"{where}: a record has five elements"):
                continue
            cid, flip, side, lit, rotation = r
            P.need(is_int(cid), f"{where}: the content id must be an int")
            P.need(cid not in ids, f"{where}: content id used twice")
            ids.add(cid)
            if not (P.need(is_num(flip), f"{where}: the flip time must be a number")
                    and P.need(is_int(side) and side >= 2, f"{where}: the grid side must be an int of at least 2")
                    and P.need(is_int(lit) and 1 <= lit <= side * side, f"{where}: {lit} lit cells on {side} x {side}")):
                continue
            P.need(isinstance(rotation, list) and len(rotation) == 2 and all(is_int(v) for v in rotation)
                   and 1 <= rotation[0] <= 3 and 0 <= rotation[1] <= 3,
                   f"{where}: the turn must be [1 to 3 quarter turns, 0 to 3 back]")
            P.need(lit < side * side, f"{where}: lighting every cell leaves nothing to find")
            P.need(flip >= 0.45, f"{where}: flip time {flip} below 0.45 s makes the wait before the turn negative")
            P.need(turn_start(flip) >= hide_end(lit) - 1e-9,
                   f"{where}: with {lit} lit cells a flip time of {flip} s turns the board while cells are lit")
            if is_num(start):
                P.need(flip * start >= lit_up_end(lit) + LOOK_PER_CELL * lit - 1e-9,
                       f"{where}: {lit} cells lit for {flip * start:.2f} s is too short a look")
            cell = (BOARD_SIDE - 2 * MARGIN) / side
            scale = 0.9 if side > 3 else 0.8
            P.need(cell * scale >= SMALLEST_TAP, f"{where}: cells of {cell * scale:.0f} units are too small to tap")
            sides.add(side)
            lits.add(lit)
            flips.append(flip)
            if isinstance(rotation, list):
                turns.add(tuple(rotation))
        shape[level] = (max(sides, default=0), max(lits, default=0), min(lits, default=0),
                        sum(flips) / len(flips) if flips else 0, len(turns))
    for level in range(2, LEVELS + 1):
        if level in shape and level - 1 in shape:
            before, now = shape[level - 1], shape[level]
            P.need(now[0] >= before[0] and now[2] >= before[1],
                   f"level {level}: grid or lit cells fall below level {level - 1}'s")
    return level_count, times, sizes


def check_score(score, times, P):
    if not P.need(isinstance(score, dict), "RG_Score.json: the root must be an object"):
        return
    rows = score.get("Bonus")
    if not P.need(isinstance(rows, list) and all(isinstance(r, list) for r in rows),
                  "RG_Score.json: \"Bonus\" must be an array of rows"):
        rows = []
    lengths = [len(r) for r in rows]
    for t in sorted(set(times)):
        # a row is chosen by its length; a second one of the same length would replace the first
        P.need(lengths.count(int(t)) == 1, f"time {t} s: {lengths.count(int(t))} bonus rows of that length, not one")
    for k, r in enumerate(rows):
        P.need(int(len(r)) in [int(t) for t in times], f"bonus row {k}: no time limit of length {len(r)}")
        if not P.need(all(is_num(v) and 0 <= v <= 1 for v in r), f"bonus row {k}: factors between 0 and 1"):
            continue
        P.need(all(a >= b for a, b in zip(r, r[1:])), f"bonus row {k}: a slower answer must not earn more")
    points = score.get("Score")
    if P.need(isinstance(points, list) and len(points) >= LEVELS and all(is_int(v) and v > 0 for v in points),
              "RG_Score.json: \"Score\" must hold a positive int per level"):
        P.need(all(a <= b for a, b in zip(points, points[1:])), "RG_Score.json: harder levels must not pay less")


def check_texts(assets, P):
    texts = load(assets, "Jsons/Quibbet/LanguageData.json", P)
    if not isinstance(texts, dict):
        return
    found = {}

    def walk(v):
        if isinstance(v, dict):
            for key, member in v.items():
                if key in TEXTS and isinstance(member, dict):
                    found[key] = member.get("ENGLISH")
                else:
                    walk(member)
        elif isinstance(v, list):
            for member in v:
                walk(member)
    walk(texts)
    for tag in TEXTS:
        text = found.get(tag)
        if P.need(isinstance(text, str) and text.strip(), f"text {tag} is missing"):
            P.need(text.isascii(), f"text {tag} is not ASCII")
    # the count of cells still to find is written straight after it
    P.need(isinstance(found.get("22_GamePlayText3"), str) and found["22_GamePlayText3"].endswith(" "),
           "text 22_GamePlayText3 must end in a space")


def check_pictures(assets, sizes, content, P):
    cell_picture = assets / "particle_big.png"
    if P.need(cell_picture.is_file(), "particle_big.png is missing"):
        size = png_size(cell_picture)
        largest = max((r[3] and (BOARD_SIDE - 2 * MARGIN) / r[2]
                       for level in sizes for r in content.get(str(level), [])
                       if isinstance(r, list) and len(r) == 5 and is_int(r[2]) and r[2] >= 2), default=0)
        P.need(size is not None and min(size) >= largest,
               f"particle_big.png {size} is smaller than the largest cell, {largest:.0f}")
    board = assets / "particle_big CS.png"
    if P.need(board.is_file(), "particle_big CS.png is missing"):
        P.need(png_size(board) == (BOARD_SIDE, BOARD_SIDE), f"particle_big CS.png must be {BOARD_SIDE} square")
    for n in (1, 2, 3):
        P.need((assets / f"RG_InsScreen{n}.png").is_file(), f"RG_InsScreen{n}.png is missing")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    args = parser.parse_args()
    P = Problems()
    sets = load(args.assets, BASE + "RG_ContentSets.json", P)
    content = load(args.assets, BASE + "RG_Content.json", P)
    score = load(args.assets, BASE + "RG_Score.json", P)
    if isinstance(content, dict):
        level_count, times, sizes = check_content(content, P)
        if sets is not None:
            counts = check_sets(sets, level_count if is_int(level_count) else LEVELS, P)
            for level, count in counts.items():
                # a set's questions of a level are read from one pool, one record each
                P.need(count <= sizes.get(level, 0), f"level {level}: a set asks {count}, the pool holds "
                                                     f"{sizes.get(level, 0)}")
            for level in sizes:
                P.need(level in counts, f"level {level}: no set plays it")
        check_score(score, times, P)
        check_pictures(args.assets, sizes, content, P)
    else:
        P.need(False, "RG_Content.json: the root must be an object")
    check_texts(args.assets, P)
    for problem in list(dict.fromkeys(P.found))[:60]:
        print(problem)
    if P.found:
        print(f"{len(P.found)} problems in Voroduve Zevev's content")
        return 1
    print("Voroduve Zevev's content: all checks pass")
    return 0


if __name__ == "__main__":
    sys.exit(main())
