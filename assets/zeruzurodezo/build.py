"""Zeruz Urodezo (game id 17): pyramids of coloured stacks, the stack sizes they are drawn with, the sets of
levels a game walks through, the points, and the pictures of the side view, the views from above and the
how-to-play pages.

A pyramid is [content id, [n, wrong 1, wrong 2, wrong 3]]. The right view colours its n stacks with the colour
ids 1 … n from the top down; each wrong view lists n colour ids the same way. The game shuffles the colour table
before every question, so an id names a different colour each time and only the pattern of ids matters. Levels
rise by the number of stacks and by how close the wrong views come to the right one: a far view differs in two
stacks or more and is no plain swap of neighbours, a near one swaps two stacks or recolours one.
"""

from qbassets import draw, sound as s

JSONS = "Jsons/BlockPyramid/"
LEVELS = 10
PYRAMIDS_PER_LEVEL = 150
LIVES = 3
GAME_SECONDS = 60
LIFE_BONUS = [15, 30, 45]        # entry lives − 1: one life left earns the first, the least
POINTS = [10 + 5 * (level - 1) for level in range(1, LEVELS + 1)]

# Eight colours far apart, also for players who confuse red with green or blue with yellow, and all clear of
# the grey panel the views stand on.
PALETTE = [
    [240, 150, 0],     # orange
    [90, 180, 255],    # sky blue
    [0, 158, 115],     # green
    [230, 250, 70],    # lime yellow
    [15, 80, 165],     # blue
    [200, 65, 20],     # vermilion
    [135, 90, 230],    # violet
    [70, 70, 70],      # charcoal
]

STACKS = [3, 3, 4, 4, 5, 5, 6, 6, 7, 7]
# How close the three wrong views come, by level: F far, N near.
CLOSENESS = ["FFF", "FFN", "FFF", "FFN", "FNN", "NNN", "FNN", "NNN", "FNN", "NNN"]

# Sizes from the bottom stack up. The widest bottom stays at 9 steps, so that a view from above is at most
# 198 units across; neighbours differ by one to three steps, which keeps every ring of that view visible.
MAX_BOTTOM = 9
MAX_STEP = 3
MAX_TOP = 3

SETS = 40
SET_LENGTH = 36                  # a question takes at least 2.5 s, so no game of 60 s reaches the end of a set


def arrangements(n):
    found = []

    def grow(prefix):
        if len(prefix) == n:
            if prefix[-1] <= MAX_TOP:
                found.append(list(prefix))
            return
        for size in range(prefix[-1] - 1, max(prefix[-1] - MAX_STEP, 0) - 1, -1):
            if size >= n - len(prefix):
                grow(prefix + [size])

    for bottom in range(n, MAX_BOTTOM + 1):
        grow([bottom])
    return found


def differing(a, b):
    return sum(x != y for x, y in zip(a, b))


def is_neighbour_swap(view, right):
    diff = [i for i, (x, y) in enumerate(zip(view, right)) if x != y]
    return len(diff) == 2 and diff[1] == diff[0] + 1 and view[diff[0]] == right[diff[1]] \
        and view[diff[1]] == right[diff[0]]


def near_view(rng, n):
    right = list(range(1, n + 1))
    view = list(right)
    kind = rng.choice(("swap", "swap", "outside", "repeat"))
    if kind == "swap":
        i = rng.randrange(n - 1) if rng.random() < 0.7 else rng.randrange(n)
        j = i + 1 if rng.random() < 0.7 and i + 1 < n else rng.choice([k for k in range(n) if k != i])
        view[i], view[j] = view[j], view[i]
    elif kind == "outside":
        view[rng.randrange(n)] = rng.randint(n + 1, len(PALETTE))
    else:
        i = rng.randrange(n)
        view[i] = rng.choice([k for k in right if k != view[i]])
    return view


