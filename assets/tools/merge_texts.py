#!/usr/bin/env python3
"""Merges every asset folder's texts.json into the one translation file; a tag defined twice fails."""

from __future__ import annotations

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from qbassets import texts  # noqa: E402

RECORD_NAME = "_translation_file"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, type=Path, help="the built assets folder")
    parser.add_argument("--name", required=True, help="the translation file's name under --out")
    parser.add_argument("--state", required=True, type=Path, help="folder of output records")
    parser.add_argument("sources", nargs="*", type=Path, help="texts files, in merge order")
    args = parser.parse_args()

    try:
        merged = texts.merge(args.sources)
    except texts.TextsError as error:
        print(f"assets: {error}", file=sys.stderr)
        return 1
    target = args.out / args.name
    data = texts.dumps(merged).encode("utf-8")
    if not (target.exists() and target.read_bytes() == data):
        target.parent.mkdir(parents=True, exist_ok=True)
        temporary = target.with_name(target.name + ".tmp")
        temporary.write_bytes(data)
        temporary.replace(target)
    args.state.mkdir(parents=True, exist_ok=True)
    # Renamed over the old record, so that a folder built alongside never reads half of it.
    partial = args.state / f"{RECORD_NAME}.json.part"
    partial.write_text(json.dumps({"folder": RECORD_NAME, "outputs": [args.name]}, indent=1) + "\n")
    partial.replace(args.state / f"{RECORD_NAME}.json")
    return 0


if __name__ == "__main__":
    sys.exit(main())
