"""Small SVG vocabulary for drawing pictures by script.

Every helper returns a fragment of SVG markup in the picture's own pixel units (origin top left, y down),
so fragments can be joined and wrapped by `document`. Colours are SVG colour strings; pictures that the
code tints are drawn in WHITE on a transparent ground.
"""

from __future__ import annotations

import math
from xml.sax.saxutils import quoteattr

WHITE = "#ffffff"
BLACK = "#000000"


def _num(value: float) -> str:
    """Writes a coordinate with at most three decimals and no trailing zeros, so the markup is stable."""
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attrs(**attributes) -> str:
    parts = []
    for key, value in attributes.items():
        if value is None:
            continue
        if isinstance(value, float):
            value = _num(value)
        parts.append(f"{key.rstrip('_').replace('_', '-')}={quoteattr(str(value))}")
    return " ".join(parts)


def _paint(fill, stroke, stroke_width, opacity, extra=None) -> str:
    attributes = {
        "fill": fill if fill is not None else "none",
        "stroke": stroke,
        "stroke_width": float(stroke_width) if stroke else None,
        "opacity": float(opacity) if opacity is not None else None,
    }
    if extra:
        attributes.update(extra)
    return _attrs(**attributes)


def document(width: int, height: int, body: str, defs: str = "") -> str:
    """Wraps fragments into a whole SVG picture of exactly width × height pixels."""
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">{defs_block}{body}</svg>\n'
    )


def rect(x, y, w, h, fill=WHITE, stroke=None, stroke_width=0, opacity=None) -> str:
    return f"<rect {_attrs(x=float(x), y=float(y), width=float(w), height=float(h))} " \
           f"{_paint(fill, stroke, stroke_width, opacity)}/>"


def rounded_rect(x, y, w, h, r, fill=WHITE, stroke=None, stroke_width=0, opacity=None) -> str:
    r = min(float(r), w / 2, h / 2)
    return f"<rect {_attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=r, ry=r)} " \
           f"{_paint(fill, stroke, stroke_width, opacity)}/>"


def disc(cx, cy, r, fill=WHITE, opacity=None) -> str:
    return f"<circle {_attrs(cx=float(cx), cy=float(cy), r=float(r))} {_paint(fill, None, 0, opacity)}/>"


def ring(cx, cy, r, width, colour=WHITE, opacity=None) -> str:
    """A circle outline whose stroke is centred on radius r."""
    return f"<circle {_attrs(cx=float(cx), cy=float(cy), r=float(r))} " \
           f"{_paint(None, colour, width, opacity)}/>"


def polygon(points, fill=WHITE, stroke=None, stroke_width=0, opacity=None, round_join=False) -> str:
    text = " ".join(f"{_num(x)},{_num(y)}" for x, y in points)
    extra = {"stroke_linejoin": "round"} if round_join else None
    return f"<polygon points={quoteattr(text)} {_paint(fill, stroke, stroke_width, opacity, extra)}/>"


def hexagon_points(cx, cy, w, h, point_up=True):
    """Corners of a regular-looking hexagon filling the w × h box centred on (cx, cy)."""
    if point_up:
        return [(cx, cy - h / 2), (cx + w / 2, cy - h / 4), (cx + w / 2, cy + h / 4),
                (cx, cy + h / 2), (cx - w / 2, cy + h / 4), (cx - w / 2, cy - h / 4)]
    return [(cx - w / 2, cy), (cx - w / 4, cy - h / 2), (cx + w / 4, cy - h / 2),
            (cx + w / 2, cy), (cx + w / 4, cy + h / 2), (cx - w / 4, cy + h / 2)]


def hexagon(cx, cy, w, h, point_up=True, fill=WHITE, rounding=0.0, opacity=None) -> str:
    """A hexagon filling the w × h box; `rounding` softens its corners by that many pixels."""
    if rounding <= 0:
        return polygon(hexagon_points(cx, cy, w, h, point_up), fill=fill, opacity=opacity)
    inner = hexagon_points(cx, cy, w - 2 * rounding, h - 2 * rounding, point_up)
    return polygon(inner, fill=fill, stroke=fill, stroke_width=2 * rounding, opacity=opacity, round_join=True)


def hexagon_outline(cx, cy, w, h, width, point_up=True, colour=WHITE, opacity=None) -> str:
    """The outline of a hexagon whose outer edge fills the w × h box."""
    inner = hexagon_points(cx, cy, w - width, h - width, point_up)
    return polygon(inner, fill=None, stroke=colour, stroke_width=width, opacity=opacity, round_join=True)


