#!/usr/bin/env python3
"""Checks the built content of Grow and Anagrams, and the dictionary they share, as their composers read it.

It reads only the built files and the installed SCOWL lists (with a reader of its own): every member the
games read, with its type and order; that the dictionary holds exactly SCOWL's large American and British
word list, sorted within each letter; that Grow's seeds are ranked by the common words they begin and that
every period a segment names can be dealt, in both modes; that Anagrams' letter sets each hide a common
six-letter word and plenty of shorter ones, all of which the dictionary accepts; points that never fall
with a longer word and lose nothing to float rounding; and the skill tables.

Usage: check_word_content.py --assets BUILT_ASSETS [--scowl DIR]
"""

from __future__ import annotations

import argparse
import json
import math
import re
import struct
import sys
from collections import Counter
from fractions import Fraction
from pathlib import Path

from qbassets.checks import Problems, is_int, is_number, int_list

GROW = "Jsons/Grow/"
ANG = "Jsons/Anagrams/"
LEVELS = 10
LETTERS = "abcdefghijklmnopqrstuvwxyz"
WORD = re.compile(r"[a-z]+")
SCOWL = Path("/usr/share/dict/scowl")
SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60, 70, 80, 95)
LONGEST_TYPED = 30            # Grow refuses a 31st character
GAMES_WITHOUT_REPEAT = 10     # a level's pool lasts ten games at that level
MIN_DICTIONARY = 100_000
MIN_LETTER_SETS = 300
MIN_SHORTER = 15
MIN_COMMON_BEGUN = 9          # a seed begins at least this many common words ...
MIN_DICTIONARY_BEGUN = 20     # ... and this many that the dictionary accepts
# Words any player expects to be accepted: inflections and both spellings.
MUST_ACCEPT = ["colour", "color", "colours", "realise", "realize", "realised", "running", "ran", "went", "children",
               "cities", "happier", "happiest", "theatre", "theater", "aluminium", "organising", "travelled",
               "traveled", "mice", "geese", "quickly", "zoos", "jumped", "boxes", "analyse", "analyze"]


def load(assets, name, P):
    """The file as parsed JSON, with duplicate members refused (the game reads the first one only)."""
    path = assets / name
    if not P.need(path.is_file(), f"{name}: missing"):
        return None

    def pairs(items):
        keys = [k for k, _ in items]
        P.need(len(keys) == len(set(keys)), f"{name}: a member named twice")
        return dict(items)
    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=pairs)
    except ValueError as error:
        P.need(False, f"{name}: does not parse: {error}")
        return None


# --- SCOWL, read here on its own ---------------------------------------------------------------------------

def scowl(root: Path, largest: int, spellings) -> set[str]:
    """Plain lower-case words of 3 to 30 letters in SCOWL's word lists up to a size, for some spellings."""
    out = set()
    for size in SCOWL_SIZES:
        if size > largest:
            continue
        for prefix in ("english",) + tuple(spellings):
            path = root / f"{prefix}-words.{size}"
            if not path.is_file():
                continue
            for line in path.read_bytes().decode("latin-1").split("\n"):
                w = line.strip()
                if 3 <= len(w) <= LONGEST_TYPED and WORD.fullmatch(w):
                    out.add(w)
    return out


# --- the dictionary ---------------------------------------------------------------------------------------

