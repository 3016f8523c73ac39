"""Spelling (game id 4): short sentences with one word left out, a right and a wrong spelling of it, a tip for
each, and the tables that serve them.

The items are written by hand in words.txt, one a line; this script numbers them, decides which of the two
words comes first (seeded, so the same on every build) and writes the content file, the points, the
segments and the skill table beside it.
"""

import json

from qbassets import draw
from qbassets import sound as s

JSONS = "Jsons/Spelling/"
LEVELS = 10
LIVES = 3
GAME_SECONDS = 60
LIFE_BONUS = [50, 30, 10]            # entry 3 − lives left: three lives kept earn the first
POINTS = [10 + 2 * d for d in range(LEVELS)]
# A segment asks more questions than anyone can answer in the game's time: a right tap alone takes 0.75 s
# before the next sentence comes, so 81 outlast 60 seconds.
SEGMENT_LENGTH = 81
TYPICAL_RIGHT_ANSWERS = 20           # a steady player's right answers in one game
FIRST_IS_RIGHT = 2                   # answer type: 2 when the first word is the right one


def read_table(b):
    pools = {d: [] for d in range(1, LEVELS + 1)}
    for number, line in enumerate(b.source("words.txt").read_text(encoding="ascii").splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 5:
            raise ValueError(f"words.txt:{number}: five fields wanted, found {len(fields)}")
        level, sentence, right, wrong, tip = fields
        if sentence.count("_") != 1:
            raise ValueError(f"words.txt:{number}: one blank wanted in {sentence!r}")
        if right == wrong:
            raise ValueError(f"words.txt:{number}: both words are {right!r}")
        pools[int(level)].append((sentence, right, wrong, tip))
    return pools


def content_text(pools, rng):
    lines = [
        f'  "TotalLifes": {LIVES}',
        f'  "LifeBonus": {json.dumps(LIFE_BONUS)}',
        f'  "TotalDifficulties": {LEVELS}',
        f'  "GameTime": {GAME_SECONDS}',
    ]
    for d in sorted(pools):
        items = []
        for k, (sentence, right, wrong, tip) in enumerate(pools[d], start=1):
            # the game shuffles the two buttons itself; the order here only varies the answer type
            if rng.random() < 0.5:
                kind, words = FIRST_IS_RIGHT, [right, wrong]
            else:
                kind, words = 1, [wrong, right]
            items.append("    " + json.dumps([d * 1000 + k, sentence, kind, words, tip], ensure_ascii=True))
        lines.append(f'  "{d}": [\n' + ",\n".join(items) + "\n  ]")
    return "{\n" + ",\n".join(lines) + "\n}\n"


# Ten steps in a row of a segment: mostly its own level (L), now and then the level above (A) or below (B).
CYCLES = (
    "LLALBLALLA",
    "BLLALLBLAA",
)


def difficulty_list(level, variant):
    above = level + 1 if level < LEVELS else level - 1
    below = level - 1 if level > 1 else level + 1
    step = {"L": level, "A": above, "B": below}
    cycle = CYCLES[variant]
    # one question a step easier first (the first level has none easier), then the cycle over and over
    return [max(level - 1, 1)] + [step[cycle[i % len(cycle)]] for i in range(SEGMENT_LENGTH - 1)]


def segments():
    table = {}
    for variant in range(len(CYCLES)):
        for level in range(1, LEVELS + 1):
            table[str(variant * LEVELS + level)] = {"Difficulty": difficulty_list(level, variant)}
    return table


def skill_table():
    """A player moves up a level once the average beats a steady game's points at the level."""
    table = {"StartSkill": 1}
    low = 0
    for level in range(1, LEVELS + 1):
        high = TYPICAL_RIGHT_ANSWERS * POINTS[level - 1] - 1 if level < LEVELS else 100000
        table[str(level)] = {"Ref Score": [low, high], "Segments": [level, LEVELS + level]}
        low = high + 1
    return table


# --- Pictures and sounds ---------------------------------------------------------------------------------------

# The option button: the code tints it green or red after a tap, so its face is white; a soft grey rim and a
# shadow below keep it apart from the pale background. Shown at 1.1 times this size, about 620 x 130 units.
BUTTON_W, BUTTON_H, BUTTON_R = 560, 120, 26
RIM = "#cfd3d8"


def option_button(raised):
    face_h = BUTTON_H - 10
    lift = 0 if raised else 4
    body = draw.rounded_rect(4, 8, BUTTON_W - 8, face_h, BUTTON_R, fill="#000000", opacity=0.10 if raised else 0.06)
    body += draw.rounded_rect(4, 2 + lift, BUTTON_W - 8, face_h, BUTTON_R, fill=RIM)
    body += draw.rounded_rect(7, 5 + lift, BUTTON_W - 14, face_h - 6, BUTTON_R - 3,
                              fill="#eeeeee" if raised else draw.WHITE)
    return body


# How-to-play pages: the game as a player sees it, drawn large and shown at 0.44.
INS_W, INS_H = 1100, 860
INK, PAPER, PRIMARY, DARK = "#212121", "#f9f9f9", "#3f6fb6", "#2c4f86"
RIGHT, WRONG, GREY = "#5aad5a", "#e8453c", "#757575"
SENTENCE = "She is my best {}."
RIGHT_WORD, WRONG_WORD = "friend", "freind"


def ins_screen():
    body = draw.rounded_rect(4, 4, INS_W - 8, INS_H - 8, 48, fill=PAPER, stroke="#d0d0d0", stroke_width=6)
    body += draw.rounded_rect(40, 36, INS_W - 80, 70, 20, fill=PRIMARY)
    body += draw.rect(40, 76, (INS_W - 80) * 0.42, 30, fill=DARK)
    body += draw.rounded_rect(40, 36, (INS_W - 80) * 0.42, 70, 20, fill=DARK)
    for i in range(3):
        body += draw.heart(90 + 62 * i, 71, 44, fill=draw.WHITE)
    body += draw.text(INS_W - 110, 72, "36", 46, fill=draw.WHITE)
    body += draw.text(INS_W / 2, 200, "Tap the sentence that is spelled right.", 40, fill=GREY, weight="normal")
    return body


def ins_option(y, word, state):
    fill = {"plain": draw.WHITE, "right": RIGHT, "wrong": WRONG}[state]
    ink = INK if state == "plain" else draw.WHITE
    x, w, h = 80, INS_W - 160, 150
    body = draw.rounded_rect(x, y + 8, w, h, 34, fill="#000000", opacity=0.07)
    body += draw.rounded_rect(x, y, w, h, 34, fill=fill, stroke=RIM if state == "plain" else fill, stroke_width=5)
    body += draw.text(INS_W / 2, y + h / 2, SENTENCE.format(word), 62, fill=ink, weight="normal")
    return body


def ins_finger(x, y):
    return draw.ring(x, y, 44, 8, colour=INK, opacity=0.35) + draw.disc(x, y, 22, fill=INK, opacity=0.55)


def ins_page_one():
    body = ins_screen()
    body += ins_option(290, WRONG_WORD, "plain")
    body += ins_option(480, RIGHT_WORD, "plain")
    body += ins_finger(950, 560)
    return body


def ins_page_two():
    body = ins_screen()
    body += draw.heart(90 + 62 * 2, 71, 44, fill=DARK)
    body += draw.heart(90 + 62 * 2, 71, 44, fill=draw.WHITE, opacity=0.35)
    body += ins_option(260, WRONG_WORD, "wrong")
    body += ins_option(430, RIGHT_WORD, "right")
    body += ins_finger(950, 350)
    # the tip rising from below over a veil, with CONTINUE under it
    body += draw.rounded_rect(4, 580, INS_W - 8, INS_H - 584, 44, fill="#000000", opacity=0.45)
    body += draw.rounded_rect(90, 600, INS_W - 180, 200, 28, fill="#454545")
    body += draw.text(170, 640, "Tips", 40, fill=draw.WHITE, weight="normal", anchor="start")
    body += draw.text(170, 705, "A friend stays to the END:", 44, fill=draw.WHITE, weight="normal", anchor="start")
    body += draw.text(170, 760, "f-r-i-END.", 44, fill=draw.WHITE, weight="normal", anchor="start")
    body += draw.text(INS_W / 2, 830, "CONTINUE", 36, fill=draw.WHITE, weight="normal")
    return body


SOUNDS = {
    # A bright rising pair for a right spelling, a soft falling one for a wrong one.
    "Sound/SpellOn/Select 3_RightAttempt.mp3": s.right(base=740, steps=(1.0, 1.5), note=0.08),
    "Sound/SpellOn/Soft Error_WrongAttempt.mp3": s.wrong(base=294, note=0.11),
}


def build(b):
    b.picture("Spl_Asset_btn.png", BUTTON_W, BUTTON_H, option_button(False))
    b.picture("Spl_Asset_Raised_btn.png", BUTTON_W, BUTTON_H, option_button(True))
    b.picture("SPL_INS1.png", INS_W, INS_H, ins_page_one())
    b.picture("SPL_INS2.png", INS_W, INS_H, ins_page_two())
    b.sounds(SOUNDS)

    pools = read_table(b)
    b.text(JSONS + "Content.json", content_text(pools, b.rng("spelling answer order v1")))
    b.json(JSONS + "Segment.json", segments(), indent=None)
    b.json(JSONS + "Score.json", POINTS, indent=None)
    b.json(JSONS + "SkillTableNew.json", skill_table())
