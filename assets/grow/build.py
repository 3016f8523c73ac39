"""Grow: the dictionary (shared with Anagrams), the seed pools, the periods of each segment, the points and
the skill table.

The dictionary is SCOWL's large list in American and British spelling, inflections included; names,
abbreviations, contractions and possessives are not in its word lists or are dropped by the plain a-z
pattern. One array per first letter, sorted by byte, each word once, so that a reader can search a
member by halving as well as by walking it.

Seeds are the beginnings of common words. A seed is ranked by how many common words begin with it (more
words: an easier seed); the ranked seeds are cut into ten levels of equal size, level 1 the easiest, and
each level's order is then shuffled with a fixed seed.
"""

from __future__ import annotations

from collections import Counter
from pathlib import Path

from qbassets.builder import load_module

pictures = load_module("grow_pictures", Path(__file__).resolve().parent / "pictures.py")

JSON_DIR = "Jsons/Grow"
LEVELS = 10

# The dictionary: every word a player may enter. Both games check words of three letters or more, and a
# Grow word holds at most 30 characters, so nothing outside those lengths is ever looked up.
DICTIONARY_SIZE = 70
DICTIONARY_SPELLINGS = ("american", "british", "british_z")
MIN_WORD, MAX_WORD = 3, 30

# Seeds are ranked over common words.
COMMON_SIZE = 35
COMMON_SPELLINGS = ("american", "british")
# A two-letter seed must begin at least this many common words, a three-letter seed this many.
MIN_WORDS_BEGUN = {2: 9, 3: 27}
# ... and at least this many words of the dictionary, so that a strong player never runs dry.
MIN_DICTIONARY_BEGUN = 20
# How many seeds each pool keeps (cut into LEVELS levels): two-letter seeds are few, so all that qualify.
POOL_SEEDS = {2: None, 3: 400}
# Beginnings that read badly on their own, shown alone in large letters.
SHUNNED_SEEDS = {"ass", "cum", "fag", "fuc", "fuk", "gay", "nig", "poo", "sex", "tit", "wee"}

PERIOD_SECONDS = 60

# Base points of a word by level, for two- and three-letter seeds.
BASE_2L = [10 + 5 * (level - 1) for level in range(1, LEVELS + 1)]
BASE_3L = [15 + 5 * (level - 1) for level in range(1, LEVELS + 1)]
# Bonus factor of a word of n letters: an eighth for every letter past three (a power-of-two fraction,
# so that factor x 100 is exact in float and the points never lose one to rounding). One row for every
# length up to the longest word a player can type, so a long word never falls off the table.
BONUS_STEP = 0.125


def bonus_rows(first_scored: int):
    """Rows for words of 3 to 30 letters; element 0 is the word length (the game does not read it)."""
    rows = []
    for n in range(3, MAX_WORD + 1):
        factor = BONUS_STEP * (n - first_scored) if n > first_scored else 0.0
        rows.append([n, factor])
    return rows


def score_table():
    """Score.json: the base points of each level by seed length, and the bonus rows of each seed length."""
    score = {}
    for level in range(1, LEVELS + 1):
        score[str(level)] = {"2Letter": BASE_2L[level - 1], "3Letter": BASE_3L[level - 1]}
    # A two-letter seed's shortest word (three letters) earns the base alone; a three-letter seed's (four).
    score["2LBonus"] = bonus_rows(3)
    score["3LBonus"] = bonus_rows(4)
    return score


def segments():
    """Two segments per skill level k: both periods with two-letter seeds, or a two-letter then a
    three-letter seed. The first period is always two letters, as a two-player round needs."""
    out = {}
    for k in range(1, LEVELS + 1):
        lower = sorted({max(1, k - 1), k})
        upper = sorted({k, min(LEVELS, k + 1)})
        out[str(2 * k - 1)] = [[2, lower], [2, upper]]
        out[str(2 * k)] = [[2, lower], [3, upper]]
    return out


def word_set(b, size, spellings, **options):
    found = set()
    for spelling in spellings:
        found.update(b.words(max_size=size, spelling=spelling, **options))
    return found


def rank_seeds(common, words, length):
    """Seeds of one length, most common words begun first; ties by letters."""
    begun = Counter(w[:length] for w in common if len(w) > length)
    accepted = Counter(w[:length] for w in words if len(w) > length)
    ranked = [s for s, n in begun.items() if n >= MIN_WORDS_BEGUN[length] and s not in SHUNNED_SEEDS
              and accepted[s] >= MIN_DICTIONARY_BEGUN]
    ranked.sort(key=lambda s: (-begun[s], s))
    keep = POOL_SEEDS[length]
    return ranked[:keep] if keep else ranked


def pool_file(rng, ranked):
    """Ten levels of equal size (the first levels take the remainder), each shuffled."""
    per, extra = divmod(len(ranked), LEVELS)
    levels, at = [], 0
    for d in range(LEVELS):
        size = per + (1 if d < extra else 0)
        level = [s.upper() for s in ranked[at:at + size]]
        at += size
        rng.shuffle(level)
        levels.append(level)
    doc = {"TotalWords": [len(level) for level in levels], "TotalDiffObjects": LEVELS}
    for d, level in enumerate(levels, 1):
        doc[str(d)] = level
    return doc


def skill_table(segs):
    """Ten levels of reference scores from 0, the last open-ended. A strong game finds twelve words a
    period of six letters at the top level with three-letter seeds; the ranges split that into ten."""
    six = int(bonus_rows(4)[6 - 3][1] * 100) + BASE_3L[-1]
    step = (2 * 12 * six) // LEVELS
    table = {"StartSkill": 1}
    for level in range(1, LEVELS + 1):
        low = (level - 1) * step
        high = level * step - 1 if level < LEVELS else 100000
        table[str(level)] = {"Ref Score": [low, high], "Segments": [2 * level - 1, 2 * level]}
    assert all(str(s) in segs for row in table.values() if isinstance(row, dict) for s in row["Segments"])
    return table


def build(b):
    words = word_set(b, DICTIONARY_SIZE, DICTIONARY_SPELLINGS, min_length=MIN_WORD, max_length=MAX_WORD)
    dictionary = {}
    for letter in "abcdefghijklmnopqrstuvwxyz":
        dictionary[letter.upper()] = sorted(w for w in words if w[0] == letter)
    b.json(f"{JSON_DIR}/Dictionary.json", dictionary, indent=None)

    common = word_set(b, COMMON_SIZE, COMMON_SPELLINGS, min_length=MIN_WORD)
    rng = b.rng("grow seeds v1")
    b.json(f"{JSON_DIR}/GR_2LETTER.json", pool_file(rng, rank_seeds(common, words, 2)))
    b.json(f"{JSON_DIR}/GR_3LETTER.json", pool_file(rng, rank_seeds(common, words, 3)))

    segs = segments()
    b.json(f"{JSON_DIR}/Segment.json", {"GameTime": PERIOD_SECONDS, **segs}, indent=None)

    score = score_table()
    b.json(f"{JSON_DIR}/Score.json", score)

    b.json(f"{JSON_DIR}/SkillTableNew.json", skill_table(segs))

    # The how-to-play points are worked out from the table shipped beside them.
    pictures.build_pictures(b, score)
