#!/usr/bin/env python3
"""Bad input through the scripted host, for every game id: damaged two-player round documents, host tracking
copies, stored progress files and settings stores; host answers that are empty, huge, of the wrong type or not
UTF-8; and each packaged JSON file missing or cut short. Every case must play or leave cleanly: the host program
lives, answers every command and reports no score twice; the game reaches play or goes back to the host; and a
case ends with the back key and the pause pop-up's home button, by which time the game has reported its score or
gone home. Where the stored progress is damaged, a good host copy must still be merged into what the game writes
next.

    bad_input.py DRIVE [--long] [--seed N] [--games ID...] [--only KIND...]

The short run takes a few cases of each kind for every game; --long takes every case of every kind. Cases draw
their damage from the seed; a failing case prints the seed and its name, and keeps its commands and data folder
in a folder it names.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

GAMES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32, 33, 35, 36]

# Which games read the files of a folder below Jsons/; a folder not named here is read by every game.
FOLDER_GAMES = {
    "Anagrams": [2], "Conversions": [9], "DazoZuz": [3], "Grow": [1], "ImageVortex": [14], "Largest": [8],
    "MemorySequence": [13], "RizEro": [5], "Sequence": [6], "SeriesCompletion": [32, 35], "SimpleMaths": [7],
    "Spelling": [4], "TileRecall": [11], "VerbalAnology": [33], "VerbalOddOneOut": [31, 36],
    "VuzovediRuve": [15], "WordClass": [5], "ZozarEvizi": [21], "ZuvaraZud": [16], "ZuziRaro": [23],
    "BlockPyramid": [17], "MindTurn": [18], "RotatingGrids": [22], "ClockWise": [24],
}

GETTERS = ["getGameAttemptNumber", "getAverageScore", "getSectionID", "getGameID", "getGameTitle",
           "getColorPrimary", "getColorPrimaryDark", "getColorPrimaryLight", "getColorAccent",
           "getAscendingColor", "getDescendingColor", "getRightAnsColor", "getWrongAnsColor", "getSynonymColor",
           "getAntonymColor", "getOpponentName", "getOpponentProfileUrl", "getOpponentScore",
           "getCurrentRoundGameData", "getDeviceName", "getUserTrackingData"]

NOT_UTF8 = b"\xff\xfe\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x28\x8c\xbc"
PLAY_SECONDS = 45
HOME_BUTTON = (320, 401)  # on the pause pop-up, in design units
LEAVE_TRIES = 10  # a second apart


class Text(str):
    """A text that goes out as raw bytes, so that a case can hand the module bytes that are not UTF-8."""

    def __new__(cls, raw):
        obj = super().__new__(cls, raw.decode("latin-1"))
        obj.raw = raw
        return obj


def encode(value):
    """One JSON value as bytes; a Text keeps its raw bytes inside the quotes."""
    if isinstance(value, Text):
        out = bytearray(b'"')
        for b in value.raw:
            if b in (0x22, 0x5C):
                out += b"\\" + bytes([b])
            elif b < 0x20:
                out += b"\\u%04x" % b
            else:
                out.append(b)
        return bytes(out + b'"')
    if isinstance(value, dict):
        return b"{" + b",".join(encode(k) + b":" + encode(v) for k, v in value.items()) + b"}"
    if isinstance(value, list):
        return b"[" + b",".join(encode(v) for v in value) + b"]"
    return json.dumps(value).encode()


# --- Damage ---------------------------------------------------------------------------------------------------

def bad_answers(rnd):
    """Host answers that the module must survive: empty, huge, of the wrong kind, not UTF-8."""
    return [
        "", " ", "9" * 40, "-" + "9" * 40, "1e400", "0x7fffffff", "abc", "{}", "[]", "null", "true", "-1",
        "2147483648", "x" * 200000, Text(NOT_UTF8), Text(b"12" + NOT_UTF8), Text(b"\xc0\x80"), "\u0000",
        "{" * 3000, "[" * 3000, 3.5, True, -7,
    ]


def mutate_json(text, rnd):
    """`text` (JSON, or anything) damaged in one of many ways; the result is bytes."""
    raw = text.encode() if isinstance(text, str) else text
    try:
        doc = json.loads(raw)
    except (ValueError, UnicodeDecodeError):
        doc = None
    kind = rnd.randrange(12)
    if kind == 0 or doc is None:
        return raw[: rnd.randrange(len(raw) + 1)] if raw else b"{"
    if kind == 1:
        return b""
    if kind == 2:
        cut = rnd.randrange(len(raw) + 1)
        return raw[:cut] + NOT_UTF8 + raw[cut:]
    if kind == 3:
        return b"[" * 100000
    if kind == 4:
        return raw + b"garbage"
    # Structural damage: change one place of the document.
    places = []

    def collect(node, path):
        places.append(path)
        if isinstance(node, dict):
            for k, v in node.items():
                collect(v, path + [k])
        elif isinstance(node, list):
            for i, v in enumerate(node):
                collect(v, path + [i])

    collect(doc, [])
    path = rnd.choice(places)
    replacements = [None, True, -1, -2147483648, 2147483647, 9.5e300, 1.5, "x", "", Text(NOT_UTF8), [], {},
                    [[[]]], list(range(5000)), "9" * 5000, [-7] * 3]
    if kind == 5 and path:
        parent = doc
        for step in path[:-1]:
            parent = parent[step]
        del parent[path[-1]]
        return encode(doc)
    new = rnd.choice(replacements)
    if not path:
        return encode(new)
    parent = doc
    for step in path[:-1]:
        parent = parent[step]
    parent[path[-1]] = new
    return encode(doc)


def cut_short(raw, rnd):
    return raw[: rnd.randrange(len(raw))] if raw else raw


# --- Running the host -----------------------------------------------------------------------------------------

class Run:
    def __init__(self, drive, data, seed, assets=None):
        self.drive, self.data, self.seed, self.assets = drive, data, seed, assets
        self.lines = []

    def add(self, **command):
        self.lines.append(command)

    def start(self, game, two, answers=None, settings=()):
        base = {"isShowHowtoPlay": False}
        base.update(answers or {})
        self.add(**{"do": "host", "answers": base})
        self.add(**{"do": "setting", "key": f"ISPLAYED{game}", "value": True})
        for key, value in settings:
            self.add(**{"do": "setting", "key": key, "value": value})
        self.add(**{"do": "launch"})
        self.add(**{"do": "startGame", "game": game, "skill": 9, "name": "x", "multiplayer": two})

    def play(self, rnd, seconds=PLAY_SECONDS):
        """The countdown, then random taps and short drags, and a look each second."""
        for _ in range(seconds):
            self.add(**{"do": "frames", "count": 30})
            x, y = rnd.uniform(20, 620), rnd.uniform(80, 1000)
            self.add(**{"do": "touch", "phase": "began", "x": x, "y": y})
            if rnd.random() < 0.3:
                self.add(**{"do": "touch", "phase": "moved", "x": x + rnd.uniform(-90, 90), "y": y + 60})
            self.add(**{"do": "touch", "phase": "ended", "x": x, "y": y})
            self.add(**{"do": "frames", "count": 30})
            self.add(**{"do": "look"})
        # Then the player leaves: the back key opens the pause pop-up, and its home button goes back to the host.
        # Some games take no key while they show what is to be remembered, so the player tries a few times.
        for _ in range(LEAVE_TRIES):
            self.add(**{"do": "key"})
            self.add(**{"do": "frames", "count": 30})
            for phase in ("began", "ended"):
                self.add(**{"do": "touch", "phase": phase, "x": HOME_BUTTON[0], "y": HOME_BUTTON[1]})
            self.add(**{"do": "frames", "count": 30})

    def go(self):
        payload = b"".join(encode(line) + b"\n" for line in self.lines)
        args = [self.drive, "--data", self.data, "--seed", str(self.seed)]
        if self.assets:
            args += ["--assets", self.assets]
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        try:
            done = subprocess.run(args, input=payload, capture_output=True, env=env, timeout=300)
        except subprocess.TimeoutExpired:
            return Result(None, b"", b"", self.lines, "no answer within 300 s")
        return Result(done.returncode, done.stdout, done.stderr, self.lines)


class Result:
    def __init__(self, rc, out, err, lines, why=None):
        self.rc, self.err, self.lines = rc, err.decode("utf-8", "replace"), lines
        self.replies = []
        for line in out.splitlines():
            try:
                self.replies.append(json.loads(line.decode("utf-8", "replace")))
            except ValueError:
                self.replies.append({"unreadable": True})
        self.why = why or self.check()

    def events(self):
        for reply in self.replies:
            for entry in reply.get("log", []):
                yield entry

    def host_calls(self, method):
        return [e.get("args", []) for e in self.events() if e.get("host") == method]

    def check(self):
        if self.rc != 0:
            return f"the host program ended with status {self.rc}"
        if "runtime error:" in self.err or "AddressSanitizer" in self.err:
            return "a sanitizer complained"
        if len(self.replies) != len(self.lines):
            return f"{len(self.replies)} replies to {len(self.lines)} commands"
        refused = [r["error"] for r in self.replies if "error" in r]
        if refused:
            return f"a command was refused: {refused[0]}"
        starts = sum(1 for line in self.lines if line.get("do") == "startGame")
        if len(self.host_calls("onGameOver")) > starts:
            return "a score was reported twice"
        played = any(r.get("state") == 1 for r in self.replies)
        left = self.host_calls("gotoHome") or self.host_calls("goBack")
        if not played and not left:
            return "the game neither played nor went back to the host"
        if not left and not self.host_calls("onGameOver"):
            return "the game neither ended nor let the player go home"
        return None

    def first_tracking_copy(self):
        copies = self.host_calls("updateUserTracking")
        return copies[0][1] if copies and len(copies[0]) > 1 else None


# --- What a progress document holds ---------------------------------------------------------------------------

def is_count(name):
    return "Count" in name


def raised(doc):
    """The document with every pass count at 5 and every position at 1: a copy from a player who is further on."""
    def walk(node, counting):
        if isinstance(node, dict):
            return {k: walk(v, is_count(k)) for k, v in node.items()}
        if isinstance(node, list):
            return [walk(v, counting) for v in node]
        return 5 if counting else 1
    return walk(doc, False)


def merged(host, written):
    """True when no pass count of `written` lies below the host's, level by level."""
    def walk(h, w, counting):
        if isinstance(h, dict):
            return isinstance(w, dict) and all(k not in w or walk(v, w[k], is_count(k)) for k, v in h.items())
        if isinstance(h, list):
            return isinstance(w, list) and all(walk(a, b, counting) for a, b in zip(h, w))
        return not counting or (isinstance(w, int) and w >= h)
    return walk(host, written, False)


