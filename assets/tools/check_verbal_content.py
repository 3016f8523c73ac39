#!/usr/bin/env python3
"""Checks the built content of Series Completion and of the sentence-error game as their composers read it.

It reads only the built files. For Series Completion it checks every member the composers read, the counts,
ids, texts and options, the bonus rows against the time limits, that every segment, level and picture a table
names exists, and it works out every number and letter series again by itself: it tries a family of simple
rules on the shown terms and requires that the rules that fit agree on one next term, that this term is the
marked option, and that no other option continues any of them. For the sentence-error game it checks the same
structure and that every option is a word of its sentence.

Usage: check_verbal_content.py --assets BUILT_ASSETS series|errors
"""

from __future__ import annotations

import argparse
import json
import plistlib
import re
import struct
import sys
from fractions import Fraction
from pathlib import Path

from qbassets.checks import Problems, is_int

SC = "Jsons/SeriesCompletion/"
SHEETS = "Sc_NonVerbal_Plist/"
WC = "Jsons/WordClass/"
QUESTIONS_PER_ROUND = 15
MAX_QUESTION_PICTURE = (510, 100)
SKILL_LEVELS = 10
MIN_POOL = 15


def load(assets: Path, name: str, problems: Problems):
    def no_repeats(pairs):
        keys = [k for k, _ in pairs]
        dupes = {k for k in keys if keys.count(k) > 1}
        if dupes:
            problems.need(False, f"{name}: members named twice: {sorted(dupes)}")
        return dict(pairs)
    path = assets / name
    if not problems.need(path.is_file(), f"{name}: missing"):
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=no_repeats)
    except (ValueError, UnicodeDecodeError) as error:
        problems.need(False, f"{name}: does not parse: {error}")
        return None


def is_ascii_text(v):
    return isinstance(v, str) and v != "" and all(32 <= ord(c) < 127 for c in v)


def member_order(name: str, assets: Path):
    """Member names of the top object, in file order (json keeps it, but say so)."""
    return list(json.loads((assets / name).read_text(encoding="utf-8")).keys())


# --- skill tables ------------------------------------------------------------------------------------------------

def check_skill_table(table, name, segment_names, problems):
    if not problems.need(isinstance(table, dict), f"{name}: not an object"):
        return None
    keys = list(table.keys())
    problems.need(keys[:1] == ["StartSkill"], f"{name}: the first member must be StartSkill, found {keys[:1]}")
    problems.need(keys[1:] == [str(k) for k in range(1, SKILL_LEVELS + 1)],
                  f"{name}: levels must be \"1\" to \"{SKILL_LEVELS}\" in order, found {keys[1:]}")
    start = table.get("StartSkill")
    problems.need(is_int(start) and str(start) in table, f"{name}: StartSkill {start!r} names no level")
    expected_low = 0
    for k in range(1, SKILL_LEVELS + 1):
        level = table.get(str(k))
        if not problems.need(isinstance(level, dict), f"{name}: level {k} missing"):
            continue
        ref = level.get("Ref Score")
        if problems.need(isinstance(ref, list) and len(ref) == 2 and all(is_int(v) for v in ref),
                         f"{name}: level {k} Ref Score is not two integers"):
            problems.need(ref[0] == expected_low, f"{name}: level {k} range starts at {ref[0]}, not {expected_low}")
            problems.need(ref[1] >= ref[0], f"{name}: level {k} range {ref} is empty")
            expected_low = ref[1] + 1
            if k == SKILL_LEVELS:
                problems.need(ref[1] >= 10000, f"{name}: the last range {ref} is not open-ended in practice")
        segs = level.get("Segments")
        if problems.need(isinstance(segs, list) and segs and all(is_int(s) for s in segs),
                         f"{name}: level {k} has no list of segments"):
            for s in segs:
                problems.need(str(s) in segment_names, f"{name}: level {k} names segment {s}, which does not exist")
    return start


# --- number and letter series --------------------------------------------------------------------------------------
# Each rule takes the known values of one component and returns its next value, or None when it does not fit.
# `need` is the number of known values the rule must see: its parameters plus one that confirms them.

