#!/usr/bin/env python3
"""Checks Vuzur Idod's built content (game id 24) from the built files alone.

It reads the two levels as the game reads them and holds them to what play needs: one dial and then two, three
lives for the second level, at most ten hearts, hands and dials that speed up (factors below 1), the first hand's
pace in steps a second and the second's in seconds a step with different periods, and run lengths of at least 2,
twenty or more a set. It steps every set through the game's reading of a sequence, wrap included, to show that
each run length k gives k - 1 ordinary steps and then a leap; and it plays every set frame by frame against a
player who taps a fixed time after each leap, to show that a 0.3 s reaction lasts half a minute in each level.
Last, the dots fit round their dials and the hands stop short of them.
"""

import argparse
import json
import struct
import sys
from pathlib import Path

from qbassets.checks import Problems, is_int, is_number as is_num, png_size

FPS = 60
WRAP_BACK = 20
MAX_HEARTS = 10
SWITCH_LIVES = 3
RADIUS = {1: [250], 2: [170, 170]}      # where the game puts the dots, by level
REACTION = 0.3                           # seconds from a leap to the tap
LASTS = 30.0                             # seconds such a player must last in each level
SLOWEST_END = 600.0                      # a 0.2 s player's game still ends within ten minutes


def single(v):
    """The value as the game keeps it, a 32-bit float."""
    return struct.unpack("f", struct.pack("f", float(v)))[0]


def load(assets, name, P):
    path = assets / name
    if not P.need(path.is_file(), f"{name}: missing"):
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=lambda pairs: dict(pairs))
    except ValueError as e:
        P.need(False, f"{name}: does not parse ({e})")
        return None


def numbers(row, count, where, P):
    return (P.need(isinstance(row, list) and len(row) == count and all(is_num(v) for v in row),
                   f"{where}: wants {count} numbers, has {row!r}"))


def check_level(key, level, P):
    """The members of one level; returns it when play can use it."""
    where = f"level {key}"
    if not P.need(isinstance(level, dict), f"{where}: not an object"):
        return None
    dials = 1 if key == "1" else 2
    ok = True
    dots = level.get("Dots")
    ok &= P.need(isinstance(dots, list) and len(dots) == dials and all(is_int(n) and n >= 3 for n in dots),
                 f"{where}: \"Dots\" wants {dials} counts of at least 3, has {dots!r}")
    lives = level.get("Lives")
    ok &= P.need(isinstance(lives, list) and lives and is_int(lives[0]) and lives[0] >= 1,
                 f"{where}: \"Lives\" wants a count of at least 1 first, has {lives!r}")
    hand = level.get("HandRotation")
    dial = level.get("DialRotation")
    for name, rows, width in (("HandRotation", hand, 3), ("DialRotation", dial, 4)):
        if not P.need(isinstance(rows, list) and len(rows) == dials, f"{where}: \"{name}\" wants {dials} rows"):
            ok = False
            continue
        for d, row in enumerate(rows):
            if not numbers(row, width, f"{where} \"{name}\" dial {d + 1}", P):
                ok = False
                continue
            pace_or_delay = row[0]
            interval, factor = row[-2], row[-1]
            ok &= P.need(interval > 0, f"{where} \"{name}\" dial {d + 1}: speed-up interval {interval} is not above 0")
            ok &= P.need(0 < factor < 1, f"{where} \"{name}\" dial {d + 1}: factor {factor} does not speed up")
            if name == "HandRotation":
                ok &= P.need(pace_or_delay > 0, f"{where} hand {d + 1}: pace {pace_or_delay} is not above 0")
            else:
                ok &= P.need(pace_or_delay >= 0, f"{where} dial {d + 1}: start delay {pace_or_delay} is negative")
                ok &= P.need(row[1] > 0, f"{where} dial {d + 1}: half-turn time {row[1]} is not above 0")
    sets = level.get("Sets")
    if P.need(isinstance(sets, list) and sets, f"{where}: \"Sets\" wants at least one set"):
        for n, one in enumerate(sets):
            shaped = (isinstance(one, list) and len(one) >= 2 and is_int(one[0]) and isinstance(one[1], list)
                      and all(is_int(v) for v in one[1]))
            if not P.need(shaped, f"{where} set {n}: wants [id, [run lengths]], has {one!r}"[:160]):
                ok = False
                continue
            runs = one[1]
            ok &= P.need(len(runs) >= WRAP_BACK, f"{where} set {one[0]}: {len(runs)} run lengths, "
                                                 f"the wrap moves back {WRAP_BACK}")
            ok &= P.need(all(v >= 2 for v in runs), f"{where} set {one[0]}: a run length below 2")
    else:
        ok = False
    return level if ok else None


