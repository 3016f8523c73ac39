#!/usr/bin/env python3
"""Checks the built content of DazoZuz and RizEro as their composers read it.

It reads only the built files and two outside sources of its own choosing: the installed WordNet data files,
to hold every synonym and antonym item against the lexicon (the right answer is related to the shown word in
the asked way, and no wrong option is), and the built Lato fonts, to lay every sentence out in its box the way
the engine's label wraps it. Besides: every member the composers read, with its type; ids unique across a
game's pools; every pool a segment names, large enough for a two-player round of that segment; segment lengths
against the game's seconds; score, bonus and skill tables; every segment number of game id 5's skill table in
RizEro's segment file.

Usage: check_dazozuz_rizero_content.py --assets BUILT_ASSETS [--wordnet DIR]
"""

from __future__ import annotations

import argparse
import json
import re
import struct
import sys
from pathlib import Path

from qbassets.checks import Problems, is_int, int_list

WD = "Jsons/DazoZuz/"
SN = "Jsons/RizEro/"
SKILL_TABLE_ID5 = "Jsons/WordClass/WC_SkillTable.json"
LEVELS = 10
MIN_POOL = 30
SECONDS_PER_QUESTION = 2      # load 0.6 s + fastest feedback 0.8 s + fade 0.6 s: no question takes less
SENTENCES = 15


def load(assets, name, P, keep_order=False):
    path = assets / name
    if not P.need(path.is_file(), f"{name}: missing"):
        return None
    try:
        text = path.read_text(encoding="utf-8")
        P.need(text.isascii(), f"{name}: not ASCII")
        return json.loads(text, object_pairs_hook=(lambda pairs: pairs) if keep_order else None)
    except ValueError as error:
        P.need(False, f"{name}: does not parse: {error}")
        return None


def check_skill_table(name, table, top_score, P):
    """StartSkill first, then levels 1..10 in order with gapless ranges from 0, the last past top_score."""
    if not P.need(isinstance(table, dict), f"{name}: not an object"):
        return []
    keys = list(table)
    P.need(keys == ["StartSkill"] + [str(k) for k in range(1, LEVELS + 1)], f"{name}: members {keys}")
    P.need(is_int(table.get("StartSkill")) and str(table.get("StartSkill")) in table, f"{name}: bad StartSkill")
    expect, segments = 0, []
    for k in range(1, LEVELS + 1):
        level = table.get(str(k))
        if not P.need(isinstance(level, dict), f"{name}: level {k} missing"):
            return segments
        ref, seg = level.get("Ref Score"), level.get("Segments")
        if P.need(int_list(ref) and len(ref) == 2 and ref[0] <= ref[1], f"{name}: level {k} Ref Score {ref}"):
            P.need(ref[0] == expect, f"{name}: level {k} starts at {ref[0]}, wanted {expect}")
            expect = ref[1] + 1
        if P.need(int_list(seg), f"{name}: level {k} has no segments"):
            segments += seg
    P.need(expect > top_score, f"{name}: the last range ends at {expect - 1}, below a best game of {top_score}")
    return segments


# ---------------------------------------------------------------------------------------------------------
# WordNet, read from its data files.

POS = ["noun", "verb", "adj", "adv"]
CLUSTER = frozenset({"&", "^"})                          # similar to, also see
NEAR = CLUSTER | {"$", "@", "~", "@i", "~i"}             # ... verb group, one step up or down the hierarchy


