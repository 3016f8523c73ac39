"""Daza Rarozo: the boards of every level, the sets of levels a game plays, the points and the skill table.

A level shows an N × N board with k lit tiles. Levels rise in board size and in the number of lit tiles;
every pool holds items of two variants (two different patterns of the same size), drawn by a seeded
generator, so the pools are the same on every build.
"""

from __future__ import annotations

import itertools
import math

JSON_DIR = "Jsons/TileRecall"

# Level d: (board side N, lit tiles k).
LEVELS = [(3, 3), (3, 4), (4, 4), (4, 5), (4, 6), (5, 6), (5, 7), (5, 8), (6, 9), (6, 10)]
ITEMS_PER_POOL = 40
VARIANTS = 2
POINTS = [10, 15, 20, 25, 30, 35, 40, 45, 50, 60]
LIFE_BONUS = [30, 20, 10]          # index: entries minus lives left, so three lives earn the first
LIVES = 3
GAME_SECONDS = 90

# The difficulty lists of the sets: fifteen levels each, rising; play wraps to level index 10 after the last.
SETS = [
    [101, [1, 1, 2, 2, 3], [3, 4, 4, 5, 5], [6, 6, 7, 7, 8]],
    [102, [1, 2, 2, 3, 3], [4, 4, 5, 5, 6], [6, 7, 7, 8, 8]],
    [103, [1, 2, 3, 3, 4], [4, 5, 5, 6, 6], [7, 7, 8, 8, 9]],
    [104, [2, 2, 3, 3, 4], [4, 5, 6, 6, 7], [7, 8, 8, 9, 9]],
    [105, [2, 3, 3, 4, 4], [5, 5, 6, 7, 7], [8, 8, 9, 9, 10]],
    [106, [2, 3, 4, 4, 5], [5, 6, 6, 7, 8], [8, 9, 9, 10, 10]],
    [107, [3, 3, 4, 5, 5], [6, 6, 7, 7, 8], [8, 9, 9, 10, 10]],
    [108, [1, 2, 3, 4, 5], [5, 6, 7, 7, 8], [8, 9, 9, 10, 10]],
]


def show_seconds(k: int) -> float:
    """Seconds a pattern of k tiles stays lit. The tiles light one after another (the last starts
    0.1 + 0.015·k(k − 1) s in and takes 0.4 s to open), so the time covers that and leaves a look at the
    whole pattern that grows with its size."""
    return round(0.9 + 0.015 * k * (k - 1) + 0.1 * k, 2)


def _fits(tiles, n):
    """A pattern that fills a whole row or column reads as a line, not a pattern: it is passed over."""
    rows = [sum(1 for t in tiles if (t - 1) // n == r) for r in range(n)]
    cols = [sum(1 for t in tiles if (t - 1) % n == c) for c in range(n)]
    return n not in rows and n not in cols


def patterns(rng, n: int, k: int, count: int):
    """Up to count different patterns of k tiles on an n × n board, as sorted 1-based tile numbers."""
    every = [t for t in itertools.combinations(range(1, n * n + 1), k) if _fits(t, n)] \
        if math.comb(n * n, k) <= 20000 else None
    if every is not None:
        rng.shuffle(every)
        return [list(t) for t in every[:count]]
    seen, out = set(), []
    while len(out) < count:
        tiles = tuple(sorted(rng.sample(range(1, n * n + 1), k)))
        if tiles not in seen and _fits(tiles, n):
            seen.add(tiles)
            out.append(list(tiles))
    return out


def skill_table(best_game: int):
    """Ten levels of reference scores from 0, the last open-ended; the game serves no segments of its
    own, so each level names its own number."""
    step = best_game // 10
    table = {"StartSkill": 1}
    for level in range(1, 11):
        low = (level - 1) * step
        high = level * step - 1 if level < 10 else 100000
        table[str(level)] = {"Ref Score": [low, high], "Segments": [level]}
    return table


def build(b):
    rng = b.rng("daza rarozo pools v1")
    sizes = []
    content = {
        "TotalQuestions": sizes,
        "TotalDifficulties": len(LEVELS),
        "Lives": [LIVES],
        "StartFliptime": 1.0,
        "FilpTime": [[k, show_seconds(k)] for k in range(1, 17)],
    }
    for d, (n, k) in enumerate(LEVELS, 1):
        boards = patterns(rng, n, k, ITEMS_PER_POOL * VARIANTS)
        items = len(boards) // VARIANTS       # the smallest board has fewer patterns than the others
        sizes.append(items)
        pool = []
        for item in range(items):
            variants = []
            for v in range(VARIANTS):
                uid = d * 1000 + (item + 1) * 10 + v
                variants.append([uid, [n] + boards[item * VARIANTS + v]])
            pool.append(variants)
        content[str(d)] = pool
    b.json(f"{JSON_DIR}/TileRecallContentJSON.json", content, indent=None)
    b.json(f"{JSON_DIR}/TileRecallContentSetsJSON.json", SETS)
    b.json(f"{JSON_DIR}/Score.json", {"LifeBonus": LIFE_BONUS, "Scores": POINTS, "Time": GAME_SECONDS})

    # A strong game: every level of the richest set solved once, with all lives kept.
    best = max(sum(POINTS[d - 1] for group in s[1:] for d in group) for s in SETS) + LIFE_BONUS[0]
    b.json(f"{JSON_DIR}/SkillTable.json", skill_table(best))
