#!/usr/bin/env python3
"""Checks Zeruz Urodezo's built content (game id 17) from the built files alone.

It reads the four packaged files the way the game reads them and holds them to what play needs: members in
their order and of their types; a colour table whose colours stay apart, also as players with a colour vision
deficiency see them, and clear of the panel behind the views; pyramids whose three wrong views differ from the
right one and from each other, with unique ids and levels that really rise; stack sizes that fall strictly
from the bottom and fit the side view, the views from above and the screen; sets long enough that no game
reaches their end, pools large enough for a two-player round and ten games at one level; points, lives and a
life bonus that runs from the worst case up; and the pictures, sounds and texts the game loads.
"""

import argparse
import itertools
import json
import math
import struct
import sys
from collections import Counter
from pathlib import Path

from qbassets.checks import Problems, is_int

JSONS = "Jsons/BlockPyramid/"
CONTENT_HEAD = ["Color Codes", "Life", "LifeBonus", "GameTime", "TotalObjects"]
HEART_SLOTS = 5
LEVELS = 10
PANEL = (238, 238, 238)
MIN_DELTA = 30                   # CIE76 distance between two colours of the table
MIN_DELTA_SIMULATED = 15         # the same under each simulated dichromacy
MIN_DELTA_PANEL = 40
# The quickest question: answerable 0.8 s after it is built, then 1 s and 0.7 s before the next one.
SHORTEST_QUESTION = 2.5
GAMES_WITHOUT_REPEAT = 10
# Layout of the play screen, in design units.
SIDE_UNIT, SIDE_BAR_WIDTH = 40, 520
SIDE_Y, TOP_BAR_BOTTOM = 886.08, 1136 - 50 - 1.703 * 64 / 2
FEEDBACK_Y, FEEDBACK_SCALE = 501, 0.8   # the answer's feedback disc, measured down from the top
MIN_RING = 8                     # the narrowest visible ring of a view from above
SCALES_Y = (1.0, (720 / 1600) * 1.775)
LOADED = ["SideView.png", "TopView.png", "particle_trans.png", "particle_trans_Big.png",
          "particle_trans-pressed.png", "particle_big.png", "particle.png", "shadow.png", "ellipse_3.png",
          "Tick.png", "Wrong_Tick copy.png", "Heart.png", "BP_INS1.png", "BP_INS2.png",
          "Sound/Select 3_RightAttempt_1.mp3", "Sound/Soft Error_WrongAttempt_1.mp3", "Sound/BeepLast5Seconds.mp3"]
TAGS = ["17_Instr1", "17_Instr2"]


def int_list(v, length=None):
    return isinstance(v, list) and all(is_int(x) for x in v) and (length is None or len(v) == length)


def load(path, P, pairs=False):
    try:
        text = path.read_text(encoding="utf-8")
        return json.loads(text, object_pairs_hook=list if pairs else None)
    except (OSError, ValueError) as e:
        P.need(False, f"{path.name}: {e}")
        return None


def png_size(path):
    head = path.read_bytes()[:24]
    return struct.unpack(">II", head[16:24])


# --- Colours ------------------------------------------------------------------------------------------------

def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def encode(v):
    v = min(max(v, 0.0), 1.0)
    return 255 * (12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055)


