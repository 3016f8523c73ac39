#!/usr/bin/env python3
"""Checks the built content of the three focus games, Zuvara Zud (16), Vuzovedi Ruve (15) and Zuzi Raro (23).

It reads only the built files. Zuvara Zud: every board is a partition of its grid with one strictly largest
group, no more groups than colour codes, ids unique, difficulties that rise; the colour codes far apart from each
other, from white and from the tapped grey, also as red-green blind eyes see them; the sets play difficulties
1, 2, 3 ... in order; every pool serves ten games of the set that leans on it most, and a two-player round names a
position for every level; the points, lives and bonus tables. Vuzovedi Ruve: every set starts at four dots, rises
to at most sixteen and has the three levels that repeat; every count is paid and the largest still finds room on
screen. Zuzi Raro: six image sets or more of four cards, each the size and outline of the shared veil, whose
signs and colours stay apart at the back of the pile under the veil; each phase's question list holds only its
categories, evenly, in short runs, and outlasts five answers a second; the scores, streak bonuses and life bonus.
"""

import argparse
import json
import random
import struct
import sys
import zlib
from collections import Counter
from pathlib import Path

from qbassets.checks import Problems, is_int


def int_list(v):
    return isinstance(v, list) and all(is_int(x) for x in v)


def load(root, name, P):
    path = root / name
    if not P.need(path.is_file(), f"{name}: missing"):
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (ValueError, UnicodeDecodeError) as error:
        P.need(False, f"{name}: does not parse ({error})")
        return None


# --- colours ---------------------------------------------------------------------------------------------------

def _linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _lab_of_linear(r, g, b):
    x = 0.4124 * r + 0.3576 * g + 0.1805 * b
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = 0.0193 * r + 0.1192 * g + 0.9505 * b

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x / 0.95047), f(y), f(z / 1.08883)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


# red-green blind sight, as linear-light matrices over sRGB primaries (Viénot, Brettel and Mollon, 1999)
SIGHTS = {
    "normal": None,
    "protan": ((0.1124, 0.8876, 0.0), (0.1124, 0.8876, 0.0), (0.0040, -0.0040, 1.0)),
    "deutan": ((0.2927, 0.7073, 0.0), (0.2927, 0.7073, 0.0), (-0.0223, 0.0223, 1.0)),
}


def lab(rgb, sight):
    lin = [_linear(c) for c in rgb]
    m = SIGHTS[sight]
    if m:
        lin = [max(0.0, min(1.0, sum(m[i][k] * lin[k] for k in range(3)))) for i in range(3)]
    return _lab_of_linear(*lin)


def distance(a, b, sight):
    return sum((p - q) ** 2 for p, q in zip(lab(a, sight), lab(b, sight))) ** 0.5


# --- Zuvara Zud ------------------------------------------------------------------------------------------------

ZZ = "Jsons/ZuvaraZud/"
ZZ_DIFFICULTIES = 11
ZZ_BOARD = 550                  # the play area's side in design units
ZZ_SMALLEST_TILE = 60           # a tile a finger can still hit
TAPPED_GREY = (221, 222, 226)
WHITE = (255, 255, 255)
APART = {"normal": 40, "protan": 15, "deutan": 15}   # least distance between two colour codes (CIE 1976)
APART_FROM_PAGE = 25            # from white and from the tapped grey, in every sight
GAMES_WITHOUT_REPEAT = 10
FASTEST_BOARD_SECONDS = 1       # the fastest a board is seen, answered and replaced
CREATOR_STEPS = 17              # the two-player creator walks this many set entries