PRIMES = [p for p in range(2, 2000) if all(p % q for q in range(2, int(p ** 0.5) + 1))]


def _lagrange_next(points, n):
    """Value at n of the polynomial through the (x, y) points."""
    total = Fraction(0)
    for i, (xi, yi) in enumerate(points):
        term = Fraction(yi)
        for j, (xj, _) in enumerate(points):
            if i != j:
                term *= Fraction(n - xj, xi - xj)
        total += term
    return total


def polynomial(degree):
    def rule(v):
        pts = list(enumerate(v[:degree + 1]))
        for i in range(degree + 1, len(v)):
            if _lagrange_next(pts, i) != v[i]:
                return None
        return _lagrange_next(pts, len(v))
    return rule


def geometric(v):
    if v[0] == 0:
        return None
    r = Fraction(v[1], v[0])
    return v[-1] * r if all(v[i] == v[i - 1] * r for i in range(1, len(v))) else None


def affine(v):
    """t(i) = a t(i-1) + c."""
    if v[1] == v[0]:
        return v[-1] if all(x == v[0] for x in v) else None
    a = Fraction(v[2] - v[1], v[1] - v[0])
    c = v[1] - a * v[0]
    return a * v[-1] + c if all(v[i] == a * v[i - 1] + c for i in range(1, len(v))) else None


def second_order(v):
    """t(i) = a t(i-1) + b t(i-2)."""
    det = v[1] * v[1] - v[0] * v[2]
    if det == 0:
        return None
    a = Fraction(v[2] * v[1] - v[0] * v[3], det)
    b = Fraction(v[1] * v[3] - v[2] * v[2], det)
    return a * v[-1] + b * v[-2] if all(v[i] == a * v[i - 1] + b * v[i - 2] for i in range(2, len(v))) else None


def previous_sum(width, constant):
    def rule(v):
        c = (v[width] - sum(v[:width])) if constant else 0
        ok = all(v[i] == sum(v[i - width:i]) + c for i in range(width, len(v)))
        return sum(v[-width:]) + c if ok else None
    return rule


def periodic_steps(period):
    def rule(v):
        steps = [b - a for a, b in zip(v, v[1:])]
        ok = all(steps[i] == steps[i % period] for i in range(len(steps)))
        return v[-1] + steps[len(steps) % period] if ok else None
    return rule


def periodic_ratios(v):
    if any(x == 0 for x in v):
        return None
    ratios = [Fraction(b, a) for a, b in zip(v, v[1:])]
    ok = all(ratios[i] == ratios[i % 2] for i in range(len(ratios)))
    return v[-1] * ratios[len(ratios) % 2] if ok else None


def multiply_and_add(v):
    """Multiply by a and add b in turn, either first; returns every value that fits."""
    found = []
    for phase in (0, 1):
        a = b = None
        ok = True
        for i in range(1, len(v)):
            if (i - 1) % 2 == phase:
                if v[i - 1] == 0:
                    ok = False
                    break
                r = Fraction(v[i], v[i - 1])
                ok = a is None or a == r
                a = r
            else:
                d = v[i] - v[i - 1]
                ok = b is None or b == d
                b = d
            if not ok:
                break
        if ok and a is not None and b is not None:
            found.append(v[-1] * a if (len(v) - 1) % 2 == phase else v[-1] + b)
    return found


def steps_geometric(v):
    steps = [b - a for a, b in zip(v, v[1:])]
    if steps[0] == 0:
        return None
    r = Fraction(steps[1], steps[0])
    ok = all(steps[i] == steps[i - 1] * r for i in range(1, len(steps)))
    return v[-1] + steps[-1] * r if ok else None


def ratios_arithmetic(v):
    if any(x == 0 for x in v):
        return None
    ratios = [Fraction(b, a) for a, b in zip(v, v[1:])]
    d = ratios[1] - ratios[0]
    ok = all(ratios[i] - ratios[i - 1] == d for i in range(1, len(ratios)))
    return v[-1] * (ratios[-1] + d) if ok else None


