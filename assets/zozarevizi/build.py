"""Zozar Evizi: the level table, the groups of levels and the points; the tiles, sounds and how-to-play pictures.

A level is a content id from 1 to 10 and doubles as its difficulty. Each level holds a few variant rows
that differ in the number of white tiles, the grid and the possible move counts; the number of coloured
tiles, the reveal and the move time are fixed per level. Harder levels have more coloured tiles, more
moves, a shorter look and faster moves. A group is a path of sixteen levels from level 1 upwards; once
a group is played through, its last eight levels repeat, so those are its hardest stretch.
"""

from __future__ import annotations

import json
import math

from qbassets import draw, sound as s

JSONS = "Jsons/ZozarEvizi/"

LEVELS = 10
LIVES = 3
GAME_TIME = 90                        # seconds, the whole game
LIFE_BONUS = [30, 20, 10]             # three, two, one lives left
FLIP_TIME_START = 1.0                 # seconds; a level's reveal is its factor times this

# The five grids as [rows, columns]; grid k has rows × columns − ⌊rows ÷ 2⌋ cells: 13, 18, 18, 25, 32.
GRID_SIZE = [[5, 3], [4, 5], [5, 4], [7, 4], [7, 5]]

POINTS = [10, 15, 20, 25, 30, 40, 50, 60, 70, 80]

# Per level: coloured tiles, white tiles (lowest, highest), grids it may use, move counts (lowest,
# highest), reveal factor, move time in seconds.
LEVEL_PLAN = {
    1:  (2, (3, 4),   [1],       (0, 0), 3.4, 1.0),
    2:  (3, (3, 5),   [1],       (0, 1), 3.4, 1.0),
    3:  (3, (5, 7),   [2, 3],    (1, 1), 3.3, 0.95),
    4:  (4, (5, 7),   [2, 3],    (1, 2), 3.3, 0.9),
    5:  (4, (7, 9),   [2, 3],    (2, 2), 3.2, 0.85),
    6:  (5, (8, 10),  [4],       (2, 3), 3.2, 0.8),
    7:  (5, (10, 12), [4],       (3, 3), 3.1, 0.75),
    8:  (6, (10, 12), [4, 5],    (3, 4), 3.1, 0.7),
    9:  (6, (12, 14), [5],       (4, 4), 3.0, 0.65),
    10: (7, (13, 16), [5],       (4, 5), 3.0, 0.6),
}
VARIANTS = 4
GROUPS = 8
GROUP_LENGTH = 16


def variant_rows(level, rng):
    coloured, (white_lo, white_hi), grids, (moves_lo, moves_hi), reveal, move_time = LEVEL_PLAN[level]
    rows = []
    for n in range(VARIANTS):
        white = white_lo + n % (white_hi - white_lo + 1)
        grid = grids[n % len(grids)]
        moves = list(range(moves_lo, moves_hi + 1))
        if len(moves) > 1 and n % 2:
            moves = moves[1:] + moves[:1]          # same counts, other order: the draw is uniform anyway
        rows.append([level, coloured, white, reveal, move_time, moves, grid])
    rng.shuffle(rows)
    return rows


