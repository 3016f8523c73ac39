#!/usr/bin/env python3
"""Checks the built content of Spelling as its composers read it.

It reads only the built files, the installed word lists and the built fonts. It checks every member the game
reads, with its type and order; that each pool is large enough for a two-player round and for the longest
single-player game; that every item has one blank, a right option that is a dictionary word in every variety
of English, and a wrong option that is a near miss found in no word list at all (no SCOWL list of any region
or category, no WordNet lemma or inflection); that both filled sentences fit on their button in one line and
the tip fits its panel; and that the segment, score and skill tables name only what exists and keep a round
going for longer than the game lasts.

Usage: check_spelling_content.py --assets BUILT_ASSETS [--scowl DIR] [--wordnet DIR]
"""

from __future__ import annotations

import argparse
import json
import re
import struct
import sys
from pathlib import Path

from qbassets.checks import Problems, is_int

SP = "Jsons/Spelling/"
LEVELS = 10
LIVES = 3
TWO_PLAYER_QUESTIONS = 60
MIN_POOL = TWO_PLAYER_QUESTIONS          # a two-player round may draw all its questions from one pool
# The shortest time one question can take: a right tap waits 0.6 s before the options fade and 0.15 s more
# before the next question loads, however fast the player is.
FASTEST_QUESTION_SECONDS = 0.75
CONTENT_MEMBERS = ["TotalLifes", "LifeBonus", "TotalDifficulties", "GameTime"]

# The option label: one line of Lato Medium at 45.76 on a button about 560 wide drawn at 1.1.
OPTION_FONT, OPTION_SIZE, OPTION_MAX_WIDTH = "fonts/Lato-Medium.ttf", 45.76, 580
# The tip label: Lato Regular at 28.16 in a 500 × 380 box, behind two blank lines.
TIP_FONT, TIP_SIZE, TIP_BOX = "fonts/Lato-Regular.ttf", 28.16, (500, 380)
MAX_PHRASE_CHARS = 30
MAX_EDITS = 3
# Only lists of this size or smaller count for the right word, so that it is in any dictionary built from
# the American and British lists of at least 100,000 words.
RIGHT_WORD_MAX_SIZE = 60
WORD = re.compile(r"[a-z]+")


def load(assets: Path, name: str, P: Problems):
    def no_repeats(pairs):
        keys = [k for k, _ in pairs]
        dupes = sorted({k for k in keys if keys.count(k) > 1})
        P.need(not dupes, f"{name}: members named twice: {dupes}")
        return dict(pairs)
    path = assets / name
    if not P.need(path.is_file(), f"{name}: missing"):
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=no_repeats)
    except (ValueError, UnicodeDecodeError) as error:
        P.need(False, f"{name}: does not parse: {error}")
        return None


# --- word lists ----------------------------------------------------------------------------------------

def _lines(path: Path):
    data = path.read_bytes()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("latin-1")
    return [line.strip() for line in text.splitlines() if line.strip()]


class Lexicon:
    """What the installed lists know: the words right everywhere, and every form that any list holds."""

    def __init__(self, scowl: Path, wordnet: Path):
        by_region: dict[str, set[str]] = {"english": set(), "american": set(), "british": set()}
        self.anywhere: set[str] = set()
        for path in sorted(scowl.iterdir()):
            stem, _, size = path.name.rpartition(".")
            if not size.isdigit():
                continue
            words = _lines(path)
            self.anywhere.update(w.lower() for w in words)
            region, _, category = stem.partition("-")
            if category == "words" and region in by_region and int(size) <= RIGHT_WORD_MAX_SIZE:
                by_region[region].update(words)
        self.everywhere = by_region["english"] | (by_region["american"] & by_region["british"])
        for name in ("index.noun", "index.verb", "index.adj", "index.adv"):
            for line in _lines(wordnet / name):
                if not line.startswith(" "):
                    self.anywhere.add(line.split(" ", 1)[0].replace("_", " ").lower())
        for name in ("noun.exc", "verb.exc", "adj.exc", "adv.exc"):
            for line in _lines(wordnet / name):
                self.anywhere.update(w.replace("_", " ").lower() for w in line.split())
        if not self.everywhere or not self.anywhere:
            raise FileNotFoundError(f"no word lists under {scowl}")


