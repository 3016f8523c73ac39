#!/usr/bin/env python3
"""Checks Largest's built content (game id 8) from the built files alone, in exact arithmetic.

It reads each option text's member the way the game reads it, works out what the button shows and the value it
is compared by, and proves that the shown quantity is the stored one (a pie of f out of s slices, p% of n, a
worded part of n, a fraction, a percentage, a decimal cut to four characters); that the texts of an item are all
of clearly different value, so that one option alone is the largest; that every level serves every kind; that a
segment row has one option count, names a level that exists and is scored; that a segment outlasts the game's
time and no pool runs short in a two-player round; the lives, bonus and skill tables; and the pie pictures.

It also reads the how-to-play picture as a player reads it. The picture's build file is run against the asset
builder, into a scratch folder; the check proves that what it makes is the built picture, finds the five buttons
on the drawing and reads back from each what it shows (the text lines, a fraction bar, the filled and faint slices
of a pie), works out each quantity, holds the one drawn as tapped to be clearly the largest and the fingertip to
touch that one. The small value table the picture is drawn from (the build file's `EXAMPLE`) is held to the game's
reading as well: each of its options is one the game ships, with the member it ships.
"""

import argparse
import json
import struct
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from collections import Counter
from fractions import Fraction
from pathlib import Path

from qbassets.builder import Builder, load_module
from qbassets.checks import Problems, is_int, is_number as is_num, png_size

LEVELS = 10
KINDS = "PFCDET"
CLEAR = Fraction(103, 100)        # two values of one item differ by 3 % of the smaller at least
SECONDS_PER_QUESTION = Fraction(3, 2)   # the shortest a question can take: 1.0 s + 0.5 s after a right tap
WORD_PARTS = {"half": Fraction(1, 2), "a third": Fraction(1, 3), "a quarter": Fraction(1, 4),
              "a fifth": Fraction(1, 5), "a sixth": Fraction(1, 6), "an eighth": Fraction(1, 8),
              "a tenth": Fraction(1, 10)}
MAX_LINE = {"E": 5, "T": 9}       # characters a line of the button's box holds at its font size


def exact(v):
    # the JSON number as written: 0.1 is one tenth, not the nearest double
    return Fraction(repr(v)) if isinstance(v, float) else Fraction(v)


def shown_decimal(v):
    """What the button prints for a decimal: the number as a 32-bit float, six places, cut to four characters."""
    single = struct.unpack("f", struct.pack("f", float(v)))[0]
    return ("%f" % single)[:4]


def read_option(name, member, P, source="value table"):
    """(kind, value, pie) of one option text, or None when it is not readable as its kind."""
    kind = name[:1]
    where = f"{source}: {name!r}"
    if not P.need(kind in KINDS, f"{where}: kind {kind!r}") or not P.need(isinstance(member, list) and member,
                                                                           f"{where}: not a list"):
        return None
    if kind == "P":
        if not P.need(len(member) == 2 and isinstance(member[0], list) and len(member[0]) == 2
                      and all(is_int(x) for x in member[0]) and is_num(member[1]), f"{where}: layout {member}"):
            return None
        slices, filled = member[0]
        if not P.need(1 <= filled <= slices <= 12, f"{where}: {filled} of {slices} slices"):
            return None
        # The game ranks a pie by the number it carries; what the player sees is its slices, so the two must agree.
        carried, shown = exact(member[1]), Fraction(filled, slices)
        P.need(abs(carried - shown) <= Fraction(1, 2 * 10**6),
               f"{where}: carries {member[1]}, but its slices show {filled} of {slices}")
        return kind, carried, slices
    if kind == "F":
        if not P.need(len(member) == 2 and all(is_int(x) for x in member) and member[0] > 0 and member[1] > 0,
                      f"{where}: layout {member}"):
            return None
        return kind, Fraction(member[0], member[1]), None
    if kind == "C":
        if not P.need(len(member) == 1 and isinstance(member[0], str), f"{where}: layout {member}"):
            return None
        text = member[0]
        ok = text.replace(".", "", 1).isdigit() and not text.startswith(".") and not text.endswith(".")
        if not P.need(ok and len(text + "%") <= 5, f"{where}: percentage {text!r}"):
            return None
        return kind, Fraction(text) / 100, None
    if kind == "D":
        if not P.need(len(member) == 1 and is_num(member[0]) and member[0] > 0, f"{where}: layout {member}"):
            return None
        text = shown_decimal(member[0])
        P.need(Fraction(text.rstrip(".")) == exact(member[0]), f"{where}: {member[0]} shows as {text}")
        return kind, exact(member[0]), None
    # E and T: a text of two lines with an empty line between them, where the button writes "OF"
    if not P.need(len(member) == 2 and isinstance(member[0], str) and is_num(member[1]),
                  f"{where}: layout {member}"):
        return None
    text = member[0]
    if not P.need(text.count("  ") == 1 and text.count(" ") == 2,
                  f"{where}: {text!r} is not 'part  amount'"):
        return None
    part, amount = text.split("  ")
    if kind == "T":
        shown = part.replace(",", " ")
        P.need(" " not in part, f"{where}: {text!r} breaks inside its part")
        P.need(shown in WORD_PARTS, f"{where}: unknown part {shown!r}")
        whole = WORD_PARTS.get(shown)
    else:
        shown = part
        whole = Fraction(part[:-1]) / 100 if part.endswith("%") and part[:-1].replace(".", "", 1).isdigit() else None
        P.need(whole is not None, f"{where}: part {part!r} is not a percentage")
    if not P.need(amount.isdigit() and amount[0] != "0", f"{where}: amount {amount!r}") or whole is None:
        return None
    for line in (shown, amount):
        P.need(len(line) <= MAX_LINE[kind], f"{where}: line {line!r} is too wide for the button")
    truth = whole * int(amount)
    P.need(exact(member[1]) == truth, f"{where}: value {member[1]} is not {truth}")
    return kind, truth, None


