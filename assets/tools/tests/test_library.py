"""Tests of the asset library: packing, sheets as rendered, sounds, texts merging, word lists, folder builds."""

from __future__ import annotations

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from qbassets import draw, png, sheet, sound, texts, words
from qbassets.builder import Builder, BuildError

TOOLS = Path(__file__).resolve().parents[1]


def overlaps(a, b):
    return a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h


class Temp(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.root = Path(self._dir.name)

    def tearDown(self):
        self._dir.cleanup()


class PackingTest(unittest.TestCase):
    CASES = {
        "one": {"a": (10, 10)},
        "mixed": {f"f{i}": (10 + (i * 37) % 90, 5 + (i * 53) % 70) for i in range(40)},
        "one wide, many small": {"wide": (900, 20), **{f"s{i}": (30, 30) for i in range(50)}},
        "exact fit of the limit": {"full": (2044, 2044)},
    }

    def test_frames_lie_inside_apart_and_padded(self):
        for label, sizes in self.CASES.items():
            with self.subTest(label):
                placements, width, height = sheet.pack(sizes)
                self.assertEqual(sorted(p.name for p in placements), sorted(sizes))
                self.assertLessEqual(max(width, height), sheet.MAX_SIDE)
                for p in placements:
                    self.assertEqual((p.w, p.h), sizes[p.name])
                    self.assertGreaterEqual(min(p.x, p.y), sheet.PADDING)
                    self.assertLessEqual(p.x + p.w + sheet.PADDING, width)
                    self.assertLessEqual(p.y + p.h + sheet.PADDING, height)
                for i, a in enumerate(placements):
                    for b in placements[i + 1:]:
                        grown = sheet.Placement(a.name, a.x - sheet.PADDING, a.y - sheet.PADDING,
                                                a.w + 2 * sheet.PADDING, a.h + 2 * sheet.PADDING)
                        self.assertFalse(overlaps(grown, b), f"{a} and {b} are closer than the padding")

    def test_refuses_what_cannot_fit(self):
        for label, sizes in {"too wide": {"a": (2046, 10)},
                             "too much area": {f"f{i}": (1000, 1000) for i in range(5)},
                             "empty picture": {"a": (0, 10)}, "nothing": {}}.items():
            with self.subTest(label), self.assertRaises(sheet.PackError):
                sheet.pack(sizes)

    def test_plist_reads_back(self):
        placements, width, height = sheet.pack({"a & b.png": (10, 20), "c.png": (30, 5)})
        parsed = sheet.parse_plist(sheet.plist(placements, "x sheet.png", width, height))
        self.assertEqual(parsed["texture"], "x sheet.png")
        self.assertEqual(parsed["size"], (width, height))
        self.assertEqual(parsed["format"], 2)
        self.assertEqual(parsed["frames"], {p.name: (p.x, p.y, p.w, p.h) for p in placements})


class BuilderTest(Temp):
    def builder(self):
        folder = self.root / "game"
        folder.mkdir(exist_ok=True)
        return Builder(folder, self.root / "out", self.root / "work")

    def test_sheet_pixels_are_the_frames_pixels(self):
        b = self.builder()
        frames = {
            "Dot.png": (40, 40, draw.disc(20, 20, 18)),
            "Bar.png": (90, 12, draw.rounded_rect(0, 0, 90, 12, 6, fill="#ff0000")),
            "Star.png": (50, 48, draw.star(25, 25, 24, 10, fill="#00ff00", opacity=0.5)),
        }
        b.sheet("Sheets/Things.plist", frames)
        for name, (w, h, body) in frames.items():
            b.picture(f"alone/{name}", w, h, body)
        out = self.root / "out"
        parsed = sheet.parse_plist((out / "Sheets/Things.plist").read_text())
        self.assertEqual(parsed["texture"], "Things.png")
        sheet_w, sheet_h, pixels = png.decode_rgba((out / "Sheets/Things.png").read_bytes())
        self.assertEqual(parsed["size"], (sheet_w, sheet_h))
        for name, (x, y, w, h) in parsed["frames"].items():
            fw, fh, alone = png.decode_rgba((out / "alone" / name).read_bytes())
            self.assertEqual((fw, fh), (w, h))
            cut = b"".join(pixels[((y + row) * sheet_w + x) * 4:((y + row) * sheet_w + x + w) * 4] for row in range(h))
            worst = max(abs(p - q) for p, q in zip(cut, alone))
            self.assertLessEqual(worst, 1, f"{name} differs from its own picture by {worst}")
        self.assertEqual(sorted(b.outputs), sorted(["Sheets/Things.plist", "Sheets/Things.png"] +
                                                   [f"alone/{n}" for n in frames]))

    def test_outputs_are_byte_identical_across_builds(self):
        digests = []
        for run in range(2):
            b = Builder(self.root, self.root / f"out{run}", self.root / f"work{run}")
            b.picture("p.png", 33, 21, draw.heart(16, 10, 20))
            b.sound("Sound/x.mp3", sound.right())
            b.sound("Sound/noise.mp3", ["synth", "0.05", "whitenoise", "fade", "q", "0.001", "0.05", "0.04"])
            b.json("Jsons/g.json", {"z": 1, "a": [b.rng("seed").randint(0, 10 ** 9)]})
            digests.append({n: (self.root / f"out{run}" / n).read_bytes() for n in b.outputs})
        self.assertEqual(digests[0], digests[1])
        self.assertEqual(list(json.loads(digests[0]["Jsons/g.json"])), ["z", "a"], "member order must be kept")

    def test_a_picture_hands_back_the_drawing_it_was_made_from(self):
        b = self.builder()
        b.picture("Pics/dot.png", 40, 30, draw.disc(20, 15, 12, fill="#ff0000") + draw.text(20, 20, "7", 12))
        drawing = b.drawing("Pics/dot.png")
        self.assertIn("<circle", drawing)
        # drawn again from what it hands back, it is the same picture
        b.picture("again.png", 40, 30, drawing)
        out = self.root / "out"
        self.assertEqual((out / "again.png").read_bytes(), (out / "Pics/dot.png").read_bytes())
        b.text("note.txt", "x")
        for name in ("Pics/none.png", "note.txt"):
            with self.subTest(name), self.assertRaises(BuildError):
                b.drawing(name)

    def test_bad_names_and_twice_written_names_fail(self):
        b = self.builder()
        for name in ["../x.png", "/abs.png", "a\\b.png", "", "a//b.png", "./a.png"]:
            with self.subTest(name), self.assertRaises(BuildError):
                b.text(name, "x")
        b.text("once.txt", "x")
        with self.assertRaises(BuildError):
            b.text("once.txt", "y")

    def test_copied_json_keeps_bytes_and_refuses_duplicates(self):
        b = self.builder()
        source = b.folder / "content.json"
        source.write_text('{"b": 1, "a": 2}\n')
        b.copy("Jsons/G/Content.json", "content.json")
        self.assertEqual((self.root / "out/Jsons/G/Content.json").read_bytes(), source.read_bytes())
        source.write_text('{"a": 1, "a": 2}')
        with self.assertRaises(BuildError):
            b.copy("Jsons/G/Other.json", "content.json")

    def test_missing_outside_file_is_a_clear_failure(self):
        with self.assertRaisesRegex(BuildError, "package"):
            self.builder().font("fonts/x.ttf", "/nonexistent/font.ttf")


class SoundTest(Temp):
    def pitch_track(self, recipe):
        """Rough frequency of each part, measured on the rendered sound."""
        b = Builder(self.root, self.root / "out", self.root / "work")
        result = []
        for i, part in enumerate(sound.as_parts(recipe)):
            b.sound(f"p{i}.mp3", part)
            stat = subprocess.run(["sox", str(self.root / "out" / f"p{i}.mp3"), "-n", "stat"],
                                  capture_output=True, text=True).stderr
            result.append(float(stat.split("Rough   frequency:")[1].split()[0]))
        return result

    def test_right_rises_and_wrong_falls(self):
        right, wrong = self.pitch_track(sound.right()), self.pitch_track(sound.wrong())
        self.assertEqual(right, sorted(right), right)
        self.assertGreater(right[-1], right[0] * 1.3)
        self.assertLess(wrong[-1], wrong[0], wrong)

    def test_sounds_are_mono_44k_and_level(self):
        b = Builder(self.root, self.root / "out", self.root / "work")
        peaks = []
        for name, recipe in {"loud.mp3": sound.tone(440, 0.1, gain_db=0), "quiet.mp3": sound.tone(440, 0.1, gain_db=-30),
                             "chord.mp3": sound.chord([440, 550, 660], 0.2)}.items():
            b.sound(name, recipe)
            path = str(self.root / "out" / name)
            info = subprocess.run(["sox", "--i", path], capture_output=True, text=True).stdout
            self.assertRegex(info, r"Channels\s+: 1")
            self.assertRegex(info, r"Sample Rate\s+: 44100")
            stat = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
            peaks.append(float(stat.split("Maximum amplitude:")[1].split()[0]))
        self.assertLess(max(peaks) - min(peaks), 0.05, peaks)


class TextsTest(Temp):
    def write(self, name, content):
        path = self.root / name
        path.write_text(content, encoding="utf-8")
        return path

    def test_merge_keeps_order_and_escapes(self):
        a = self.write("a.json", '{"Z_tag": {"ENGLISH": "Line\\nbreak"}, "A_tag": {"ENGLISH": "é", "FRENCH": "e"}}')
        b = self.write("b.json", '{"M_tag": {"ENGLISH": "m"}}')
        merged = json.loads(texts.dumps(texts.merge([a, b])))
        self.assertEqual(list(merged), ["Z_tag", "A_tag", "M_tag"])
        self.assertEqual(merged["Z_tag"]["ENGLISH"], "Line\nbreak")
        self.assertEqual(merged["A_tag"], {"ENGLISH": "é", "FRENCH": "e"})

    def test_bad_texts_fail_with_the_files_named(self):
        cases = {
            "same tag in two folders": ['{"T": {"ENGLISH": "a"}}', '{"T": {"ENGLISH": "b"}}'],
            "same tag twice in one file": ['{"T": {"ENGLISH": "a"}, "T": {"ENGLISH": "b"}}'],
            "no English": ['{"T": {"FRENCH": "a"}}'],
            "not text": ['{"T": {"ENGLISH": 3}}'],
            "not an object": ['["T"]'],
            "not JSON": ['{"T": '],
        }
        for label, contents in cases.items():
            with self.subTest(label):
                paths = [self.write(f"{label}{i}.json", c) for i, c in enumerate(contents)]
                with self.assertRaises(texts.TextsError) as caught:
                    texts.merge(paths)
                self.assertIn(paths[-1].name, str(caught.exception))


class WordsTest(Temp):
    def test_sizes_accumulate_and_filters_apply(self):
        (self.root / "english-words.10").write_text("cat\ndog\nDog\ncat's\nO'Neil\n")
        (self.root / "american-words.10").write_text("color\n")
        (self.root / "british-words.10").write_text("colour\n")
        (self.root / "english-words.20").write_text("zebra\ncafé\n")
        (self.root / "english-words.35").write_bytes("naïve\nmoose\n".encode("latin-1"))
        used = []
        self.assertEqual(words.words(10, root=self.root, used=used), ["cat", "color", "dog"])
        self.assertEqual(len(used), 2)
        self.assertEqual(words.words(35, root=self.root), ["cat", "color", "dog", "moose", "zebra"])
        self.assertEqual(words.words(20, spelling="british", root=self.root, min_length=4), ["colour", "zebra"])
        with self.assertRaises(ValueError):
            words.words(33, root=self.root)
        with self.assertRaises(FileNotFoundError):
            words.words(10, root=self.root / "none")

    @unittest.skipUnless(words.SCOWL_DIR.is_dir(), "SCOWL is not installed")
    def test_installed_lists(self):
        common = words.words(10)
        self.assertGreater(len(common), 1000)
        self.assertIn("house", common)
        self.assertTrue(set(common) <= set(words.words(35)))
        self.assertIn("color", words.words(35))
        self.assertNotIn("colour", words.words(35))
        self.assertIn("colour", words.words(35, spelling="british"))


class FolderBuildTest(Temp):
    def run_build(self, folder):
        return subprocess.run(
            [sys.executable, "-B", str(TOOLS / "build_folder.py"), "--source", str(folder), "--out",
             str(self.root / "out"), "--work", str(self.root / "work"), "--state", str(self.root / "state"),
             "--stamp", str(self.root / "state/g.stamp"), "--depfile", str(self.root / "state/g.d")],
            capture_output=True, text=True)

    def test_rebuild_removes_what_a_folder_no_longer_makes(self):
        folder = self.root / "g"
        folder.mkdir()
        (folder / "build.py").write_text('def build(b):\n    b.text("A/one.txt", "1")\n    b.text("A/two.txt", "2")\n')
        self.assertEqual(self.run_build(folder).returncode, 0)
        (folder / "build.py").write_text('def build(b):\n    b.text("A/one.txt", "1")\n')
        self.assertEqual(self.run_build(folder).returncode, 0)
        self.assertTrue((self.root / "out/A/one.txt").is_file())
        self.assertFalse((self.root / "out/A/two.txt").exists())
        record = json.loads((self.root / "state/g.json").read_text())
        self.assertEqual(record["outputs"], ["A/one.txt"])

    def test_a_name_moved_to_another_folder_is_kept(self):
        one, two = self.root / "g", self.root / "h"
        one.mkdir()
        two.mkdir()
        (one / "build.py").write_text('def build(b):\n    b.text("A/shared.txt", "1")\n')
        self.assertEqual(self.run_build(one).returncode, 0)
        # The name moves: the new owner is built first, then the old one, which no longer makes it.
        (one / "build.py").write_text('def build(b):\n    b.text("A/own.txt", "1")\n')
        (two / "build.py").write_text('def build(b):\n    b.text("A/shared.txt", "1")\n')
        self.assertEqual(self.run_build(two).returncode, 0)
        self.assertEqual(self.run_build(one).returncode, 0)
        self.assertTrue((self.root / "out/A/shared.txt").is_file())
        self.assertTrue((self.root / "out/A/own.txt").is_file())

    def test_failing_folder_reports_and_writes_no_stamp(self):
        folder = self.root / "g"
        folder.mkdir()
        (folder / "build.py").write_text('def build(b):\n    b.copy("x.json", "missing.json")\n')
        result = self.run_build(folder)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("missing.json", result.stderr)
        self.assertFalse((self.root / "state/g.stamp").exists())


class CheckTest(Temp):
    """The built-asset check, run on small folders with one fault each."""

    def build_assets(self, extra=None):
        out, state = self.root / "out", self.root / "state"
        b = Builder(self.root, out, self.root / "work")
        b.picture("particle.png", 64, 64, draw.rect(0, 0, 64, 64))
        b.sheet("S.plist", {"a.png": (20, 20, draw.disc(10, 10, 9))})
        b.sound("Sound/s.mp3", sound.tone(440, 0.1))
        b.json("Jsons/Quibbet/LanguageData.json",
               {tag: {"ENGLISH": tag} for tag in ["HowToPlay_Btn_Ins", "Next_Ins", "Done_Ins", "GamePaused_PopUp",
                                                  "Resume_button", "Restart_button", "Home_button", "Quit_button",
                                                  "Getready_Loading", "Go_Loading"]})
        if extra:
            extra(b)
        state.mkdir()
        (state / "g.json").write_text(json.dumps({"folder": "g", "outputs": b.outputs}))
        return out, state

    def check(self, out, state, folders=()):
        result = subprocess.run([sys.executable, "-B", str(TOOLS / "check_assets.py"), "--assets", str(out),
                                 "--state", str(state), "--source", str(self.root / "src"), *folders],
                                capture_output=True, text=True)
        return result.returncode, result.stdout

    def test_good_assets_pass(self):
        code, output = self.check(*self.build_assets())
        self.assertEqual(code, 0, output)

    def test_each_fault_is_found(self):
        def wrong_size(b):
            b.picture("particle_big.png", 300, 300, draw.rect(0, 0, 300, 300))

        def loud_sound(b):
            b.text("Sound/raw.mp3", "")

        def duplicate_member(b):
            b.text("Jsons/x.json", '{"a": 1, "a": 2}')

        def orphan(b):
            (b.out_dir / "stray.png").write_bytes(b"x")

        def frame_outside(out):
            plist = out / "S.plist"
            plist.write_text(plist.read_text().replace("<string>{{2,2},{20,20}}</string>",
                                                       "<string>{{20,20},{20,20}}</string>"))

        def tinted_not_white(out):
            (self.root / "src/g").mkdir(parents=True)
            (self.root / "src/g/expect.json").write_text('{"particle.png": {"pixels": "white-on-transparent"},'
                                                         ' "missing.png": {}}')
            b = Builder(self.root, out, self.root / "work2")
            b.outputs.append("particle.png")
            b._write(out / "particle.png", b._rasterise(draw.document(64, 64, draw.rect(0, 0, 64, 64, "#f00")),
                                                         64, 64, "red"))

        for label, change, expected in [
            ("wrong size", wrong_size, "particle_big.png: is 300 × 300"),
            ("undecodable sound", loud_sound, "Sound/raw.mp3"),
            ("duplicate member", duplicate_member, "appears twice"),
            ("orphan file", orphan, "belongs to no asset folder"),
        ]:
            with self.subTest(label):
                self.tearDown()
                self.setUp()
                code, output = self.check(*self.build_assets(change))
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output)
        for label, change, expected in [("frame outside", frame_outside, "is not inside"),
                                        ("tinted picture in red", tinted_not_white, "is not white"),
                                        ("expected file missing", tinted_not_white, "'missing.png', which was not")]:
            with self.subTest(label):
                self.tearDown()
                self.setUp()
                out, state = self.build_assets()
                change(out)
                code, output = self.check(out, state, ["g"])
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output)


if __name__ == "__main__":
    unittest.main()