def check_dictionary(dictionary, expected, P, minimum=MIN_DICTIONARY, must_accept=MUST_ACCEPT):
    """Returns the accepted words as a set. `expected` is the word list the dictionary must hold exactly."""
    if not P.need(isinstance(dictionary, dict), "dictionary: not an object"):
        return set()
    P.need(list(dictionary) == [c.upper() for c in LETTERS], f"dictionary: members {list(dictionary)[:30]}")
    accepted = set()
    for key, words in dictionary.items():
        if not P.need(isinstance(words, list) and all(isinstance(w, str) for w in words),
                      f"dictionary {key}: not an array of texts"):
            continue
        bad = [w for w in words if not (WORD.fullmatch(w) and w[0].upper() == key)]
        P.need(not bad, f"dictionary {key}: words not lower-case a-z under their first letter: {bad[:5]}")
        # sorted by byte and each word once: a reader may halve the member instead of walking it
        P.need(all(a < b for a, b in zip(words, words[1:])), f"dictionary {key}: not sorted, or a word twice")
        accepted.update(words)
    P.need(len(accepted) >= minimum, f"dictionary: {len(accepted)} words, fewer than {minimum}")
    if expected:
        missing, extra = sorted(expected - accepted), sorted(accepted - expected)
        P.need(not missing, f"dictionary: {len(missing)} words of the list missing: {missing[:8]}")
        P.need(not extra, f"dictionary: {len(extra)} words from outside the word lists: {extra[:8]}")
    absent = [w for w in must_accept if w not in accepted]
    P.need(not absent, f"dictionary: refuses {absent}")
    return accepted


# --- skill tables -----------------------------------------------------------------------------------------

def check_skill_table(name, table, segments, strong_game, P, segment_level=None):
    """StartSkill first, then levels 1..10 in order with gapless ranges from 0, the top level reachable by a
    strong game and open-ended past it; every segment named exists, and every segment is served. With
    segment_level (the mean content level a segment deals), the content a skill level serves never gets
    easier from one skill level to the next."""
    if not P.need(isinstance(table, dict), f"{name}: not an object"):
        return
    keys = list(table)
    P.need(keys == ["StartSkill"] + [str(k) for k in range(1, LEVELS + 1)], f"{name}: members {keys}")
    P.need(is_int(table.get("StartSkill")) and str(table.get("StartSkill")) in table, f"{name}: bad StartSkill")
    expect, served, means = 0, set(), []
    for k in range(1, LEVELS + 1):
        level = table.get(str(k))
        if not P.need(isinstance(level, dict), f"{name}: level {k} missing"):
            return
        ref, seg = level.get("Ref Score"), level.get("Segments")
        if not P.need(int_list(ref, 2) and len(ref) == 2, f"{name}: level {k} Ref Score {ref}"):
            return
        P.need(ref[0] == expect and ref[1] > ref[0], f"{name}: level {k} range {ref} does not start at {expect}")
        expect = ref[1] + 1
        if P.need(int_list(seg), f"{name}: level {k} has no segments"):
            missing = [s for s in seg if str(s) not in segments]
            P.need(not missing, f"{name}: level {k} names segments {missing} that do not exist")
            served.update(str(s) for s in seg)
            if segment_level and not missing:
                means.append(sum(segment_level(segments[str(s)]) for s in seg) / len(seg))
    P.need(all(a <= b for a, b in zip(means, means[1:])) and (not means or means[0] < means[-1]),
           f"{name}: the content levels served do not rise with the skill level: {means}")
    unserved = sorted(set(segments) - served, key=lambda s: (len(s), s))
    P.need(not unserved, f"{name}: segments {unserved} are never chosen")
    last = table[str(LEVELS)]["Ref Score"]
    P.need(last[0] <= strong_game, f"{name}: the top level starts at {last[0]}, above a strong game's {strong_game}")
    P.need(last[1] >= 10 * strong_game, f"{name}: last range {last} is not open-ended past {strong_game}")


# --- Grow -------------------------------------------------------------------------------------------------

def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def grow_points(factor, base):
    """Points as the game works them out in float, and as they are meant: the factor as written in the
    file, worked out exactly."""
    in_float = math.trunc(f32(f32(f32(factor) * 100.0) + base))
    exact = math.floor(Fraction(repr(factor)) * 100 + base)
    return in_float, exact


