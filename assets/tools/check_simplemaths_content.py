#!/usr/bin/env python3
"""Checks the built content of Zarade Verid as its composers and question layouts read it.

It reads only the built files. For each of the four pool files it checks the members and their order, the
five elements of every question with their types, unique content ids across the game, and that the stated
pool sizes are the real ones. It works every answer out again from the question text with exact arithmetic,
in the way each layout shows the text: a column text is cut at its operator characters as the game cuts it,
a two-line text is split where the game splits it. Answers must be what a keypad can type and the game can
match as text: 1 to 8 digits, no sign, point or leading zero. It holds the segment, score and skill tables
against the pools: every code names an existing level, a list outlasts the fastest game, a two-player round
can always find distinct questions, and every pool lasts ten games at its level without a repeat.

Usage: check_simplemaths_content.py --assets BUILT_ASSETS
"""

from __future__ import annotations

import argparse
import json
import re
import sys
from fractions import Fraction
from pathlib import Path

from qbassets.checks import Problems, is_int

SM = "Jsons/SimpleMaths/"
LETTERS = "ASMD"
LEVELS = 20
MIN_LIST = 60
GAMES_WITHOUT_REPEAT = 10
# The least time one question can take: a right answer waits 1.9 s before the next question loads and the
# keypad opens 0.2 s after that; one digit and the submit key take at least 0.2 s more.
FASTEST_QUESTION_SECONDS = 2.3
LINE_CHARS = 22
COLUMN_SIGN = {"A": "+", "S": "-", "M": "*", "D": "/"}
LINE_SIGN = {"A": "+", "S": "-", "M": "×", "D": "÷"}
WORD = {"A": "plus", "S": "minus", "M": "times"}
ANSWER = re.compile(r"[1-9][0-9]{0,7}")
NUMBER = r"(?:0|[1-9][0-9]*)"


P = Problems()


def load(assets: Path, name: str):
    def pairs(members):
        keys = [k for k, _ in members]
        if len(keys) != len(set(keys)):
            raise ValueError(f"{name}: a member is repeated")
        return dict(members)
    return json.loads((assets / (SM + name)).read_text(encoding="utf-8"), object_pairs_hook=pairs)


def apply(letter, numbers):
    """Left to right, exactly; None when a step leaves the whole positive numbers."""
    value = Fraction(numbers[0])
    for x in numbers[1:]:
        if letter == "A":
            value += x
        elif letter == "S":
            value -= x
        elif letter == "M":
            value *= x
        else:
            if x == 0:
                return None
            value /= x
        if value.denominator != 1 or value <= 0:
            return None
    return int(value)


def column_lines(text):
    """The game's cut of a column text: each operator character ends a line."""
    lines, operators, current = [], [], ""
    for ch in text.replace(" ", "").replace("÷", "/"):
        if ch in "*+-/=":
            lines.append(current)
            operators.append(ch)
            current = ""
        else:
            current += ch
    lines.append(current)
    return lines, operators


def comma_split(text):
    pieces = text.split(",")
    if pieces and pieces[-1] == "":
        pieces.pop()
    return pieces


