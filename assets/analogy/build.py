"""Analogy: word and picture questions, their scores and the difficulty segments.

Word items are written by hand in words.tsv, one a line. Picture items are made by a seeded rule
generator: a figure A becomes B by a turn, a mirror, a change of count or a change of fill, and the player
picks what the same change makes of C. Each picture item's note records its figures and its rule, so the
content check can work the answer out again.
"""

from __future__ import annotations

from pathlib import Path

from qbassets import draw
from qbassets.builder import load_module

HERE = Path(__file__).resolve().parent


figures = load_module("analogy_figures", HERE / "figures.py")
rules = load_module("analogy_rules", HERE / "rules.py")

JSON_DIR = "Jsons/VerbalAnology"
SHEET_DIR = "NonVerbalAnalogyImages"
QUESTION_SHEETS = [f"{SHEET_DIR}/AN_QuestionSheet_{i}.plist" for i in (1, 2, 3)]
ANSWER_SHEETS = [f"{SHEET_DIR}/AN_AnswerSheet_{i}.plist" for i in (1, 2)]

LEVELS = 10
ROUND = 15

# Seconds per question and base points, by level. Harder items get a little more time and more points.
WORD_TIME = [15, 15, 15, 15, 20, 20, 20, 20, 25, 25]
PICTURE_TIME = [15, 15, 20, 20, 20, 20, 25, 25, 25, 30]
WORD_POINTS = [10, 12, 14, 16, 18, 20, 22, 24, 27, 30]
PICTURE_POINTS = [10, 12, 14, 16, 18, 20, 22, 24, 27, 30]

# The question picture: A : B :: C : ?, four cells with the separators between them.
Q_W, Q_H = 500, 130
CELL = 108
OPTION_SIDE = 110

WORD_ID_BASE = 0          # word item ids: level × 100 + n
PICTURE_ID_BASE = 5000    # picture item ids: 5000 + level × 100 + n


def read_words(path: Path):
    """words.tsv: level, A, B, C, the answer, three wrong options; '#' starts a comment line."""
    by_level = {k: [] for k in range(1, LEVELS + 1)}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [c.strip() for c in line.split("\t")]
        if len(cells) != 8:
            raise ValueError(f"words.tsv:{number}: {len(cells)} cells, not 8")
        level = int(cells[0])
        a, b, c, answer, *wrong = (cell.upper() for cell in cells[1:])
        by_level[level].append((number, a, b, c, answer, wrong))
    return by_level


def word_pools(by_level, rng):
    pools = {}
    for level, items in by_level.items():
        pool = []
        for n, (_, a, b, c, answer, wrong) in enumerate(items, 1):
            options = [answer] + wrong
            rng.shuffle(options)
            pool.append([WORD_ID_BASE + level * 100 + n, options.index(answer) + 1,
                         f"{a} : {b} :: {c} : ?"] + options)
        pools[f"V{level}"] = pool
    return pools


def question_picture(item, uid):
    a, b, c = item.a, item.b, item.c
    top = (Q_H - CELL) / 2
    xs = [0, 128, 264, 392]
    body, defs = [], []
    for x, fig, tag in zip(xs, (a, b, c), "abc"):
        part, extra = figures.svg(fig, x, top, CELL, f"{uid}{tag}")
        body.append(part)
        defs.append(extra)
    mid = Q_H / 2
    dot = 4.5
    for x in (118, 382):                                   # the single colons
        body.append(draw.disc(x, mid - 12, dot) + draw.disc(x, mid + 12, dot))
    for x in (244, 256):                                   # the double colon
        body.append(draw.disc(x, mid - 12, dot) + draw.disc(x, mid + 12, dot))
    body.append(f'<text x="{xs[3] + CELL / 2:.1f}" y="{mid + 33:.1f}" font-family="Lato" font-size="96" '
                f'font-weight="bold" text-anchor="middle" fill="{draw.WHITE}">?</text>')
    return "".join(body), "".join(defs)


def build(b):
    rng = b.rng("analogy words v1")
    by_level = read_words(b.source("words.tsv"))
    verbal = word_pools(by_level, rng)

    items = rules.analogy_items(b.rng("analogy pictures v1"), LEVELS)
    picture_pools = {}
    questions, options = {}, {}
    for level in range(1, LEVELS + 1):
        pool = []
        for n, item in enumerate([i for i in items if i.level == level], 1):
            cid = PICTURE_ID_BASE + level * 100 + n
            qname = f"AN_Q_{cid}"
            questions[qname + ".png"] = (Q_W, Q_H) + question_picture(item, f"q{cid}")
            names = []
            for fig in item.options:
                oname = "AN_O_" + fig.name
                names.append(oname)
                if oname + ".png" not in options:
                    body, defs = figures.svg(fig, 0, 0, OPTION_SIDE, "o")
                    options[oname + ".png"] = (OPTION_SIDE, OPTION_SIDE, body, defs)
            pool.append([cid, item.note, item.answer + 1, qname] + names)
        picture_pools[f"N{level}"] = pool

    rules.write_question_files(b, JSON_DIR, ("Content.json", "VA_Ncontent.json", "SkillTable.json"), verbal,
                               picture_pools, (WORD_TIME, PICTURE_TIME), (WORD_POINTS, PICTURE_POINTS), LEVELS, ROUND)

    # Question pictures fill the three question sheets in id order; option pictures the two answer sheets.
    qnames = sorted(questions)
    per = -(-len(qnames) // len(QUESTION_SHEETS))
    for i, sheet in enumerate(QUESTION_SHEETS):
        b.sheet(sheet, {n: questions[n] for n in qnames[i * per:(i + 1) * per]})
    onames = sorted(options)
    per = -(-len(onames) // len(ANSWER_SHEETS))
    for i, sheet in enumerate(ANSWER_SHEETS):
        b.sheet(sheet, {n: options[n] for n in onames[i * per:(i + 1) * per]})
