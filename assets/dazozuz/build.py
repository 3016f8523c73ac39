"""DazoZuz (game id 3): synonym and antonym pools, the question lists of the segments, points and the skill table.

The items are written by hand in synonyms.txt and antonyms.txt, one a line: level, shown word, right answer and
three wrong options. A game lasts GAME_SECONDS; no question takes less than two seconds on screen, so every
segment lists more questions than the fastest player can reach, and the last one never has to repeat.
"""

import importlib.util
from pathlib import Path

LEVELS = 10
GAME_SECONDS = 60
LIVES = 3
LIFE_BONUS = [10, 20, 30]          # element lives - 1: one life kept earns the least
POINTS = [10 + 2 * (level - 1) for level in range(1, LEVELS + 1)]
QUESTIONS = 40                     # per segment
ID_BASE = {"S": 1000, "A": 2000}   # ids: base + 100 * (level - 1) + place in the pool, unique across both files


def read_items(b, name, kind):
    pools = {level: [] for level in range(1, LEVELS + 1)}
    text = b.source(name).read_text(encoding="ascii")
    for number, line in enumerate(text.splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split()
        if len(fields) != 6:
            raise ValueError(f"{name}:{number}: six fields wanted, found {len(fields)}")
        level = int(fields[0])
        pool = pools[level]
        pool.append([ID_BASE[kind] + 100 * (level - 1) + len(pool) + 1] + fields[1:])
    return pools


def question_list(level, variant):
    """A few questions a level below to start, most at the level, the last ones a level above. The type
    changes every two questions (every three in the second variant)."""
    below, above = max(level - 1, 1), min(level + 1, LEVELS)
    levels = [below] * 8 + [level] * 24 + [above] * 8
    run = 2 + variant
    first, second = ("S", "A") if variant == 0 else ("A", "S")
    return [(first if (q // run) % 2 == 0 else second) + str(d) for q, d in enumerate(levels)]


def segments():
    return [{"Questions": question_list(level, variant)} for variant in (0, 1) for level in range(1, LEVELS + 1)]


def skill_table():
    """A player moves up once the average beats a number of right answers at the level's points: eight at
    level 1, one more at each level above, so that the top levels ask for a quick and sure hand."""
    table = {"StartSkill": 1}
    low = 0
    for level in range(1, LEVELS + 1):
        high = (7 + level) * POINTS[level - 1] - 1 if level < LEVELS else 100000
        table[str(level)] = {"Ref Score": [low, high], "Segments": [level, LEVELS + level]}
        low = high + 1
    return table


def build(b):
    synonyms = read_items(b, "synonyms.txt", "S")
    antonyms = read_items(b, "antonyms.txt", "A")
    b.json("Jsons/DazoZuz/Score.json", {
        "GameLife": LIVES,
        "GameTime": GAME_SECONDS,
        "LifeBonus": LIFE_BONUS,
        "SynonymsScore": POINTS,
        "AntonymsScore": POINTS,
    })
    b.json("Jsons/DazoZuz/Synonyms.json", {
        "TotalObjects": LEVELS,
        "SYNONYM": {f"S{level}": synonyms[level] for level in range(1, LEVELS + 1)},
    }, indent=None)
    b.json("Jsons/DazoZuz/Antonyms.json", {
        "TotalObjects": LEVELS,
        "ANTONYM": {f"A{level}": antonyms[level] for level in range(1, LEVELS + 1)},
    }, indent=None)
    b.json("Jsons/DazoZuz/Segment.json", segments(), indent=None)
    b.json("Jsons/DazoZuz/SkillTable.json", skill_table())
    _pictures().build_pictures(b)


def _pictures():
    """The game's pictures and sounds, drawn in pictures.py beside this file."""
    spec = importlib.util.spec_from_file_location("dazozuz_pictures", Path(__file__).resolve().parent / "pictures.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module
