"""Voroduve Zevev (game id 22): the content sets, the question pools, the score table, the sounds and the
how-to-play pictures.

A question lights n cells of an N × N grid, hides them, turns the board by quarter turns (at the upper levels
it turns some of the way back) and asks for the lit cells. Levels rise by a larger grid, more lit cells,
longer and double turns and a shorter look per cell. A set names the levels 1, 2, 3, … in order with a
question count each; once its questions are played through, the game keeps cycling its last three levels
until the lives are gone, so a set's length decides how hard the long run gets.

Timing of one question, from the lighting step: the cells stay lit for flip × START_FLIP seconds; lit cell i
then starts to shrink at 0.06 + 0.04·i·(i − 1) s and takes 0.2 s; the board starts to turn flip − 0.45 + 0.3 s
after the hiding step. Each level's flip times keep every cell dark before the board moves.
"""

from __future__ import annotations

import json
import math

from qbassets import draw, sound as s

JSONS = "Jsons/RotatingGrids/"
LEVELS = 10
POOL = 60                  # records per level: ten games at one level without a repeat
LIVES = 3
START_FLIP = 1.5           # the lit cells stay lit for a record's flip time times this
# [seconds per quarter turn, then the share of the four steps of a turn]: slow, fast, fast, slow
ROTATION_SPEED = [0.6, 0.3, 0.2, 0.2, 0.3]

# Per level: grid side, cells lit, flip times (lowest, highest, in 0.05 s steps), [turns, turns back],
# seconds to answer, base points.
LEVEL_PLAN = {
    1:  (3, 3, (1.20, 1.50), [(1, 0)], 8, 10),
    2:  (3, 4, (1.25, 1.50), [(1, 0), (2, 0)], 8, 15),
    3:  (4, 4, (1.20, 1.40), [(1, 0), (2, 0)], 10, 20),
    4:  (4, 5, (1.30, 1.50), [(1, 0), (2, 0), (3, 0)], 10, 25),
    5:  (4, 5, (1.20, 1.40), [(1, 0), (2, 0), (3, 0), (2, 1)], 10, 30),
    6:  (5, 5, (1.20, 1.35), [(2, 0), (3, 0), (2, 1), (1, 2)], 12, 35),
    7:  (5, 6, (1.40, 1.55), [(1, 0), (2, 0), (3, 0), (2, 1)], 12, 40),
    8:  (5, 7, (1.65, 1.80), [(2, 0), (3, 0), (2, 1), (3, 1), (1, 2)], 14, 50),
    9:  (6, 7, (1.65, 1.80), [(3, 0), (2, 1), (3, 1), (1, 2), (3, 2)], 14, 60),
    10: (6, 8, (2.10, 2.25), [(2, 1), (3, 1), (1, 2), (3, 2), (2, 3)], 16, 70),
}

SETS = 24
SHORTEST_SET, LONGEST_SET = 6, 10
BONUS_TOP = 0.5            # an answer in the first second earns half the base again


def flip_steps(low, high):
    count = round((high - low) / 0.05)
    return [round(low + 0.05 * k, 2) for k in range(count + 1)]


def pool(level, rng):
    side, lit, (low, high), turns, _, _ = LEVEL_PLAN[level]
    flips = flip_steps(low, high)
    records = []
    for k in range(POOL):
        turn, back = turns[k % len(turns)]
        records.append([flips[rng.randrange(len(flips))], side, lit, [turn, back]])
    rng.shuffle(records)
    return [[level * 100 + k + 1] + r for k, r in enumerate(records)]


def content_sets(rng):
    sets = []
    for k in range(SETS):
        length = SHORTEST_SET + k % (LONGEST_SET - SHORTEST_SET + 1)
        entries = []
        for level in range(1, length + 1):
            if level == 1:
                count = 2
            elif level > length - 3:
                count = 3          # the three levels that repeat
            else:
                count = rng.choice((2, 2, 3))
            entries.append([level, count])
        sets.append([k + 1] + entries)
    rng.shuffle(sets)
    return sets


def bonus_row(seconds):
    return [round(BONUS_TOP * (seconds - k) / seconds, 3) for k in range(seconds)]


def content(rng):
    value = {
        "TotalQuestions": [POOL] * LEVELS,
        "TotalDiffObjects": LEVELS,
        "StartFliptime": START_FLIP,
        "RotationSpeed": ROTATION_SPEED,
        "GameLife": LIVES,
        "AttemptTime": [LEVEL_PLAN[level][4] for level in range(1, LEVELS + 1)],
    }
    for level in range(1, LEVELS + 1):
        value[str(level)] = pool(level, rng)
    return value


def score():
    times = sorted({plan[4] for plan in LEVEL_PLAN.values()})
    return {"Bonus": [bonus_row(t) for t in times],
            "Score": [LEVEL_PLAN[level][5] for level in range(1, LEVELS + 1)]}


