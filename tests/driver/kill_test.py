#!/usr/bin/env python3
"""The scripted host killed at random moments of a play that stores: progress documents, the settings store and
the files that a first launch writes. After each kill every stored file must be wholly one of the versions that
an unkilled run of the same commands left on disk at some moment, and a new start must read them: its settings
hold what the file holds, and the progress it writes next has moved on from the stored progress, not back.

    kill_test.py DRIVE [--first N] [--runs N]        (a failing seed is printed, its data folder kept)
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

GAMES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32, 33, 35, 36]
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
TEMPORARY = ".tmp."  # what the atomic writer puts between a file's name and its random suffix


def script(seed):
    """The commands of one run; every step is a command of its own, so that the kills fall between any two."""
    rnd = random.Random(seed)
    game = rnd.choice(GAMES)
    lines = [{"do": "host", "answers": {"isShowHowtoPlay": False, "getGameAttemptNumber": str(rnd.randint(0, 3))}},
             {"do": "setting", "key": f"ISPLAYED{game}", "value": True},
             {"do": "launch"},
             {"do": "startGame", "game": game, "skill": 9, "name": "x", "multiplayer": False}]
    for step in range(rnd.randint(300, 1500)):
        lines.append({"do": "frames", "count": 1})
        r = rnd.random()
        if r < 0.04:
            x, y = rnd.uniform(20, 620), rnd.uniform(80, 1000)
            lines += [{"do": "touch", "phase": "began", "x": x, "y": y},
                      {"do": "touch", "phase": "ended", "x": x, "y": y}]
        elif r < 0.05:
            lines.append({"do": "setting", "key": f"KILL_TEST_{rnd.randrange(4)}",
                          "value": rnd.choice([True, rnd.randint(-9, 9999), "x" * rnd.randint(0, 3000)])})
        elif r < 0.052:
            lines += [{"do": "background"}, {"do": "frames", "count": 1}, {"do": "foreground"}]
        elif r < 0.053:
            lines.append({"do": "startGame", "game": rnd.choice(GAMES), "skill": 9, "name": "x", "multiplayer": False})
    return game, lines


def snapshot(data, temporaries=True):
    """The folder's files. While the host runs, its writer thread may rename a temporary away at any moment."""
    files = {}
    for name in os.listdir(data):
        if not temporaries and TEMPORARY in name:
            continue
        path = os.path.join(data, name)
        try:
            with open(path, "rb") as f:
                files[name] = f.read()
        except (FileNotFoundError, IsADirectoryError):
            pass
    return files


def encode(lines):
    return [(json.dumps(line) + "\n").encode() for line in lines]


