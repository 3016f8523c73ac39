"""Anagrams' own pictures and sounds, and its three how-to-play pictures.

The pictures the game tints are white on transparent: the letter key (white in play, the theme's colour
when selected), the submit button, the shuffle button's disc and its arrows. The letter strip and the
back-space button are Grow's, which shares them.

The how-to-play pictures are the game as it looks, drawn untinted in the Language skill's green: the word
strip over the keys, the found words above it, and the buttons below.
"""

from qbassets import draw, sound as s

# Sizes the layout relies on: keys 98 apart, the submit button at scale 0.88, the shuffle disc at 0.6.
KEY_W, KEY_H = 90, 100
SUBMIT_W, SUBMIT_H = 340, 88
DISC = 140
GLYPH_W, GLYPH_H = 54, 46

GREEN = "#2e7d32"
DARK = "#205823"
INK = "#757575"
PAPER = "#ffffff"
FONT = "Lato"


def shuffle_arrows(x, y, w, h, width, colour=draw.WHITE):
    """Two arrows that cross, heads to the right: the sign of a shuffle."""
    head = h * 0.36
    return (draw.arrow(x, y + h, x + w, y, width, head, colour=colour) +
            draw.arrow(x, y, x + w, y + h, width, head, colour=colour))


def back_space(x, y, w, h, colour):
    """A key with a point to the left and a cross in it."""
    tip = h * 0.5
    points = [(x, y + h / 2), (x + tip, y), (x + w, y), (x + w, y + h), (x + tip, y + h)]
    body = draw.polygon(points, fill=colour, round_join=True)
    cx = x + tip + (w - tip) / 2
    body += draw.cross(cx, y + h / 2, h * 0.5, 4, colour=PAPER)
    return body


# --- How-to-play pictures --------------------------------------------------------------------------------------

W, H = 540, 380


def frame():
    return draw.rounded_rect(2, 2, W - 4, H - 4, 26, fill=PAPER, stroke="#d0d0d0", stroke_width=3)


def top_bar(score, filled):
    """The top bar with its time bar and the score."""
    body = draw.rect(2, 2, W - 4, 44, fill=GREEN)
    body += draw.rect(2, 2, (W - 4) * filled, 44, fill=DARK)
    body += draw.rounded_rect(2, 2, W - 4, 44, 0, fill="none")
    body += draw.text(W - 60, 25, score, 28, fill=PAPER, family="Roboto Condensed")
    return draw.group(body)


def strip(y, word, cursor=True):
    """The word strip with the entered word and the back-space button on its right end."""
    body = draw.rounded_rect(16, y, W - 32, 56, 10, fill=DARK)
    body += draw.rounded_rect(21, y + 5, W - 42, 46, 7, fill=PAPER)
    body += draw.text(40, y + 29, word, 32, fill=GREEN, anchor="start")
    if cursor:
        body += draw.text(44 + 21.5 * len(word), y + 32, "_", 38, fill=GREEN, anchor="start")
    body += draw.rounded_rect(W - 86, y + 7, 62, 42, 9, fill=DARK)
    body += back_space(W - 72, y + 17, 36, 22, PAPER)
    return body


def keys(y, letters, points, selected):
    """The dark panel with the six keys; `selected` keys show the theme's colour."""
    body = draw.rect(2, y, W - 4, H - 2 - y, fill=DARK)
    step, kw, kh = 84, 66, 72
    x0 = (W - 5 * step - kw) / 2
    for i, letter in enumerate(letters):
        x = x0 + i * step
        on = i in selected
        body += draw.rounded_rect(x, y + 14, kw, kh, 12, fill=GREEN if on else PAPER)
        body += draw.text(x + kw / 2, y + 14 + kh / 2, letter, 34, fill=PAPER if on else GREEN)
        if not on:
            body += draw.text(x + kw - 12, y + 14 + kh - 13, str(points[i]), 16, fill=GREEN)
    return body


def buttons(y, submit_on):
    body = draw.disc(58, y + 28, 28, fill=PAPER)
    body += shuffle_arrows(44, y + 18, 28, 20, 4, colour=DARK)
    body += draw.rounded_rect(150, y + 4, 280, 48, 24, fill=PAPER if submit_on else GREEN)
    body += draw.text(290, y + 28, "SUBMIT", 26, fill=DARK, weight="normal")
    return body


def tile(x, y, word, full=False):
    """A found word; a six-letter word gets a frame in the theme's colour."""
    w = len(word) * 19 + 30
    body = ""
    if full:
        body += draw.rounded_rect(x - 4, y - 22, w + 8, 44, 6, fill=GREEN)
        body += draw.rounded_rect(x, y - 19, w, 38, 4, fill=PAPER)
    body += draw.text(x + w / 2, y, word, 26, fill=INK, weight="normal")
    return body, w


