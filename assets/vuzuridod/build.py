"""Vuzur Idod (game id 24): the two levels, the points, the dial pictures, the sounds and the how-to-play pages.

Level 1 is one dial of twelve dots, level 2 two smaller dials; the hands step from dot to dot and leap over one
now and then, and the player taps when a hand has leapt. A run length k in a set is k − 1 ordinary steps and then
a leap. The first hand's pace is in steps a second, the second hand's in seconds a step.

The speeds are chosen so that a player who answers 0.3 s after a leap lasts about fifty seconds on the first
dial and as long on the two dials, where two hands that leap close together can cost a life; a slower player
(0.5 s) still gets twenty seconds or more of each. The hands speed up every few seconds without end, so every
game ends.
"""

import json
import math

from qbassets import draw, sound as s

JSONS = "Jsons/ClockWise/"

# --- Levels ---------------------------------------------------------------------------------------------
DOTS = {1: [12], 2: [10, 8]}
LIVES = {1: 3, 2: 3}               # the second level starts when the lives have fallen to three
# per dial: [pace, seconds between hand speed-ups, speed-up factor]
HAND = {1: [[1.6, 6, 0.9]],
        2: [[1.5, 8, 0.92], [0.75, 9, 0.93]]}
# per dial: [seconds before it starts turning, seconds a half turn, seconds between speed-ups, factor]
# A speed-up adds one more turn to those running, so a dial's speed grows by a whole turn's worth each time:
# slow halves and mild factors keep it under a fifth of a turn a second for the first minute.
DIAL = {1: [[1.0, 12, 20, 0.92]],
        2: [[1.0, 12, 20, 0.92], [1.5, 14, 20, 0.92]]}
SETS = 12                          # sets a level; one is drawn per game
RUNS_PER_SET = 40                  # the last twenty repeat once a hand has used them all
RUN_LENGTHS = {1: (2, 7), 2: (5, 10)}   # fewer leaps a hand on two dials, so that two rarely come at once
SET_ID_BASE = {1: 100, 2: 200}
BASE_SCORE = {"OneDial_Base_Score": [10], "TwoDial_Base_Score": [15]}


def level_sets(level, rng):
    lo, hi = RUN_LENGTHS[level]
    sets = []
    for n in range(1, SETS + 1):
        runs = [rng.randint(lo, hi) for _ in range(RUNS_PER_SET)]
        sets.append([SET_ID_BASE[level] + n, runs])
    return sets


def content_text(rng):
    """One member a line, one set a line: the file stays easy to read and to compare."""
    lines = ["{"]
    for level in (1, 2):
        lines.append(f'  "{level}": {{')
        lines.append(f'    "Dots": {json.dumps(DOTS[level])},')
        lines.append(f'    "Lives": [{LIVES[level]}],')
        lines.append(f'    "HandRotation": {json.dumps(HAND[level])},')
        lines.append(f'    "DialRotation": {json.dumps(DIAL[level])},')
        sets = level_sets(level, rng)
        lines.append('    "Sets": [')
        lines.append(",\n".join("      " + json.dumps(one) for one in sets))
        lines.append("    ]")
        lines.append("  }" + ("," if level == 1 else ""))
    lines.append("}")
    return "\n".join(lines) + "\n"


# --- Game pictures --------------------------------------------------------------------------------------
# The dots sit 250 units from the centre on the one-dial level and 170 on the two-dial level; the dial
# pictures are invisible anchors whose size only sets the dots' local frame, so they are a faint ring.
BIG_DIAL, SMALL_DIAL = 560, 400
DOT = 50                           # the primary-coloured dot; 10 dots at radius 170 stand 105 apart
MARK = 24                          # the black mark on the dot the hand points at
HUB = 52                           # the centre circle, drawn again over the hand's pivot
BIG_HAND = (18, 222)               # width, length from the pivot; the tip stops short of the dots
SMALL_HAND = (14, 140)
HALO = 76                          # the feedback ring round a dot
SIGN = 112                         # the right or wrong sign at a dial's centre


def dial_face(side):
    c = side / 2
    return draw.ring(c, c, c - 8, 4, opacity=0.5)