def check_bonus_table(name, rows, first_length, P):
    """Rows cover every word length a period can score, up to the longest word a player can type; factors
    never fall with length; element 1 of every row is a number."""
    if not P.need(isinstance(rows, list) and rows, f"{name}: missing or empty"):
        return []
    factors = []
    for k, row in enumerate(rows):
        if not P.need(isinstance(row, list) and len(row) >= 2 and is_number(row[1]) and row[1] >= 0,
                      f"{name}: row {k} {row}"):
            return []
        factors.append(row[1])
    P.need(len(rows) >= LONGEST_TYPED - 2, f"{name}: {len(rows)} rows stop short of {LONGEST_TYPED}-letter words")
    P.need(all(a <= b for a, b in zip(factors, factors[1:])), f"{name}: a longer word gets a smaller bonus")
    P.need(factors[first_length - 3] == 0 and factors[-1] > 0, f"{name}: bonus {factors[first_length - 3]} for the "
                                                                f"shortest word or none at all")
    return factors


def check_grow_score(score, P):
    if not P.need(isinstance(score, dict), "grow score: not an object"):
        return None
    P.need(list(score) == [str(d) for d in range(1, LEVELS + 1)] + ["2LBonus", "3LBonus"],
           f"grow score: members {list(score)}")
    bases = {}
    P.need(all(isinstance(score.get(str(d)), dict) and list(score[str(d)]) == ["2Letter", "3Letter"]
               for d in range(1, LEVELS + 1)), "grow score: a level's members are not 2Letter, 3Letter")
    for mode in ("2Letter", "3Letter"):
        vals = [score.get(str(d), {}).get(mode) if isinstance(score.get(str(d)), dict) else None
                for d in range(1, LEVELS + 1)]
        if P.need(all(is_int(v) and v > 0 for v in vals), f"grow score: {mode} bases {vals}"):
            P.need(all(a < b for a, b in zip(vals, vals[1:])), f"grow score: {mode} bases do not rise: {vals}")
            bases[mode] = vals
    tables = {"2Letter": check_bonus_table("2LBonus", score.get("2LBonus"), 3, P),
              "3Letter": check_bonus_table("3LBonus", score.get("3LBonus"), 4, P)}
    if len(bases) == 2:
        P.need(all(b3 >= b2 for b2, b3 in zip(bases["2Letter"], bases["3Letter"])),
               "grow score: a three-letter seed's base below the two-letter one")
    for mode, factors in tables.items():
        for k, factor in enumerate(factors):
            for base in bases.get(mode, []):
                got, meant = grow_points(factor, base)
                P.need(got == meant, f"grow score: {mode} word of {k + 3} letters at base {base} scores {got} in "
                                     f"float, not {meant}")
    return bases, tables


def begun_counts(words, length):
    """How many words (longer than the seed) each beginning of `length` letters begins."""
    return Counter(w[:length] for w in words if len(w) > length)