def consecutive_primes(v):
    if v[0] not in PRIMES:
        return None
    i = PRIMES.index(v[0])
    return PRIMES[i + len(v)] if PRIMES[i:i + len(v)] == list(v) else None


def prime_steps(v):
    steps = [b - a for a, b in zip(v, v[1:])]
    if steps[0] not in PRIMES:
        return None
    i = PRIMES.index(steps[0])
    return v[-1] + PRIMES[i + len(steps)] if PRIMES[i:i + len(steps)] == steps else None


def woven(v):
    """Two series taking turns, each arithmetic or geometric and each showing at least three terms."""
    parts = [v[0::2], v[1::2]]
    nxt = len(v) % 2
    if min(len(p) for p in parts) < 3:
        return []
    simple = (polynomial(1), geometric)
    other = parts[1 - nxt]
    if not any(rule(other) is not None for rule in simple):
        return []
    return [r for r in (rule(parts[nxt]) for rule in simple) if r is not None]


# (name, parameters, rule); a rule returns a value, None, or a list of values
RULES = [
    ("constant", 1, polynomial(0)),
    ("arithmetic", 2, polynomial(1)),
    ("geometric", 2, geometric),
    ("quadratic", 3, polynomial(2)),
    ("cubic", 4, polynomial(3)),
    ("multiply and add", 3, affine),
    ("second order", 4, second_order),
    ("sum of two", 2, previous_sum(2, False)),
    ("sum of two and a constant", 3, previous_sum(2, True)),
    ("sum of three", 3, previous_sum(3, False)),
    ("two steps in turn", 3, periodic_steps(2)),
    ("three steps in turn", 4, periodic_steps(3)),
    ("two ratios in turn", 3, periodic_ratios),
    ("multiply, add in turn", 3, multiply_and_add),
    ("steps geometric", 3, steps_geometric),
    ("ratios arithmetic", 3, ratios_arithmetic),
    ("primes", 1, consecutive_primes),
    ("prime steps", 2, prime_steps),
    ("two woven series", 4, woven),
]


def next_values(known, letter):
    """{value: [rule names]} for every rule that fits the known values with one to spare."""
    found = {}
    for name, params, rule in RULES:
        if len(known) < params + 1:
            continue
        try:
            result = rule(list(known))
        except (ZeroDivisionError, IndexError):
            continue
        values = result if isinstance(result, list) else ([] if result is None else [result])
        for value in values:
            if Fraction(value).denominator != 1:
                continue
            value = int(value)
            if letter and not 1 <= value <= 26:
                continue
            found.setdefault(value, []).append(name)
    return found


def simplest_fit(known, value):
    full = list(known) + [value]
    best = None
    for name, params, rule in RULES:
        if len(known) < params + 1:
            continue
        try:
            result = rule(list(known))
        except (ZeroDivisionError, IndexError):
            continue
        values = result if isinstance(result, list) else ([] if result is None else [result])
        if value in values:
            best = params if best is None else min(best, params)
    del full
    return best


TOKEN = re.compile(r"[A-Z]|\d+")


def components(term):
    """A term split into components: ("L", 1..26) for each letter, ("n", value) for each number."""
    parts = TOKEN.findall(term)
    if "".join(parts) != term:
        return None
    return [("L", ord(p) - 64) if p.isalpha() else ("n", int(p)) for p in parts]