class WordNet:
    def __init__(self, folder: Path):
        self.synsets = {}    # (pos letter, offset) -> (lemmas, [(symbol, target)])
        self.index = {}      # lemma -> set of synset keys
        for pos in POS:
            with open(folder / f"data.{pos}", encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    fields = line.split(" | ")[0].split()
                    key = ("a" if fields[2] == "s" else fields[2], fields[0])
                    count = int(fields[3], 16)
                    lemmas = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]).lower() for i in range(count)]
                    at = 4 + 2 * count
                    pointers = []
                    for i in range(int(fields[at])):
                        symbol, offset, pos_letter = fields[at + 1 + 4 * i: at + 4 + 4 * i]
                        pointers.append((symbol, ("a" if pos_letter == "s" else pos_letter, offset)))
                    self.synsets[key] = (lemmas, pointers)
                    for lemma in lemmas:
                        self.index.setdefault(lemma, set()).add(key)

    def known(self, word):
        return word in self.index

    def _around(self, key, symbols):
        return {key} | {t for s, t in self.synsets[key][1] if s in symbols}

    def same_meaning(self, a, b):
        """a and b share a synset, or their synsets lie one step apart (similar, also see, verb group, one
        step up or down the hierarchy), or two steps apart inside one cluster of adjectives."""
        sa, sb = self.index.get(a, set()), self.index.get(b, set())
        near_a = set().union(*(self._around(k, NEAR) for k in sa))
        if near_a & sb:
            return True
        cluster_a = set().union(*(self._around(k, CLUSTER) for k in sa))
        cluster_b = set().union(*(self._around(k, CLUSTER) for k in sb))
        return bool(cluster_a & cluster_b)

    def opposite(self, a, b):
        """An antonym pointer joins a synset of a, or one in its cluster, to a synset of b or one in its cluster."""
        near_a = set().union(*(self._around(k, CLUSTER) for k in self.index.get(a, set())))
        near_b = set().union(*(self._around(k, CLUSTER) for k in self.index.get(b, set())))
        return any(t in near_b for k in near_a for s, t in self.synsets[k][1] if s == "!")


def check_pool_words(kind, level, pool, wn, P):
    """Each item: the shown word, one right answer that WordNet relates in the asked way, and three wrong
    options that it relates in no such way."""
    for item in pool:
        if not isinstance(item, list) or len(item) < 6:
            continue
        cid, word, answer, wrong = item[0], item[1], item[2], item[3:6]
        where = f"{kind}{level} id {cid} {word}"
        words = [word, answer] + wrong
        if not P.need(all(isinstance(w, str) and re.fullmatch(r"[a-z]{2,14}", w) for w in words),
                      f"{where}: words {words} are not short lower-case words"):
            continue
        P.need(len(set(words)) == 5, f"{where}: a word repeats in {words}")
        for w in words:
            P.need(wn.known(w), f"{where}: '{w}' is not in WordNet")
        fits = wn.same_meaning if kind == "S" else wn.opposite
        what = "a synonym" if kind == "S" else "an antonym"
        P.need(fits(word, answer), f"{where}: WordNet does not make '{answer}' {what}")
        for w in wrong:
            P.need(not fits(word, w), f"{where}: wrong option '{w}' is also {what}")