def far_view(rng, n):
    right = list(range(1, n + 1))
    while True:
        kind = rng.choice(("shuffle", "turn", "reverse", "outside"))
        if kind == "shuffle":
            view = rng.sample(right, n)
        elif kind == "turn":
            k = rng.randrange(1, n)
            view = right[k:] + right[:k]
        elif kind == "reverse":
            view = right[::-1]
        else:
            view = list(right)
            for i in rng.sample(range(n), 2):
                view[i] = rng.randint(1, len(PALETTE))
        if differing(view, right) >= 2 and not is_neighbour_swap(view, right):
            return view


def pyramid(rng, level, content_id):
    n = STACKS[level - 1]
    right = list(range(1, n + 1))
    while True:
        views = [far_view(rng, n) if c == "F" else near_view(rng, n) for c in CLOSENESS[level - 1]]
        rng.shuffle(views)
        keys = {tuple(v) for v in views}
        if len(keys) == 3 and tuple(right) not in keys:
            return [content_id, [n] + views]


def pools(rng):
    table = {}
    for level in range(1, LEVELS + 1):
        pool, seen = [], set()
        while len(pool) < PYRAMIDS_PER_LEVEL:
            item = pyramid(rng, level, level * 1000 + len(pool) + 1)
            key = frozenset(tuple(v) for v in item[1][1:])
            if key in seen:
                continue
            seen.add(key)
            pool.append(item)
        table[level] = pool
    return table


def content_text(table):
    import json
    lines = ['  "Color Codes": ' + json.dumps(PALETTE, separators=(",", ":")),
             f'  "Life": {LIVES}', f'  "LifeBonus": {json.dumps(LIFE_BONUS)}', f'  "GameTime": {GAME_SECONDS}',
             f'  "TotalObjects": {LEVELS}']
    for level, pool in table.items():
        lines.append(f'  "{level}": [\n' + ",\n".join("    " + json.dumps(p, separators=(",", ":")) for p in pool)
                     + "\n  ]")
    return "{\n" + ",\n".join(lines) + "\n}\n"


