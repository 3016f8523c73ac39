"""Spelling (game id 4): short sentences with one word left out, a right and a wrong spelling of it, a tip for
each, and the tables that serve them.

The items are written by hand in words.txt, one a line; this script numbers them, decides which of the two
words comes first (seeded, so the same on every build) and writes the content file, the points, the
segments and the skill table beside it.
"""

import json

JSONS = "Jsons/Spelling/"
LEVELS = 10
LIVES = 3
GAME_SECONDS = 60
LIFE_BONUS = [50, 30, 10]            # entry 3 − lives left: three lives kept earn the first
POINTS = [10 + 2 * d for d in range(LEVELS)]
# A segment asks more questions than anyone can answer in the game's time: a right tap alone takes 0.75 s
# before the next sentence comes, so 81 outlast 60 seconds.
SEGMENT_LENGTH = 81
TYPICAL_RIGHT_ANSWERS = 20           # a steady player's right answers in one game
FIRST_IS_RIGHT = 2                   # answer type: 2 when the first word is the right one


def read_table(b):
    pools = {d: [] for d in range(1, LEVELS + 1)}
    for number, line in enumerate(b.source("words.txt").read_text(encoding="ascii").splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 5:
            raise ValueError(f"words.txt:{number}: five fields wanted, found {len(fields)}")
        level, sentence, right, wrong, tip = fields
        if sentence.count("_") != 1:
            raise ValueError(f"words.txt:{number}: one blank wanted in {sentence!r}")
        if right == wrong:
            raise ValueError(f"words.txt:{number}: both words are {right!r}")
        pools[int(level)].append((sentence, right, wrong, tip))
    return pools


def content_text(pools, rng):
    lines = [
        f'  "TotalLifes": {LIVES}',
        f'  "LifeBonus": {json.dumps(LIFE_BONUS)}',
        f'  "TotalDifficulties": {LEVELS}',
        f'  "GameTime": {GAME_SECONDS}',
    ]
    for d in sorted(pools):
        items = []
        for k, (sentence, right, wrong, tip) in enumerate(pools[d], start=1):
            # the game shuffles the two buttons itself; the order here only varies the answer type
            if rng.random() < 0.5:
                kind, words = FIRST_IS_RIGHT, [right, wrong]
            else:
                kind, words = 1, [wrong, right]
            items.append("    " + json.dumps([d * 1000 + k, sentence, kind, words, tip], ensure_ascii=True))
        lines.append(f'  "{d}": [\n' + ",\n".join(items) + "\n  ]")
    return "{\n" + ",\n".join(lines) + "\n}\n"


# Ten steps in a row of a segment: mostly its own level (L), now and then the level above (A) or below (B).
CYCLES = (
    "LLALBLALLA",
    "BLLALLBLAA",
)


def difficulty_list(level, variant):
    above = level + 1 if level < LEVELS else level - 1
    below = level - 1 if level > 1 else level + 1
    step = {"L": level, "A": above, "B": below}
    cycle = CYCLES[variant]
    # one question a step easier first (the first level has none easier), then the cycle over and over
    return [max(level - 1, 1)] + [step[cycle[i % len(cycle)]] for i in range(SEGMENT_LENGTH - 1)]


def segments():
    table = {}
    for variant in range(len(CYCLES)):
        for level in range(1, LEVELS + 1):
            table[str(variant * LEVELS + level)] = {"Difficulty": difficulty_list(level, variant)}
    return table


def skill_table():
    """A player moves up a level once the average beats a steady game's points at the level."""
    table = {"StartSkill": 1}
    low = 0
    for level in range(1, LEVELS + 1):
        high = TYPICAL_RIGHT_ANSWERS * POINTS[level - 1] - 1 if level < LEVELS else 100000
        table[str(level)] = {"Ref Score": [low, high], "Segments": [level, LEVELS + level]}
        low = high + 1
    return table


def build(b):
    pools = read_table(b)
    b.text(JSONS + "Content.json", content_text(pools, b.rng("spelling answer order v1")))
    b.json(JSONS + "Segment.json", segments(), indent=None)
    b.json(JSONS + "Score.json", POINTS, indent=None)
    b.json(JSONS + "SkillTableNew.json", skill_table())
