"""Vazer Aduzuz: two sheets of pictures, the names and sets that deal them, and the score table.

The pictures come in two families, plain shapes and everyday objects, one sheet each. A set is one family
in a seeded order, so no set mixes a heart shape with a heart-like object; within a family every picture
has its own outline.
"""

from __future__ import annotations

from pathlib import Path

from qbassets import draw
from qbassets.builder import load_module
from qbassets import sound as s

HERE = Path(__file__).resolve().parent


pictures = load_module("vazeraduzuz_pictures", HERE / "pictures.py")

JSON_DIR = "Jsons/ImageVortex"
SHEETS = ["ImageVotexPlist/IV_Images_Sheet1.plist", "ImageVotexPlist/IV_Images_Sheet2.plist"]
ORDERS_PER_FAMILY = 3        # sets per family, each its own order of the same pictures
GROUP = 10                   # pictures per group inside a set (groups only split the list)

LIVES = 3
MIN_ON_BOARD = 8
MAX_ON_BOARD = 16            # the board has 32 cells
GAME_SECONDS = 90
LIFE_BONUS = [50, 30, 15]    # index: entries minus lives left, so three lives earn the first


# The honeycomb cell, point up: the code shows it at 0.8, cells 112.5 apart and rows 94.3 apart.
HEX_W, HEX_H = 135, 155
HEX_RIM = "#dfe3ea"          # the empty cells' quiet edge on the near-white ground
STROKE = 6                   # the outline the code tints in the theme colour
SYMBOL = 84                  # the tick and cross on the answered cell

# How-to-play pictures, shown at 0.95 above a caption.
INS_W, INS_H = 540, 470
INK = "#c62828"          # the memory skill's colour
INS_SCALE = 0.9
INS_ORIGIN = ((INS_W - (4 * (HEX_W + 6) - 6) * INS_SCALE) / 2, (INS_H - 2.56 * HEX_H * INS_SCALE) / 2)


def cell_background():
    """A white cell with a thin grey rim, so that empty cells show on the near-white ground."""
    return (draw.hexagon(HEX_W / 2, HEX_H / 2, HEX_W - 2, HEX_H - 2, rounding=8, fill=HEX_RIM)
            + draw.hexagon(HEX_W / 2, HEX_H / 2, HEX_W - 8, HEX_H - 8, rounding=6))


def cell_outline():
    return draw.hexagon_outline(HEX_W / 2, HEX_H / 2, HEX_W - 2, HEX_H - 2, STROKE)


def _honeycomb(drawers, placed, scale, ox, oy, right=None):
    """A patch of honeycomb three rows high with pictures in some cells; `right` gets the green answer."""
    w, h = HEX_W * scale, HEX_H * scale
    body = []
    cells = []
    for r, count in enumerate((4, 3, 4)):
        for j in range(count):
            x = ox + (j + (0.5 if count == 3 else 0)) * (w + 6 * scale) + w / 2
            y = oy + r * h * 0.78 + h / 2
            cells.append((x, y))
    for i, (x, y) in enumerate(cells):
        picture = placed.get(i)
        if i == right:
            body.append(draw.hexagon(x, y, w, h, rounding=6 * scale, fill="#478847"))
            body.append(draw.tick(x, y, w * 0.45, 10 * scale, colour=draw.WHITE))
            continue
        body.append(draw.hexagon(x, y, w, h, rounding=6 * scale, fill=HEX_RIM))
        body.append(draw.hexagon(x, y, w - 6 * scale, h - 6 * scale, rounding=5 * scale))
        if picture is not None:
            body.append(draw.hexagon_outline(x, y, w, h, STROKE * scale, colour=INK))
            k = 0.8 * scale
            pen = pictures.Pen(*pictures.PALETTE[picture % len(pictures.PALETTE)])
            art = list(drawers.values())[picture](pen)
            body.append(draw.group(art, transform=f"translate({x - 64 * k:.2f},{y - 64 * k:.2f}) scale({k:.3f})"))
    return "".join(body), cells


def first_page(drawers):
    """One picture alone on the board: remember it."""
    body, cells = _honeycomb(drawers, {5: 3}, INS_SCALE, *INS_ORIGIN)
    x, y = cells[5]
    body += draw.ring(x, y, 82, 5, colour=INK, opacity=0.5)
    return body


def second_page(drawers):
    """The pictures shuffled with one new one, which the player has tapped right."""
    body, cells = _honeycomb(drawers, {0: 3, 2: 7, 4: 11, 9: 5}, INS_SCALE, *INS_ORIGIN, right=6)
    x, y = cells[6]
    body += draw.disc(x + 34, y + 40, 22, fill=INK, opacity=0.35)
    body += draw.disc(x + 34, y + 40, 11, fill=INK)
    return body


def points(on_board: int) -> int:
    """Points of a right tap on a board of that many pictures: more pictures, more points."""
    return 5 * (on_board + 1)


def build(b):
    families = [("Shape", pictures.shapes()), ("Thing", pictures.objects())]
    names, ids_by_family = [], []
    for (family, drawers), plist in zip(families, SHEETS):
        rng = b.rng(f"vazer aduzuz colours {family} v1")
        frames, ids = {}, []
        for i, (title, drawer) in enumerate(drawers.items()):
            fill, edge = pictures.PALETTE[(i * 3 + rng.randrange(2)) % len(pictures.PALETTE)]
            name = f"IV_{family}_{title}"
            body = drawer(pictures.Pen(fill, edge))
            frames[name + ".png"] = (pictures.SIZE, pictures.SIZE, body)
            names.append(name)
            ids.append(len(names))              # picture ids count from 1
        b.sheet(plist, frames)
        ids_by_family.append(ids)

    sets = []
    rng = b.rng("vazer aduzuz sets v1")
    for f, ids in enumerate(ids_by_family):
        for n in range(ORDERS_PER_FAMILY):
            order = list(ids)
            rng.shuffle(order)
            groups = [order[i:i + GROUP] for i in range(0, len(order), GROUP)]
            sets.append([(f + 1) * 10 + n + 1] + groups)
    b.picture("IV_hexagonBg.png", HEX_W, HEX_H, cell_background())
    b.picture("IV_hexagonStroke.png", HEX_W, HEX_H, cell_outline())
    b.picture("MS/rightOption.png", SYMBOL, SYMBOL, draw.tick(SYMBOL / 2, SYMBOL / 2, SYMBOL * 0.8, 12))
    b.picture("MS/wrongOption.png", SYMBOL, SYMBOL, draw.cross(SYMBOL / 2, SYMBOL / 2, SYMBOL * 0.62, 12))
    b.sounds({"Sound/IV_RightAttempt.mp3": s.right(740), "Sound/IV_WrongAttempt.mp3": s.wrong(300)})
    shapes = pictures.shapes()
    b.picture("IV_Ins_1.png", INS_W, INS_H, first_page(shapes))
    b.picture("IV_ins_2.png", INS_W, INS_H, second_page(shapes))

    b.json(f"{JSON_DIR}/ImageVortexSetsJson.json", sets)
    b.json(f"{JSON_DIR}/ImageVortex_AssetsJSON.json", names)
    b.json(f"{JSON_DIR}/ImageVortex_ScoreJSON.json", {
        "Scores": [points(k) for k in range(1, MAX_ON_BOARD + 1)],
        "LifeBonus": LIFE_BONUS,
        "Lives": [LIVES],
        "MinImgCount": [MIN_ON_BOARD],
        "MaxImgCount": [MAX_ON_BOARD],
        "Time": [GAME_SECONDS],
    })
