"""Reads Conversions' built content back and works it out again with exact fractions: the units against
their definitions, every question's quantities, the explanation the game writes for two of its units, and
the tables that point into the pools."""

import argparse
import json
import re
import struct
import sys
from fractions import Fraction
from pathlib import Path

# What each unit is, in a unit of reference of its kind: the definitions, not the built factors.
TRUTH = {
    "millimetre": ("length", Fraction(1, 1000)), "centimetre": ("length", Fraction(1, 100)),
    "metre": ("length", Fraction(1)), "kilometre": ("length", Fraction(1000)),
    "milligram": ("mass", Fraction(1, 1000)), "gram": ("mass", Fraction(1)),
    "kilogram": ("mass", Fraction(1000)), "tonne": ("mass", Fraction(1000000)),
    "millilitre": ("volume", Fraction(1, 1000)), "centilitre": ("volume", Fraction(1, 100)),
    "decilitre": ("volume", Fraction(1, 10)), "litre": ("volume", Fraction(1)),
    # US liquid measure: 8 fluid ounces a cup, 16 a pint, 32 a quart, 128 a gallon
    "cup": ("us", Fraction(8)), "pint": ("us", Fraction(16)), "quart": ("us", Fraction(32)),
    "gallon": ("us", Fraction(128)),
}
PLURAL = {name: name + "s" for name in TRUTH}
NUMBER = re.compile(r"^[1-9]\d{0,2}(,\d{3})*(\.\d*[1-9])?$")
LEVELS, ROUNDS, SKILL_LEVELS = 15, 5, 10
CLEARLY_APART = Fraction(11, 10)

failures = []


def fail(message):
    failures.append(message)


def load(root, name):
    return json.loads((root / "Jsons/Conversions" / name).read_text(encoding="utf-8"))


def explanation_ratio(fw, fn):
    # the game divides in double, keeps a float, prints six decimals and trims the zeros and the point
    x = struct.unpack("<f", struct.pack("<f", fw / fn))[0]
    return ("%f" % x).rstrip("0").rstrip(".")


def check_units(data):
    seen = set()
    factors = {}
    for code in data["MeaSurementTypes"]:
        t = data[code]
        if list(t)[:4] != ["TotalQuestions", "Units1", "Units2", "Calculations"]:
            fail(f"{code}: members out of order")
        ones, manys, calc = t["Units1"], t["Units2"], t["Calculations"]
        if not (len(ones) == len(manys) == len(calc) >= 2):
            fail(f"{code}: unit lists differ in length")
        kinds = set()
        for one, many, f in zip(ones, manys, calc):
            for name in (one, many):
                if re.search(r"[\s,.0-9]", name) or not name:
                    fail(f"{code}: unit name {name!r} holds a blank, comma, digit or point")
                if name in seen:
                    fail(f"unit name {name!r} used twice")
                seen.add(name)
            if one not in TRUTH or PLURAL[one] != many:
                fail(f"{code}: unknown unit {one!r}/{many!r}")
                continue
            kinds.add(TRUTH[one][0])
        if len(kinds) != 1:
            fail(f"{code}: units of different kinds")
        for one, f in zip(ones, calc):
            if one in TRUTH and Fraction(f) * TRUTH[ones[0]][1] != TRUTH[one][1] * Fraction(calc[0]):
                fail(f"{code}: factor of {one} is {f}, not its true size")
        factors[code] = [Fraction(f) for f in calc]
    return factors