def check_dazozuz(assets, wn, P):
    score = load(assets, WD + "Score.json", P, keep_order=True)
    syn = load(assets, WD + "Synonyms.json", P)
    ant = load(assets, WD + "Antonyms.json", P)
    seg = load(assets, WD + "Segment.json", P, keep_order=True)
    table = load(assets, WD + "SkillTable.json", P)
    if None in (score, syn, ant, seg, table):
        return
    P.need([k for k, _ in score] == ["GameLife", "GameTime", "LifeBonus", "SynonymsScore", "AntonymsScore"],
           f"Score.json: members {[k for k, _ in score]}")
    score = dict(score)
    lives, seconds, bonus = score.get("GameLife"), score.get("GameTime"), score.get("LifeBonus")
    P.need(lives == 3, f"Score.json: GameLife {lives}")
    P.need(is_int(seconds) and 30 <= seconds <= 300, f"Score.json: GameTime {seconds}")
    # element lives - 1: the first entry is for one life kept, so it is the smallest
    P.need(int_list(bonus) and len(bonus) == lives and all(a < b for a, b in zip(bonus, bonus[1:])) and bonus[0] > 0,
           f"Score.json: LifeBonus {bonus} not worst first")
    points = {}
    for kind, member in (("S", "SynonymsScore"), ("A", "AntonymsScore")):
        p = score.get(member)
        if P.need(int_list(p) and len(p) == LEVELS and all(x > 0 for x in p), f"Score.json: {member} {p}"):
            P.need(all(a <= b for a, b in zip(p, p[1:])), f"Score.json: {member} falls with the level")
            points[kind] = p

    pools, ids = {}, {}
    for kind, doc, member in (("S", syn, "SYNONYM"), ("A", ant, "ANTONYM")):
        P.need(list(doc) == ["TotalObjects", member], f"{member}: root members {list(doc)}")
        P.need(doc.get("TotalObjects") == LEVELS, f"{member}: TotalObjects {doc.get('TotalObjects')}")
        levels = doc.get(member)
        if not P.need(isinstance(levels, dict), f"{member}: not an object"):
            continue
        P.need(list(levels) == [f"{kind}{L}" for L in range(1, LEVELS + 1)], f"{member}: pools {list(levels)}")
        for L in range(1, LEVELS + 1):
            pool = levels.get(f"{kind}{L}")
            if not P.need(isinstance(pool, list) and len(pool) >= MIN_POOL,
                          f"{member} {kind}{L}: {len(pool) if isinstance(pool, list) else 0} items, "
                          f"wanted {MIN_POOL}"):
                continue
            for item in pool:
                ok = (isinstance(item, list) and len(item) == 6 and is_int(item[0])
                      and all(isinstance(w, str) for w in item[1:]))
                if P.need(ok, f"{member} {kind}{L}: item {item} is not [id, word, answer, three wrong]"):
                    P.need(item[0] not in ids, f"{member} {kind}{L}: id {item[0]} also in {ids.get(item[0])}")
                    ids[item[0]] = f"{kind}{L}"
            pools[(kind, L)] = pool
            if wn is not None:
                check_pool_words(kind, L, pool, wn, P)
        shown = [i[1] for L in range(1, LEVELS + 1) for i in levels.get(f"{kind}{L}", []) if isinstance(i, list)]
        twice = sorted({w for w in shown if shown.count(w) > 1})
        P.need(not twice, f"{member}: shown more than once: {twice}")

    if not P.need(isinstance(seg, list) and len(seg) >= LEVELS, "Segment.json: not an array of segments"):
        return
    for s, entry in enumerate(seg, 1):
        # the round creator reads objects only: the first member's value is the question list
        if not P.need(isinstance(entry, list) and entry and isinstance(entry[0], tuple),
                      f"Segment.json: segment {s} is not an object"):
            continue
        questions = entry[0][1]
        if not P.need(isinstance(questions, list) and all(isinstance(q, str) for q in questions),
                      f"Segment.json: segment {s} question list {questions}"):
            continue
        if is_int(seconds):
            P.need(len(questions) * SECONDS_PER_QUESTION >= seconds,
                   f"Segment.json: segment {s} has {len(questions)} questions for {seconds} s")
        uses = {}
        for q in questions:
            m = re.fullmatch(r"([SA])([1-9][0-9]*)", q)
            if P.need(m and (m.group(1), int(m.group(2))) in pools, f"Segment.json: segment {s} asks {q}"):
                key = (m.group(1), int(m.group(2)))
                uses[key] = uses.get(key, 0) + 1
        for key, n in uses.items():
            # two-player rounds draw distinct ids per type, so a level must hold every question asked of it
            P.need(n <= len(pools[key]), f"Segment.json: segment {s} asks {n} of {key}, pool has {len(pools[key])}")
        kinds = {k for k, _ in uses}
        P.need(kinds == {"S", "A"}, f"Segment.json: segment {s} asks only {kinds}")

    if len(points) == 2 and is_int(seconds):
        best = seconds // SECONDS_PER_QUESTION * max(points["S"][-1], points["A"][-1]) + bonus[-1]
        named = check_skill_table(WD + "SkillTable.json", table, best, P)
        for s in named:
            P.need(1 <= s <= len(seg), f"SkillTable.json: segment {s} is not in Segment.json")
        P.need(set(named) == set(range(1, len(seg) + 1)), "SkillTable.json: some segments are never chosen")


# ---------------------------------------------------------------------------------------------------------
# Fonts: advance widths and line height from the TrueType tables, as the engine's label uses them.

