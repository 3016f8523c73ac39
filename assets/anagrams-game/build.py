"""Anagrams' own pictures and sounds, and its three how-to-play pictures.

The pictures the game tints are white on transparent: the letter key (white in play, the theme's colour
when selected), the submit button, the shuffle button's disc and its arrows. The letter strip and the
back-space button are Grow's, which shares them.

The how-to-play pictures are the game as it looks, drawn untinted in the Language skill's green: the word
strip over the keys, the found words above it, and the buttons below. The points on the keys, the scores and the
points of the six-letter word are what the game would show: worked out from the shipped letter points by the
content folder's own rules.
"""

from pathlib import Path

from qbassets import draw, sound as s
from qbassets.builder import load_module

# The content folder's rules: the letter points the game reads and how a found word scores.
RULES_FILE = Path(__file__).resolve().parent.parent / "anagrams" / "build.py"
rules = load_module("anagrams_rules", RULES_FILE)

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
    body += draw.cross(cx, y + h / 2, h * 0.55, 3.5, colour=DARK if colour == PAPER else PAPER)
    return body


# --- How-to-play pictures --------------------------------------------------------------------------------------

W, H = 540, 330


def text(x, y, content, size, fill, weight="bold", anchor="middle", family=FONT):
    """A line of text centred on y (the renderer sets text on its baseline)."""
    return draw.text(x, y + size * 0.35, content, size, fill=fill, family=family, weight=weight, anchor=anchor)


def top_bar(score, filled, warning=False):
    """The top bar with its time bar and the score."""
    body = draw.rect(2, 2, W - 4, 40, fill=GREEN)
    body += draw.rect(2, 2, (W - 4) * filled, 40, fill="#e22b29" if warning else DARK)
    body += draw.rounded_rect(W - 110, 8, 92, 28, 14, fill=PAPER, opacity=0.25)
    body += text(W - 64, 22, score, 22, PAPER, family="Roboto Condensed")
    return body


def strip(y, word):
    """The word strip with the entered word, its cursor and the back-space button on its right end."""
    body = draw.rounded_rect(14, y, W - 28, 48, 9, fill=DARK)
    body += draw.rounded_rect(19, y + 5, W - 38, 38, 6, fill=PAPER)
    body += text(36, y + 24, word, 28, GREEN, anchor="start")
    body += text(40 + 19.5 * len(word), y + 26, "_", 32, GREEN, anchor="start")
    body += draw.rounded_rect(W - 84, y + 6, 62, 36, 8, fill=DARK)
    body += back_space(W - 70, y + 14, 34, 20, PAPER)
    return body


def keys(y, letters, points, selected):
    """The dark panel with the six keys, each with its letter's points; `selected` keys show the theme's colour."""
    body = draw.rounded_rect(2, y, W - 4, H - 2 - y, 22, fill=DARK) + draw.rect(2, y, W - 4, 30, fill=DARK)
    step, kw, kh = 84, 64, 60
    x0 = (W - 5 * step - kw) / 2
    for i, letter in enumerate(letters):
        x = x0 + i * step
        on = i in selected
        body += draw.rounded_rect(x, y + 10, kw, kh, 11, fill=GREEN if on else PAPER)
        body += text(x + kw / 2, y + 10 + kh / 2 - 2, letter, 30, PAPER if on else GREEN)
        if not on:
            body += text(x + kw - 11, y + 10 + kh - 12, str(points[letter.lower()]), 14, GREEN)
    return body


def buttons(y, submit_on):
    body = draw.disc(56, y + 24, 24, fill=PAPER)
    body += shuffle_arrows(44, y + 15, 24, 18, 4, colour=DARK)
    body += draw.rounded_rect(150, y + 2, 280, 44, 22, fill=PAPER if submit_on else GREEN)
    body += text(290, y + 24, "SUBMIT", 22, DARK, weight="normal")
    return body


def tiles(y, words):
    """Found words in a row; a six-letter word gets a frame in the theme's colour."""
    body, x = "", 34
    for word in words:
        w = len(word) * 17 + 26
        if len(word) == 6:
            body += draw.rounded_rect(x - 4, y - 19, w + 8, 38, 6, fill=GREEN)
            body += draw.rounded_rect(x, y - 16, w, 32, 4, fill=PAPER)
        body += text(x + w / 2, y, word, 23, INK, weight="normal")
        x += w + 22
    return body


def pointer(x, y):
    """A fingertip touching at (x, y): a soft ring and a dot."""
    return draw.ring(x, y, 24, 5, colour="#212121", opacity=0.35) + draw.disc(x, y, 11, fill="#212121", opacity=0.55)


def found_score(rows, points):
    """The score the game shows once the words of `rows` are found."""
    return sum(rules.score_of(word.lower(), points) for row in rows for word in row)


def screen(filled, rows, word, letters, points, selected, submit_on, warning=False):
    """The play screen with the words of `rows` found, scored by the letter points `points`."""
    body = draw.rounded_rect(2, 2, W - 4, H - 4, 22, fill=PAPER, stroke="#d0d0d0", stroke_width=3)
    body += top_bar(str(found_score(rows, points)), filled, warning)
    for i, row in enumerate(rows):
        body += tiles(118 - 44 * (len(rows) - 1 - i), row)
    body += strip(146, word) + keys(202, letters, points, selected) + buttons(276, submit_on)
    return body


LETTERS = ["T", "W", "E", "N", "S", "I"]
SIX = "TWINES"


def page_one(points):
    # the fingertip on the submit button, beside its label
    return screen(0.3, [["NEW", "TWIN"]], "NEST", LETTERS, points, {0, 2, 3, 4}, True) + pointer(372, 300)


def page_two(points):
    body = screen(0.55, [["NEW", "TWIN", "NEST"], ["WINES", SIX]], "", LETTERS, points, set(), False)
    # what the word of all six letters has just scored, its bonus included
    body += text(360, 118, "+%d" % rules.score_of(SIX.lower(), points), 22, GREEN)
    return body


def page_three(points):
    body = screen(0.86, [["NEW", "TWIN", "NEST", "WEST"]], "WE", ["S", "T", "I", "W", "N", "E"], points, {3, 5},
                  False, warning=True)
    # fingertips at the ends of the back-space key and the shuffle button, beside the signs on them
    return body + pointer(458, 170) + pointer(80, 300)


def shipped_points(b):
    """The letter points of the shipped Score.json, worked out as the content folder works them out, from the same
    word lists; a change to its rules or to the lists rebuilds these pictures too."""
    b.external(RULES_FILE)
    return rules.letter_points(rules.dictionary_words(b))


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

    points = shipped_points(b)
    b.picture("ANG_INS1.png", W, H, page_one(points))
    b.picture("ANG_INS2.png", W, H, page_two(points))
    b.picture("ANG_INS3.png", W, H, page_three(points))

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
