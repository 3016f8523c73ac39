"""Verbal Odd One Out: word and picture items, their scores and the difficulty segments.

Word items are written by hand in words.tsv. Picture items come from the seeded rules that Analogy's
folder keeps (its figures and rules modules are inputs of this folder too): all options share a shape,
fill, count or pose but one, and nothing else sets any one option apart.
"""

from __future__ import annotations

from pathlib import Path

from qbassets.builder import load_module

HERE = Path(__file__).resolve().parent
SHARED = HERE.parent / "analogy"

JSON_DIR = "Jsons/VerbalOddOneOut"
PICTURE_DIR = "OddOneOut_Nimgs"

LEVELS = 10
ROUND = 15

WORD_TIME = [15, 15, 15, 15, 20, 20, 20, 20, 25, 25]
PICTURE_TIME = [15, 15, 15, 20, 20, 20, 20, 25, 25, 25]
WORD_POINTS = [10, 12, 14, 16, 18, 20, 22, 24, 27, 30]
PICTURE_POINTS = [10, 12, 14, 16, 18, 20, 22, 24, 27, 30]

WORD_ID_BASE = 0          # level × 100 + n
PICTURE_ID_BASE = 5000    # 5000 + level × 100 + n
PICTURE_SIDE = 200        # shown at 0.8 on a picture button


def read_words(path: Path):
    """words.tsv: level, the odd one, the words that belong together, and why; '#' starts a comment."""
    by_level = {k: [] for k in range(1, LEVELS + 1)}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [c.strip() for c in line.split("\t")]
        if len(cells) < 5:
            raise ValueError(f"words.tsv:{number}: too few cells")
        level, odd, *rest = cells
        group, reason = rest[:-1], rest[-1]
        if len(group) not in (3, 4):
            raise ValueError(f"words.tsv:{number}: {len(group)} words beside the odd one")
        by_level[int(level)].append((odd.upper(), [w.upper() for w in group], reason))
    return by_level


def build(b):
    figures = load_module("analogy_figures", b.external(SHARED / "figures.py"))
    rules = load_module("analogy_rules", b.external(SHARED / "rules.py"))

    rng = b.rng("odd one out words v1")
    verbal = {}
    for level, items in read_words(b.source("words.tsv")).items():
        pool = []
        for n, (odd, group, _) in enumerate(items, 1):
            options = [odd] + group
            rng.shuffle(options)
            pool.append([WORD_ID_BASE + level * 100 + n, options.index(odd) + 1] + options)
        verbal[f"V{level}"] = pool

    pictures = {f"N{k}": [] for k in range(1, LEVELS + 1)}
    drawn = set()
    for item in rules.odd_items(b.rng("odd one out pictures v1"), LEVELS):
        pool = pictures[f"N{item.level}"]
        cid = PICTURE_ID_BASE + item.level * 100 + len(pool) + 1
        # The option button finds a picture in the folder named by the two digits after "VON_".
        names = [f"VON_{item.level:02d}_{fig.name}" for fig in item.options]
        for fig, name in zip(item.options, names):
            if name not in drawn:
                drawn.add(name)
                body, defs = figures.svg(fig, 0, 0, PICTURE_SIDE, "f")
                b.picture(f"{PICTURE_DIR}/{item.level}/{name}.png", PICTURE_SIDE, PICTURE_SIDE, body, defs)
        pool.append([cid, item.note, item.answer + 1] + names)

    rules.write_question_files(b, JSON_DIR, ("VO_content.json", "VO_Ncontent.json", "SkillTableNew.json"), verbal,
                               pictures, (WORD_TIME, PICTURE_TIME), (WORD_POINTS, PICTURE_POINTS), LEVELS, ROUND)
