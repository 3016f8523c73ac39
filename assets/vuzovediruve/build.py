"""Vuzovedi Ruve (game id 15): the lives, the content sets of dot counts, the points of each count, the dot and
line pictures, the sounds and the how-to-play pages.

A game plays one set, drawn at random: its levels in order, then its last three levels again and again until the
lives are gone. Every set starts at four dots, so a newcomer meets the rule on a short path, and climbs at its own
pace; the sets differ in how fast they climb and in the three levels they end on.
"""

from qbassets import draw, sound as s

JSONS = "Jsons/VuzovediRuve/"
LIVES = 3
FEWEST_DOTS, MOST_DOTS = 4, 16

# Each set: an id (kept, not used by the game), then the dot count of every level in playing order.
CONTENT_SETS = [
    (1, [4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 12]),
    (2, [4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 13, 14]),
    (3, [4, 5, 6, 6, 7, 7, 8, 8, 9, 10, 11, 12, 13, 14, 15, 16]),
    (4, [4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]),
    (5, [4, 5, 6, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 15, 16]),
    (6, [4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10, 11, 12, 13]),
    (7, [4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14, 14, 15]),
    (8, [4, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 11, 12, 13, 14]),
]


def points(dots):
    # a longer path holds more to remember: five points more for every further dot
    return 10 + 5 * (dots - FEWEST_DOTS)


# --- Game pictures (white on transparent; the game tints them) -------------------------------------------
DOT = 56          # the dot, and its halo behind it at 1.3 of its size
RING = 64         # the touch ring, shown at 1.4: it is also the box a touch must fall in
LINE = (680, 14)  # a path line, stretched to the distance it covers
DASH = (80, 16)   # the dashed line that shows where the path went, stretched too


def ring():
    c = RING / 2
    return draw.disc(c, c, c - 4, opacity=0.18) + draw.ring(c, c, c - 4, 5)


def line():
    w, h = LINE
    return draw.rounded_rect(0, 1, w, h - 2, (h - 2) / 2)


def dashes():
    # the picture is stretched to the whole distance, so it carries enough dashes that a long line still reads
    # as dashed rather than as a few loose strokes, many of them under the dots it passes
    w, h = DASH
    count = 8
    step = w / count
    return "".join(draw.rounded_rect(k * step + 1, 2, step * 0.6, h - 4, 3) for k in range(count))


# --- How-to-play pages -----------------------------------------------------------------------------------
INS_W, INS_H = 1100, 860
INK = "#212121"
PAPER = "#fafafa"
PRIMARY = "#1e88e5"
LIGHT = "#90caf9"
RIGHT = "#2e9d4f"
WRONG = "#d6392f"
INS_DOTS = [(250, 620), (470, 300), (740, 600), (880, 260), (430, 700)]


def ins_screen():
    body = draw.rounded_rect(3, 3, INS_W - 6, INS_H - 6, 36, fill=PAPER, stroke="#d0d0d0", stroke_width=4)
    body += draw.rounded_rect(40, 26, INS_W - 80, 22, 11, fill=PRIMARY)
    return body


def ins_dot(x, y, colour, halo=PRIMARY):
    return draw.disc(x, y, 50, fill=halo, opacity=0.35) + draw.disc(x, y, 38, fill=colour)


def page(kind):
    body = ins_screen()
    if kind == 1:
        # the path is shown once, dot after dot
        for a, b2 in zip(INS_DOTS, INS_DOTS[1:]):
            body += draw.line(a[0], a[1], b2[0], b2[1], 16, colour=LIGHT)
        for k, (x, y) in enumerate(INS_DOTS):
            body += ins_dot(x, y, LIGHT if k < len(INS_DOTS) else PRIMARY)
            body += draw.text(x, y + 14, str(k + 1), 40, fill=INK)
    else:
        # the player drags along it from the first dot; a wrong dot shows the right way, dashed
        traced = INS_DOTS[:3]
        for a, b2 in zip(traced, traced[1:]):
            body += draw.line(a[0], a[1], b2[0], b2[1], 16, colour=RIGHT)
        (x0, y0), (x1, y1) = INS_DOTS[2], INS_DOTS[3]
        n = 9
        for k in range(n):
            t0, t1 = k / n, (k + 0.55) / n
            body += draw.line(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0, x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1,
                              12, colour=RIGHT)
        (xw, yw) = INS_DOTS[4]
        body += draw.line(x0, y0, xw, yw, 16, colour=WRONG)
        for k, (x, y) in enumerate(INS_DOTS):
            colour = RIGHT if k <= 3 else WRONG
            if k == 3:
                body += draw.ring(x, y, 60, 8, colour=RIGHT)
            body += ins_dot(x, y, colour, halo=colour)
        body += draw.disc(xw + 40, yw + 40, 30, fill=INK, opacity=0.55)
        body += draw.ring(xw + 40, yw + 40, 52, 7, colour=INK, opacity=0.35)
    return body


SOUNDS = {
    "Sound/Flow/22172190_Cut1_Pop1_TileAppearance.mp3": [s.glide(420, 880, 0.05), s.tone(1040, 0.03)],
    "Sound/Flow/Button_Navigation7v2_RightAnswer_1.mp3": [s.click(2200, 0.015), s.tone(990, 0.07)],
    "Sound/Flow/Game Click 04_PathCompleted_1.mp3": s.right(660, (1.0, 1.25, 1.5, 2.0), 0.08),
    "Sound/Flow/Game Item Blip 2_WrongDot_1.mp3": [s.click(500, 0.04), s.glide(320, 180, 0.2, wave="triangle")],
}


def build(b):
    b.picture("TP_display_dots.png", DOT, DOT, draw.disc(DOT / 2, DOT / 2, DOT / 2 - 1))
    b.picture("TP_touch_Dots.png", RING, RING, ring())
    b.picture("TP_Line_DrawImg.png", LINE[0], LINE[1], line())
    b.picture("TP_dash_line.png", DASH[0], DASH[1], dashes())
    for n in (1, 2):
        b.picture(f"TP_Instr_Img{n}.png", INS_W, INS_H, page(n))
    b.sounds(SOUNDS)
    b.json(JSONS + "TH_SegmentJSON.json",
           {"TotalLifes": [LIVES], "ContentSets": [[set_id, levels] for set_id, levels in CONTENT_SETS]},
           indent=None)
    b.json(JSONS + "TH_ScoreJSON.json", [points(d) for d in range(FEWEST_DOTS, MOST_DOTS + 1)], indent=None)
