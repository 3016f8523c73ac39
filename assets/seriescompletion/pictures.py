"""Picture series: four cells that change by a rule, a fifth cell with a question mark, and four option cells.

Every cell is drawn in a 100 × 100 box, white on transparent (the game tints it), and carries its meaning by
shape alone: how a figure is turned or mirrored, how many marks there are, which are filled, and where they
stand. A rule maps the step number to a cell description; the answer is step 4, and the near misses are
descriptions that break the rule in one attribute (turned one step too far, one mark too many, the wrong fill).
"""

from __future__ import annotations

import math

from qbassets import draw

CELL = 100
QUESTION_W, QUESTION_H = 500, 96      # four pictures a row and twenty rows fit one 2048 sheet
STROKE = 7


def _f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def _rot(points, angle, cx=50, cy=50):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def _mirror(points, cx=50):
    return [(2 * cx - x, y) for x, y in points]


def _poly(points, filled):
    if filled:
        return draw.polygon(points)
    return draw.polygon(points, fill=None, stroke=draw.WHITE, stroke_width=STROKE, round_join=True)


def _regular(n, r, angle=0.0, cx=50, cy=50):
    return [(cx + r * math.sin(math.radians(angle + 360 * k / n)), cy - r * math.cos(math.radians(angle + 360 * k / n)))
            for k in range(n)]


# --- figures ---------------------------------------------------------------------------------------------------
# Asymmetric figures, so that every quarter turn and a mirror image look different.

FIGURES = {
    # an arrow pointing up
    "arrow": [(50, 10), (82, 44), (62, 44), (62, 90), (38, 90), (38, 44), (18, 44)],
    # a flag on a pole, the flag to the right
    "flag": [(26, 10), (80, 26), (38, 42), (38, 90), (26, 90)],
    # an L with a long foot
    "ell": [(22, 12), (42, 12), (42, 70), (80, 70), (80, 90), (22, 90)],
    # a wedge with a notch
    "boot": [(30, 12), (52, 12), (52, 58), (84, 58), (84, 90), (30, 90), (30, 40)],
    # a triangle pointer with a tail
    "pointer": [(50, 8), (80, 60), (56, 60), (56, 92), (44, 92), (44, 60), (20, 60)],
}


# Figures whose mirror image differs from every turn of them.
CHIRAL = ["flag", "ell", "boot"]


def figure(name, angle=0, mirrored=False, filled=True):
    if mirrored and name not in CHIRAL:
        raise ValueError(f"{name} looks the same in a mirror")
    angle %= 360
    points = FIGURES[name]
    if mirrored:
        points = _mirror(points)
    return _poly(_rot(points, angle), filled)


