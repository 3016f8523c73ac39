"""Vazer Aduzuz: two sheets of pictures, the names and sets that deal them, and the score table.

The pictures come in two families, plain shapes and everyday objects, one sheet each. A set is one family
in a seeded order, so no set mixes a heart shape with a heart-like object; within a family every picture
has its own outline.
"""

from __future__ import annotations

import importlib.util
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent


def _load(name: str, path: Path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    sys.modules[name] = module
    spec.loader.exec_module(module)
    return module


pictures = _load("vazeraduzuz_pictures", HERE / "pictures.py")

JSON_DIR = "Jsons/ImageVortex"
SHEETS = ["ImageVotexPlist/IV_Images_Sheet1.plist", "ImageVotexPlist/IV_Images_Sheet2.plist"]
ORDERS_PER_FAMILY = 3        # sets per family, each its own order of the same pictures
GROUP = 10                   # pictures per group inside a set (groups only split the list)

LIVES = 3
MIN_ON_BOARD = 8
MAX_ON_BOARD = 16            # the board has 32 cells
GAME_SECONDS = 90
LIFE_BONUS = [50, 30, 15]    # index: entries minus lives left, so three lives earn the first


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
