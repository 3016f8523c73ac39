"""Vizu Dizo (game id 18): coloured patterns on square grids, the group sets that order them, and the pictures.

An entry is a content id and four pattern names. The first names the pattern that the question shows; all four
become the option grids. Play turns the question and every option by quarter turns and reshuffles the four each
time a question comes round again, so that any of them may then be the question. Hence the rules every entry
keeps: no two of its patterns are the same under quarter turns (nor is one of them another moved across the
grid), none of them looks the same after a half or a quarter turn, and all four colour the same number of cells on the same grid.

The wrong options grow harder with the level: at first other patterns, then a pattern with one cell moved, and
from level 4 on the mirror image, which only a real turn in the head tells apart. Levels also grow the grid and
the number of coloured cells.
"""

from qbassets import draw
from qbassets import sound as s

JSONS = "Jsons/MindTurn/"
LEVELS = 10
LIVES = 3
GAME_SECONDS = 90
LIFE_BONUS = [60, 40, 20]      # read from its end by the lives left: all three lives earn the first, the most
QUESTIONS_PER_SET = 21
GROUP_SETS = 12
POOL_MIN = 48

# (grid side, coloured cells, kinds of the three wrong options) by level.
#   other: a different pattern          near: the question with one cell moved
#   mirror: the question mirrored       near-mirror: a near pattern, mirrored
LEVEL_PLAN = [
    (3, 3, ("other", "other", "other")),
    (3, 4, ("other", "other", "near")),
    (4, 4, ("other", "near", "near")),
    (4, 5, ("mirror", "other", "near")),
    (4, 6, ("mirror", "near", "near")),
    (5, 6, ("mirror", "near", "near-mirror")),
    (5, 7, ("mirror", "near", "near-mirror")),
    (5, 8, ("mirror", "near", "near-mirror")),
    (6, 8, ("mirror", "near", "near-mirror")),
    (6, 10, ("mirror", "near", "near-mirror")),
]


def points(level):
    return 10 + 5 * (level - 1)


# Colours of the coloured cells: dark enough to stand well apart from the light grey of the empty cells.
COLOUR_CODES = [
    [30, 100, 200],    # blue
    [200, 40, 40],     # red
    [20, 120, 60],     # green
    [200, 80, 0],      # orange
    [140, 80, 20],     # brown (not violet: the visual skill's own colour fills the band behind the grid)
    [0, 115, 130],     # teal
    [40, 50, 80],      # ink
    [170, 30, 110],    # magenta
]


# --- Patterns: sets of cells numbered from 1, row by row from the top left ------------------------------------

def turn(cells, n):
    """The cells a quarter turn clockwise later."""
    out = set()
    for cell in cells:
        r, c = divmod(cell - 1, n)
        out.add(c * n + (n - 1 - r) + 1)
    return frozenset(out)


def mirror(cells, n):
    out = set()
    for cell in cells:
        r, c = divmod(cell - 1, n)
        out.add(r * n + (n - 1 - c) + 1)
    return frozenset(out)


def turns(cells, n):
    out = [frozenset(cells)]
    for _ in range(3):
        out.append(turn(out[-1], n))
    return out


def shape_key(cells, n):
    return min(tuple(sorted(t)) for t in turns(cells, n))