def load(assets, name, P):
    path = assets / name
    if not P.need(path.is_file(), f"{name}: missing"):
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=lambda pairs: dict(pairs))
    except ValueError as error:
        P.need(False, f"{name}: {error}")
        return None


def check_content(content, table, P):
    """The pools; returns (pool sizes, slice counts used)."""
    keys = list(content)
    want = ["TotalObjects"] + [str(k) for k in range(1, LEVELS + 1)] + ["GameTime", "Life", "LifeBonus"]
    P.need(keys == want, f"content: members {keys}")
    P.need(content.get("TotalObjects") == LEVELS, "content: TotalObjects")
    lives = content.get("Life")
    P.need(is_int(lives) and 1 <= lives <= 10, f"content: Life {lives}")
    bonus = content.get("LifeBonus")
    if P.need(isinstance(bonus, list) and all(is_int(x) and x > 0 for x in bonus), "content: LifeBonus"):
        P.need(is_int(lives) and len(bonus) >= lives, "content: LifeBonus shorter than the lives")
        P.need(bonus == sorted(bonus) and len(set(bonus)) == len(bonus),
               f"content: LifeBonus {bonus} does not run from one life left up")
    P.need(is_int(content.get("GameTime")) and content.get("GameTime") > 0, "content: GameTime")
    sizes, ids, slices_used = {}, Counter(), set()
    for level in range(1, LEVELS + 1):
        pool = content.get(str(level))
        if not P.need(isinstance(pool, list) and pool, f"content: pool {level} empty"):
            continue
        sizes[level] = len(pool)
        kinds, sets = Counter(), set()
        for item in pool:
            where = f"content: pool {level} item {item[:1] if isinstance(item, list) else item}"
            if not P.need(isinstance(item, list) and len(item) >= 6 and is_int(item[0])
                          and all(isinstance(t, str) and t for t in item[1:]), f"{where}: layout"):
                continue
            ids[item[0]] += 1
            texts = item[1:]
            P.need(len(set(texts)) == len(texts), f"{where}: a text twice")
            P.need(frozenset(texts) not in sets, f"{where}: the same texts as another item")
            sets.add(frozenset(texts))
            values = []
            for t in texts:
                if not P.need(t in table, f"{where}: {t!r} names no member of the value table"):
                    continue
                read = read_option(t, table[t], P)
                if read:
                    kinds[read[0]] += 1
                    values.append(read[1])
                    if read[2]:
                        slices_used.add(read[2])
            values.sort()
            for a, b in zip(values, values[1:]):
                if not P.need(b >= a * CLEAR, f"{where}: values {a} and {b} are too close"):
                    break
        P.need(set(kinds) == set(KINDS), f"content: level {level} lacks kinds {set(KINDS) - set(kinds)}")
    twice = [i for i, n in ids.items() if n > 1]
    P.need(not twice, f"content: ids used twice {twice[:5]}")
    return sizes, slices_used


