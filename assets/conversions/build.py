"""Conversions (game id 9): rounds of quantities of one measurement, each in its own unit, that the player
stacks from the smallest up.

The units and their factors are written by hand in units.txt. The questions are drawn from them by a seeded
generator, level by level, so that every build gives the same pools; the segments, points, time bonus and
skill table are written beside them.
"""

import math
import struct
from fractions import Fraction

JSONS = "Jsons/Conversions/"
LEVELS = 15
POOL = 20                 # questions per level; a segment uses one level at most three times a game
ROUNDS = 5
ATTEMPT_SECONDS = 30
SKILL_LEVELS = 10

# Per level: quantities in a round (the column holds six), the least ratio between two neighbouring values,
# how far apart the smallest and the largest may be, and the style of the numbers.
QUANTITIES = [2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6]
GAP = [Fraction(x) for x in ("3", "5/2", "2", "2", "9/5", "8/5", "3/2", "3/2", "7/5", "7/5",
                              "13/10", "13/10", "5/4", "6/5", "6/5")]
SPREAD = [1000, 400, 200, 100, 40, 20, 20, 12, 12, 10, 8, 8, 6, 5, 4]
# (significant digits to choose from, most decimal places, largest number)
STYLE = [((1, 2), 0, 990)] * 4 + [((2,), 1, 500)] * 4 + [((2, 3), 1, 5000)] * 4 + [((3, 4), 2, 9999)] * 3
# From this level on the bare numbers are never already in the right order.
TRAP_FROM = 5

POINTS = [4 + level for level in range(1, LEVELS + 1)]          # each right tile
COMPLETION = [2 * p for p in POINTS]                              # added for the tile that completes a round
# Time bonus by whole seconds taken, for the tile that completes a round: half again at once, nothing
# after 25 seconds.
BONUS = [round(0.5 - 0.02 * i, 2) for i in range(25)] + [0] * (ATTEMPT_SECONDS - 25)
TYPICAL_BONUS = 0.25


