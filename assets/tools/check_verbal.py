#!/usr/bin/env python3
"""Checks the built content of Analogy and Verbal Odd One Out as their composers will read it.

It reads only the built files and knows nothing of how they were made:

- every member the composers read exists with the right type, at the right position of each item;
- levels, pools, time limits, base points and bonus rows agree; every time limit has one bonus row of
  exactly its length; every segment names only levels that exist, and no pool is used more often in one
  round than it has items (word pools: ten rounds at the heaviest use);
- ids are unique across a game's pools; texts are ASCII; options are distinct after upper-casing; the
  answer index lies among the options; Analogy questions read "A : B :: C : ?";
- every picture an item names exists (Analogy: a frame of the five sheets; Odd One Out: a file in the
  folder its name points to), white on transparent, and the options of an item look different;
- picture answers are worked out again from the figures the names spell: for an analogy every reading
  of the change from A to B must give C the same answer, and for an odd one out exactly one option may
  stand alone under any feature or pair of features.
"""

from __future__ import annotations

import argparse
import itertools
import json
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

from qbassets.checks import is_int, is_number

MIN_LEVELS = 10
MIN_POOL = 15
ROUND_QUESTIONS = 15          # the composers always compose fifteen questions
WORD_ROUNDS = 10              # a word pool lasts ten rounds at its heaviest use
MAX_OPTION_BYTES = 32
MAX_LINE_BYTES = 30

ANALOGY = {
    "name": "Analogy",
    "dir": "Jsons/VerbalAnology",
    "verbal": "Content.json",
    "picture": "VA_Ncontent.json",
    "sheets": ["NonVerbalAnalogyImages/AN_QuestionSheet_1.plist", "NonVerbalAnalogyImages/AN_QuestionSheet_2.plist",
               "NonVerbalAnalogyImages/AN_QuestionSheet_3.plist", "NonVerbalAnalogyImages/AN_AnswerSheet_1.plist",
               "NonVerbalAnalogyImages/AN_AnswerSheet_2.plist"],
    "min_words": 450,
    "min_pictures": 150,
}
ODD = {
    "name": "Verbal Odd One Out",
    "dir": "Jsons/VerbalOddOneOut",
    "verbal": "VO_content.json",
    "picture": "VO_Ncontent.json",
    "images": "OddOneOut_Nimgs",
    "min_words": 450,
    "min_pictures": 150,
}

FIGURE = re.compile(r"^([A-Z]+)_R([0-7])_M([01])_F([SOH])_N([1-4])$")
# Shapes with no symmetry at all: only these may be turned or mirrored.
UNSYMMETRIC = {"ELL", "PEE", "EFF", "FLAG", "DART"}
SYMMETRIC = {"CIRCLE", "SQUARE", "TRIANGLE", "DIAMOND", "HEXAGON", "PENTAGON", "STAR", "CROSS"}


class Report:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def check(self, ok, message):
        if ok:
            self.passed += 1
        else:
            self.failures.append(message)
        return ok


def load_json(path: Path, report: Report):
    def hook(pairs):
        out = {}
        for key, value in pairs:
            if key in out:
                raise ValueError(f"member {key!r} twice")
            out[key] = value
        return out
    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=hook)
    except (OSError, ValueError) as error:
        report.check(False, f"{path}: {error}")
        return None


def ascii_text(v):
    return isinstance(v, str) and v != "" and all(32 <= ord(ch) < 127 for ch in v)


# --- pictures ----------------------------------------------------------------------------------------------