def check_tables(content, segments, score, skill, sizes, P):
    top_count = 0
    if P.need(isinstance(score, list) and len(score) == LEVELS, "score: one row a level"):
        for level, row in enumerate(score, start=1):
            P.need(isinstance(row, list) and len(row) == 3 and all(is_int(x) and x > 0 for x in row)
                   and row == sorted(row), f"score: row {level} {row}")
    seconds = content.get("GameTime") if isinstance(content.get("GameTime"), int) else 0
    if P.need(isinstance(segments, list) and segments, "segments: not a list"):
        for s, segment in enumerate(segments, start=1):
            where = f"segments: segment {s}"
            if not P.need(isinstance(segment, list) and len(segment) >= 2 and isinstance(segment[1], list),
                          f"{where}: layout"):
                continue
            rows = segment[1]
            P.need(len(rows) * SECONDS_PER_QUESTION > seconds,
                   f"{where}: {len(rows)} questions can be finished in {seconds} s")
            use = Counter()
            for row in rows:
                if not P.need(isinstance(row, list) and len(row) == 2 and all(is_int(x) for x in row)
                              and row[0] in sizes and 3 <= row[1] <= 5, f"{where}: row {row}"):
                    continue
                use[row[0]] += 1
                top_count = max(top_count, row[1])
            for level, n in use.items():
                P.need(n <= sizes[level], f"{where}: {n} questions of level {level}, pool of {sizes[level]}")
    if not P.need(isinstance(skill, dict), "skill table: not an object"):
        return
    keys = list(skill)
    P.need(keys == ["StartSkill"] + [str(k) for k in range(1, LEVELS + 1)], f"skill table: members {keys}")
    P.need(is_int(skill.get("StartSkill")) and str(skill.get("StartSkill")) in skill, "skill table: StartSkill")
    expect = 0
    for k in range(1, LEVELS + 1):
        level = skill.get(str(k))
        if not P.need(isinstance(level, dict), f"skill table: level {k}"):
            continue
        ref, segs = level.get("Ref Score"), level.get("Segments")
        if P.need(isinstance(ref, list) and len(ref) == 2 and all(is_int(x) for x in ref),
                  f"skill table: level {k} Ref Score {ref}"):
            P.need(ref[0] == expect and ref[1] >= ref[0], f"skill table: level {k} range {ref} leaves a gap")
            expect = ref[1] + 1
        P.need(isinstance(segs, list) and segs and all(is_int(x) and 1 <= x <= len(segments or []) for x in segs),
               f"skill table: level {k} segments {segs}")
    P.need(expect > 20000, "skill table: the last range is not open-ended")


def check_slices(assets, slices_used, P):
    for n in sorted(slices_used | {1}):
        name = f"Angles/one{n}{'rd' if n == 3 else 'th'}.png"
        path = assets / name
        if not P.need(path.is_file(), f"{name}: missing"):
            continue
        size = png_size(path)
        if not P.need(size is not None, f"{name}: not a PNG"):
            continue
        w, h = size
        # one 1/n sector whose point is the middle of the bottom edge; at 0.3 the pie fits the button
        if n == 1:
            P.need(w == h, f"{name}: {w} x {h} is not square")
        elif n == 2:
            P.need(w == 2 * h, f"{name}: {w} x {h} is not a half disc")
        else:
            P.need(w < 2 * h, f"{name}: {w} x {h} is wider than a sector of 1/{n}")
        P.need(0.3 * 2 * (h if n > 1 else h / 2) < 200, f"{name}: the pie does not fit the button")


EXAMPLE_PLACES = 5                # the picture draws the game's five-option layout
PICTURE = "Largest_instruction.png"
SVG = "{http://www.w3.org/2000/svg}"
WHITE_FILLS = {"#ffffff", "#fff", "white"}
FULL = 0.99                       # a slice at this opacity or more is filled; fainter ones are the empty slices


def check_largest(where, tapped, others, P):
    """`tapped` and each of `others` are (what it shows, its value): the tapped one must be clearly the largest,
    as the game judges a press, or the picture teaches the game wrongly."""
    shown, mine = tapped
    for other, value in others:
        if P.need(value < mine, f"{where}: the tapped {shown!r} ({mine}) is not the largest: {other!r} is {value}"):
            P.need(mine >= value * CLEAR, f"{where}: the tapped {shown!r} ({mine}) is too close to {other!r} ({value})")


