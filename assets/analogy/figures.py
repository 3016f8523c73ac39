"""The figures of the picture questions, shared by Analogy and Verbal Odd One Out.

A figure is one shape drawn `count` times, every copy in the same pose (a turn in steps of 45 degrees
clockwise, after an optional left-right mirror) and with the same fill (solid, outline or hatched). Its
name spells all of this, in capitals, so that a picture can be told from its name alone:
ELL_R2_M0_FS_N1 is one solid L turned 90 degrees.

Only shapes without any symmetry are ever turned or mirrored, so two different poses always give two
different pictures. The symmetric shapes keep pose 0 and serve the fill and count questions.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, replace

from qbassets import draw

# Outlines in their own units, y down. The first group has no symmetry at all.
ASYMMETRIC = {
    "ELL": [(0, 0), (1, 0), (1, 2), (2, 2), (2, 3), (0, 3)],
    "PEE": [(0, 0), (2, 0), (2, 2), (1, 2), (1, 3), (0, 3)],
    "EFF": [(1, 0), (3, 0), (3, 1), (2, 1), (2, 3), (1, 3), (1, 2), (0, 2), (0, 1), (1, 1)],
    "FLAG": [(0, 0), (2.6, 0), (0.8, 1.5), (0.8, 3.6), (0, 3.6)],
    "DART": [(0, 0), (3, 0), (1.1, 1.1), (0, 2.2)],
}


def _regular(corners, start=-90.0, radius=1.0):
    return [(radius * math.cos(math.radians(start + 360 * i / corners)),
             radius * math.sin(math.radians(start + 360 * i / corners))) for i in range(corners)]


def _star(points=5, inner=0.45):
    out = []
    for i in range(points * 2):
        r = 1.0 if i % 2 == 0 else inner
        a = math.radians(-90 + 180 * i / points)
        out.append((r * math.cos(a), r * math.sin(a)))
    return out


SYMMETRIC = {
    "CIRCLE": _regular(48),
    "SQUARE": [(-1, -1), (1, -1), (1, 1), (-1, 1)],
    "TRIANGLE": _regular(3, radius=1.0),
    "DIAMOND": [(0, -1), (0.72, 0), (0, 1), (-0.72, 0)],
    "HEXAGON": _regular(6),
    "PENTAGON": _regular(5),
    "STAR": _star(),
    "CROSS": [(-0.33, -1), (0.33, -1), (0.33, -0.33), (1, -0.33), (1, 0.33), (0.33, 0.33), (0.33, 1),
              (-0.33, 1), (-0.33, 0.33), (-1, 0.33), (-1, -0.33), (-0.33, -0.33)],
}

FILLS = ("S", "O", "H")          # solid, outline, hatched
MAX_COUNT = 4


def _normalised(points):
    """Centred on the middle of the box around it, with its farthest corner at distance 1, so that every
    pose of a shape is drawn at the same size."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    moved = [(x - cx, y - cy) for x, y in points]
    far = max(math.hypot(x, y) for x, y in moved)
    return [(x / far, y / far) for x, y in moved]


OUTLINES = {name: _normalised(points) for name, points in {**ASYMMETRIC, **SYMMETRIC}.items()}

# Where the copies of a figure stand in its box (units of half the box), and how large each is.
LAYOUTS = {
    1: (0.86, [(0, 0)]),
    2: (0.44, [(-0.5, 0), (0.5, 0)]),
    3: (0.42, [(-0.5, 0.45), (0.5, 0.45), (0, -0.45)]),
    4: (0.42, [(-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5)]),
}


@dataclass(frozen=True)
class Figure:
    shape: str
    rot: int = 0        # clockwise, in steps of 45 degrees, applied after the mirror
    mir: int = 0        # 1: mirrored left to right first
    fill: str = "S"
    count: int = 1

    @property
    def name(self) -> str:
        return f"{self.shape}_R{self.rot}_M{self.mir}_F{self.fill}_N{self.count}"

    def posed(self, turn: int, mirror: int) -> "Figure":
        """The figure after turning the whole picture by `turn` steps, mirrored first when `mirror` is 1."""
        if self.shape in SYMMETRIC:
            return self
        if mirror:
            return replace(self, rot=(turn - self.rot) % 8, mir=1 - self.mir)
        return replace(self, rot=(turn + self.rot) % 8)


def _pose_points(figure: Figure, cx, cy, radius):
    out = []
    angle = math.radians(45 * figure.rot)
    c, s = math.cos(angle), math.sin(angle)
    for x, y in OUTLINES[figure.shape]:
        if figure.mir:
            x = -x
        out.append((cx + radius * (x * c - y * s), cy + radius * (x * s + y * c)))
    return out


def svg(figure: Figure, x0: float, y0: float, side: float, uid: str) -> tuple[str, str]:
    """The figure filling the side × side box at (x0, y0): (body, defs)."""
    scale, spots = LAYOUTS[figure.count]
    stroke = max(2.0, side * (0.045 if figure.count == 1 else 0.034))
    half = side / 2
    body, defs = [], []
    for i, (dx, dy) in enumerate(spots):
        cx, cy = x0 + half + dx * half, y0 + half + dy * half
        radius = scale * half - stroke
        points = _pose_points(figure, cx, cy, radius)
        if figure.fill == "S":
            body.append(draw.polygon(points, stroke=draw.WHITE, stroke_width=stroke, round_join=True))
            continue
        body.append(draw.polygon(points, fill=None, stroke=draw.WHITE, stroke_width=stroke, round_join=True))
        if figure.fill == "H":
            clip = f"{uid}c{i}"
            text = " ".join(f"{px:.2f},{py:.2f}" for px, py in points)
            defs.append(f'<clipPath id="{clip}"><polygon points="{text}"/></clipPath>')
            # Diagonal strokes, thinner than the outline and with clear ground between them.
            gap = stroke * 3.0
            lines = []
            k = -2 * radius
            while k <= 2 * radius:
                lines.append(draw.line(cx + k - radius, cy + radius, cx + k + radius, cy - radius, stroke * 0.75))
                k += gap
            body.append(f'<g clip-path="url(#{clip})">{"".join(lines)}</g>')
    return "".join(body), "".join(defs)
