"""Grow's pictures, sounds and how-to-play pages.

The keys, the key balloon, the word box, the back-space button and the submit bar are white on transparent,
since the code tints them with the theme (the word box face is the one exception: it stays as drawn). The
how-to-play pictures show the play screen's own shapes in the language skill's green on transparent ground.
"""

from qbassets import draw
from qbassets import sound as s

# Keys stand 62.5 apart at 0.85, rows 90 apart: a 72 x 100 key is 61 x 85 on screen.
KEY_W, KEY_H, KEY_R = 72, 100, 12
# The balloon above a pressed key (drawn at 0.94 and 50 units up); its letter sits at 0.7 of its height.
POP_W, POP_H = 84, 128
WORD_BOX_W, WORD_BOX_H = 640, 76
CLEAR_W, CLEAR_H = 104, 64
ICON_W, ICON_H = 52, 36
SUBMIT_W, SUBMIT_H, SUBMIT_R = 560, 80, 40

FACE = "#fbfbfb"
INK = "#2e7d32"      # the language skill's primary colour
PALE = "#c8e6c9"
DARK = "#1b5e20"
FOUND = "#6ab96d"    # a word the list knows, as the game shows it
MISSING = "#e53935"


KEY_GAP = 5  # transparent margin round the cap: the picture is the touch area, the cap a little less


def key(edge=False):
    """A key cap with a slightly darker lip; the row-end keys also carry a fine inner edge."""
    g = KEY_GAP
    w, h = KEY_W - 2 * g, KEY_H - 2 * g
    body = draw.rounded_rect(g, g + 6, w, h - 6, KEY_R, opacity=0.55)
    body += draw.rounded_rect(g, g, w, h - 6, KEY_R)
    if edge:
        body += draw.rounded_rect(g + 5, g + 5, w - 10, h - 16, KEY_R - 4, fill=None, stroke="#d9dde3",
                                  stroke_width=2)
    return body


def balloon_shape(inset, fill, opacity=None):
    head_h = 86
    neck_w = 60
    i = inset
    body = draw.rounded_rect(i, i, POP_W - 2 * i, head_h - i, 22 - i, fill=fill, opacity=opacity)
    x0 = (POP_W - neck_w) / 2
    body += draw.polygon([(4 + i, head_h - 24), (POP_W - 4 - i, head_h - 24), (x0 + neck_w - i, head_h + 12),
                          (x0 + i, head_h + 12)], fill=fill, opacity=opacity)
    body += draw.rounded_rect(x0 + i, head_h - 10, neck_w - 2 * i, POP_H - head_h + 10 - i, 12 - i, fill=fill,
                              opacity=opacity)
    return body


def balloon():
    """A rounded head that narrows into a neck the width of a key, with a faint rim so that it stands out
    from the white word box behind it."""
    return balloon_shape(0, "#000000", 0.22) + balloon_shape(2, draw.WHITE)


def back_space_icon():
    """The usual back-space sign: an arrow-shaped outline with a cross in it."""
    h = ICON_H
    pts = [(2, h / 2), (16, 2), (ICON_W - 4, 2), (ICON_W - 4, h - 2), (16, h - 2)]
    body = draw.polygon(pts, fill=None, stroke=draw.WHITE, stroke_width=4, round_join=True)
    body += draw.cross(32, h / 2, 14, 4)
    return body


def word_box(x, y, w, seed, typed, scale=1.0):
    """The word box as the game shows it: seed and typed letters, the cursor, the back-space button."""
    h = 64 * scale
    body = draw.rect(x, y, w, h, fill=INK)
    body += draw.rect(x + 3, y + 3, w - 6, h - 6, fill=FACE)
    body += draw.rect(x, y, 12 * scale, h, fill=INK)
    size = 34 * scale
    body += draw.text(x + 26 * scale, y + h / 2 + size * 0.36, seed, size, fill="#212121", anchor="start")
    seed_w = len(seed) * size * 0.68
    body += draw.text(x + 26 * scale + seed_w, y + h / 2 + size * 0.36, typed, size, fill="#212121", anchor="start")
    typed_w = len(typed) * size * 0.68
    body += draw.text(x + 30 * scale + seed_w + typed_w, y + h / 2 + size * 0.36, "_", size, fill="#212121",
                      anchor="start")
    bx = x + w - 88 * scale
    body += draw.rounded_rect(bx, y + 8 * scale, 80 * scale, h - 16 * scale, 10 * scale, fill=INK)
    cy = y + h / 2
    pts = [(bx + 16 * scale, cy), (bx + 28 * scale, cy - 12 * scale), (bx + 66 * scale, cy - 12 * scale),
           (bx + 66 * scale, cy + 12 * scale), (bx + 28 * scale, cy + 12 * scale)]
    body += draw.polygon(pts, fill=None, stroke=draw.WHITE, stroke_width=3, round_join=True)
    body += draw.cross(bx + 48 * scale, cy, 10 * scale, 3)
    return body


