"""Packing several pictures into one sprite sheet, and the sheet's property list.

The property list is the usual XML shape the engine reads: a "frames" dictionary from frame name to
its rectangle in the sheet, and a "metadata" dictionary naming the texture and its size. Frames are
never rotated or trimmed.
"""

from __future__ import annotations

from dataclasses import dataclass
from xml.sax.saxutils import escape

MAX_SIDE = 2048
PADDING = 2


class PackError(ValueError):
    pass


@dataclass(frozen=True)
class Placement:
    name: str
    x: int
    y: int
    w: int
    h: int


def _shelves(sizes: list[tuple[str, int, int]], width: int, padding: int):
    """Shelf packing: tallest first, left to right, a new shelf when a row is full."""
    order = sorted(sizes, key=lambda s: (-s[2], -s[1], s[0]))
    placements, x, y, shelf_h = [], padding, padding, 0
    for name, w, h in order:
        if w + 2 * padding > width:
            return None, 0
        if x + w + padding > width:
            y += shelf_h + padding
            x, shelf_h = padding, 0
        placements.append(Placement(name, x, y, w, h))
        x += w + padding
        shelf_h = max(shelf_h, h)
    return placements, y + shelf_h + padding


def pack(sizes: dict[str, tuple[int, int]], padding: int = PADDING, max_side: int = MAX_SIDE):
    """Places every (w, h) picture without overlap, `padding` pixels apart and from the edges.
    Returns (placements sorted by name, sheet width, sheet height); sides are powers of two."""
    if not sizes:
        raise PackError("a sheet needs at least one picture")
    items = [(name, int(w), int(h)) for name, (w, h) in sizes.items()]
    for name, w, h in items:
        if w <= 0 or h <= 0:
            raise PackError(f"picture {name!r} has no area")
    best = None
    width = 16
    while width <= max_side:
        placements, used_h = _shelves(items, width, padding)
        if placements is not None:
            height = 16
            while height < used_h:
                height *= 2
            if height <= max_side:
                key = (width * height, abs(width - height))
                if best is None or key < best[0]:
                    best = (key, placements, width, height)
        width *= 2
    if best is None:
        raise PackError(f"pictures do not fit one {max_side} × {max_side} sheet")
    _, placements, width, height = best
    return sorted(placements, key=lambda p: p.name), width, height


def plist(placements, texture_name: str, width: int, height: int) -> str:
    """The property list of a packed sheet; `texture_name` is relative to the list's folder."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
             "    <key>frames</key>", "    <dict>"]
    for p in placements:
        lines += [
            f"        <key>{escape(p.name)}</key>",
            "        <dict>",
            "            <key>frame</key>",
            f"            <string>{{{{{p.x},{p.y}}},{{{p.w},{p.h}}}}}</string>",
            "            <key>offset</key>",
            "            <string>{0,0}</string>",
            "            <key>rotated</key>",
            "            <false/>",
            "            <key>sourceColorRect</key>",
            f"            <string>{{{{0,0}},{{{p.w},{p.h}}}}}</string>",
            "            <key>sourceSize</key>",
            f"            <string>{{{p.w},{p.h}}}</string>",
            "        </dict>",
        ]
    lines += [
        "    </dict>",
        "    <key>metadata</key>",
        "    <dict>",
        "        <key>format</key>",
        "        <integer>2</integer>",
        "        <key>textureFileName</key>",
        f"        <string>{escape(texture_name)}</string>",
        "        <key>size</key>",
        f"        <string>{{{width},{height}}}</string>",
        "    </dict>",
        "</dict>",
        "</plist>",
        "",
    ]
    return "\n".join(lines)


def parse_plist(text: str) -> dict:
    """Reads a property list of the shape above back: {"frames": {name: (x, y, w, h)}, "texture": ..., "size": (W, H)}.
    Used by the checks, independently of the writer's string formatting."""
    import re
    import xml.etree.ElementTree as ET

    def rect(value):
        numbers = [int(n) for n in re.findall(r"-?\d+", value)]
        if len(numbers) != 4:
            raise ValueError(f"bad rectangle {value!r}")
        return tuple(numbers)

    def pair(value):
        numbers = [int(n) for n in re.findall(r"-?\d+", value)]
        if len(numbers) != 2:
            raise ValueError(f"bad size {value!r}")
        return tuple(numbers)

    def as_dict(element):
        children = list(element)
        if len(children) % 2:
            raise ValueError("unpaired key in dict")
        result = {}
        for key, value in zip(children[0::2], children[1::2]):
            if key.tag != "key":
                raise ValueError(f"expected key, found {key.tag}")
            result[key.text or ""] = value
        return result

    root = ET.fromstring(text)
    if root.tag != "plist" or len(root) != 1 or root[0].tag != "dict":
        raise ValueError("not a property list with one dict")
    top = as_dict(root[0])
    frames = {}
    for name, entry in as_dict(top["frames"]).items():
        fields = as_dict(entry)
        frames[name] = rect(fields["frame"].text)
        if fields["rotated"].tag != "false":
            raise ValueError(f"frame {name!r} is rotated")
    metadata = as_dict(top["metadata"])
    return {"frames": frames, "texture": metadata["textureFileName"].text,
            "size": pair(metadata["size"].text), "format": int(metadata["format"].text)}