def reference(drive, data, seed, commands):
    """Runs the commands one by one and gathers every version of every file: as the host logs each one it stores,
    and as the folder holds them after each command."""
    versions = {name: {raw} for name, raw in snapshot(data).items()}
    host = subprocess.Popen([drive, "--data", data, "--seed", str(seed), "--log-stores"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=ENV)
    for command in commands:
        host.stdin.write(command)
        host.stdin.flush()
        reply = json.loads(host.stdout.readline())
        for entry in reply.get("log", []):
            if "stored" in entry:
                versions.setdefault(entry["stored"], set()).add(entry["text"].encode())
        for name, raw in snapshot(data, temporaries=False).items():
            versions.setdefault(name, set()).add(raw)
    host.stdin.close()
    host.wait(timeout=60)
    return versions


def killed(drive, data, seed, commands, after):
    """Runs the commands and kills the host once `after` replies have come, plus a random moment more."""
    host = subprocess.Popen([drive, "--data", data, "--seed", str(seed)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=ENV)

    def feed():
        try:
            for command in commands:
                host.stdin.write(command)
            host.stdin.close()
        except (BrokenPipeError, ValueError):
            pass

    threading.Thread(target=feed, daemon=True).start()
    for _ in range(after):
        if not host.stdout.readline():
            break
    time.sleep(random.Random(seed).random() * 0.002)
    host.send_signal(signal.SIGKILL)
    host.wait()
    return host.returncode


def parses(name, raw):
    try:
        json.loads(raw)
        return True
    except ValueError:
        return False


def restart_reads(drive, data, seed, game, stored):
    """A new start on the killed folder: its settings answer as the file says, and its progress goes on."""
    settings = json.loads(stored["settings.json"]) if "settings.json" in stored else {}
    keys = [k for k in settings if k.startswith("KILL_TEST_") or k.startswith("ISPLAYED")]
    lines = [{"do": "setting", "key": k} for k in keys]
    lines += [{"do": "host", "answers": {"isShowHowtoPlay": False, "getGameAttemptNumber": "1"}},
              {"do": "launch"}, {"do": "startGame", "game": game, "skill": 9, "name": "x", "multiplayer": False},
              {"do": "frames", "count": 600}]
    done = subprocess.run([drive, "--data", data, "--seed", str(seed)], input=b"".join(encode(lines)),
                          capture_output=True, env=ENV, timeout=120)
    if done.returncode != 0:
        return f"the new start ended with status {done.returncode}"
    replies = [json.loads(line) for line in done.stdout.splitlines()]
    for key, reply in zip(keys, replies):
        if reply.get("value") != settings[key]:
            return f"the new start reads {key} as {reply.get('value')!r:.60}, the file holds {settings[key]!r:.60}"
    written = [e["args"][1] for r in replies for e in r.get("log", []) if e.get("host") == "updateUserTracking"]
    for name, raw in stored.items():
        if name == "settings.json" or not written:
            continue
        try:
            local = json.loads(raw)
            new = json.loads(written[0])
        except ValueError:
            continue
        if set(local) == set(new) and not moved_on(local, new):
            return f"the new start moved {name} back: from {raw[:200]!r} to {written[0][:200]!r}"
    return None


def moved_on(old, new):
    """No pass count of `new` below that of `old`, level by level."""
    def walk(a, b, counting):
        if isinstance(a, dict):
            return isinstance(b, dict) and all(k not in b or walk(v, b[k], "Count" in k) for k, v in a.items())
        if isinstance(a, list):
            return isinstance(b, list) and all(walk(x, y, counting) for x, y in zip(a, b))
        return not counting or (isinstance(b, int) and b >= a)
    return walk(old, new, False)


def prepared(drive, root, game):
    """A data folder after one earlier game of `game`, so that a run has old versions to replace."""
    folder = os.path.join(root, f"old-{game}")
    if not os.path.isdir(folder):
        os.makedirs(folder)
        lines = [{"do": "host", "answers": {"isShowHowtoPlay": False}},
                 {"do": "setting", "key": f"ISPLAYED{game}", "value": True},
                 {"do": "setting", "key": "KILL_TEST_0", "value": "old"},
                 {"do": "launch"}, {"do": "startGame", "game": game, "skill": 9, "name": "x", "multiplayer": False}]
        lines += [{"do": "frames", "count": 60}, {"do": "touch", "phase": "began", "x": 320, "y": 500},
                  {"do": "touch", "phase": "ended", "x": 320, "y": 500}] * 20
        subprocess.run([drive, "--data", folder, "--seed", "1"], input=b"".join(encode(lines)),
                       capture_output=True, env=ENV, timeout=120, check=True)
    return folder


def one(drive, root, seed):
    game, lines = script(seed)
    commands = encode(lines)
    old = prepared(drive, root, game)
    ref = os.path.join(root, f"ref-{seed}")
    shutil.copytree(old, ref)
    versions = reference(drive, ref, seed, commands)
    shutil.rmtree(ref)

    data = os.path.join(root, f"run-{seed}")
    shutil.copytree(old, data)
    after = random.Random(seed * 7919).randrange(len(commands) + 1)
    killed(drive, data, seed, commands, after)
    stored = snapshot(data)
    mid_write = any(TEMPORARY in name for name in stored)
    for name, raw in sorted(stored.items()):
        if TEMPORARY in name:
            continue  # never read: the new start below must still find the whole files
        if name not in versions:
            return f"{name} is no file that the unkilled run wrote", mid_write
        if raw not in versions[name]:
            return f"{name} is neither an old nor a new whole version ({len(raw)} bytes)", mid_write
        if not parses(name, raw):
            return f"{name} does not parse", mid_write
    why = restart_reads(drive, data, seed, game, {n: b for n, b in stored.items() if TEMPORARY not in n})
    if why:
        return why, mid_write
    litter = [n for n in os.listdir(data) if TEMPORARY in n]
    if litter:
        return f"the new start left the temporaries {litter} of the killed run", mid_write
    shutil.rmtree(data)
    return None, mid_write


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive")
    parser.add_argument("--first", type=int, default=0)
    parser.add_argument("--runs", type=int, default=200)
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="qb-kill-")
    failed = 0
    mid_writes = 0
    for seed in range(args.first, args.first + args.runs):
        why, mid_write = one(os.path.abspath(args.drive), root, seed)
        mid_writes += mid_write
        if why:
            failed += 1
            print(f"seed {seed} (game {script(seed)[0]}): {why}; data in {os.path.join(root, f'run-{seed}')}")
    print(f"{args.runs - failed} passed, {failed} failed; {mid_writes} kills fell in the middle of a write")
    if not failed:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
