"""Memory Sequence: the ten levels, the content sets, the points and the skill table.

A level shows k numbers from each of its range positions (one range drawn per position and round) for a
while, then hides them. Harder levels show more numbers, from wider ranges and from two or three
positions at once, for a shorter time per number. Every content set lists the levels 1 to 10 in this
order (the game reads a level's round count from the level's own place in the set); the sets differ in
how many rounds each level gets, from a gentle climb to a steep one. The skill table's segments name
content sets by their ids.
"""

from __future__ import annotations

import json

JSONS = "Jsons/MemorySequence/"

LEVELS = 10
LIVES = 3
GAME_TIME = 90
LIFE_BONUS = [30, 20, 10]
FLIP_TIME = 1.0               # a level shows its numbers for factor × this × 2 seconds
POINTS = [10, 12, 15, 18, 22, 26, 32, 38, 45, 55]

# Per level: k, flip factor, and per range position the ranges one of which is drawn, as (low, width);
# every width is well above k, so k distinct numbers can always be drawn from |a − b| values.
LEVEL_PLAN = {
    1:  (3, 1.5,  [[(1, 9), (2, 9)]]),
    2:  (3, 1.5,  [[(1, 19), (10, 19)]]),
    3:  (4, 1.75, [[(1, 19), (5, 19)]]),
    4:  (4, 1.75, [[(10, 40), (20, 40)]]),
    5:  (5, 2.0,  [[(1, 39), (10, 39)]]),
    6:  (5, 2.0,  [[(20, 79), (11, 79)]]),
    7:  (3, 2.25, [[(1, 20), (5, 20)], [(30, 20), (40, 20)]]),
    8:  (7, 2.5,  [[(1, 59), (30, 59)]]),
    9:  (4, 2.75, [[(1, 30), (10, 30)], [(50, 40), (60, 39)]]),
    10: (3, 3.0,  [[(1, 15), (5, 15)], [(25, 20), (30, 20)], [(60, 39), (100, 39)]]),
}

# Rounds per level, from a gentle set (more rounds early) to a steep one (one round each early on).
SET_SHAPES = [
    [3, 3, 3, 3, 2, 2, 2, 2, 2, 2],
    [3, 3, 2, 2, 2, 2, 2, 2, 2, 3],
    [2, 2, 2, 2, 2, 2, 2, 2, 3, 3],
    [2, 2, 2, 2, 2, 2, 2, 3, 3, 3],
    [2, 1, 2, 1, 2, 2, 2, 3, 3, 3],
    [1, 1, 2, 2, 2, 2, 3, 3, 3, 3],
    [1, 1, 1, 2, 2, 2, 3, 3, 3, 3],
    [1, 1, 1, 1, 1, 2, 3, 3, 4, 4],
]


def level_member(level, rng):
    k, factor, positions = LEVEL_PLAN[level]
    member = [k, factor]
    for ranges in positions:
        drawn = []
        for low, width in ranges:
            a, b = low, low + width
            drawn.append([b, a] if rng.random() < 0.3 else [a, b])
        member.append(drawn)
    return member


def round_seconds(level):
    """A steady player's round: the show, the turn, about 0.7 s a tap, the last tile's exit."""
    k, factor, positions = LEVEL_PLAN[level]
    n = k * len(positions)
    return factor * FLIP_TIME * 2 + 0.51 + 0.7 * n + 0.8


def typical_score(shape):
    t, score = 0.0, 0
    rounds = [(e, level) for e, level in enumerate(range(1, LEVELS + 1)) for _ in range(shape[e])]
    while True:
        for e, level in rounds:
            t += round_seconds(level)
            if t > GAME_TIME:
                return score + LIFE_BONUS[1]
            score += POINTS[e]


def skill_table():
    """Level k plays the k-th gentlest set (the top level the two steepest); level k + 1 starts at nine
    tenths of what a steady player scores on level k's set."""
    per_level = [[1], [2], [3], [4], [5], [6], [7], [7, 8], [8], [8]]
    scores = [typical_score(SET_SHAPES[ids[0] - 1]) for ids in per_level]
    bounds = [0]
    for k in range(1, LEVELS):
        bounds.append(max(bounds[-1] + 5, int(round(0.9 * scores[k - 1] / 5.0)) * 5))
    table = {"StartSkill": 1}
    for k in range(1, LEVELS + 1):
        high = bounds[k] - 1 if k < LEVELS else 100000
        table[str(k)] = {"Ref Score": [bounds[k - 1], high], "Segments": per_level[k - 1]}
    return table


def build(b):
    rng = b.rng("Memory Sequence levels v1")
    content = {"TotalLifes": LIVES, "GameTime": GAME_TIME, "LifeBonus": LIFE_BONUS, "FlipTimeStart": FLIP_TIME}
    lines = [f"  {json.dumps(key)}: {json.dumps(value)}" for key, value in content.items()]
    lines += [f"  \"{level}\": {json.dumps(level_member(level, rng))}" for level in range(1, LEVELS + 1)]
    b.text(JSONS + "MemorySequence_ContentJSON.json", "{\n" + ",\n".join(lines) + "\n}\n")

    sets = [[n, [[level, shape[level - 1]] for level in range(1, LEVELS + 1)]]
            for n, shape in enumerate(SET_SHAPES, 1)]
    b.text(JSONS + "MemorySequence_ContentSetsJSON.json",
           "[\n" + ",\n".join("  " + json.dumps(s) for s in sets) + "\n]\n")
    b.json(JSONS + "MemorySequence_ScoreJSON.json", POINTS, indent=None)
    b.json(JSONS + "SkillTableNew.json", skill_table())
