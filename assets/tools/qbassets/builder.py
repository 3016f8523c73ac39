"""What a folder's build.py is given: one object that writes the folder's outputs under the exact names the
code loads, and remembers what it wrote and which outside files it read."""

from __future__ import annotations

import base64
import importlib.util
import json
import os
import random
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path, PurePosixPath

from . import draw, png, sheet as sheet_packing, sound as sound_recipes, words as word_lists

RASTER_JOBS = 4


class BuildError(RuntimeError):
    pass


def _run(command: list[str]) -> None:
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise BuildError(f"{' '.join(command)} failed:\n{result.stderr.strip()}")


def strict_json(text: str, where: str):
    """Parses JSON keeping member order and refusing a member name that appears twice in one object."""
    def hook(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                raise BuildError(f"{where}: member {key!r} appears twice")
            seen[key] = value
        return seen
    try:
        return json.loads(text, object_pairs_hook=hook)
    except json.JSONDecodeError as error:
        raise BuildError(f"{where}: {error}") from error


class Builder:
    def __init__(self, folder: Path, out_dir: Path, work_dir: Path):
        self.folder = Path(folder)
        self.out_dir = Path(out_dir)
        self.work_dir = Path(work_dir)
        self.outputs: list[str] = []
        self.external_inputs: list[Path] = []
        self.work_dir.mkdir(parents=True, exist_ok=True)

    # --- names and writing -------------------------------------------------------------------------------

    def _claim(self, name: str) -> Path:
        pure = PurePosixPath(name)
        if not name or "\\" in name or pure.is_absolute() or ".." in pure.parts or name != str(pure):
            raise BuildError(f"{self.folder.name}: bad output name {name!r}")
        if name in self.outputs:
            raise BuildError(f"{self.folder.name}: {name!r} is written twice")
        self.outputs.append(name)
        return self.out_dir / name

    def _write(self, target: Path, data: bytes) -> None:
        """Writes through a temporary name, and leaves an unchanged file (and its time) alone."""
        if target.exists() and target.read_bytes() == data:
            return
        target.parent.mkdir(parents=True, exist_ok=True)
        temporary = target.with_name(target.name + ".tmp")
        temporary.write_bytes(data)
        os.replace(temporary, target)

    def _work(self, name: str) -> Path:
        path = self.work_dir / name.replace("/", "__")
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def source(self, relative: str) -> Path:
        """A file of this folder's sources."""
        path = self.folder / relative
        if not path.is_file():
            raise BuildError(f"{self.folder.name}: no source file {relative!r}")
        return path

    def external(self, path) -> Path:
        """An outside file the build reads (a system font, a word list): the folder is rebuilt when it changes."""
        path = Path(path)
        if not path.is_file():
            raise BuildError(f"{self.folder.name}: {path} is missing (is its package installed?)")
        self.external_inputs.append(path)
        return path

    # --- pictures ----------------------------------------------------------------------------------------

    @staticmethod
    def _svg_text(width: int, height: int, body: str, defs: str = "") -> str:
        stripped = body.lstrip()
        if stripped.startswith("<svg") or stripped.startswith("<?xml"):
            return body
        return draw.document(width, height, body, defs)

    def _rasterise(self, svg_text: str, width: int, height: int, work_name: str) -> bytes:
        svg_path = self._work(work_name + ".svg")
        png_path = self._work(work_name + ".png")
        svg_path.write_text(svg_text, encoding="utf-8")
        _run(["rsvg-convert", "--width", str(width), "--height", str(height), "--format", "png",
              "--output", str(png_path), str(svg_path)])
        data = png_path.read_bytes()
        if png.size_of(png_path) != (width, height):
            raise BuildError(f"{work_name}: rasterised to {png.size_of(png_path)}, not {(width, height)}")
        return data

    def picture(self, name: str, width: int, height: int, body: str, defs: str = "") -> None:
        """A PNG of exactly width × height pixels from SVG fragments (see draw) or a whole SVG text."""
        target = self._claim(name)
        self._write(target, self._rasterise(self._svg_text(width, height, body, defs), width, height, name))

    def drawing(self, name: str) -> str:
        """The SVG text the picture `name` written by this build was rasterised from. It is read back from the
        work folder, so it is there until that folder is cleaned."""
        path = self._work(name + ".svg")
        if name not in self.outputs or not path.is_file():
            raise BuildError(f"{self.folder.name}: no picture {name!r} was drawn")
        return path.read_text(encoding="utf-8")

    def picture_from_svg(self, name: str, width: int, height: int, svg_source: str) -> None:
        """A PNG from a hand-written SVG file of this folder, scaled to width × height."""
        self.picture(name, width, height, self.source(svg_source).read_text(encoding="utf-8"))

    def sheet(self, plist_name: str, frames: dict, texture_name: str | None = None) -> None:
        """A sprite sheet: frames maps each frame name to (width, height, body) or (width, height, body, defs).
        The PNG is named like the list unless `texture_name` says otherwise; both sit in one folder."""
        if not plist_name.endswith(".plist"):
            raise BuildError(f"{plist_name!r}: a sheet's list ends in .plist")
        texture_name = texture_name or PurePosixPath(plist_name).with_suffix(".png").name
        if "/" in texture_name:
            raise BuildError(f"{texture_name!r}: the texture lies beside its list")
        texture_path = str(PurePosixPath(plist_name).parent / texture_name).removeprefix("./")
        plist_target = self._claim(plist_name)
        texture_target = self._claim(texture_path)

        sizes, svgs = {}, {}
        for frame_name, frame in frames.items():
            width, height, body, *rest = frame
            sizes[frame_name] = (int(width), int(height))
            svgs[frame_name] = self._svg_text(int(width), int(height), body, rest[0] if rest else "")
        try:
            placements, sheet_w, sheet_h = sheet_packing.pack(sizes)
        except sheet_packing.PackError as error:
            raise BuildError(f"{plist_name}: {error}") from error

        def render(p):
            return p, self._rasterise(svgs[p.name], p.w, p.h, f"{plist_name}/{p.name}")

        with ThreadPoolExecutor(RASTER_JOBS) as pool:
            rendered = list(pool.map(render, placements))
        images = "".join(
            f'<image x="{p.x}" y="{p.y}" width="{p.w}" height="{p.h}" '
            f'href="data:image/png;base64,{base64.b64encode(data).decode("ascii")}"/>'
            for p, data in rendered)
        sheet_svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_w}" height="{sheet_h}" '
                     f'viewBox="0 0 {sheet_w} {sheet_h}">{images}</svg>\n')
        self._write(texture_target, self._rasterise(sheet_svg, sheet_w, sheet_h, texture_path))
        self._write(plist_target, sheet_packing.plist(placements, texture_name, sheet_w, sheet_h).encode("utf-8"))

    # --- sounds ------------------------------------------------------------------------------------------

    def sound(self, name: str, recipe) -> None:
        """An mp3 from a recipe (see sound): 44.1 kHz mono, fixed bit rate, peak normalised."""
        if not name.endswith(".mp3"):
            raise BuildError(f"{name!r}: sounds are mp3")
        target = self._claim(name)
        parts = sound_recipes.as_parts(recipe)
        wavs = []
        for i, part in enumerate(parts):
            wav = self._work(f"{name}.{i}.wav")
            _run(["sox", "-R", "-D", "-n", "-r", str(sound_recipes.RATE), "-c", "1", "-b", "16", str(wav)] + part)
            wavs.append(str(wav))
        mp3 = self._work(name)
        # -R makes sox repeatable (fixed seeds for noise), -D turns dither off: same bytes every build.
        _run(["sox", "-R", "-D"] + wavs + ["-r", str(sound_recipes.RATE), "-c", "1",
                                           "-C", str(sound_recipes.BITRATE_KBPS), str(mp3),
                                           "gain", "-n", str(sound_recipes.PEAK_DB)])
        self._write(target, mp3.read_bytes())

    def sounds(self, table: dict) -> None:
        for name, recipe in table.items():
            self.sound(name, recipe)

    # --- files -------------------------------------------------------------------------------------------

    def font(self, name: str, system_path: str) -> None:
        """A font copied from the system's packages."""
        self._write(self._claim(name), self.external(system_path).read_bytes())

    def copy(self, name: str, source_relative: str) -> None:
        """A source file copied as it is; JSON is checked to parse (member order is kept, byte for byte)."""
        data = self.source(source_relative).read_bytes()
        if name.endswith(".json"):
            strict_json(data.decode("utf-8"), f"{self.folder.name}/{source_relative}")
        self._write(self._claim(name), data)

    def json(self, name: str, value, indent: int | None = 2) -> None:
        """Generated JSON; members keep the order the generator gave them."""
        text = json.dumps(value, ensure_ascii=False, indent=indent, separators=(",", ": ") if indent else (",", ":"))
        self._write(self._claim(name), (text + "\n").encode("utf-8"))

    def text(self, name: str, content: str) -> None:
        self._write(self._claim(name), content.encode("utf-8"))

    # --- inputs for generators ---------------------------------------------------------------------------

    @staticmethod
    def rng(seed: str) -> random.Random:
        """A random source seeded by a text: the same draws on every build and every machine."""
        return random.Random(seed)

    def words(self, **options) -> list[str]:
        """A SCOWL word list (see words.words); the lists read become inputs of this folder."""
        used: list[Path] = []
        result = word_lists.words(used=used, **options)
        self.external_inputs.extend(used)
        return result


def load_module(name: str, path: Path):
    """Another Python file of an asset folder (its drawing or its rules) as a module, registered as `name`."""
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    sys.modules[name] = module
    spec.loader.exec_module(module)
    return module


def clean_work_dir(work_dir: Path) -> None:
    if work_dir.exists():
        shutil.rmtree(work_dir)