class Font:
    def __init__(self, path: Path):
        data = path.read_bytes()
        tables = {}
        for i in range(struct.unpack(">H", data[4:6])[0]):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i: 28 + 16 * i])
            tables[tag.decode()] = data[offset: offset + length]
        self.em = struct.unpack(">H", tables["head"][18:20])[0]
        hhea = tables["hhea"]
        ascender, descender, gap = struct.unpack(">hhh", hhea[4:10])
        self.height = (ascender - descender + gap) / self.em
        metrics = struct.unpack(">H", hhea[34:36])[0]
        hmtx = tables["hmtx"]
        advances = [struct.unpack(">H", hmtx[4 * i: 4 * i + 2])[0] for i in range(metrics)]
        self.advance = {}
        cmap = tables["cmap"]
        for i in range(struct.unpack(">H", cmap[2:4])[0]):
            platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i: 12 + 8 * i])
            if struct.unpack(">H", cmap[offset: offset + 2])[0] == 4 and platform in (0, 3):
                self._format4(cmap[offset:], advances)
                break

    def _format4(self, t, advances):
        segs = struct.unpack(">H", t[6:8])[0] // 2
        ends = struct.unpack(f">{segs}H", t[14: 14 + 2 * segs])
        starts = struct.unpack(f">{segs}H", t[16 + 2 * segs: 16 + 4 * segs])
        deltas = struct.unpack(f">{segs}h", t[16 + 4 * segs: 16 + 6 * segs])
        range_at = 16 + 6 * segs
        ranges = struct.unpack(f">{segs}H", t[range_at: range_at + 2 * segs])
        for s in range(segs):
            for c in range(starts[s], min(ends[s], 127) + 1):
                if c < 32:
                    continue
                if ranges[s] == 0:
                    g = (c + deltas[s]) & 0xFFFF
                else:
                    at = range_at + 2 * s + ranges[s] + 2 * (c - starts[s])
                    g = struct.unpack(">H", t[at: at + 2])[0]
                    g = (g + deltas[s]) & 0xFFFF if g else 0
                self.advance[chr(c)] = advances[min(g, len(advances) - 1)] / self.em

    def width(self, text, size):
        return sum(self.advance.get(c, 1.0) for c in text) * size


def wrap(font, text, size, box_width):
    """Lines as the label breaks them: after a space once a letter passes the box; (start, end, width).
    Kerning is left out: in these fonts it mostly narrows a line, so the count errs on the long side."""
    lines, begin, n = [], 0, len(text)
    while begin < n:
        x, width, last_break, width_at_break, cut = 0.0, 0.0, begin, 0.0, n
        for i in range(begin, n):
            before = x
            x += font.advance.get(text[i], 1.0) * size
            if text[i] == " ":
                width_at_break, last_break = width, i + 1
                continue
            if x > box_width + 1e-3 and i > begin:
                if last_break > begin:
                    cut, width = last_break, width_at_break
                else:
                    cut, width = i, before
                break
            width = x
        lines.append((begin, cut, width))
        begin = cut
    return lines


SENTENCE_BOX = (500, 230)
SENTENCE_SIZE = 35.2
LABEL_LEFT = 340 - 250          # the label rests 20 units right of x 320, 500 wide
TIPS_BOX = (500, 380)
TIPS_SIZE = 28.16


def served_levels(levels, count):
    """The difficulties of a round: the list is read once, then its last two entries take turns."""
    n = len(levels)
    return [levels[k] if k < n else levels[n - 2 + (k - n) % 2] for k in range(count)]


