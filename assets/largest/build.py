"""Largest (game id 8): quantities to compare, the tables that serve them, and the pie slices.

Every option text names a member of the value table; its first letter is its kind:
  P  a pie: [[slices, filled], value]          F  a fraction: [numerator, denominator]
  C  a percentage: ["12.5"]                    D  a decimal: [0.25]
  E  a percentage of an amount: ["25%  80", 20]
  T  a worded part of an amount: ["a,quarter  80", 20]
E and T texts keep an empty middle line (two spaces), where the button writes "OF".

An item is a content id and six texts of clearly different value. Two families keep the values of one item
on one scale: parts of a whole (P, F, C, D, below 2) and amounts (E, T, D, F, from 1 to 99). Every level has
both families, so every kind turns up at every level; the levels rise by packing the values closer and by
mixing more kinds in one item.
"""

import math
from fractions import Fraction as Fr

from qbassets import draw

JSONS = "Jsons/Largest/"
LEVELS = 10
ITEMS_PER_LEVEL = 200        # ten games at one level, twenty questions each, without a repeat
TEXTS_PER_ITEM = 6
LIVES = 3
GAME_SECONDS = 60
LIFE_BONUS = [10, 25, 50]    # entry lives − 1: one life left earns the first, the least
# A question takes at least 1.5 s after a right tap before the next one is built, so 50 outlast 60 seconds.
SEGMENT_LENGTH = 50
TYPICAL_RIGHT_ANSWERS = 15   # a steady player's right answers in one game

# Smallest ratio between two neighbouring values of one item, by level: wide at first, close at the top.
MIN_RATIO = [Fr(140, 100), Fr(135, 100), Fr(125, 100), Fr(118, 100), Fr(113, 100),
             Fr(110, 100), Fr(108, 100), Fr(106, 100), Fr(105, 100), Fr(104, 100)]
# Largest over the next, at most, by level (none: any).
TOP_RATIO = [None, None, Fr(2), Fr(16, 10), Fr(145, 100), Fr(135, 100), Fr(125, 100), Fr(12, 10),
             Fr(115, 100), Fr(112, 100)]
KINDS_PER_ITEM = [2, 2, 2, 2, 3, 3, 3, 4, 4, 4]

PIE_SLICES = (2, 3, 4, 5, 6, 8, 10, 12)
WORDED = {"half": Fr(1, 2), "a,third": Fr(1, 3), "a,quarter": Fr(1, 4), "a,fifth": Fr(1, 5),
          "a,sixth": Fr(1, 6), "an,eighth": Fr(1, 8), "a,tenth": Fr(1, 10)}
WORD_HARDNESS = {"half": 1, "a,quarter": 2, "a,tenth": 2, "a,third": 3, "a,fifth": 3, "a,sixth": 5,
                 "an,eighth": 5}
PERCENTS_OF = (5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90)


def option_count(level):
    return 3 if level <= 3 else 4 if level <= 7 else 5


