#!/usr/bin/env python3
"""Checks the built content of Daza Rarozo and Vazer Aduzuz as their composers read it.

It reads only the built files: every member the games read, with its type; pool, level and picture counts;
that every difficulty a set names has a pool with enough distinct ids for a two-player round; display times
long enough for the lighting of each pattern; score, bonus and skill tables; that every picture name has a
frame in one of the two sheets and that no two pictures of a set look the same; and the sheets' sizes.

Usage: check_memory_content.py --assets BUILT_ASSETS
"""

from __future__ import annotations

import argparse
import json
import plistlib
import struct
import sys
import zlib
from pathlib import Path

from qbassets.checks import Problems, is_int, is_number, int_list

TR = "Jsons/TileRecall/"
IV = "Jsons/ImageVortex/"
IV_SHEETS = ["ImageVotexPlist/IV_Images_Sheet1.plist", "ImageVotexPlist/IV_Images_Sheet2.plist"]
LEVELS = 10
BOARD_CELLS = 32
MAX_SHEET = 2048


def load(assets, name, P):
    path = assets / name
    if not P.need(path.is_file(), f"{name}: missing"):
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        P.need(False, f"{name}: does not parse: {error}")
        return None


def best_first(table):
    return all(a >= b for a, b in zip(table, table[1:])) and table[0] > table[-1]


def check_skill_table(name, table, top_score, P):
    """StartSkill first, then levels 1..10 in order with gapless ranges from 0 reaching past top_score."""
    if not P.need(isinstance(table, dict), f"{name}: not an object"):
        return
    keys = list(table)
    P.need(keys == ["StartSkill"] + [str(k) for k in range(1, LEVELS + 1)], f"{name}: members {keys}")
    P.need(is_int(table.get("StartSkill")) and str(table.get("StartSkill")) in table, f"{name}: bad StartSkill")
    expect = 0
    for k in range(1, LEVELS + 1):
        level = table.get(str(k))
        if not P.need(isinstance(level, dict), f"{name}: level {k} missing"):
            return
        ref, seg = level.get("Ref Score"), level.get("Segments")
        if not P.need(int_list(ref, 2) and len(ref) == 2, f"{name}: level {k} Ref Score {ref}"):
            return
        P.need(ref[0] == expect and ref[1] >= ref[0], f"{name}: level {k} range {ref} does not start at {expect}")
        P.need(int_list(seg), f"{name}: level {k} has no segments")
        expect = ref[1] + 1
    last = table[str(LEVELS)]["Ref Score"]
    P.need(last[1] >= 10 * top_score, f"{name}: last range {last} is not open-ended past {top_score}")
    P.need(last[0] <= top_score, f"{name}: the top level starts at {last[0]}, above the best game's {top_score}")


# --- Daza Rarozo -----------------------------------------------------------------------------------------

