#!/usr/bin/env python3
"""Random play through the scripted host: every game id with taps, drags, cancelled touches, the back key,
background and return, "FROM_LINKS", startGame over a running game and damaged two-player documents, from
fixed seeds. A run fails when the host program dies, stops answering, or a game reports its score twice.

    random_play.py DRIVE [--first N] [--runs N]       (a failing seed is printed, with its commands saved)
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
DOCUMENTS = ['{"SegId":[2],"Cid":[1,2,3]}', "not json", '{"SegId":"x"}', '{"Cid":[99999,-1]}', "[" * 5000]


def script(seed):
    """The commands of one run."""
    rnd = random.Random(seed)
    game = rnd.choice(GAMES)
    two = rnd.random() < 0.3
    lines = [{"do": "host", "answers": {"isShowHowtoPlay": rnd.random() < 0.5}}, {"do": "launch"}]
    if two and rnd.random() < 0.5:
        lines.append({"do": "host", "answers": {"getCurrentRoundGameData": rnd.choice(DOCUMENTS)}})
    lines.append({"do": "startGame", "game": game, "skill": 9, "name": "x", "multiplayer": two})
    for _ in range(rnd.randint(50, 250)):
        r = rnd.random()
        if r < 0.5:
            lines.append({"do": "frames", "count": rnd.randint(1, 60)})
        elif r < 0.8:
            x, y = rnd.uniform(0, 640), rnd.uniform(0, 1136)
            lines.append({"do": "touch", "phase": "began", "x": x, "y": y})
            if rnd.random() < 0.3:
                lines.append({"do": "touch", "phase": "moved", "x": x + rnd.uniform(-80, 80),
                              "y": y + rnd.uniform(-80, 80)})
            lines.append({"do": "touch", "phase": rnd.choice(["ended", "ended", "cancelled"]), "x": x, "y": y})
        elif r < 0.85:
            lines.append({"do": "key"})
        elif r < 0.9:
            lines += [{"do": "background"}, {"do": "frames", "count": 5}, {"do": "foreground"}]
        elif r < 0.93:
            lines.append({"do": "setting", "key": "FROM_LINKS", "value": True})
        elif r < 0.96:
            lines.append({"do": "startGame", "game": rnd.choice(GAMES), "skill": 9, "name": "x",
                          "multiplayer": rnd.random() < 0.3})
        else:
            lines.append({"do": "look"})
    return game, lines


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive")
    parser.add_argument("--first", type=int, default=0)
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    failed = 0
    for seed in range(args.first, args.first + args.runs):
        game, lines = script(seed)
        commands = "\n".join(json.dumps(line) for line in lines) + "\n"
        data = tempfile.mkdtemp(prefix="qb-random-play-")
        try:
            done = subprocess.run([args.drive, "--data", data, "--seed", str(seed)], input=commands,
                                  capture_output=True, text=True, env=env, timeout=600)
        finally:
            shutil.rmtree(data, ignore_errors=True)
        replies = done.stdout.count("\n")
        reports = done.stdout.count('"host":"onGameOver"')
        starts = sum(1 for line in lines if line.get("do") == "startGame")
        why = None
        if done.returncode != 0:
            why = f"the host program ended with status {done.returncode}"
        elif replies != len(lines):
            why = f"{replies} replies to {len(lines)} commands"
        elif reports > starts:
            why = f"{reports} score reports for {starts} games"
        if why:
            failed += 1
            saved = os.path.join(tempfile.gettempdir(), f"qb-random-play-{seed}.jsonl")
            with open(saved, "w") as f:
                f.write(commands)
            print(f"seed {seed} (game {game}): {why}; commands in {saved}")
            print(done.stderr[-2000:])
    print(f"{args.runs - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