def read_steps(runs, count):
    """Which of `count` steps of one hand leap, with the game's own reading of the sequence; None marks a step
    the hand sits out at the wrap."""
    index, value, run = 0, 0, 1
    out = []
    for _ in range(count):
        if index >= len(runs):
            index -= WRAP_BACK
            out.append(None)
            continue
        e = runs[index]
        if e == run:
            w = value
            index += 1
        else:
            value = e
            w = e
        if w == run:
            out.append(True)
            run = 1
        else:
            out.append(False)
            run += 1
    return out


def check_reading(key, set_id, runs, P):
    """Every run length k is k - 1 ordinary steps and a leap; after the end the last twenty repeat."""
    expected = []
    order = list(runs)
    tail = runs[-WRAP_BACK:]
    for _ in range(3):
        order += tail
    for i, k in enumerate(order):
        if i >= len(runs) and (i - len(runs)) % WRAP_BACK == 0:
            expected.append(None)           # the step that moves the index back
        expected += [False] * (k - 1) + [True]
    got = read_steps(runs, len(expected))
    P.need(got == expected, f"level {key} set {set_id}: the hand does not leap where the run lengths say")
    leaps = [g for g in got if g is not None]
    P.need(not any(a and b for a, b in zip(leaps, leaps[1:])), f"level {key} set {set_id}: two leaps in a row")


def survive(levels, key, runs, reaction, limit):
    """Seconds that a player who taps `reaction` seconds after every leap lasts in one level, played frame by
    frame as the game plays it. The level starts on fresh counters; it ends when the lives fall to three
    (level 1) or to none (level 2)."""
    level = levels[key]
    hands = level["HandRotation"]
    two = len(hands) == 2
    lives = levels["1"]["Lives"][0] + levels["2"]["Lives"][0] if key == "1" else levels["2"]["Lives"][0]
    stop = SWITCH_LIVES if key == "1" else 0
    period = [single(single(60) / single(hands[0][0]))]
    if two:
        period.append(single(single(hands[1][0]) * single(60)))
    speedup = [single(single(h[1]) * single(60)) for h in hands]
    factor = [single(h[2]) for h in hands]
    n = len(hands)
    since_speedup = [0] * n
    since_step = [0] * n
    index, value, run, pending = [0] * n, [0] * n, [1] * n, [False] * n
    window = False
    taps = []
    delay = round(reaction * FPS)
    for frame in range(1, int(limit * FPS)):
        # touches come before the frame's tick
        while taps and taps[0] <= frame:
            taps.pop(0)
            if not window or lives == 0:
                continue
            caught = next((d for d in range(n) if pending[d]), None)
            if caught is not None:
                pending[caught] = False
            else:
                lives -= 1
                pending = [False] * n
                if lives == stop:
                    return frame / FPS
            window = False
        for d in range(n):
            since_speedup[d] += 1
            if since_speedup[d] >= speedup[d]:
                since_speedup[d] = 0
                period[d] = single(period[d] * factor[d])
        for d in range(n):
            since_step[d] += 1
            if since_step[d] < period[d]:
                continue
            since_step[d] = 0
            window = True
            if pending[d]:
                # a missed leap: its feedback closes the window of this step
                pending[d] = False
                window = False
                lives -= 1
                if lives == stop:
                    return frame / FPS
            if index[d] >= len(runs):
                index[d] -= WRAP_BACK
                continue
            e = runs[index[d]]
            if e == run[d]:
                w = value[d]
                index[d] += 1
            else:
                value[d] = e
                w = e
            if w == run[d]:
                pending[d] = True
                run[d] = 1
                taps.append(frame + delay)
            else:
                run[d] += 1
    return None


