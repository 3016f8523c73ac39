"""What the content checks share: the list of problems a check finds, the type tests of values read from
JSON (where true and false are not numbers), and a picture's size."""

from __future__ import annotations

import struct
from pathlib import Path


class Problems:
    """The problems found, in order, and how many checks were made."""

    def __init__(self):
        self.items: list[str] = []
        self.checks = 0

    @property
    def found(self) -> list[str]:
        return self.items

    def need(self, ok, message) -> bool:
        """Records `message` unless `ok` holds; returns whether it held."""
        self.checks += 1
        if not ok:
            self.items.append(message)
        return bool(ok)


def is_int(v) -> bool:
    return isinstance(v, int) and not isinstance(v, bool)


def is_number(v) -> bool:
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def int_list(v, min_len=1) -> bool:
    """A list of at least `min_len` JSON integers."""
    return isinstance(v, list) and len(v) >= min_len and all(is_int(x) for x in v)


def png_size(path: Path):
    """(width, height) of a PNG file; None when the file is not one."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])