def hand(width, length):
    """Points up; the pivot is the middle of the bottom edge, so the picture is anchored there."""
    w = width
    tip = w * 0.32
    points = [(w / 2 - tip, 4), (w / 2 + tip, 4), (w, length - w / 2), (0, length - w / 2)]
    return (draw.polygon(points, round_join=True, stroke=draw.WHITE, stroke_width=2)
            + draw.disc(w / 2, length - w / 2, w / 2)
            + draw.disc(w / 2, 4 + tip, tip))


def halo():
    c = HALO / 2
    return draw.disc(c, c, c - 6, opacity=0.28) + draw.ring(c, c, c - 5, 8)


def sign(right):
    c = SIGN / 2
    colour = "#2e9d4f" if right else "#d6392f"
    body = draw.disc(c, c + 3, c - 6, fill="#000000", opacity=0.12)
    body += draw.disc(c, c, c - 6, fill=colour)
    body += draw.ring(c, c, c - 9, 5, opacity=0.9)
    mark = draw.tick if right else draw.cross
    body += mark(c, c, SIGN * 0.48, 12)
    return body


# --- How-to-play pages ----------------------------------------------------------------------------------
# Untinted, on a transparent ground, in the visual skill's colour; shown at 0.44 of their size.
INS_W, INS_H = 1100, 860
INK = "#212121"
PAPER = "#fafafa"
PRIMARY = "#7b1fa2"
LIGHT = "#e5d2ec"
RIGHT = "#2e9d4f"
WRONG = "#d6392f"


def ins_screen():
    body = draw.rounded_rect(3, 3, INS_W - 6, INS_H - 6, 36, fill=PAPER, stroke="#d0d0d0", stroke_width=4)
    body += draw.rounded_rect(40, 26, INS_W - 80, 22, 11, fill=PRIMARY)
    return body


def dot_at(cx, cy, radius, n, i):
    a = math.radians(90 - i * 360 / n)
    return cx + radius * math.cos(a), cy - radius * math.sin(a)


def ins_dial(cx, cy, radius, n, at, scale=1.0, ring=None):
    """A dial as the game draws it: dots in the primary colour, the black mark on the hand's dot, the hand and
    its hub. `ring` is (dot, colour) of a feedback ring."""
    body = ""
    d = DOT * 1.1 * scale
    for i in range(n):
        x, y = dot_at(cx, cy, radius, n, i)
        body += draw.disc(x, y, d / 2, fill=PRIMARY)
    if ring is not None:
        x, y = dot_at(cx, cy, radius, n, ring[0])
        body += draw.disc(x, y, d * 0.78, fill=ring[1], opacity=0.25)
        body += draw.ring(x, y, d * 0.78, 9 * scale, colour=ring[1])
    x, y = dot_at(cx, cy, radius, n, at)
    body += draw.disc(x, y, MARK * 0.6 * scale, fill=INK)
    a = math.radians(90 - at * 360 / n)
    length = radius - d * 0.8
    body += draw.line(cx, cy, cx + length * math.cos(a), cy - length * math.sin(a), 16 * scale, colour=INK)
    body += draw.disc(cx, cy, HUB * 0.6 * scale, fill=PRIMARY)
    return body