def check_question(code, level, q, t, factors, ids):
    where = f"{code}{level} id {q[0]}"
    if not isinstance(q[0], int) or q[0] in ids:
        fail(f"{where}: content id not a fresh int")
    ids.add(q[0])
    entries = [e for group in q[1:] for e in group]
    if not 2 <= len(entries) <= 6:
        fail(f"{where}: {len(entries)} quantities")
    quantities = []
    for text, unit in entries:
        if not NUMBER.match(text) or not isinstance(unit, int) or not 1 <= unit <= len(factors):
            fail(f"{where}: bad entry {text!r}, {unit!r}")
            return
        number = Fraction(text.replace(",", ""))
        if number <= 1:
            fail(f"{where}: {text} is not above 1 (the same-unit explanation writes plurals)")
        quantities.append((number * factors[unit - 1], number, unit, text))
    ordered = sorted(quantities)
    for a, b in zip(ordered, ordered[1:]):
        if b[0] < a[0] * CLEARLY_APART:
            fail(f"{where}: {a[3]} and {b[3]} are not clearly apart")
    # the game orders the tiles by the value texts it prints
    shown = sorted(quantities, key=lambda x: float("%lf" % (float(x[1]) * float(factors[x[2] - 1]))))
    if shown != ordered:
        fail(f"{where}: printed values order differently")
    units = {u for _, _, u, _ in quantities}
    if len(units) < 2:
        fail(f"{where}: one unit only")
    for a in units:
        for b in units:
            if a != b:
                r = explanation_ratio(float(factors[a - 1]), float(factors[b - 1]))
                if r in ("", "0") or Fraction(r) != factors[a - 1] / factors[b - 1]:
                    fail(f"{where}: explanation of {t['Units1'][a - 1]} in {t['Units1'][b - 1]} reads {r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True, type=Path)
    root = parser.parse_args().assets
    data, segments, score, skills = (load(root, n) for n in
                                     ("Game_Data.json", "Segment.json", "Score.json", "SkillTable.json"))
    if list(data)[:4] != ["MeaSurementTypes", "TotalDifficulties", "AttemptTime", "Rounds"]:
        fail("Game_Data: members out of order")
    codes = data["MeaSurementTypes"]
    if len(codes) != 4 or any(not isinstance(c, str) or len(c) != 1 for c in codes):
        fail("four one-character type codes wanted")
    if data["TotalDifficulties"] != [LEVELS] * len(codes) or data["Rounds"] != [ROUNDS]:
        fail("levels or rounds wrong")
    seconds = data["AttemptTime"][0]
    if not isinstance(seconds, int) or seconds < 10:
        fail("AttemptTime not whole seconds")
    factors = check_units(data)
    ids = set()
    for code in codes:
        t = data[code]
        for level in range(1, LEVELS + 1):
            pool = t.get(f"{code}{level}", [])
            if t["TotalQuestions"][level - 1] != len(pool):
                fail(f"{code}{level}: TotalQuestions says {t['TotalQuestions'][level - 1]}, pool has {len(pool)}")
            for q in pool:
                check_question(code, level, q, t, factors[code], ids)
        if len(t) != 4 + LEVELS:
            fail(f"{code}: pools beyond its levels")

    # segments: whole rounds of existing keys, every pool deep enough for a game of it in both modes
    for name, keys in segments.items():
        if len(keys) < ROUNDS:
            fail(f"segment {name}: {len(keys)} keys")
        for key in keys[:ROUNDS]:
            code, level = key[0], int(key[1:])
            pool = data.get(code, {}).get(key)
            if not pool or key != f"{code}{level}":
                fail(f"segment {name}: no pool {key}")
            elif len(pool) < max(keys[:ROUNDS].count(key), ROUNDS):
                fail(f"segment {name}: pool {key} too small")

    bonus = score["Bonus"]
    if list(score)[0] != "Bonus" or len(bonus) != seconds or bonus != sorted(bonus, reverse=True) or min(bonus) < 0:
        fail("Bonus: one falling entry a second wanted")
    for code in codes:
        rows = score.get(code)
        if (not rows or len(rows) != 2 or any(len(r) != LEVELS or any(not isinstance(p, int) or p <= 0 for p in r)
                                              for r in rows)):
            fail(f"Score: {code} wants two rows of {LEVELS} positive ints")

    if list(skills)[0] != "StartSkill" or list(skills)[1:] != [str(k) for k in range(1, SKILL_LEVELS + 1)]:
        fail("SkillTable: member order")
    low = 0
    for k in range(1, SKILL_LEVELS + 1):
        entry = skills[str(k)]
        lo, hi = entry["Ref Score"]
        if lo != low or hi < lo:
            fail(f"SkillTable {k}: range {lo}..{hi} not gapless")
        low = hi + 1
        for s in entry["Segments"]:
            if str(s) not in segments:
                fail(f"SkillTable {k}: no segment {s}")
    # the last range must hold any score a game can give: every tile right, at once
    best = 0
    for keys in segments.values():
        total = 0
        for key in keys[:ROUNDS]:
            level = int(key[1:])
            n = len([e for g in data[key[0]][key][0][1:] for e in g])
            p0, p1 = score[key[0]][0][level - 1], score[key[0]][1][level - 1]
            total += (6 - 2) * p0 + int((p0 + p1) * (1 + max(bonus)))
        best = max(best, total)
    if low - 1 < best:
        fail("SkillTable: the last range ends below what a game can give")

    for message in failures[:40]:
        print(message)
    print(f"conversions: {len(ids)} questions, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
