#!/usr/bin/env python3
"""Run when the build is configured: deletes the built files of asset folders that no longer exist."""

from __future__ import annotations

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from build_folder import remove_stale  # noqa: E402
from merge_texts import RECORD_NAME  # noqa: E402


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--state", required=True, type=Path)
    parser.add_argument("folders", nargs="*")
    args = parser.parse_args()
    if not args.state.is_dir():
        return 0
    keep = set(args.folders) | {RECORD_NAME}
    for record in sorted(args.state.glob("*.json")):
        if record.stem in keep:
            continue
        outputs = json.loads(record.read_text()).get("outputs", [])
        remove_stale(args.out, outputs, [])
        record.unlink()
        print(f"assets: removed the built files of {record.stem}, whose folder is gone")
    return 0


if __name__ == "__main__":
    sys.exit(main())
