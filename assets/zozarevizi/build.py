"""Zozar Evizi: the level table, the groups of levels and the points.

A level is a content id from 1 to 10 and doubles as its difficulty. Each level holds a few variant rows
that differ in the number of white tiles, the grid and the possible move counts; the number of coloured
tiles, the reveal and the move time are fixed per level. Harder levels have more coloured tiles, more
moves, a shorter look and faster moves. A group is a path of sixteen levels from level 1 upwards; once
a group is played through, its last eight levels repeat, so those are its hardest stretch.
"""

from __future__ import annotations

import json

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


def build(b):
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