def check_example(options, tapped, table, P):
    """The picture's options (pairs of option text and member), each one an option the game ships, with the member
    it ships in the value table `table`; read as the game reads them, the tapped one is clearly the largest."""
    where = "how-to-play example"
    if not P.need(isinstance(options, list) and len(options) == EXAMPLE_PLACES
                  and all(isinstance(o, (list, tuple)) and len(o) == 2 and isinstance(o[0], str) for o in options),
                  f"{where}: not {EXAMPLE_PLACES} pairs of option text and member"):
        return
    names = [name for name, _ in options]
    P.need(len(set(names)) == len(names), f"{where}: an option text twice")
    if not P.need(tapped in names, f"{where}: the tapped option {tapped!r} is not among {names}"):
        return
    values = {}
    for name, member in options:
        member = json.loads(json.dumps(member))        # as the value table would hold it: lists, not tuples
        if P.need(name in table, f"{where}: {name!r} is no option the game ships"):
            P.need(table[name] == member, f"{where}: {name!r} is {member}, but the game ships {table[name]}")
        read = read_option(name, member, P, where)
        if read:
            values[name] = read[1]
    if tapped in values:
        check_largest(where, (tapped, values[tapped]), [(n, v) for n, v in values.items() if n != tapped], P)


class _PicturesOnly(Builder):
    """The asset builder, making a folder's pictures alone: its sounds are no part of what is read here."""

    def sound(self, name, recipe):
        pass


def draw_example(build_file, folder, P):
    """(the build file as a module, the SVG text of the picture, the PNG made of it), made by running the build
    file's `build` against the asset builder, into `folder`; None when it does not run."""
    builder = _PicturesOnly(build_file.parent, folder / "out", folder / "work")
    try:
        module = load_module("largest_picture_source", build_file)
        module.build(builder)
        svg = builder.drawing(PICTURE)
    except Exception as error:  # whatever stops the build file stops the check, with its reason
        P.need(False, f"{build_file}: does not draw {PICTURE}: {error!r}")
        return None
    return module, svg, (folder / "out" / PICTURE).read_bytes()


def _number(text):
    try:
        return Fraction(text)
    except (ValueError, ZeroDivisionError):
        return None


def _opacity(element):
    value = element.get("opacity")
    return 1.0 if value is None else float(value)


def _points(element):
    if element.tag == SVG + "polygon":
        return [tuple(map(float, p.split(","))) for p in element.get("points", "").split()]
    # a line: "M x,y L x,y ..."
    return [tuple(map(float, p.strip("ML ").split(","))) for p in element.get("d", "").split(" ") if p.strip("ML ")]


def read_face(lines, bars, slices, where, P):
    """(what it shows, its value) of one button from what is drawn on it: its text lines from the top, the
    fraction bars between them, and its pie slices as (filled, all); None when it reads as no quantity."""
    if slices:
        filled, total = slices
        if P.need(not lines and 1 <= filled <= total, f"{where}: a pie of {filled} of {total} slices with {lines}"):
            return f"a pie of {filled} of {total}", Fraction(filled, total)
        return None
    shown = " ".join(lines)
    if len(lines) == 1 and not bars:
        text = lines[0]
        if text.endswith("%") and _number(text[:-1]) is not None:
            return shown, _number(text[:-1]) / 100
        if _number(text) is not None and "/" not in text:
            return shown, _number(text)
    if len(lines) == 2 and bars == 1 and all(t.isdigit() for t in lines) and int(lines[1]) > 0:
        return f"{lines[0]}/{lines[1]}", Fraction(int(lines[0]), int(lines[1]))
    if len(lines) == 3 and not bars and lines[1].upper() == "OF" and lines[2].isdigit():
        part = lines[0]
        whole = (_number(part[:-1]) / 100 if part.endswith("%") and _number(part[:-1]) is not None
                 else WORD_PARTS.get(part.lower()))
        if whole is not None:
            # the game compares the value the option carries, which the content keeps at the part of the amount
            return shown, whole * int(lines[2])
    P.need(False, f"{where}: {shown!r} with {bars} bars reads as no quantity")
    return None


