"""Seeded rules that make the picture items of Analogy and Verbal Odd One Out, and the segment lists that
both games share.

Every item is drawn at random within its level's rule and kept only when it has one answer: for an
analogy, every change of pose, count and fill that turns A into B must turn C into the same figure; for
an odd one out, exactly one option may stand alone under any one feature (or pair of features) while the
others agree.
"""

from __future__ import annotations

import itertools
from dataclasses import dataclass, replace

import analogy_figures as F

Figure = F.Figure
ASYM = sorted(F.ASYMMETRIC)
SYM = sorted(F.SYMMETRIC)


# --- analogies ---------------------------------------------------------------------------------------------

@dataclass
class Analogy:
    level: int
    a: Figure
    b: Figure
    c: Figure
    options: list
    answer: int           # 0-based
    note: str


def _pose_maps(a: Figure, b: Figure):
    """Every turn-and-mirror of the whole picture that takes A's pose to B's."""
    return [(t, m) for t in range(8) for m in (0, 1)
            if a.posed(t, m).rot == b.rot and a.posed(t, m).mir == b.mir]


def _count_maps(x: int, y: int):
    maps = [lambda n, d=y - x: n + d]
    if y == 2 * x:
        maps.append(lambda n: 2 * n)
    if y == 3 * x:
        maps.append(lambda n: 3 * n)
    if 2 * y == x:
        maps.append(lambda n: n // 2 if n % 2 == 0 else None)
    return maps


def _fill_maps(x: str, y: str):
    out = []
    for image in itertools.product(F.FILLS, repeat=3):
        table = dict(zip(F.FILLS, image))
        if table[x] == y:
            out.append(table)
    return out


def answers(a: Figure, b: Figure, c: Figure):
    """What C may become under any reading of the change from A to B."""
    if (a.shape in F.SYMMETRIC) != (c.shape in F.SYMMETRIC):
        return set()
    if a.shape in F.SYMMETRIC:
        poses = {(0, 0)} if (b.rot, b.mir) == (0, 0) else set()
    else:
        poses = {(c.posed(t, m).rot, c.posed(t, m).mir) for t, m in _pose_maps(a, b)}
    counts = {f(c.count) for f in _count_maps(a.count, b.count)} - {None}
    counts = {n for n in counts if 1 <= n <= F.MAX_COUNT}
    fills = {table[c.fill] for table in _fill_maps(a.fill, b.fill)}
    return {Figure(c.shape, r, m, f, n) for (r, m) in poses for n in counts for f in fills}


def _change(fig: Figure, turn=0, mirror=0, fill=None, count=None) -> Figure:
    out = fig.posed(turn, mirror)
    if fill is not None:
        out = replace(out, fill=fill)
    if count is not None:
        out = replace(out, count=count)
    return out


def _analogy(rng, level):
    """One attempt at an item of the level; None when the draw breaks a rule."""
    turn, mirror, fill_to, delta = 0, 0, None, 0
    sym = level in (1, 2) or (level == 6 and rng.random() < 0.5)
    shapes = rng.sample(SYM if sym else ASYM, 2)
    fill = rng.choice(F.FILLS)
    count = 1
    rot_a = rot_c = 0 if sym else rng.randrange(8)
    same_count = True
    if level == 1:
        fill_to = rng.choice([f for f in F.FILLS if f != fill])
    elif level == 2:
        count = rng.randint(1, 4)
        delta = rng.choice([d for d in (-2, -1, 1, 2) if 1 <= count + d <= F.MAX_COUNT])
    elif level == 3:
        turn = rng.choice([2, 4, 6])
    elif level == 4:
        mirror = 1
    elif level == 5:
        turn = rng.choice([1, 3, 5, 7, 2, 6])
        rot_c = rng.randrange(8)
    elif level == 6:
        count = rng.randint(1, 3)
        delta = rng.choice([1, 2, -1])
        same_count = False
        if not sym:
            rot_c = rot_a
    elif level == 7:
        turn = rng.choice([1, 2, 3, 5, 6, 7])
        rot_c = rng.randrange(8)
        fill_to = rng.choice([f for f in F.FILLS if f != fill])
    elif level == 8:
        mirror = 1
        count = rng.randint(1, 3)
        delta = rng.choice([1, -1, 2])
        same_count = rng.random() < 0.4
    elif level == 9:
        mirror = 1
        turn = rng.choice([2, 4, 6])
        fill_to = rng.choice([f for f in F.FILLS if f != fill])
    else:
        if rng.random() < 0.5:
            turn = rng.choice([1, 3, 5, 7])
            rot_c = rng.randrange(8)
        else:
            mirror, turn = 1, rng.choice([0, 2, 6])
        fill_to = rng.choice([f for f in F.FILLS if f != fill])
        count = rng.randint(1, 3)
        delta = rng.choice([1, -1, 2])
        same_count = rng.random() < 0.5
    a = Figure(shapes[0], rot_a, 0, fill, count)
    c_count = count if same_count else rng.randint(1, 3)
    c = Figure(shapes[1], rot_c, 0, fill, c_count)
    if not (1 <= count + delta <= F.MAX_COUNT and 1 <= c_count + delta <= F.MAX_COUNT):
        return None
    b = _change(a, turn, mirror, fill_to, count + delta)
    d = _change(c, turn, mirror, fill_to, c_count + delta)
    if b == a or d == c or answers(a, b, c) != {d}:
        return None

    # Near misses, by the feature they get wrong: the other turns and the mirror for a turn, the wrong
    # fill, the wrong count, and B itself or C unchanged. Two come from the features the rule changes, so
    # that the player has to work the change out rather than match the options against each other.
    groups = {"pose": [], "fill": [], "count": [], "copy": [c, replace(b, count=d.count)]}
    if c.shape not in F.SYMMETRIC:
        for t, m in [(turn, 1 - mirror), ((turn + 4) % 8, mirror), ((-turn) % 8, mirror),
                     ((turn + 2) % 8, mirror), ((turn - 2) % 8, mirror), (0, 0), (turn, mirror)]:
            groups["pose"].append(_change(c, t, m, fill_to, c_count + delta))
            groups["pose"].append(_change(c, t, 1 - m, fill_to, c_count + delta))
    groups["fill"] = [replace(d, fill=f) for f in F.FILLS]
    groups["count"] = [replace(d, count=n) for n in (d.count - 1, d.count + 1, c.count, a.count)
                       if 1 <= n <= F.MAX_COUNT]
    seen = {d}
    for key in groups:
        unique = []
        for fig in groups[key]:
            if fig not in seen:
                seen.add(fig)
                unique.append(fig)
        rng.shuffle(unique)
        groups[key] = unique
    changed = [k for k, used in (("pose", turn or mirror), ("fill", fill_to), ("count", delta)) if used]
    wrong = []
    while len(wrong) < 2 and any(groups[k] for k in changed):
        for k in changed:
            if groups[k] and len(wrong) < 2:
                wrong.append(groups[k].pop())
    rest = [fig for k in groups for fig in groups[k]]
    if len(wrong) + len(rest) < 3:
        return None
    while len(wrong) < 3:
        wrong.append(rest.pop(rng.randrange(len(rest))))
    options = wrong + [d]
    rng.shuffle(options)
    note = (f"A={a.name} B={b.name} C={c.name} TURN={turn} MIRROR={mirror} "
            f"FILL={fill_to or '-'} COUNT={delta:+d}")
    return Analogy(level, a, b, c, options, options.index(d), note)


def analogy_items(rng, levels, per_level=16):
    items = []
    for level in range(1, levels + 1):
        seen = set()
        while sum(1 for i in items if i.level == level) < per_level:
            item = _analogy(rng, level)
            if item is None or (item.a, item.b, item.c) in seen:
                continue
            seen.add((item.a, item.b, item.c))
            items.append(item)
    return items


# --- odd ones out ------------------------------------------------------------------------------------------

FEATURES = {
    "shape": lambda f: f.shape,
    "turn": lambda f: f.rot,
    "mirror": lambda f: f.mir,
    "fill": lambda f: f.fill,
    "count": lambda f: f.count,
    "diagonal": lambda f: f.rot % 2,
    "axis": lambda f: f.rot % 4,
    "even": lambda f: f.count % 2,
    "kind": lambda f: f.shape in F.SYMMETRIC,
}


def loners(options):
    """Indexes of the options that stand alone under some feature or pair of features."""
    keys = list(FEATURES.values())
    readings = keys + [lambda f, p=p, q=q: (p(f), q(f)) for p, q in itertools.combinations(keys, 2)]
    out = set()
    for read in readings:
        values = [read(o) for o in options]
        for i, v in enumerate(values):
            rest = values[:i] + values[i + 1:]
            if v not in rest and len(set(rest)) == 1:
                out.add(i)
    return out


@dataclass
class OddOne:
    level: int
    options: list
    answer: int
    note: str


# Per level: option count, the feature that is odd, and which other features vary among the options.
ODD_LEVELS = {
    1: (4, "shape", ("fill",)),
    2: (4, "fill", ("shape",)),
    3: (4, "count", ("shape",)),
    4: (5, "shape", ("fill", "count")),
    5: (5, "fill", ("shape", "count")),
    6: (4, "turn", ("fill",)),
    7: (5, "count", ("shape", "fill")),
    8: (4, "mirror", ("turn",)),
    9: (5, "mirror", ("turn", "fill")),
    10: (5, "mirror", ("turn", "fill", "count")),
}


def _odd(rng, level):
    size, odd, varied = ODD_LEVELS[level]
    asym = odd in ("turn", "mirror")
    base = Figure(rng.choice(ASYM if asym else SYM), rng.randrange(8) if asym else 0, 0,
                  rng.choice(F.FILLS), rng.randint(1, 3) if odd != "count" else rng.randint(2, 3))
    figs = []
    shapes = rng.sample(ASYM if asym else SYM, size)
    turns = rng.sample(range(8), size)
    for i in range(size):
        fig = base
        if "shape" in varied:
            fig = replace(fig, shape=shapes[i])
        if "turn" in varied:
            fig = replace(fig, rot=turns[i])
        if "fill" in varied:
            fig = replace(fig, fill=rng.choice(F.FILLS))
        if "count" in varied:
            fig = replace(fig, count=rng.randint(1, 2) if asym else rng.randint(1, 3))
        figs.append(fig)
    k = rng.randrange(size)
    one = figs[k]
    if odd == "shape":
        one = replace(one, shape=rng.choice([s for s in SYM if s != base.shape]))
    elif odd == "fill":
        one = replace(one, fill=rng.choice([f for f in F.FILLS if f != base.fill]))
    elif odd == "count":
        one = replace(one, count=base.count + rng.choice([-1, 1]))
    elif odd == "turn":
        one = replace(one, rot=(one.rot + rng.choice([2, 4, 6])) % 8)
    elif odd == "mirror":
        one = replace(one, mir=1)
    figs[k] = one
    if len(set(figs)) != size or loners(figs) != {k}:
        return None
    note = f"ODD={odd} AT={k + 1} VARIED={'+'.join(varied)}"
    return OddOne(level, figs, k, note)


def odd_items(rng, levels, per_level=16):
    items = []
    for level in range(1, levels + 1):
        seen = set()
        while sum(1 for i in items if i.level == level) < per_level:
            item = _odd(rng, level)
            if item is None or frozenset(item.options) in seen:
                continue
            seen.add(frozenset(item.options))
            items.append(item)
    return items


# --- segments ----------------------------------------------------------------------------------------------

SEGMENTS_PER_SKILL = 3


def segments(levels, round_length, words=9):
    """Three segments for each of the ten skill levels: segment 3k-2 to 3k serve skill level k. A round
    asks nine word and six picture questions from the skill's level and its two neighbours, at most three
    of any one word level, easier ones first."""
    out = {}
    pictures = round_length - words
    for skill in range(1, 11):
        low = min(max(skill - 1, 1), levels - 2)
        window = [low, low + 1, low + 2]
        if skill == 1:
            word_levels = [1] * 4 + [2] * 3 + [3] * 2
            pic_levels = [1] * 3 + [2] * 2 + [3]
        elif skill == 10:
            word_levels = [levels - 2] * 2 + [levels - 1] * 3 + [levels] * 4
            pic_levels = [levels - 2] + [levels - 1] * 2 + [levels] * 3
        else:
            word_levels = [lv for lv in window for _ in range(words // 3)]
            pic_levels = [lv for lv in window for _ in range(pictures // 3)]
        for variant in range(SEGMENTS_PER_SKILL):
            number = (skill - 1) * SEGMENTS_PER_SKILL + variant + 1
            codes = [(lv, "V", i) for i, lv in enumerate(word_levels)] + \
                    [(lv, "N", i) for i, lv in enumerate(pic_levels)]
            # The variants differ in where the picture questions fall.
            slots = {0: [2, 4, 7, 9, 12, 14], 1: [1, 4, 6, 9, 11, 13], 2: [3, 5, 8, 10, 12, 14]}[variant]
            words_in = sorted((c for c in codes if c[1] == "V"), key=lambda c: (c[0], c[2]))
            pics_in = sorted((c for c in codes if c[1] == "N"), key=lambda c: (c[0], c[2]))
            order = []
            for q in range(round_length):
                source = pics_in if q in slots else words_in
                lv, letter, _ = source.pop(0)
                order.append(f"{letter}{lv}")
            out[str(number)] = {"Difficulty": order}
    return out


def skill_table(points, round_length, segments_per_skill=None):
    """The skill table: a player whose average score reaches a good score at one level moves to the next.
    A good score is every question right at about a fifth above its base points; the last range is open."""
    per = segments_per_skill or SEGMENTS_PER_SKILL
    table = {"StartSkill": 1}
    low = 0
    for skill in range(1, 11):
        high = 100000 if skill == 10 else int(round_length * points[skill - 1] * 1.2) - 1
        first = (skill - 1) * per + 1
        table[str(skill)] = {"Ref Score": [low, high], "Segments": list(range(first, first + per))}
        low = high + 1
    return table


def bonus_row(seconds: int) -> list[float]:
    """Factors by whole seconds taken: double points in the first second, falling evenly to nothing."""
    return [round(1.0 - i / (seconds - 1), 2) for i in range(seconds)]


def write_question_files(b, json_dir, names, verbal, pictures, times, points, levels, round_length):
    """The files of a word-and-picture question game: its word pools, its picture pools and its skill table
    under `names`, and its scores with their bonus rows and its segments. `times` and `points` are the word
    and the picture items' seconds and base points by level."""
    word_time, picture_time = times
    word_points, picture_points = points
    content, picture_content, skill = names
    b.json(f"{json_dir}/{content}", indent=None, value={
        "Total Questions": [len(verbal[f"V{k}"]) for k in range(1, levels + 1)],
        "AttemptTime": word_time,
        "TotalRounds": round_length,
        "TotalDiffObjects": levels,
        **verbal,
    })
    b.json(f"{json_dir}/{picture_content}", indent=None, value={
        "Total Questions": [len(pictures[f"N{k}"]) for k in range(1, levels + 1)],
        "AttemptTime": picture_time,
        "TotalDiffObjects": levels,
        **pictures,
    })
    b.json(f"{json_dir}/Score.json", {
        "V": word_points,
        "N": picture_points,
        "VBonus": [bonus_row(t) for t in sorted(set(word_time))],
        "NBonus": [bonus_row(t) for t in sorted(set(picture_time))],
    })
    b.json(f"{json_dir}/Segment.json", segments(levels, round_length))
    b.json(f"{json_dir}/{skill}", skill_table(word_points, round_length))
