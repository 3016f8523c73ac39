"""The sentence-error game's own sounds and its two how-to-play pictures.

The pictures are what the game looks like: a sentence on its card with one wrong word, and the four words of
the sentence as buttons below it. The first page marks the wrong word; the second shows it tapped and
turned green. The how-to-play page shows them as drawn, untinted.
"""

from qbassets import draw, sound as s

W, H = 600, 540
INK = "#212121"
PAPER = "#fafafa"
BAR = "#3f6fb6"
RIGHT = "#71bb6b"
WRONG = "#ee2b2a"
FRAME = "#3f6fb6"
FONT = 38

# One sentence of the shipped content; "have" is the wrong word.
BEFORE, WORD, AFTER = "She", "have", "a red bike."
OPTIONS = ["red", "have", "bike", "She"]


def screen():
    """The game's screen in a thin frame, with the time bar along its top and the sentence card."""
    body = draw.rounded_rect(2, 2, W - 4, H - 4, 28, fill=PAPER, stroke="#d0d0d0", stroke_width=3)
    body += draw.rounded_rect(30, 22, W - 60, 14, 7, fill="#e3e3e3")
    body += draw.rounded_rect(30, 22, (W - 60) * 0.38, 14, 7, fill=BAR)
    body += draw.rounded_rect(40, 60, W - 80, 150, 18, fill="#ffffff", stroke="#dcdcdc", stroke_width=2)
    return body


def sentence(mark):
    """The sentence on its card, the wrong word in red and underlined when `mark`."""
    y = 135
    # The three pieces laid out by hand; Lato's letters run about half the font size wide.
    x0 = 128
    body = draw.text(x0, y, BEFORE, FONT, fill=INK, weight="normal", anchor="start")
    wx = x0 + 72
    body += draw.text(wx, y, WORD, FONT, fill=WRONG if mark else INK, weight="bold" if mark else "normal",
                      anchor="start")
    body += draw.text(wx + 90, y, AFTER, FONT, fill=INK, weight="normal", anchor="start")
    if mark:
        body += draw.line(wx, y + 24, wx + 84, y + 24, 5, colour=WRONG)
    return body


def buttons(chosen):
    """The four word buttons; with `chosen`, the wrong word's button is green with a tick."""
    body = ""
    top, step, bw, bh = 236, 74, 360, 60
    for i, word in enumerate(OPTIONS):
        y = top + step * i
        x = (W - bw) / 2
        right = chosen and word == WORD
        body += draw.rounded_rect(x, y, bw, bh, bh / 2, fill=RIGHT if right else "#ffffff",
                                  stroke=RIGHT if right else FRAME, stroke_width=4)
        # The picture's renderer sets text on its baseline: a third of the size down centres the letters.
        body += draw.text(W / 2, y + bh / 2 + 11, word, 32, fill="#ffffff" if right else FRAME)
        if right:
            body += draw.tick(x + bw - 40, y + bh / 2, 30, 6, colour="#ffffff")
    return body


def pointer(x, y):
    """A fingertip touching at (x, y): a soft ring and a dot."""
    return draw.ring(x, y, 30, 5, colour=INK, opacity=0.35) + draw.disc(x, y, 14, fill=INK, opacity=0.55)


def page_one():
    return screen() + sentence(True) + buttons(False)


def page_two():
    body = screen() + sentence(True) + buttons(True)
    body += pointer(200, 236 + 74 + 38)
    return body


# The page places the picture a little left of the middle and its caption close beneath it: the drawing is
# drawn smaller and to the right within the picture, so that it stands in the middle of the screen with room
# below for the caption.
FIT = "translate(47 0) scale(0.92)"


def build(b):
    b.picture("Rizero_Ins_01.png", W, H, draw.group(page_one(), transform=FIT))
    b.picture("Rizero_Ins_02.png", W, H, draw.group(page_two(), transform=FIT))
    b.sounds({"Sound/WC_RightAttempt.mp3": s.right(), "Sound/WC_WrongAttempt.mp3": s.wrong()})
