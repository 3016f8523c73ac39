#!/usr/bin/env python3
"""Random play through the scripted host, from fixed seeds.

Each run plays one game id in one mode (the seeds go through every id, single-player and then two-player,
so any 50 consecutive seeds cover both modes of every id) with taps, drags, cancelled touches, presses of the
buttons on show, the back key, background and return, "FROM_LINKS", the pause pop-up's restart, how-to-play,
resume and home, and startGame over the running game, each at a random moment. It ends by trying to leave or
finish as a player would: the back key, the pause pop-up's home (quit in two-player mode), or playing on.

A run fails when the host program dies or reports a sanitizer error, a reply does not come in time, a game
reports to the host twice (a score, home or back), or no way out comes within a bound.

    random_play.py DRIVE [--first N] [--runs N] [--jobs N]
    random_play.py DRIVE --one-process --runs 200 [--rss-growth MB]

With --one-process every game runs in one host program; after each game the live engine nodes and the
resident memory are read, and the run fails when either grows after the warm-up (nodes past their count then,
memory past the bound). A failing seed is printed, and the commands that reproduce it are saved.
"""

import argparse
import concurrent.futures
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile

GAMES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32, 33, 35, 36]
DOCUMENTS = ['{"SegId":[2],"Cid":[1,2,3]}', "not json", '{"SegId":"x"}', '{"Cid":[99999,-1]}', "[" * 5000]
FRAMES = ["640x1136", "720x1600"]
OUTCOMES = ("onGameOver", "gotoHome", "goBack")

# The pause and quit pop-ups' button captions, by what they do.
RESUME, RESTART, HOW_TO_PLAY, HOME, QUIT, YES, NO = "RESUME", "RESTART", "HOW TO PLAY", "HOME", "QUIT", "YES", "NO"
LEAVING = (HOME, QUIT, YES)
PAGE = ("NEXT", "DONE")  # the how-to-play page's own button, a touch area rather than a menu item

WAY_OUT_STEPS = 400  # the attempts of the closing phase
WAY_OUT_FRAMES = 60 * 60 * 8  # and the game time they may take: longer than any game's clock