def marks(count, shape="disc", filled=True):
    """`count` marks (1 to 9) on a 3 × 3 grid, filled in reading order."""
    out = []
    spots = [(22 + 28 * (i % 3), 22 + 28 * (i // 3)) for i in range(9)]
    order = [4, 0, 8, 2, 6, 1, 7, 3, 5] if count in (1, 5) else [0, 1, 2, 3, 4, 5, 6, 7, 8]
    if count in (2, 3, 4, 6, 7, 8):
        order = {2: [3, 5], 3: [3, 4, 5], 4: [0, 2, 6, 8], 6: [0, 1, 2, 6, 7, 8],
                 7: [0, 1, 2, 4, 6, 7, 8], 8: [0, 1, 2, 3, 5, 6, 7, 8]}[count]
    for i in order[:count]:
        x, y = spots[i]
        out.append(_mark(shape, x, y, 11, filled))
    return "".join(out)


def _mark(shape, x, y, r, filled=True):
    if shape == "disc":
        return draw.disc(x, y, r) if filled else draw.ring(x, y, r - 2.5, 5)
    if shape == "square":
        pts = [(x - r, y - r), (x + r, y - r), (x + r, y + r), (x - r, y + r)]
    elif shape == "triangle":
        pts = [(x, y - r - 1), (x + r + 1, y + r - 1), (x - r - 1, y + r - 1)]
    else:  # diamond
        pts = [(x, y - r - 2), (x + r + 2, y), (x, y + r + 2), (x - r - 2, y)]
    if filled:
        return draw.polygon(pts)
    return draw.polygon(pts, fill=None, stroke=draw.WHITE, stroke_width=5, round_join=True)


def border_marker(position, count_positions=8, shape="disc"):
    """A ring frame with one mark at one of 8 (or 4) places around it, clockwise from the top left."""
    places8 = [(18, 18), (50, 14), (82, 18), (86, 50), (82, 82), (50, 86), (18, 82), (14, 50)]
    places4 = [(20, 20), (80, 20), (80, 80), (20, 80)]
    x, y = (places8 if count_positions == 8 else places4)[position % count_positions]
    frame = draw.polygon([(8, 8), (92, 8), (92, 92), (8, 92)], fill=None, stroke=draw.WHITE, stroke_width=3)
    return frame + _mark(shape, x, y, 10)


def hands(angles, lengths=(40, 26), widths=(6, 10)):
    """Clock hands from the centre, with a ring around them; angles in degrees, 0 up, clockwise."""
    out = [draw.ring(50, 50, 44, 4), draw.disc(50, 50, 7)]
    for angle, length, width in zip(angles, lengths, widths):
        a = math.radians(angle % 360)
        out.append(draw.line(50, 50, 50 + length * math.sin(a), 50 - length * math.cos(a), width))
    return "".join(out)


def polygon_cell(sides, angle=0, filled=True):
    return _poly(_regular(sides, 40, angle), filled)


def grid_cells(on, size=3):
    """A size × size grid of squares; the cells listed in `on` are filled, the others outlined."""
    out = []
    step = 84 / size
    for i in range(size * size):
        x = 8 + step * (i % size)
        y = 8 + step * (i // size)
        pad = 3
        pts = [(x + pad, y + pad), (x + step - pad, y + pad), (x + step - pad, y + step - pad), (x + pad, y + step - pad)]
        if i in on:
            out.append(draw.polygon(pts))
        else:
            out.append(draw.polygon(pts, fill=None, stroke=draw.WHITE, stroke_width=3))
    return "".join(out)


def pie(quarters_filled, start, total=4):
    """A ring cut into `total` slices; `quarters_filled` slices filled clockwise from slice `start`."""
    out = [draw.ring(50, 50, 40, 4)]
    for k in range(total):
        a = math.radians(360 * k / total)
        out.append(draw.line(50, 50, 50 + 40 * math.sin(a), 50 - 40 * math.cos(a), 4))
    for k in range(quarters_filled):
        slice_index = (start + k) % total
        a0 = math.radians(360 * slice_index / total)
        a1 = math.radians(360 * (slice_index + 1) / total)
        x0, y0 = 50 + 40 * math.sin(a0), 50 - 40 * math.cos(a0)
        x1, y1 = 50 + 40 * math.sin(a1), 50 - 40 * math.cos(a1)
        large = 1 if 360 / total > 180 else 0
        out.append(f'<path d="M50 50 L{_f(x0)} {_f(y0)} A40 40 0 {large} 1 {_f(x1)} {_f(y1)} Z" fill="#ffffff"/>')
    return "".join(out)


# --- rules, one family per level -------------------------------------------------------------------------------
# Each maker gets the random source and returns (note, cells, misses): `cells` are five SVG bodies for steps
# 0 to 4 (step 4 is the answer), `misses` three SVG bodies that break the rule.

def lvl_count(rng):
    shape = rng.choice(["disc", "square", "triangle", "diamond"])
    start = rng.randint(1, 4)
    step = 1
    counts = [start + step * i for i in range(5)]
    ans = counts[4]
    other_shape = rng.choice([s for s in ["disc", "square", "triangle", "diamond"] if s != shape])
    misses = [marks(ans - 1, shape), marks(ans + 1, shape) if ans < 9 else marks(ans - 2, shape),
              marks(ans, other_shape)]
    return f"count {start}+1 {shape}", [marks(c, shape) for c in counts], misses


def lvl_quarter_turn(rng):
    name = rng.choice(list(FIGURES))
    start = rng.choice([0, 90, 180, 270])
    d = rng.choice([90, -90])
    angles = [start + d * i for i in range(5)]
    ans = angles[4]
    misses = [figure(name, ans + 90), figure(name, ans + 180), figure(name, ans + 270)]
    return f"turn {d} {name}", [figure(name, a) for a in angles], misses


def lvl_eighth_turn(rng):
    name = rng.choice(CHIRAL)
    start = rng.choice([0, 45, 90, 135, 180, 225, 270, 315])
    d = rng.choice([45, -45])
    angles = [start + d * i for i in range(5)]
    ans = angles[4]
    misses = [figure(name, ans + d), figure(name, ans - d), figure(name, ans, mirrored=True)]
    return f"turn {d} {name}", [figure(name, a) for a in angles], misses


def lvl_position(rng):
    n = rng.choice([4, 8])
    start = rng.randrange(n)
    d = rng.choice([1, -1]) if n == 4 else rng.choice([1, -1, 2])
    shape = rng.choice(["disc", "square"])
    pos = [start + d * i for i in range(5)]
    ans = pos[4]
    wrong = [ans + d, ans - d, ans + 2 * d if n == 8 else ans + 2]
    wrong = [w % n for w in wrong]
    if len(set(wrong)) < 3 or ans % n in wrong:
        wrong = [(ans + k) % n for k in (1, 2, 3)]
    return f"move {d} of {n} {shape}", [border_marker(p, n, shape) for p in pos], \
        [border_marker(w, n, shape) for w in wrong]


def lvl_sides(rng):
    start = rng.randint(3, 4)
    filled = rng.random() < 0.5
    angle = rng.choice([0, 180])
    sides = [start + i for i in range(5)]
    ans = sides[4]
    misses = [polygon_cell(ans - 1, angle, filled), polygon_cell(ans + 1, angle, filled),
              polygon_cell(ans, angle, not filled)]
    return f"sides {start}+1", [polygon_cell(s, angle, filled) for s in sides], misses


def lvl_fill_turn(rng):
    name = rng.choice(list(FIGURES))
    start = rng.choice([0, 90, 180, 270])
    d = rng.choice([90, -90])
    first_filled = rng.random() < 0.5
    cells = [figure(name, start + d * i, filled=(i % 2 == 0) == first_filled) for i in range(5)]
    ans_angle, ans_fill = start + 4 * d, first_filled
    misses = [figure(name, ans_angle, filled=not ans_fill), figure(name, ans_angle + d, filled=ans_fill),
              figure(name, ans_angle + d, filled=not ans_fill)]
    return f"turn {d} and fill in turn {name}", cells, misses


def lvl_count_fill(rng):
    shape = rng.choice(["disc", "square", "diamond", "triangle"])
    start = rng.randint(1, 3)
    step = rng.choice([1, 2]) if start == 1 else 1
    first_filled = rng.random() < 0.5
    counts = [start + step * i for i in range(5)]
    ans = counts[4]
    fills = [(i % 2 == 0) == first_filled for i in range(5)]
    cells = [marks(c, shape, f) for c, f in zip(counts, fills)]
    misses = [marks(ans, shape, not fills[4]), marks(ans - 1 if ans > 1 else ans + 1, shape, fills[4]),
              marks(ans + 1 if ans < 9 else ans - 2, shape, not fills[4])]
    return f"count {start}+{step}, fill in turn", cells, misses


def lvl_mirror_turn(rng):
    name = rng.choice(CHIRAL)
    start = rng.choice([0, 90, 180, 270])
    d = rng.choice([90, -90])
    cells = [figure(name, start + d * i, mirrored=(i % 2 == 1)) for i in range(5)]
    ans = start + 4 * d
    misses = [figure(name, ans, mirrored=True), figure(name, ans + d), figure(name, ans + d, mirrored=True)]
    return f"turn {d}, mirror in turn {name}", cells, misses


def lvl_two_hands(rng):
    a0, b0 = rng.choice([0, 90, 180, 270]), rng.choice([0, 90, 180, 270])
    da = rng.choice([45, -45])
    db = rng.choice([90, -90, 180]) if da > 0 else rng.choice([90, -90])
    cells = [hands([a0 + da * i, b0 + db * i]) for i in range(5)]
    a4, b4 = a0 + 4 * da, b0 + 4 * db
    misses = [hands([a4 + da, b4]), hands([a4, b4 + 90]), hands([a4 - da, b4 + 90])]
    return f"hands {da} and {db}", cells, misses


def lvl_grid_walk(rng):
    """Two filled cells walk through a 3 × 3 grid in reading order, one step and two steps at a time."""
    a0 = rng.randrange(9)
    b0 = rng.randrange(9)
    da, db = rng.choice([(1, 2), (1, -1), (2, -1), (1, 3), (-1, 2)])
    if any((a0 + da * i) % 9 == (b0 + db * i) % 9 for i in range(6)):
        return None
    cells = [grid_cells({(a0 + da * i) % 9, (b0 + db * i) % 9}) for i in range(5)]
    a4, b4 = (a0 + 4 * da) % 9, (b0 + 4 * db) % 9
    misses = [grid_cells({(a4 + 1) % 9, b4}), grid_cells({a4, (b4 + 1) % 9}),
              grid_cells({(a4 + da) % 9, (b4 + db) % 9})]
    return f"grid walk {da} and {db}", cells, misses


def lvl_pie(rng):
    """Slices of a pie: one more filled each step while the start slice turns."""
    total = rng.choice([6, 8])
    start = rng.randrange(total)
    turn = rng.choice([1, -1])
    first = 1
    cells = [pie(first + i, start + turn * i, total) for i in range(5)]
    ans_n, ans_s = first + 4, start + 4 * turn
    misses = [pie(ans_n, ans_s + turn, total), pie(ans_n + 1, ans_s, total), pie(ans_n - 1, ans_s, total)]
    return f"pie {total} growing, turning {turn}", cells, misses


def lvl_three_rules(rng):
    """A polygon gains a side, turns, and fills in turn."""
    start = 3
    d = rng.choice([15, 30, -15, -30])
    first_filled = rng.random() < 0.5
    cells = [polygon_cell(start + i, d * i, (i % 2 == 0) == first_filled) for i in range(5)]
    n4, a4, f4 = start + 4, 4 * d, first_filled
    misses = [polygon_cell(n4, a4, not f4), polygon_cell(n4 + 1, a4, f4), polygon_cell(n4 - 1, a4 + d, f4)]
    return f"sides +1, turn {d}, fill in turn", cells, misses


LEVELS = [
    [lvl_count],
    [lvl_quarter_turn],
    [lvl_position, lvl_sides],
    [lvl_eighth_turn],
    [lvl_fill_turn, lvl_count_fill],
    [lvl_mirror_turn],
    [lvl_two_hands, lvl_pie],
    [lvl_grid_walk],
    [lvl_mirror_turn, lvl_three_rules, lvl_pie],
    [lvl_two_hands, lvl_grid_walk, lvl_three_rules],
]


def question_picture(cells):
    """Steps 0 to 3 and a question mark, side by side in one strip."""
    s = QUESTION_H / CELL
    out = []
    gap = (QUESTION_W - 5 * QUESTION_H) / 4
    for i in range(5):
        x = i * (QUESTION_H + gap)
        body = cells[i] if i < 4 else (draw.rounded_rect(4, 4, 92, 92, 14, fill=None, stroke=draw.WHITE,
                                                          stroke_width=4)
                                       + draw.text(50, 70, "?", 60))
        out.append(f'<g transform="translate({_f(x)},0) scale({_f(s)})">{body}</g>')
    return "".join(out)


def make_items(rng, per_level):
    """Per level, `per_level` items (note, question SVG, answer SVG, three miss SVGs), none shown twice."""
    levels = []
    seen = set()
    for level, makers in enumerate(LEVELS, start=1):
        items = []
        tries = 0
        while len(items) < per_level:
            tries += 1
            if tries > 5000:
                raise RuntimeError(f"picture level {level}: only {len(items)} distinct series")
            made = rng.choice(makers)(rng)
            if made is None:
                continue
            note, cells, misses = made
            shown = tuple(cells[:4])
            options = [cells[4]] + misses
            if shown in seen or len(set(options)) != 4:
                continue
            seen.add(shown)
            items.append((note, question_picture(cells), cells[4], misses))
        levels.append(items)
    return levels
