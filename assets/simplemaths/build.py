"""Zarade Verid (game id 7): sums in four operations, twenty levels each, typed on a keypad.

Every question is computed here from a seeded generator and written in one of the game's three layouts:
  1  a column sum, operands one under another: "348+275=" (ASCII operators only, no spaces, 2 to 6 operands);
  2  one line: "348 + 275 = ?";
  3  two lines: "What is 348,plus 275?" split at the comma, or a division with a remainder,
     "47 ÷ 5 = 9 remainder ?", which the game breaks before the word.
Answers are whole numbers of 1 to 8 digits, never 0, so that typed digits always match them as text.
The script also writes the points, the segments with their question lists and the skill table.
"""

from fractions import Fraction

JSONS = "Jsons/SimpleMaths/"
LEVELS = 20
POOL_SIZE = 150            # questions per operation and level
GAME_SECONDS = 120
LIST_LENGTH = 64           # questions in one round's list: more than the fastest player can answer in the time
LISTS_PER_SEGMENT = 3
SKILL_LEVELS = 10
TYPICAL_RIGHT_ANSWERS = 15  # right answers in a steady game
LINE_CHARS = 22            # the widest one-line text that stays on a 640-wide screen at size 44

OPS = "ASMD"
ID_BASE = {"A": 100000, "S": 200000, "M": 300000, "D": 400000}
COLUMN_SIGN = {"A": "+", "S": "-", "M": "*", "D": "/"}
LINE_SIGN = {"A": "+", "S": "-", "M": "×", "D": "÷"}
WORD = {"A": "plus", "S": "minus", "M": "times", "D": "divided by"}
BASE_POINTS = {"A": 10, "S": 10, "M": 12, "D": 12}
POINTS_STEP = 4

# Addition: (fewest operands, most operands, smallest operand, largest operand) per level.
ADDITION = [
    (2, 2, 1, 9), (2, 2, 5, 20), (2, 2, 10, 50), (2, 2, 10, 99), (3, 3, 2, 20),
    (2, 2, 100, 500), (3, 3, 10, 99), (2, 2, 100, 999), (4, 4, 10, 99), (3, 3, 100, 999),
    (2, 2, 1000, 9999), (4, 4, 100, 999), (3, 3, 1000, 9999), (5, 5, 100, 999), (2, 2, 10000, 99999),
    (4, 4, 1000, 9999), (3, 3, 10000, 99999), (6, 6, 1000, 9999), (4, 4, 10000, 99999), (5, 6, 100000, 999999),
]
# Subtraction, taken from left to right: (operands, smallest and largest number taken away, result range).
SUBTRACTION = [
    (2, 1, 9, 1, 9), (2, 1, 9, 1, 20), (2, 5, 20, 1, 30), (2, 10, 50, 1, 50), (2, 10, 99, 1, 99),
    (3, 1, 20, 1, 50), (2, 100, 500, 1, 400), (3, 10, 99, 1, 200), (2, 100, 999, 1, 999), (3, 100, 999, 1, 999),
    (4, 10, 99, 1, 999), (2, 1000, 9999, 1, 9999), (3, 100, 999, 1, 9999), (4, 100, 999, 1, 9999),
    (2, 10000, 99999, 1, 99999), (3, 1000, 9999, 1, 99999), (5, 100, 999, 1, 99999), (3, 10000, 99999, 1, 99999),
    (4, 10000, 99999, 1, 99999), (6, 1000, 99999, 1, 99999),
]
# Multiplication: the range of each factor, in the order shown.
MULTIPLICATION = [
    [(2, 9), (2, 9)], [(2, 12), (2, 9)], [(2, 12), (2, 12)], [(10, 20), (2, 9)], [(10, 99), (2, 9)],
    [(2, 9), (2, 9), (2, 5)], [(11, 25), (11, 25)], [(100, 999), (2, 9)], [(10, 99), (10, 99)],
    [(10, 30), (2, 9), (2, 9)], [(1000, 9999), (2, 9)], [(100, 999), (10, 99)], [(10, 99), (10, 99), (2, 9)],
    [(10000, 99999), (2, 9)], [(100, 999), (100, 999)], [(1000, 9999), (10, 99)], [(10, 99), (10, 99), (10, 99)],
    [(1000, 9999), (100, 999)], [(10, 99), (10, 99), (10, 99), (2, 9)], [(1000, 9999), (1000, 9999)],
]
# Division, exact and from left to right: (the range of each divisor, the range of the quotient).
DIVISION = [
    ([(2, 5)], (1, 9)), ([(2, 9)], (1, 9)), ([(2, 10)], (2, 12)), ([(2, 12)], (2, 12)), ([(2, 9)], (10, 30)),
    ([(2, 9)], (10, 99)), ([(11, 20)], (2, 12)), ([(2, 9)], (100, 999)), ([(2, 5), (2, 5)], (2, 20)),
    ([(11, 30)], (10, 50)), ([(2, 9)], (1000, 9999)), ([(11, 99)], (10, 99)), ([(2, 9), (2, 9)], (10, 99)),
    ([(100, 999)], (2, 99)), ([(11, 99)], (100, 999)), ([(2, 9)], (10000, 99999)), ([(2, 9), (2, 9), (2, 9)], (10, 99)),
    ([(100, 999)], (100, 999)), ([(11, 99)], (1000, 9999)), ([(100, 999)], (1000, 9999)),
]