def edits(a: str, b: str) -> int:
    """Edits between two words, counting a swap of two neighbouring letters as one."""
    d = [[0] * (len(b) + 1) for _ in range(len(a) + 1)]
    for i in range(len(a) + 1):
        d[i][0] = i
    for j in range(len(b) + 1):
        d[0][j] = j
    for i in range(1, len(a) + 1):
        for j in range(1, len(b) + 1):
            cost = 0 if a[i - 1] == b[j - 1] else 1
            d[i][j] = min(d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost)
            if i > 1 and j > 1 and a[i - 1] == b[j - 2] and a[i - 2] == b[j - 1]:
                d[i][j] = min(d[i][j], d[i - 2][j - 2] + 1)
    return d[len(a)][len(b)]


# --- fonts ---------------------------------------------------------------------------------------------

class Font:
    """Advance widths and line height of a TrueType font, read from its tables (no kerning)."""

    def __init__(self, path: Path):
        data = path.read_bytes()
        count = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i: 28 + 16 * i])
            tables[tag.decode("latin-1")] = data[offset: offset + length]
        self.units = struct.unpack(">H", tables["head"][18:20])[0]
        ascent, descent, gap = struct.unpack(">hhh", tables["hhea"][4:10])
        self.line = (ascent - descent + gap) / self.units
        metrics = struct.unpack(">H", tables["hhea"][34:36])[0]
        hmtx = tables["hmtx"]
        self.advances = [struct.unpack(">H", hmtx[4 * i: 4 * i + 2])[0] for i in range(metrics)]
        self.glyph = self._cmap(tables["cmap"])

    @staticmethod
    def _cmap(cmap: bytes) -> dict[int, int]:
        count = struct.unpack(">H", cmap[2:4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i: 12 + 8 * i])
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack(">H", cmap[offset: offset + 2])[0] == 4:
                sub = cmap[offset:]
                segs = struct.unpack(">H", sub[6:8])[0] // 2
                ends = struct.unpack(f">{segs}H", sub[14: 14 + 2 * segs])
                base = 16 + 2 * segs
                starts = struct.unpack(f">{segs}H", sub[base: base + 2 * segs])
                deltas = struct.unpack(f">{segs}h", sub[base + 2 * segs: base + 4 * segs])
                range_at = base + 6 * segs
                ranges = struct.unpack(f">{segs}H", sub[base + 4 * segs: range_at])
                glyphs = {}
                for s in range(segs):
                    for code in range(starts[s], min(ends[s], 0x7F) + 1):
                        if ranges[s] == 0:
                            glyphs[code] = (code + deltas[s]) & 0xFFFF
                        else:
                            at = base + 4 * segs + 2 * s + ranges[s] + 2 * (code - starts[s])
                            g = struct.unpack(">H", sub[at: at + 2])[0]
                            glyphs[code] = (g + deltas[s]) & 0xFFFF if g else 0
                return glyphs
        raise ValueError("no Unicode character map")

    def width(self, text: str, size: float) -> float:
        total = 0
        for ch in text:
            g = self.glyph.get(ord(ch), 0)
            total += self.advances[min(g, len(self.advances) - 1)]
        return total * size / self.units

    def wrapped_lines(self, text: str, size: float, box_width: float) -> int:
        """Lines the text takes when wrapped at spaces to the box width, each newline starting a line."""
        lines = 0
        for paragraph in text.split("\n"):
            lines += 1
            current = ""
            for word in paragraph.split(" "):
                trial = word if not current else current + " " + word
                if current and self.width(trial, size) > box_width:
                    lines += 1
                    current = word
                else:
                    current = trial
        return lines


# --- content -------------------------------------------------------------------------------------------

