#!/usr/bin/env python3
"""Builds one asset folder: runs its build.py against a Builder, then records what it wrote.

The record (STATE/<folder>.json) lets a later build delete what the folder no longer makes, and lets
the checks find two folders writing one name. The depfile names the outside files the build read."""

from __future__ import annotations

import argparse
import importlib.util
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from qbassets.builder import Builder, BuildError, clean_work_dir  # noqa: E402


def _escape_dep(path: str) -> str:
    return path.replace("\\", "\\\\").replace(" ", "\\ ").replace("#", "\\#").replace("$", "$$")


def remove_stale(out_dir: Path, old: list[str], new: list[str], claimed: set[str]) -> None:
    """Deletes what this folder made last time and makes no longer, unless another folder now makes it."""
    for name in sorted(set(old) - set(new) - claimed):
        path = out_dir / name
        if path.is_file():
            path.unlink()
        parent = path.parent
        while parent != out_dir and parent.is_dir() and not any(parent.iterdir()):
            parent.rmdir()
            parent = parent.parent


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, type=Path, help="the asset folder")
    parser.add_argument("--out", required=True, type=Path, help="the built assets folder")
    parser.add_argument("--work", required=True, type=Path, help="scratch folder for this asset folder")
    parser.add_argument("--state", required=True, type=Path, help="folder of output records")
    parser.add_argument("--stamp", required=True, type=Path)
    parser.add_argument("--depfile", type=Path)
    args = parser.parse_args()

    folder = args.source.resolve()
    script = folder / "build.py"
    if not script.is_file():
        print(f"assets: {folder.name} has no build.py", file=sys.stderr)
        return 1

    clean_work_dir(args.work)
    builder = Builder(folder, args.out, args.work)
    module_source = importlib.util.spec_from_file_location(f"assetfolder_{folder.name}", script)
    module = importlib.util.module_from_spec(module_source)
    try:
        module_source.loader.exec_module(module)
        if not hasattr(module, "build"):
            raise BuildError(f"{script} defines no build(builder)")
        module.build(builder)
    except BuildError as error:
        print(f"assets: {folder.name}: {error}", file=sys.stderr)
        return 1

    args.state.mkdir(parents=True, exist_ok=True)
    record = args.state / f"{folder.name}.json"
    old = json.loads(record.read_text())["outputs"] if record.is_file() else []
    # A name that moves to another folder stays: that folder may have been built already, and will not be
    # built again while its own sources are unchanged.
    claimed: set[str] = set()
    for other in args.state.glob("*.json"):
        if other != record:
            try:
                claimed.update(json.loads(other.read_text()).get("outputs", []))
            except (OSError, ValueError):
                pass  # a record being replaced by a folder built alongside; it is written whole below

    remove_stale(args.out, old, builder.outputs, claimed)
    # Written beside and renamed over, so that folders built alongside never read half a record.
    partial = record.with_suffix(".json.part")
    partial.write_text(json.dumps({"folder": folder.name, "outputs": sorted(builder.outputs)}, indent=1) + "\n")
    partial.replace(record)
    clean_work_dir(args.work)

    if args.depfile:
        # The folder's own build.py is always listed: a depfile without inputs is not kept, and the
        # folder would be rebuilt every time.
        inputs = sorted({str(p.resolve()) for p in builder.external_inputs} | {str(script.resolve())})
        lines = [_escape_dep(str(args.stamp.resolve())) + ":"] + [" " + _escape_dep(p) for p in inputs]
        args.depfile.parent.mkdir(parents=True, exist_ok=True)
        args.depfile.write_text(" \\\n".join(lines) + "\n")
    args.stamp.parent.mkdir(parents=True, exist_ok=True)
    args.stamp.write_text(f"{len(builder.outputs)} files\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