def check_seed_pool(name, pool, length, common, accepted, P):
    """Returns {level: seeds}."""
    if not P.need(isinstance(pool, dict), f"{name}: not an object"):
        return {}
    P.need(list(pool) == ["TotalWords", "TotalDiffObjects"] + [str(d) for d in range(1, LEVELS + 1)],
           f"{name}: members {list(pool)}")
    P.need(pool.get("TotalDiffObjects") == LEVELS, f"{name}: TotalDiffObjects {pool.get('TotalDiffObjects')}")
    totals = pool.get("TotalWords")
    P.need(int_list(totals) and len(totals) == LEVELS, f"{name}: TotalWords {totals}")
    levels, seen = {}, set()
    for d in range(1, LEVELS + 1):
        seeds = pool.get(str(d))
        if not P.need(isinstance(seeds, list) and all(isinstance(s, str) for s in seeds), f"{name} {d}: not texts"):
            continue
        P.need(int_list(totals) and len(totals) == LEVELS and totals[d - 1] == len(seeds),
               f"{name} {d}: TotalWords does not give its size {len(seeds)}")
        P.need(len(seeds) >= 2 * GAMES_WITHOUT_REPEAT,
               f"{name} {d}: {len(seeds)} seeds, fewer than two a game for {GAMES_WITHOUT_REPEAT} games")
        bad = [s for s in seeds if len(s) != length or not s.isascii() or not s.isalpha() or not s.isupper()]
        P.need(not bad, f"{name} {d}: seeds not {length} upper-case letters: {bad[:5]}")
        twice = [s for s in seeds if s in seen]
        P.need(not twice and len(set(seeds)) == len(seeds), f"{name} {d}: seeds used twice: {twice[:5]}")
        seen.update(seeds)
        levels[d] = seeds
    # ranked: every seed of a level begins at least as many common words as any seed of a later level
    by_common, by_accepted = begun_counts(common, length), begun_counts(accepted, length)
    counts = {d: [by_common[s.lower()] for s in seeds] for d, seeds in levels.items()}
    for d in range(1, LEVELS):
        if counts.get(d) and counts.get(d + 1):
            P.need(min(counts[d]) >= max(counts[d + 1]),
                   f"{name}: level {d} has a seed of {min(counts[d])} common words, level {d + 1} one of "
                   f"{max(counts[d + 1])}")
    for d, seeds in levels.items():
        poor = [s for s in seeds if by_common[s.lower()] < MIN_COMMON_BEGUN]
        P.need(not poor, f"{name} {d}: seeds that begin too few common words: {poor}")
        if accepted:
            thin = [s for s in seeds if by_accepted[s.lower()] < MIN_DICTIONARY_BEGUN]
            P.need(not thin, f"{name} {d}: seeds that begin fewer than 20 dictionary words: {thin}")
    return levels


def check_grow_segments(segment, pools, P):
    if not P.need(isinstance(segment, dict), "grow segments: not an object"):
        return {}
    keys = list(segment)
    P.need(keys and keys[0] == "GameTime", f"grow segments: members begin {keys[:2]}")
    seconds = segment.get("GameTime")
    P.need(is_int(seconds) and 30 <= seconds <= 180, f"grow segments: GameTime {seconds} (whole seconds)")
    segs = {k: v for k, v in segment.items() if k != "GameTime"}
    P.need(segs and all(k.isdigit() and str(int(k)) == k for k in segs), f"grow segments: names {list(segs)[:5]}")
    for name, entries in segs.items():
        where = f"grow segment {name}"
        if not P.need(isinstance(entries, list) and len(entries) == 2, f"{where}: not two periods"):
            continue
        for p, entry in enumerate(entries):
            if not P.need(isinstance(entry, list) and len(entry) == 2 and entry[0] in (2, 3) and is_int(entry[0])
                          and int_list(entry[1]), f"{where} period {p}: not [letters, [levels]]: {entry}"):
                continue
            letters, levels = entry
            P.need(all(1 <= d <= LEVELS and d in pools.get(letters, {}) for d in levels),
                   f"{where} period {p}: levels {levels} without a {letters}-letter pool")
            if p == 0:
                # two-player rounds always deal the first period from the two-letter pool
                P.need(letters == 2, f"{where}: the first period has {letters} letters")
            if p == 1 and letters == 2:
                # a second two-letter seed is redrawn until it differs from the first
                P.need(all(len(set(pools.get(2, {}).get(d, []))) >= 2 for d in levels),
                       f"{where}: a level with fewer than two seeds for two two-letter periods")
    return segs


def grow_segment_level(entries):
    """The mean level of a segment's two periods, a three-letter period counting one level harder."""
    return sum(sum(e[1]) / len(e[1]) + (1 if e[0] == 3 else 0) for e in entries) / len(entries)


