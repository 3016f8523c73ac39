"""The sentence-error game (game id 5): sentences with one wrong word, and the tables that serve them.

The sentences are written by hand in sentences.txt, one a line; this script turns them into the content file
and writes the score, segment and skill tables beside it.
"""

import json

JSONS = "Jsons/WordClass/"
DIFFICULTIES = 10
ROUNDS = 10
SECONDS = 25                      # one time limit for every round
POINTS = [10 + 2 * d for d in range(DIFFICULTIES)]


def read_table(b):
    pools = {d: [] for d in range(1, DIFFICULTIES + 1)}
    next_id = 1
    for number, line in enumerate(b.source("sentences.txt").read_text(encoding="utf-8").splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 5:
            raise ValueError(f"sentences.txt:{number}: five fields wanted, found {len(fields)}")
        difficulty, sentence, wrong, mended, others = fields
        options = [wrong] + [w.strip() for w in others.split(",")]
        # [id, the mended word (kept for reading, the game skips it), sentence, options with the wrong word first]
        pools[int(difficulty)].append([next_id, mended, sentence, options])
        next_id += 1
    return pools


def bonus():
    """Half the base points more for an answer in the first second, falling evenly to nothing."""
    return [round(0.5 * (SECONDS - s) / (SECONDS - 1), 2) for s in range(1, SECONDS + 1)]


def difficulty_list(level, variant):
    """Ten rounds around the level: a step below to start, mostly the level, a step above at the end."""
    below, above = max(level - 1, 1), min(level + 1, DIFFICULTIES)
    if variant == 0:
        rounds = [below, level, level, below, level, level, above, level, above, above]
    else:
        rounds = [level, below, level, level, above, level, below, above, level, above]
    return rounds


def segments():
    table = {}
    for level in range(1, DIFFICULTIES + 1):
        table[str(level)] = {"Difficultly": difficulty_list(level, 0)}
    for level in range(1, DIFFICULTIES + 1):
        table[str(DIFFICULTIES + level)] = {"Difficultly": difficulty_list(level, 1)}
    return table


def skill_table(segs):
    """A player moves up a level once the average beats the base points of ten right answers a level below,
    with a tenth more for speed."""
    table = {"StartSkill": 1}
    low = 0
    for level in range(1, DIFFICULTIES + 1):
        if level < DIFFICULTIES:
            high = int(round(1.1 * ROUNDS * POINTS[level - 1])) - 1
        else:
            high = 100000
        table[str(level)] = {"Ref Score": [low, high], "Segments": [level, DIFFICULTIES + level]}
        low = high + 1
    return table


def content_text(pools):
    lines = [
        f'  "TotalQuestions": {json.dumps([len(pools[d]) for d in sorted(pools)])}',
        f'  "TotalDifficulties": {DIFFICULTIES}',
        f'  "AttemptTime": [{SECONDS}]',
        f'  "Rounds": [{ROUNDS}]',
    ]
    for d in sorted(pools):
        items = ",\n".join("    " + json.dumps(item, ensure_ascii=True) for item in pools[d])
        lines.append(f'  "{d}": [\n{items}\n  ]')
    return "{\n" + ",\n".join(lines) + "\n}\n"


def build(b):
    pools = read_table(b)
    segs = segments()
    b.text(JSONS + "WC_Content.json", content_text(pools))
    b.json(JSONS + "WC_Scores.json", {"Score": POINTS, "Bonus": bonus()})
    b.json(JSONS + "WC_Segment.json", segs)
    b.json(JSONS + "WC_SkillTable.json", skill_table(segs))
