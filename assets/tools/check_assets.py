#!/usr/bin/env python3
"""Checks the built assets as the module will meet them.

- every file an asset folder's expect.json names exists, with the size and pixels it states;
- pictures that the layouts depend on (wherever they come from) have the sizes those layouts assume;
- every PNG is whole and at most 2048 square; every sheet's frames lie inside its picture, apart;
- every mp3 decodes, is short, and peaks near the common level;
- fonts are TrueType or OpenType files; every JSON file parses, with no member named twice;
- the translation file maps tags to language texts, English included, with the frame's tags present;
- no two folders write one name, and no built file belongs to no folder.
"""

from __future__ import annotations

import argparse
import json
import re
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from qbassets import png, sheet  # noqa: E402

MAX_SIDE = 2048
MAX_SOUND_SECONDS = 3.0
PEAK_RANGE = (0.35, 1.0)          # the build normalises to -6 dB, about 0.5; mp3 moves it a little
TRANSLATION_FILE = "Jsons/Quibbet/LanguageData.json"
FRAME_TAGS = ["HowToPlay_Btn_Ins", "Next_Ins", "Done_Ins", "GamePaused_PopUp", "Resume_button", "Restart_button",
              "Home_button", "Quit_button", "Getready_Loading", "Go_Loading"]

# Sizes the layouts rely on, checked wherever these pictures are built. Bounds are inclusive.
LAYOUT_SIZES = {
    "particle.png": {"width": 64, "height": 64},
    "SN_Img.png": {"width": 64, "height": 64},
    "Ang_rectangle_650.png": {"width": 64, "height": 64},
    "particle_big.png": {"width": 380, "height": 380},
    "particle_big TR.png": {"width": 580, "height": 580},
    "particle_big CS.png": {"width": 580, "height": 580},
    "shadow.png": {"width": 64},
    "WhiteWhole.png": {"min_width": 88, "square": True},
    "Sets_Bg.png": {"max_width": 159, "pixels": "translucent"},
    "overlay.png": {"min_width": 300, "max_width": 360},
    "gradient.png": {"pixels": "translucent"},
    "Pause_bg.png": {"min_height": 320, "max_height": 380},
    "Pause_PopUp_Btns.png": {"max_height": 100},
    "Continue_btn.png": {"max_height": 100},
    "Ins_Circle_1.png": {"max_width": 40, "max_height": 40},
    "Ang_Buttton.png": {"max_height": 114},
    "TT_HexagonRed.png": {"min_width": 100, "max_width": 124, "pixels": "white-on-transparent"},
    "TT_Hexagon.png": {"min_width": 100, "max_width": 124},
    "ANG_keyboardbutton.png": {"max_width": 96},
    "WD_btn.png": {"max_width": 500, "max_height": 105},
    "Spl_Asset_btn.png": {"min_width": 530, "max_width": 590, "min_height": 105, "max_height": 135},
    "CON_Obj.png": {"min_width": 230, "max_width": 270, "min_height": 44, "max_height": 60},
    "SM_button.png": {"max_width": 193, "max_height": 95},
    "SideView.png": {"width": 520},
    "TopView.png": {"width": 270},
    "particle_trans_Big.png": {"max_width": 270},
    "TP_Line_DrawImg.png": {"width": 680},
    "TP_dash_line.png": {"width": 80},
    "TP_touch_Dots.png": {"width": 64},
}


class Report:
    def __init__(self):
        self.failures: list[str] = []
        self.checked = 0

    def fail(self, message: str) -> None:
        self.failures.append(message)

    def passed(self) -> None:
        self.checked += 1