def check_grow(assets, accepted, common, P):
    score = load(assets, GROW + "Score.json", P)
    segment = load(assets, GROW + "Segment.json", P)
    two = load(assets, GROW + "GR_2LETTER.json", P)
    three = load(assets, GROW + "GR_3LETTER.json", P)
    skill = load(assets, GROW + "SkillTableNew.json", P)
    pools = {2: check_seed_pool("GR_2LETTER", two, 2, common, accepted, P) if two is not None else {},
             3: check_seed_pool("GR_3LETTER", three, 3, common, accepted, P) if three is not None else {}}
    segs = check_grow_segments(segment, pools, P) if segment is not None else {}
    scored = check_grow_score(score, P) if score is not None else None
    if skill is not None and scored and len(scored[0]) == 2 and scored[1]["3Letter"]:
        bases, tables = scored
        # a strong game: a dozen six-letter words a period, at the top level, with three-letter seeds
        six = grow_points(tables["3Letter"][3], bases["3Letter"][-1])[1]
        check_skill_table("grow skill table", skill, segs, 2 * 12 * six, P, grow_segment_level)


# --- Anagrams ---------------------------------------------------------------------------------------------

def shorter_words(letters: str, short):
    """The words of `short` (pairs of word and letter counts) that the letters can make."""
    bag, have = Counter(letters), set(letters)
    return [w for w, need in short if set(need) <= have and all(bag[c] >= n for c, n in need.items())]


def check_letter_points(points, accepted, P):
    if not P.need(isinstance(points, dict), "anagrams score: not an object"):
        return {}
    P.need(list(points) == list(LETTERS), f"anagrams score: members {list(points)}")
    P.need(all(is_int(points.get(c)) and 1 <= points[c] <= 10 for c in LETTERS),
           f"anagrams score: points outside 1..10: {points}")
    if accepted and all(is_int(points.get(c)) for c in LETTERS):
        often = Counter(c for w in accepted for c in w)
        order = sorted(LETTERS, key=lambda c: -often[c])
        # a rarer letter never scores less than a commoner one
        for a, b in zip(order, order[1:]):
            P.need(points[a] <= points[b], f"anagrams score: {b} is rarer than {a} but scores less")
    return points


def anagram_points(word, points, factor):
    total = sum(points.get(c, 0) for c in word) + (10 if len(word) == 6 else 0)
    return total * len(word) * factor


def check_letter_sets(content, common, six_letter, accepted, P):
    """Returns ({level: [the common shorter words of each set]}, {level: [entries]})."""
    if not P.need(isinstance(content, dict), "anagrams content: not an object"):
        return {}, {}
    P.need(list(content) == ["GameTime", "ScoreFactor", "TotalObjects"] + [str(d) for d in range(1, LEVELS + 1)],
           f"anagrams content: members {list(content)}")
    seconds, factor = content.get("GameTime"), content.get("ScoreFactor")
    P.need(is_int(seconds) and 30 <= seconds <= 300, f"anagrams content: GameTime {seconds}")
    P.need(is_int(factor) and factor >= 1, f"anagrams content: ScoreFactor {factor}")
    P.need(content.get("TotalObjects") == LEVELS, f"anagrams content: TotalObjects {content.get('TotalObjects')}")
    short = [(w, Counter(w)) for w in sorted(common) if len(w) < 6]
    ids, sets, counts, pools = set(), set(), {}, {}
    for d in range(1, LEVELS + 1):
        pool = content.get(str(d))
        if not P.need(isinstance(pool, list), f"anagrams level {d}: not an array"):
            continue
        P.need(len(pool) >= GAMES_WITHOUT_REPEAT, f"anagrams level {d}: {len(pool)} sets")
        counts[d], pools[d] = [], pool
        for entry in pool:
            where = f"anagrams level {d} entry {str(entry)[:40]}"
            if not P.need(isinstance(entry, list) and len(entry) == 7 and is_int(entry[0])
                          and all(isinstance(x, str) and len(x) == 1 and "A" <= x <= "Z" for x in entry[1:]),
                          f"{where}: not [id, six upper-case letters]"):
                continue
            P.need(entry[0] not in ids, f"{where}: id used twice")
            ids.add(entry[0])
            dealt = "".join(entry[1:]).lower()
            key = "".join(sorted(dealt))
            P.need(key not in sets, f"{where}: the same letters as another set")
            sets.add(key)
            answers = six_letter.get(key, [])
            P.need(answers, f"{where}: no common six-letter word in {dealt}")
            P.need(all(a in accepted for a in answers), f"{where}: the dictionary refuses {answers}")
            P.need(dealt not in accepted, f"{where}: dealt as the word {dealt}")
            shorter = shorter_words(dealt, short)
            P.need(len(shorter) >= MIN_SHORTER, f"{where}: only {len(shorter)} common shorter words")
            refused = [w for w in shorter if w not in accepted]
            P.need(not refused, f"{where}: the dictionary refuses {refused[:5]}")
            counts[d].append(shorter)
    P.need(len(ids) >= MIN_LETTER_SETS, f"anagrams: {len(ids)} letter sets, fewer than {MIN_LETTER_SETS}")
    # ranked: a set with fewer shorter words is never on an easier level than one with more
    for d in range(1, LEVELS):
        if counts.get(d) and counts.get(d + 1):
            low, high = min(map(len, counts[d])), max(map(len, counts[d + 1]))
            P.need(low >= high, f"anagrams: level {d} has a set of {low} shorter words, level {d + 1} one of {high}")
    return counts, pools


