"""RizEro: sentences to judge, their points, and the difficulty lists of every segment of game id 5.

The sentences are written by hand in sentences.txt, one a line, with the judged words in brackets. A faulty
sentence carries its correction and a short explanation, which opens the tips panel after the judgement; a
correct one carries its own words as the correction and no explanation.

RizEro shares game id 5, and with it the skill table, with the sentence-error game: its segment file has an
entry for every segment number that table can choose.
"""

import re

from qbassets import draw

JSONS = "Jsons/RizEro/"
LEVELS = 10
POINTS = [10 + 2 * (level - 1) for level in range(1, LEVELS + 1)]
SEGMENTS = 20   # the shared skill table names segments 1 to 20: level L chooses L or 10 + L


def read_table(b):
    pools = {level: [] for level in range(1, LEVELS + 1)}
    text = b.source("sentences.txt").read_text(encoding="ascii")
    next_id = 1
    for number, line in enumerate(text.splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 4:
            raise ValueError(f"sentences.txt:{number}: four fields wanted, found {len(fields)}")
        level, marked, correction, explanation = fields
        m = re.fullmatch(r"([^\[\]]*)\[([^\[\]]+)\]([^\[\]]*)", marked)
        if not m:
            raise ValueError(f"sentences.txt:{number}: one bracketed span wanted")
        head, span, tail = m.groups()
        sentence = head + span + tail
        entry = [next_id, sentence, [len(head), len(head) + len(span) - 1]]
        if correction:
            entry += ["false", correction, explanation]
        else:
            entry += ["true", span]
        pools[int(level)].append(entry)
        next_id += 1
    return pools


def difficulty_list(level, variant):
    """Fifteen sentences, each list read once: mostly the level, a few a step below and above."""
    b, l, a = max(level - 1, 1), level, min(level + 1, LEVELS)
    if variant == 0:
        return [b, l, a, l, b, l, a, l, l, a, b, l, a, l, l]
    return [l, b, l, a, l, b, l, l, a, l, b, a, l, a, l]


# --- Pictures ------------------------------------------------------------------------------------------------
# The code tints all of them, so they are white on transparent.

STRIP_W, STRIP_H = 680, 140          # shown at 0.9: the strip under the two buttons; squeezed, its divider
BUTTON_W, BUTTON_H = 336, 120        # shown at about 0.89: each button fills half the strip
TICK_SIDE = 48                       # shown at 0.65
POINTER_W, POINTER_H = 80, 100       # shown at 0.35 x 0.25: a small wedge from the correction down to the span


def strip():
    body = draw.rounded_rect(6, 10, STRIP_W - 12, STRIP_H - 14, 30, fill="#000000", opacity=0.08)
    body += draw.rounded_rect(6, 4, STRIP_W - 12, STRIP_H - 14, 30)
    return body


def half_button():
    return draw.rounded_rect(4, 4, BUTTON_W - 8, BUTTON_H - 8, 26)


def pointer():
    return draw.polygon([(6, 8), (POINTER_W - 6, 8), (POINTER_W / 2, POINTER_H - 6)], round_join=True)


def pictures(b):
    b.picture("ButtonsBackG_SN.png", STRIP_W, STRIP_H, strip())
    b.picture("RightButtonSN.png", BUTTON_W, BUTTON_H, half_button())
    b.picture("WrongButtonSN.png", BUTTON_W, BUTTON_H, half_button())
    b.picture("Tick.png", TICK_SIDE, TICK_SIDE, draw.tick(TICK_SIDE / 2, TICK_SIDE / 2, TICK_SIDE - 8, 7))
    b.picture("Pointing.png", POINTER_W, POINTER_H, pointer())


def build(b):
    pictures(b)
    pools = read_table(b)
    content = {"TotalQuestions": [len(pools[level]) for level in range(1, LEVELS + 1)]}
    for level in range(1, LEVELS + 1):
        content[str(level)] = pools[level]
    segments = {}
    for s in range(1, SEGMENTS + 1):
        level, variant = (s - 1) % LEVELS + 1, (s - 1) // LEVELS
        segments[str(s)] = {"Difficulty": difficulty_list(level, variant)}
    b.json(JSONS + "Score.json", POINTS, indent=None)
    b.json(JSONS + "Segment.json", segments, indent=None)
    b.json(JSONS + "Content.json", content, indent=None)
