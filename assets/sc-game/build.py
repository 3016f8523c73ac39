"""Series Completion's how-to-play pages: a number series, a letter series and a picture series, each with
four options and the right one filled. Drawn in the reasoning skill's colour on transparent ground."""

import math

from qbassets import draw

INK = "#303f9f"
PALE = "#c5cae9"
W, H = 560, 520


def series_strip(terms):
    """The terms in a framed strip, the last one a question mark."""
    body = [draw.rounded_rect(20, 40, 520, 100, 22, fill=None, stroke=INK, stroke_width=4)]
    step = 480 / len(terms)
    for i, term in enumerate(terms):
        cx = 40 + step * (i + 0.5)
        body.append(draw.text(cx, 104, term, 46, fill=INK))
        if i + 1 < len(terms):
            body.append(draw.text(cx + step / 2, 104, ",", 46, fill=PALE))
    return body


def word_options(options, right):
    """Four options in a column, the right one filled with a tick."""
    body = []
    for i, word in enumerate(options):
        y = 190 + i * 80
        filled = word == right
        body.append(draw.rounded_rect(110, y, 340, 62, 31, fill=INK if filled else None, stroke=INK,
                                      stroke_width=4))
        body.append(draw.text(280, y + 44, word, 36, fill=draw.WHITE if filled else INK))
        if filled:
            body.append(draw.tick(410, y + 31, 30, 6, colour=draw.WHITE))
    return body


def series_page(terms, options, right):
    return "".join(series_strip(terms) + word_options(options, right))


def pointer(cx, cy, size, turn, fill=INK):
    """An arrow head pointing up, turned clockwise by `turn` degrees."""
    pts = [(0, -0.5), (0.4, 0.4), (0, 0.15), (-0.4, 0.4)]
    a = math.radians(turn)
    c, s = math.cos(a), math.sin(a)
    return draw.polygon([(cx + size * (x * c - y * s), cy + size * (x * s + y * c)) for x, y in pts], fill=fill,
                        stroke=fill, stroke_width=3, round_join=True)


def picture_page():
    """An arrow turning a quarter each step; the fifth points up again."""
    body = [draw.rounded_rect(20, 40, 520, 100, 22, fill=None, stroke=INK, stroke_width=4)]
    for i, turn in enumerate((0, 90, 180, 270)):
        body.append(pointer(80 + i * 100, 90, 70, turn))
    body.append(draw.text(480, 110, "?", 56, fill=INK))
    body.append(draw.arrow(60, 160, 380, 160, 4, 12, colour=PALE))
    for i, turn in enumerate((90, 0, 225, 180)):
        x = 80 + (i % 2) * 220
        y = 200 + (i // 2) * 160
        filled = turn == 0
        body.append(draw.rounded_rect(x, y, 180, 140, 20, fill=INK if filled else None, stroke=INK,
                                      stroke_width=4))
        body.append(pointer(x + 90, y + 70, 90, turn, fill=draw.WHITE if filled else INK))
    return "".join(body)


def build(b):
    b.picture("SC_Ins0.png", W, H, series_page(["2", "4", "6", "8", "?"], ["9", "10", "12", "16"], "10"))
    b.picture("SC_Ins1.png", W, H, series_page(["A", "C", "E", "G", "?"], ["H", "I", "J", "K"], "I"))
    b.picture("SC_Ins2.png", W, H, picture_page())
