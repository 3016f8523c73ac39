"""Anagrams: the letter sets of every level, the levels each segment deals from, the letter points and the
skill table. Words are checked against Grow's dictionary, which is built with the same SCOWL lists.

A letter set is the six letters of a very common six-letter word. Its shorter words (three to five
letters, common ones) are counted; a set with many is easy, one with few is hard. The candidates are
ranked by that count and cut into ten bands, level 1 the richest, and each level takes an even spread of
its band. The letters are dealt in a shuffled order that spells no word.
"""

from __future__ import annotations

import math
from collections import Counter

JSON_DIR = "Jsons/Anagrams"
LEVELS = 10
SETS_PER_LEVEL = 40
GAME_SECONDS = 90
SCORE_FACTOR = 1

DICTIONARY_SIZE = 70                      # as Grow's dictionary
DICTIONARY_SPELLINGS = ("american", "british", "british_z")
TARGET_SIZE = 20                          # the six-letter word of a set is one of the commonest
COMMON_SIZE = 35                          # its shorter words are counted among common ones
COMMON_SPELLINGS = ("american", "british")
MIN_SHORTER = 15                          # every set has at least this many common shorter words
# Words not to be dealt as the answer of a round.
SHUNNED_TARGETS = {"bitchy", "crappy", "damned", "killer", "murder", "racism", "racist", "rapist", "sexist", "sexual",
                   "stupid"}


def word_set(b, size, spellings, **options):
    found = set()
    for spelling in spellings:
        found.update(b.words(max_size=size, spelling=spelling, **options))
    return found


def dictionary_words(b):
    """The dictionary (built as Grow's): the letter points are counted over it and no dealt order spells one of
    its words. The how-to-play pictures count their points over it through this too."""
    return word_set(b, DICTIONARY_SIZE, DICTIONARY_SPELLINGS, min_length=3, max_length=30)


def fits(bag: Counter, word: str) -> bool:
    need = Counter(word)
    return all(bag[ch] >= n for ch, n in need.items())


def letter_points(dictionary):
    """1 for the commonest letter of the dictionary, one and a half more for every halving of how often a
    letter occurs, at most 10."""
    counts = Counter(ch for w in dictionary for ch in w)
    top = max(counts.values())
    points = {}
    for ch in "abcdefghijklmnopqrstuvwxyz":
        points[ch] = min(10, 1 + round(1.5 * math.log2(top / counts[ch])))
    return points


def candidates(targets, common):
    """(letters, answer, shorter words) for each letter set, one per set of letters."""
    short = [w for w in common if len(w) < 6]
    seen, out = set(), []
    for word in sorted(targets):
        key = "".join(sorted(word))
        if key in seen or word in SHUNNED_TARGETS:
            continue
        seen.add(key)
        bag = Counter(word)
        shorter = [w for w in short if fits(bag, w)]
        if len(shorter) >= MIN_SHORTER:
            out.append((key, word, shorter))
    return out


def deal_order(rng, word, dictionary):
    """The letters of word shuffled until they spell no dictionary word."""
    letters = list(word)
    for _ in range(200):
        rng.shuffle(letters)
        if "".join(letters) not in dictionary:
            return letters
    raise ValueError(f"no order of {word} spells a non-word")


def score_of(word, points):
    base = sum(points[ch] for ch in word) + (10 if len(word) == 6 else 0)
    return base * len(word) * SCORE_FACTOR


def build(b):
    dictionary = dictionary_words(b)
    common = word_set(b, COMMON_SIZE, COMMON_SPELLINGS, min_length=3, max_length=6)
    targets = word_set(b, TARGET_SIZE, COMMON_SPELLINGS, min_length=6, max_length=6)
    points = letter_points(dictionary)

    ranked = candidates(targets, common)
    ranked.sort(key=lambda c: (-len(c[2]), c[0]))
    rng = b.rng("anagrams sets v1")
    per, extra = divmod(len(ranked), LEVELS)
    content = {"GameTime": GAME_SECONDS, "ScoreFactor": SCORE_FACTOR, "TotalObjects": LEVELS}
    at, chosen = 0, []
    for d in range(1, LEVELS + 1):
        band = ranked[at:at + per + (1 if d <= extra else 0)]
        at += len(band)
        if len(band) < SETS_PER_LEVEL:
            raise ValueError(f"level {d}: only {len(band)} letter sets")
        # an even spread over the band, from its richest to its poorest
        picked = [band[(i * len(band)) // SETS_PER_LEVEL] for i in range(SETS_PER_LEVEL)]
        rng.shuffle(picked)
        pool = []
        for i, (_, word, shorter) in enumerate(picked, 1):
            pool.append([d * 1000 + i] + [ch.upper() for ch in deal_order(rng, word, dictionary)])
        content[str(d)] = pool
        chosen.append(picked)
    b.json(f"{JSON_DIR}/Content.json", content, indent=None)

    # Segment k deals mostly from level k, now and then from its neighbours.
    segments = {}
    for k in range(1, LEVELS + 1):
        segments[str(k)] = {"Difficultly": [max(1, k - 1), k, k, min(LEVELS, k + 1)]}
    b.json(f"{JSON_DIR}/Segment.json", segments)
    b.json(f"{JSON_DIR}/Score.json", points)

    # A strong game: at the top level, the twenty best common words of a set and its six-letter word,
    # taken over the median set. The ranges split that into ten, from 0, the last open-ended.
    totals = sorted(sum(sorted((score_of(w, points) for w in shorter), reverse=True)[:20])
                    + score_of(word, points) for _, word, shorter in chosen[-1])
    step = totals[len(totals) // 2] // LEVELS
    table = {"StartSkill": 1}
    for level in range(1, LEVELS + 1):
        high = level * step - 1 if level < LEVELS else 100000
        table[str(level)] = {"Ref Score": [(level - 1) * step, high], "Segments": [level]}
    b.json(f"{JSON_DIR}/SkillTableNew.json", table)
