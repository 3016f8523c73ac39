"""Verbal Odd One Out's own pictures, texts and skill table: the two how-to-play pages, the prompt over every
question, and which segments serve which skill level.

The pages show a question as the game lays it out, the odd one filled and ticked: four words in a column,
then four pictures in a square, three arrows pointing one way and one the other.
"""

import importlib.util
import sys
from pathlib import Path

from qbassets import draw

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parent / "oddoneout" / "build.py"
FIGURES = HERE.parent / "analogy" / "figures.py"
RULES = HERE.parent / "analogy" / "rules.py"

INK = "#303f9f"
W, H = 560, 480


def word_page():
    body = []
    words = ["RAIN", "SNOW", "SAND", "HAIL"]
    for i, word in enumerate(words):
        y = 24 + i * 112
        odd = word == "SAND"
        body.append(draw.rounded_rect(60, y, 440, 84, 42, fill=INK if odd else None, stroke=INK, stroke_width=4))
        body.append(draw.text(280, y + 44, word, 32, fill=draw.WHITE if odd else INK))
        if odd:
            body.append(draw.tick(452, y + 42, 34, 6, colour=draw.WHITE))
    return "".join(body)


def arrow_points(cx, cy, size, up):
    """A block arrow `size` high, pointing up or down."""
    s = size / 2
    pts = [(0, -s), (0.8 * s, -0.1 * s), (0.3 * s, -0.1 * s), (0.3 * s, s), (-0.3 * s, s), (-0.3 * s, -0.1 * s),
           (-0.8 * s, -0.1 * s)]
    return [(cx + x, cy + (y if up else -y)) for x, y in pts]


def picture_page():
    body = []
    side, gap = 200, 30
    left = (W - 2 * side - gap) / 2
    top = (H - 2 * side - gap) / 2
    for i in range(4):
        x = left + (i % 2) * (side + gap)
        y = top + (i // 2) * (side + gap)
        odd = i == 2
        body.append(draw.rounded_rect(x, y, side, side, 28, fill=INK if odd else None, stroke=INK, stroke_width=4))
        body.append(draw.polygon(arrow_points(x + side / 2, y + side / 2, 120, not odd),
                                 fill=draw.WHITE if odd else INK, round_join=True))
    return "".join(body)


def _load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    sys.modules[name] = module
    spec.loader.exec_module(module)
    return module


def skill_table(content, segs):
    """Skill level k plays segments 3k-2 to 3k; its band of average scores starts at nine tenths of the base
    points of level k - 1's first segment, which a player earns without any time bonus."""
    per_skill = len(segs) // 10

    def base(number):
        points = {"V": content.WORD_POINTS, "N": content.PICTURE_POINTS}
        return sum(points[c[0]][int(c[1:]) - 1] for c in segs[str(number)]["Difficulty"])

    bounds = [0] + [int(round(0.9 * base((k - 1) * per_skill + 1) / 5.0)) * 5 for k in range(2, 11)]
    table = {"StartSkill": 1}
    for k in range(1, 11):
        high = bounds[k] - 1 if k < 10 else 100000
        table[str(k)] = {"Ref Score": [bounds[k - 1], high],
                         "Segments": list(range((k - 1) * per_skill + 1, k * per_skill + 1))}
    return table


def build(b):
    b.picture("VO_INS_1.png", W, H, word_page())
    b.picture("VO_INS_2.png", W, H, picture_page())
    _load("analogy_figures", b.external(FIGURES))  # the rules module draws on it
    rules = _load("analogy_rules", b.external(RULES))
    content = _load("vo_skill_content", b.external(CONTENT))
    b.json("Jsons/VerbalOddOneOut/SkillTableNew.json",
           skill_table(content, rules.segments(content.LEVELS, content.ROUND)))