def tiles(y, words):
    body, x = "", 30
    for word in words:
        part, w = tile(x, y, word, len(word) == 6)
        body += part
        x += w + 24
    return body


def pointer(x, y):
    """A fingertip touching at (x, y): a soft ring and a dot."""
    return draw.ring(x, y, 26, 5, colour="#212121", opacity=0.35) + draw.disc(x, y, 12, fill="#212121", opacity=0.55)


LETTERS = ["T", "W", "E", "N", "S", "I"]
POINTS = [1, 5, 1, 1, 1, 1]


def page_one():
    body = frame() + top_bar("24", 0.3) + tiles(96, ["NEW", "TWIN"])
    body += strip(150, "NEST") + keys(222, LETTERS, POINTS, {0, 2, 3, 4}) + buttons(312, True)
    body += pointer(300, 340)
    return body


def page_two():
    body = frame() + top_bar("246", 0.55) + tiles(84, ["NEW", "TWIN", "NEST"]) + tiles(134, ["WINES", "TWINES"])
    body += draw.text(W - 40, 134, "+10", 24, fill=GREEN)
    body += strip(176, "", cursor=True) + keys(244, LETTERS, POINTS, set()) + buttons(328, False)
    return body


def page_three():
    body = frame() + top_bar("246", 0.86)
    body += draw.rect(2 + (W - 4) * 0.82, 2, (W - 4) * 0.04, 44, fill="#e22b29")
    body += tiles(96, ["NEW", "TWIN", "NEST", "WEST"])
    body += strip(150, "WE") + keys(222, ["S", "T", "I", "W", "N", "E"], [1, 1, 1, 5, 1, 1], {3, 5})
    body += buttons(312, False)
    body += pointer(W - 54, 178) + pointer(58, 340)
    return body


def build(b):
    b.picture("ANG_keyboardbutton.png", KEY_W, KEY_H, draw.rounded_rect(3, 3, KEY_W - 6, KEY_H - 6, 16))
    b.picture("ang_subbmit_btns.png", SUBMIT_W, SUBMIT_H,
              draw.rounded_rect(2, 2, SUBMIT_W - 4, SUBMIT_H - 4, (SUBMIT_H - 4) / 2))
    b.picture("Ang_shuffle_icon_.png", DISC, DISC, draw.disc(DISC / 2, DISC / 2, DISC / 2 - 2))
    b.picture("Ang_shuffle_White.png", GLYPH_W, GLYPH_H, shuffle_arrows(5, 6, GLYPH_W - 10, GLYPH_H - 12, 6))
    # Parts of the still keyboard picture of the how-to-play page (untinted).
    b.picture("Ang_Ins_shuffle_icon.png", 60, 60,
              draw.disc(30, 30, 28, fill=GREEN) + shuffle_arrows(16, 20, 28, 20, 4))
    b.picture("Hand_Press.png", 160, 200, hand())

    b.picture("ANG_INS1.png", W, H, page_one())
    b.picture("ANG_INS2.png", W, H, page_two())
    b.picture("ANG_INS3.png", W, H, page_three())

    b.sounds({
        # a soft tick of a key
        "Sound/Phone Text Typing1.mp3": s.click(2200, 0.035),
        # a short falling swish for a letter taken out
        "Sound/21557634_Cut3_backclear.mp3": [s.glide(900, 500, 0.07, wave="triangle")],
        "Sound/Button_Navigation5RightAttempt.mp3": s.right(620, (1.0, 1.26, 1.5, 2.0), 0.07),
        "Sound/Game Click 04_1Wrong.mp3": s.wrong(300, 0.1),
        # paper riffling: three quick bursts of soft noise
        "Sound/Paper Magazine Page Shuffle 1_2.mp3": [
            ["synth", "0.05", "pinknoise", "fade", "q", "0.005", "0.05", "0.04", "gain", "-8"],
            ["synth", "0.05", "pinknoise", "fade", "q", "0.005", "0.05", "0.04", "gain", "-4"],
            ["synth", "0.09", "pinknoise", "fade", "q", "0.005", "0.09", "0.08"],
        ],
    })


def hand():
    """A pointing hand, grey, the finger up."""
    ink = "#424242"
    body = draw.rounded_rect(62, 10, 36, 110, 18, fill=ink)          # the finger
    body += draw.rounded_rect(30, 80, 110, 100, 34, fill=ink)        # the palm and folded fingers
    body += draw.rounded_rect(16, 96, 34, 60, 17, fill=ink)          # the thumb
    body += draw.disc(80, 26, 9, fill="#9e9e9e")                     # the fingertip
    return body