def strict_json(text: str):
    def hook(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                raise ValueError(f"member {key!r} appears twice")
            seen[key] = value
        return seen
    return json.loads(text, object_pairs_hook=hook)


def check_pixels(path: Path, kind: str, report: Report) -> None:
    _, _, rgba = png.decode_rgba(path.read_bytes())
    alphas = rgba[3::4]
    if kind == "white":
        if any(b != 255 for b in rgba):
            report.fail(f"{path.name}: not plain opaque white")
    elif kind == "white-on-transparent":
        for i in range(0, len(rgba), 4):
            if rgba[i + 3] and rgba[i:i + 3] != b"\xff\xff\xff":
                report.fail(f"{path.name}: a visible pixel is not white (the code tints this picture)")
                return
        if not any(alphas):
            report.fail(f"{path.name}: fully transparent")
    elif kind == "translucent":
        if not any(0 < a < 255 for a in alphas) or all(a == 255 for a in alphas):
            report.fail(f"{path.name}: not translucent")
    else:
        report.fail(f"{path.name}: unknown pixel rule {kind!r}")


def check_picture_rules(path: Path, rules: dict, report: Report) -> None:
    try:
        width, height = png.size_of(path)
    except (OSError, png.PngError) as error:
        report.fail(f"{path}: {error}")
        return
    name = path.name
    measures = {"width": (width, "=="), "height": (height, "=="), "min_width": (width, ">="),
                "max_width": (width, "<="), "min_height": (height, ">="), "max_height": (height, "<=")}
    for key, value in rules.items():
        if key in measures:
            actual, relation = measures[key]
            ok = {"==": actual == value, ">=": actual >= value, "<=": actual <= value}[relation]
        elif key == "square":
            ok = not value or width == height
        elif key == "pixels":
            continue
        else:
            report.fail(f"{name}: unknown rule {key!r}")
            continue
        if not ok:
            report.fail(f"{name}: is {width} × {height}, which breaks {key} = {value}")
    if "pixels" in rules:
        check_pixels(path, rules["pixels"], report)
    report.passed()


def check_png(path: Path, report: Report) -> None:
    try:
        data = path.read_bytes()
        png.chunk_types(data)
        header = png.read_header(data)
    except (OSError, png.PngError) as error:
        report.fail(f"{path}: {error}")
        return
    if not (0 < header["width"] <= MAX_SIDE and 0 < header["height"] <= MAX_SIDE):
        report.fail(f"{path}: {header['width']} × {header['height']} is outside 1..{MAX_SIDE}")
    report.passed()


def check_plist(path: Path, report: Report) -> None:
    try:
        parsed = sheet.parse_plist(path.read_text(encoding="utf-8"))
    except (ValueError, KeyError, OSError) as error:
        report.fail(f"{path}: not a sheet list: {error}")
        return
    texture = path.parent / parsed["texture"]
    if not texture.is_file():
        report.fail(f"{path}: its picture {parsed['texture']!r} is missing")
        return
    width, height = png.size_of(texture)
    if parsed["size"] != (width, height):
        report.fail(f"{path}: says the sheet is {parsed['size']}, the picture is {(width, height)}")
    boxes = []
    for name, (x, y, w, h) in parsed["frames"].items():
        if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > width or y + h > height:
            report.fail(f"{path}: frame {name!r} {(x, y, w, h)} is not inside the {width} × {height} sheet")
        boxes.append((name, x, y, w, h))
    boxes.sort(key=lambda b: b[1])
    for i, (name, x, y, w, h) in enumerate(boxes):
        for other, ox, oy, ow, oh in boxes[i + 1:]:
            if ox >= x + w:
                break
            if oy < y + h and y < oy + oh:
                report.fail(f"{path}: frames {name!r} and {other!r} overlap")
    report.passed()


def check_mp3(path: Path, report: Report) -> None:
    info = subprocess.run(["sox", "--i", "-D", str(path)], capture_output=True, text=True)
    if info.returncode != 0:
        report.fail(f"{path}: sox cannot read it: {info.stderr.strip()}")
        return
    duration = float(info.stdout.strip() or 0)
    if not 0 < duration <= MAX_SOUND_SECONDS:
        report.fail(f"{path}: lasts {duration:.2f} s (at most {MAX_SOUND_SECONDS} s)")
    stat = subprocess.run(["sox", str(path), "-n", "stat"], capture_output=True, text=True)
    match = re.search(r"Maximum amplitude:\s+([0-9.]+)", stat.stderr)
    if stat.returncode != 0 or not match:
        report.fail(f"{path}: does not decode: {stat.stderr.strip()}")
        return
    peak = float(match.group(1))
    if not PEAK_RANGE[0] <= peak <= PEAK_RANGE[1]:
        report.fail(f"{path}: peaks at {peak:.2f}, not level with the others ({PEAK_RANGE[0]}..{PEAK_RANGE[1]})")
    report.passed()


def check_font(path: Path, report: Report) -> None:
    head = path.read_bytes()[:4]
    if head not in (b"\x00\x01\x00\x00", b"OTTO", b"true"):
        report.fail(f"{path}: not a TrueType or OpenType font")
    report.passed()


def check_json(path: Path, report: Report) -> None:
    try:
        strict_json(path.read_text(encoding="utf-8"))
    except (ValueError, UnicodeDecodeError) as error:
        report.fail(f"{path}: {error}")
        return
    report.passed()


def check_translation(assets: Path, report: Report) -> None:
    path = assets / TRANSLATION_FILE
    if not path.is_file():
        report.fail(f"{TRANSLATION_FILE} is missing")
        return
    data = json.loads(path.read_text(encoding="utf-8"))
    if not isinstance(data, dict):
        report.fail(f"{TRANSLATION_FILE}: not an object of tags")
        return
    for tag, languages in data.items():
        if not isinstance(languages, dict) or not isinstance(languages.get("ENGLISH"), str):
            report.fail(f"{TRANSLATION_FILE}: tag {tag!r} has no English text")
    for tag in FRAME_TAGS:
        if tag not in data:
            report.fail(f"{TRANSLATION_FILE}: the frame's tag {tag!r} is missing")
    report.passed()


def check_records(assets: Path, state: Path, report: Report) -> None:
    owners: dict[str, str] = {}
    for record in sorted(state.glob("*.json")):
        entry = json.loads(record.read_text())
        for name in entry["outputs"]:
            if name in owners:
                report.fail(f"{name!r} is written by both {owners[name]} and {entry['folder']}")
            owners[name] = entry["folder"]
            if not (assets / name).is_file():
                report.fail(f"{name!r} of {entry['folder']} is missing")
    for path in sorted(p for p in assets.rglob("*") if p.is_file()):
        name = path.relative_to(assets).as_posix()
        if name.startswith("."):
            continue  # the build's own state
        if name not in owners:
            report.fail(f"{name!r} belongs to no asset folder (left over? delete the build's assets folder)")
    report.passed()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", required=True, type=Path, help="the built assets folder")
    parser.add_argument("--state", required=True, type=Path, help="folder of output records")
    parser.add_argument("--source", required=True, type=Path, help="the assets source folder")
    parser.add_argument("folders", nargs="*", help="the asset folders that were built")
    args = parser.parse_args()
    report = Report()

    if not args.assets.is_dir():
        print(f"check_assets: {args.assets} does not exist; build the qb_assets target first", file=sys.stderr)
        return 1

    for folder in args.folders:
        expect = args.source / folder / "expect.json"
        if not expect.is_file():
            continue
        for name, rules in strict_json(expect.read_text(encoding="utf-8")).items():
            path = args.assets / name
            if not path.is_file():
                report.fail(f"{folder}: expected {name!r}, which was not built")
            elif name.endswith(".png"):
                check_picture_rules(path, rules, report)

    files = sorted(p for p in args.assets.rglob("*") if p.is_file() and not p.relative_to(args.assets).as_posix().startswith("."))
    for path in files:
        suffix = path.suffix.lower()
        if suffix == ".png":
            check_png(path, report)
            if path.name in LAYOUT_SIZES:
                check_picture_rules(path, LAYOUT_SIZES[path.name], report)
        elif suffix == ".plist":
            check_plist(path, report)
        elif suffix == ".mp3":
            check_mp3(path, report)
        elif suffix in (".ttf", ".otf"):
            check_font(path, report)
        elif suffix == ".json":
            check_json(path, report)
    check_translation(args.assets, report)
    check_records(args.assets, args.state, report)

    for failure in report.failures:
        print(f"FAIL {failure}")
    print(f"{len(files)} built files, {report.checked} checks passed, {len(report.failures)} failed")
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