def zz_colours(codes, P):
    if not P.need(isinstance(codes, list) and len(codes) >= 2, "ZuvaraZud: ColourCodes is not a list of codes"):
        return 0
    rgb = []
    for code in codes:
        if P.need(int_list(code) and len(code) >= 3 and all(0 <= c <= 255 for c in code[:3]),
                  f"ZuvaraZud: colour code {code} is not three bytes"):
            rgb.append(tuple(code[:3]))
    for sight, least in APART.items():
        for i, a in enumerate(rgb):
            for b in (WHITE, TAPPED_GREY):
                P.need(distance(a, b, sight) >= APART_FROM_PAGE,
                       f"ZuvaraZud: colour {a} is too near {b} ({sight} sight)")
            for c in rgb[i + 1:]:
                P.need(distance(a, c, sight) >= least, f"ZuvaraZud: colours {a} and {c} are too near ({sight} sight)")
    return len(rgb)


def zz_board(d, item, colours, P):
    """The board's grid size, group count and the lead of its largest group over the next (a share of the
    largest), or None."""
    where = f"ZuvaraZud: pool {d} item {item[:2] if isinstance(item, list) else item}"
    if not P.need(isinstance(item, list) and len(item) >= 3 and is_int(item[0]) and is_int(item[1]),
                  f"{where}: not [id, n, group, ...]"):
        return None
    n, groups = item[1], item[2:]
    if not P.need(n >= 2 and ZZ_BOARD / n >= ZZ_SMALLEST_TILE, f"{where}: grid size {n}"):
        return None
    if not P.need(all(int_list(g) and g for g in groups), f"{where}: a group is not a list of tile numbers"):
        return None
    tiles = [t for g in groups for t in g]
    P.need(sorted(tiles) == list(range(1, n * n + 1)), f"{where}: the groups do not cover the grid once each")
    P.need(len(groups) <= colours, f"{where}: {len(groups)} groups, more than the colour codes")
    sizes = sorted((len(g) for g in groups), reverse=True)
    lead = sizes[0] - sizes[1] if len(sizes) > 1 else sizes[0]
    P.need(lead >= 1, f"{where}: two groups share the largest size")
    return n, len(groups), lead / sizes[0]


def zz_level_list(counts):
    return [d for d, c in enumerate(counts, 1) for _ in range(c)]