def group_path(rng):
    """Sixteen levels, never falling, from level 1 to level 8, 9 or 10."""
    top = rng.choice([8, 9, 10])
    path = list(range(1, top + 1))
    while len(path) < GROUP_LENGTH:
        # stay a little longer on some level of the middle or the top
        at = rng.randrange(len(path) // 2, len(path))
        path.insert(at, path[at])
    return path


def rows_text(value: dict) -> str:
    """One member a line, and one variant row a line inside a level."""
    lines = []
    for key, item in value.items():
        head = f"  {json.dumps(key)}: "
        if isinstance(item, list) and item and isinstance(item[0], list) and key.isdigit():
            inner = ",\n".join("    " + json.dumps(row) for row in item)
            lines.append(head + "[\n" + inner + "\n  ]")
        else:
            lines.append(head + json.dumps(item))
    return "{\n" + ",\n".join(lines) + "\n}\n"


# --- Pictures --------------------------------------------------------------------------------------------
# The tiles are tinted by the code, so they are white on transparent: a filled hexagon (the base and the
# colour layer) and its rim (the border), point up, about 112 wide so that the grids' steps leave a gap.
TILE_W, TILE_H = 112, 128
RIM = 7

# How-to-play pictures: the game as it looks, in the host's colours, untinted.
INS_W, INS_H = 1100, 860
INK = "#212121"
PAPER = "#fafafa"
PRIMARY = "#c62828"   # the memory skill's colour
DARK = "#8b1c1c"


def tile_fill():
    return draw.hexagon(TILE_W / 2, TILE_H / 2, TILE_W - 2, TILE_H - 2, rounding=7)


def tile_rim():
    return draw.hexagon_outline(TILE_W / 2, TILE_H / 2, TILE_W - 2, TILE_H - 2, RIM)


# A honeycomb of 4, 3, 4, 3, 4 cells, as the game lays out grid [5, 4].
COMB_ROWS, COMB_COLS = 5, 4
STEP_X, STEP_Y = 176, 140
HEX_W, HEX_H = 158, 180


def comb_cells():
    cells = []
    x0 = (INS_W - STEP_X * COMB_COLS) / 2
    for r in range(COMB_ROWS):
        y = 100 + STEP_Y * (r + 0.5)
        n = COMB_COLS if r % 2 == 0 else COMB_COLS - 1
        for c in range(n):
            x = x0 + STEP_X * (c + 0.5 if r % 2 == 0 else c + 1)
            cells.append((x, y))
    return cells


def hex_tile(x, y, fill, rim=PRIMARY):
    body = draw.hexagon(x, y, HEX_W, HEX_H, fill=fill, rounding=10)
    body += draw.hexagon_outline(x, y, HEX_W, HEX_H, 10, colour=rim)
    return body


def ins_screen():
    body = draw.rounded_rect(3, 3, INS_W - 6, INS_H - 6, 36, fill=PAPER, stroke="#d0d0d0", stroke_width=4)
    body += draw.rounded_rect(40, 26, INS_W - 80, 22, 11, fill="#e3e3e3")
    body += draw.rounded_rect(40, 26, (INS_W - 80) * 0.35, 22, 11, fill=DARK)
    return body


def pointer(x, y):
    return draw.ring(x, y, 44, 7, colour=INK, opacity=0.35) + draw.disc(x, y, 20, fill=INK, opacity=0.55)


# Which cells hold tiles, and which of them are coloured, before and after the move.
TILES = [0, 2, 5, 7, 8, 11, 13, 16]
COLOURED = [2, 8, 13]
MOVES = {8: 10, 13: 14}            # a coloured tile and where it goes
AFTER = [0, 2, 5, 7, 10, 11, 14, 16]
FOUND_AFTER = [2, 10, 14]     # the last one under the finger


def page(kind):
    cells = comb_cells()
    body = ins_screen()
    placed = AFTER if kind >= 3 else TILES
    for i, (x, y) in enumerate(cells):
        if i not in placed:
            body += draw.hexagon_outline(x, y, HEX_W * 0.9, HEX_H * 0.9, 3, colour="#e2e2e2")
    for i in placed:
        x, y = cells[i]
        if kind == 1:
            fill = PRIMARY if i in COLOURED else "#ffffff"
        elif kind == 4:
            fill = PRIMARY if i in FOUND_AFTER else "#ffffff"
        else:
            fill = "#ffffff"
        body += hex_tile(x, y, fill)
        if kind == 2 and i in COLOURED:
            # the colour turning away: a narrow sliver of it is still in view
            body += draw.group(draw.hexagon(x, y, HEX_W, HEX_H, fill=PRIMARY, rounding=10),
                               transform=f"translate({x} {y}) scale(0.25 1) translate({-x} {-y})", opacity=0.7)
    if kind == 3:
        for a, b_ in MOVES.items():
            (x1, y1), (x2, y2) = cells[a], cells[b_]
            length = math.hypot(x2 - x1, y2 - y1)
            ux, uy = (x2 - x1) / length, (y2 - y1) / length
            body += draw.arrow(x1 + ux * 40, y1 + uy * 40, x2 - ux * 60, y2 - uy * 60, 12, 34, colour=INK)
    if kind == 4:
        x, y = cells[FOUND_AFTER[1]]
        for k in range(10):
            a = k * 2 * math.pi / 10
            body += draw.disc(x + 125 * math.cos(a), y + 125 * math.sin(a), 9, fill=PRIMARY, opacity=0.8)
        px, py = cells[14]
        body += pointer(px + 20, py + 30)
    return body


def build(b):
    b.picture("TT_HexagonRed.png", TILE_W, TILE_H, tile_fill())
    b.picture("TT_Hexagon.png", TILE_W, TILE_H, tile_rim())
    for n in range(1, 5):
        b.picture(f"TT_INS{n}.png", INS_W, INS_H, page(n))
    b.sounds({
        "Sound/ZozarEvizi/ComedyPop 6103_61_1_TileAppearance_1.mp3":
            [s.glide(420, 760, 0.06, fade_out=0.04), s.tone(900, 0.05, fade_out=0.04, gain_db=-8)],
        "Sound/ZozarEvizi/14660 clack pop click-full_RightAnswer_1.mp3":
            [s.click(2200, 0.025), s.tone(1180, 0.08, fade_out=0.06)],
        "Sound/ZozarEvizi/Click Magic 03_levelComplete_1.mp3":
            [s.tone(784, 0.07), s.tone(988, 0.07), s.tone(1175, 0.07), s.chord([1568, 1976, 2349], 0.35)],
        "Sound/ZozarEvizi/Menu Button_WrongAnswer_1.mp3": s.wrong(300, 0.1),
    })

    rng = b.rng("Zozar Evizi levels v1")
    content = {
        "TotalLifes": [LIVES],
        "GameTime": [GAME_TIME],
        "LifeBonus": LIFE_BONUS,
        "GridSize": GRID_SIZE,
        "FlipTimeStart": [FLIP_TIME_START],
    }
    for level in range(1, LEVELS + 1):
        content[str(level)] = variant_rows(level, rng)
    b.text(JSONS + "TT_Content.json", rows_text(content))

    groups = [[g, group_path(rng)] for g in range(1, GROUPS + 1)]
    b.text(JSONS + "TT_GameData.json", "[\n" + ",\n".join("  " + json.dumps(g) for g in groups) + "\n]\n")
    b.json(JSONS + "Score.json", POINTS, indent=None)
