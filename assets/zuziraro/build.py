"""Zuzi Raro (game id 23): the picture cards, the image sets, the question stacks and the score table.

A card is drawn the size and outline of the shared veil "overlay.png" (330 square, corners of radius 44), so the
reddening veil of the pile lies exactly on it. A white rim, a coloured face and a white sign: within one image
set the four cards differ in sign and in colour, so they stay apart for red-green blind players and at the
smallest pile scale (0.36) under the veil.

Questions are category numbers (1 and 2 top left and right, 3 and 4 below them). Stacks of twelve make the lists of
each phase; a phase's set strings ten stacks together, enough for five answers a second over the whole phase.
"""

import math

from qbassets import draw, sound as s

JSONS = "Jsons/ZuziRaro/"
PICTURES = "ZuziRaro/"
CARD, CORNER, RIM = 330, 44, 14
LIVES = 3
GAME_SECONDS = 60
NEW_CATEGORY_AT = [20, 40]       # remaining seconds: the fourth category at 20, the third at 40
SCORES = [10, 15, 20]            # a right answer with 2, 3 and 4 categories on screen
BONUS_ATTEMPTS = [5, 10, 20]     # streaks that earn a bonus; past 20 every fifth right answer in a row
BONUS = {"2": [10, 20, 40], "3": [15, 30, 60], "4": [20, 40, 80]}
LIFE_BONUS = [50, 100, 150]      # entry lives - 1: one life left earns the first, the least

STACK_LENGTH = 12               # shared evenly by two, three or four categories
STACKS_PER_PHASE = 30
SETS_PER_PHASE = 6
STACKS_PER_SET = 10
LONGEST_RUN = 2                  # the same category at most twice in a row within a stack
LONGEST_SIDE_RUN = 4             # one side at most four times in a row within a stack

W = draw.WHITE
FACES = ["#2f6fd0", "#e8832a", "#2e9e6a", "#9a4fc4"]   # blue, orange, green, violet


def card(face, sign):
    return (draw.rounded_rect(0, 0, CARD, CARD, CORNER, fill=W)
            + draw.rounded_rect(RIM, RIM, CARD - 2 * RIM, CARD - 2 * RIM, CORNER - RIM / 2, fill=face)
            + sign)


C = CARD / 2


def path(d):
    return f'<path d="{d}" fill="{W}"/>'


def thick(points, width=30):
    return draw._line_path(points, width, W, None)


def pips(*spots):
    return "".join(draw.disc(C + dx * 62, C + dy * 62, 30) for dx, dy in spots)


def sun():
    rays = "".join(draw.line(C + 70 * math.cos(a), C + 70 * math.sin(a), C + 120 * math.cos(a), C + 120 * math.sin(a),
                             20) for a in (i * math.pi / 4 for i in range(8)))
    return draw.disc(C, C, 52) + rays


def letter(ch):
    # the baseline sits below the middle by half the capital height (0.72 of the size)
    return draw.text(C, C + 72, ch, 200)


# image set -> (picture key, sign); the keys are the content members that name the picture files
IMAGE_SETS = {
    "Shapes": [
        ("Circle", draw.disc(C, C, 80)),
        ("Triangle", draw.polygon([(C, 62), (272, 262), (58, 262)])),
        ("Square", draw.rounded_rect(70, 70, 190, 190, 8)),
        ("Star", draw.star(C, C + 8, 112, 46)),
    ],
    "Suits": [
        ("Heart", draw.heart(C, C + 6, 190)),
        ("Diamond", draw.polygon([(C, 50), (240, C), (C, 280), (90, C)])),
        ("Club", draw.disc(C, 115, 48) + draw.disc(112, 195, 48) + draw.disc(218, 195, 48)
                 + draw.polygon([(C, 170), (195, 272), (135, 272)])),
        ("Spade", draw.group(draw.heart(C, 150, 175), transform=f"rotate(180 {C} 150)")
                  + draw.polygon([(C, 190), (200, 275), (130, 275)])),
    ],
    "Sky": [
        ("Sun", sun()),
        ("Moon", path("M 200 62 A 108 108 0 1 0 200 268 A 86 86 0 1 1 200 62 Z")),
        ("Cloud", draw.disc(125, 185, 52) + draw.disc(185, 150, 66) + draw.disc(238, 195, 42)
                  + draw.rounded_rect(75, 185, 205, 52, 26)),
        ("Bolt", draw.polygon([(190, 50), (95, 185), (160, 185), (135, 282), (238, 140), (172, 140), (205, 50)])),
    ],
    "Letters": [
        ("LetterA", letter("A")),
        ("LetterM", letter("M")),
        ("LetterS", letter("S")),
        ("LetterO", letter("O")),
    ],
    "Dice": [
        ("DiceOne", pips((0, 0))),
        ("DiceTwo", pips((-1, -1), (1, 1))),
        ("DiceThree", pips((-1, -1), (0, 0), (1, 1))),
        ("DiceFour", pips((-1, -1), (1, -1), (-1, 1), (1, 1))),
    ],
    "Patterns": [
        ("Stripes", "".join(draw.rounded_rect(70, y, 190, 34, 17) for y in (88, 148, 208))),
        ("Target", draw.ring(C, C, 96, 26) + draw.disc(C, C, 34)),
        ("Checks", "".join(draw.rect(75 + 60 * i, 75 + 60 * j, 60, 60) for i in range(3) for j in range(3)
                           if (i + j) % 2 == 0)),
        ("Zigzag", thick([(62, 200), (112, 130), (165, 200), (218, 130), (268, 200)], 32)),
    ],
}