def check_zuvarazud(root, P):
    data = load(root, ZZ + "DorudUza_GroupDataJSON.json", P)
    sets = load(root, ZZ + "DorudUza_GroupDataSetJSON.json", P)
    score = load(root, ZZ + "DorudUza_ScoreJSON.json", P)
    if not (isinstance(data, dict) and isinstance(sets, list) and isinstance(score, dict)):
        P.need(False, "ZuvaraZud: a content file has the wrong root")
        return
    head = ["ColourCodes", "TotalQuestions", "Lives", "Time", "TotalDifficulties"]
    D = data.get("TotalDifficulties")
    P.need(D == ZZ_DIFFICULTIES, f"ZuvaraZud: TotalDifficulties is {D!r}, not {ZZ_DIFFICULTIES}")
    D = D if is_int(D) else ZZ_DIFFICULTIES
    P.need(list(data) == head + [str(d) for d in range(1, D + 1)], f"ZuvaraZud: members {list(data)[:8]}...")
    colours = zz_colours(data.get("ColourCodes"), P)
    lives = (data.get("Lives") or [0])[0]
    seconds = (data.get("Time") or [0])[0]
    P.need(is_int(lives) and 1 <= lives <= 6, f"ZuvaraZud: lives {lives!r} (the heart row holds 6)")
    P.need(is_int(seconds) and seconds > 0, f"ZuvaraZud: game time {seconds!r} is not whole seconds")
    totals = data.get("TotalQuestions")
    P.need(int_list(totals) and len(totals) == D, "ZuvaraZud: TotalQuestions has no entry per difficulty")

    ids, pools, shape = Counter(), {}, {}
    for d in range(1, D + 1):
        pool = data.get(str(d))
        if not P.need(isinstance(pool, list) and pool, f"ZuvaraZud: pool {d} missing or empty"):
            continue
        pools[d] = len(pool)
        if int_list(totals) and len(totals) >= d:
            P.need(totals[d - 1] == len(pool), f"ZuvaraZud: TotalQuestions[{d - 1}] is not the size of pool {d}")
        seen, boards = set(), []
        for item in pool:
            b = zz_board(d, item, colours, P)
            if b:
                ids[item[0]] += 1
                boards.append(b)
                layout = frozenset(frozenset(g) for g in item[2:])
                P.need(layout not in seen, f"ZuvaraZud: pool {d} item {item[0]} repeats a board")
                seen.add(layout)
        if boards:
            shape[d] = (min(b[0] for b in boards), max(b[0] for b in boards),
                        sum(b[1] for b in boards) / len(boards), sum(b[2] for b in boards) / len(boards))
    P.need(all(c == 1 for c in ids.values()), "ZuvaraZud: a content id is used twice")
    # difficulties rise: no smaller grid, no fewer groups and no wider lead than the difficulty below
    for d in range(2, D + 1):
        if d in shape and d - 1 in shape:
            lo, hi = shape[d - 1], shape[d]
            # the lead may widen only where the grid or the groups grow
            P.need(hi[0] >= lo[1] and hi[2] >= lo[2] and (hi[0] > lo[1] or hi[2] > lo[2] or hi[3] < lo[3]),
                   f"ZuvaraZud: difficulty {d} is no harder than {d - 1}")

    # sets, as both composers and the two-player creator read them
    set_ids = Counter()
    need = Counter()
    for s in sets:
        where = f"ZuvaraZud: set {s[:1] if isinstance(s, list) else s}"
        if not P.need(isinstance(s, list) and len(s) >= 2 and is_int(s[0]) and all(int_list(e) for e in s[1:]),
                      f"{where}: not [id, [difficulty, count], ...]"):
            continue
        set_ids[s[0]] += 1
        entries = s[1:]
        P.need(3 <= len(entries) <= D, f"{where}: {len(entries)} entries, not 3 to {D}")
        P.need([e[0] for e in entries] == list(range(1, len(entries) + 1)) and all(len(e) == 2 for e in entries),
               f"{where}: entries do not give difficulties 1, 2, 3 ... with one count each")
        counts = [e[1] for e in entries if len(e) == 2]
        if not P.need(all(c >= 1 for c in counts) and len(counts) == len(entries), f"{where}: a count below 1"):
            continue
        levels = zz_level_list(counts)
        wrap = int(len(levels) / 1.5)
        # one game at the fastest pace: the level index runs to the end, then again from the wrap index
        index, seen_boards = 0, Counter()
        for _ in range(int(seconds / FASTEST_BOARD_SECONDS) if is_int(seconds) else 0):
            seen_boards[levels[index]] += 1
            index = index + 1 if index < len(levels) - 1 else wrap
        for d, c in seen_boards.items():
            need[d] = max(need[d], c)
        # the creator's walk: p runs up to the last entry, then back to the third from the end
        p, positions = 0, 0
        for _ in range(CREATOR_STEPS):
            positions += counts[p]
            p = p + 1 if p < len(counts) - 1 else len(counts) - 3
        P.need(positions >= len(levels), f"{where}: a two-player round names fewer positions than levels")
    P.need(all(c == 1 for c in set_ids.values()), "ZuvaraZud: a set id is used twice")
    for d, c in sorted(need.items()):
        P.need(pools.get(d, 0) >= GAMES_WITHOUT_REPEAT * c,
               f"ZuvaraZud: pool {d} holds {pools.get(d, 0)} boards, ten games of one set show {10 * c}")

    P.need(list(score) == ["LifeBonus", "Scores"], f"ZuvaraZud: score members {list(score)}")
    bonus, points = score.get("LifeBonus"), score.get("Scores")
    if P.need(int_list(bonus) and is_int(lives) and len(bonus) >= lives, "ZuvaraZud: LifeBonus does not cover the lives"):
        # entry L - lives is paid: more lives left read an earlier entry, which must be the larger
        paid = [bonus[len(bonus) - k] for k in range(lives, 0, -1)]
        P.need(all(a > b > 0 for a, b in zip(paid, paid[1:])), f"ZuvaraZud: LifeBonus {bonus} does not run best first")
    if P.need(int_list(points) and len(points) >= D, "ZuvaraZud: Scores has no entry per difficulty"):
        P.need(points[0] > 0 and all(a <= b for a, b in zip(points, points[1:])),
               f"ZuvaraZud: Scores {points} do not rise with difficulty")


