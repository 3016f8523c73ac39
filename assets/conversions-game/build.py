"""Conversions' own pictures and sounds, and its how-to-play picture.

The tile is tinted by the game (the theme's colour in the column, red for a wrong tile, brown for the
explanation band and the time-out banner), so it is white on transparent. Stretched ten times across, its
rounded ends fall off the screen and it makes a plain band.

The how-to-play picture is the game as it looks, drawn untinted in the Number skill's blue: the column
rising from the smallest quantity at the bottom, a gap opened for the dragged tile, and the tile on its way
up from the bar at the bottom.
"""

from qbassets import draw, sound as s

TILE_W, TILE_H = 250, 50

BLUE = "#195fb4"
DARK = "#12427e"
PAPER = "#ffffff"
GROUND = "#fafafa"
INK = "#212121"
FONT = "Lato"

W, H = 560, 580


def text(x, y, content, size, fill, weight="bold", anchor="middle", family=FONT):
    """A line of text centred on y (the renderer sets text on its baseline)."""
    return draw.text(x, y + size * 0.35, content, size, fill=fill, family=family, weight=weight, anchor=anchor)


def tile(cx, cy, w, label, fill=BLUE, ink=PAPER, size=22):
    h = 42
    return draw.rounded_rect(cx - w / 2, cy - h / 2, w, h, 10, fill=fill) + text(cx, cy, label, size, ink, "normal")


def pointer(x, y):
    """A fingertip touching at (x, y): a soft ring and a dot."""
    return draw.ring(x, y, 24, 5, colour=INK, opacity=0.35) + draw.disc(x, y, 11, fill=INK, opacity=0.55)


def instruction():
    body = draw.rounded_rect(2, 2, W - 4, H - 4, 22, fill=GROUND, stroke="#d0d0d0", stroke_width=3)
    # the top bar with its clock, the round counter and the score
    body += draw.rect(2, 22, W - 4, 44, fill=BLUE) + draw.rounded_rect(2, 2, W - 4, 40, 20, fill=BLUE)
    body += draw.rect(2, 22, (W - 4) * 0.35, 44, fill=DARK)
    for x, label in ((330, "2/5"), (462, "46")):
        body += draw.rounded_rect(x - 48, 18, 96, 34, 17, fill=PAPER, opacity=0.25)
        body += text(x, 35, label, 22, PAPER, family="Roboto Condensed")
    # the column, smallest at the bottom, with a gap opened where the dragged tile will go
    column = [(430, "300 grams", 184), (250, "750 grams", 196), (160, "1.2 kilograms", 208)]
    for y, label, w in column:
        body += tile(W / 2, y, w, label)
    body += draw.rounded_rect(W / 2 - 95, 340 - 21, 190, 42, 10, fill="none", stroke=BLUE, stroke_width=2.5,
                              opacity=0.6)
    # the tile on its way up to the gap, lifted and dark, and the finger that carries it
    body += draw.arrow(W / 2 + 150, 470, W / 2 + 150, 350, 4, 14, colour=DARK, opacity=0.7)
    for k in range(3):
        body += draw.disc(W / 2 + 40, 462 - k * 22, 4, fill=DARK, opacity=0.35)
    body += tile(W / 2, 370, 212, "500 grams", fill=DARK)
    body += pointer(W / 2 + 40, 384)
    # the bar at the bottom where each new quantity waits
    body += draw.rect(2, 490, W - 4, 40, fill=BLUE) + draw.rounded_rect(2, 500, W - 4, H - 502, 20, fill=BLUE)
    body += text(W / 2, 535, "drag from here", 20, PAPER, "normal")
    return body


def build(b):
    b.picture("CON_Obj.png", TILE_W, TILE_H, draw.rounded_rect(2, 2, TILE_W - 4, TILE_H - 4, 14))
    b.picture("Conversion_ins.png", W, H, instruction())
    b.sounds({
        # a bright two-note lift for a tile in its place
        "Sound/MeasurementsSounds/10661 bonus correct answer_RightAnswer_1.mp3": s.right(700, (1.0, 1.5), 0.08),
        # a full column: a quick rising run that ends on a held chord
        "Sound/MeasurementsSounds/Modern UI SFX_StackComplete_1.mp3":
            s.right(620, (1.0, 1.26, 1.5), 0.06) + [s.chord([1240, 1563, 1860], 0.28)],
        "Sound/MeasurementsSounds/Game Negative SFX 3_WrongAnswer_1.mp3": s.wrong(280, 0.13),
    })
