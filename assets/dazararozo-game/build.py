"""Daza Rarozo's own sounds and its three how-to-play pictures.

The pictures are the game's board as the player meets it, in the memory skill's red: tiles are white faces
in a red rim, and a lit tile is red all over. The first page shows a pattern lit; the second shows it gone
blank with some of it found and a finger on the next tile; the third shows a turned board after a wrong tap,
the missed tiles faint, and one heart lost. The how-to-play page shows them as drawn, untinted.
"""

from qbassets import draw, sound as s

W, H = 560, 540
RED = "#c62828"
FAINT = "#eeb4b4"
INK = "#212121"
PAPER = "#fafafa"
EDGE = "#dddddd"

SIDE = 4                      # a 4 x 4 board
BOARD = 376                   # its side in the picture
BOARD_X, BOARD_Y = (W - BOARD) / 2, 118
CELL = BOARD / SIDE
PATTERN = [2, 5, 7, 12, 15]   # tile numbers, row by row from the top left
FOUND = [2, 12]               # on page three: the tiles found before the wrong tap
WRONG = 11                    # ... and the wrong one, a tile outside the pattern

SOUNDS = {
    # A found tile: a short, soft wooden knock.
    "Sound/TileRecallSounds/Wooden Pop Click_RightAnswer_1.mp3":
        [s.glide(1250, 820, 0.05, fade_out=0.04), s.tone(1640, 0.05, fade_out=0.045, gain_db=-8)],
    # The whole pattern found: a bright rising ding.
    "Sound/TileRecallSounds/Stage Complete Ding 01_GridComplete_1.mp3":
        [s.tone(880, 0.07), s.chord([1174.66, 1479.98, 1760], 0.5)],
    # A wrong tile: a low blip that falls.
    "Sound/TileRecallSounds/Game Item Blip_WrongAttempt_1.mp3":
        s.glide(360, 190, 0.22, wave="triangle", fade_out=0.12),
}


def frame(lost_hearts=0):
    """The screen: a pale card with the red top bar, its hearts and the score box."""
    body = draw.rounded_rect(2, 2, W - 4, H - 4, 28, fill=PAPER, stroke=EDGE, stroke_width=3)
    body += draw.rounded_rect(18, 18, W - 36, 62, 18, fill=RED)
    for i in range(3):
        body += draw.heart(60 + 44 * i, 49, 34, fill="#ffffff", opacity=0.4 if i >= 3 - lost_hearts else None)
    body += draw.rounded_rect(W - 150, 30, 112, 38, 19, fill="#ffffff", opacity=0.25)
    return body


def tile(r, c, state):
    """One tile: 'blank' (white face in a red rim), 'lit' (red), 'missed' (faint red) or 'wrong' (with a cross)."""
    x, y = BOARD_X + c * CELL, BOARD_Y + r * CELL
    pad = CELL * 0.025
    rim = CELL * 0.95
    body = draw.rect(x + pad, y + pad, rim, rim, fill=RED)
    face = CELL * 0.905
    off = (CELL - face) / 2
    colour = {"blank": "#ffffff", "wrong": "#ffffff", "lit": RED, "missed": FAINT}[state]
    body += draw.rect(x + off, y + off, face, face, fill=colour)
    if state == "wrong":
        body += draw.cross(x + CELL / 2, y + CELL / 2, CELL * 0.42, 9, colour=RED)
    return body


def board(states, turn=0):
    """The board; `states` maps tile numbers to a state, the rest are blank. `turn` in degrees, clockwise."""
    body = draw.rounded_rect(BOARD_X - 14, BOARD_Y - 14, BOARD + 28, BOARD + 28, 22, fill="#ffffff",
                             stroke=EDGE, stroke_width=2)
    tiles = ""
    for r in range(SIDE):
        for c in range(SIDE):
            tiles += tile(r, c, states.get(r * SIDE + c + 1, "blank"))
    cx, cy = BOARD_X + BOARD / 2, BOARD_Y + BOARD / 2
    return body + (draw.group(tiles, transform=f"rotate({turn} {cx} {cy})") if turn else tiles)


def centre(number, turn=0):
    """Where tile `number` lies in the picture on a board turned clockwise by `turn` degrees."""
    r, c = divmod(number - 1, SIDE)
    x, y = BOARD_X + (c + 0.5) * CELL - (BOARD_X + BOARD / 2), BOARD_Y + (r + 0.5) * CELL - (BOARD_Y + BOARD / 2)
    for _ in range(turn // 90):
        x, y = -y, x
    return BOARD_X + BOARD / 2 + x, BOARD_Y + BOARD / 2 + y


def pointer(x, y):
    """A fingertip touching at (x, y): a soft ring and a dot."""
    return draw.ring(x, y, 30, 5, colour=INK, opacity=0.35) + draw.disc(x, y, 14, fill=INK, opacity=0.55)


def page_one():
    return frame() + board({t: "lit" for t in PATTERN})


def page_two():
    body = frame() + board({2: "lit", 7: "lit", 12: "lit"})
    return body + pointer(*centre(15))


def page_three():
    # After a wrong tap the game shows every lit tile not yet found, faintly, beside the ones found.
    states = {t: "lit" if t in FOUND else "missed" for t in PATTERN}
    states[WRONG] = "wrong"
    body = frame(lost_hearts=1) + board(states, turn=90)
    return body + pointer(*[v + 15 for v in centre(WRONG, 90)])


def build(b):
    b.picture("TR_inScreen1.png", W, H, page_one())
    b.picture("TR_inScreen2.png", W, H, page_two())
    b.picture("TR_inScreen3.png", W, H, page_three())
    b.sounds(SOUNDS)