def check_item(where, entry, lexicon, fonts, P):
    """One pool entry: its shape, its blank, its two words and how it fits on screen. Returns the id and the
    right word, or None when the entry cannot be read."""
    if not P.need(isinstance(entry, list) and len(entry) == 5, f"{where}: an entry has five elements: {entry}"):
        return None
    uid, sentence, kind, options, tip = entry
    ok = P.need(is_int(uid) and uid > 0, f"{where}: id {uid!r}")
    ok &= P.need(isinstance(sentence, str) and isinstance(tip, str), f"{where}: sentence and tip are texts")
    ok &= P.need(is_int(kind), f"{where}: answer type {kind!r}")
    ok &= P.need(isinstance(options, list) and len(options) == 2 and all(isinstance(o, str) for o in options),
                 f"{where}: two option words {options!r}")
    if not ok:
        return None
    where = f"{where} (id {uid})"
    P.need(sentence.isascii() and tip.isascii(), f"{where}: texts are ASCII")
    P.need(sentence.count("_") == 1, f"{where}: one blank in {sentence!r}")
    P.need(not any(c in sentence + tip for c in "[]\n\t"), f"{where}: brackets or breaks in the texts")
    P.need(sentence == sentence.strip() and "  " not in sentence, f"{where}: stray spaces in {sentence!r}")
    right, wrong = (options[0], options[1]) if kind == 2 else (options[1], options[0])
    for word in options:
        P.need(WORD.fullmatch(word) is not None, f"{where}: option {word!r} is not a plain lower-case word")
    P.need(right != wrong, f"{where}: both options read {right!r}")
    P.need(right in lexicon.everywhere, f"{where}: right word {right!r} is not a common dictionary word")
    P.need(wrong.lower() not in lexicon.anywhere, f"{where}: wrong word {wrong!r} is a word in some list")
    P.need(0 < edits(right, wrong) <= MAX_EDITS, f"{where}: {wrong!r} is no near miss of {right!r}")
    if "_" in sentence:
        P.need(sentence[0].isupper(), f"{where}: {sentence!r} does not open with a capital (the blank would)")
        article = re.search(r"\b(a|an) _", sentence, re.IGNORECASE)
        if article:
            # words in h, u, eu and one go either way ("an hour", "a union"); leave those to the eye
            either = right[0] in "hu" or right.startswith(("eu", "one"))
            wants_an = right[0] in "aeio"
            P.need(either or wants_an == (article.group(1).lower() == "an"),
                   f"{where}: {article.group(1)!r} before {right!r}")
        P.need(len(sentence.replace("_", right)) <= MAX_PHRASE_CHARS,
               f"{where}: {sentence!r} is longer than {MAX_PHRASE_CHARS} characters with its word")
        for word in options:
            shown = sentence.replace("_", word)
            width = fonts[0].width(shown, OPTION_SIZE)
            P.need(width <= OPTION_MAX_WIDTH, f"{where}: {shown!r} is {width:.0f} wide, over {OPTION_MAX_WIDTH}")
    letters = "".join(c for c in tip.lower() if c.isalpha())
    P.need(tip.strip() != "" and right in letters, f"{where}: the tip does not spell out {right!r}")
    lines = fonts[1].wrapped_lines("\n\n" + tip, TIP_SIZE, TIP_BOX[0])
    P.need(lines * fonts[1].line * TIP_SIZE <= TIP_BOX[1], f"{where}: the tip takes {lines} lines")
    return uid, right


def check_content(content, lexicon, fonts, P):
    """Returns the pool sizes by level (0 for a pool that cannot be used)."""
    sizes = {}
    if not P.need(isinstance(content, dict), "content: not an object"):
        return sizes
    keys = list(content)
    P.need(keys == CONTENT_MEMBERS + [str(d) for d in range(1, LEVELS + 1)], f"content: members {keys}")
    P.need(content.get("TotalLifes") == LIVES, f"content: TotalLifes {content.get('TotalLifes')}")
    bonus = content.get("LifeBonus")
    if P.need(isinstance(bonus, list) and len(bonus) >= LIVES and all(is_int(b) and b > 0 for b in bonus),
              f"content: LifeBonus {bonus}"):
        # entry 3 − lives left: three lives earn the first and largest
        P.need(all(a > b for a, b in zip(bonus, bonus[1:])), f"content: LifeBonus {bonus} is not best first")
    levels, seconds = content.get("TotalDifficulties"), content.get("GameTime")
    P.need(levels == LEVELS, f"content: TotalDifficulties {levels}")
    P.need(is_int(seconds) and seconds > 0, f"content: GameTime {seconds}")
    ids, rights = {}, {}
    for d in range(1, LEVELS + 1):
        pool = content.get(str(d))
        if not P.need(isinstance(pool, list), f"content: pool {d} missing"):
            sizes[d] = 0
            continue
        P.need(len(pool) >= MIN_POOL, f"content: pool {d} holds {len(pool)} items, fewer than {MIN_POOL}")
        sizes[d] = len(pool)
        for k, entry in enumerate(pool):
            read = check_item(f"pool {d} entry {k}", entry, lexicon, fonts, P)
            if read is None:
                continue
            uid, right = read
            P.need(uid not in ids, f"pool {d} entry {k}: id {uid} also in pool {ids.get(uid)}")
            ids.setdefault(uid, d)
            P.need(right not in rights, f"pool {d} entry {k}: {right!r} is asked in pool {rights.get(right)} too")
            rights.setdefault(right, d)
    return sizes


def two_player_levels(difficulty, count):
    """The levels of a two-player round: the list in order, then its last two in turn."""
    out, i = [], 0
    for _ in range(count):
        out.append(difficulty[i])
        i = i + 1 if i < len(difficulty) - 1 else len(difficulty) - 2
    return out


