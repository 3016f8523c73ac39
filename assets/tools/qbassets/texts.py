"""Texts shown in words: each asset folder keeps its own "texts.json" (tag → {language key → text}),
and the build merges them into the one translation file the module reads."""

from __future__ import annotations

import json
from pathlib import Path

TEXTS_FILE = "texts.json"
DEFAULT_LANGUAGE = "ENGLISH"


class TextsError(ValueError):
    pass


def _pairs_without_duplicates(where):
    def hook(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                raise TextsError(f"{where}: member {key!r} appears twice")
            seen[key] = value
        return seen
    return hook


def load(path: Path) -> dict:
    """Reads one folder's texts, checking the shape: every tag maps languages to strings, with English present."""
    try:
        data = json.loads(Path(path).read_text(encoding="utf-8"), object_pairs_hook=_pairs_without_duplicates(path))
    except json.JSONDecodeError as error:
        raise TextsError(f"{path}: {error}") from error
    if not isinstance(data, dict):
        raise TextsError(f"{path}: the top level must be an object of tags")
    for tag, languages in data.items():
        if not isinstance(languages, dict) or not all(isinstance(t, str) for t in languages.values()):
            raise TextsError(f"{path}: tag {tag!r} must map language keys to texts")
        if DEFAULT_LANGUAGE not in languages:
            raise TextsError(f"{path}: tag {tag!r} has no {DEFAULT_LANGUAGE} text")
    return data


def merge(sources: list[Path]) -> dict:
    """Merges texts files in the order given; a tag defined by two folders is an error naming both."""
    merged, owner = {}, {}
    for path in sources:
        for tag, languages in load(path).items():
            if tag in merged:
                raise TextsError(f"tag {tag!r} is defined in both {owner[tag]} and {path}")
            merged[tag] = languages
            owner[tag] = path
    return merged


def dumps(merged: dict) -> str:
    return json.dumps(merged, ensure_ascii=False, indent=2) + "\n"
