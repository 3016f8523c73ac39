"""Largest's own pictures and sounds: the round option button and its border ring (white on transparent, the
code tints them), the effects, and the how-to-play picture.

The how-to-play picture is what a question looks like: five round options of one quantity each, in the
places the game gives five options, the largest one tapped and turned green.
"""

import math

from qbassets import draw, sound as s

BUTTON = 210          # the option button's side; its labels fit in 150 x 150 (190 across for wide texts)
BORDER = 7            # the width of the ring the game tints in the primary colour

# How-to-play picture: the five-option layout scaled into the page.
W, H = 540, 500
INK = "#3f6fb6"
PAPER = "#fafafa"
RIGHT = "#71bb6b"
GREY = "#d6d8dc"
FACE = 96             # a button's radius on the picture
SLICE_GAP = 4


def button_face():
    return draw.disc(BUTTON / 2, BUTTON / 2, BUTTON / 2 - 1)


def button_border():
    return draw.ring(BUTTON / 2, BUTTON / 2, BUTTON / 2 - BORDER / 2 - 1, BORDER)


def pie(cx, cy, r, slices, filled, colour):
    """A pie of `slices` sectors from the top, clockwise, the first `filled` full and the rest faint."""
    body = ""
    for i in range(slices):
        a0 = -math.pi / 2 + 2 * math.pi * i / slices
        a1 = -math.pi / 2 + 2 * math.pi * (i + 1) / slices
        points = [(cx, cy)]
        for k in range(25):
            a = a0 + (a1 - a0) * k / 24
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        body += draw.polygon(points, fill=colour, stroke=PAPER, stroke_width=SLICE_GAP,
                             opacity=None if i < filled else 0.4)
    return body


def option(cx, cy, right=False):
    fill = RIGHT if right else "#ffffff"
    body = draw.disc(cx, cy + 3, FACE, fill="#000000", opacity=0.08)
    body += draw.disc(cx, cy, FACE, fill=fill)
    if not right:
        body += draw.ring(cx, cy, FACE - 3, 6, colour=INK)
    return body


def label(cx, cy, lines, right=False, size=40):
    colour = "#ffffff" if right else INK
    top = cy - (len(lines) - 1) * size * 0.6 + size * 0.35
    return "".join(draw.text(cx, top + i * size * 1.2, line, size, fill=colour) for i, line in enumerate(lines))


def instruction():
    # The game's places for five options, mapped onto the picture.
    places = [(190, 750), (449, 750), (320, 530), (193, 310), (452, 310)]
    def at(x, y):
        return 270 + (x - 320) * 0.84, 250 - (y - 530) * 0.94
    body = draw.rounded_rect(2, 2, W - 4, H - 4, 30, fill=PAPER, stroke="#dcdcdc", stroke_width=3)
    (x0, y0), (x1, y1), (x2, y2), (x3, y3), (x4, y4) = [at(*p) for p in places]
    body += option(x0, y0) + label(x0, y0, ["0.45"])
    body += option(x1, y1) + draw.text(x1, y1 - 14, "2", 40, fill=INK) + draw.line(x1 - 30, y1, x1 + 30, y1, 5, colour=INK)
    body += draw.text(x1, y1 + 44, "5", 40, fill=INK)
    body += option(x2, y2, right=True) + label(x2, y2, ["62.5%"], right=True)
    body += option(x3, y3) + pie(x3, y3, 62, 4, 1, INK)
    body += option(x4, y4) + label(x4, y4, ["half", "", "100"], size=34)
    body += draw.text(x4, y4 + 10, "OF", 26, fill=INK, weight="normal")
    # A fingertip on the right one.
    body += draw.ring(x2 + 40, y2 + 40, 30, 5, colour="#212121", opacity=0.35)
    body += draw.disc(x2 + 40, y2 + 40, 14, fill="#212121", opacity=0.55)
    return body


def build(b):
    b.picture("Largest_btn.png", BUTTON, BUTTON, button_face())
    b.picture("Largest_btn_border.png", BUTTON, BUTTON, button_border())
    b.picture("Largest_instruction.png", W, H, instruction())
    b.sounds({
        "Sound/22172190_Cut1_Pop1_TileAppearance.mp3": [s.glide(500, 900, 0.06), s.tone(1100, 0.03)],
        "Sound/Succesful Touch4_RightAnswer_1.mp3": s.right(700),
        "Sound/Wrong Answer_WrongAnswer_1.mp3": s.wrong(300),
    })
