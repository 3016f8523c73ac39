"""DazoZuz's own pictures and sounds: the word button and its border (both tinted by the code, so white on
transparent), the three how-to-play pictures and the right and wrong sounds.

The how-to-play pictures show the game as it plays: the instruction, the shown word on its band and the four
word buttons. The first page asks for a word of the same meaning, the second shows the right one tapped and
turned green, the third asks for the opposite and shows a wrong tap in red with the right word in green.
"""

from qbassets import draw, sound as s

BUTTON_W, BUTTON_H, BUTTON_R = 480, 96, 22
BORDER = 4

W, H = 500, 480
# The pages place each picture a little left of the card's centre; the drawing sits that much to the right
# within its picture, so that it looks centred.
SHIFT = 44
INK = "#212121"
GREY = "#767676"
PAPER = "#fafafa"
BAND = "#ffffff"
PRIMARY = "#3f6fb6"
RIGHT = "#71bb6b"
WRONG = "#ee2b2a"

PAGES = [
    ("SYNONYM", "HAPPY", ["GLAD", "TIRED", "ANGRY", "LATE"], None, None),
    ("SYNONYM", "HAPPY", ["GLAD", "TIRED", "ANGRY", "LATE"], "GLAD", None),
    ("ANTONYM", "EARLY", ["SOON", "LATE", "FIRST", "QUICK"], "LATE", "SOON"),
]


def button():
    return draw.rounded_rect(0, 0, BUTTON_W, BUTTON_H, BUTTON_R)


def border():
    half = BORDER / 2
    return draw.rounded_rect(half, half, BUTTON_W - BORDER, BUTTON_H - BORDER, BUTTON_R - half, fill="none",
                             stroke=draw.WHITE, stroke_width=BORDER)


def pointer(x, y):
    """A fingertip touching at (x, y): a soft ring and a dot."""
    return draw.ring(x, y, 30, 5, colour=INK, opacity=0.35) + draw.disc(x, y, 14, fill=INK, opacity=0.55)


def page(instruction, word, options, right, wrong):
    body = draw.rounded_rect(2, 2, W - 4, H - 4, 28, fill=PAPER, stroke="#d0d0d0", stroke_width=3)
    body += draw.rounded_rect(30, 22, W - 60, 14, 7, fill="#e3e3e3")
    body += draw.rounded_rect(30, 22, (W - 60) * 0.45, 14, 7, fill=PRIMARY)
    body += draw.rect(4, 52, W - 8, 100, fill=BAND)
    body += draw.text(W / 2, 118, word, 46, fill=INK, weight="normal")
    body += draw.text(W / 2, 186, instruction, 24, fill=GREY)
    top, step, bw, bh = 208, 66, 380, 54
    x = (W - bw) / 2
    tapped = None
    for i, option in enumerate(options):
        y = top + step * i
        fill, ink = "#ffffff", PRIMARY
        if option == right:
            fill, ink = RIGHT, "#ffffff"
        elif option == wrong:
            fill, ink = WRONG, "#ffffff"
        stroke = PRIMARY if fill == "#ffffff" else fill
        body += draw.rounded_rect(x, y, bw, bh, 18, fill=fill, stroke=stroke, stroke_width=4)
        body += draw.text(W / 2, y + bh / 2 + 9, option, 27, fill=ink, weight="normal")
        if option == right and right is not None:
            body += draw.tick(x + bw - 36, y + bh / 2, 26, 6, colour="#ffffff")
        if option == wrong and wrong is not None:
            body += draw.cross(x + bw - 36, y + bh / 2, 20, 6, colour="#ffffff")
        if option == (wrong or right):
            tapped = (x + 110, y + bh / 2 + 10)
    if tapped:
        body += pointer(*tapped)
    return body


def build_pictures(b):
    b.picture("WD_btn.png", BUTTON_W, BUTTON_H, button())
    b.picture("btn_border.png", BUTTON_W, BUTTON_H, border())
    for i, values in enumerate(PAGES, start=1):
        b.picture(f"WD_INS{i}.png", W + SHIFT, H, draw.group(page(*values), transform=f"translate({SHIFT},0)"))
    b.sounds({
        "Sound/Friendly Confirm Button_RightAttempt_1.mp3": s.right(base=587, steps=(1.0, 1.335), note=0.1),
        "Sound/Soft Error_WrongAttempt_1.mp3": s.wrong(base=262, note=0.14),
    })