def check_play(levels, P):
    shortest = {}
    for key in ("1", "2"):
        for set_id, runs in ((one[0], one[1]) for one in levels[key]["Sets"]):
            check_reading(key, set_id, runs, P)
            lasted = survive(levels, key, runs, REACTION, 3600)
            shortest[key] = min(shortest.get(key, 1e9), lasted or 0)
            P.need(lasted is not None and lasted >= LASTS,
                   f"level {key} set {set_id}: a {REACTION} s player lasts {lasted} s, wants {LASTS}")
            ended = survive(levels, key, runs, 0.2, SLOWEST_END)
            P.need(ended is not None, f"level {key} set {set_id}: a 0.2 s player is still playing after "
                                      f"{SLOWEST_END} s")
    return shortest


def check_levels(content, score, assets, P):
    if not P.need(isinstance(content, dict) and list(content)[:2] == ["1", "2"],
                  "Content.json: wants the levels \"1\" and \"2\", in that order"):
        return
    levels = {key: check_level(key, content[key], P) for key in ("1", "2")}
    if not all(levels.values()):
        return
    one, two = levels["1"], levels["2"]
    P.need(two["Lives"][0] == SWITCH_LIVES, f"level 2 has {two['Lives'][0]} lives: the game switches at "
                                            f"{SWITCH_LIVES} left")
    P.need(one["Lives"][0] + two["Lives"][0] <= MAX_HEARTS, f"more than {MAX_HEARTS} lives in all")
    first = 60 / two["HandRotation"][0][0]
    second = two["HandRotation"][1][0] * 60
    P.need(abs(first - second) >= 1, f"level 2: both hands step every {first:.1f} frames")
    ids = [s[0] for key in ("1", "2") for s in levels[key]["Sets"]]
    P.need(len(ids) == len(set(ids)), "set ids repeat")
    # a two-player document names one position a level
    P.need(isinstance(score, dict) and list(score) == ["OneDial_Base_Score", "TwoDial_Base_Score"],
           "Score.json: wants \"OneDial_Base_Score\" and \"TwoDial_Base_Score\", in that order")
    if isinstance(score, dict):
        for name, row in score.items():
            P.need(isinstance(row, list) and row and is_int(row[0]) and row[0] > 0,
                   f"Score.json \"{name}\": wants a positive whole number first, has {row!r}")
    check_geometry(levels, assets, P)
    return check_play(levels, P)


def check_geometry(levels, assets, P):
    import math
    sizes = {}
    for name in ("CW_Circle.png", "CW_ClockHandBig.png", "CW_ClockHandSmall.png", "CW_White_Circle.png"):
        path = assets / name
        if P.need(path.is_file(), f"{name}: missing"):
            sizes[name] = png_size(path)
    if len(sizes) < 4:
        return
    dot = sizes["CW_Circle.png"][0]
    # the one-dial build always takes the first level's count
    for key, counts in (("1", levels["1"]["Dots"]), ("2", levels["2"]["Dots"])):
        for count, radius in zip(counts, RADIUS[int(key)]):
            gap = 2 * radius * math.sin(math.pi / count) - dot
            P.need(gap >= 0.5 * dot, f"level {key}: {count} dots of {dot} at radius {radius} stand {gap:.0f} apart")
    for name, radius in (("CW_ClockHandBig.png", 250), ("CW_ClockHandSmall.png", 170)):
        length = sizes[name][1]
        P.need(length <= radius - dot / 2, f"{name}: {length} long reaches into the dots at {radius}")
    P.need(sizes["CW_White_Circle.png"][0] > dot, "CW_White_Circle.png does not go round a dot")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    args = parser.parse_args()
    P = Problems()
    content = load(args.assets, "Jsons/ClockWise/Content.json", P)
    score = load(args.assets, "Jsons/ClockWise/Score.json", P)
    shortest = check_levels(content, score, args.assets, P) if content is not None else None
    for problem in list(dict.fromkeys(P.found))[:60]:
        print(problem)
    if P.found:
        print(f"{len(P.found)} problems in Vuzur Idod's content")
        return 1
    print("Vuzur Idod's content: all checks pass; a %.1f s player lasts at least %s" % (
        REACTION, ", ".join(f"{t:.0f} s in level {k}" for k, t in (shortest or {}).items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
