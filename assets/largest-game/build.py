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
W, H = 540, 450
INK = "#3f6fb6"
PAPER = "#fafafa"
RIGHT = "#71bb6b"
FACE = 62             # a button's radius on the picture
SLICE_GAP = 3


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
    body = draw.disc(cx, cy + 3, FACE, fill="#000000", opacity=0.08)
    body += draw.disc(cx, cy, FACE, fill=RIGHT if right else "#ffffff")
    if not right:
        body += draw.ring(cx, cy, FACE - 3, 5, colour=INK)
    return body


def instruction():
    # The game's places for five options, mapped onto the picture.
    places = [(190, 750), (449, 750), (320, 530), (193, 310), (452, 310)]

    def at(x, y):
        return 270 + (x - 320) * 0.8, 225 - (y - 530) * 0.72

    (x0, y0), (x1, y1), (x2, y2), (x3, y3), (x4, y4) = [at(*p) for p in places]
    body = option(x0, y0) + draw.text(x0, y0 + 12, "0.45", 34, fill=INK)
    body += option(x1, y1) + draw.text(x1, y1 - 8, "2", 32, fill=INK)
    body += draw.line(x1 - 24, y1 + 2, x1 + 24, y1 + 2, 4, colour=INK) + draw.text(x1, y1 + 36, "5", 32, fill=INK)
    body += option(x2, y2, right=True) + draw.text(x2, y2 + 12, "62.5%", 34, fill="#ffffff")
    body += option(x3, y3) + pie(x3, y3, 44, 4, 1, INK)
    body += option(x4, y4) + draw.text(x4, y4 - 18, "half", 28, fill=INK)
    body += draw.text(x4, y4 + 8, "OF", 18, fill=INK, weight="normal")
    body += draw.text(x4, y4 + 38, "100", 28, fill=INK)
    # A fingertip on the right one.
    body += draw.ring(x2 + 42, y2 + 44, 24, 4, colour="#212121", opacity=0.35)
    body += draw.disc(x2 + 42, y2 + 44, 11, fill="#212121", opacity=0.55)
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
