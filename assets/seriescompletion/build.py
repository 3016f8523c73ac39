"""Series Completion (game ids 32 and 35): number and letter series, picture series, and their tables.

Everything here is generated from rules by seeded random sources, so every build makes the same pools; stored
read positions and two-player rounds point into them by position. Change a seed or a rule and the pools change.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import pictures  # noqa: E402
import series  # noqa: E402

JSONS = "Jsons/SeriesCompletion/"
SHEETS = "Sc_NonVerbal_Plist/"

VERBAL_LEVELS = len(series.LEVELS)          # 12
PICTURE_LEVELS = len(pictures.LEVELS)       # 10
SINGLE_PER_LEVEL = 60                       # 720 series for single player
DOUBLE_PER_LEVEL = 50                       # 600 other series for two-player rounds
PICTURES_PER_LEVEL = 16                     # 160 picture series: 80 question strips fill each of the two sheets

# Ids are unique across the game's pools.
SINGLE_FIRST_ID = 1001
DOUBLE_FIRST_ID = 5001
PICTURE_FIRST_ID = 9001

# Seconds per question, per level; every limit has a bonus row of its own length.
VERBAL_TIMES = [15, 15, 20, 20, 25, 25, 30, 30, 35, 35, 40, 40]
PICTURE_TIMES = [15, 15, 20, 20, 25, 25, 30, 30, 35, 35]
VERBAL_POINTS = [10 + 2 * k for k in range(VERBAL_LEVELS)]
PICTURE_POINTS = [10 + 2 * k for k in range(PICTURE_LEVELS)]
QUESTIONS = 15
SKILL_LEVELS = 10


def bonus_row(seconds):
    """Half the base points more for an answer in the first second, falling evenly to nothing at the end."""
    return [round(0.5 * (seconds - s) / (seconds - 1), 2) for s in range(1, seconds + 1)]


def band_levels(band):
    """The verbal levels (low, middle, high) and picture levels (first, second) of segment band 1 .. 10."""
    low = min(band, VERBAL_LEVELS - 2)
    return (low, low + 1, low + 2), (band, min(band + 1, PICTURE_LEVELS))


# Two orders of fifteen questions; "l", "m", "h" are the band's verbal levels, "a", "b" its picture levels.
MAIN_ORDER = "l l a l m l a m m h b m h b h".split()
OTHER_ORDER = "l a l m b l m h a m l h b m h".split()


def segment_codes(band, order):
    (low, mid, high), (pic_a, pic_b) = band_levels(band)
    names = {"l": f"V{low}", "m": f"V{mid}", "h": f"V{high}", "a": f"N{pic_a}", "b": f"N{pic_b}"}
    return [names[c] for c in order]


def segments():
    """Segments 1 to 10 rise band by band (the start level cycles them in single player); 11 to 20 are the same
    bands in another order, for the two-player levels."""
    table = {}
    for band in range(1, SKILL_LEVELS + 1):
        table[str(band)] = {"Difficulty": segment_codes(band, MAIN_ORDER)}
    for band in range(1, SKILL_LEVELS + 1):
        table[str(SKILL_LEVELS + band)] = {"Difficulty": segment_codes(band, OTHER_ORDER)}
    return table


def segment_points(codes):
    total = 0
    for code in codes:
        level = int(code[1:])
        total += (VERBAL_POINTS if code[0] == "V" else PICTURE_POINTS)[level - 1]
    return total


def skill_table(segs):
    """Level k holds the players whose average beats nine tenths of the base points of band k - 1; the start
    level serves every band in turn."""
    bounds = [0]
    for band in range(1, SKILL_LEVELS):
        raw = 0.9 * segment_points(segs[str(band)]["Difficulty"])
        bounds.append(int(round(raw / 5.0)) * 5)
    table = {"StartSkill": 1}
    for k in range(1, SKILL_LEVELS + 1):
        low = bounds[k - 1]
        high = bounds[k] - 1 if k < SKILL_LEVELS else 100000
        segs_k = list(range(1, SKILL_LEVELS + 1)) if k == 1 else [k, SKILL_LEVELS + k]
        table[str(k)] = {"Ref Score": [low, high], "Segments": segs_k}
    return table


def table_text(table):
    """JSON with one pool item a line, so that the pools read like the tables they are."""
    import json
    lines = []
    for key, value in table.items():
        head = f"  {json.dumps(key)}: "
        if isinstance(value, list) and value and isinstance(value[0], list):
            items = ",\n".join("    " + json.dumps(item, ensure_ascii=True) for item in value)
            lines.append(head + "[\n" + items + "\n  ]")
        else:
            lines.append(head + json.dumps(value, ensure_ascii=True))
    return "{\n" + ",\n".join(lines) + "\n}\n"


def verbal_file(pools, with_levels):
    out = {"Total Questions": [len(p) for p in pools], "AttemptTime": VERBAL_TIMES, "TotalRounds": QUESTIONS}
    if with_levels:
        out["TotalDiffObjects"] = len(pools)
    for k, pool in enumerate(pools, start=1):
        out[f"V{k}"] = pool
    return out


def build(b):
    seen = set()
    single = series.make_pools(b.rng("series completion single v1"), SINGLE_PER_LEVEL, SINGLE_FIRST_ID, seen)
    double = series.make_pools(b.rng("series completion two-player v1"), DOUBLE_PER_LEVEL, DOUBLE_FIRST_ID, seen)

    picture_levels = pictures.make_items(b.rng("series completion pictures v1"), PICTURES_PER_LEVEL)
    place = b.rng("series completion picture answers v1")
    question_frames, answer_frames, answer_names = {}, {}, {}
    picture_pools = []
    number = 0
    content_id = PICTURE_FIRST_ID

    def answer_name(svg):
        if svg not in answer_names:
            answer_names[svg] = f"SC_NA_{len(answer_names) + 1:04d}"
            answer_frames[answer_names[svg] + ".png"] = (pictures.CELL, pictures.CELL, svg)
        return answer_names[svg]

    for items in picture_levels:
        pool = []
        for note, question_svg, right_svg, miss_svgs in items:
            number += 1
            question = f"SC_NQ_{number:03d}"
            question_frames[question + ".png"] = (pictures.QUESTION_W, pictures.QUESTION_H, question_svg)
            options = [answer_name(right_svg)] + [answer_name(svg) for svg in miss_svgs]
            order = [0, 1, 2, 3]
            place.shuffle(order)
            shown = [options[i] for i in order]
            pool.append([content_id, note, shown.index(options[0]) + 1, question] + shown)
            content_id += 1
        picture_pools.append(pool)

    def halves(frames):
        names = list(frames)
        half = (len(names) + 1) // 2
        return {n: frames[n] for n in names[:half]}, {n: frames[n] for n in names[half:]}

    q1, q2 = halves(question_frames)
    a1, a2 = halves(answer_frames)
    b.sheet(SHEETS + "SC_QuestionSheet_1.plist", q1)
    b.sheet(SHEETS + "SC_QuestionSheet_2.plist", q2)
    b.sheet(SHEETS + "SC_AnswerSheet_1.plist", a1)
    b.sheet(SHEETS + "SC_AnswerSheet_2.plist", a2)

    segs = segments()
    b.json(JSONS + "SkillTableNew.json", skill_table(segs))
    b.json(JSONS + "SC_SegmentJSON.json", segs)
    b.text(JSONS + "SC_content.json", table_text(verbal_file(single, True)))
    b.text(JSONS + "SC_Mulcontent.json", table_text(verbal_file(double, False)))
    picture_file = {"Total Questions": [len(p) for p in picture_pools], "AttemptTime": PICTURE_TIMES,
                    "TotalDiffObjects": len(picture_pools)}
    for k, pool in enumerate(picture_pools, start=1):
        picture_file[f"N{k}"] = pool
    b.text(JSONS + "SC_Ncontent.json", table_text(picture_file))
    b.json(JSONS + "SC_ScoreJSON.json", {
        "V": VERBAL_POINTS,
        "N": PICTURE_POINTS,
        "VBonus": [bonus_row(t) for t in sorted(set(VERBAL_TIMES))],
        "NBonus": [bonus_row(t) for t in sorted(set(PICTURE_TIMES))],
    })
