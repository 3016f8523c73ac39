"""Vuzovedi Ruve (game id 15): the lives, the content sets of dot counts and the points of each count.

A game plays one set, drawn at random: its levels in order, then its last three levels again and again until the
lives are gone. Every set starts at four dots, so a newcomer meets the rule on a short path, and climbs at its own
pace; the sets differ in how fast they climb and in the three levels they end on.
"""

JSONS = "Jsons/VuzovediRuve/"
LIVES = 3
FEWEST_DOTS, MOST_DOTS = 4, 16

# Each set: an id (kept, not used by the game), then the dot count of every level in playing order.
CONTENT_SETS = [
    (1, [4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 12]),
    (2, [4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 13, 14]),
    (3, [4, 5, 6, 6, 7, 7, 8, 8, 9, 10, 11, 12, 13, 14, 15, 16]),
    (4, [4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]),
    (5, [4, 5, 6, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 15, 16]),
    (6, [4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10, 11, 12, 13]),
    (7, [4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14, 14, 15]),
    (8, [4, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 11, 12, 13, 14]),
]


def points(dots):
    # a longer path holds more to remember: five points more for every further dot
    return 10 + 5 * (dots - FEWEST_DOTS)


def build(b):
    b.json(JSONS + "TH_SegmentJSON.json",
           {"TotalLifes": [LIVES], "ContentSets": [[set_id, levels] for set_id, levels in CONTENT_SETS]},
           indent=None)
    b.json(JSONS + "TH_ScoreJSON.json", [points(d) for d in range(FEWEST_DOTS, MOST_DOTS + 1)], indent=None)