def decode_png(data: bytes):
    """Width, height and RGBA rows of an 8-bit RGBA or RGB PNG without interlacing."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour {colour})")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    zero = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if line == zero and (kind in (0, 1) or prev == zero):
            pass                                   # a clear row stays clear
        elif line == zero and kind == 2:
            line = bytearray(prev)
        else:
            line = unfilter(kind, line, prev, channels, stride)
        if channels == 3:
            rows.append(b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        else:
            rows.append(bytes(line))
        prev = line
    return width, height, rows


def unfilter(kind, line, prev, channels, stride):
    """Undoes one row's filter (none, sub, up, average or Paeth)."""
    if kind == 2:
        return bytearray((x + y) & 255 for x, y in zip(line, prev))
    for i in range(stride):
        left = line[i - channels] if i >= channels else 0
        if kind == 1:
            line[i] = (line[i] + left) & 255
        elif kind == 3:
            line[i] = (line[i] + (left + prev[i]) // 2) & 255
        elif kind == 4:
            up = prev[i]
            upleft = prev[i - channels] if i >= channels else 0
            p = left + up - upleft
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
            line[i] = (line[i] + (left if pa <= pb and pa <= pc else (up if pb <= pc else upleft))) & 255
    return line


class Image:
    """A picture or a frame of a sheet: its alpha mask and whether every visible pixel is white."""

    def __init__(self, rows, x, y, w, h):
        self.w, self.h = w, h
        alpha, white = [], True
        for row in rows[y:y + h]:
            part = row[4 * x:4 * (x + w)]
            for i in range(0, len(part), 4):
                a = part[i + 3]
                alpha.append(a)
                if a and part[i:i + 3] != b"\xff\xff\xff":
                    white = False
        self.alpha = bytes(alpha)
        self.white = white
        self.visible = sum(1 for a in alpha if a > 127)

    def differs(self, other) -> bool:
        if (self.w, self.h) != (other.w, other.h):
            return True
        changed = sum(1 for a, b in zip(self.alpha, other.alpha) if (a > 127) != (b > 127))
        return changed >= max(0.004 * self.w * self.h, 0.08 * min(self.visible, other.visible))


def read_plist(path: Path):
    root = ET.fromstring(path.read_text(encoding="utf-8"))

    def as_dict(element):
        kids = list(element)
        return {k.text: v for k, v in zip(kids[0::2], kids[1::2])}

    top = as_dict(root[0])
    frames = {}
    for name, entry in as_dict(top["frames"]).items():
        numbers = [int(n) for n in re.findall(r"-?\d+", as_dict(entry)["frame"].text)]
        frames[name] = tuple(numbers)
    texture = as_dict(top["metadata"])["textureFileName"].text
    return frames, path.parent / texture


# --- figures -----------------------------------------------------------------------------------------------

def figure(name: str):
    m = FIGURE.match(name)
    if not m:
        return None
    shape, rot, mir, fill, count = m.groups()
    return shape, int(rot), int(mir), fill, int(count)


def pose_map(rot, mir):
    """A pose as what it does to the eight compass directions (0 up, counted clockwise)."""
    return tuple(((-i if mir else i) + rot) % 8 for i in range(8))


def compose(outer, inner):
    return tuple(outer[inner[i]] for i in range(8))


def inverse(p):
    out = [0] * 8
    for i, v in enumerate(p):
        out[v] = i
    return tuple(out)


ALL_POSES = {pose_map(r, m): (r, m) for r in range(8) for m in (0, 1)}


def pose_readings(a, b, c):
    """C's pose under every turn or mirror of the whole picture that takes A to B, and under the same
    change seen in the figure's own frame."""
    pa, pb, pc = pose_map(*a), pose_map(*b), pose_map(*c)
    out = set()
    for g in ALL_POSES:
        if compose(g, pa) == pb:
            out.add(ALL_POSES[compose(g, pc)])
    out.add(ALL_POSES[compose(pc, compose(inverse(pa), pb))])
    return out


def count_readings(x, y, n):
    out = {n + (y - x)}
    if y == 2 * x:
        out.add(2 * n)
    if y == 3 * x:
        out.add(3 * n)
    if 2 * y == x and n % 2 == 0:
        out.add(n // 2)
    return {v for v in out if 1 <= v <= 4}


def fill_readings(x, y, n):
    out = set()
    for image in itertools.product("SOH", repeat=3):
        table = dict(zip("SOH", image))
        if table[x] == y:
            out.add(table[n])
    return out


def check_figure_poses(where, figs, report):
    ok = True
    for f in figs:
        if f[0] in SYMMETRIC:
            ok &= report.check((f[1], f[2]) == (0, 0), f"{where}: symmetric shape {f[0]} is turned or mirrored")
        else:
            ok &= report.check(f[0] in UNSYMMETRIC, f"{where}: unknown shape {f[0]}")
    return ok


def analogy_answers(a, b, c):
    if (a[0] in SYMMETRIC) != (c[0] in SYMMETRIC) or (a[0] in SYMMETRIC) != (b[0] in SYMMETRIC):
        return set()
    poses = {(0, 0)} if a[0] in SYMMETRIC else pose_readings(a[1:3], b[1:3], c[1:3])
    return {(c[0], r, m, f, n) for r, m in poses
            for f in fill_readings(a[3], b[3], c[3]) for n in count_readings(a[4], b[4], c[4])}


def odd_loners(figs):
    feats = [lambda f: f[0], lambda f: f[1], lambda f: f[2], lambda f: f[3], lambda f: f[4],
             lambda f: f[1] % 2, lambda f: f[1] % 4, lambda f: f[4] % 2, lambda f: f[0] in SYMMETRIC,
             lambda f: (f[1], f[2])]
    readings = feats + [lambda f, p=p, q=q: (p(f), q(f)) for p, q in itertools.combinations(feats, 2)]
    out = set()
    for read in readings:
        values = [read(f) for f in figs]
        for i, v in enumerate(values):
            rest = values[:i] + values[i + 1:]
            if v not in rest and len(set(rest)) == 1:
                out.add(i)
    return out


# --- files -------------------------------------------------------------------------------------------------

def check_content(game, kind, doc, report, verbal_rounds=True):
    """Level list, time limits and pools of one content file; returns {level: pool} and the time limits."""
    where = f"{game['name']} {game[kind]}"
    letter = "V" if kind == "verbal" else "N"
    if not report.check(isinstance(doc, dict), f"{where}: not an object"):
        return {}, []
    totals = doc.get("Total Questions")
    times = doc.get("AttemptTime")
    report.check(isinstance(totals, list) and all(is_int(t) for t in totals), f"{where}: 'Total Questions' not ints")
    report.check(isinstance(times, list) and all(is_number(t) for t in times), f"{where}: 'AttemptTime' not numbers")
    if not isinstance(totals, list) or not isinstance(times, list):
        return {}, []
    levels = doc.get("TotalDiffObjects", len(totals))
    report.check(is_int(levels) and levels == len(totals), f"{where}: 'TotalDiffObjects' is not the level count")
    report.check(len(totals) >= MIN_LEVELS, f"{where}: {len(totals)} levels, fewer than {MIN_LEVELS}")
    report.check(len(times) == len(totals), f"{where}: {len(times)} time limits for {len(totals)} levels")
    for t in times:
        report.check(is_number(t) and t == int(t) and t >= 2, f"{where}: time limit {t} is not a whole number of seconds")
    if kind == "verbal" and verbal_rounds:
        rounds = doc.get("TotalRounds")
        report.check(is_int(rounds) and 1 <= rounds <= ROUND_QUESTIONS, f"{where}: 'TotalRounds' {rounds!r}")
    pools = {}
    for k in range(1, len(totals) + 1):
        pool = doc.get(f"{letter}{k}")
        if not report.check(isinstance(pool, list), f"{where}: pool {letter}{k} missing"):
            continue
        report.check(len(pool) >= MIN_POOL, f"{where}: pool {letter}{k} holds {len(pool)} items")
        report.check(totals[k - 1] == len(pool), f"{where}: 'Total Questions' says {totals[k - 1]} for {letter}{k}")
        pools[k] = pool
    extra = [key for key in doc if re.fullmatch(rf"{letter}\d+", key) and int(key[1:]) not in pools]
    report.check(not extra, f"{where}: pools {extra} lie beyond the counted levels")
    return pools, times


def check_options(where, options, answer, report, max_bytes=MAX_OPTION_BYTES):
    report.check(all(ascii_text(o) for o in options), f"{where}: an option is empty or not ASCII")
    upper = [o.upper() if isinstance(o, str) else o for o in options]
    report.check(len(set(upper)) == len(upper), f"{where}: options repeat after upper-casing")
    report.check(all(isinstance(o, str) and len(o) <= max_bytes for o in options), f"{where}: an option is too long")
    report.check(is_int(answer) and 1 <= answer <= len(options), f"{where}: answer index {answer!r} out of range")


def analogy_question_lines(text):
    """The two lines the question is shown in: split at the second colon, resumed from the next space."""
    line1, line2, colons, dropping = "", "", 0, False
    for ch in text:
        if colons < 2:
            if ch == ":":
                colons += 1
                if colons == 2:
                    dropping = True
                    continue
            line1 += ch
        elif dropping:
            if ch == " ":
                dropping = False
                line2 += ch
        else:
            line2 += ch
    return line1.upper(), line2.upper()


def check_analogy_words(pools, report):
    seen = {}
    for level, pool in pools.items():
        for item in pool:
            where = f"Analogy V{level} item {item[0] if item and isinstance(item, list) else '?'}"
            if not report.check(isinstance(item, list) and len(item) == 7, f"{where}: not [id, answer, question, 4 options]"):
                continue
            cid, answer, question, *options = item
            report.check(is_int(cid), f"{where}: id is not an int")
            report.check(ascii_text(question), f"{where}: question is not ASCII text")
            if isinstance(question, str):
                report.check(re.fullmatch(r"[^:]+ : [^:]+ :: [^:]+ : \?", question) is not None,
                             f"{where}: question {question!r} does not read 'A : B :: C : ?'")
                one, two = analogy_question_lines(question)
                report.check(one.strip() and two.strip() and len(one) <= MAX_LINE_BYTES and len(two) <= MAX_LINE_BYTES,
                             f"{where}: question lines {one!r} / {two!r}")
                key = question.upper()
                report.check(key not in seen, f"{where}: the question {question!r} is asked twice")
                seen[key] = where
                c_term = question.split("::")[1].split(":")[0].strip().upper()
                report.check(all(isinstance(o, str) and o.upper() != c_term for o in options),
                             f"{where}: an option repeats the question's third word")
            check_options(where, options, answer, report)


def check_odd_words(pools, report):
    seen = set()
    for level, pool in pools.items():
        for item in pool:
            where = f"Odd One Out V{level} item {item[0] if item and isinstance(item, list) else '?'}"
            if not report.check(isinstance(item, list) and len(item) in (6, 7), f"{where}: not [id, answer, 4 or 5 options]"):
                continue
            cid, answer, *options = item
            report.check(is_int(cid), f"{where}: id is not an int")
            check_options(where, options, answer, report, max_bytes=24)
            key = frozenset(o.upper() for o in options if isinstance(o, str))
            report.check(key not in seen, f"{where}: the same options are asked twice")
            seen.add(key)


def sheet_frames(assets, sheets, report):
    frames = {}
    for plist in sheets:
        path = assets / plist
        if not report.check(path.is_file(), f"sheet {plist} missing"):
            continue
        try:
            found, texture = read_plist(path)
            width, height, rows = decode_png(texture.read_bytes())
        except (ValueError, OSError, KeyError, IndexError) as error:
            report.check(False, f"{plist}: {error}")
            continue
        for name, (x, y, w, h) in found.items():
            report.check(name not in frames, f"frame {name} is in two sheets")
            if report.check(x + w <= width and y + h <= height, f"{plist}: frame {name} leaves the sheet"):
                frames[name] = Image(rows, x, y, w, h)
    return frames


def check_analogy_pictures(pools, frames, report):
    for level, pool in pools.items():
        for item in pool:
            where = f"Analogy N{level} item {item[0] if item and isinstance(item, list) else '?'}"
            if not report.check(isinstance(item, list) and len(item) == 8,
                                f"{where}: not [id, note, answer, question picture, 4 option pictures]"):
                continue
            cid, note, answer, question, *options = item
            report.check(is_int(cid) and isinstance(note, str), f"{where}: id or note of the wrong type")
            report.check(is_int(answer) and 1 <= answer <= 4, f"{where}: answer index {answer!r}")
            names = [question] + options
            if not report.check(all(isinstance(n, str) and n and n == n.upper() and n.isascii() for n in names),
                                f"{where}: a picture name is not upper-case ASCII"):
                continue
            report.check(len(set(options)) == 4, f"{where}: options repeat")
            images = []
            for n in names:
                image = frames.get(n + ".png")
                if report.check(image is not None, f"{where}: no frame {n}.png in the sheets"):
                    report.check(image.white and image.visible > 0, f"{where}: {n}.png is not white on transparent")
                    images.append(image)
            if len(images) == 5:
                report.check(images[0].w <= 600 and images[0].h <= 360, f"{where}: question picture too large")
                shown = images[1:]
                report.check(all(i.w <= 170 and i.h <= 170 for i in shown), f"{where}: option picture too large")
                report.check(all(x.differs(y) for x, y in itertools.combinations(shown, 2)),
                             f"{where}: two options look the same")
            # The answer, from the figures the note and the names spell.
            fields = dict(part.split("=", 1) for part in note.split() if "=" in part) if isinstance(note, str) else {}
            figs = [figure(fields.get(k, "")) for k in "ABC"]
            opts = [figure(o[len("AN_O_"):]) if o.startswith("AN_O_") else None for o in options]
            if not report.check(all(figs) and all(opts), f"{where}: figures cannot be read from the note and names"):
                continue
            if not check_figure_poses(where, figs + opts, report):
                continue
            a, b, c = figs
            report.check(a[0] != c[0] or a[1:3] != c[1:3], f"{where}: C repeats A")
            found = analogy_answers(a, b, c)
            report.check(len(found) == 1, f"{where}: the change from A to B gives C {len(found)} answers")
            right = [i for i, o in enumerate(opts) if o in found]
            report.check(right == [answer - 1], f"{where}: options {right} fit, answer index is {answer}")
            report.check(b != a, f"{where}: B repeats A")


def odd_image_path(images_dir, name):
    folder = name[4:].split("_", 1)[0]
    if folder.startswith("0"):
        folder = folder[1:2]
    return f"{images_dir}/{folder}/{name}.png"


def check_odd_pictures(assets, pools, report):
    cache = {}
    for level, pool in pools.items():
        for item in pool:
            where = f"Odd One Out N{level} item {item[0] if item and isinstance(item, list) else '?'}"
            if not report.check(isinstance(item, list) and len(item) in (7, 8),
                                f"{where}: not [id, note, answer, 4 or 5 option pictures]"):
                continue
            cid, _, answer, *options = item
            report.check(is_int(cid), f"{where}: id is not an int")
            report.check(is_int(answer) and 1 <= answer <= len(options), f"{where}: answer index {answer!r}")
            if not report.check(all(isinstance(n, str) and len(n) > 5 and n == n.upper() and n.isascii()
                                    and n[4] != "_" for n in options),
                                f"{where}: a picture name is not upper-case ASCII with a folder"):
                continue
            report.check(len(set(options)) == len(options), f"{where}: options repeat")
            images = []
            for n in options:
                rel = odd_image_path(ODD["images"], n)
                if rel not in cache:
                    path = assets / rel
                    if path.is_file():
                        w, h, rows = decode_png(path.read_bytes())
                        cache[rel] = Image(rows, 0, 0, w, h)
                    else:
                        cache[rel] = None
                image = cache[rel]
                if report.check(image is not None, f"{where}: {rel} missing"):
                    report.check(image.white and image.visible > 0, f"{where}: {rel} is not white on transparent")
                    report.check(image.w <= 280 and image.h <= 280, f"{where}: {rel} is too large for its button")
                    images.append(image)
            if len(images) == len(options):
                report.check(all(x.differs(y) for x, y in itertools.combinations(images, 2)),
                             f"{where}: two options look the same")
            figs = [figure(n[7:]) if re.match(r"VON_\d\d_", n) else None for n in options]
            if not report.check(all(figs), f"{where}: figures cannot be read from the names"):
                continue
            if not check_figure_poses(where, figs, report):
                continue
            loners = odd_loners(figs)
            report.check(loners == {answer - 1} if is_int(answer) else False,
                         f"{where}: options standing alone {sorted(i + 1 for i in loners)}, answer {answer}")


def check_score(game, score, times, report):
    where = f"{game['name']} Score.json"
    if not report.check(isinstance(score, dict), f"{where}: not an object"):
        return
    for letter, bonus in (("V", "VBonus"), ("N", "NBonus")):
        points = score.get(letter)
        limits = times[letter]
        report.check(isinstance(points, list) and len(points) == len(limits) and all(is_int(p) and p > 0 for p in points),
                     f"{where}: '{letter}' needs a positive int per level")
        if isinstance(points, list):
            report.check(points == sorted(points), f"{where}: '{letter}' base points fall with the level")
        rows = score.get(bonus)
        if not report.check(isinstance(rows, list) and all(isinstance(r, list) and all(is_number(x) for x in r) for r in rows),
                            f"{where}: '{bonus}' is not a list of number rows"):
            continue
        for t in sorted(set(limits)):
            fitting = [r for r in rows if len(r) == t]
            report.check(len(fitting) == 1, f"{where}: {len(fitting)} '{bonus}' rows of length {t}")
        for r in rows:
            report.check(all(0 <= x <= 2 for x in r) and r == sorted(r, reverse=True),
                         f"{where}: a '{bonus}' row does not fall from at most 2 to at least 0")
            report.check(len(r) in set(int(t) for t in limits), f"{where}: a '{bonus}' row of length {len(r)} serves no level")


def check_segments(game, segments, pools, report, total_rounds):
    where = f"{game['name']} Segment.json"
    if not report.check(isinstance(segments, dict) and segments, f"{where}: not an object of segments"):
        return
    names = list(segments)
    report.check(names == [str(i) for i in range(1, len(names) + 1)], f"{where}: segments are not numbered 1, 2, ...")
    used = set()
    for name, segment in segments.items():
        codes = segment.get("Difficulty") if isinstance(segment, dict) else None
        if not report.check(isinstance(codes, list) and len(codes) >= max(total_rounds, 1),
                            f"{where}: segment {name} has no list of {total_rounds} codes"):
            continue
        uses = {}
        for q in range(ROUND_QUESTIONS):
            code = codes[q % len(codes)]
            m = re.fullmatch(r"([VN])([1-9]\d*)", code) if isinstance(code, str) else None
            if not report.check(m is not None, f"{where}: segment {name} code {code!r}"):
                continue
            key = (m.group(1), int(m.group(2)))
            if report.check(key[1] in pools[key[0]], f"{where}: segment {name} names missing level {code}"):
                uses[key] = uses.get(key, 0) + 1
                used.add(key)
        for (letter, level), n in uses.items():
            size = len({item[0] for item in pools[letter][level] if isinstance(item, list) and item})
            need = n * WORD_ROUNDS if letter == "V" else n
            report.check(size >= need, f"{where}: segment {name} asks {letter}{level} {n} times; its pool holds {size}")
    for letter in "VN":
        for level in pools[letter]:
            report.check((letter, level) in used, f"{where}: no segment asks level {letter}{level}")


def check_game(assets: Path, game, report):
    base = assets / game["dir"]
    verbal = load_json(base / game["verbal"], report)
    picture = load_json(base / game["picture"], report)
    score = load_json(base / "Score.json", report)
    segments = load_json(base / "Segment.json", report)
    if None in (verbal, picture, score, segments):
        return
    vpools, vtimes = check_content(game, "verbal", verbal, report)
    npools, ntimes = check_content(game, "picture", picture, report)
    words = sum(len(p) for p in vpools.values())
    pics = sum(len(p) for p in npools.values())
    report.check(words >= game["min_words"], f"{game['name']}: {words} word items, fewer than {game['min_words']}")
    report.check(pics >= game["min_pictures"], f"{game['name']}: {pics} picture items, fewer than {game['min_pictures']}")
    ids = [item[0] for pool in list(vpools.values()) + list(npools.values()) for item in pool
           if isinstance(item, list) and item]
    report.check(len(ids) == len(set(ids)), f"{game['name']}: content ids repeat across pools")
    if game is ANALOGY:
        check_analogy_words(vpools, report)
        check_analogy_pictures(npools, sheet_frames(assets, game["sheets"], report), report)
    else:
        check_odd_words(vpools, report)
        check_odd_pictures(assets, npools, report)
    check_score(game, score, {"V": vtimes, "N": ntimes}, report)
    check_segments(game, segments, {"V": vpools, "N": npools}, report, verbal.get("TotalRounds", 15))
    print(f"{game['name']}: {words} word items in {len(vpools)} levels, {pics} picture items in {len(npools)} levels, "
          f"{len(segments)} segments")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", required=True, type=Path, help="the built assets folder")
    args = parser.parse_args()
    report = Report()
    for game in (ANALOGY, ODD):
        check_game(args.assets, game, report)
    for failure in report.failures[:200]:
        print(f"FAIL {failure}")
    if len(report.failures) > 200:
        print(f"... and {len(report.failures) - 200} more")
    print(f"{report.passed} checks passed, {len(report.failures)} failed")
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