def lab(rgb):
    r, g, b = (linear(x) for x in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def dichromat(rgb, kind):
    """The colour as a protanope, deuteranope or tritanope sees it (projection in LMS space)."""
    r, g, b = (linear(x) for x in rgb)
    L = 17.8824 * r + 43.5161 * g + 4.11935 * b
    M = 3.45565 * r + 27.1554 * g + 3.86714 * b
    S = 0.0299566 * r + 0.184309 * g + 1.46709 * b
    if kind == "protan":
        L = 2.02344 * M - 2.52581 * S
    elif kind == "deutan":
        M = 0.494207 * L + 1.24827 * S
    else:
        S = -0.395913 * L + 0.801109 * M
    R = 0.0809444479 * L - 0.130504409 * M + 0.116721066 * S
    G = -0.0102485335 * L + 0.0540193266 * M - 0.113614708 * S
    B = -0.000365296938 * L - 0.00412161469 * M + 0.693511405 * S
    return tuple(encode(v) for v in (R, G, B))


def delta(a, b):
    return math.dist(lab(a), lab(b))


def check_colours(table, P):
    if not P.need(isinstance(table, list) and table, "Color Codes: not a list of colours"):
        return 0
    for c in table:
        P.need(int_list(c, 3) and all(0 <= x <= 255 for x in c), f"Color Codes: {c} is not [red, green, blue]")
    if P.found:
        return 0
    for a, b in itertools.combinations(table, 2):
        P.need(delta(a, b) >= MIN_DELTA, f"Color Codes: {a} and {b} are too alike")
        for kind in ("protan", "deutan", "tritan"):
            P.need(delta(dichromat(a, kind), dichromat(b, kind)) >= MIN_DELTA_SIMULATED,
                   f"Color Codes: {a} and {b} are too alike for a {kind}ope")
    for c in table:
        P.need(delta(c, PANEL) >= MIN_DELTA_PANEL, f"Color Codes: {c} is too close to the panel")
    return len(table)


# --- Pyramids -------------------------------------------------------------------------------------------------

def check_pools(content, colours, P):
    """Returns {level: (stack count, [ids])} for the levels that read."""
    levels = {}
    total = content.get("TotalObjects")
    if not P.need(is_int(total) and total >= 1, "TotalObjects: not a positive int"):
        return levels
    # A first-launch progress document keeps ten read positions, one for each level.
    P.need(total == LEVELS, f"TotalObjects: {total} levels, not {LEVELS}")
    seen_ids = set()
    for level in range(1, total + 1):
        pool = content.get(str(level))
        where = f"pool {level}"
        if not P.need(isinstance(pool, list) and pool, f"{where}: missing or empty"):
            continue
        counts, ids, near = set(), [], 0
        for item in pool:
            if not P.need(isinstance(item, list) and len(item) >= 2 and is_int(item[0])
                          and isinstance(item[1], list) and len(item[1]) == 4 and is_int(item[1][0]),
                          f"{where}: {item} is not [id, [n, view, view, view]]"):
                continue
            cid, (n, *views) = item[0], item[1]
            P.need(cid not in seen_ids, f"{where}: id {cid} is used twice")
            seen_ids.add(cid)
            ids.append(cid)
            counts.add(n)
            right = list(range(1, n + 1))
            P.need(2 <= n <= colours, f"{where} {cid}: {n} stacks, {colours} colours")
            for v in views:
                P.need(int_list(v, n) and all(1 <= x <= colours for x in v),
                       f"{where} {cid}: wrong view {v} is not {n} colour ids of the table")
            keys = {tuple(v) if isinstance(v, list) else None for v in views}
            P.need(tuple(right) not in keys, f"{where} {cid}: a wrong view is the right one")
            P.need(len(keys) == 3, f"{where} {cid}: two wrong views are the same")
            # a near view is one the player must look twice at: at most two stacks differ
            near += sum(1 for v in views if isinstance(v, list) and sum(a != b for a, b in zip(v, right)) <= 2)
        P.need(len(counts) == 1, f"{where}: stack counts {sorted(counts)} (one per level)")
        if counts:
            levels[level] = (min(counts), ids, near / (3 * len(pool)))
    # harder: more stacks, or as many with wrong views at least as close
    for a, b in zip(sorted(levels), sorted(levels)[1:]):
        (na, _, ca), (nb, _, cb) = levels[a], levels[b]
        P.need(nb > na or (nb == na and cb >= ca),
               f"levels {a} and {b}: {b} is not harder ({na} → {nb} stacks, near share {ca:.2f} → {cb:.2f})")
    return levels


def step_unit(bottom):
    return 28 if bottom <= 7 else 22 if bottom <= 9 else 16


def check_sizes(sizes, counts, bar_height, card, holder, feedback, P):
    if not P.need(isinstance(sizes, dict), "stack sizes: not an object"):
        return
    for n in sorted(counts):
        rows = sizes.get(str(n))
        if not P.need(isinstance(rows, list) and rows, f"stack sizes: no arrangement of {n} stacks"):
            continue
        f = (60 - 4.5 * n) / 60
        for row in rows:
            where = f"stack sizes {n}: {row}"
            if not P.need(int_list(row, n) and all(x >= 1 for x in row), f"{where}: not {n} sizes of at least 1"):
                continue
            P.need(all(a > b for a, b in zip(row, row[1:])), f"{where}: sizes do not fall from the bottom up")
            bottom = row[0]
            P.need(SIDE_UNIT * bottom <= SIDE_BAR_WIDTH, f"{where}: the bottom bar is wider than the side view")
            u = step_unit(bottom)
            P.need(u * bottom <= card - 20, f"{where}: the view from above overflows its {card} button")
            P.need(min(u * (a - b) / 2 for a, b in zip(row, row[1:])) >= MIN_RING,
                   f"{where}: a ring of the view from above is thinner than {MIN_RING}")
        for sy in SCALES_Y:
            step = bar_height * f * sy
            base = SIDE_Y - holder / 2 - holder / 1.7
            top = base + n * step + step / 2
            low = base + step / 2
            P.need(top <= TOP_BAR_BOTTOM, f"stack sizes {n}: the side view reaches into the top bar at sY {sy:.2f}")
            disc_top = 1136 - FEEDBACK_Y * sy + FEEDBACK_SCALE * feedback * sy / 2
            P.need(low - step / 2 >= disc_top, f"stack sizes {n}: the side view meets the feedback at sY {sy:.2f}")


# --- Sets, points, lives -------------------------------------------------------------------------------------

def check_sets(sets, levels, game_time, P):
    if not P.need(isinstance(sets, list) and sets, "sets: not a non-empty list"):
        return
    shown = math.floor(game_time / SHORTEST_QUESTION) + 1 if is_int(game_time) else 0
    most_in_game = Counter()
    for k, entry in enumerate(sets):
        where = f"set {k}"
        if not P.need(isinstance(entry, list) and len(entry) >= 2 and int_list(entry[1]),
                      f"{where}: element 1 is not a list of levels"):
            continue
        order = entry[1]
        P.need(all(x in levels for x in order), f"{where}: names a level without a pool")
        P.need(len(order) > shown, f"{where}: {len(order)} questions, a game can show {shown}")
        for level, times in Counter(order).items():
            if level in levels:
                P.need(times <= len(set(levels[level][1])),
                       f"{where}: asks level {level} {times} times, its pool has fewer pyramids")
        for level, times in Counter(order[:shown]).items():
            most_in_game[level] = max(most_in_game[level], times)
    for level, times in most_in_game.items():
        if level in levels:
            P.need(GAMES_WITHOUT_REPEAT * times <= len(levels[level][1]),
                   f"pool {level}: {len(levels[level][1])} pyramids, ten games may show {GAMES_WITHOUT_REPEAT * times}")


def check_tables(content, score, levels, P):
    life = content.get("Life")
    P.need(is_int(life) and 1 <= life <= HEART_SLOTS, f"Life: {life} (1 to {HEART_SLOTS})")
    bonus = content.get("LifeBonus")
    if P.need(int_list(bonus) and is_int(life) and len(bonus) == life,
              f"LifeBonus: {bonus} is not one int per life"):
        P.need(all(0 < a < b for a, b in zip(bonus, bonus[1:])) and bonus[0] > 0,
               f"LifeBonus: {bonus} does not rise from one life left")
    P.need(is_int(content.get("GameTime")) and content["GameTime"] > 0, "GameTime: not a positive int")
    if P.need(int_list(score), "Score.json: not a list of ints"):
        P.need(len(score) >= len(levels) and all(score[level - 1] > 0 for level in levels if level <= len(score)),
               f"Score.json: {score} does not score every level")
        P.need(all(a <= b for a, b in zip(score, score[1:])), f"Score.json: {score} falls as levels rise")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    args = parser.parse_args()
    root, P = args.assets, Problems()

    pairs = load(root / (JSONS + "BlockPyramid_ContentJSON.json"), P, pairs=True)
    sizes = load(root / (JSONS + "Pyramids_StackSizesJSON.json"), P)
    sets = load(root / (JSONS + "sets.json"), P)
    score = load(root / (JSONS + "Score.json"), P)
    texts = load(root / "Jsons/Quibbet/LanguageData.json", P)
    for name in LOADED:
        P.need((root / name).is_file(), f"{name}: not built")
    if P.found:
        print("\n".join(P.found))
        return 1

    names = [k for k, _ in pairs]
    P.need(names[:len(CONTENT_HEAD)] == CONTENT_HEAD, f"content members begin {names[:5]}, not {CONTENT_HEAD}")
    P.need(len(names) == len(set(names)), "content: a member is named twice")
    content = dict(pairs)
    colours = check_colours(content.get("Color Codes"), P)
    levels = check_pools(content, colours, P)
    P.need(names[len(CONTENT_HEAD):] == [str(k) for k in range(1, len(names) - len(CONTENT_HEAD) + 1)],
           "content: pools are not 1, 2, 3 … in order")
    bar_height = png_size(root / "SideView.png")[1]
    card = png_size(root / "particle_trans_Big.png")[0]
    holder = png_size(root / "particle_trans.png")[1]
    feedback = png_size(root / "ellipse_3.png")[1]
    check_sizes(sizes, {n for n, _, _ in levels.values()}, bar_height, card, holder, feedback, P)
    check_sets(sets, levels, content.get("GameTime"), P)
    check_tables(content, score, levels, P)
    for tag in TAGS:
        P.need(isinstance(texts, dict) and isinstance(texts.get(tag), dict) and texts[tag].get("ENGLISH"),
               f"texts: {tag} has no English text")

    if P.found:
        print("\n".join(P.found[:50]))
        print(f"{len(P.found)} problems")
        return 1
    print(f"Zeruz Urodezo: {sum(len(v[1]) for v in levels.values())} pyramids over {len(levels)} levels, "
          f"{len(sets)} sets, {colours} colours")
    return 0


if __name__ == "__main__":
    sys.exit(main())
