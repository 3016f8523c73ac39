"""Largest's own pictures and sounds: the round option button and its border ring (white on transparent, the
code tints them), the effects, and the how-to-play picture.

The how-to-play picture is what a question looks like: five round options of one quantity each, in the
places the game gives five options, the largest one tapped and turned green. What the options show is drawn
from `EXAMPLE`, a small value table of the game's own shape. The content check runs `build` and reads the picture
back from what it hands over to be drawn (the lines of text, the fraction bar and the slices on each button), so
that whatever the picture shows is held to the game's values: the green one must be clearly the largest.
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

# The question on the picture, one option for each of the game's five places in order: the option text (its
# first letter is its kind) and its member, each one an option the game ships, exactly as its value table holds
# it. A worded amount compares as the value it carries, so half of 2 is 1, below the tapped 150%.
EXAMPLE = [
    ("D0.45", [0.45]),
    ("F2/5", [2, 5]),
    ("C150", ["150"]),
    ("P1of4", [[4, 1], 0.25]),
    ("Thalfof2", ["half  2", 1]),
]
EXAMPLE_TAPPED = "C150"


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


def face(cx, cy, name, member, ink):
    """What the button shows for one option text, read from its member the way the game reads it."""
    kind = name[0]
    if kind == "P":
        (slices, filled), _ = member
        return pie(cx, cy, 44, slices, filled, ink)
    if kind == "F":
        numerator, denominator = member
        return (draw.text(cx, cy - 8, "%d" % numerator, 32, fill=ink)
                + draw.line(cx - 24, cy + 2, cx + 24, cy + 2, 4, colour=ink)
                + draw.text(cx, cy + 36, "%d" % denominator, 32, fill=ink))
    if kind == "C":
        return draw.text(cx, cy + 12, member[0] + "%", 34, fill=ink)
    if kind == "D":
        return draw.text(cx, cy + 12, ("%f" % member[0])[:4], 34, fill=ink)
    # E and T: the part, "OF" in the empty middle line, the amount
    part, amount = member[0].split("  ")
    if kind == "T":
        part = part.replace(",", " ")
    return (draw.text(cx, cy - 18, part, 28, fill=ink)
            + draw.text(cx, cy + 8, "OF", 18, fill=ink, weight="normal")
            + draw.text(cx, cy + 38, amount, 28, fill=ink))


def instruction():
    # The game's places for five options, mapped onto the picture.
    places = [(190, 750), (449, 750), (320, 530), (193, 310), (452, 310)]

    def at(x, y):
        return 270 + (x - 320) * 0.8, 225 - (y - 530) * 0.72

    body, finger = "", None
    for (name, member), place in zip(EXAMPLE, places):
        x, y = at(*place)
        tapped = name == EXAMPLE_TAPPED
        body += option(x, y, right=tapped) + face(x, y, name, member, "#ffffff" if tapped else INK)
        if tapped:
            finger = x + 42, y + 44
    # a fingertip on the tapped one
    body += draw.ring(*finger, 24, 4, colour="#212121", opacity=0.35)
    body += draw.disc(*finger, 11, fill="#212121", opacity=0.55)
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