def read_units(b):
    types = {}
    for number, line in enumerate(b.source("units.txt").read_text(encoding="ascii").splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 4:
            raise ValueError(f"units.txt:{number}: four fields wanted, found {len(fields)}")
        code, one, many, factor = fields
        types.setdefault(code, []).append((one, many, int(factor)))
    return types


def ratio_text(fw, fn):
    """The ratio of two factors as the game writes it in an explanation."""
    x = struct.unpack("f", struct.pack("f", float(fw) / float(fn)))[0]
    return ("%f" % x).rstrip("0").rstrip(".")


def explainable(fw, fn):
    ratio = Fraction(fw, fn)
    text = ratio_text(fw, fn)
    return text not in ("", "0") and Fraction(text) == ratio


def number_text(x, rng, style):
    """x rounded to a few significant digits and written with thousands separators, or None if unfit."""
    digits, places, largest = style
    sig = rng.choice(digits)
    exp = math.floor(math.log10(x)) - sig + 1
    mant = round(x / 10 ** exp)
    if mant == 0:
        return None
    if exp >= 0:
        value = Fraction(mant * 10 ** exp)
        text = f"{mant * 10 ** exp:,}"
    else:
        if -exp > places or mant % 10 == 0:
            return None
        value = Fraction(mant, 10 ** -exp)
        whole, frac = divmod(mant, 10 ** -exp)
        text = f"{whole:,}." + str(frac).rjust(-exp, "0")
    if value <= 1 or value > largest:
        return None
    return text, value


def draw_question(units, level, rng):
    n = QUANTITIES[level - 1]
    style = STYLE[level - 1]
    step = math.log(float(GAP[level - 1])) + 0.03            # a little room for the rounding of numbers
    room = math.log(SPREAD[level - 1]) - (n - 1) * step
    while True:
        first_unit = rng.randrange(len(units))
        first = number_text(rng.uniform(2, style[2]), rng, style)
        if first is None:
            continue
        # the smallest value first, then each next one a gap and a random share of the room above it
        shares = [rng.random() for _ in range(n - 1)]
        scale = rng.random() * room / max(sum(shares), 1e-9)
        targets = [float(first[1] * units[first_unit][2])]
        for share in shares:
            targets.append(targets[-1] * math.exp(step + share * scale))
        picked = [(first[0], first[1], first_unit)]
        for target in targets[1:]:
            for _attempt in range(30):
                u = rng.randrange(len(units))
                got = number_text(target / units[u][2], rng, style)
                if got is not None:
                    picked.append((got[0], got[1], u))
                    break
        if len(picked) == n and fits(units, level, picked):
            rng.shuffle(picked)
            return picked


def fits(units, level, picked):
    used = {u for _, _, u in picked}
    if len(used) < 2:
        return False
    for a in used:
        for c in used:
            if a != c and not explainable(units[a][2], units[c][2]):
                return False
    values = sorted(v * units[u][2] for _, v, u in picked)
    if values[-1] > values[0] * SPREAD[level - 1]:
        return False
    if any(hi < lo * GAP[level - 1] for lo, hi in zip(values, values[1:])):
        return False
    if level >= TRAP_FROM:
        by_value = sorted(picked, key=lambda q: q[1] * units[q[2]][2])
        if [q[1] for q in by_value] == sorted(q[1] for q in picked):
            return False
    return True


def pools(types, rng):
    table = {}
    for t, (code, units) in enumerate(types.items(), start=1):
        for level in range(1, LEVELS + 1):
            pool, seen = [], set()
            while len(pool) < POOL:
                picked = draw_question(units, level, rng)
                key = tuple(sorted((text, u) for text, _, u in picked))
                if key in seen:
                    continue
                seen.add(key)
                cid = t * 10000 + level * 100 + len(pool) + 1
                pool.append([cid, [[text, u + 1] for text, _, u in picked]])
            table[code, level] = pool
    return table


def game_data(types, table):
    data = {
        "MeaSurementTypes": list(types),
        "TotalDifficulties": [LEVELS] * len(types),
        "AttemptTime": [ATTEMPT_SECONDS],
        "Rounds": [ROUNDS],
    }
    for code, units in types.items():
        entry = {
            "TotalQuestions": [len(table[code, level]) for level in range(1, LEVELS + 1)],
            "Units1": [one for one, _, _ in units],
            "Units2": [many for _, many, _ in units],
            "Calculations": [factor for _, _, factor in units],
        }
        for level in range(1, LEVELS + 1):
            entry[f"{code}{level}"] = table[code, level]
        data[code] = entry
    return data


def game_data_text(data):
    """One question a line, so that the pools stay readable."""
    import json
    dump = lambda v: json.dumps(v, ensure_ascii=True)
    out = ["{"]
    top = list(data.items())
    for i, (name, value) in enumerate(top):
        end = "," if i < len(top) - 1 else ""
        if not isinstance(value, dict):
            out.append(f"  {dump(name)}: {dump(value)}{end}")
            continue
        out.append(f"  {dump(name)}: {{")
        members = list(value.items())
        for j, (member, inner) in enumerate(members):
            end2 = "," if j < len(members) - 1 else ""
            if member[0] == name and member[1:].isdigit():
                lines = ",\n".join("      " + dump(q) for q in inner)
                out.append(f"    {dump(member)}: [\n{lines}\n    ]{end2}")
            else:
                out.append(f"    {dump(member)}: {dump(inner)}{end2}")
        out.append("  }" + end)
    out.append("}")
    return "\n".join(out) + "\n"


def base_level(skill):
    """The content level that a skill level mostly plays."""
    return 1 + round((skill - 1) * (LEVELS - 1) / (SKILL_LEVELS - 1))


def segments(codes):
    table = {}
    for variant in range(2):
        for skill in range(1, SKILL_LEVELS + 1):
            b = base_level(skill)
            lower, upper = max(b - 1, 1), min(b + 1, LEVELS)
            levels = [lower, b, b, upper, b] if variant == 0 else [b, lower, upper, b, b]
            shift = skill + 2 * variant
            keys = [f"{codes[(shift + i) % len(codes)]}{lv}" for i, lv in enumerate(levels)]
            table[str(variant * SKILL_LEVELS + skill)] = keys
    return table


def score(codes):
    table = {"Bonus": BONUS}
    for code in codes:
        table[code] = [POINTS, COMPLETION]
    return table


def typical_round(level):
    n = QUANTITIES[level - 1]
    p0, p1 = POINTS[level - 1], COMPLETION[level - 1]
    return (n - 2) * p0 + int((p0 + p1) * (1 + TYPICAL_BONUS))


def skill_table(segment_table):
    """A player moves up once the average beats a steady, right game at the level."""
    table = {"StartSkill": 1}
    low = 0
    for skill in range(1, SKILL_LEVELS + 1):
        names = [str(skill), str(SKILL_LEVELS + skill)]
        games = [sum(typical_round(int(k[1:])) for k in segment_table[s]) for s in names]
        high = min(games) - 1 if skill < SKILL_LEVELS else 100000
        table[str(skill)] = {"Ref Score": [low, high], "Segments": [int(s) for s in names]}
        low = high + 1
    return table


def build(b):
    types = read_units(b)
    codes = list(types)
    table = pools(types, b.rng("conversions pools v1"))
    b.text(JSONS + "Game_Data.json", game_data_text(game_data(types, table)))
    segment_table = segments(codes)
    b.json(JSONS + "Segment.json", segment_table, indent=None)
    b.json(JSONS + "Score.json", score(codes), indent=None)
    b.json(JSONS + "SkillTable.json", skill_table(segment_table))
