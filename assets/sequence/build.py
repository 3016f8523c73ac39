"""Sequence: number sets by difficulty, the segments, the points, the skill table, and the layout file of
cell patterns that Sequence and Memory Sequence share.

A difficulty's sets draw a few distinct numbers from one or two ranges; harder difficulties have more
circles, wider and closer-packed numbers, three-digit and negative values. A segment is a long list of
difficulties, far longer than a game can last (the last round of a list repeats its numbers, so no
player may reach it), that climbs from its skill level's difficulty, with runs of one direction that
grow shorter as the skill rises.
"""

from __future__ import annotations

import json

JSONS = "Jsons/Sequence/"
LAYOUTS = "Jsons/ZozarEvizi/GridExclusion.json"

LEVELS = 10
LIVES = 3
GAME_TIME = 60
LIFE_BONUS = [30, 20, 10]
# Points rise faster than a round's length, so that a harder segment also scores more per second.
POINTS = [10, 14, 17, 23, 26, 35, 38, 48, 53, 64]
ROUNDS = 100                  # every segment: a round lasts at least 0.9 s, so 100 rounds outlast the game
SETS_PER_DIFFICULTY = 6

# Per difficulty: the ways of drawing its numbers, each a list of (count, lowest first value, width of
# range) triples; a set takes one of them and places its range by the seeded draw.
DIFFICULTY_PLAN = {
    1:  [[(3, 1, 9)]],
    2:  [[(4, 1, 14)]],
    3:  [[(4, 10, 30)]],
    4:  [[(5, 1, 30)], [(5, 10, 40)]],
    5:  [[(5, 20, 79)], [(3, 1, 20), (2, 22, 20)]],
    6:  [[(6, 1, 49)], [(3, 10, 15), (3, 40, 15)]],
    7:  [[(6, 100, 99)], [(6, -20, 40)]],
    8:  [[(7, 1, 40)], [(4, 100, 40), (3, 150, 40)]],
    9:  [[(7, -30, 60)], [(4, 100, 20), (4, 130, 20)]],
    10: [[(8, 100, 60)], [(4, -40, 35), (4, 0, 35)]],
}

GRID_ROWS, GRID_COLUMNS = 5, 4
LAYOUTS_PER_COUNT = 10


def number_sets(rng):
    content = {}
    for d in range(1, LEVELS + 1):
        sets = []
        for n in range(1, SETS_PER_DIFFICULTY + 1):
            plan = DIFFICULTY_PLAN[d][(n - 1) % len(DIFFICULTY_PLAN[d])]
            shift = rng.randrange(0, 6 + d)          # the ranges wander a little from set to set
            triples = []
            for count, low, width in plan:
                a, b = low + shift, low + shift + width
                triples.append([count, b, a] if rng.random() < 0.3 else [count, a, b])
            sets.append([d * 100 + n] + triples)
        content[str(d)] = sets
    return content


def switch_runs(skill, rng):
    """Run lengths of one direction: four to seven rounds for a beginner, one to three at the top."""
    longest = max(3, 7 - skill // 2)
    shortest = max(1, longest - 3)
    runs = []
    while sum(runs) < ROUNDS:
        runs.append(rng.randint(shortest, longest))
    return runs


def difficulty_list(skill, rng):
    """From the skill's own difficulty up to two above it, four or five rounds a step; then the top."""
    top = min(LEVELS, skill + 2)
    rounds = []
    for d in range(skill, top + 1):
        rounds += [d] * rng.randint(4, 5)
    rounds += [top] * (ROUNDS - len(rounds))
    return rounds[:ROUNDS]


def segments(rng):
    """Two segments a skill level: 2k − 1 and 2k."""
    out = {}
    for skill in range(1, LEVELS + 1):
        for seg in (2 * skill - 1, 2 * skill):
            out[str(seg)] = {"SwitchFreq": switch_runs(skill, rng), "Difficulty": difficulty_list(skill, rng)}
    return out


def typical_score(difficulties, content):
    """What a steady player scores on a segment: about 0.75 s a circle, with the circles' entry and the
    direction label's change, until the time is up; then two lives' bonus."""
    t, score = 0.6, 0
    for d in difficulties:
        count = sum(triple[0] for triple in content[str(d)][0][1:])
        t += 0.15 * count + 0.75 * count + 0.9
        if t > GAME_TIME:
            break
        score += POINTS[d - 1]
    return score + LIFE_BONUS[1]


def skill_table(segs, content):
    """Level k + 1 starts at nine tenths of what a steady player scores at level k."""
    bounds = [0]
    for skill in range(1, LEVELS):
        mine = [typical_score(segs[str(s)]["Difficulty"], content) for s in (2 * skill - 1, 2 * skill)]
        bounds.append(max(bounds[-1] + 5, int(round(0.9 * sum(mine) / len(mine) / 5.0)) * 5))
    table = {"StartSkill": 1}
    for k in range(1, LEVELS + 1):
        high = bounds[k] - 1 if k < LEVELS else 100000
        table[str(k)] = {"Ref Score": [bounds[k - 1], high], "Segments": [2 * k - 1, 2 * k]}
    return table


def layouts(rng):
    """For every circle count, patterns spread over the five rows as evenly as the count allows."""
    out = {}
    for k in range(1, GRID_ROWS * GRID_COLUMNS + 1):
        seen = []
        for _ in range(200):
            if len(seen) == LAYOUTS_PER_COUNT:
                break
            per_row = [k // GRID_ROWS] * GRID_ROWS
            for r in rng.sample(range(GRID_ROWS), k % GRID_ROWS):
                per_row[r] += 1
            cells = []
            for r, n in enumerate(per_row):
                cells += [r * GRID_COLUMNS + c + 1 for c in rng.sample(range(GRID_COLUMNS), n)]
            cells.sort()
            if cells not in seen:
                seen.append(cells)
        out[str(k)] = seen
    return out


def members_text(value: dict, inner_lists: bool) -> str:
    lines = []
    for key, item in value.items():
        head = f"  {json.dumps(key)}: "
        if inner_lists:
            lines.append(head + "[\n" + ",\n".join("    " + json.dumps(row) for row in item) + "\n  ]")
        else:
            lines.append(head + json.dumps(item))
    return "{\n" + ",\n".join(lines) + "\n}\n"


def build(b):
    rng = b.rng("Sequence content v1")
    sets = number_sets(rng)
    content = {"TotalLifes": [LIVES], "GameTime": [GAME_TIME], "LifeBonus": LIFE_BONUS}
    b.text(JSONS + "Content.json", members_text(content, False)[:-3] + ",\n"
           + members_text(sets, True)[2:])
    segs = segments(rng)
    b.text(JSONS + "Segment.json", members_text(segs, False))
    b.json(JSONS + "Score.json", POINTS, indent=None)
    b.json(JSONS + "SkillTableNew.json", skill_table(segs, sets))
    b.text(LAYOUTS, members_text(layouts(b.rng("Sequence layouts v1")), True))