def sets(rng):
    """Each set climbs from an easy start, a level every few questions, now and then stepping back for one."""
    out = []
    for k in range(SETS):
        start = 1 + k % 3
        every = 3 + (k // 3) % 2
        levels = []
        for i in range(SET_LENGTH):
            level = min(LEVELS, start + i // every)
            if i >= every and rng.random() < 0.15:
                level = max(1, level - 1)
            levels.append(level)
        out.append([k + 1, levels])
    return out


# --- Pictures -------------------------------------------------------------------------------------------------

BAR_W, BAR_H = 520, 66           # the side view's bar: 40 units a size step; with 4 stacks 0.7 of it a stack
VIEW = 270                       # the view from above: drawn at u·size / 270
HOLDER = 100
CARD = 250                       # the button under a view from above
FEEDBACK = 120


def side_bar():
    # a clear line above and below keeps neighbouring stacks apart
    return draw.rounded_rect(0, 5, BAR_W, BAR_H - 10, 10)


def top_layer():
    return draw.rounded_rect(3, 3, VIEW - 6, VIEW - 6, 34)


def hex_colour(rgb, dim=1.0):
    return "#" + "".join(f"{round(255 - (255 - c) * dim):02x}" for c in rgb)


def picture_side(cx, bottom, sizes, colours, unit, bar_h):
    """A side view drawn in the picture: sizes and colours from the top stack down; bottom is the lowest y."""
    body = []
    y = bottom
    for size, colour in reversed(list(zip(sizes, colours))):
        w = unit * size
        body.append(draw.rounded_rect(cx - w / 2, y - bar_h + 2, w, bar_h - 4, 5, fill=hex_colour(colour)))
        y -= bar_h
    return "".join(body)


def picture_top(cx, cy, sizes, colours, unit, dim=1.0):
    body = [draw.rounded_rect(cx - 80, cy - 80, 160, 160, 18, fill=hex_colour((255, 255, 255)), opacity=0.9)]
    for size, colour in reversed(list(zip(sizes, colours))):
        w = unit * size
        body.append(draw.rounded_rect(cx - w / 2, cy - w / 2, w, w, max(4, w * 0.12),
                                      fill=hex_colour(colour, dim)))
    return "".join(body)


INS_W, INS_H = 600, 760          # centred 40 units left of the page's middle: its content stands at x 340
MID = 340
GREEN = (113, 188, 107)
GREY = "#eeeeee"


def ins_pages():
    sizes = [1, 3, 4, 6]                                # top stack first
    colours = [PALETTE[i] for i in (0, 1, 3, 4)]
    hexes = colours
    wrong = [[hexes[i] for i in order] for order in ((0, 2, 1, 3), (3, 1, 2, 0), (1, 0, 2, 3))]
    places = [(MID - 115, 505), (MID + 115, 505), (MID - 115, 675), (MID + 115, 675)]
    views = [hexes] + wrong

    # Page 1: the pyramid above, the four views below; the caption lies between them (y 280 to 420).
    page1 = [draw.rounded_rect(MID - 250, 413, 500, 345, 26, fill=GREY)]
    page1.append(picture_side(MID, 262, sizes, hexes, 40, 56))
    order = [1, 0, 3, 2]
    for place, v in zip(places, [views[i] for i in order]):
        page1.append(picture_top(place[0], place[1], sizes, v, 22))
    right_at = order.index(0)
    page1.append(draw.ring(places[right_at][0], places[right_at][1], 86, 6, colour=hex_colour(GREEN)))

    # Page 2: how the side view turns into the view from above, then the answer; the caption lies in y 190 to 320.
    page2 = [picture_side(MID - 140, 170, sizes, hexes, 24, 38)]
    page2.append(draw.arrow(MID - 40, 100, MID + 40, 100, 8, 22, colour="#5d5d5d"))
    page2.append(picture_top(MID + 140, 95, sizes, hexes, 22))
    page2.append(draw.rounded_rect(MID - 250, 330, 500, 430, 26, fill=GREY))
    places2 = [(MID - 115, 440), (MID + 115, 440), (MID - 115, 640), (MID + 115, 640)]
    for k, (place, v) in enumerate(zip(places2, [views[i] for i in order])):
        right = order[k] == 0
        page2.append(picture_top(place[0], place[1], sizes, v, 22, 1.0 if right else 0.25))
        if right:
            page2.append(draw.disc(place[0] + 62, place[1] - 62, 30, fill=hex_colour(GREEN)))
            page2.append(draw.tick(place[0] + 62, place[1] - 62, 34, 7))
    return "".join(page1), "".join(page2)


def build(b):
    rng = b.rng("zeruzurodezo pyramids v1")
    b.text(JSONS + "BlockPyramid_ContentJSON.json", content_text(pools(rng)))
    b.json(JSONS + "Pyramids_StackSizesJSON.json",
           {str(n): arrangements(n) for n in sorted(set(STACKS))}, indent=None)
    b.json(JSONS + "sets.json", sets(b.rng("zeruzurodezo sets v1")), indent=None)
    b.json(JSONS + "Score.json", POINTS, indent=None)

    b.picture("SideView.png", BAR_W, BAR_H, side_bar())
    b.picture("TopView.png", VIEW, VIEW, top_layer())
    # the side view's invisible holder: its height sets where the bottom stack stands (its bars begin below it)
    b.picture("particle_trans.png", HOLDER, HOLDER, "")
    b.picture("particle_trans_Big.png", CARD, CARD, draw.rounded_rect(4, 4, CARD - 8, CARD - 8, 26, opacity=0.6))
    b.picture("particle_trans-pressed.png", CARD, CARD,
              draw.rounded_rect(4, 4, CARD - 8, CARD - 8, 26, fill="#d8d8d8", opacity=0.9))
    b.picture("ellipse_3.png", FEEDBACK, FEEDBACK, draw.disc(FEEDBACK / 2, FEEDBACK / 2, FEEDBACK / 2 - 2))
    b.picture("Wrong_Tick copy.png", 48, 48, draw.cross(24, 24, 32, 7))
    page1, page2 = ins_pages()
    b.picture("BP_INS1.png", INS_W, INS_H, page1)
    b.picture("BP_INS2.png", INS_W, INS_H, page2)

    b.sounds({"Sound/Select 3_RightAttempt_1.mp3": s.right(base=698, steps=(1.0, 1.26, 1.5), note=0.08)})