def points(level):
    base = 10 + 5 * (level - 1)
    return [base, base + base // 4, base + base // 2]


def number(value: Fr):
    """A JSON number that says exactly the value (ints stay ints)."""
    if value.denominator == 1:
        return int(value)
    return float(value)


def decimal_text(value: Fr) -> str:
    text = f"{float(value):.2f}".rstrip("0").rstrip(".")
    assert Fr(text) == value
    return text


# --- The catalogue of quantities: (kind, member name, member, exact value) ---------------------------------

def part_catalogue():
    items = []
    for s in PIE_SLICES:
        for f in range(1, s + 1):
            if math.gcd(f, s) == 1 or s <= 4:
                v = Fr(f, s)
                items.append(("P", f"P{f}of{s}", [[s, f], round(float(v), 6)], v, 1 if s <= 4 else 2 if s <= 8 else 4))
    for d in range(2, 13):
        for n in range(1, 2 * d):
            if math.gcd(n, d) == 1:
                items.append(("F", f"F{n}/{d}", [n, d], Fr(n, d), 1 if d <= 4 else 3 if d <= 8 else 5))
    for tenths in range(10, 1991, 5):          # 1% to 199%, whole and half per cents
        p = Fr(tenths, 10)
        text = decimal_text(p)
        if len(text) > 4:                      # "155.5%" would crowd the button
            continue
        items.append(("C", f"C{text}", [text], p / 100, 1 if tenths % 50 == 0 else 3 if tenths % 10 == 0 else 5))
    for hundredths in range(1, 200):
        v = Fr(hundredths, 100)
        items.append(("D", f"D{decimal_text(v)}", [number(v)], v, 1 if hundredths % 10 == 0 else 3))
    return items


def amount_catalogue():
    items = []
    for p in PERCENTS_OF:
        for n in range(10, 1001, 10):
            v = Fr(p * n, 100)
            if 1 <= v < 100 and (v * 10).denominator == 1:
                items.append(("E", f"E{p}%of{n}", [f"{p}%  {n}", number(v)], v,
                              (1 if p in (10, 50) else 3 if p in (20, 25, 75) else 5) + 2 * (n > 200)
                              + 2 * (v.denominator != 1)))
    for words, part in WORDED.items():
        for n in range(2, 600):
            v = part * n
            if 1 <= v < 100 and (v * 10).denominator == 1:
                items.append(("T", f"T{words.replace(',', '_')}of{n}", [f"{words}  {n}", number(v)], v,
                              WORD_HARDNESS[words] + 2 * (n > 100) + 2 * (v.denominator != 1)))
    for tenths in range(10, 1000, 5):
        v = Fr(tenths, 10)
        items.append(("D", f"D{decimal_text(v)}", [number(v)], v, 1 if tenths % 10 == 0 else 2))
    for d in (2, 3, 4, 5, 8):
        for n in range(d + 1, 99 * d):
            if math.gcd(n, d) == 1:
                items.append(("F", f"F{n}/{d}", [n, d], Fr(n, d), (1 if d <= 4 else 3) + 2 * (n > 40)))
    return items


def draw_item(rng, catalogue, kinds, level):
    """Six entries of the given kinds (each kind at least once) whose values stand at least the level's ratio
    apart, the largest one close enough above the next for the level."""
    ratio, top = MIN_RATIO[level - 1], TOP_RATIO[level - 1]
    # the lower levels keep to the plainer quantities: halves before eighths, round numbers before odd ones
    allowed = max(2, level)
    by_kind = {k: [e for e in catalogue if e[0] == k and e[4] <= allowed] for k in kinds}
    for _ in range(500):
        slots = list(kinds) + [rng.choice(kinds) for _ in range(TEXTS_PER_ITEM - len(kinds))]
        rng.shuffle(slots)
        picks = [rng.choice(by_kind[slots[0]])]
        high = picks[0][3]
        for n, kind in enumerate(slots[1:]):
            def fits(e):
                v = e[3]
                if n == 0 and top is not None and v * top < high:
                    return False
                return v * ratio <= high and all(v * ratio <= p[3] or v >= p[3] * ratio for p in picks)
            choices = [e for e in by_kind[kind] if fits(e)]
            if not choices:
                break
            picks.append(rng.choice(choices))
        else:
            rng.shuffle(picks)
            return picks
    raise ValueError(f"no item of kinds {kinds} at level {level}")


def pools(rng):
    families = {"part": (part_catalogue(), "PFCD"), "amount": (amount_catalogue(), "ETDF")}
    members, table = {}, {}
    for level in range(1, LEVELS + 1):
        seen, pool = set(), []
        k = KINDS_PER_ITEM[level - 1]
        while len(pool) < ITEMS_PER_LEVEL:
            family = "part" if len(pool) % 2 == 0 else "amount"
            catalogue, letters = families[family]
            # each kind leads in turn, so that every kind of the family is at every level
            lead = letters[(len(pool) // 2) % len(letters)]
            others = [x for x in letters if x != lead]
            kinds = [lead] + rng.sample(others, k - 1)
            picks = draw_item(rng, catalogue, kinds, level)
            key = frozenset(p[1] for p in picks)
            if key in seen:
                continue
            seen.add(key)
            for kind, name, member, *_ in picks:
                members[name] = member
            pool.append([level * 1000 + len(pool) + 1] + [p[1] for p in picks])
        table[level] = pool
    return table, members


def content_text(table):
    import json
    lines = [f'  "TotalObjects": {LEVELS}']
    for level, pool in table.items():
        lines.append(f'  "{level}": [\n' + ",\n".join("    " + json.dumps(i) for i in pool) + "\n  ]")
    lines += [f'  "GameTime": {GAME_SECONDS}', f'  "Life": {LIVES}', f'  "LifeBonus": {json.dumps(LIFE_BONUS)}']
    return "{\n" + ",\n".join(lines) + "\n}\n"


# Fifty steps of a segment: mostly its own level (L), now and then the level above (A) or below (B).
CYCLES = ("LLALBLALLA", "BLLALLBLAA")


def segments():
    table = []
    for variant, cycle in enumerate(CYCLES):
        for level in range(1, LEVELS + 1):
            above = level + 1 if level < LEVELS else level - 1
            below = level - 1 if level > 1 else level + 1
            step = {"L": level, "A": above, "B": below}
            rows = [max(level - 1, 1)] + [step[cycle[i % len(cycle)]] for i in range(SEGMENT_LENGTH - 1)]
            # one option count a row, so that a replayed round earns what the composer's did
            table.append([variant * LEVELS + level, [[d, option_count(d)] for d in rows]])
    return table


def skill_table():
    """A player moves up once the average beats a steady game's points at the level."""
    table = {"StartSkill": 1}
    low = 0
    for level in range(1, LEVELS + 1):
        per_question = points(level)[option_count(level) - 3]
        high = TYPICAL_RIGHT_ANSWERS * per_question - 1 if level < LEVELS else 100000
        table[str(level)] = {"Ref Score": [low, high], "Segments": [level, LEVELS + level]}
        low = high + 1
    return table


# --- Pie slices: one 1/n sector each, its point in the middle of the bottom edge ---------------------------

RADIUS = 250     # drawn at 0.3 on the button: a pie of 150 units across
GAP = 7          # half the white gap left between neighbouring slices


def slice_picture(n):
    if n == 1:
        size = 2 * RADIUS
        return size, size, draw.disc(RADIUS, RADIUS, RADIUS - GAP)
    half = math.pi / n
    width = 2 * RADIUS if half >= math.pi / 2 else math.ceil(2 * RADIUS * math.sin(half))
    cx, cy = width / 2, RADIUS
    r = RADIUS - GAP
    apex = GAP / math.sin(half)
    edge = half - math.asin(GAP / r)
    steps = 48
    points = [(cx, cy - apex)]
    for i in range(steps + 1):
        a = -edge + 2 * edge * i / steps
        points.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return width, RADIUS, draw.polygon(points)


def slice_name(n):
    return f"Angles/one{n}{'rd' if n == 3 else 'th'}.png"


def build(b):
    rng = b.rng("largest pools v1")
    table, members = pools(rng)
    b.text(JSONS + "Largest_ContentJson.json", content_text(table))
    b.json(JSONS + "Largest_GameDataJSON.json", members, indent=None)
    b.json(JSONS + "Largest_SegmentJSON.json", segments(), indent=None)
    b.json(JSONS + "Largest_ScoreJSON.json", [points(level) for level in range(1, LEVELS + 1)], indent=None)
    b.json(JSONS + "SkillTable.json", skill_table())
    for n in (1,) + PIE_SLICES:
        w, h, body = slice_picture(n)
        b.picture(slice_name(n), w, h, body)