def check_series_item(where, terms, answer, options, problems):
    """Returns the item's complexity (sum of the simplest rule's parameters over its components) or None."""
    if not problems.need(terms and terms[-1] == "?" and terms.count("?") == 1,
                         f"{where}: the shown terms must end in one \"?\""):
        return None
    shown = [components(t) for t in terms[:-1]]
    opts = [components(o) for o in options]
    if not problems.need(all(s is not None for s in shown + opts), f"{where}: a term is not letters and numbers"):
        return None
    shape = [k for k, _ in shown[0]]
    if not problems.need(all([k for k, _ in t] == shape for t in shown + opts),
                         f"{where}: terms and options are not all of one shape {shape}"):
        return None
    expected = []
    complexity = len(shape) - 1
    for c, kind in enumerate(shape):
        known = [t[c][1] for t in shown]
        nexts = next_values(known, kind == "L")
        if not problems.need(len(nexts) == 1,
                             f"{where}: component {c + 1} {known}: "
                             + ("no simple rule continues it" if not nexts else f"rules disagree: {nexts}")):
            return None
        value = next(iter(nexts))
        expected.append(value)
        complexity += simplest_fit(known, value)
    right = options[answer - 1]
    problems.need([v for _, v in opts[answer - 1]] == expected,
                  f"{where}: the rules give {expected}, the marked option is {right!r}")
    # Every rule that fits gave the one expected term, so a wrong option continues none of them unless it
    # spells that same term another way.
    for i, o in enumerate(opts):
        if i != answer - 1:
            problems.need([v for _, v in o] != expected, f"{where}: option {options[i]!r} is right too")
    return complexity


# --- Series Completion ---------------------------------------------------------------------------------------------