def tracking(good):
    """Host answers of a returning player, with `good` as the host's copy of the progress when there is one."""
    answers = {"getGameAttemptNumber": "1"}
    if good is not None:
        answers["getUserTrackingData"] = json.dumps(good, separators=(",", ":"))
    return answers


def unmerged(good, result):
    """Why the progress that the game wrote first does not hold the host's good copy, or None."""
    if good is None or result.why:
        return None
    written = result.first_tracking_copy()
    try:
        if written is not None and merged(good, json.loads(written)):
            return None
    except ValueError:
        pass
    return f"the good host copy was not merged: wrote {written!r:.300}"


# --- The cases ------------------------------------------------------------------------------------------------

class Suite:
    def __init__(self, drive, long, seed, games):
        self.drive, self.long, self.seed, self.games = drive, long, seed, games
        self.root = tempfile.mkdtemp(prefix="qb-bad-input-")
        self.passed = 0
        self.failed = []
        self.count = 0

    def folder(self):
        self.count += 1
        path = os.path.join(self.root, f"case-{self.count}")
        os.makedirs(path)
        return path

    def judge(self, name, seed, result, data, extra=None):
        why = result.why or extra
        if not why:
            self.passed += 1
            shutil.rmtree(data, ignore_errors=True)
            return
        saved = os.path.join(data, "commands.jsonl")
        with open(saved, "wb") as f:
            f.write(b"".join(encode(line) + b"\n" for line in result.lines))
        with open(os.path.join(data, "stderr.txt"), "w", encoding="utf-8") as f:
            f.write(result.err)
        self.failed.append(name)
        print(f"FAIL seed {seed} {name}: {why}\n  data, commands and the whole standard error in {data}")
        print("  " + result.err[-1500:].replace("\n", "\n  "))

    def rnd(self, *parts):
        return random.Random(f"{self.seed}/" + "/".join(map(str, parts)))

    # A clean first game of each id gives the files and documents that later cases damage.
    def baseline(self, game):
        data = self.folder()
        run = Run(self.drive, data, self.seed)
        run.start(game, False)
        run.play(self.rnd("baseline", game), 20)
        result = run.go()
        if result.why:
            self.judge(f"game {game} clean", self.seed, result, data)
            return None
        run2 = Run(self.drive, data, self.seed)
        run2.add(**{"do": "launch"})
        run2.add(**{"do": "retrieveMultiplayerGameData", "game": game, "text": "100"})
        rounds = run2.go()
        stored = {n: open(os.path.join(data, n), "rb").read() for n in os.listdir(data)
                  if os.path.isfile(os.path.join(data, n))}
        shutil.rmtree(data, ignore_errors=True)
        document = rounds.replies[-1].get("result", "") if rounds.replies else ""
        return {"stored": stored, "copy": result.first_tracking_copy(), "round": document}

    def seeds(self, short, long):
        return range(long if self.long else short)

    def host_answers(self, game):
        values = bad_answers(None)
        for mode in (False, True):
            # Every getter at once with one kind of bad answer, then (long run) random mixes.
            cases = [(f"all {i}", {g: v for g in GETTERS}) for i, v in enumerate(values)]
            if not self.long:
                cases = [c for i, c in enumerate(cases) if i % 8 == game % 8]
            for s in self.seeds(0, 12):
                r = self.rnd("answers", game, mode, s)
                cases.append((f"mix {s}", {g: r.choice(values) for g in GETTERS if r.random() < 0.5}))
            for label, answers in cases:
                data = self.folder()
                run = Run(self.drive, data, self.seed)
                run.start(game, mode, answers)
                run.play(self.rnd("answers-play", game, label))
                self.judge(f"game {game} {'two-player' if mode else 'single'} host answers {label}", self.seed,
                           run.go(), data)

    def round_documents(self, game, base):
        document = base["round"] or "{}"
        for s in self.seeds(2, 25):
            r = self.rnd("round", game, s)
            damaged = mutate_json(document, r)
            data = self.folder()
            run = Run(self.drive, data, self.seed)
            run.start(game, True, {"getCurrentRoundGameData": Text(damaged)})
            run.play(r)
            self.judge(f"game {game} round document {s}", self.seed, run.go(), data)

    def progress(self, game, base):
        copy = base["copy"]
        stored = {n: b for n, b in base["stored"].items() if n != "settings.json"}
        good = raised(json.loads(copy)) if copy else None
        # A damaged local file beside a good host copy, and a damaged host copy beside the good local file.
        for s in self.seeds(4, 25):
            r = self.rnd("progress", game, s)
            data = self.folder()
            for name, raw in stored.items():
                if s % 4 == 3:
                    continue  # gone, while the first-launch flag says it was written
                with open(os.path.join(data, name), "wb") as f:
                    f.write(mutate_json(raw, r) if s % 4 != 2 else cut_short(raw, r))
            with open(os.path.join(data, "settings.json"), "wb") as f:
                f.write(base["stored"].get("settings.json", b"{}"))
            run = Run(self.drive, data, self.seed)
            run.start(game, False, tracking(good))
            run.play(r)
            result = run.go()
            self.judge(f"game {game} damaged local progress {s}", self.seed, result, data, unmerged(good, result))
            if copy is None:
                continue
            data = self.folder()
            for name, raw in stored.items():
                with open(os.path.join(data, name), "wb") as f:
                    f.write(raw)
            run = Run(self.drive, data, self.seed)
            run.start(game, False, {"getUserTrackingData": Text(mutate_json(copy, r))})
            run.play(r)
            self.judge(f"game {game} damaged host copy {s}", self.seed, run.go(), data)

    def settings(self, game, base):
        raw = base["stored"].get("settings.json", b"{}")
        try:
            keys = list(json.loads(raw))
        except ValueError:
            keys = []
        for s in self.seeds(2, 20):
            r = self.rnd("settings", game, s)
            data = self.folder()
            if s % 2 == 0:
                damaged = mutate_json(raw, r)
            else:
                # Typed values of the wrong type: the store reads them, and each getter must shrug them off.
                store = json.loads(raw)
                for key in keys:
                    if r.random() < 0.5:
                        store[key] = r.choice(["yes", "", -1, 2147483647, True, False, "9" * 300])
                damaged = encode(store)
            with open(os.path.join(data, "settings.json"), "wb") as f:
                f.write(damaged)
            for name, stored in base["stored"].items():
                if name != "settings.json":
                    with open(os.path.join(data, name), "wb") as f:
                        f.write(stored)
            # A store that lost its first-launch flags has the progress documents written afresh; the host's
            # copy must still bring the player's progress back.
            two = s % 3 == 0
            good = raised(json.loads(base["copy"])) if base["copy"] and not two else None
            run = Run(self.drive, data, self.seed)
            run.start(game, two, tracking(good))
            run.play(r)
            result = run.go()
            self.judge(f"game {game} damaged settings {s}", self.seed, result, data, unmerged(good, result))

    def packaged(self, assets):
        """Each packaged JSON file missing, then cut short, for the games that read it, in both modes."""
        farm = os.path.join(self.root, "farm")
        os.makedirs(farm)
        drive = os.path.join(farm, os.path.basename(self.drive))
        try:
            os.link(self.drive, drive)  # the host finds its assets beside itself
        except OSError:
            shutil.copy2(self.drive, drive)
        shutil.copytree(assets, os.path.join(farm, "assets"), symlinks=True,
                        copy_function=lambda src, dst: os.symlink(os.path.abspath(src), dst))
        names = []
        for folder, _, files in os.walk(os.path.join(farm, "assets", "Jsons")):
            names += [os.path.join(folder, f) for f in files if f.endswith(".json")]
        for path in sorted(names):
            relative = os.path.relpath(path, os.path.join(farm, "assets"))
            folder = relative.split(os.sep)[1]
            games = [g for g in FOLDER_GAMES.get(folder, GAMES) if g in self.games]
            if not self.long and folder not in FOLDER_GAMES and games:
                games = sorted({games[len(relative) % len(games)], games[-1]})
            original = os.readlink(path)
            for step, how in enumerate(("missing", "cut short")):
                os.unlink(path)
                if how == "cut short":
                    with open(original, "rb") as f:
                        raw = f.read()
                    with open(path, "wb") as f:
                        f.write(cut_short(raw, self.rnd("cut", relative)))
                for game in games:
                    # The short run takes one mode for each, in turn.
                    modes = (False, True) if self.long else ((step + game) % 2 == 1,)
                    for mode in modes:
                        data = self.folder()
                        run = Run(drive, data, self.seed)
                        run.start(game, mode)
                        if mode:
                            run.add(**{"do": "retrieveMultiplayerGameData", "game": game, "text": "100"})
                        run.play(self.rnd("packaged", relative, game), 25)
                        self.judge(f"game {game} {'two-player' if mode else 'single'} {relative} {how}",
                                   self.seed, run.go(), data)
                if os.path.lexists(path):
                    os.unlink(path)
                os.symlink(original, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive")
    parser.add_argument("--long", action="store_true", help="every case of every kind")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--games", type=int, nargs="*", default=GAMES)
    parser.add_argument("--only", choices=["answers", "rounds", "progress", "settings", "packaged"], nargs="*")
    args = parser.parse_args()
    suite = Suite(os.path.abspath(args.drive), args.long, args.seed, args.games)
    kinds = set(args.only or ["answers", "rounds", "progress", "settings", "packaged"])
    for game in args.games:
        base = suite.baseline(game)
        if base is None:
            continue
        if "answers" in kinds:
            suite.host_answers(game)
        if "rounds" in kinds:
            suite.round_documents(game, base)
        if "progress" in kinds:
            suite.progress(game, base)
        if "settings" in kinds:
            suite.settings(game, base)
    if "packaged" in kinds:
        suite.packaged(os.path.join(os.path.dirname(os.path.abspath(args.drive)), "assets"))
    print(f"seed {args.seed}: {suite.passed} passed, {len(suite.failed)} failed")
    if not suite.failed:
        shutil.rmtree(suite.root, ignore_errors=True)
    return 1 if suite.failed else 0


if __name__ == "__main__":
    sys.exit(main())