def free_key(cells, n):
    """The shape wherever it stands on the grid: the same for a pattern moved, turned or both."""
    keys = []
    for t in turns(cells, n):
        rows = [(c - 1) // n for c in t]
        cols = [(c - 1) % n for c in t]
        keys.append(tuple(sorted(((c - 1) // n - min(rows), (c - 1) % n - min(cols)) for c in t)))
    return min(keys)


def symmetric(cells, n):
    return turn(turn(cells, n), n) == frozenset(cells)


def neighbours(cell, n):
    r, c = divmod(cell - 1, n)
    for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (-1, 1), (1, -1), (1, 1)):
        if 0 <= r + dr < n and 0 <= c + dc < n:
            yield (r + dr) * n + (c + dc) + 1


def random_pattern(rng, n, k):
    """A pattern of k cells that hangs together loosely: each new cell touches one already taken, most times."""
    while True:
        cells = {rng.randint(1, n * n)}
        while len(cells) < k:
            if rng.random() < 0.8:
                around = sorted({m for c in cells for m in neighbours(c, n)} - cells)
                cells.add(rng.choice(around))
            else:
                cells.add(rng.randint(1, n * n))
        cells = frozenset(cells)
        if not symmetric(cells, n):
            return cells


def moved(rng, cells, n):
    """The pattern with one cell moved to a free neighbouring cell."""
    cells = set(cells)
    cell = rng.choice(sorted(cells))
    free = sorted(set(neighbours(cell, n)) - cells)
    if not free:
        return None
    cells.remove(cell)
    cells.add(rng.choice(free))
    return frozenset(cells)


def wrong_option(rng, kind, question, n, k):
    if kind == "other":
        return random_pattern(rng, n, k)
    if kind == "mirror":
        return mirror(question, n)
    near = moved(rng, question, n)
    if near is None:
        return None
    return mirror(near, n) if kind == "near-mirror" else near


def entry_patterns(rng, level):
    n, k, kinds = LEVEL_PLAN[level - 1]
    while True:
        question = random_pattern(rng, n, k)
        if mirror(question, n) in turns(question, n) and "mirror" in kinds:
            continue                       # a pattern that is its own mirror image has no mirror to offer
        chosen = [question]
        for kind in kinds:
            for _ in range(50):
                option = wrong_option(rng, kind, question, n, k)
                if option is None or symmetric(option, n):
                    continue
                # not one of the others turned, nor one of them moved elsewhere on the grid and turned
                if free_key(option, n) in {free_key(p, n) for p in chosen}:
                    continue
                chosen.append(option)
                break
            else:
                break
        if len(chosen) == 4:
            return n, chosen


# --- Content ---------------------------------------------------------------------------------------------------

def group_sets(rng):
    """Each set climbs from the first levels to the last in groups of three questions, so every round starts
    gently; after its last question play goes back two thirds of the way, into the hardest part."""
    sets = []
    for set_no in range(GROUP_SETS):
        levels = []
        for i in range(QUESTIONS_PER_SET):
            base = 1 + 9 * i / (QUESTIONS_PER_SET - 1)
            levels.append(min(LEVELS, max(1, round(base + rng.choice((-1, 0, 0, 1))))))
        levels.sort()
        groups = [levels[i:i + 3] for i in range(0, len(levels), 3)]
        sets.append([101 + set_no] + groups)
    return sets


def pool_sizes(sets):
    """Ten games of the set that leans hardest on a level, without a repeat."""
    sizes = []
    for level in range(1, LEVELS + 1):
        most = max(sum(g.count(level) for g in st[1:]) for st in sets)
        sizes.append(max(POOL_MIN, 10 * most))
    return sizes


def content(rng):
    sets = group_sets(rng)
    sizes = pool_sizes(sets)
    pools, patterns = {}, {}
    for level in range(1, LEVELS + 1):
        pool, seen = [], set()
        while len(pool) < sizes[level - 1]:
            n, cells = entry_patterns(rng, level)
            key = tuple(sorted(cells[0]))
            if key in seen:
                continue
            seen.add(key)
            number = len(pool) + 1
            names = [f"L{level}_{number:03d}{letter}" for letter in "abcd"]
            for name, pattern in zip(names, cells):
                patterns[name] = [n, sorted(pattern)]
            pool.append([level * 1000 + number] + names)
        pools[str(level)] = pool
    document = {
        "TotalQuestions": sizes,
        "Lives": [LIVES],
        "Time": [GAME_SECONDS],
        "TotalDifficulties": LEVELS,
        "GroupSets": sets,
    }
    document.update(pools)
    return document, {"ColourCodes": COLOUR_CODES, "Contents": patterns}


# --- Pictures --------------------------------------------------------------------------------------------------

PURPLE = "#7b1fa2"          # the visual skill's colour
GREY = "#e2e2e2"
RIM = "#cdcdcd"
RIGHT = "#029000"
WRONG = "#fe3939"
PATTERN = "#1e64c8"
FRAME_SIDE = 264            # behind a 247-unit grid; the 280-unit rim shows around it when answered
INS_W, INS_H = 700, 750           # the bottom 90 rows stay clear, which lifts the drawing off the caption


def grid(x, y, side, n, cells, fill=PATTERN):
    """An n × n grid of rounded tiles on white, its top left at (x, y)."""
    body = draw.rounded_rect(x, y, side, side, side * 0.04, fill="#ffffff")
    cell = side / n
    gap = cell * 0.06
    for r in range(n):
        for c in range(n):
            colour = fill if r * n + c + 1 in cells else GREY
            body += draw.rounded_rect(x + c * cell + gap / 2, y + r * cell + gap / 2, cell - gap, cell - gap,
                                      cell * 0.12, fill=colour)
    return body


def option(x, y, side, n, cells, rim=None):
    body = ""
    if rim:
        body += draw.rounded_rect(x - 14, y - 14, side + 28, side + 28, 22, fill=rim)
    body += draw.rounded_rect(x - 7, y - 7, side + 14, side + 14, 16, fill=RIM)
    return body + grid(x, y, side, n, cells)


def badge(cx, cy, right):
    body = draw.disc(cx, cy, 30, fill="#ffffff", opacity=0.94)
    if right:
        body += draw.tick(cx, cy, 36, 8, colour=RIGHT)
    else:
        body += draw.cross(cx, cy, 30, 8, colour=WRONG)
    return body


# The example: an L-like pattern of four cells on a 3 × 3 grid.
INS_N = 3
INS_Q = frozenset({1, 4, 7, 8})


def ins_page(page):
    # the picture hangs 30 (35 on the second page) units left of the page's centre; its content does not
    shift = (30 if page == 0 else 35) / 0.875
    left = INS_W / 2 + shift - 300
    body = draw.rounded_rect(left, 8, 600, 290, 28, fill=PURPLE)
    qside = 230
    qx = left + 300 - qside / 2
    body += draw.rounded_rect(qx - 12, 38, qside + 24, qside + 24, 18, fill="#ffffff")
    body += grid(qx, 50, qside, INS_N, turn(INS_Q, INS_N))
    options = [
        turn(mirror(INS_Q, INS_N), INS_N),            # the mirror image, turned: never a match
        turn(turn(turn(INS_Q, INS_N), INS_N), INS_N),  # the match: the question turned twice more
        frozenset({2, 4, 5, 6}),
        frozenset({1, 4, 5, 8}),
    ]
    side = 140
    gap = 48
    for i, cells in enumerate(options):
        col, row = i % 2, i // 2
        x = left + 300 - gap / 2 - side + col * (side + gap)
        y = 324 + row * (side + 32)
        rim = None
        if i == 1:
            rim = RIGHT
        elif i == 0 and page == 1:
            rim = WRONG
        body += option(x, y, side, INS_N, cells, rim)
        if rim and (page == 0 or rim == WRONG):
            body += badge(x + side / 2, y + side / 2, rim == RIGHT)
    return body


def build(b):
    rng = b.rng("vizu dizo patterns v1")
    document, game_data = content(rng)
    b.json(JSONS + "Content.json", document, indent=None)
    b.json(JSONS + "GameData.json", game_data, indent=None)
    b.json(JSONS + "Score.json", {"LifeBonus": LIFE_BONUS,
                                  "Scores": [points(level) for level in range(1, LEVELS + 1)]}, indent=None)

    b.picture("MT_TopView.png", FRAME_SIDE, FRAME_SIDE,
              draw.rounded_rect(0, 0, FRAME_SIDE, FRAME_SIDE, 18, fill=RIM))
    for page in (0, 1):
        b.picture(f"MT_InsScreen_{page + 1}.png", INS_W, INS_H, ins_page(page))

    b.sounds({
        "Sound/Mt_RightAnsSound.mp3": s.right(700),
        "Sound/Mt_WrongAnsSound.mp3": s.wrong(300),
    })