def check_rizero(assets, P):
    score = load(assets, SN + "Score.json", P)
    seg = load(assets, SN + "Segment.json", P)
    content = load(assets, SN + "Content.json", P, keep_order=True)
    id5 = load(assets, SKILL_TABLE_ID5, P)
    medium, regular = assets / "fonts/Lato-Medium.ttf", assets / "fonts/Lato-Regular.ttf"
    if None in (score, seg, content, id5) or not P.need(medium.is_file() and regular.is_file(), "Lato fonts"):
        return
    medium, regular = Font(medium), Font(regular)

    P.need(int_list(score) and len(score) == LEVELS and all(0 < a <= b for a, b in zip(score, score[1:])),
           f"Score.json: {score} is not ten rising points")
    keys = [k for k, _ in content]
    P.need(keys == ["TotalQuestions"] + [str(d) for d in range(1, LEVELS + 1)], f"Content.json: members {keys}")
    content = dict(content)
    total = content.get("TotalQuestions")
    ids, count = set(), 0
    for d in range(1, LEVELS + 1):
        pool = content.get(str(d))
        if not P.need(isinstance(pool, list) and pool, f"Content.json: pool {d} missing"):
            continue
        P.need(int_list(total) and len(total) >= d and total[d - 1] == len(pool),
               f"Content.json: TotalQuestions for {d} is not {len(pool)}")
        correct = 0
        for entry in pool:
            count += 1
            if not P.need(isinstance(entry, list) and len(entry) in (5, 6) and is_int(entry[0])
                          and isinstance(entry[1], str) and int_list(entry[2]) and len(entry[2]) == 2
                          and all(isinstance(x, str) for x in entry[3:]), f"Content.json {d}: entry {entry}"):
                continue
            cid, text, (s, e), answer, correction = entry[:5]
            where = f"Content.json {d} id {cid}"
            P.need(cid not in ids, f"{where}: id repeats")
            ids.add(cid)
            P.need(answer in ("true", "false"), f"{where}: answer {answer}")
            correct += answer == "true"
            if not P.need(0 <= s <= e < len(text), f"{where}: span {s}..{e} outside the sentence"):
                continue
            span = text[s:e + 1]
            # the span is whole words between spaces: the shown text pads it with one more space on each
            # side, which would stand apart from a comma or full stop
            P.need(span.strip() == span and (s == 0 or text[s - 1] == " ") and e + 1 < len(text)
                   and text[e + 1] == " ", f"{where}: span '{span}' cuts a word or touches punctuation")
            P.need("  " not in text and text[0].isupper() and text[-1] in ".?!", f"{where}: not one tidy sentence")
            if answer == "true":
                P.need(correction == span, f"{where}: a correct sentence's correction is its span")
                P.need(len(entry) == 5, f"{where}: a correct sentence has no explanation")
            else:
                P.need(correction and correction != span, f"{where}: correction '{correction}' mends nothing")
                P.need(len(entry) == 6 and len(entry[5]) >= 20, f"{where}: a faulty sentence explains its fault")

            # the shown text: one space more on both sides of the span, whose own spaces become '!'
            shown = text[:s] + " " + span.replace(" ", "!") + " " + text[e + 1:]
            lines = wrap(medium, shown, SENTENCE_SIZE, SENTENCE_BOX[0])
            height = len(lines) * medium.height * SENTENCE_SIZE
            P.need(height <= SENTENCE_BOX[1], f"{where}: {len(lines)} lines do not fit the sentence box")
            if answer == "false" and len(entry) == 6:
                # the correction is drawn centred over the span without wrapping: it stays on the screen
                start = s + 1
                line = next(l for l in lines if l[0] <= start < l[1])
                left = LABEL_LEFT + medium.width(shown[line[0]:start], SENTENCE_SIZE)
                centre = left + medium.width(span, SENTENCE_SIZE) / 2
                half = medium.width(correction, SENTENCE_SIZE) / 2
                P.need(centre - half >= 0 and centre + half <= 640, f"{where}: correction leaves the screen")
                # shown after two empty lines in the tips panel
                tip_lines = 2 + len(wrap(regular, entry[5], TIPS_SIZE, TIPS_BOX[0]))
                P.need("\n" not in entry[5] and tip_lines * regular.height * TIPS_SIZE <= TIPS_BOX[1],
                       f"{where}: the explanation takes {tip_lines} lines")
        P.need(0.3 <= correct / len(pool) <= 0.7, f"Content.json {d}: {correct} of {len(pool)} correct")
    P.need(count >= 100, f"Content.json: {count} sentences")

    if not P.need(isinstance(seg, dict), "Segment.json: not an object"):
        return
    named = check_skill_table(SKILL_TABLE_ID5, id5, 0, P)
    for s in sorted(set(named)):
        P.need(str(s) in seg, f"Segment.json: segment {s} of game id 5's skill table is missing")
    for key, entry in seg.items():
        levels = entry.get("Difficulty") if isinstance(entry, dict) else None
        if not P.need(int_list(levels, 2) and all(1 <= d <= LEVELS for d in levels),
                      f"Segment.json {key}: Difficulty {levels}"):
            continue
        served = served_levels(levels, SENTENCES)
        for d in set(served):
            pool = content.get(str(d), [])
            P.need(served.count(d) <= len(pool), f"Segment.json {key}: {served.count(d)} sentences of level {d}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    parser.add_argument("--wordnet", type=Path, default=Path("/usr/share/wordnet"))
    args = parser.parse_args()
    P = Problems()
    wn = WordNet(args.wordnet) if P.need((args.wordnet / "data.adj").is_file(), "WordNet data missing") else None
    check_dazozuz(args.assets, wn, P)
    check_rizero(args.assets, P)
    for p in P.items[:80]:
        print("FAIL", p)
    if len(P.items) > 80:
        print(f"... and {len(P.items) - 80} more")
    print(f"{P.checks} checks, {len(P.items)} failed")
    return 1 if P.items or P.checks == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
