"""Verbal Odd One Out's own pictures and texts: the two how-to-play pages and the prompt over every question.

The pages show a question as the game lays it out, the odd one filled and ticked: four words in a column,
then four pictures in a square, three arrows pointing one way and one the other.
"""

from qbassets import draw

INK = "#303f9f"
W, H = 560, 480


def word_page():
    body = []
    words = ["RAIN", "SNOW", "SAND", "HAIL"]
    for i, word in enumerate(words):
        y = 24 + i * 112
        odd = word == "SAND"
        body.append(draw.rounded_rect(60, y, 440, 84, 42, fill=INK if odd else None, stroke=INK, stroke_width=4))
        # The picture's renderer sets text on its baseline, so the line goes a little below the pill's middle.
        body.append(draw.text(280, y + 53, word, 32, fill=draw.WHITE if odd else INK))
        if odd:
            body.append(draw.tick(452, y + 42, 34, 6, colour=draw.WHITE))
    return "".join(body)


def arrow_points(cx, cy, size, up):
    """A block arrow `size` high, pointing up or down."""
    s = size / 2
    pts = [(0, -s), (0.8 * s, -0.1 * s), (0.3 * s, -0.1 * s), (0.3 * s, s), (-0.3 * s, s), (-0.3 * s, -0.1 * s),
           (-0.8 * s, -0.1 * s)]
    return [(cx + x, cy + (y if up else -y)) for x, y in pts]


def picture_page():
    body = []
    side, gap = 200, 30
    left = (W - 2 * side - gap) / 2
    top = (H - 2 * side - gap) / 2
    for i in range(4):
        x = left + (i % 2) * (side + gap)
        y = top + (i // 2) * (side + gap)
        odd = i == 2
        body.append(draw.rounded_rect(x, y, side, side, 28, fill=INK if odd else None, stroke=INK, stroke_width=4))
        body.append(draw.polygon(arrow_points(x + side / 2, y + side / 2, 120, not odd),
                                 fill=draw.WHITE if odd else INK, round_join=True))
    return "".join(body)


def build(b):
    b.picture("VO_INS_1.png", W, H, word_page())
    b.picture("VO_INS_2.png", W, H, picture_page())