def keys_row(x, y, letters, pressed=None, step=46, w=40, h=52):
    body = ""
    for i, letter in enumerate(letters):
        kx = x + i * step
        fill = INK if letter == pressed else PALE
        ink = draw.WHITE if letter == pressed else DARK
        body += draw.rounded_rect(kx, y, w, h, 8, fill=fill)
        body += draw.text(kx + w / 2, y + h * 0.68, letter.lower(), 26, fill=ink, weight="normal")
    return body


def entry(x, y, word, colour, size=30):
    return draw.text(x, y, word, size, fill=colour, anchor="start")


def page_one():
    """A seed, a word typed on it, the keys, and the list: found words green, an unknown one red."""
    body = ""
    for i, (word, colour) in enumerate([("ANT", FOUND), ("ANKLE", FOUND), ("ANDLE", MISSING)]):
        body += entry(60, 28 + i * 36, word, colour)
    body += draw.tick(230, 18 + 36, 22, 5, colour=FOUND)
    body += draw.cross(230, 18 + 2 * 36, 18, 5, colour=MISSING)
    body += word_box(20, 118, 480, "AN", "TS")
    body += keys_row(38, 194, "QWERTYUIOP", h=46)
    body += keys_row(60, 248, "ASDFGHJKL", pressed="S", h=46)
    body += draw.rounded_rect(140, 304, 240, 48, 24, fill=INK)
    body += draw.text(260, 336, "SUBMIT", 24, fill=draw.WHITE, weight="normal")
    return body


# Page two's periods: the seed of each and the words found on it, all at the first level.
PAGE_TWO_LEVEL = 1
PAGE_TWO_PERIODS = [("BA", ["BAT", "BANANA"]), ("STR", ["STRONG", "STRANGER"])]


def word_points(score, level, seed, word):
    """What the game gives for a word, by the points table `score` (Score.json): the bonus factor of the word's
    length times 100 plus the level's base for the seed's length, cut to a whole number."""
    mode = "3" if len(seed) == 3 else "2"
    base = score[str(level)][mode + "Letter"]
    rows = score[mode + "LBonus"]
    n = len(word)
    factor = rows[n - 3][1] if 3 <= n and n - 3 < len(rows) else 0
    return int(factor * 100 + base)


def page_two(score):
    """Two periods, each with its own seed, and points that rise with the length of the word."""
    body = ""
    # The time bar of each period.
    for i, (seed, found) in enumerate(PAGE_TWO_PERIODS):
        words = [(word, "+%d" % word_points(score, PAGE_TWO_LEVEL, seed, word)) for word in found]
        x = 20 + i * 250
        body += draw.rounded_rect(x, 20, 230, 20, 10, fill=PALE)
        body += draw.rounded_rect(x, 20, 230 if i == 0 else 120, 20, 10, fill=INK)
        body += draw.rounded_rect(x, 58, 230, 70, 14, fill=None, stroke=INK, stroke_width=4)
        body += draw.text(x + 115, 106, seed, 44, fill=INK)
        for j, (word, points) in enumerate(words):
            y = 176 + j * 56
            body += entry(x + 8, y, word, FOUND, 28)
            body += draw.text(x + 222, y, points, 28, fill=INK, anchor="end")
    body += draw.arrow(252, 93, 268, 93, 4, 8, colour=INK)
    # Longer words: a growing stack of letters.
    for k in range(5):
        body += draw.rounded_rect(150 + k * 46, 360 - k * 18, 38, 30 + k * 18, 6, fill=INK if k % 2 else PALE)
    return body


SOUNDS = {
    "Sound/Keypad_Tap.mp3": s.click(1500, 0.035),
    "Sound/BackSpace.mp3": s.click(900, 0.05),
    "Sound/Grow_RightWord.mp3": s.right(700),
    "Sound/Grow_WrongWord.mp3": s.wrong(300),
    "Sound/Grow_UsedWord.mp3": [s.tone(440, 0.09, wave="triangle"), s.silence(0.05),
                                s.tone(440, 0.12, wave="triangle")],
}


def build_pictures(b, score):
    """The pictures and sounds; `score` is the points table the game reads, for the how-to-play points."""
    b.picture("key.png", KEY_W, KEY_H, key())
    b.picture("Key_2.png", KEY_W, KEY_H, key(edge=True))
    b.picture("KeyPress.png", POP_W, POP_H, balloon())
    b.picture("Gr_LettersBg1.png", WORD_BOX_W, WORD_BOX_H, draw.rect(0, 0, WORD_BOX_W, WORD_BOX_H))
    b.picture("Gr_LettersBg2.png", WORD_BOX_W, WORD_BOX_H, draw.rect(0, 0, WORD_BOX_W, WORD_BOX_H, fill=FACE))
    b.picture("Gr_ClearBtn2.png", CLEAR_W, CLEAR_H, draw.rounded_rect(0, 0, CLEAR_W, CLEAR_H, 14))
    b.picture("Back_Space2.png", ICON_W, ICON_H, back_space_icon())
    b.picture("Gr_SubmitWhite_P2.png", SUBMIT_W, SUBMIT_H, draw.rounded_rect(0, 0, SUBMIT_W, SUBMIT_H, SUBMIT_R))
    b.picture("Grow_Ins.png", 520, 356, page_one())
    b.picture("Grow_Ins_2.png", 520, 400, page_two(score))
    b.sounds(SOUNDS)