def operands(op, level, rng):
    """The numbers of one question and its answer, worked with exact fractions."""
    if op == "A":
        lo_n, hi_n, lo, hi = ADDITION[level - 1]
        nums = [rng.randint(lo, hi) for _ in range(rng.randint(lo_n, hi_n))]
        return nums, sum(nums)
    if op == "S":
        n, lo, hi, rlo, rhi = SUBTRACTION[level - 1]
        taken = [rng.randint(lo, hi) for _ in range(n - 1)]
        result = rng.randint(rlo, rhi)
        return [result + sum(taken)] + taken, result
    if op == "M":
        nums = [rng.randint(lo, hi) for lo, hi in MULTIPLICATION[level - 1]]
        product = 1
        for x in nums:
            product *= x
        return nums, product
    divisors, (qlo, qhi) = DIVISION[level - 1]
    ds = [rng.randint(lo, hi) for lo, hi in divisors]
    q = rng.randint(qlo, qhi)
    value = Fraction(q)
    for d in ds:
        value *= d
    assert value.denominator == 1
    return [int(value)] + ds, q


def question(op, level, layout, rng):
    """(layout, text, answer) or None when the drawn question does not fit the layout."""
    if layout == 3 and op == "D":
        (lo, hi), (qlo, qhi) = DIVISION[level - 1][0][0], DIVISION[level - 1][1]
        d = rng.randint(lo, hi)
        q = rng.randint(qlo, qhi)
        r = rng.randint(1, d - 1)
        n = q * d + r
        if rng.random() < 0.5:
            text, answer = f"{n} ÷ {d} = {q} remainder ?", r
        else:
            text, answer = f"{n} ÷ {d} = ? remainder {r}", q
        if len(text.split(" remainder")[0]) + 1 > LINE_CHARS:
            return None
        return 3, text, answer
    nums, answer = operands(op, level, rng)
    if layout == 1:
        return 1, COLUMN_SIGN[op].join(str(x) for x in nums) + "=", answer
    if layout == 2:
        text = f" {LINE_SIGN[op]} ".join(str(x) for x in nums) + " = ?"
        return (2, text, answer) if len(text) <= LINE_CHARS else None
    first = "What is " + f" {LINE_SIGN[op]} ".join(str(x) for x in nums[:-1])
    second = f"{WORD[op]} {nums[-1]}?"
    if len(first) > LINE_CHARS or len(second) > LINE_CHARS:
        return None
    return 3, first + "," + second, answer


def pool(op, level, rng):
    items, seen = [], set()
    attempts = 0
    while len(items) < POOL_SIZE:
        attempts += 1
        if attempts > 100000:
            raise ValueError(f"{op}{level}: too few different questions")
        roll = rng.random()
        layout = 1 if roll < 0.45 else 2 if roll < 0.75 else 3
        made = question(op, level, layout, rng) or question(op, level, 1, rng)
        layout, text, answer = made
        if text in seen:
            continue
        seen.add(text)
        answer_text = str(answer)
        assert answer > 0 and len(answer_text) <= 8
        items.append([ID_BASE[op] + level * 1000 + len(items) + 1, level, layout, text, answer_text])
    return items


def pool_text(op, groups):
    """One pool file: the sizes, the level count, then the levels, one question a line."""
    import json
    parts = [f'  "TotalQuestions": {json.dumps([len(g) for g in groups])}', f'  "TotalDiffObjects": {LEVELS}']
    for level, group in enumerate(groups, start=1):
        lines = ",\n".join("    " + json.dumps(q, ensure_ascii=False) for q in group)
        parts.append(f'  "{op}{level}": [\n{lines}\n  ]')
    return "{\n" + ",\n".join(parts) + "\n}\n"


def points():
    return {op: [BASE_POINTS[op] + POINTS_STEP * (level - 1) for level in range(1, LEVELS + 1)] for op in OPS}


