"""Zuvara Zud's own pictures, sounds and texts: the tile frame, the answer badge, the red flash of a wrong
answer, the two how-to-play pages and the two answer sounds.

The pages show a board as the game lays it out: coloured groups of tiles, the largest one tapped on the first
page and greyed with the right badge over it on the second.
"""

from qbassets import draw
from qbassets import sound as s

INS_W, INS_H = 640, 640
GREY = "#dddee2"
TICK_GREEN = "#6ab96d"

# A 4 x 4 board: the blue group (six tiles) is the largest.
BOARD_N = 4
BOARD_GROUPS = [
    ("#1e3cc8", [1, 2, 5, 6, 9, 13]),
    ("#f0c800", [3, 4, 8]),
    ("#d21e46", [7, 11, 12]),
    ("#28b478", [10, 14, 15, 16]),
]


def board(tapped_grey=False):
    side = 520
    left, top = (INS_W - side) / 2, 40
    cell = side / BOARD_N
    body = ""
    for colour, tiles in BOARD_GROUPS:
        fill = GREY if tapped_grey and tiles is BOARD_GROUPS[0][1] else colour
        for t in tiles:
            r, c = divmod(t - 1, BOARD_N)
            inset = cell * 0.04
            body += draw.rounded_rect(left + c * cell + inset, top + r * cell + inset, cell - 2 * inset,
                                      cell - 2 * inset, 10, fill=fill)
    return body, left, top, cell


def finger(cx, cy):
    """A fingertip ring: where the player taps."""
    return draw.ring(cx, cy, 40, 9, colour="#ffffff") + draw.ring(cx, cy, 52, 4, colour="#303030", opacity=0.8)


def page_one():
    body, left, top, cell = board()
    return body + finger(left + 0.5 * cell, top + 1.5 * cell)


def page_two():
    body, left, top, cell = board(tapped_grey=True)
    cx, cy = INS_W / 2, top + 2 * cell
    return (body + draw.disc(cx, cy, 70, fill=TICK_GREEN)
            + draw.tick(cx, cy, 70, 14, colour="#ffffff"))


def build(b):
    # The tile frame: clear, so that only the coloured square inside it shows.
    b.picture("TransPerant.png", 560, 560, draw.rect(0, 0, 560, 560, opacity=0))
    # The answer badge, tinted green or red by the game.
    b.picture("right_wrong_cricle_bg.png", 128, 128, draw.disc(64, 64, 62))
    # A red glow rising from the bottom edge after a wrong answer.
    b.picture("RedFadeOut.png", 200, 90, draw.gradient_rect(0, 0, 200, 90, "redfade"),
              defs=draw.linear_gradient("redfade", [(0, "#f44336", 0.0), (1, "#f44336", 0.55)]))
    b.picture("CS_InsScreen_1.png", INS_W, INS_H, page_one())
    b.picture("CS_InsScreen_2.png", INS_W, INS_H, page_two())
    b.sounds({
        "Sound/DorudUzaSounds/Cool Interface Sound_RightAnswer_1.mp3": s.right(700, (1.0, 1.25, 1.5), 0.07),
        "Sound/DorudUzaSounds/Game Item Blip 4_1.mp3": s.wrong(280, 0.1),
    })