# --- Vuzovedi Ruve ---------------------------------------------------------------------------------------------

VR = "Jsons/VuzovediRuve/"
VR_FEWEST, VR_MOST = 4, 16
VR_HEARTS = 10
# Dots are placed at random in x 80..549, y 100..949; a place is refused inside the 2.5-times touch ring (64
# units wide) of a dot already placed, so two dots stand at least 80 units apart on one axis.
VR_ZONE_HALF = 64 * 2.5 / 2
VR_TRIALS, VR_DRAWS = 300, 200


def vr_places(k, rng):
    """Whether k dots find their places the game's way, each within VR_DRAWS draws."""
    placed = []
    for _ in range(k):
        for _ in range(VR_DRAWS):
            x, y = 80 + rng.randrange(470), 100 + rng.randrange(850)
            if all(abs(x - px) > VR_ZONE_HALF or abs(y - py) > VR_ZONE_HALF for px, py in placed):
                placed.append((x, y))
                break
        else:
            return False
    return True


def check_vuzovediruve(root, P):
    seg = load(root, VR + "TH_SegmentJSON.json", P)
    score = load(root, VR + "TH_ScoreJSON.json", P)
    if not P.need(isinstance(seg, dict) and isinstance(score, list), "VuzovediRuve: a content file has the wrong root"):
        return
    P.need(list(seg) == ["TotalLifes", "ContentSets"], f"VuzovediRuve: members {list(seg)}")
    lives = seg.get("TotalLifes")
    P.need(int_list(lives) and lives and 1 <= lives[0] <= VR_HEARTS,
           f"VuzovediRuve: TotalLifes {lives!r} (the heart row holds {VR_HEARTS})")
    sets = seg.get("ContentSets")
    if not P.need(isinstance(sets, list) and len(sets) >= 2, "VuzovediRuve: ContentSets holds fewer than two sets"):
        return
    ids, rows, most = Counter(), set(), 0
    for s in sets:
        if not P.need(isinstance(s, list) and len(s) == 2 and is_int(s[0]) and int_list(s[1]),
                      f"VuzovediRuve: set {s!r:.40} is not [id, [dots, ...]]"):
            continue
        ids[s[0]] += 1
        levels = s[1]
        where = f"VuzovediRuve: set {s[0]}"
        P.need(tuple(levels) not in rows, f"{where} repeats another set")
        rows.add(tuple(levels))
        # the last three levels repeat until the lives are gone, so a set needs three at least
        if not P.need(len(levels) >= 3, f"{where}: fewer than three levels"):
            continue
        P.need(all(VR_FEWEST <= k <= VR_MOST for k in levels), f"{where}: a level outside {VR_FEWEST} to {VR_MOST} dots")
        P.need(levels[0] == VR_FEWEST, f"{where}: does not start at {VR_FEWEST} dots")
        P.need(all(a <= b for a, b in zip(levels, levels[1:])), f"{where}: its levels do not rise")
        most = max(most, max(levels))
    P.need(all(c == 1 for c in ids.values()), "VuzovediRuve: a set id is used twice")
    # element k pays a level of k + 4 dots: every count from 4 to 16 has its entry, longer paths pay more
    if P.need(int_list(score) and len(score) >= VR_MOST - VR_FEWEST + 1 and len(score) >= most - 3,
              f"VuzovediRuve: the score array does not cover {VR_FEWEST} to {VR_MOST} dots"):
        P.need(score[0] > 0 and all(a < b for a, b in zip(score, score[1:])),
               f"VuzovediRuve: the points {score} do not rise with the dots")
    rng = random.Random("dot places")
    for k in range(VR_FEWEST, most + 1):
        if not P.need(all(vr_places(k, rng) for _ in range(VR_TRIALS)), f"VuzovediRuve: {k} dots do not find their places"):
            break