def check_anagram_segments(segment, levels_with_pool, P):
    if not P.need(isinstance(segment, dict) and segment, "anagrams segments: not an object"):
        return {}
    for name, value in segment.items():
        where = f"anagrams segment {name}"
        P.need(name.isdigit() and str(int(name)) == name, f"{where}: not a segment number")
        if P.need(isinstance(value, dict) and int_list(value.get("Difficultly")), f"{where}: no Difficultly list"):
            missing = [d for d in value["Difficultly"] if d not in levels_with_pool]
            P.need(not missing, f"{where}: levels {missing} have no letter sets")
    return segment


def check_anagrams(assets, accepted, common, P):
    content = load(assets, ANG + "Content.json", P)
    segment = load(assets, ANG + "Segment.json", P)
    score = load(assets, ANG + "Score.json", P)
    skill = load(assets, ANG + "SkillTableNew.json", P)
    six_letter = {}
    for w in common:
        if len(w) == 6:
            six_letter.setdefault("".join(sorted(w)), []).append(w)
    counts, pools = check_letter_sets(content, common, six_letter, accepted, P) if content is not None else ({}, {})
    segs = check_anagram_segments(segment, set(pools), P) if segment is not None else {}
    points = check_letter_points(score, accepted, P) if score is not None else {}
    factor = content.get("ScoreFactor") if isinstance(content, dict) else None
    if skill is not None and points and is_int(factor) and counts.get(LEVELS):
        # a strong game at the top level: a set's twenty best common shorter words and its six-letter word,
        # over the median set
        totals = []
        for entry, shorter in zip(pools[LEVELS], counts[LEVELS]):
            best = sorted((anagram_points(w, points, factor) for w in shorter), reverse=True)[:20]
            totals.append(sum(best) + anagram_points("".join(entry[1:]).lower(), points, factor))
        strong = sorted(totals)[len(totals) // 2]
        check_skill_table("anagrams skill table", skill, segs, strong, P,
                          lambda v: sum(v["Difficultly"]) / len(v["Difficultly"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    parser.add_argument("--scowl", type=Path, default=SCOWL)
    args = parser.parse_args()
    P = Problems()
    expected = scowl(args.scowl, 70, ("american", "british", "british_z"))
    common = scowl(args.scowl, 35, ("american", "british"))
    P.need(len(expected) > MIN_DICTIONARY and common, f"SCOWL lists under {args.scowl} missing")
    dictionary = load(args.assets, GROW + "Dictionary.json", P)
    accepted = check_dictionary(dictionary, expected, P) if dictionary is not None else set()
    check_grow(args.assets, accepted, common, P)
    check_anagrams(args.assets, accepted, common, P)
    for p in P.items[:60]:
        print("FAIL", p)
    if len(P.items) > 60:
        print(f"... and {len(P.items) - 60} more")
    print(f"{P.checks} checks, {len(P.items)} failed")
    return 1 if P.items or P.checks == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
