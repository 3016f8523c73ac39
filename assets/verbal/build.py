"""What the verbal question games share: the option buttons, the question backdrop and their sounds, with
Analogy's how-to-play pictures.

The buttons are white on transparent because the code tints them (pressed grey, right green, wrong red);
the resting picture button and the question backdrop are not tinted, so they carry their own quiet edge.
"""

import math

from qbassets import draw
from qbassets import sound as s

# Word option: 116 units apart in a column, so it stays under 116 high.
WORD_W, WORD_H, WORD_R = 520, 92, 46
BORDER = 4
# Picture option: a 2 × 2 grid 240 apart; the option picture (110) is shown at 1.3 on it.
PIC_SIDE, PIC_R = 200, 28
# The backdrop of each line of a verbal question, 115 apart.
LINE_W, LINE_H, LINE_R = 580, 96, 22

EDGE = "#c9ced8"
LINE_FILL = "#eef0f6"

SOUNDS = {}
for prefix, base in (("AN", 660), ("SC", 620), ("VO", 700)):
    SOUNDS[f"Sound/{prefix}_RightAnswer.mp3"] = s.right(base)
    SOUNDS[f"Sound/{prefix}_WrongAnswer.mp3"] = s.wrong(base / 2)

# How-to-play pictures, drawn in the reasoning skill's colour on transparent ground.
INK = "#303f9f"
PALE = "#c5cae9"
WASH = "#e53935"
INS_W, INS_H = 560, 520


def edged(w, h, r, fill, edge, width=3):
    """A rounded rectangle with a drawn edge inside its bounds."""
    half = width / 2
    return draw.rounded_rect(half, half, w - width, h - width, r - half, fill=fill, stroke=edge, stroke_width=width)


def ell(cx, cy, size, turn, fill=INK):
    """The L of the picture questions, `size` high, turned clockwise by `turn` degrees."""
    pts = [(0, 0), (1, 0), (1, 2), (2, 2), (2, 3), (0, 3)]
    a = math.radians(turn)
    c, sn = math.cos(a), math.sin(a)
    k = size / 3
    out = []
    for x, y in pts:
        x, y = (x - 1) * k, (y - 1.5) * k
        out.append((cx + x * c - y * sn, cy + x * sn + y * c))
    return draw.polygon(out, fill=fill, stroke=fill, stroke_width=3, round_join=True)


def word_page():
    """A word question in two lines and four word options, the right one filled."""
    body = []
    for y, text in ((40, "BIRD : NEST"), (130, ":: BEE : ?")):
        body.append(draw.rounded_rect(30, y, 500, 74, 18, fill=None, stroke=INK, stroke_width=4))
        body.append(draw.text(280, y + 41, text, 34, fill=INK))
    options = ["HONEY", "HIVE", "FLOWER", "WING"]
    for i, word in enumerate(options):
        y = 250 + i * 66
        right = word == "HIVE"
        body.append(draw.rounded_rect(80, y, 400, 54, 27, fill=INK if right else None,
                                      stroke=INK, stroke_width=4))
        body.append(draw.text(280, y + 30, word, 28, fill=draw.WHITE if right else INK))
    body.append(draw.tick(450, 277 + 66, 30, 6, colour=draw.WHITE))
    return "".join(body)


def picture_page():
    """A : B :: C : ? with the L figure and a quarter turn, and the four picture options below."""
    body = []
    for cx, turn in ((70, 0), (190, 90), (350, 180)):
        body.append(ell(cx, 80, 84, turn))
    for cx, mark in ((130, ":"), (270, "::"), (420, ":")):
        body.append(draw.text(cx, 84, mark, 40, fill=INK))
    body.append(draw.text(490, 84, "?", 56, fill=INK))
    body.append(draw.arrow(80, 150, 180, 150, 4, 12, colour=PALE))
    turns = [270, 90, 0, 180]
    for i, turn in enumerate(turns):
        x = 70 + (i % 2) * 230
        y = 200 + (i // 2) * 160
        right = turn == 270
        body.append(draw.rounded_rect(x, y, 190, 140, 20, fill=INK if right else None,
                                      stroke=INK, stroke_width=4))
        body.append(ell(x + 95, y + 70, 96, turn, fill=draw.WHITE if right else INK))
    return "".join(body)


def build(b):
    b.picture("AN_V_Selected.png", WORD_W, WORD_H, draw.rounded_rect(0, 0, WORD_W, WORD_H, WORD_R))
    b.picture("AN_V_Border.png", WORD_W, WORD_H, edged(WORD_W, WORD_H, WORD_R, None, draw.WHITE, BORDER))
    b.picture("AN_NV_Normal.png", PIC_SIDE, PIC_SIDE, edged(PIC_SIDE, PIC_SIDE, PIC_R, draw.WHITE, EDGE, 4))
    b.picture("AN_NV_Selected.png", PIC_SIDE, PIC_SIDE, draw.rounded_rect(0, 0, PIC_SIDE, PIC_SIDE, PIC_R))
    b.picture("Ang_Buttton.png", LINE_W, LINE_H, edged(LINE_W, LINE_H, LINE_R, LINE_FILL, EDGE, 3))
    # The wrong-answer wash: the whole screen in red, laid on faintly and faded out.
    b.picture("redFadeOutImage.png", 640, 1136, draw.rect(0, 0, 640, 1136, fill=WASH))
    b.sounds(SOUNDS)
    b.picture("AN_INS_IMAGE1.png", INS_W, INS_H, word_page())
    b.picture("AN_INS_IMAGE2.png", INS_W, INS_H, picture_page())
