"""Word lists from SCOWL, as Debian installs them: one file per spelling, category and size, such as
"english-words.35" (spellings shared by every variety) and "american-words.35" (American-only spellings).
Smaller sizes hold commoner words; asking for size N takes every list up to and including N."""

from __future__ import annotations

import re
from pathlib import Path

SCOWL_DIR = Path("/usr/share/dict/scowl")
SIZES = (10, 20, 35, 40, 50, 55, 60, 70, 80, 95)
PLAIN_WORD = re.compile(r"[a-z]+")


def list_files(max_size: int, spelling: str = "american", category: str = "words", root: Path = SCOWL_DIR):
    """The list files that make up a SCOWL word list of the given size, in a fixed order."""
    if max_size not in SIZES:
        raise ValueError(f"SCOWL sizes are {SIZES}, not {max_size}")
    if spelling not in ("american", "british", "british_z", "canadian", "australian"):
        raise ValueError(f"unknown spelling {spelling!r}")
    files = []
    for size in SIZES:
        if size > max_size:
            break
        for prefix in ("english", spelling):
            path = Path(root) / f"{prefix}-{category}.{size}"
            if path.exists():
                files.append(path)
    if not files:
        raise FileNotFoundError(f"no SCOWL lists under {root}")
    return files


def read_lines(path: Path) -> list[str]:
    data = Path(path).read_bytes()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("latin-1")
    return [line.strip() for line in text.splitlines() if line.strip()]


def words(max_size: int = 35, spelling: str = "american", min_length: int = 1, max_length: int = 99,
          pattern: re.Pattern = PLAIN_WORD, root: Path = SCOWL_DIR, used: list | None = None) -> list[str]:
    """Sorted, unique words of the list that match `pattern` whole (by default lower-case a to z only, which
    drops names, abbreviations, possessives and accented words) and whose length is within the bounds.
    The files read are appended to `used`, so a build can depend on them."""
    result = set()
    for path in list_files(max_size, spelling, "words", root):
        if used is not None:
            used.append(path)
        for word in read_lines(path):
            if min_length <= len(word) <= max_length and pattern.fullmatch(word):
                result.add(word)
    return sorted(result)