def worked_answer(letter, layout, text, where):
    """The one right answer of a question, or None after recording why it has none."""
    if layout == 1:
        if not P.need(text.isascii() and " " not in text, f"{where}: column text {text!r} is not plain ASCII"):
            return None
        lines, operators = column_lines(text)
        sign = COLUMN_SIGN[letter]
        ok = (operators[-1:] == ["="] and lines[-1] == "" and 2 <= len(lines) - 1 <= 6
              and all(o == sign for o in operators[:-1])
              and all(re.fullmatch(NUMBER, x) for x in lines[:-1]))
        if not P.need(ok, f"{where}: column text {text!r} is not 2 to 6 numbers joined by {sign} ending in ="):
            return None
        return apply(letter, [int(x) for x in lines[:-1]])
    if layout == 3:
        if letter == "D":
            m = re.fullmatch(rf"({NUMBER}) ÷ ({NUMBER}) = (\?|{NUMBER}) remainder (\?|{NUMBER})", text)
            if not P.need(m and [m.group(3), m.group(4)].count("?") == 1 and "," not in text,
                          f"{where}: remainder text {text!r} is not n ÷ d = q remainder r with one ?"):
                return None
            first = text.replace("remainder", ",Remainder", 1).split(",")[0]
            P.need(len(first) <= LINE_CHARS, f"{where}: first line of {text!r} is too wide")
            n, d = int(m.group(1)), int(m.group(2))
            if not P.need(d >= 2, f"{where}: {text!r} divides by {d}"):
                return None
            q, r = n // d, n % d
            given_q, given_r = m.group(3), m.group(4)
            if given_q == "?":
                P.need(int(given_r) == r, f"{where}: {text!r} states the remainder wrongly")
                return q
            P.need(int(given_q) == q, f"{where}: {text!r} states the quotient wrongly")
            return r
        parts = comma_split(text)
        if not P.need(len(parts) == 2, f"{where}: two-line text {text!r} does not split into two lines"):
            return None
        sign = re.escape(LINE_SIGN[letter])
        m1 = re.fullmatch(rf"What is ({NUMBER}(?: {sign} {NUMBER})*)", parts[0])
        m2 = re.fullmatch(rf"{WORD[letter]} ({NUMBER})\?", parts[1])
        if not P.need(m1 and m2, f"{where}: two-line text {text!r} is not 'What is ...,{WORD[letter]} n?'"):
            return None
        P.need(all(len(p) <= LINE_CHARS for p in parts), f"{where}: a line of {text!r} is too wide")
        numbers = [int(x) for x in m1.group(1).split(f" {LINE_SIGN[letter]} ")] + [int(m2.group(1))]
        P.need(2 <= len(numbers) <= 6, f"{where}: {text!r} has {len(numbers)} numbers")
        return apply(letter, numbers)
    sign = re.escape(LINE_SIGN[letter])
    m = re.fullmatch(rf"({NUMBER}(?: {sign} {NUMBER}){{1,5}}) = \?", text)
    if not P.need(m, f"{where}: line text {text!r} is not 2 to 6 numbers joined by {LINE_SIGN[letter]} = ?"):
        return None
    P.need(len(text) <= LINE_CHARS, f"{where}: line text {text!r} is too wide")
    return apply(letter, [int(x) for x in m.group(1).split(f" {LINE_SIGN[letter]} ")])


def check_pool(assets, letter, ids):
    name = f"SimpleMath_{letter}JSON.json"
    doc = load(assets, name)
    groups = [f"{letter}{k}" for k in range(1, LEVELS + 1)]
    P.need(list(doc) == ["TotalQuestions", "TotalDiffObjects"] + groups, f"{name}: members {list(doc)}")
    P.need(doc.get("TotalDiffObjects") == LEVELS and is_int(doc.get("TotalDiffObjects")),
           f"{name}: TotalDiffObjects is not {LEVELS}")
    sizes = doc.get("TotalQuestions", [])
    P.need(all(is_int(s) for s in sizes) and sizes == [len(doc.get(g, [])) for g in groups],
           f"{name}: TotalQuestions {sizes} are not the group sizes")
    layouts = set()
    for g in groups:
        seen = set()
        for q in doc.get(g, []):
            where = f"{name} {g} {q[:1]}"
            if not P.need(isinstance(q, list) and len(q) == 5 and is_int(q[0]) and is_int(q[2])
                          and isinstance(q[3], str) and isinstance(q[4], str), f"{where}: bad question {q}"):
                continue
            P.need(q[0] not in ids, f"{where}: content id {q[0]} repeated")
            ids.add(q[0])
            P.need(q[2] in (1, 2, 3), f"{where}: layout {q[2]}")
            P.need(q[3] not in seen, f"{where}: question {q[3]!r} repeated in its level")
            seen.add(q[3])
            layouts.add(q[2])
            P.need(ANSWER.fullmatch(q[4]), f"{where}: answer {q[4]!r} cannot be typed and matched")
            worked = worked_answer(letter, q[2], q[3], where)
            if worked is not None:
                P.need(str(worked) == q[4], f"{where}: {q[3]!r} gives {worked}, stored {q[4]!r}")
    P.need(layouts == {1, 2, 3}, f"{name}: layouts used {sorted(layouts)}")
    return {g: len(doc.get(g, [])) for g in groups}