def read_picture(svg, P):
    """(buttons, fingertips) of the picture: the buttons in drawing order, each as (what it shows, its value, drawn
    as tapped, its centre, its radius), and the centre of each fingertip drawn."""
    where = "how-to-play picture"
    try:
        root = ElementTree.fromstring(svg)
    except ElementTree.ParseError as error:
        P.need(False, f"{where}: {error}")
        return [], []
    elements = list(root.iter())
    if not P.need(not any(e.get("transform") for e in elements), f"{where}: drawn with a transform"):
        return [], []
    circles = [(e, (float(e.get("cx")), float(e.get("cy"))), float(e.get("r")))
               for e in elements if e.tag == SVG + "circle"]
    # A button is a disc drawn opaque; the shadows under them and the fingertip are translucent. A fingertip is a
    # translucent dot with a ring around it.
    faces = [(e, c, r) for e, c, r in circles if e.get("fill", "none") != "none" and _opacity(e) >= 1]
    rings = [(c, r) for e, c, r in circles if e.get("fill") == "none"]
    tips = [c for e, c, r in circles if e.get("fill", "none") != "none" and _opacity(e) < 1
            and any(c == ring and r < ring_r for ring, ring_r in rings)]
    found = [{"c": c, "r": r, "lines": [], "bars": 0, "slices": [],
              "tapped": e.get("fill").lower() not in WHITE_FILLS} for e, c, r in faces]

    def face_of(points):
        for face in found:
            (cx, cy), r = face["c"], face["r"]
            if all((x - cx) ** 2 + (y - cy) ** 2 < r * r for x, y in points):
                return face
        return None

    for e in elements:
        if e.tag == SVG + "text":
            face = face_of([(float(e.get("x")), float(e.get("y")))])
            if face is not None:
                face["lines"].append((float(e.get("y")), "".join(e.itertext()).strip()))
        elif e.tag in (SVG + "polygon", SVG + "path"):
            points = _points(e)
            face = face_of(points) if points else None
            if face is None:
                continue
            if e.tag == SVG + "polygon":
                face["slices"].append(_opacity(e) >= FULL)
            else:
                face["bars"] += 1
    out = []
    for i, face in enumerate(found, start=1):
        lines = [t for _, t in sorted(face["lines"])]
        slices = (sum(face["slices"]), len(face["slices"])) if face["slices"] else None
        read = read_face(lines, face["bars"], slices, f"{where}: button {i}", P)
        if read:
            out.append((read[0], read[1], face["tapped"], face["c"], face["r"]))
    return out, tips


def check_picture(svg, P):
    """The button drawn as tapped (in the right answer's colour) must be clearly the largest of those drawn, and
    the one fingertip drawn must touch it and no other."""
    where = "how-to-play picture"
    buttons, tips = read_picture(svg, P)
    if not P.need(len(buttons) == EXAMPLE_PLACES, f"{where}: {len(buttons)} readable buttons, not {EXAMPLE_PLACES}"):
        return
    tapped = [b for b in buttons if b[2]]
    if not P.need(len(tapped) == 1, f"{where}: {len(tapped)} buttons drawn as tapped"):
        return
    shown = tapped[0][0]
    check_largest(where, tapped[0][:2], [b[:2] for b in buttons if not b[2]], P)
    if not P.need(len(tips) == 1, f"{where}: {len(tips)} fingertips drawn, not one"):
        return
    (x, y), = tips
    under = [b[0] for b in buttons if (x - b[3][0]) ** 2 + (y - b[3][1]) ** 2 < b[4] ** 2]
    P.need(under == [shown], f"{where}: the fingertip at ({x:g}, {y:g}) is on {under or 'no button'}, "
                             f"not on the green {shown!r} alone")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    parser.add_argument("--example", type=Path,
                        default=Path(__file__).resolve().parent.parent / "largest-game" / "build.py",
                        help="the build file of the how-to-play picture")
    args = parser.parse_args()
    P = Problems()
    base = "Jsons/Largest/"
    content = load(args.assets, base + "Largest_ContentJson.json", P)
    table = load(args.assets, base + "Largest_GameDataJSON.json", P)
    segments = load(args.assets, base + "Largest_SegmentJSON.json", P)
    score = load(args.assets, base + "Largest_ScoreJSON.json", P)
    skill = load(args.assets, base + "SkillTable.json", P)
    if isinstance(content, dict) and isinstance(table, dict):
        sizes, slices_used = check_content(content, table, P)
        check_tables(content, segments, score, skill, sizes, P)
        check_slices(args.assets, slices_used, P)
    with tempfile.TemporaryDirectory() as folder:
        drawn = draw_example(args.example, Path(folder), P)
    if drawn:
        module, svg, png = drawn
        built = args.assets / PICTURE
        if P.need(built.is_file(), f"{PICTURE}: missing"):
            P.need(png == built.read_bytes(), f"{PICTURE}: not what {args.example} draws now (rebuild the assets)")
        check_example(getattr(module, "EXAMPLE", None), getattr(module, "EXAMPLE_TAPPED", None),
                      table if isinstance(table, dict) else {}, P)
        check_picture(svg, P)
    # one line per distinct problem: a member shared by many items is told once
    for problem in list(dict.fromkeys(P.found))[:60]:
        print(problem)
    if P.found:
        print(f"{len(P.found)} problems in Largest's content")
        return 1
    print("Largest's content: all checks pass")
    return 0


if __name__ == "__main__":
    sys.exit(main())