def png_size(path: Path):
    with path.open("rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def read_sheet(assets: Path, name: str, problems: Problems):
    """Frame name -> (w, h) from a built sheet list, after checking its texture exists."""
    path = assets / name
    if not problems.need(path.is_file(), f"{name}: missing"):
        return {}
    data = plistlib.loads(path.read_bytes())
    meta = data.get("metadata", {})
    texture = Path(name).parent / meta.get("textureFileName", "")
    problems.need((assets / texture).is_file(), f"{name}: its texture {texture} is missing")
    frames = {}
    for frame_name, entry in data.get("frames", {}).items():
        numbers = [int(n) for n in re.findall(r"-?\d+", entry.get("frame", ""))]
        if problems.need(len(numbers) == 4, f"{name}: frame {frame_name} has no rectangle"):
            frames[frame_name] = (numbers[2], numbers[3])
    return frames


def check_content_file(doc, name, letter, problems, rounds_member):
    """Common members of a verbal or picture content file; returns {level: pool} and the time limits."""
    pools = {}
    if not problems.need(isinstance(doc, dict), f"{name}: not an object"):
        return pools, []
    times = doc.get("AttemptTime")
    problems.need(isinstance(times, list) and times and all(is_int(t) and t > 0 for t in times),
                  f"{name}: AttemptTime must be whole seconds")
    k = 1
    while f"{letter}{k}" in doc:
        pools[k] = doc[f"{letter}{k}"]
        k += 1
    extra = [key for key in doc if re.fullmatch(letter + r"\d+", key) and int(key[1:]) >= k]
    problems.need(not extra, f"{name}: pools {extra} do not follow on from {letter}1")
    problems.need(len(pools) >= 10, f"{name}: {len(pools)} levels, at least 10 wanted")
    totals = doc.get("Total Questions")
    problems.need(isinstance(totals, list) and totals == [len(pools[k]) for k in sorted(pools)],
                  f"{name}: Total Questions {totals} does not match the pools")
    if isinstance(times, list):
        problems.need(len(times) >= len(pools), f"{name}: AttemptTime has no entry for every level")
    if "TotalDiffObjects" in doc:
        problems.need(doc["TotalDiffObjects"] == len(pools), f"{name}: TotalDiffObjects is not the level count")
    if rounds_member:
        r = doc.get("TotalRounds")
        problems.need(is_int(r) and 1 <= r <= QUESTIONS_PER_ROUND, f"{name}: TotalRounds {r!r} not in 1..15")
    for k, pool in pools.items():
        problems.need(isinstance(pool, list) and len(pool) >= MIN_POOL,
                      f"{name}: {letter}{k} holds {len(pool) if isinstance(pool, list) else 0} items, fewer than "
                      f"{MIN_POOL}")
    return pools, times if isinstance(times, list) else []


def check_bonus_rows(rows, times, name, problems):
    if not problems.need(isinstance(rows, list) and all(isinstance(r, list) for r in rows), f"{name} is no list of rows"):
        return
    lengths = [len(r) for r in rows]
    for t in sorted(set(times)):
        problems.need(lengths.count(t) == 1, f"{name}: {lengths.count(t)} rows of length {t}, one wanted")
    for r in rows:
        problems.need(all(isinstance(x, (int, float)) and not isinstance(x, bool) and 0 <= x <= 1 for x in r),
                      f"{name}: a row holds a factor outside 0..1")
        problems.need(all(a >= b for a, b in zip(r, r[1:])), f"{name}: a row grows with time")


def cycle_codes(codes, count):
    return [codes[q % len(codes)] for q in range(count)]


def check_series(assets: Path, problems: Problems):
    skill = load(assets, SC + "SkillTableNew.json", problems)
    segs = load(assets, SC + "SC_SegmentJSON.json", problems)
    single = load(assets, SC + "SC_content.json", problems)
    double = load(assets, SC + "SC_Mulcontent.json", problems)
    pics = load(assets, SC + "SC_Ncontent.json", problems)
    score = load(assets, SC + "SC_ScoreJSON.json", problems)
    if None in (skill, segs, single, double, pics, score):
        return

    v_pools, v_times = check_content_file(single, "SC_content.json", "V", problems, True)
    m_pools, m_times = check_content_file(double, "SC_Mulcontent.json", "V", problems, True)
    n_pools, n_times = check_content_file(pics, "SC_Ncontent.json", "N", problems, False)
    problems.need(len(m_pools) == len(v_pools), "the two-player pool has not the levels of the single-player pool")

    # scores and bonus rows
    for key, levels in (("V", len(v_pools)), ("N", len(n_pools))):
        pts = score.get(key)
        problems.need(isinstance(pts, list) and len(pts) >= levels and all(is_int(p) and p > 0 for p in pts),
                      f"SC_ScoreJSON.json: {key} has no base points for every level")
        if isinstance(pts, list):
            problems.need(pts == sorted(pts), f"SC_ScoreJSON.json: {key} points fall as levels rise")
    check_bonus_rows(score.get("VBonus"), v_times[:len(v_pools)] + m_times[:len(m_pools)], "VBonus", problems)
    check_bonus_rows(score.get("NBonus"), n_times[:len(n_pools)], "NBonus", problems)
    problems.need(v_times == sorted(v_times) and n_times == sorted(n_times), "time limits fall as levels rise")
    problems.need(v_times[:len(v_pools)] == m_times[:len(m_pools)], "the two modes give different time limits")

    # segments and the skill table
    counts = {"V": len(v_pools), "N": len(n_pools)}
    seg_codes = {}
    for name, seg in segs.items():
        if not problems.need(re.fullmatch(r"[1-9]\d*", name) and isinstance(seg, dict)
                             and isinstance(seg.get("Difficulty"), list) and seg["Difficulty"],
                             f"SC_SegmentJSON.json: segment {name!r} has no Difficulty list"):
            continue
        codes = seg["Difficulty"]
        for code in codes:
            ok = isinstance(code, str) and re.fullmatch(r"[VN][1-9]\d*", code)
            if problems.need(ok, f"segment {name}: bad code {code!r}"):
                problems.need(int(code[1:]) <= counts[code[0]], f"segment {name}: {code} names no level")
        seg_codes[name] = [c for c in codes if isinstance(c, str) and re.fullmatch(r"[VN][1-9]\d*", c)
                           and int(c[1:]) <= counts[c[0]]]
        problems.need(len(codes) >= QUESTIONS_PER_ROUND, f"segment {name}: fewer codes than questions")
        # a round must find enough different items in each pool, in both modes
        used = {}
        for code in cycle_codes(seg_codes[name], QUESTIONS_PER_ROUND) if seg_codes[name] else []:
            used[code] = used.get(code, 0) + 1
        for code, n in used.items():
            level = int(code[1:])
            sources = [(v_pools, "SC_content"), (m_pools, "SC_Mulcontent")] if code[0] == "V" else [(n_pools, "SC_Ncontent")]
            for pools, label in sources:
                ids = {item[0] for item in pools.get(level, []) if isinstance(item, list) and item}
                problems.need(len(ids) >= n, f"segment {name}: {label} {code} has {len(ids)} items, a round takes {n}")
    start = check_skill_table(skill, "SkillTableNew.json", set(segs), problems)

    # single player cycles the start level's segments: ten rounds at it must not repeat a number or letter series
    if is_int(start) and isinstance(skill.get(str(start)), dict):
        cycle = skill[str(start)].get("Segments") or []
        used = {}
        for r in range(10):
            if cycle:
                for code in cycle_codes(seg_codes.get(str(cycle[r % len(cycle)]), []), QUESTIONS_PER_ROUND):
                    used[code] = used.get(code, 0) + 1
        for code, n in used.items():
            if code[0] == "V":
                problems.need(len(v_pools.get(int(code[1:]), [])) >= n,
                              f"ten single-player rounds take {n} items of {code}, the pool holds fewer")
        levels_met = {c for c in used}
        problems.need(len({c for c in levels_met if c[0] == "V"}) == len(v_pools)
                      and len({c for c in levels_met if c[0] == "N"}) == len(n_pools),
                      "the start level's segments do not reach every level")
    # two-player: ten rounds at any skill level stay within the two-player pools
    for k in range(1, SKILL_LEVELS + 1):
        level = skill.get(str(k))
        for s in (level or {}).get("Segments", []) if isinstance(level, dict) else []:
            used = {}
            for code in cycle_codes(seg_codes.get(str(s), []), QUESTIONS_PER_ROUND) if seg_codes.get(str(s)) else []:
                used[code] = used.get(code, 0) + 1
            for code, n in used.items():
                if code[0] == "V":
                    problems.need(len(m_pools.get(int(code[1:]), [])) >= 10 * n,
                                  f"skill level {k}, segment {s}: ten two-player rounds need {10 * n} items of {code}")

    # ids, texts, options, and every series worked out again
    ids = {}
    shown_texts = {}
    complexity = {}
    total_series = {"SC_content": 0, "SC_Mulcontent": 0}
    for label, pools in (("SC_content", v_pools), ("SC_Mulcontent", m_pools)):
        for level, pool in pools.items():
            for i, item in enumerate(pool if isinstance(pool, list) else []):
                where = f"{label} V{level}[{i}]"
                if not problems.need(isinstance(item, list) and len(item) == 4, f"{where}: not four elements"):
                    continue
                cid, terms, answer, options = item
                if not problems.need(is_int(cid) and isinstance(terms, list) and is_int(answer)
                                     and isinstance(options, list), f"{where}: wrong element types"):
                    continue
                total_series[label] += 1
                problems.need(cid not in ids, f"{where}: id {cid} also used by {ids.get(cid)}")
                ids[cid] = where
                problems.need(all(is_ascii_text(t) for t in terms + options), f"{where}: a text is empty or not ASCII")
                problems.need(len(options) == 4, f"{where}: {len(options)} options, four wanted")
                problems.need(len({o.upper() for o in options if isinstance(o, str)}) == len(options),
                              f"{where}: options repeat")
                if not problems.need(1 <= answer <= len(options), f"{where}: answer {answer} out of range"):
                    continue
                text = " ,  ".join(terms)
                problems.need(len(text) <= 64, f"{where}: question of {len(text)} bytes is too long for its label")
                key = tuple(terms)
                problems.need(key not in shown_texts, f"{where}: the same series as {shown_texts.get(key)}")
                shown_texts[key] = where
                c = check_series_item(where, terms, answer, options, problems)
                if c is not None:
                    complexity.setdefault(level, []).append(c)
    problems.need(total_series["SC_content"] >= 600, f"{total_series['SC_content']} single-player series, 600 wanted")
    problems.need(total_series["SC_Mulcontent"] >= 1, "no two-player series")
    if complexity:
        mean = {k: sum(v) / len(v) for k, v in complexity.items()}
        top = max(mean)
        low_mean = sum(mean[k] for k in (1, 2, 3) if k in mean) / 3
        high_mean = sum(mean[k] for k in (top - 2, top - 1, top)) / 3
        problems.need(high_mean >= low_mean + 1, f"levels do not rise: rule sizes {low_mean:.2f} at the bottom, "
                                                 f"{high_mean:.2f} at the top")

    # picture series
    question_frames, answer_frames = {}, {}
    for sheet in ("SC_QuestionSheet_1", "SC_QuestionSheet_2"):
        question_frames.update(read_sheet(assets, SHEETS + sheet + ".plist", problems))
    for sheet in ("SC_AnswerSheet_1", "SC_AnswerSheet_2"):
        answer_frames.update(read_sheet(assets, SHEETS + sheet + ".plist", problems))
    pic_ids = {}
    total_pictures = 0
    for level, pool in n_pools.items():
        for i, item in enumerate(pool if isinstance(pool, list) else []):
            where = f"SC_Ncontent N{level}[{i}]"
            if not problems.need(isinstance(item, list) and len(item) >= 5, f"{where}: fewer than five elements"):
                continue
            cid, note, answer, question, *options = item
            if not problems.need(is_int(cid) and isinstance(note, str) and is_int(answer) and is_ascii_text(question)
                                 and all(is_ascii_text(o) for o in options), f"{where}: wrong element types"):
                continue
            total_pictures += 1
            problems.need(cid not in ids and cid not in pic_ids, f"{where}: id {cid} used twice")
            pic_ids[cid] = where
            problems.need(len(options) == 4, f"{where}: {len(options)} option pictures, four wanted")
            problems.need(len({o.upper() for o in options}) == len(options), f"{where}: option pictures repeat")
            problems.need(1 <= answer <= len(options), f"{where}: answer {answer} out of range")
            size = question_frames.get(question + ".png")
            if problems.need(size is not None, f"{where}: question picture {question} is in no question sheet"):
                problems.need(size[0] <= MAX_QUESTION_PICTURE[0] and size[1] <= MAX_QUESTION_PICTURE[1],
                              f"{where}: question picture {size} is larger than 510 x 100")
            for o in options:
                problems.need(o + ".png" in answer_frames, f"{where}: option picture {o} is in no answer sheet")
    problems.need(total_pictures >= 150, f"{total_pictures} picture series, 150 wanted")
    print(f"Series Completion: {total_series['SC_content']} single-player series in {len(v_pools)} levels, "
          f"{total_series['SC_Mulcontent']} two-player series, {total_pictures} picture series in {len(n_pools)} levels")


# --- the sentence-error game ---------------------------------------------------------------------------------------

def round_difficulties(listed, rounds):
    """The rounds take the list in order, then its last two entries in turn (one entry repeats)."""
    out, j = [], 0
    for _ in range(rounds):
        out.append(listed[j])
        if j < len(listed) - 1:
            j += 1
        else:
            j = max(len(listed) - 2, 0)
    return out


WORD = re.compile(r"[A-Za-z']+")


def check_errors(assets: Path, problems: Problems):
    scores = load(assets, WC + "WC_Scores.json", problems)
    content = load(assets, WC + "WC_Content.json", problems)
    segs = load(assets, WC + "WC_Segment.json", problems)
    skill = load(assets, WC + "WC_SkillTable.json", problems)
    if None in (scores, content, segs, skill):
        return
    n = content.get("TotalDifficulties", 10)
    problems.need(is_int(n) and n >= 10, f"WC_Content.json: {n!r} difficulties, at least 10 wanted")
    time = content.get("AttemptTime")
    rounds = content.get("Rounds")
    problems.need(isinstance(time, list) and time and is_int(time[0]) and time[0] > 0,
                  "WC_Content.json: AttemptTime[0] must be whole seconds")
    problems.need(isinstance(rounds, list) and rounds and is_int(rounds[0]) and rounds[0] > 0,
                  "WC_Content.json: Rounds[0] must be a whole number")
    seconds = time[0] if isinstance(time, list) and time else 0
    n_rounds = rounds[0] if isinstance(rounds, list) and rounds else 0
    pools = {d: content.get(str(d)) for d in range(1, n + 1)}
    for d, pool in pools.items():
        problems.need(isinstance(pool, list) and len(pool) >= MIN_POOL,
                      f"WC_Content.json: pool {d} holds fewer than {MIN_POOL} sentences")
    problems.need(content.get("TotalQuestions") == [len(p) if isinstance(p, list) else 0 for p in pools.values()],
                  "WC_Content.json: TotalQuestions does not match the pools")

    pts = scores.get("Score")
    problems.need(isinstance(pts, list) and len(pts) >= n and all(is_int(p) and p > 0 for p in pts),
                  "WC_Scores.json: Score has no base points for every difficulty")
    if isinstance(pts, list):
        problems.need(pts == sorted(pts), "WC_Scores.json: points fall as difficulty rises")
    bonus = scores.get("Bonus")
    problems.need(isinstance(bonus, list) and len(bonus) == seconds, f"WC_Scores.json: Bonus must hold {seconds} entries")
    check_bonus_rows([bonus] if isinstance(bonus, list) else None, [seconds], "WC_Scores.json Bonus", problems)

    for name, seg in segs.items():
        listed = seg.get("Difficultly") if isinstance(seg, dict) else None
        if not problems.need(isinstance(listed, list) and listed and all(is_int(d) and 1 <= d <= n for d in listed),
                             f"WC_Segment.json: segment {name} has no good Difficultly list"):
            continue
        used = {}
        for d in round_difficulties(listed, n_rounds):
            used[d] = used.get(d, 0) + 1
        for d, k in used.items():
            problems.need(isinstance(pools.get(d), list) and len(pools[d]) >= k,
                          f"WC_Segment.json: segment {name} takes {k} sentences of difficulty {d}")
    check_skill_table(skill, "WC_SkillTable.json", set(segs), problems)

    ids, sentences, total = {}, {}, 0
    for d, pool in pools.items():
        for i, item in enumerate(pool if isinstance(pool, list) else []):
            where = f"WC_Content {d}[{i}]"
            if not problems.need(isinstance(item, list) and len(item) == 4, f"{where}: not exactly four elements"):
                continue
            cid, fix, sentence, options = item
            if not problems.need(is_int(cid) and is_ascii_text(sentence) and isinstance(options, list)
                                 and all(is_ascii_text(o) for o in options), f"{where}: wrong element types"):
                continue
            total += 1
            problems.need(cid not in ids, f"{where}: id {cid} also used by {ids.get(cid)}")
            ids[cid] = where
            problems.need(sentence not in sentences, f"{where}: the same sentence as {sentences.get(sentence)}")
            sentences[sentence] = where
            problems.need(len(options) == 4, f"{where}: {len(options)} options, four wanted")
            problems.need(len({o.upper() for o in options}) == len(options), f"{where}: options repeat")
            words = WORD.findall(sentence)
            for o in options:
                problems.need(words.count(o) == 1, f"{where}: option {o!r} is not one word of the sentence")
            problems.need(is_ascii_text(fix) and fix not in options and fix != options[0],
                          f"{where}: the mended word {fix!r} is missing or among the options")
            problems.need(len(sentence) <= 110 and sentence[-1] in ".?!" and "  " not in sentence,
                          f"{where}: sentence too long or badly ended")
    problems.need(total >= 300, f"{total} sentences, 300 wanted")
    print(f"Sentence errors: {total} sentences in {n} difficulties")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    parser.add_argument("game", choices=["series", "errors"])
    args = parser.parse_args()
    problems = Problems()
    (check_series if args.game == "series" else check_errors)(args.assets, problems)
    for p in problems.items[:60]:
        print("FAIL", p)
    if len(problems.items) > 60:
        print(f"... and {len(problems.items) - 60} more")
    print(f"{problems.checks} checks, {len(problems.items)} failed")
    return 1 if problems.items or problems.checks == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