def game_of(seed):
    """The game id and mode of a seed."""
    return GAMES[seed % len(GAMES)], (seed // len(GAMES)) % 2 == 1


class Failure(Exception):
    pass


class Host:
    """One scripted host program, spoken to one command at a time."""

    def __init__(self, drive, seed, frame, reply_timeout):
        self.data = tempfile.mkdtemp(prefix=f"qb-random-play-{seed}-")
        self.errors = tempfile.TemporaryFile(mode="w+b")
        self.proc = subprocess.Popen([drive, "--data", self.data, "--seed", str(seed), "--frame", frame],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors)
        self.timeout = reply_timeout
        self.buffer = b""
        self.sent = []
        self.games = []  # per startGame: [game, two-player, outcome calls]
        self.frames = 0

    def send(self, command):
        line = json.dumps(command)
        self.sent.append(line)
        try:
            self.proc.stdin.write(line.encode() + b"\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise Failure(self.ended())
        if command["do"] == "startGame":
            self.games.append([command["game"], command["multiplayer"], []])
        reply = json.loads(self.read_line())
        if "error" in reply:
            raise Failure(f"the command {line} was refused: {reply['error']}")
        for entry in reply["log"]:
            if entry.get("host") in OUTCOMES and self.games:
                self.games[-1][2].append(entry["host"])
                if len(self.games[-1][2]) > 1:
                    raise Failure(f"game {self.games[-1][0]} reported {', '.join(self.games[-1][2])}")
        self.frames = reply["frame"]
        return reply

    def read_line(self):
        fd = self.proc.stdout.fileno()
        while b"\n" not in self.buffer:
            ready, _, _ = select.select([fd], [], [], self.timeout)
            if not ready:
                raise Failure(f"no reply within {self.timeout} s to {self.sent[-1]}")
            chunk = os.read(fd, 1 << 20)
            if not chunk:
                raise Failure(self.ended())
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line

    def ended(self):
        return f"the host program ended with status {self.proc.wait()}"

    def out(self):
        """Whether the present game has reported to the host (and the player is back there)."""
        return bool(self.games and self.games[-1][2])

    def resident_kb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def close(self):
        """Ends the program; a sanitizer's complaint at exit (leaks) fails the run."""
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        try:
            status = self.proc.wait(timeout=max(self.timeout, 60))
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise Failure("the host program did not end at the end of its input")
        if status != 0:
            raise Failure(f"the host program ended with status {status}")

    def error_tail(self):
        self.errors.seek(0, os.SEEK_END)
        size = self.errors.tell()
        self.errors.seek(max(0, size - 3000))
        return self.errors.read().decode(errors="replace")

    def discard(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.errors.close()
        shutil.rmtree(self.data, ignore_errors=True)


# --- The player -------------------------------------------------------------------------------------------


def buttons(reply):
    """The enabled buttons on show, and the how-to-play page's, as (x, y)."""
    return [(n["x"], n["y"]) for n in reply["nodes"]
            if (n["kind"] == "button" and n.get("enabled")) or (n["kind"] == "label" and n["text"].upper() in PAGE)]


def is_pause(button):
    """The pause button, in the top row's left corner (where the how-to-play page has its back button)."""
    return button[0] < 120 and button[1] > 1000


def caption(reply, *texts):
    """Where the label with one of these texts stands, or None. The pop-ups' captions lie on their buttons."""
    for n in reversed(reply["nodes"]):
        if n["kind"] == "label" and n["text"].strip().upper() in texts:
            return n["x"], n["y"]
    return None


def tap(host, x, y, phase="ended"):
    host.send({"do": "touch", "phase": "began", "x": x, "y": y})
    host.send({"do": "touch", "phase": phase, "x": x, "y": y})


def start(host, rnd, game, two):
    """Sets the host's answers for one game and starts it."""
    host.send({"do": "host", "answers": {"isShowHowtoPlay": rnd.random() < 0.4,
                                         "getGameAttemptNumber": str(rnd.choice([0, 1, 3, 12, 40])),
                                         "getAverageScore": str(rnd.choice([0, 20, 55, 90]))}})
    if two:
        r = rnd.random()
        if r < 0.35:
            # A round the module composed, as the host would hand it over.
            round_text = host.send({"do": "retrieveMultiplayerGameData", "game": game,
                                    "text": str(rnd.randint(0, 300))})["result"]
        elif r < 0.5:
            round_text = rnd.choice(DOCUMENTS)
        else:
            round_text = ""
        host.send({"do": "host", "answers": {"getCurrentRoundGameData": round_text}})
    host.send({"do": "startGame", "game": game, "skill": 9, "name": "x", "multiplayer": two})


def act(host, rnd):
    """One random thing a player, the app or the host does."""
    r = rnd.random()
    if r < 0.34:
        host.send({"do": "frames", "count": rnd.choice([1, 2, 5, 10, 20, 30, 45, 60, 90])})
    elif r < 0.52:
        x, y = rnd.uniform(0, 640), rnd.uniform(0, 1136)
        tap(host, x, y, rnd.choice(["ended", "ended", "ended", "cancelled"]))
    elif r < 0.58:
        x, y = rnd.uniform(0, 640), rnd.uniform(0, 1136)
        host.send({"do": "touch", "phase": "began", "x": x, "y": y})
        for _ in range(rnd.randint(1, 6)):
            x, y = x + rnd.uniform(-90, 90), y + rnd.uniform(-90, 90)
            host.send({"do": "touch", "phase": "moved", "x": x, "y": y})
            if rnd.random() < 0.5:
                host.send({"do": "frames", "count": rnd.randint(1, 4)})
        host.send({"do": "touch", "phase": rnd.choice(["ended", "cancelled"]), "x": x, "y": y})
    elif r < 0.72:
        # A button on show: the game's own, the how-to-play page's or a pop-up's.
        on_show = buttons(host.send({"do": "look"}))
        if on_show:
            x, y = rnd.choice(on_show)
            tap(host, x, y, "cancelled" if rnd.random() < 0.1 else "ended")
    elif r < 0.8:
        # The pause pop-up, and one of its buttons some moments later (during its slide too).
        host.send({"do": "key"})
        host.send({"do": "frames", "count": rnd.choice([1, 5, 12, 20, 30, 40])})
        choice = rnd.choice([(RESUME,), (RESTART,), (HOW_TO_PLAY,), (HOME, QUIT), (NO,)])
        if choice == (HOME, QUIT) and rnd.random() < 0.7:
            choice = (RESUME,)  # leaving ends the run's play, so it comes less often
        where = caption(host.send({"do": "look"}), *choice)
        if where:
            tap(host, *where)
    elif r < 0.84:
        host.send({"do": "key"})
    elif r < 0.89:
        host.send({"do": "background"})
        host.send({"do": "frames", "count": rnd.choice([0, 1, 5, 60])})
        host.send({"do": "foreground"})
    elif r < 0.92:
        host.send({"do": "setting", "key": "FROM_LINKS", "value": True})
    elif r < 0.94:
        host.send({"do": "enableGameSounds", "on": rnd.random() < 0.7})
    elif r < 0.96:
        start(host, rnd, rnd.choice(GAMES), rnd.random() < 0.5)
    else:
        host.send({"do": "frames", "count": rnd.randint(100, 600)})


def way_out(host, rnd):
    """Leaves or finishes the present game as a player can; fails when neither comes within the bound."""
    how = rnd.choice(["back", "home", "play"])
    first = host.frames
    for _ in range(WAY_OUT_STEPS):
        if host.out():
            return how
        if host.frames - first > WAY_OUT_FRAMES:
            break
        reply = host.send({"do": "look"})
        leave = caption(reply, *LEAVING)
        if how == "play":
            resume = caption(reply, RESUME, NO)
            if resume:
                tap(host, *resume)
                host.send({"do": "frames", "count": 30})
            elif reply["state"] == 1 or not leave:
                # Play on: the buttons on show but the pause button, else a tap anywhere; then the clock runs.
                on_show = [b for b in buttons(reply) if not is_pause(b)]
                if on_show and rnd.random() < 0.8:
                    tap(host, *rnd.choice(on_show))
                else:
                    tap(host, rnd.uniform(0, 640), rnd.uniform(0, 1000))
                host.send({"do": "frames", "count": rnd.choice([5, 20, 60])})
            else:
                host.send({"do": "frames", "count": 30})
            continue
        if leave:
            tap(host, *leave)
            host.send({"do": "frames", "count": 40})
        elif how == "back":
            # The back key leaves a how-to-play page and opens the pause pop-up.
            host.send({"do": "key"})
            host.send({"do": "frames", "count": 40})
        else:
            # The pause button, and the back key where there is none.
            on_show = buttons(reply)
            pause = [b for b in on_show if is_pause(b)]
            if pause:
                tap(host, *pause[0])
            else:
                host.send({"do": "key"})
            host.send({"do": "frames", "count": 40})
    raise Failure(f"no way out ({how}) within {host.frames - first} frames of the closing phase")


def play_one(host, rnd, game, two, actions):
    start(host, rnd, game, two)
    for _ in range(actions):
        if host.out():
            start(host, rnd, game, two)  # back at the host, the player opens the game again
        act(host, rnd)
    return way_out(host, rnd)


def tally(host, counts):
    """Adds a host program's games to the counts: started, and how each reached the host."""
    counts["games"] += len(host.games)
    for _, _, outcomes in host.games:
        for outcome in outcomes:
            counts[outcome] += 1


def run_seed(drive, seed, actions, reply_timeout):
    """One seed in a host program of its own. Returns what failed (None when nothing did), with the commands
    saved, and the counts of its games."""
    rnd = random.Random(seed)
    game, two = game_of(seed)
    host = Host(drive, seed, rnd.choice(FRAMES), reply_timeout)
    counts = dict.fromkeys(("games",) + OUTCOMES, 0)
    try:
        host.send({"do": "launch"})
        play_one(host, rnd, game, two, rnd.randint(actions // 4, actions))
        host.close()
        return None, counts
    except Failure as failure:
        return report(host, seed, f"game {game}{' two-player' if two else ''}: {failure}"), counts
    finally:
        tally(host, counts)
        host.discard()


def report(host, seed, why):
    saved = os.path.join(tempfile.gettempdir(), f"qb-random-play-{seed}.jsonl")
    with open(saved, "w") as f:
        f.write("\n".join(host.sent) + "\n")
    frame = host.proc.args[host.proc.args.index("--frame") + 1]
    return (f"seed {seed}, {why}\n  replay: {host.proc.args[0]} --data DIR --seed {seed} --frame {frame} < {saved}\n"
            + host.error_tail()[-2000:])


def one_process(drive, first, games, actions, reply_timeout, rss_growth_mb):
    """Every game in one host program; live nodes and resident memory after each."""
    rnd = random.Random(first)
    host = Host(drive, first, FRAMES[0], reply_timeout)
    warm_up = min(2 * len(GAMES), games // 4)
    nodes_after_warm_up = rss_after_warm_up = None
    peak_nodes = peak_rss = 0
    try:
        host.send({"do": "launch"})
        host.send({"do": "frames", "count": 10})
        nodes_at_start = host.send({"do": "stats"})["liveNodes"]
        for i in range(games):
            game, two = game_of(first + i)
            # Whole games and games cut short, in turn.
            play_one(host, rnd, game, two, rnd.randint(0, actions) if i % 2 else 0)
            host.send({"do": "frames", "count": 10})
            nodes = host.send({"do": "stats"})["liveNodes"]
            rss = host.resident_kb()
            if i + 1 == warm_up:
                nodes_after_warm_up, rss_after_warm_up = nodes, rss
            elif i + 1 > warm_up:
                peak_nodes, peak_rss = max(peak_nodes, nodes), max(peak_rss, rss)
                if nodes > nodes_after_warm_up:
                    raise Failure(f"after game {i + 1} (id {game}) {nodes} live nodes, "
                                  f"{nodes_after_warm_up} after the warm-up")
                if rss_growth_mb is not None and rss - rss_after_warm_up > rss_growth_mb * 1024:
                    raise Failure(f"after game {i + 1} (id {game}) {rss} kB resident, "
                                  f"{rss_after_warm_up} kB after the warm-up")
        host.close()
        print(f"{games} games in one process: live nodes {nodes_at_start} at the start, {nodes_after_warm_up} after "
              f"{warm_up} games, at most {peak_nodes} after; resident memory {rss_after_warm_up} kB after the "
              f"warm-up, at most {peak_rss} kB after")
        return 0
    except Failure as failure:
        print(report(host, first, f"{games} games in one process: {failure}"))
        return 1
    finally:
        host.discard()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive")
    parser.add_argument("--first", type=int, default=0, help="the first seed")
    parser.add_argument("--runs", type=int, default=50, help="how many seeds (games with --one-process)")
    parser.add_argument("--jobs", type=int, default=1, help="host programs at once")
    parser.add_argument("--actions", type=int, default=120, help="at most this many random actions a game")
    parser.add_argument("--reply-timeout", type=float, default=60, help="seconds a reply may take")
    parser.add_argument("--one-process", action="store_true", help="every game in one host program")
    parser.add_argument("--rss-growth", type=float, help="with --one-process: MB the memory may grow")
    args = parser.parse_args()
    os.environ.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")

    if args.one_process:
        return one_process(args.drive, args.first, args.runs, args.actions, args.reply_timeout, args.rss_growth)

    seeds = range(args.first, args.first + args.runs)
    failed = 0
    totals = dict.fromkeys(("games",) + OUTCOMES, 0)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = pool.map(lambda s: run_seed(args.drive, s, args.actions, args.reply_timeout), seeds)
        for done, (why, counts) in enumerate(runs, 1):
            for key in totals:
                totals[key] += counts[key]
            if why:
                failed += 1
                print(why, flush=True)
            if done % 1000 == 0 and done < args.runs:
                print(f"{done} seeds done, {failed} failed", flush=True)
    print(f"seeds {args.first} to {args.first + args.runs - 1}: {args.runs - failed} passed, {failed} failed; "
          f"{totals['games']} games started, {totals['onGameOver']} reported a score, {totals['gotoHome']} went "
          f"home, {totals['goBack']} went back")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
