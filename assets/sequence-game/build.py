"""The number circle that Sequence and Memory Sequence tint, Sequence's sounds, and Sequence's two
how-to-play pictures.

The circle is a white disc; its pressed picture has a soft darker rim, so that a held circle looks pushed
in once tinted. The how-to-play pictures show the game as it is played: the direction bar at the top, the
numbered circles on the grid in the direction's colour, and a fingertip on the circle to tap next.
"""

from qbassets import draw, sound as s

CIRCLE = 136
ASCENDING = "#4caf50"
DESCENDING = "#f44336"
INK = "#424242"
W, H = 1000, 880


def circle_pressed():
    r = CIRCLE / 2
    body = draw.disc(r, r, r - 1)
    body += draw.ring(r, r, r - 9, 14, colour="#cfcfcf")
    return body


def screen(label, colour, circles, touched=None, done=()):
    """A play area: the bar with its direction, the circles at their cells, a fingertip on `touched`."""
    body = draw.rounded_rect(8, 8, W - 16, H - 16, 44, fill="#fafafa", stroke="#d6d6d6", stroke_width=5)
    body += draw.rounded_rect(8, 8, W - 16, 130, 44, fill=colour)
    body += draw.rect(8, 100, W - 16, 38, fill=colour)
    body += draw.text(W / 2, 96, label, 60, fill="#ffffff")
    for (col, row), number in circles.items():
        cx, cy = 170 + col * 220, 240 + row * 165
        if number in done:
            body += draw.ring(cx, cy, 70, 6, colour=colour, opacity=0.35)
            continue
        body += draw.disc(cx, cy, 80, fill=colour)
        body += draw.text(cx, cy + 26, str(number), 74, fill="#ffffff")
        if number == touched:
            body += draw.ring(cx + 40, cy + 50, 44, 9, colour=INK, opacity=0.35)
            body += draw.disc(cx + 40, cy + 50, 22, fill=INK, opacity=0.6)
    return body


def build(b):
    b.picture("filled-circle.png", CIRCLE, CIRCLE, draw.disc(CIRCLE / 2, CIRCLE / 2, CIRCLE / 2 - 1))
    b.picture("filled-circle_touch.png", CIRCLE, CIRCLE, circle_pressed())
    b.picture("SQ_Ins_1.png", W, H, screen("ASCENDING", ASCENDING,
                                           {(0, 0): 14, (2, 0): 3, (1, 1): 9, (3, 2): 21, (0, 3): 6},
                                           touched=6, done=(3,)))
    b.picture("SQ_Ins_2.png", W, H, screen("DESCENDING", DESCENDING,
                                           {(1, 0): 8, (3, 0): 15, (0, 1): 31, (2, 2): 4, (1, 3): 22},
                                           touched=22, done=(31,)))
    d = "Sound/SequenceSounds/"
    b.sounds({
        d + "43563251_menu-button-click-pop-up-05_TileAppearance_1.mp3": [s.tone(880, 0.05), s.tone(1320, 0.06)],
        d + "0552631_RightAttempt_1.mp3": s.right(784, (1.0, 1.5), 0.06),
        d + "Correct Answer 3_LevelComplete_1.mp3": s.right(660, (1.0, 1.25, 1.5, 2.0), 0.08),
        d + "Switch Click Button 03_WrongAttempt_1.mp3": s.wrong(300),
    })