def check_tiles(assets, P):
    content = load(assets, TR + "TileRecallContentJSON.json", P)
    sets = load(assets, TR + "TileRecallContentSetsJSON.json", P)
    score = load(assets, TR + "Score.json", P)
    skill = load(assets, TR + "SkillTable.json", P)
    if content is None or sets is None or score is None or skill is None:
        return
    P.need(isinstance(content, dict), "tiles content: not an object")
    difficulties = content.get("TotalDifficulties", 10)
    P.need(difficulties == LEVELS, f"tiles: TotalDifficulties {difficulties}")
    total = content.get("TotalQuestions")
    P.need(int_list(total) and len(total) == LEVELS, f"tiles: TotalQuestions {total}")
    lives = content.get("Lives")
    P.need(int_list(lives) and lives[0] == 3, f"tiles: Lives {lives}")
    factor = content.get("StartFliptime")
    P.need(is_number(factor) and factor > 0, f"tiles: StartFliptime {factor}")
    flips = content.get("FilpTime")
    first_time = {}
    if P.need(isinstance(flips, list) and flips, "tiles: FilpTime missing"):
        for pair in flips:
            if P.need(isinstance(pair, list) and len(pair) == 2 and is_int(pair[0]) and is_number(pair[1]),
                      f"tiles: FilpTime pair {pair}"):
                first_time.setdefault(pair[0], pair[1])

    ids, pool_ids, sizes_used = set(), {}, set()
    for d in range(1, LEVELS + 1):
        pool = content.get(str(d))
        if not P.need(isinstance(pool, list) and pool, f"tiles: pool {d} missing or empty"):
            continue
        P.need(not int_list(total) or total[d - 1] == len(pool), f"tiles: TotalQuestions[{d - 1}] is not pool {d}'s size")
        pool_ids[d] = set()
        shapes = set()
        for i, item in enumerate(pool):
            if not P.need(isinstance(item, list) and item, f"tiles: pool {d} item {i} has no variants"):
                continue
            for v, variant in enumerate(item):
                where = f"tiles: pool {d} item {i} variant {v}"
                if not P.need(isinstance(variant, list) and len(variant) == 2 and is_int(variant[0])
                              and int_list(variant[1], 2), f"{where}: not [id, board]"):
                    continue
                uid, board = variant
                P.need(uid not in ids, f"{where}: id {uid} used twice")
                ids.add(uid)
                if v == 0:
                    pool_ids[d].add(uid)
                n, tiles = board[0], board[1:]
                shapes.add((n, len(tiles)))
                P.need(3 <= n <= 7, f"{where}: board side {n}")
                P.need(len(set(tiles)) == len(tiles) and all(1 <= t <= n * n for t in tiles),
                       f"{where}: tiles {tiles} not distinct numbers of an {n} x {n} board")
                P.need(len(tiles) < n * n, f"{where}: every tile lit")
                k = len(tiles)
                sizes_used.add(k)
                t = first_time.get(k)
                if P.need(t is not None, f"{where}: no FilpTime pair for {k} tiles"):
                    # the k-th tile starts lighting 0.1 + 0.015·k(k−1) s in and opens in 0.4 s
                    P.need(t * factor >= 0.5 + 0.015 * k * (k - 1), f"tiles: {k} tiles shown only {t * factor} s")
        P.need(len(shapes) == 1, f"tiles: pool {d} mixes boards {sorted(shapes)}")
    # levels rise: boards and patterns never shrink from one difficulty to the next
    firsts = [content[str(d)][0][0][1] for d in range(1, LEVELS + 1) if d in pool_ids]
    P.need(all((a[0], len(a)) <= (b[0], len(b)) for a, b in zip(firsts, firsts[1:])) and firsts[0] != firsts[-1],
           "tiles: difficulties do not rise")

    points = score.get("Scores") if isinstance(score, dict) else None
    bonus = score.get("LifeBonus") if isinstance(score, dict) else None
    seconds = score.get("Time") if isinstance(score, dict) else None
    P.need(int_list(points) and len(points) >= LEVELS and all(p > 0 for p in points), f"tiles: Scores {points}")
    P.need(int_list(bonus) and len(bonus) >= 3 and best_first(bonus), f"tiles: LifeBonus {bonus} not best first")
    P.need(is_int(seconds) and 30 <= seconds <= 300, f"tiles: Time {seconds} not whole seconds")

    if not P.need(isinstance(sets, list) and sets, "tiles sets: not a non-empty array"):
        return
    best = 0
    set_ids = set()
    for s in sets:
        if not P.need(isinstance(s, list) and len(s) >= 2 and is_int(s[0]), f"tiles set {s}: bad shape"):
            continue
        P.need(s[0] not in set_ids, f"tiles set {s[0]}: id twice")
        set_ids.add(s[0])
        groups = s[1:]
        if not P.need(all(int_list(g) for g in groups), f"tiles set {s[0]}: groups not int arrays"):
            continue
        L = [d for g in groups for d in g]
        P.need(len(L) >= 10, f"tiles set {s[0]}: only {len(L)} levels")
        P.need(all(1 <= d <= LEVELS and d in pool_ids for d in L), f"tiles set {s[0]}: names a missing pool")
        # a two-player round draws distinct first-variant ids; ten games in a row meet no repeat
        for d in set(L):
            if d in pool_ids:
                P.need(len(pool_ids[d]) >= 10 * L.count(d), f"tiles set {s[0]}: pool {d} too small for ten games")
        if int_list(points) and len(points) >= LEVELS:
            best = max(best, sum(points[d - 1] for d in L if 1 <= d <= LEVELS))
    if int_list(bonus):
        best += max(bonus)
    check_skill_table("tiles skill table", skill, best, P)


# --- Vazer Aduzuz ----------------------------------------------------------------------------------------

def png_pixels(path):
    """RGBA rows of an 8-bit RGBA PNG (what the sheets are)."""
    data = path.read_bytes()
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    w, h, depth, colour = header[:4]
    if depth != 8 or colour != 6:
        return w, h, None
    raw = zlib.decompress(b"".join(chunks))
    stride, rows, prev = w * 4, [], bytearray(w * 4)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def silhouette(rows, x, y, w, h, grid=24):
    """The frame's covered area on a coarse grid: which cells are more than half opaque."""
    cells = []
    for gy in range(grid):
        for gx in range(grid):
            x0, x1 = x + gx * w // grid, x + (gx + 1) * w // grid
            y0, y1 = y + gy * h // grid, y + (gy + 1) * h // grid
            opaque = sum(1 for yy in range(y0, y1) for xx in range(x0, x1) if rows[yy][xx * 4 + 3] > 127)
            cells.append(opaque * 2 > (x1 - x0) * (y1 - y0))
    return cells