def stack(rng, categories):
    """Twelve category numbers, each category as often as the others, with short runs."""
    while True:
        numbers = [1 + i % categories for i in range(STACK_LENGTH)]
        rng.shuffle(numbers)
        same = side = longest_same = longest_side = 1
        for a, b in zip(numbers, numbers[1:]):
            same = same + 1 if a == b else 1
            side = side + 1 if a % 2 == b % 2 else 1
            longest_same, longest_side = max(longest_same, same), max(longest_side, side)
        # a new category turns up in the stack's first half, so it comes soon after its picture
        if longest_same <= LONGEST_RUN and longest_side <= LONGEST_SIDE_RUN and categories in numbers[:6]:
            return numbers


def build(b):
    rng = b.rng("ZuziRaro stacks v1")
    content = {"NewImageTimeFrequency": NEW_CATEGORY_AT, "ImagesIDSets": [[k for k, _ in s] for s in IMAGE_SETS.values()]}
    stacks, sets = {}, {}
    next_id = 1
    for categories in (2, 3, 4):
        entries, ids = [], []
        for _ in range(STACKS_PER_PHASE):
            entries.append([next_id, stack(rng, categories)])
            ids.append(next_id)
            next_id += 1
        stacks[categories] = entries
        phase_sets = []
        for set_number in range(SETS_PER_PHASE):
            chosen = rng.sample(ids, STACKS_PER_SET)
            phase_sets.append([categories * 100 + set_number + 1] + [chosen[i:i + 4] for i in range(0, STACKS_PER_SET, 4)])
        sets[categories] = phase_sets
    for categories in (2, 3, 4):
        content[f"{categories}ImageStackSets"] = sets[categories]
    for categories in (2, 3, 4):
        content[f"{categories}ImageStack"] = stacks[categories]
    content["Life"] = LIVES
    content["GameTime"] = GAME_SECONDS
    for signs in IMAGE_SETS.values():
        for (key, sign), face in zip(signs, FACES):
            content[key] = PICTURES + "ZR_" + key
            b.picture(PICTURES + "ZR_" + key + ".png", CARD, CARD, card(face, sign))
    controls(b)
    how_to_play(b)
    b.json(JSONS + "Content.json", content, indent=None)
    b.json(JSONS + "Score.json", {"Scores": SCORES, "Bonus": BONUS, "Bonus Attempts": BONUS_ATTEMPTS,
                                  "LifeBonus": LIFE_BONUS})


def chevron(pointing_left):
    """A thick rounded chevron, white, for the code to tint."""
    points = [(62, 20), (28, 60), (62, 100)] if pointing_left else [(38, 20), (72, 60), (38, 100)]
    return thick(points, 22)


def controls(b):
    # The press zone of each side: a faint panel, so the arrow reads as a button on the coloured background.
    b.picture("particle_trans_zuziraro.png", 128, 300, draw.rounded_rect(4, 4, 120, 292, 40, opacity=0.16))
    b.picture("left_btn.png", 100, 120, chevron(True))
    b.picture("right_btn.png", 100, 120, chevron(False))
    b.sounds({
        # a quick bright rise: the picture went to its side
        "Sound/mstsortRight.mp3": s.right(700, (1.0, 1.5), 0.05),
        # a short low fall
        "Sound/mstsortWrong.mp3": s.wrong(260, 0.09),
    })


INS_W, INS_H = 540, 330
INS_BACK = "#3f51b5"


def mini(x, y, size, face, sign, opacity=None):
    """A picture card drawn at (x, y), `size` across."""
    return draw.group(card(face, sign), transform=f"translate({x} {y}) scale({size / CARD})", opacity=opacity)


def ins_page(body):
    return draw.rounded_rect(0, 0, INS_W, INS_H, 28, fill=INS_BACK) + body


def ins_arrow(x1, y1, x2, y2):
    return draw.arrow(x1, y1, x2, y2, 12, 26, colour="#ffd54f")


def how_to_play(b):
    circle, triangle = IMAGE_SETS["Shapes"][0][1], IMAGE_SETS["Shapes"][1][1]
    square, star = IMAGE_SETS["Shapes"][2][1], IMAGE_SETS["Shapes"][3][1]
    corners = mini(18, 18, 84, FACES[0], circle) + mini(438, 18, 84, FACES[1], triangle)
    pile = (mini(215, 40, 110, FACES[1], triangle, opacity=0.55) + mini(200, 70, 140, FACES[0], circle, opacity=0.75))
    # Page 1: the front picture belongs to the left corner; the left arrow sends it there.
    one = (corners + pile + mini(180, 120, 180, FACES[0], circle)
           + draw.group(chevron(True), transform="translate(40 170) scale(0.9)")
           + draw.group(chevron(False), transform="translate(420 170) scale(0.9)")
           + ins_arrow(170, 200, 110, 110))
    # Page 2: a swipe to the side does the same.
    hand = draw.disc(400, 250, 26, fill=W) + draw.rounded_rect(388, 250, 24, 60, 10, fill=W)
    two = (corners + pile + mini(180, 120, 180, FACES[1], triangle) + ins_arrow(300, 250, 450, 200) + hand)
    # Page 3: late in the game two more corners join, one on each side.
    three = (corners + mini(18, 118, 84, FACES[2], square) + mini(438, 118, 84, FACES[3], star)
             + pile + mini(180, 120, 180, FACES[2], square) + ins_arrow(170, 200, 110, 170))
    b.picture("zuziRaro_INS1.png", INS_W, INS_H, ins_page(one))
    b.picture("zuziRaro_INS2.png", INS_W, INS_H, ins_page(two))
    b.picture("zuziRaro_INS3.png", INS_W, INS_H, ins_page(three))
