"""Zuvara Zud (game id 16): boards of coloured tile groups, the sets that order them, points and bonus.

A board is n x n tiles split into groups; every tile belongs to one group, and one group is larger than every
other. Difficulties rise by grid size, by the number of groups and by how little the largest group leads the
next one. A set plays difficulties 1, 2, 3 ... in order, so the count of difficulty d is the set's entry d.
"""

JSONS = "Jsons/ZuvaraZud/"
LIVES = 3
GAME_SECONDS = 60
LIFE_BONUS = [150, 100, 50]          # entry 3 - lives: all three lives kept earn the first, the most

# Seven codes, far apart in normal sight and in red-green blindness (orange and yellow, the nearest pair there,
# still differ in lightness), none near white or the grey of a tapped group (221, 222, 226). A board never has
# more groups than there are codes.
COLOUR_CODES = [
    [30, 60, 200],     # blue
    [240, 200, 0],     # yellow
    [210, 30, 70],     # crimson
    [40, 180, 120],    # green
    [35, 30, 30],      # near black
    [240, 110, 230],   # pink
    [245, 130, 30],    # orange
]

# difficulty: (grid size, groups, least and most lead of the largest group over the next, smallest group)
DIFFICULTIES = {
    1: (3, 2, 3, 5, 2),
    2: (3, 3, 2, 2, 1),
    3: (4, 3, 3, 3, 2),
    4: (4, 4, 2, 2, 2),
    5: (5, 4, 2, 2, 3),
    6: (5, 5, 2, 2, 2),
    7: (6, 5, 1, 1, 3),
    8: (6, 6, 1, 1, 3),
    9: (7, 6, 1, 1, 4),
    10: (7, 7, 1, 1, 4),
    11: (8, 7, 1, 1, 5),
}
SCORES = [10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30]

# Boards per difficulty: ten games of at most sixty boards (one a second) without a repeat, for the set
# that leans on that difficulty the most.
POOL_SIZE = {1: 110, 2: 150, 3: 400, 4: 300, 5: 250, 6: 160, 7: 160, 8: 160, 9: 140, 10: 130, 11: 130}

# Each set: its id, then the boards of difficulty 1, 2, 3 ... in order.
SETS = [
    (1, [10, 12, 12]),
    (2, [8, 8, 8, 8]),
    (3, [6, 6, 6, 6, 6]),
    (4, [6, 6, 6, 5, 5, 5]),
    (5, [5, 5, 5, 5, 5, 5, 5]),
    (6, [4, 4, 4, 4, 5, 5, 5, 5]),
    (7, [4, 4, 4, 4, 4, 4, 4, 4, 4]),
    (8, [3, 3, 3, 3, 4, 4, 4, 4, 4, 4]),
    (9, [3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3]),
    (10, [2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4]),
]


def group_sizes(rng, n, groups, leads, smallest):
    """Sizes, largest first, adding up to n*n, the largest ahead of the second by a lead in `leads`."""
    total = n * n
    while True:
        lead = rng.randint(*leads)
        largest = rng.randint(lead + smallest, total)
        second = largest - lead
        rest = groups - 2
        left = total - largest - second
        if second < smallest or left < rest * smallest or left > rest * second:
            continue
        others = [smallest] * rest
        for _ in range(left - rest * smallest):
            room = [i for i in range(rest) if others[i] < second]
            others[rng.choice(room)] += 1
        return [largest, second] + sorted(others, reverse=True)


def board(rng, content_id, n, groups, leads, smallest):
    sizes = group_sizes(rng, n, groups, leads, smallest)
    tiles = list(range(1, n * n + 1))
    rng.shuffle(tiles)
    cut, parts = 0, []
    for size in sizes:
        parts.append(sorted(tiles[cut:cut + size]))
        cut += size
    rng.shuffle(parts)   # the largest group may be listed anywhere
    return [content_id, n] + parts


def build(b):
    rng = b.rng("ZuvaraZud boards v1")
    pools = {}
    for d, (n, groups, least, most, smallest) in DIFFICULTIES.items():
        assert groups <= len(COLOUR_CODES)
        seen, pool = set(), []
        while len(pool) < POOL_SIZE[d]:
            item = board(rng, d * 1000 + len(pool) + 1, n, groups, (least, most), smallest)
            key = tuple(sorted(tuple(g) for g in item[2:]))
            if key not in seen:
                seen.add(key)
                pool.append(item)
        pools[str(d)] = pool
    data = {
        "ColourCodes": COLOUR_CODES,
        "TotalQuestions": [len(pools[str(d)]) for d in DIFFICULTIES],
        "Lives": [LIVES],
        "Time": [GAME_SECONDS],
        "TotalDifficulties": len(DIFFICULTIES),
    }
    data.update(pools)
    b.json(JSONS + "DorudUza_GroupDataJSON.json", data, indent=None)
    sets = [[set_id] + [[d, count] for d, count in enumerate(counts, 1)] for set_id, counts in SETS]
    b.json(JSONS + "DorudUza_GroupDataSetJSON.json", sets, indent=None)
    b.json(JSONS + "DorudUza_ScoreJSON.json", {"LifeBonus": LIFE_BONUS, "Scores": SCORES})