def heart(cx, cy, size, fill=WHITE, opacity=None) -> str:
    """A heart about `size` pixels wide and high, centred on (cx, cy)."""
    s = size / 100.0

    def p(x, y):
        return f"{_num(cx + (x - 50) * s)},{_num(cy + (y - 50) * s)}"

    d = (f"M{p(50, 92)} C{p(20, 70)} {p(2, 50)} {p(2, 31)} C{p(2, 15)} {p(14, 6)} {p(27, 6)} "
         f"C{p(38, 6)} {p(46, 13)} {p(50, 22)} C{p(54, 13)} {p(62, 6)} {p(73, 6)} "
         f"C{p(86, 6)} {p(98, 15)} {p(98, 31)} C{p(98, 50)} {p(80, 70)} {p(50, 92)} Z")
    return f"<path d={quoteattr(d)} {_paint(fill, None, 0, opacity)}/>"


def star(cx, cy, outer, inner, points=5, fill=WHITE, opacity=None) -> str:
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / points - math.pi / 2
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(corners, fill=fill, opacity=opacity)


def _line_path(points, width, colour, opacity) -> str:
    d = "M" + " L".join(f"{_num(x)},{_num(y)}" for x, y in points)
    extra = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return f"<path d={quoteattr(d)} {_paint(None, colour, width, opacity, extra)}/>"


def tick(cx, cy, size, width, colour=WHITE, opacity=None) -> str:
    """A check mark whose strokes fit inside a size × size box (round caps included)."""
    h = (size - width) / 2
    return _line_path([(cx - h, cy), (cx - h / 3, cy + h * 0.66), (cx + h, cy - h * 0.66)], width, colour, opacity)


def cross(cx, cy, size, width, colour=WHITE, opacity=None) -> str:
    """An X whose strokes fit inside a size × size box (round caps included)."""
    h = (size - width) / 2
    return (_line_path([(cx - h, cy - h), (cx + h, cy + h)], width, colour, opacity) +
            _line_path([(cx + h, cy - h), (cx - h, cy + h)], width, colour, opacity))


def line(x1, y1, x2, y2, width, colour=WHITE, opacity=None) -> str:
    return _line_path([(x1, y1), (x2, y2)], width, colour, opacity)


def arrow(x1, y1, x2, y2, width, head, colour=WHITE, opacity=None) -> str:
    """A shaft from (x1, y1) to (x2, y2) ending in an open head of arms `head` long."""
    angle = math.atan2(y2 - y1, x2 - x1)
    arms = [(x2 - head * math.cos(angle - a), y2 - head * math.sin(angle - a)) for a in (math.pi / 5, -math.pi / 5)]
    return (_line_path([(x1, y1), (x2, y2)], width, colour, opacity) +
            _line_path([arms[0], (x2, y2), arms[1]], width, colour, opacity))


def linear_gradient(gradient_id, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0) -> str:
    """A gradient definition for `document(defs=...)`; stops are (offset 0..1, colour, opacity 0..1).
    The default runs from top to bottom over the filled shape's box."""
    stop_tags = "".join(
        f"<stop {_attrs(offset=float(offset), stop_color=colour, stop_opacity=float(alpha))}/>"
        for offset, colour, alpha in stops)
    return (f"<linearGradient {_attrs(id=gradient_id, x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2))}>"
            f"{stop_tags}</linearGradient>")


def gradient_rect(x, y, w, h, gradient_id, r=0.0) -> str:
    """A (rounded) rectangle filled with a gradient defined under `gradient_id`."""
    return rounded_rect(x, y, w, h, r, fill=f"url(#{gradient_id})")


def soft_shadow(filter_id, blur, dx=0.0, dy=0.0, opacity=0.35) -> str:
    """A drop-shadow filter definition; give a fragment `filter="url(#id)"` through `group`."""
    return (f'<filter id="{filter_id}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{_num(blur)}"/>'
            f'<feOffset dx="{_num(dx)}" dy="{_num(dy)}" result="blurred"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{_num(opacity)}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def blurred(filter_id, blur) -> str:
    """A plain blur filter definition, for soft edges and glows."""
    return (f'<filter id="{filter_id}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{_num(blur)}"/></filter>')


def group(body, filter_id=None, transform=None, opacity=None) -> str:
    attributes = _attrs(filter=f"url(#{filter_id})" if filter_id else None, transform=transform,
                        opacity=float(opacity) if opacity is not None else None)
    return f"<g {attributes}>{body}</g>" if attributes else f"<g>{body}</g>"


def text(x, y, content, size, fill=WHITE, family="Lato", weight="bold", anchor="middle") -> str:
    """A line of text; the family must be installed where the assets are built (the Debian fonts are)."""
    from xml.sax.saxutils import escape
    return (f"<text {_attrs(x=float(x), y=float(y), font_family=family, font_size=float(size), font_weight=weight)} "
            f"{_attrs(text_anchor=anchor, dominant_baseline='central', fill=fill)}>{escape(content)}</text>")