def check_tables(assets, sizes):
    score = load(assets, "Score.json")
    P.need(list(score) == list(LETTERS), f"Score.json: members {list(score)}")
    for letter in LETTERS:
        row = score.get(letter, [])
        P.need(len(row) == LEVELS and all(is_int(p) and p > 0 for p in row), f"Score.json {letter}: {row}")
        P.need(row == sorted(row), f"Score.json {letter}: points fall with the level")
    segment = load(assets, "Segment.json")
    keys = list(segment)
    P.need(keys[:1] == ["GameTime"] and is_int(segment.get("GameTime")) and segment.get("GameTime", 0) > 0,
           "Segment.json: GameTime first, whole seconds")
    segment_keys = keys[1:]
    P.need(segment_keys == [str(s) for s in range(1, len(segment_keys) + 1)] and segment_keys,
           f"Segment.json: segments {segment_keys}")
    game_time = segment.get("GameTime", 120)
    most_points = 0
    for key in segment_keys:
        lists = segment[key].get("Difficulty")
        if not P.need(isinstance(lists, list) and lists and list(segment[key]) == ["Difficulty"],
                      f"Segment.json {key}: Difficulty"):
            continue
        for i, codes in enumerate(lists):
            where = f"Segment.json {key} list {i}"
            P.need(len(codes) >= MIN_LIST and len(codes) > game_time / FASTEST_QUESTION_SECONDS,
                   f"{where}: {len(codes)} codes can run out before the time")
            points = 0
            for code in set(codes):
                if not P.need(isinstance(code, str) and re.fullmatch(r"[ASMD][1-9][0-9]?", code)
                              and code in sizes, f"{where}: code {code!r} names no level"):
                    continue
                uses = codes.count(code)
                # two players draw distinct questions of a level; one player meets new ones for ten games
                P.need(sizes[code] >= GAMES_WITHOUT_REPEAT * uses, f"{where}: {code} used {uses} times, "
                       f"pool of {sizes[code]}")
            for code in codes:
                if code in sizes:
                    points += score[code[0]][int(code[1:]) - 1]
            most_points = max(most_points, points)
    skills = load(assets, "SkillTableNew.json")
    P.need(list(skills) == ["StartSkill"] + [str(k) for k in range(1, 11)], f"SkillTableNew.json: {list(skills)}")
    P.need(skills.get("StartSkill") == 1, "SkillTableNew.json: StartSkill")
    low = 0
    for k in range(1, 11):
        level = skills.get(str(k), {})
        ref = level.get("Ref Score", [])
        P.need(list(level) == ["Ref Score", "Segments"], f"SkillTableNew.json {k}: members")
        P.need(len(ref) == 2 and ref[0] == low and ref[1] >= ref[0], f"SkillTableNew.json {k}: range {ref}")
        P.need(all(str(s) in segment_keys for s in level.get("Segments", [None])) and level.get("Segments"),
               f"SkillTableNew.json {k}: segments {level.get('Segments')}")
        low = (ref[1] if len(ref) == 2 else low) + 1
    P.need(low > most_points, f"SkillTableNew.json: the last range ends below {most_points}, a full round's points")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", type=Path, required=True)
    args = parser.parse_args()
    ids, sizes = set(), {}
    for letter in LETTERS:
        sizes.update(check_pool(args.assets, letter, ids))
    check_tables(args.assets, sizes)
    for item in P.items[:50]:
        print(item)
    if P.items:
        print(f"{len(P.items)} problems")
        return 1
    print(f"Zarade Verid content: {len(ids)} questions checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