# --- Zuzi Raro -------------------------------------------------------------------------------------------------

ZR = "Jsons/ZuziRaro/"
ZR_MEMBERS = ["NewImageTimeFrequency", "ImagesIDSets", "2ImageStackSets", "3ImageStackSets", "4ImageStackSets",
              "2ImageStack", "3ImageStack", "4ImageStack", "Life", "GameTime"]
ZR_IMAGE_SETS = 6
ZR_CATEGORIES = 4
ZR_PILE = 7                     # numbers the first pile takes from the two-category list
ZR_ANSWERS_PER_SECOND = 5
ZR_HEARTS = 10
ZR_BACK_SCALE = 0.36            # the smallest pile picture
ZR_VEIL = ((205, 48, 52), 52)   # the overlay's colour and its opacity at the back of the pile
# Of the light pixels of two cards of a set (the rim, light on every card, left out) at least this share is light on
# one card only: a pip more among two (one of three) still counts as apart, one blob inside another does not.
ZR_SHAPES_APART = 0.3
ZR_FACES_APART = 20             # least colour distance between the mean colours of two cards of a set
ZR_LONGEST_RUN, ZR_LONGEST_SIDE_RUN = 4, 8


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGB or RGBA PNG without interlace."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"PNG of depth {depth}, colour type {colour}, interlace {interlace}")
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride, rows, previous = width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(up - corner), abs(left - corner), abs(left + up - 2 * corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + bpp]) + ((255,) if bpp == 3 else ()) for x in range(width)])
        previous = line
    return width, height, rows


def zr_small(rows, size):
    """The card shrunk to size x size by box averaging, under the veil, as (r, g, b, alpha) floats."""
    n, out = len(rows), []
    colour, opacity = ZR_VEIL
    for j in range(size):
        line = []
        for i in range(size):
            y0, y1, x0, x1 = j * n // size, (j + 1) * n // size, i * n // size, (i + 1) * n // size
            px = [rows[y][x] for y in range(y0, y1) for x in range(x0, x1)]
            a = sum(p[3] for p in px) / len(px)
            rgb = [sum(p[k] * p[3] for p in px) / max(1, a * len(px)) for k in range(3)]
            v = opacity / 255
            line.append(tuple((1 - v) * c + v * colour[k] for k, c in enumerate(rgb)) + (a,))
        out.append(line)
    return out


def zr_cards(root, content, P):
    overlay_path = root / "overlay.png"
    if not P.need(overlay_path.is_file(), "ZuziRaro: overlay.png missing"):
        return
    ow, oh, veil = read_png(overlay_path)
    size = round(ow * ZR_BACK_SCALE)
    for row in content["ImagesIDSets"]:
        small = []
        for key in row:
            name = content.get(key)
            if not P.need(isinstance(name, str) and (root / (name + ".png")).is_file(),
                          f"ZuziRaro: picture key {key!r} names no built picture"):
                continue
            w, h, rows = read_png(root / (name + ".png"))
            if not P.need((w, h) == (ow, oh), f"ZuziRaro: {name}.png is {w} x {h}, the veil {ow} x {oh}"):
                continue
            # the card's outline is the veil's: opaque where the veil is, clear where it is not
            off = sum((rows[y][x][3] > 127) != (veil[y][x][3] > 127) for y in range(h) for x in range(w))
            P.need(off <= 2 * (w + h), f"ZuziRaro: {name}.png does not have the veil's outline ({off} pixels off)")
            small.append((key, zr_small(rows, size)))
        lights = [[p[0] + p[1] + p[2] > 500 and p[3] > 250 for line in card for p in line] for _, card in small]
        common = [all(column) for column in zip(*lights)]
        for i, (ka, a) in enumerate(small):
            for j, (kb, b) in enumerate(small[i + 1:], i + 1):
                both = sum(x and y and not c for x, y, c in zip(lights[i], lights[j], common))
                either = sum((x or y) and not c for x, y, c in zip(lights[i], lights[j], common))
                P.need(either and 1 - both / either >= ZR_SHAPES_APART,
                       f"ZuziRaro: the signs of {ka} and {kb} are too alike at scale {ZR_BACK_SCALE}")
                mean_a = [sum(p[k] for l in a for p in l) / size ** 2 for k in range(3)]
                mean_b = [sum(p[k] for l in b for p in l) / size ** 2 for k in range(3)]
                P.need(distance(mean_a, mean_b, "normal") >= ZR_FACES_APART,
                       f"ZuziRaro: the colours of {ka} and {kb} are too alike")