def check_tables(content, segments, score, skill, sizes, P):
    game_time = content.get("GameTime") if isinstance(content, dict) else None
    if P.need(isinstance(score, list) and len(score) == LEVELS and all(is_int(s) and s > 0 for s in score),
              f"score: {score}"):
        P.need(score == sorted(score), f"score: {score} falls somewhere")
    else:
        score = None
    if not P.need(isinstance(segments, dict) and segments, "segments: not an object"):
        return
    for name, segment in segments.items():
        where = f"segment {name}"
        P.need(name.isdigit() and str(int(name)) == name, f"{where}: not a decimal name")
        lst = segment.get("Difficulty") if isinstance(segment, dict) else None
        if not P.need(isinstance(lst, list) and len(lst) >= 4 and all(is_int(d) for d in lst),
                      f"{where}: Difficulty {lst}"):
            continue
        if not P.need(all(d in sizes and sizes[d] > 0 for d in lst), f"{where}: names a level without a pool"):
            continue
        if is_int(game_time):
            P.need(len(lst) * FASTEST_QUESTION_SECONDS > game_time,
                   f"{where}: {len(lst)} questions can be finished in {game_time} s")
        for d in set(lst):
            P.need(lst.count(d) <= sizes[d], f"{where}: one game asks {lst.count(d)} of level {d}, pool {sizes[d]}")
        rounds = two_player_levels(lst, TWO_PLAYER_QUESTIONS)
        for d in set(rounds):
            P.need(rounds.count(d) <= sizes[d], f"{where}: a two-player round needs {rounds.count(d)} of level {d}")
    if not P.need(isinstance(skill, dict), "skill table: not an object"):
        return
    keys = list(skill)
    P.need(keys == ["StartSkill"] + [str(k) for k in range(1, LEVELS + 1)], f"skill table: members {keys}")
    P.need(is_int(skill.get("StartSkill")) and str(skill.get("StartSkill")) in skill, "skill table: StartSkill")
    best = None
    if score and is_int(game_time) and isinstance(content.get("LifeBonus"), list):
        best = int(game_time / FASTEST_QUESTION_SECONDS) * max(score) + max(content["LifeBonus"])
    expect, centres = 0, []
    for k in range(1, LEVELS + 1):
        level = skill.get(str(k))
        if not P.need(isinstance(level, dict), f"skill table: level {k} missing"):
            return
        ref, segs = level.get("Ref Score"), level.get("Segments")
        if not P.need(isinstance(ref, list) and len(ref) == 2 and all(is_int(r) for r in ref),
                      f"skill table: level {k} Ref Score {ref}"):
            return
        P.need(ref[0] == expect and ref[1] >= ref[0], f"skill table: level {k} range {ref} does not start at {expect}")
        expect = ref[1] + 1
        if P.need(isinstance(segs, list) and segs and all(str(s) in segments for s in segs),
                  f"skill table: level {k} segments {segs}"):
            levels = [d for s in segs for d in segments[str(s)].get("Difficulty", [])]
            centres.append(sum(levels) / max(len(levels), 1))
    P.need(centres == sorted(centres), f"skill table: the levels' segments do not rise: {centres}")
    if best is not None:
        last = skill[str(LEVELS)]["Ref Score"]
        P.need(last[1] >= 10 * best, f"skill table: last range {last} is not open-ended past {best}")
        P.need(last[0] <= best, f"skill table: the top level starts at {last[0]}, above the best game's {best}")


def check(assets: Path, lexicon: Lexicon, P: Problems):
    content = load(assets, SP + "Content.json", P)
    segments = load(assets, SP + "Segment.json", P)
    score = load(assets, SP + "Score.json", P)
    skill = load(assets, SP + "SkillTableNew.json", P)
    fonts = []
    for name in (OPTION_FONT, TIP_FONT):
        if not P.need((assets / name).is_file(), f"{name}: missing"):
            return
        fonts.append(Font(assets / name))
    if content is None:
        return
    sizes = check_content(content, lexicon, fonts, P)
    if segments is not None and score is not None and skill is not None:
        check_tables(content, segments, score, skill, sizes, P)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    parser.add_argument("--scowl", type=Path, default=Path("/usr/share/dict/scowl"))
    parser.add_argument("--wordnet", type=Path, default=Path("/usr/share/wordnet"))
    args = parser.parse_args()
    P = Problems()
    check(args.assets, Lexicon(args.scowl, args.wordnet), P)
    for p in P.items[:80]:
        print("FAIL", p)
    if len(P.items) > 80:
        print(f"... and {len(P.items) - 80} more")
    print(f"{P.checks} checks, {len(P.items)} failed")
    return 1 if P.items or P.checks == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
