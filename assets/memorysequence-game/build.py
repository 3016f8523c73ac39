"""Memory Sequence's sounds and its three how-to-play pictures.

The pictures follow one round: the numbered tiles show their numbers, then turn over under grey covers,
then the player taps them from the smallest number up, each tapped tile showing its number again.
"""

from qbassets import draw, sound as s

PRIMARY = "#c62828"
COVER = "#bdbdbd"
INK = "#424242"
W, H = 1000, 840

TILES = {(0, 0): 7, (2, 0): 2, (1, 1): 12, (3, 1): 5, (0, 2): 9}


def screen(shown=(), covered=False, touched=None):
    body = draw.rounded_rect(8, 8, W - 16, H - 16, 44, fill="#fafafa", stroke="#d6d6d6", stroke_width=5)
    body += draw.rounded_rect(8, 8, W - 16, 110, 44, fill=PRIMARY)
    body += draw.rect(8, 80, W - 16, 38, fill=PRIMARY)
    for (col, row), number in TILES.items():
        cx, cy = 170 + col * 220, 240 + row * 200
        if covered and number not in shown:
            body += draw.disc(cx, cy, 84, fill=COVER)
        else:
            body += draw.disc(cx, cy, 80, fill=PRIMARY)
            body += draw.text(cx, cy + 28, str(number), 80, fill="#ffffff")
        if number == touched:
            body += draw.ring(cx + 40, cy + 50, 44, 9, colour=INK, opacity=0.35)
            body += draw.disc(cx + 40, cy + 50, 22, fill=INK, opacity=0.6)
    return body


def build(b):
    b.picture("SS_instruction1.png", W, H, screen())
    b.picture("SS_instruction2.png", W, H, screen(covered=True))
    b.picture("SS_instruction3.png", W, H, screen(shown=(2, 5), covered=True, touched=5))
    d = "Sound/PopAll/"
    b.sounds({
        d + "0552611_BubbleAppearance_1.mp3": s.glide(420, 900, 0.09),
        d + "43563251_menu-button-click-pop-up-05_RightAnswer.mp3": s.right(740, (1.0, 1.5), 0.06),
        d + "Sparkle Pop Bonus_LevelComplete_1.mp3": s.right(880, (1.0, 1.25, 1.5, 2.0), 0.07),
        d + "Positive Pop Remove_wrongAnswer_1.mp3": s.wrong(280),
    })
