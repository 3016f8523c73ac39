"""The pictures of Vazer Aduzuz: flat, friendly shapes and objects drawn in a 128 × 128 frame.

Each drawer takes a fill colour and a darker edge colour and returns SVG markup. Everything stays inside a
circle of radius 54 about the centre, so a picture sits inside the honeycomb cell it is dealt to. The
shapes of one family differ in outline, not in colour.
"""

from __future__ import annotations

import math

SIZE = 128
C = SIZE / 2
EDGE = 4


def _n(v):
    t = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t


class Pen:
    def __init__(self, fill, edge):
        self.fill, self.edge = fill, edge

    def style(self, fill=None, edge=True, width=EDGE):
        f = self.fill if fill is None else fill
        s = f' stroke="{self.edge}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if edge else ""
        return f'fill="{f}"{s}'

    def poly(self, pts, **k):
        return f'<polygon points="{" ".join(f"{_n(x)},{_n(y)}" for x, y in pts)}" {self.style(**k)}/>'

    def circle(self, x, y, r, **k):
        return f'<circle cx="{_n(x)}" cy="{_n(y)}" r="{_n(r)}" {self.style(**k)}/>'

    def ellipse(self, x, y, rx, ry, **k):
        return f'<ellipse cx="{_n(x)}" cy="{_n(y)}" rx="{_n(rx)}" ry="{_n(ry)}" {self.style(**k)}/>'

    def rect(self, x, y, w, h, r=0, **k):
        return f'<rect x="{_n(x)}" y="{_n(y)}" width="{_n(w)}" height="{_n(h)}" rx="{_n(r)}" {self.style(**k)}/>'

    def path(self, d, **k):
        return f'<path d="{d}" {self.style(**k)}/>'

    def line(self, x1, y1, x2, y2, width=6, colour=None):
        c = colour or self.edge
        return (f'<line x1="{_n(x1)}" y1="{_n(y1)}" x2="{_n(x2)}" y2="{_n(y2)}" stroke="{c}" '
                f'stroke-width="{width}" stroke-linecap="round"/>')

    def stroke_path(self, d, width=8, colour=None):
        c = colour or self.fill
        return (f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{width}" stroke-linecap="round" '
                f'stroke-linejoin="round"/>')


def regular(n, r, turn=-90.0, cx=C, cy=C):
    return [(cx + r * math.cos(math.radians(turn + 360 * i / n)), cy + r * math.sin(math.radians(turn + 360 * i / n)))
            for i in range(n)]