def curved_arrow(cx, cy, radius, start_deg, end_deg, colour, width=10):
    """An arc from start to end (degrees clockwise from the top) with a head at its end."""
    steps = 24
    pts = []
    for k in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * k / steps)
        pts.append((cx + radius * math.sin(a), cy - radius * math.cos(a)))
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    body = (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    (x1, y1), (x2, y2) = pts[-2], pts[-1]
    ang = math.atan2(y2 - y1, x2 - x1)
    head = 28
    arms = [(x2 - head * math.cos(ang - t), y2 - head * math.sin(ang - t)) for t in (math.pi / 5, -math.pi / 5)]
    body += draw.line(arms[0][0], arms[0][1], x2, y2, width, colour=colour)
    body += draw.line(arms[1][0], arms[1][1], x2, y2, width, colour=colour)
    return body


def pointer(x, y):
    return draw.ring(x, y, 46, 7, colour=INK, opacity=0.35) + draw.disc(x, y, 22, fill=INK, opacity=0.55)


def ins_sign(x, y, right, size=110):
    c = size / 2
    colour = RIGHT if right else WRONG
    body = draw.disc(x, y, c, fill=colour)
    mark = draw.tick if right else draw.cross
    return body + mark(x, y, size * 0.5, 12)


def hearts(x, y, lit, total, size=46):
    body = ""
    for k in range(total):
        body += draw.heart(x + k * (size + 12), y, size, fill=WRONG, opacity=None if k < lit else 0.25)
    return body


def page(kind):
    body = ins_screen()
    cx, cy, r = INS_W / 2, 460, 300
    if kind == 1:
        # the hand steps one dot at a time, round and round
        body += ins_dial(cx, cy, r, 12, 2)
        body += curved_arrow(cx, cy, r + 68, 64, 112, INK)
    elif kind == 2:
        # the hand has leapt over the dot it skipped: tap, and the leap is caught
        body += ins_dial(cx, cy, r, 12, 5, ring=(4, RIGHT))
        body += curved_arrow(cx, cy, r - 80, 92, 142, INK, width=8)
        body += ins_sign(cx, cy, True)
        body += pointer(950, 230)
        body += draw.text(950, 140, "TAP!", 56, fill=INK)
    else:
        # a wrong tap or a missed leap costs a heart; at three hearts a second dial joins in. The two dials begin
        # with the second level's hearts, and the wrong tap on them has just taken one more.
        body += hearts(80, 110, LIVES[2] - 1, LIVES[1] + LIVES[2])
        body += ins_dial(cx, 270, 140, 10, 3, scale=0.75, ring=(2, WRONG))
        body += ins_sign(cx, 270, False, size=88)
        body += ins_dial(cx, 640, 140, 8, 6, scale=0.75)
    return body


# --- Sounds ---------------------------------------------------------------------------------------------
SOUNDS = {
    # every step of a hand: short and dry, since it comes several times a second
    "Sound/clockWise/ClockTick1CUClas SDT2048901_1.mp3": [s.click(2600, 0.018), s.silence(0.01)],
    "Sound/clockWise/3877580_Cut2_RightAttempt_1.mp3": s.right(740, note=0.07),
    "Sound/clockWise/22653 bounce dumb click-full_WrongAnswer_1.mp3":
        [s.click(420, 0.05), s.glide(300, 190, 0.16, wave="triangle")],
}


def build(b):
    b.picture("CW_Bg_Image.png", BIG_DIAL, BIG_DIAL, dial_face(BIG_DIAL))
    b.picture("CW_Bg_ImageSmall.png", SMALL_DIAL, SMALL_DIAL, dial_face(SMALL_DIAL))
    b.picture("CW_MidTimerCircle.png", HUB, HUB, draw.disc(HUB / 2, HUB / 2, HUB / 2 - 1))
    b.picture("CW_ClockHandBig.png", BIG_HAND[0], BIG_HAND[1], hand(*BIG_HAND))
    b.picture("CW_ClockHandSmall.png", SMALL_HAND[0], SMALL_HAND[1], hand(*SMALL_HAND))
    b.picture("CW_Circle.png", DOT, DOT, draw.disc(DOT / 2, DOT / 2, DOT / 2 - 1))
    b.picture("CW_Black_Dot.png", MARK, MARK, draw.disc(MARK / 2, MARK / 2, MARK / 2 - 1))
    b.picture("CW_White_Circle.png", HALO, HALO, halo())
    b.picture("CW_right.png", SIGN, SIGN, sign(True))
    b.picture("CW_wrong.png", SIGN, SIGN, sign(False))
    for n in (1, 2, 3):
        b.picture(f"CW_INS{n}.png", INS_W, INS_H, page(n))
    b.sounds(SOUNDS)

    rng = b.rng("Vuzur Idod sets v1")
    b.text(JSONS + "Content.json", content_text(rng))
    b.json(JSONS + "Score.json", BASE_SCORE, indent=None)