def difficulty_list(segment, rng):
    """Sixteen questions of each operation, mostly at the segment's level, a few one level either side."""
    below, above = max(segment - 1, 1), min(segment + 1, LEVELS)
    codes = []
    for op in OPS:
        levels = [segment] * 10 + [below] * 3 + [above] * 3
        codes += [f"{op}{level}" for level in levels]
    rng.shuffle(codes)
    # the first few questions ease the player in
    easy = sorted(range(len(codes)), key=lambda i: (int(codes[i][1:]), i))[:4]
    head = [codes[i] for i in easy]
    rest = [c for i, c in enumerate(codes) if i not in easy]
    return head + rest


def segments(rng):
    table = {"GameTime": GAME_SECONDS}
    for segment in range(1, LEVELS + 1):
        table[str(segment)] = {"Difficulty": [difficulty_list(segment, rng) for _ in range(LISTS_PER_SEGMENT)]}
    return table


def skill_table(score):
    """Two segments a skill level; a player moves up once the average beats a steady game at the upper one."""
    table = {"StartSkill": 1}
    low = 0
    for k in range(1, SKILL_LEVELS + 1):
        upper = 2 * k
        mean = sum(score[op][upper - 1] for op in OPS) / len(OPS)
        high = int(TYPICAL_RIGHT_ANSWERS * mean) - 1 if k < SKILL_LEVELS else 1000000
        table[str(k)] = {"Ref Score": [low, high], "Segments": [upper - 1, upper]}
        low = high + 1
    return table


def build(b):
    for op in OPS:
        rng = b.rng(f"zarade verid {op} pool v1")
        groups = [pool(op, level, rng) for level in range(1, LEVELS + 1)]
        b.text(f"{JSONS}SimpleMath_{op}JSON.json", pool_text(op, groups))
    score = points()
    b.json(JSONS + "Score.json", score, indent=None)
    b.json(JSONS + "Segment.json", segments(b.rng("zarade verid segments v1")), indent=None)
    b.json(JSONS + "SkillTableNew.json", skill_table(score))
    build_pictures(b)


# --- Pictures of the play screen and the how-to-play page ---------------------------------------------------------

BUTTON_W, BUTTON_H = 184, 86   # a keypad key: 194 apart across, 96 apart upwards
INS_W, INS_H = 520, 450
INK = "#5d5d5d"
RULE = "#c6cbd3"
GREEN = "#5aad5a"


def keypad_button():
    """A key face, white on transparent: the game tints it (the command keys grey, pressed keys lighter)."""
    from qbassets import draw
    return draw.rounded_rect(2, 2, BUTTON_W - 4, BUTTON_H - 4, 14)


def instruction_screen():
    """A small play screen: a column sum, the typed answer judged right, and the keypad under it."""
    from qbassets import draw
    body = [draw.rounded_rect(0, 0, INS_W, INS_H, 22, fill="#ffffff", stroke=RULE, stroke_width=3)]
    # the sum, right-aligned as the game writes it
    right = 330
    for row, (op, number) in enumerate([("", "348"), ("+", "275")]):
        y = 70 + row * 46
        body.append(draw.text(right, y, number, 40, fill=INK, anchor="end"))
        if op:
            body.append(draw.text(right - 120, y, op, 40, fill=INK))
    body.append(draw.rect(190, 128, 150, 4, fill=RULE))
    # the answer box with the typed answer and the tick
    body.append(draw.rect(20, 196, INS_W - 40, 62, fill=RULE))
    body.append(draw.rect(32, 202, INS_W - 64, 50, fill="#ffffff"))
    body.append(draw.text(INS_W - 50, 242, "623", 36, fill=GREEN, anchor="end"))
    body.append(draw.tick(68, 227, 40, 8, colour=GREEN))
    # the keypad
    body.append(draw.rounded_rect(20, 270, INS_W - 40, 170, 10, fill="#bcbcbc"))
    keys = [["1", "2", "3"], ["4", "5", "6"], ["BACK", "0", "SUBMIT"]]
    gap = 10
    w, h = (INS_W - 40 - 4 * gap) / 3, 44
    for r, row in enumerate(keys):
        for c, key in enumerate(row):
            x = 20 + gap + c * (w + gap)
            y = 282 + r * (h + 10)
            command = len(key) > 1
            body.append(draw.rounded_rect(x, y, w, h, 8, fill="#c6cbd3" if command else "#ffffff"))
            body.append(draw.text(x + w / 2, y + h / 2 + (8 if command else 11), key, 22 if command else 30,
                                  fill="#000000", weight="normal" if command else "bold"))
    return "".join(body)


def build_pictures(b):
    b.picture("SM_button.png", BUTTON_W, BUTTON_H, keypad_button())
    b.picture("SM_InsScreen1.png", INS_W, INS_H, instruction_screen())