def check_pictures(assets, P):
    sets = load(assets, IV + "ImageVortexSetsJson.json", P)
    names = load(assets, IV + "ImageVortex_AssetsJSON.json", P)
    score = load(assets, IV + "ImageVortex_ScoreJSON.json", P)
    if sets is None or names is None or score is None:
        return
    P.need(isinstance(names, list) and len(names) >= 120 and all(isinstance(n, str) and n for n in names),
           "pictures: fewer than 120 names")
    P.need(len(set(names)) == len(names), "pictures: a name twice")
    P.need(not any(n.endswith(".png") for n in names), "pictures: names carry the suffix the game adds")

    frames, shapes = {}, {}
    for plist in IV_SHEETS:
        path = assets / plist
        if not P.need(path.is_file(), f"{plist}: missing"):
            continue
        doc = plistlib.loads(path.read_bytes())
        meta = doc.get("metadata", {})
        texture = path.parent / meta.get("textureFileName", "")
        if not P.need(texture.is_file(), f"{plist}: texture missing"):
            continue
        w, h, rows = png_pixels(texture)
        P.need(w <= MAX_SHEET and h <= MAX_SHEET, f"{plist}: sheet {w} x {h}")
        for frame, info in doc.get("frames", {}).items():
            P.need(frame not in frames, f"{frame}: in two sheets")
            fx, fy, fw, fh = [int(v) for v in info["frame"].strip("{}").replace("},{", ",").split(",")]
            frames[frame] = (fw, fh)
            P.need(fx + fw <= w and fy + fh <= h, f"{frame}: outside its sheet")
            if rows is not None:
                shapes[frame] = silhouette(rows, fx, fy, fw, fh)
    for n in names if isinstance(names, list) else []:
        size = frames.get(n + ".png")
        if P.need(size is not None, f"pictures: no frame {n}.png"):
            # it sits in a honeycomb cell of about 135 wide, shown at 0.8
            P.need(96 <= size[0] <= 140 and 96 <= size[1] <= 140, f"pictures: {n} is {size}")
            sil = shapes.get(n + ".png")
            if sil is not None:
                P.need(0.08 < sum(sil) / len(sil) < 0.8, f"pictures: {n} covers {sum(sil)}/{len(sil)} of its frame")

    if not P.need(isinstance(sets, list) and sets, "pictures sets: not a non-empty array"):
        return
    for s in sets:
        if not P.need(isinstance(s, list) and len(s) >= 2 and is_int(s[0]) and all(int_list(g, 0) for g in s[1:]),
                      f"pictures set {str(s)[:40]}: bad shape"):
            continue
        ids = [v for g in s[1:] for v in g]
        P.need(50 <= len(ids) <= 70, f"pictures set {s[0]}: {len(ids)} pictures, not about 60")
        P.need(len(set(ids)) == len(ids), f"pictures set {s[0]}: a picture twice")
        P.need(all(1 <= v <= len(names) for v in ids), f"pictures set {s[0]}: an id outside the names")
        # no two pictures alike at a glance: their silhouettes differ in a fair part of the frame
        sils = [(v, shapes.get(names[v - 1] + ".png")) for v in ids if 1 <= v <= len(names)]
        sils = [(v, sil) for v, sil in sils if sil is not None]
        for i, (a, sa) in enumerate(sils):
            for b, sb in sils[i + 1:]:
                differ = sum(x != y for x, y in zip(sa, sb))
                union = sum(x or y for x, y in zip(sa, sb))
                P.need(differ >= 0.1 * union, f"pictures set {s[0]}: {names[a - 1]} and {names[b - 1]} share an "
                                               f"outline ({differ} of {union} cells apart)")

    get = score.get if isinstance(score, dict) else (lambda k: None)
    lives, low, high, seconds = get("Lives"), get("MinImgCount"), get("MaxImgCount"), get("Time")
    points, bonus = get("Scores"), get("LifeBonus")
    P.need(int_list(lives) and lives[0] == 3, f"pictures: Lives {lives}")
    if P.need(int_list(low) and int_list(high), "pictures: board limits missing"):
        P.need(3 <= low[0] < high[0] <= BOARD_CELLS, f"pictures: limits {low[0]}..{high[0]}")
        P.need(int_list(points) and len(points) == high[0] and all(p > 0 for p in points),
               f"pictures: {len(points) if isinstance(points, list) else 0} Scores for boards up to {high[0]}")
        P.need(all(a <= b for a, b in zip(points, points[1:])), "pictures: Scores fall with the board")
    P.need(int_list(bonus) and len(bonus) >= 3 and best_first(bonus), f"pictures: LifeBonus {bonus} not best first")
    P.need(int_list(seconds) and 30 <= seconds[0] <= 300, f"pictures: Time {seconds}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    args = parser.parse_args()
    P = Problems()
    check_tiles(args.assets, P)
    check_pictures(args.assets, P)
    for p in P.items[:60]:
        print("FAIL", p)
    if len(P.items) > 60:
        print(f"... and {len(P.items) - 60} more")
    print(f"{P.checks} checks, {len(P.items)} failed")
    return 1 if P.items or P.checks == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