def rows_text(value) -> str:
    """Compact JSON with one record, set or row a line."""
    def dump(v):
        return json.dumps(v, separators=(",", ":"))
    if isinstance(value, list):
        return "[\n" + ",\n".join(dump(row) for row in value) + "\n]\n"
    lines = []
    for key, member in value.items():
        if isinstance(member, list) and member and isinstance(member[0], list):
            inner = ",\n    ".join(dump(row) for row in member)
            lines.append(f"  {dump(key)}: [\n    {inner}\n  ]")
        else:
            lines.append(f"  {dump(key)}: {dump(member)}")
    return "{\n" + ",\n".join(lines) + "\n}\n"


# How-to-play pictures: the board as the game draws it, in the visual skill's colour, untinted.
INS = 560
PRIMARY = "#7b1fa2"
PAPER = "#f9f9f9"
BOARD = "#e2e2e2"
INK = "#212121"
GRID = 4
LIT = [1, 6, 11, 12]                    # cells lit on the first page (row × 4 + column)
FOUND = [0, 7]                          # the last page: two of them found after a quarter turn clockwise


def turned_clockwise(cell):
    r, c = divmod(cell, GRID)
    return c * GRID + (GRID - 1 - r)


def board(lit, centre=INS / 2, side=440):
    half = side / 2
    body = draw.rounded_rect(centre - half, centre - half, side, side, 28, fill=BOARD)
    span = side - 20
    w = span / GRID
    x0 = centre - half + 10
    for cell in range(GRID * GRID):
        r, c = divmod(cell, GRID)
        cx, cy = x0 + (c + 0.5) * w, x0 + (r + 0.5) * w
        rim = w * 0.95
        face = w * 0.92
        body += draw.rect(cx - rim / 2, cy - rim / 2, rim, rim, fill=PRIMARY)
        body += draw.rect(cx - face / 2, cy - face / 2, face, face, fill=PRIMARY if cell in lit else "#ffffff")
    return body


def arc_arrow(cx, cy, radius, start_deg, end_deg, width=12, head=30):
    """A curved arrow along a circle, clockwise on screen from start to end (degrees from the top)."""
    def at(deg, r=radius):
        a = math.radians(deg - 90)
        return cx + r * math.cos(a), cy + r * math.sin(a)
    x1, y1 = at(start_deg)
    x2, y2 = at(end_deg)
    large = 1 if (end_deg - start_deg) % 360 > 180 else 0
    body = (f'<path d="M {x1:.1f} {y1:.1f} A {radius} {radius} 0 {large} 1 {x2:.1f} {y2:.1f}" fill="none" '
            f'stroke="{INK}" stroke-width="{width}" stroke-linecap="round" opacity="0.7"/>')
    tip = at(end_deg + 7)
    left, right = at(end_deg - 4, radius - head / 1.6), at(end_deg - 4, radius + head / 1.6)
    body += draw.polygon([tip, left, right], fill=INK, opacity=0.7, round_join=True)
    return body


def pointer(x, y):
    return draw.ring(x, y, 40, 7, colour=INK, opacity=0.35) + draw.disc(x, y, 18, fill=INK, opacity=0.55)


def page(kind):
    body = ""
    if kind == 1:
        body += board(LIT)
    elif kind == 2:
        mid = INS / 2
        body += draw.group(board([], side=330), transform=f"rotate(30 {mid} {mid})")
        body += arc_arrow(mid, mid, 252, 15, 100)
        body += arc_arrow(mid, mid, 252, 195, 280)
    else:
        lit_after = [turned_clockwise(c) for c in LIT]
        body += board(FOUND)
        target = [c for c in lit_after if c not in FOUND][0]
        w = (440 - 20) / GRID
        x0 = INS / 2 - 440 / 2 + 10
        r, c = divmod(target, GRID)
        body += pointer(x0 + (c + 0.62) * w, x0 + (r + 0.68) * w)
    return body


SOUNDS = {
    # the cells pop in: one soft rising blip
    "Sound/RG_TileAppear.mp3": [s.glide(380, 720, 0.07, fade_out=0.05), s.tone(860, 0.05, fade_out=0.04, gain_db=-9)],
    # one lit cell found
    "Sound/RG_RightClick_Ans.mp3": [s.click(2100, 0.02), s.tone(1175, 0.08, fade_out=0.06)],
    # every lit cell found
    "Sound/RG_RightAnswer.mp3": s.right(660, (1.0, 1.26, 1.5, 2.0), 0.08),
    # a wrong cell
    "Sound/RG_WrongAttempt.mp3": s.wrong(330, 0.12),
    # the solution lights up: two calm notes, neither rising nor falling far
    "Sound/RG_ShowCorrection.mp3": [s.tone(587.33, 0.12, wave="triangle", gain_db=-3),
                                    s.tone(659.26, 0.22, wave="triangle", gain_db=-3)],
}


def build(b):
    rng = b.rng("Voroduve Zevev content v1")
    b.text(JSONS + "RG_ContentSets.json", rows_text(content_sets(rng)))
    b.text(JSONS + "RG_Content.json", rows_text(content(rng)))
    b.text(JSONS + "RG_Score.json", rows_text(score()))
    for n in (1, 2, 3):
        side = INS if n != 2 else round(INS * 0.9)
        b.picture(f"RG_InsScreen{n}.png", side, side, draw.group(page(n), transform=f"scale({side / INS})"))
    b.sounds(SOUNDS)