def zr_runs(numbers):
    same = side = longest_same = longest_side = 1
    for a, b in zip(numbers, numbers[1:]):
        same = same + 1 if a == b else 1
        side = side + 1 if a % 2 == b % 2 else 1
        longest_same, longest_side = max(longest_same, same), max(longest_side, side)
    return longest_same, longest_side


def check_zuziraro(root, P):
    content = load(root, ZR + "Content.json", P)
    score = load(root, ZR + "Score.json", P)
    if not P.need(isinstance(content, dict) and isinstance(score, dict), "ZuziRaro: a content file has the wrong root"):
        return
    P.need(list(content)[:len(ZR_MEMBERS)] == ZR_MEMBERS, f"ZuziRaro: members {list(content)[:10]}")
    lives, seconds, times = content.get("Life"), content.get("GameTime"), content.get("NewImageTimeFrequency")
    P.need(is_int(lives) and 1 <= lives <= ZR_HEARTS, f"ZuziRaro: Life {lives!r} (the heart row holds {ZR_HEARTS})")
    if not P.need(is_int(seconds) and seconds > 0, f"ZuziRaro: GameTime {seconds!r} is not whole seconds"):
        return
    if not P.need(int_list(times) and len(times) >= 2 and 0 < times[0] < times[1] < seconds,
                  f"ZuziRaro: NewImageTimeFrequency {times!r}: the third category must come before the fourth"):
        return
    # answers each phase's list must serve: its seconds, one more in which the index restarts, the first pile
    phase_seconds = {2: seconds - times[1], 3: times[1] - times[0], 4: times[0]}

    rows = content.get("ImagesIDSets")
    if P.need(isinstance(rows, list) and len(rows) >= ZR_IMAGE_SETS and
              all(isinstance(r, list) and len(r) == ZR_CATEGORIES and all(isinstance(k, str) for k in r) for r in rows),
              f"ZuziRaro: ImagesIDSets is not {ZR_IMAGE_SETS} or more sets of {ZR_CATEGORIES} picture keys"):
        keys = [k for r in rows for k in r]
        P.need(len(set(keys)) == len(keys), "ZuziRaro: a picture key stands in two image sets")
        P.need(not set(keys) & set(ZR_MEMBERS), "ZuziRaro: a picture key is also a content member")
        P.need(list(content)[len(ZR_MEMBERS):] == list(dict.fromkeys(keys)), "ZuziRaro: picture members do not follow the keys")
        pictures = [content.get(k) for k in keys]
        P.need(len(set(pictures)) == len(pictures), "ZuziRaro: two keys name one picture")
        zr_cards(root, content, P)

    counts, first = {}, 1
    for k in (2, 3, 4):
        stacks = content.get(f"{k}ImageStack")
        if not P.need(isinstance(stacks, list) and stacks, f"ZuziRaro: {k}ImageStack missing or empty"):
            return
        counts[k] = (first, first + len(stacks) - 1)
        first += len(stacks)
        for entry in stacks:
            P.need(isinstance(entry, list) and len(entry) == 2 and int_list(entry[1]) and entry[1]
                   and all(1 <= n <= k for n in entry[1]),
                   f"ZuziRaro: a stack of {k}ImageStack is not [id, [category 1 to {k}, ...]]")
    set_ids = Counter()
    for k in (2, 3, 4):
        sets = content.get(f"{k}ImageStackSets")
        stacks = content[f"{k}ImageStack"]
        low, high = counts[k]
        if not P.need(isinstance(sets, list) and sets, f"ZuziRaro: {k}ImageStackSets missing or empty"):
            continue
        need = ZR_ANSWERS_PER_SECOND * (phase_seconds[k] + 1) + ZR_PILE
        for s in sets:
            if not P.need(isinstance(s, list) and len(s) >= 2 and is_int(s[0]) and all(int_list(e) for e in s[1:]),
                          f"ZuziRaro: a set of {k}ImageStackSets is not [id, [stack ids], ...]"):
                continue
            set_ids[s[0]] += 1
            ids = [i for e in s[1:] for i in e]
            where = f"ZuziRaro: {k}ImageStackSets set {s[0]}"
            # stack ids count across the three stack lists: this phase owns ids low to high
            if not P.need(all(low <= i <= high for i in ids), f"{where}: a stack id outside {low} to {high}"):
                continue
            numbers = [n for i in ids for n in (stacks[i - low][1] if len(stacks[i - low]) == 2 else [])]
            P.need(len(numbers) >= need, f"{where}: {len(numbers)} questions, {need} for five answers a second")
            share = Counter(numbers)
            P.need(sorted(share) == list(range(1, k + 1)) and
                   max(share.values()) - min(share.values()) <= len(numbers) // (5 * k),
                   f"{where}: the categories are not evenly used ({dict(share)})")
            same, side = zr_runs(numbers)
            P.need(same <= ZR_LONGEST_RUN and side <= ZR_LONGEST_SIDE_RUN,
                   f"{where}: runs of {same} of one category or {side} of one side")
    P.need(all(c == 1 for c in set_ids.values()), "ZuziRaro: a stack set id is used twice")

    P.need(list(score) == ["Scores", "Bonus", "Bonus Attempts", "LifeBonus"], f"ZuziRaro: score members {list(score)}")
    points, bonus = score.get("Scores"), score.get("Bonus")
    thresholds, life = score.get("Bonus Attempts"), score.get("LifeBonus")
    P.need(int_list(points) and len(points) >= 3 and 0 < points[0] <= points[1] <= points[2],
           f"ZuziRaro: Scores {points!r} do not rise with the categories")
    # the first threshold also divides the streak past the last one, so it cannot be 0
    if P.need(int_list(thresholds) and thresholds and thresholds[0] >= 1 and
              all(a < b for a, b in zip(thresholds, thresholds[1:])),
              f"ZuziRaro: Bonus Attempts {thresholds!r} do not rise from at least 1"):
        if P.need(isinstance(bonus, dict) and list(bonus) == ["2", "3", "4"], "ZuziRaro: Bonus is not lists 2, 3, 4"):
            for k, values in bonus.items():
                P.need(int_list(values) and len(values) >= len(thresholds) and values[0] > 0 and
                       all(a < b for a, b in zip(values, values[1:])),
                       f"ZuziRaro: Bonus {k} {values!r} does not match the thresholds")
    # entry lives - 1 is paid: more lives left read a later entry, which must be the larger
    if P.need(int_list(life) and is_int(lives) and len(life) >= lives, "ZuziRaro: LifeBonus does not cover the lives"):
        paid = life[:lives]
        P.need(paid[0] > 0 and all(a < b for a, b in zip(paid, paid[1:])),
               f"ZuziRaro: LifeBonus {life} does not run worst first")


GAMES = {"zuvarazud": check_zuvarazud, "vuzovediruve": check_vuzovediruve, "zuziraro": check_zuziraro}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    args = parser.parse_args()
    failed = 0
    for name, check in GAMES.items():
        P = Problems()
        check(args.assets, P)
        for problem in list(dict.fromkeys(P.found))[:40]:
            print(problem)
        if P.found:
            print(f"{len(P.found)} problems in {name}'s content")
            failed = 1
        else:
            print(f"{name}'s content: all checks pass")
    return failed


if __name__ == "__main__":
    sys.exit(main())