def starpts(n, ro, ri, turn=-90.0, cx=C, cy=C):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(turn + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_path(cx, cy, r, a0, a1):
    """A pie slice from angle a0 to a1 (degrees, clockwise from east)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{_n(cx)},{_n(cy)} L{_n(x0)},{_n(y0)} A{_n(r)},{_n(r)} 0 {large} 1 {_n(x1)},{_n(y1)} Z"


# --- shapes ----------------------------------------------------------------------------------------------

def shapes():
    S = {}

    def add(name):
        def wrap(f):
            S[name] = f
            return f
        return wrap

    @add("Circle")
    def _(p): return p.circle(C, C, 46)
    @add("Triangle")
    def _(p): return p.poly(regular(3, 54, cy=C + 10))
    @add("Square")
    def _(p): return p.rect(24, 24, 80, 80, 8)
    @add("Pentagon")
    def _(p): return p.poly(regular(5, 52, cy=C + 3))
    @add("Diamond")
    def _(p): return p.poly([(C, 10), (C + 34, C), (C, 118), (C - 34, C)])
    @add("Star4")
    def _(p): return p.poly(starpts(4, 54, 18))
    @add("Star5")
    def _(p): return p.poly(starpts(5, 54, 23, cy=C + 4))
    @add("Star6")
    def _(p): return p.poly(starpts(6, 52, 30))
    @add("Burst")
    def _(p): return p.poly(starpts(12, 52, 38))
    @add("Plus")
    def _(p): return p.poly([(48, 16), (80, 16), (80, 48), (112, 48), (112, 80), (80, 80), (80, 112), (48, 112),
                             (48, 80), (16, 80), (16, 48), (48, 48)])
    @add("Ex")
    def _(p): return f'<g transform="rotate(45 {C} {C})">' + S["Plus"](p) + "</g>"
    @add("ArrowRight")
    def _(p): return p.poly([(14, 48), (66, 48), (66, 22), (114, 64), (66, 106), (66, 80), (14, 80)])
    @add("DoubleArrow")
    def _(p): return p.poly([(C, 10), (100, 44), (76, 44), (76, 84), (100, 84), (C, 118), (28, 84), (52, 84),
                             (52, 44), (28, 44)])
    @add("Crescent")
    def _(p):
        # the part of a disc left uncovered by a second disc set off to its upper right
        (ax, ay, ar), (bx, by, br) = (58, 66, 48), (84, 50, 40)
        outer = [(ax + ar * math.cos(t), ay + ar * math.sin(t)) for t in (2 * math.pi * i / 180 for i in range(180))]
        inner = [(bx + br * math.cos(t), by + br * math.sin(t)) for t in (2 * math.pi * i / 180 for i in range(180))]
        outside = [q for q in outer if math.dist(q, (bx, by)) > br]
        inside = [q for q in inner if math.dist(q, (ax, ay)) < ar]
        start = max(range(len(outside)), key=lambda i: math.dist(outside[i], outside[i - 1]))
        outside = outside[start:] + outside[:start]
        inside.sort(key=lambda q: math.atan2(q[1] - by, q[0] - bx) % (2 * math.pi))
        cut = max(range(len(inside)), key=lambda i: math.dist(inside[i], inside[i - 1]))
        inside = inside[cut:] + inside[:cut]
        return p.poly(outside + inside[::-1])
    @add("Tick")
    def _(p): return p.stroke_path("M16,66 L48,100 L112,28", width=30, colour=p.edge) + \
        p.stroke_path("M16,66 L48,100 L112,28", width=21)
    @add("Spiral")
    def _(p):
        pts = [(C + (4 + 7 * t) * math.cos(t), C + (4 + 7 * t) * math.sin(t)) for t in (i / 8 for i in range(0, 57))]
        d = "M" + " L".join(f"{_n(x)},{_n(y)}" for x, y in pts)
        return p.stroke_path(d, width=16, colour=p.edge) + p.stroke_path(d, width=9)
    @add("Skew")
    def _(p): return p.poly([(44, 20), (112, 20), (112, 54), (84, 54), (84, 108), (16, 108), (16, 74), (44, 74)])
    @add("UTurn")
    def _(p): return p.stroke_path("M36,116 V56 A28,28 0 0 1 92,56 V70", width=26, colour=p.edge) + \
        p.stroke_path("M36,116 V56 A28,28 0 0 1 92,56 V70", width=18) + p.poly([(68, 68), (116, 68), (92, 104)])
    @add("Pinwheel")
    def _(p): return "".join(p.poly([(C, C), (C, 12), (C + 44, 40)]).replace("/>", f' transform="rotate({a} {C} {C})"/>')
                             for a in (0, 90, 180, 270)) + p.circle(C, C, 6, fill="#ffffff")
    @add("Heart")
    def _(p):
        return p.path("M64,108 C30,84 12,66 12,44 C12,26 26,16 40,16 C52,16 60,24 64,32 C68,24 76,16 88,16 "
                      "C102,16 116,26 116,44 C116,66 98,84 64,108 Z")
    @add("Ring")
    def _(p): return p.path("M64,14 A50,50 0 1 1 63.9,14 Z M64,40 A24,24 0 1 0 64.1,40 Z", ) \
        .replace("<path ", '<path fill-rule="evenodd" ')
    @add("HalfDisc")
    def _(p): return p.path("M12,84 A52,52 0 0 1 116,84 Z")
    @add("Trapezoid")
    def _(p): return p.poly([(42, 28), (86, 28), (116, 100), (12, 100)])
    @add("Parallelogram")
    def _(p): return p.poly([(40, 32), (118, 32), (88, 96), (10, 96)])
    @add("Ell")
    def _(p): return p.poly([(26, 12), (56, 12), (56, 86), (104, 86), (104, 116), (26, 116)])
    @add("Tee")
    def _(p): return p.poly([(14, 14), (114, 14), (114, 44), (79, 44), (79, 116), (49, 116), (49, 44), (14, 44)])
    @add("Drop")
    def _(p): return p.path("M64,8 C64,8 102,54 102,78 A38,38 0 0 1 26,78 C26,54 64,8 64,8 Z")
    @add("Bolt")
    def _(p): return p.poly([(76, 8), (28, 70), (60, 70), (48, 120), (100, 52), (68, 52), (84, 8)])
    @add("Cloud")
    def _(p):
        return p.path("M34,96 A22,22 0 0 1 30,52 A26,26 0 0 1 78,40 A22,22 0 0 1 104,60 A18,18 0 0 1 98,96 Z")
    @add("Clover")
    def _(p): return "".join(p.circle(C + 24 * math.cos(a), C + 24 * math.sin(a), 26)
                              for a in (0, math.pi / 2, math.pi, 1.5 * math.pi)) + p.circle(C, C, 22, edge=False)
    @add("Gear")
    def _(p):
        pts = []
        for i in range(8):
            a = 2 * math.pi * i / 8
            for da, r in ((-0.22, 40), (-0.14, 54), (0.14, 54), (0.22, 40)):
                pts.append((C + r * math.cos(a + da), C + r * math.sin(a + da)))
        return p.poly(pts) + p.circle(C, C, 14, fill="#ffffff")
    @add("Hourglass")
    def _(p): return p.poly([(22, 12), (106, 12), (70, 64), (106, 116), (22, 116), (58, 64)])
    @add("Chevron")
    def _(p): return p.poly([(20, 24), (58, 24), (100, 64), (58, 104), (20, 104), (62, 64)])
    @add("Oval")
    def _(p): return p.ellipse(C, C, 54, 28)
    @add("Pie")
    def _(p): return p.path(arc_path(30, 98, 84, -90, 0))
    @add("Chomper")
    def _(p): return p.path(arc_path(C, C, 50, 35, 325))
    @add("Shield")
    def _(p): return p.path("M64,10 L108,26 C108,70 92,100 64,118 C36,100 20,70 20,26 Z")
    @add("Bowtie")
    def _(p): return p.poly([(10, 24), (54, 52), (74, 52), (118, 24), (118, 104), (74, 76), (54, 76), (10, 104)])
    @add("Magnet")
    def _(p):
        return (p.path("M18,14 H50 V66 A14,14 0 0 0 78,66 V14 H110 V66 A46,46 0 0 1 18,66 Z")
                + p.rect(18, 14, 32, 18, fill="#ffffff") + p.rect(78, 14, 32, 18, fill="#ffffff"))
    @add("Stairs")
    def _(p): return p.poly([(12, 116), (12, 86), (38, 86), (38, 60), (64, 60), (64, 34), (90, 34), (90, 10),
                             (116, 10), (116, 116)])
    @add("Zigzag")
    def _(p): return p.stroke_path("M12,92 L36,36 L60,92 L84,36 L112,92", width=18) + \
        p.stroke_path("M12,92 L36,36 L60,92 L84,36 L112,92", width=8, colour=p.fill)
    @add("Spade")
    def _(p):
        return p.path("M64,10 C40,40 14,54 14,76 C14,92 28,100 40,100 C50,100 56,94 60,88 L52,118 H76 L68,88 "
                      "C72,94 78,100 88,100 C100,100 114,92 114,76 C114,54 88,40 64,10 Z")
    @add("Keyhole")
    def _(p): return p.path("M64,12 A26,26 0 0 1 80,58 L94,116 H34 L48,58 A26,26 0 0 1 64,12 Z")
    @add("RightTriangle")
    def _(p): return p.poly([(16, 14), (16, 114), (116, 114)])
    @add("Bubble")
    def _(p): return p.path("M24,18 H104 A12,12 0 0 1 116,30 V78 A12,12 0 0 1 104,90 H56 L30,114 L36,90 H24 "
                            "A12,12 0 0 1 12,78 V30 A12,12 0 0 1 24,18 Z")
    @add("Tag")
    def _(p): return p.path("M12,38 H84 L116,64 L84,90 H12 Z") + p.circle(88, 64, 7, fill="#ffffff")
    @add("Eight")
    def _(p): return p.circle(C, 38, 28) + p.circle(C, 92, 28)
    @add("ThreeDots")
    def _(p): return p.circle(24, C, 16) + p.circle(C, C, 16) + p.circle(104, C, 16)
    @add("Wave")
    def _(p): return p.stroke_path("M14,64 C30,24 48,24 64,64 C80,104 98,104 114,64", width=24, colour=p.edge) + \
        p.stroke_path("M14,64 C30,24 48,24 64,64 C80,104 98,104 114,64", width=15)
    @add("Bean")
    def _(p): return p.path("M30,30 C50,10 84,14 100,36 C118,62 104,104 72,108 C56,110 56,88 40,88 "
                            "C20,88 12,50 30,30 Z")
    @add("Pill")
    def _(p): return f'<g transform="rotate(-35 {C} {C})">' + p.rect(12, 42, 104, 44, 22) + \
        p.line(64, 44, 64, 84, width=4) + "</g>"
    @add("Asterisk")
    def _(p): return "".join(p.line(C + 50 * math.cos(a), C + 50 * math.sin(a), C - 50 * math.cos(a),
                                    C - 50 * math.sin(a), width=20, colour=p.edge) for a in (math.pi / 2, math.pi / 6, -math.pi / 6)) + \
        "".join(p.line(C + 50 * math.cos(a), C + 50 * math.sin(a), C - 50 * math.cos(a),
                       C - 50 * math.sin(a), width=12, colour=p.fill) for a in (math.pi / 2, math.pi / 6, -math.pi / 6))
    @add("Sun")
    def _(p): return "".join(p.line(C + 36 * math.cos(a), C + 36 * math.sin(a), C + 52 * math.cos(a),
                                    C + 52 * math.sin(a), width=8) for a in [i * math.pi / 4 for i in range(8)]) + \
        p.circle(C, C, 28)
    @add("Flag")
    def _(p): return p.rect(22, 10, 10, 108, 4) + p.path("M32,14 H108 L90,40 L108,66 H32 Z")
    @add("Bookmark")
    def _(p): return p.poly([(32, 10), (96, 10), (96, 118), (64, 90), (32, 118)])
    @add("Cross")
    def _(p): return p.poly([(52, 10), (76, 10), (76, 36), (100, 36), (100, 58), (76, 58), (76, 118), (52, 118),
                             (52, 58), (28, 58), (28, 36), (52, 36)])
    @add("Flower")
    def _(p): return "".join(p.ellipse(C, C - 30, 16, 26).replace("/>", f' transform="rotate({a} {C} {C})"/>')
                              for a in range(0, 360, 60)) + p.circle(C, C, 16, fill="#ffd54f")
    @add("Blocks")
    def _(p): return p.rect(14, 14, 46, 46, 6) + p.rect(68, 68, 46, 46, 6)
    return S


# --- objects ---------------------------------------------------------------------------------------------

DARK = "#37474f"
WHITE = "#ffffff"


def objects():
    O = {}

    def add(name):
        def wrap(f):
            O[name] = f
            return f
        return wrap

    @add("Apple")
    def _(p): return p.path("M64,38 C48,26 18,30 18,66 C18,96 42,118 64,108 C86,118 110,96 110,66 C110,30 80,26 64,38 Z") + \
        p.stroke_path("M64,38 C64,26 68,18 74,12", width=6, colour="#6d4c41") + \
        p.path("M70,26 C80,12 96,14 100,18 C92,30 80,30 70,26 Z", fill="#66bb6a")
    @add("Pear")
    def _(p): return p.path("M64,20 C78,20 78,44 86,56 C100,74 104,112 64,114 C24,112 28,74 42,56 C50,44 50,20 64,20 Z") + \
        p.stroke_path("M64,20 L66,8", width=6, colour="#6d4c41")
    @add("Cherries")
    def _(p): return p.stroke_path("M40,86 C44,54 60,30 80,14 M88,84 C86,56 84,34 80,14", width=5, colour="#558b2f") + \
        p.circle(38, 92, 20) + p.circle(88, 90, 20)
    @add("House")
    def _(p): return p.rect(28, 58, 72, 56, 4) + p.poly([(14, 62), (64, 16), (114, 62)]) + \
        p.rect(54, 80, 20, 34, 3, fill=WHITE)
    @add("PineTree")
    def _(p): return p.rect(56, 96, 16, 22, 3, fill="#8d6e63") + p.poly([(64, 8), (96, 52), (82, 52), (108, 96),
                                                                         (20, 96), (46, 52), (32, 52)])
    @add("Car")
    def _(p): return p.path("M14,84 V64 L32,62 L46,38 H84 L100,62 L114,66 V84 Z") + \
        p.circle(38, 88, 14, fill=DARK) + p.circle(90, 88, 14, fill=DARK) + \
        p.rect(52, 44, 26, 16, 3, fill=WHITE, edge=False)
    @add("Fish")
    def _(p): return p.path("M16,64 C34,34 76,30 94,64 C76,98 34,94 16,64 Z") + \
        p.poly([(90, 64), (118, 40), (118, 88)]) + p.circle(38, 58, 5, fill=DARK, edge=False)
    @add("Sailboat")
    def _(p): return p.poly([(60, 10), (60, 84), (18, 84)]) + p.poly([(68, 24), (68, 84), (104, 84)]) + \
        p.path("M10,90 H118 L100,114 H28 Z", fill="#8d6e63")
    @add("Umbrella")
    def _(p): return p.path("M12,62 A52,50 0 0 1 116,62 Q103,52 90,62 Q77,52 64,62 Q51,52 38,62 Q25,52 12,62 Z") + \
        p.stroke_path("M64,62 V104 A10,10 0 0 1 44,104", width=7, colour=DARK)
    @add("Key")
    def _(p): return p.circle(36, 64, 24) + p.circle(36, 64, 9, fill=WHITE) + \
        p.path("M58,56 H116 V72 H106 V86 H94 V72 H84 V84 H72 V72 H58 Z")
    @add("Mug")
    def _(p): return p.stroke_path("M88,50 A20,20 0 0 1 88,90", width=10, colour=p.edge) + \
        p.rect(22, 34, 68, 76, 10) + p.stroke_path("M40,12 C34,20 46,24 40,30 M58,12 C52,20 64,24 58,30",
                                                    width=4, colour="#90a4ae")
    @add("Bell")
    def _(p): return p.path("M64,14 C40,14 32,34 32,60 C32,80 22,88 16,96 H112 C106,88 96,80 96,60 C96,34 88,14 64,14 Z") + \
        p.circle(C, 104, 12) + p.circle(C, 12, 6)
    @add("Leaf")
    def _(p): return p.path("M18,110 C14,50 50,14 114,14 C114,78 78,114 18,110 Z") + \
        p.stroke_path("M22,106 C50,78 76,52 98,30", width=4, colour=p.edge)
    @add("Mushroom")
    def _(p): return p.rect(48, 66, 32, 48, 10, fill="#fff3e0") + p.path("M10,70 C10,30 36,14 64,14 C92,14 118,30 118,70 Z") + \
        p.circle(44, 40, 8, fill=WHITE, edge=False) + p.circle(84, 46, 10, fill=WHITE, edge=False)
    @add("IceCream")
    def _(p): return p.poly([(38, 62), (90, 62), (64, 120)], fill="#ffcc80") + p.circle(C, 46, 30)
    @add("Balloon")
    def _(p): return p.stroke_path("M64,92 C56,104 72,110 62,122", width=3, colour=DARK) + \
        p.path("M64,8 C90,8 104,30 104,50 C104,74 82,92 64,92 C46,92 24,74 24,50 C24,30 38,8 64,8 Z") + \
        p.poly([(58, 96), (70, 96), (64, 90)])
    @add("Rocket")
    def _(p): return p.poly([(46, 84), (26, 110), (46, 104)], fill="#ef5350") + p.poly([(82, 84), (102, 110), (82, 104)], fill="#ef5350") + \
        p.path("M64,8 C84,26 88,54 82,104 H46 C40,54 44,26 64,8 Z") + p.circle(C, 52, 10, fill="#81d4fa")
    @add("Tulip")
    def _(p): return p.stroke_path("M64,62 V118", width=6, colour="#558b2f") + \
        p.path("M38,22 L52,36 L64,18 L76,36 L90,22 C94,52 84,70 64,70 C44,70 34,52 38,22 Z") + \
        p.path("M64,100 C74,84 90,82 98,84 C92,100 78,104 64,100 Z", fill="#66bb6a")
    @add("Clock")
    def _(p): return p.circle(C, C, 50) + p.circle(C, C, 40, fill=WHITE) + p.line(C, C, C, 34, 6) + p.line(C, C, 86, C, 6)
    @add("Bulb")
    def _(p): return p.path("M64,10 C88,10 102,28 102,48 C102,66 84,76 82,90 H46 C44,76 26,66 26,48 C26,28 40,10 64,10 Z") + \
        p.rect(46, 92, 36, 22, 5, fill="#b0bec5")
    @add("Envelope")
    def _(p): return p.rect(12, 28, 104, 72, 6) + p.stroke_path("M14,32 L64,70 L114,32", width=5, colour=p.edge)
    @add("Gift")
    def _(p): return p.rect(18, 50, 92, 64, 4) + p.rect(12, 36, 104, 20, 4) + p.rect(56, 36, 16, 78, 0, fill="#ef5350") + \
        p.stroke_path("M64,36 C48,10 30,24 40,34 Z M64,36 C80,10 98,24 88,34 Z", width=5, colour="#ef5350")
    @add("Crown")
    def _(p): return p.poly([(14, 98), (14, 36), (40, 62), (64, 24), (88, 62), (114, 36), (114, 98)]) + \
        p.rect(14, 98, 100, 14, 3)
    @add("Anchor")
    def _(p): return p.circle(C, 22, 10, fill="none", width=8) + p.line(C, 32, C, 112, 10) + p.line(42, 46, 86, 46, 8) + \
        p.stroke_path("M20,76 C26,106 50,114 64,114 C78,114 102,106 108,76", width=10, colour=p.edge)
    @add("Padlock")
    def _(p): return p.stroke_path("M40,60 V40 A24,24 0 0 1 88,40 V60", width=12, colour=p.edge) + \
        p.rect(22, 56, 84, 60, 10) + p.circle(C, 84, 8, fill=DARK, edge=False)
    @add("Candle")
    def _(p): return p.rect(44, 50, 40, 66, 5) + p.path("M64,12 C74,26 74,38 64,44 C54,38 54,26 64,12 Z", fill="#ffb300")
    @add("Cat")
    def _(p): return p.path("M24,30 L44,46 H84 L104,30 L108,74 C108,100 88,114 64,114 C40,114 20,100 20,74 Z") + \
        p.circle(48, 74, 6, fill=DARK, edge=False) + p.circle(80, 74, 6, fill=DARK, edge=False) + \
        p.poly([(58, 88), (70, 88), (64, 96)], fill="#f48fb1", edge=False)
    @add("TopHat")
    def _(p): return p.rect(36, 14, 56, 78, 6) + p.rect(10, 88, 108, 18, 9) + p.rect(36, 70, 56, 12, 0, fill="#ef5350")
    @add("Shirt")
    def _(p): return p.poly([(44, 14), (54, 24), (74, 24), (84, 14), (116, 34), (102, 58), (90, 50), (90, 116),
                             (38, 116), (38, 50), (26, 58), (12, 34)])
    @add("Glasses")
    def _(p): return p.circle(36, 68, 24) + p.circle(92, 68, 24) + p.circle(36, 68, 15, fill="#e1f5fe") + \
        p.circle(92, 68, 15, fill="#e1f5fe") + p.stroke_path("M56,62 Q64,54 72,62", width=6, colour=p.edge)
    @add("Pencil")
    def _(p): return f'<g transform="rotate(45 {C} {C})">' + p.rect(50, 4, 28, 82, 4) + \
        p.poly([(50, 86), (78, 86), (64, 120)], fill="#ffe0b2") + p.rect(50, 4, 28, 14, 4, fill="#f48fb1") + "</g>"
    @add("Cake")
    def _(p): return p.rect(18, 62, 92, 50, 8) + p.path("M18,74 Q30,86 41,74 Q52,86 64,74 Q76,86 87,74 Q98,86 110,74 V70 H18 Z",
                                                        fill=WHITE) + p.rect(60, 34, 8, 28, 3, fill="#90caf9") + \
        p.path("M64,14 C70,22 70,28 64,32 C58,28 58,22 64,14 Z", fill="#ffb300")
    @add("Lollipop")
    def _(p): return p.rect(60, 70, 8, 50, 3, fill="#eeeeee") + p.circle(C, 46, 36) + \
        p.stroke_path("M64,46 m-22,0 a22,22 0 1 1 22,22 a12,12 0 1 1 -12,-12", width=5, colour=WHITE)
    @add("Carrot")
    def _(p): return p.path("M88,30 C100,42 96,54 86,64 L28,112 C22,116 12,108 18,100 L66,42 C76,32 80,24 88,30 Z") + \
        p.path("M88,30 C84,14 90,8 98,6 C98,14 96,20 92,26 M92,32 C102,24 112,26 120,30 C110,38 102,38 92,32 Z", fill="#66bb6a")
    @add("Snowman")
    def _(p): return p.circle(C, 86, 30) + p.circle(C, 40, 22) + p.circle(57, 36, 3, fill=DARK, edge=False) + \
        p.circle(71, 36, 3, fill=DARK, edge=False) + p.poly([(64, 42), (80, 46), (64, 48)], fill="#ff9800", edge=False)
    @add("Bottle")
    def _(p): return p.path("M52,8 H76 V36 C92,44 96,56 96,70 V110 A8,8 0 0 1 88,118 H40 A8,8 0 0 1 32,110 V70 "
                            "C32,56 36,44 52,36 Z") + p.rect(32, 68, 64, 28, 0, fill=WHITE)
    @add("Teapot")
    def _(p): return p.stroke_path("M96,60 C116,56 116,90 94,92", width=8, colour=p.edge) + \
        p.path("M30,72 L6,50 L12,46 L36,62 Z") + p.path("M28,52 H100 C104,86 92,110 64,110 C36,110 24,86 28,52 Z") + \
        p.rect(44, 40, 40, 14, 6) + p.circle(C, 34, 7)
    @add("Butterfly")
    def _(p): return p.path("M64,60 C46,20 12,18 14,44 C16,64 40,66 64,64 Z") + p.path("M64,60 C82,20 116,18 114,44 "
                                                                                       "C112,64 88,66 64,64 Z") + \
        p.path("M64,66 C44,70 24,90 36,106 C48,116 60,92 64,70 Z") + p.path("M64,66 C84,70 104,90 92,106 "
                                                                            "C80,116 68,92 64,70 Z") + \
        p.rect(59, 36, 10, 70, 5, fill=DARK)
    @add("Ghost")
    def _(p): return p.path("M24,118 V56 A40,40 0 0 1 104,56 V118 L91,106 L77,118 L64,106 L51,118 L37,106 Z") + \
        p.ellipse(50, 58, 7, 10, fill=DARK, edge=False) + p.ellipse(78, 58, 7, 10, fill=DARK, edge=False)
    @add("Cactus")
    def _(p): return p.rect(50, 14, 28, 104, 14) + p.path("M50,72 H34 A12,12 0 0 1 22,60 V38 A7,7 0 0 1 36,38 V58 H50") + \
        p.path("M78,62 H94 A12,12 0 0 0 106,50 V32 A7,7 0 0 0 92,32 V48 H78")
    @add("Trophy")
    def _(p): return p.stroke_path("M36,32 C10,32 14,66 42,66 M92,32 C118,32 114,66 86,66", width=7, colour=p.edge) + \
        p.path("M30,16 H98 V40 C98,62 84,76 64,76 C44,76 30,62 30,40 Z") + p.rect(56, 74, 16, 20, 0) + \
        p.rect(38, 94, 52, 18, 4)
    @add("Magnifier")
    def _(p): return p.line(76, 76, 112, 112, 16) + p.circle(52, 52, 38) + p.circle(52, 52, 26, fill="#e1f5fe")
    @add("Bone")
    def _(p): return f'<g transform="rotate(-35 {C} {C})">' + p.path(
        "M34,52 A14,14 0 1 1 34,30 A14,14 0 1 1 34,52 Z") + "</g>" if False else \
        f'<g transform="rotate(-35 {C} {C})">' + p.circle(24, 52, 15) + p.circle(24, 76, 15) + p.circle(104, 52, 15) + \
        p.circle(104, 76, 15) + p.rect(24, 50, 80, 28, 0) + p.rect(26, 52, 76, 24, 0, edge=False) + "</g>"
    @add("Watermelon")
    def _(p): return p.path("M10,44 H118 A54,54 0 0 1 10,44 Z", fill="#66bb6a") + \
        p.path("M20,44 H108 A44,44 0 0 1 20,44 Z", edge=False) + \
        "".join(p.ellipse(x, y, 3, 5, fill=DARK, edge=False) for x, y in ((44, 58), (64, 70), (84, 58), (54, 80), (74, 80)))
    @add("Guitar")
    def _(p): return p.rect(58, 6, 12, 60, 3, fill="#8d6e63") + p.path(
        "M64,50 C84,50 90,62 84,74 C100,82 100,116 64,118 C28,116 28,82 44,74 C38,62 44,50 64,50 Z") + \
        p.circle(C, 88, 8, fill=DARK, edge=False)
    @add("Bucket")
    def _(p): return p.stroke_path("M24,44 C24,4 104,4 104,44", width=5, colour=p.edge) + \
        p.poly([(18, 40), (110, 40), (96, 116), (32, 116)]) + p.rect(14, 36, 100, 12, 5)
    @add("Boot")
    def _(p): return p.path("M36,10 H74 V70 L108,84 C118,88 118,112 108,112 H28 V10 Z")
    @add("Drum")
    def _(p): return p.rect(22, 40, 84, 64, 0) + p.ellipse(C, 40, 42, 14, fill=WHITE) + p.ellipse(C, 104, 42, 12) + \
        p.stroke_path("M22,44 L50,100 L78,44 L106,100", width=4, colour=p.edge) + p.line(80, 10, 60, 34, 6)
    @add("Tent")
    def _(p): return p.poly([(64, 14), (118, 112), (10, 112)]) + p.poly([(64, 52), (84, 112), (44, 112)], fill=DARK)
    @add("Snail")
    def _(p): return p.path("M10,104 H110 C116,104 118,96 112,94 L96,90 V40 C96,40 92,30 88,40 V88 Z", fill="#ffcc80") + \
        p.circle(50, 70, 34) + p.stroke_path("M50,70 m-18,0 a18,18 0 1 1 18,18 a10,10 0 1 1 -8,-12",
                                             width=5, colour=p.edge)
    @add("Owl")
    def _(p): return p.path("M28,20 L44,34 H84 L100,20 V84 C100,106 84,118 64,118 C44,118 28,106 28,84 Z") + \
        p.circle(48, 56, 14, fill=WHITE) + p.circle(80, 56, 14, fill=WHITE) + p.circle(48, 56, 6, fill=DARK, edge=False) + \
        p.circle(80, 56, 6, fill=DARK, edge=False) + p.poly([(58, 70), (70, 70), (64, 82)], fill="#ffb300")
    @add("Hammer")
    def _(p): return f'<g transform="rotate(-30 {C} {C})">' + p.rect(56, 40, 16, 80, 6, fill="#8d6e63") + \
        p.path("M28,14 H96 V40 H28 C20,36 20,18 28,14 Z") + "</g>"
    @add("Planet")
    def _(p): return p.circle(C, C, 32) + p.stroke_path("M10,82 C0,66 128,34 118,48", width=7, colour=p.edge)
    @add("Paw")
    def _(p): return p.ellipse(C, 86, 30, 26) + p.ellipse(30, 52, 11, 14) + p.ellipse(52, 32, 11, 14) + \
        p.ellipse(76, 32, 11, 14) + p.ellipse(98, 52, 11, 14)
    @add("Acorn")
    def _(p): return p.path("M28,54 H100 C100,88 84,110 64,118 C44,110 28,88 28,54 Z", fill="#ffcc80") + \
        p.path("M20,56 C20,30 40,22 64,22 C88,22 108,30 108,56 Z") + p.rect(60, 8, 8, 16, 3)
    @add("Ufo")
    def _(p): return p.path("M40,60 A24,24 0 0 1 88,60 Z", fill="#b3e5fc") + p.ellipse(C, 70, 56, 18) + \
        "".join(p.circle(x, 70, 4, fill=WHITE, edge=False) for x in (34, 54, 74, 94)) + \
        p.line(44, 86, 36, 104, 5) + p.line(84, 86, 92, 104, 5)
    @add("Spoon")
    def _(p): return f'<g transform="rotate(35 {C} {C})">' + p.ellipse(C, 32, 20, 26) + p.rect(58, 54, 12, 66, 6) + "</g>"
    @add("Sock")
    def _(p): return p.path("M40,10 H80 V72 L104,88 C116,96 108,120 92,116 L44,100 C34,96 40,84 40,76 Z") + \
        p.rect(40, 10, 40, 16, 3, fill=WHITE)
    @add("Ladder")
    def _(p): return p.rect(26, 8, 14, 112, 5) + p.rect(88, 8, 14, 112, 5) + \
        "".join(p.rect(38, y, 52, 10, 3) for y in (24, 50, 76, 102))
    @add("Chair")
    def _(p): return p.rect(30, 8, 14, 110, 5) + p.rect(30, 8, 62, 14, 5) + p.rect(30, 62, 70, 16, 5) + \
        p.rect(86, 62, 14, 56, 5)
    @add("Lamp")
    def _(p): return p.poly([(40, 14), (88, 14), (108, 62), (20, 62)]) + p.rect(58, 62, 12, 40, 3, fill="#90a4ae") + \
        p.rect(34, 100, 60, 16, 8, fill="#90a4ae")
    @add("Mitten")
    def _(p): return p.path("M40,118 V56 C40,20 96,20 96,56 V118 Z") + \
        p.path("M40,78 C22,78 14,56 22,46 C30,38 40,50 42,58 Z") + p.rect(36, 100, 64, 18, 5, fill="#ffffff")
    return O


PALETTE = [
    ("#ef5350", "#b71c1c"), ("#ffa726", "#e65100"), ("#ffd54f", "#f57f17"), ("#9ccc65", "#33691e"),
    ("#26a69a", "#004d40"), ("#42a5f5", "#0d47a1"), ("#7e57c2", "#311b92"), ("#ec407a", "#880e4f"),
    ("#8d6e63", "#3e2723"), ("#29b6f6", "#01579b"),
]
