"""Number and letter series, made from rules by a seeded random source.

A series is a list of terms; a term is one or more components (a number, or letters counted A = 1 .. Z = 26),
each component following a rule of its own. The shown terms end in "?", and the options hold the right term and
three near misses. Before an item is kept, every simple rule we know is tried on each component's shown terms:
each rule that fits (with at least one term to spare) must predict the same next value, and no near miss may be
one of those predictions.
"""

from __future__ import annotations

from fractions import Fraction

LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
PRIMES = [2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97,
          101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191, 193, 197]
MAX_VALUE = 5000
MAX_TEXT = 60          # bytes of the joined question; two lines at most on the question label


# --- what a player might see in the shown terms -------------------------------------------------------------

def _diffs(s):
    return [b - a for a, b in zip(s, s[1:])]


def _constant(values):
    return all(v == values[0] for v in values)


def _continue_arith(s):
    d = _diffs(s)
    return s[-1] + d[0] if len(s) >= 3 and _constant(d) else None


def _continue_geo(s):
    if len(s) < 3 or any(v == 0 for v in s):
        return None
    r = [Fraction(b, a) for a, b in zip(s, s[1:])]
    return s[-1] * r[0] if _constant(r) else None


def _continue_poly(s, order):
    if len(s) < order + 2:
        return None
    rows = [list(s)]
    for _ in range(order):
        rows.append(_diffs(rows[-1]))
    if not _constant(rows[-1]):
        return None
    nxt = rows[-1][-1]
    for row in reversed(rows[:-1]):
        nxt = row[-1] + nxt
    return nxt


def _continue_diff_geo(s):
    d = _diffs(s)
    if len(s) < 4 or any(v == 0 for v in d):
        return None
    r = [Fraction(b, a) for a, b in zip(d, d[1:])]
    return s[-1] + d[-1] * r[0] if _constant(r) else None


def _continue_linrec(s):
    """t(k+1) = m t(k) + c."""
    if len(s) < 4:
        return None
    if s[1] == s[0]:
        return s[-1] if _constant(s) else None
    m = Fraction(s[2] - s[1], s[1] - s[0])
    c = s[1] - m * s[0]
    if all(s[i + 1] == m * s[i] + c for i in range(len(s) - 1)):
        return m * s[-1] + c
    return None


def _continue_sum(s, width, extra):
    """Each term the sum of the `width` before it (plus a constant when `extra`)."""
    need = width + (2 if extra else 1)
    if len(s) < need:
        return None
    c = s[width] - sum(s[:width]) if extra else 0
    if all(s[i] == sum(s[i - width:i]) + c for i in range(width, len(s))):
        return sum(s[-width:]) + c
    return None


def _continue_cycle(s, period):
    d = _diffs(s)
    if len(s) < period + 2:
        return None
    if all(d[i] == d[i - period] for i in range(period, len(d))):
        return s[-1] + d[len(d) - period]
    return None


def _continue_ratio_cycle(s):
    if len(s) < 4 or any(v == 0 for v in s):
        return None
    r = [Fraction(b, a) for a, b in zip(s, s[1:])]
    if all(r[i] == r[i - 2] for i in range(2, len(r))):
        return s[-1] * r[len(r) - 2]
    return None


def _continue_alt_ops(s):
    """Multiply and add in turn (either first)."""
    if len(s) < 4:
        return None
    out = set()
    for first_mul in (True, False):
        a = b = None
        ok = True
        for i in range(len(s) - 1):
            mul = (i % 2 == 0) == first_mul
            if mul:
                if s[i] == 0:
                    ok = False
                    break
                f = Fraction(s[i + 1], s[i])
                if a is None:
                    a = f
                elif a != f:
                    ok = False
                    break
            else:
                g = s[i + 1] - s[i]
                if b is None:
                    b = g
                elif b != g:
                    ok = False
                    break
        if ok and a is not None and b is not None:
            mul = ((len(s) - 1) % 2 == 0) == first_mul
            out.add(s[-1] * a if mul else s[-1] + b)
    return out or None


def _continue_second_order(s):
    """t(k) = a t(k-1) + b t(k-2), four numbers to fix, so five to see."""
    if len(s) < 5:
        return None
    det = s[1] * s[1] - s[0] * s[2]
    if det == 0:
        return None
    a = Fraction(s[2] * s[1] - s[0] * s[3], det)
    b = Fraction(s[1] * s[3] - s[2] * s[2], det)
    if all(s[k] == a * s[k - 1] + b * s[k - 2] for k in range(2, len(s))):
        return a * s[-1] + b * s[-2]
    return None


def _continue_ratio_arith(s):
    """Ratios that grow by a constant (x2, x3, x4 ...)."""
    if len(s) < 4 or any(v == 0 for v in s):
        return None
    r = [Fraction(b, a) for a, b in zip(s, s[1:])]
    dr = _diffs(r)
    if _constant(dr):
        return s[-1] * (r[-1] + dr[0])
    return None


def _continue_primes(s):
    if len(s) < 2 or s[0] not in PRIMES:
        return None
    i = PRIMES.index(s[0])
    if i + len(s) < len(PRIMES) and list(s) == PRIMES[i:i + len(s)]:
        return PRIMES[i + len(s)]
    return None


def _continue_diff_primes(s):
    d = _diffs(s)
    if len(s) < 3 or d[0] not in PRIMES:
        return None
    i = PRIMES.index(d[0])
    if i + len(d) < len(PRIMES) and d == PRIMES[i:i + len(d)]:
        return s[-1] + PRIMES[i + len(d)]
    return None


def _continue_interleaved(s):
    """Two series woven together; each part must show three terms, so that each part is confirmed."""
    if len(s) < 6:
        return None
    out = set()
    a, b = list(s[0::2]), list(s[1::2])
    nxt, other = (a, b) if len(s) % 2 == 0 else (b, a)
    # the sub-series that continues must fit; the other must fit too (two terms always do)
    for part_rule in (_sub_arith, _sub_geo):
        p = part_rule(nxt)
        if p is None:
            continue
        if _sub_arith(other) is not None or _sub_geo(other) is not None:
            out.add(p)
    return out or None


def _sub_arith(s):
    if len(s) < 2:
        return None
    d = _diffs(s)
    return s[-1] + d[0] if _constant(d) else None


def _sub_geo(s):
    if len(s) < 2 or any(v == 0 for v in s):
        return None
    r = [Fraction(b, a) for a, b in zip(s, s[1:])]
    return s[-1] * r[0] if _constant(r) else None


def predictions(shown, letter=False):
    """Every next value that some simple rule fitting the shown values gives (whole numbers only, and for a
    letter only A to Z: other values are no reading a player could give)."""
    s = list(shown)
    found = set()
    singles = [_continue_arith(s), _continue_geo(s), _continue_poly(s, 2), _continue_poly(s, 3),
               _continue_diff_geo(s), _continue_linrec(s), _continue_sum(s, 2, False), _continue_sum(s, 2, True),
               _continue_sum(s, 3, False), _continue_cycle(s, 2), _continue_cycle(s, 3), _continue_ratio_cycle(s),
               _continue_ratio_arith(s), _continue_primes(s), _continue_diff_primes(s), _continue_second_order(s)]
    for value in singles:
        if value is not None:
            found.add(value)
    for many in (_continue_alt_ops(s), _continue_interleaved(s)):
        if many:
            found |= many
    return {v for v in found if Fraction(v).denominator == 1 and (not letter or 1 <= v <= 26)}


# --- rules that make a component's whole series (shown terms and answer) -------------------------------------

def arith(a, d, n):
    return [a + i * d for i in range(n)]


def geo(a, r, n):
    return [a * r ** i for i in range(n)]


def growing(a, d, step, n):
    """Differences d, d + step, d + 2 step ..."""
    out = [a]
    for i in range(n - 1):
        out.append(out[-1] + d + i * step)
    return out


def cycle(a, steps, n):
    out = [a]
    for i in range(n - 1):
        out.append(out[-1] + steps[i % len(steps)])
    return out


def interleave(x, y, n):
    out = []
    for i in range(n):
        out.append(x[i // 2] if i % 2 == 0 else y[i // 2])
    return out


def linrec(a, m, c, n):
    out = [a]
    for _ in range(n - 1):
        out.append(out[-1] * m + c)
    return out


def sums(start, n, extra=0):
    out = list(start)
    while len(out) < n:
        out.append(sum(out[-len(start):]) + extra)
    return out[:n]


def alt_ops(a, mul, add, n, mul_first=True):
    out = [a]
    for i in range(n - 1):
        if (i % 2 == 0) == mul_first:
            out.append(out[-1] * mul)
        else:
            out.append(out[-1] + add)
    return out


def times_growing(a, k, n):
    out = [a]
    for i in range(n - 1):
        out.append(out[-1] * (k + i))
    return out


def diff_geo(a, d, r, n):
    out = [a]
    for i in range(n - 1):
        out.append(out[-1] + d * r ** i)
    return out


def powers(c, e, shift, n):
    return [(c + i) ** e + shift for i in range(n)]


def primes_from(i, n):
    return PRIMES[i:i + n]


def diff_primes(a, i, n):
    out = [a]
    for k in range(n - 1):
        out.append(out[-1] + PRIMES[i + k])
    return out


# --- the levels ----------------------------------------------------------------------------------------------
# Each maker returns (kind, components, shown) where kind is "n" (a number), "L" (letters) or "Ln" (a letter
# and a number), components lists one whole series per component, and shown is how many terms are shown.

def _letters_ok(series):
    return all(1 <= v <= 26 for v in series)


def _numbers_ok(series, allow_negative=False):
    return all((allow_negative or v >= 0) and abs(v) <= MAX_VALUE for v in series)


def _pick(rng, *makers):
    return rng.choice(makers)(rng)


# numbers

def n_arith_small(rng):
    n = 6
    return "n", [arith(rng.randint(1, 20), rng.randint(1, 5), n)], n - 1


def n_arith(rng):
    n = 6
    d = rng.choice([3, 4, 5, 6, 7, 8, 9, 10, 11, 12])
    if rng.random() < 0.4:
        return "n", [arith(rng.randint(5 * d, 8 * d + 20), -d, n)], n - 1
    return "n", [arith(rng.randint(1, 40), d, n)], n - 1


def n_arith_big(rng):
    n = 6
    d = rng.choice([11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 50, 75, 125])
    if rng.random() < 0.4:
        return "n", [arith(rng.randint(6 * d, 8 * d + 100), -d, n)], n - 1
    return "n", [arith(rng.randint(10, 300), d, n)], n - 1


def n_geo_small(rng):
    r = rng.choice([2, 2, 3])
    n = 6
    return "n", [geo(rng.randint(1, 6 if r == 2 else 3), r, n)], n - 1


def n_geo(rng):
    if rng.random() < 0.35:
        # halving towards the answer
        r = rng.choice([2, 3])
        n = 6
        end = rng.randint(1, 9 if r == 2 else 5)
        return "n", [list(reversed(geo(end, r, n)))], n - 1
    r = rng.choice([2, 3, 4])
    n = 6
    return "n", [geo(rng.randint(1, 4), r, n)], n - 1


def n_growing(rng):
    n = 6
    step = rng.choice([1, 1, 2])
    return "n", [growing(rng.randint(1, 30), rng.randint(1, 4), step, n)], n - 1


def n_growing_hard(rng):
    n = 6
    step = rng.choice([2, 3, 4, -2, -3])
    d = rng.randint(1, 6) if step > 0 else rng.randint(14, 24)
    return "n", [growing(rng.randint(5, 60), d, step, n)], n - 1


def n_cycle2(rng):
    n = 7
    a = rng.randint(2, 9)
    b = rng.choice([-1, -2, -3, -4, 1, 2]) if a > 4 else rng.choice([-1, 1])
    if a == b or a + b == 0:
        b = -1
    return "n", [cycle(rng.randint(5, 40), [a, b], n)], n - 1


def n_squares(rng):
    n = 6
    c = rng.randint(1, 7)
    return "n", [powers(c, 2, 0, n)], n - 1


def n_squares_shift(rng):
    n = 6
    c = rng.randint(1, 6)
    shift = rng.choice([-1, 1, 2, 3, -2, 5])
    return "n", [powers(c, 2, shift, n)], n - 1


def n_cubes(rng):
    n = 6
    return "n", [powers(rng.randint(1, 4), 3, rng.choice([0, 0, 1, -1]), n)], n - 1


def n_interleave(rng):
    n = 8
    x = arith(rng.randint(1, 30), rng.choice([1, 2, 3, 4, 5]), 4)
    y = arith(rng.randint(20, 60), rng.choice([-1, -2, -3, 2, 5, 10]), 4)
    return "n", [interleave(x, y, n)], n - 1


def n_interleave_geo(rng):
    n = 8
    x = arith(rng.randint(1, 20), rng.choice([2, 3, 4, 5, 6]), 4)
    y = geo(rng.randint(1, 5), rng.choice([2, 3]), 4)
    if rng.random() < 0.5:
        x, y = y, x
    return "n", [interleave(x, y, n)], n - 1


def n_linrec(rng):
    n = 6
    m = rng.choice([2, 2, 3])
    c = rng.choice([1, -1, 2, -2, 3]) if m == 2 else rng.choice([1, -1, 2])
    return "n", [linrec(rng.randint(2, 8), m, c, n)], n - 1


def n_linrec_hard(rng):
    n = 6
    m = rng.choice([2, 3, 4])
    c = rng.choice([-3, -4, 5, 4, -5, 6])
    return "n", [linrec(rng.randint(3, 7), m, c, n)], n - 1


def n_fib(rng):
    n = 7
    a = rng.randint(1, 6)
    return "n", [sums([a, rng.randint(a, a + 5)], n)], n - 1


def n_fib_extra(rng):
    n = 7
    return "n", [sums([rng.randint(1, 5), rng.randint(2, 7)], n, rng.choice([1, -1, 2]))], n - 1


def n_trib(rng):
    n = 7
    return "n", [sums([rng.randint(0, 2), rng.randint(1, 3), rng.randint(2, 4)], n)], n - 1


def n_diff_geo(rng):
    n = 6
    return "n", [diff_geo(rng.randint(1, 20), rng.randint(1, 3), rng.choice([2, 3]), n)], n - 1


def n_alt_ops(rng):
    n = 7
    return "n", [alt_ops(rng.randint(1, 6), rng.choice([2, 3]), rng.choice([1, 2, 3, 4, -1, -2, 5]), n,
                         rng.random() < 0.5)], n - 1


def n_times_growing(rng):
    n = 6
    return "n", [times_growing(rng.randint(1, 3), rng.randint(1, 3), n)], n - 1


def n_primes(rng):
    n = 7
    return "n", [primes_from(rng.randint(0, 14), n)], n - 1


def n_diff_primes(rng):
    n = 6
    return "n", [diff_primes(rng.randint(1, 30), rng.randint(0, 6), n)], n - 1


def n_cycle3(rng):
    n = 8
    steps = rng.sample([5, 4, 3, 2, -1, -2, -3, 6, 7], 3)
    return "n", [cycle(rng.randint(10, 40), steps, n)], n - 1


def n_poly3(rng):
    n = 7
    # differences that are squares or that grow by growing steps
    a = rng.randint(1, 20)
    c = rng.randint(1, 4)
    out = [a]
    for i in range(n - 1):
        out.append(out[-1] + (c + i) ** 2)
    return "n", [out], n - 1


# letters

def l_skip_small(rng):
    n = 6
    d = rng.choice([1, 2])
    return "L", [arith(rng.randint(1, 26 - d * (n - 1)), d, n)], n - 1


def l_skip(rng):
    n = 6
    d = rng.choice([2, 3, 4, -1, -2, -3])
    if d > 0:
        return "L", [arith(rng.randint(1, 26 - d * (n - 1)), d, n)], n - 1
    return "L", [arith(rng.randint(1 - d * (n - 1), 26), d, n)], n - 1


def l_skip_big(rng):
    n = 6
    d = rng.choice([4, 4, 5, -4, -5])
    if d > 0:
        return "L", [arith(rng.randint(1, 26 - d * (n - 1)), d, n)], n - 1
    return "L", [arith(rng.randint(1 - d * (n - 1), 26), d, n)], n - 1


def l_pairs(rng):
    n = 6
    d = rng.choice([2, 3, 4])
    a = rng.randint(1, 26 - d * (n - 1) - 1)
    gap = rng.choice([1, 1, 2])
    if a + gap + d * (n - 1) > 26:
        gap = 1
    return "L", [arith(a, d, n), arith(a + gap, d, n)], n - 1


def l_growing(rng):
    n = 6
    d = 1
    s = growing(rng.randint(1, 5), d, 1, n)
    if rng.random() < 0.4:
        s = [27 - v for v in s]
    return "L", [s], n - 1


def l_cycle2(rng):
    n = 7
    a, b = rng.choice([(2, -1), (3, -1), (3, -2), (1, 2), (4, -2), (2, 1), (1, 3)])
    return "L", [cycle(rng.randint(1, 8), [a, b], n)], n - 1


def l_mirror(rng):
    n = 6
    d = rng.choice([1, 1, 2, 3])
    a = rng.randint(1, 10 - d)
    first = arith(a, d, n)
    return "L", [first, [27 - v for v in first]], n - 1


def l_interleave(rng):
    n = 8
    x = arith(rng.randint(1, 8), rng.choice([1, 2, 3]), 4)
    y = arith(rng.randint(18, 26), rng.choice([-1, -2, -3]), 4)
    if rng.random() < 0.5:
        x, y = y, x
    return "L", [interleave(x, y, n)], n - 1


def l_two_rules(rng):
    n = 6
    first = arith(rng.randint(1, 10), rng.choice([1, 2, 3]), n)
    second = growing(rng.randint(1, 6), 1, 1, n)
    if rng.random() < 0.5:
        second = [27 - v for v in second]
    if rng.random() < 0.5:
        first, second = second, first
    return "L", [first, second], n - 1


def l_trios(rng):
    n = 6
    d = rng.choice([1, 2, 3])
    a = rng.randint(1, 26 - d * (n - 1))
    b_d = rng.choice([1, 2, -1, -2])
    b = rng.randint(1 - min(0, b_d) * (n - 1), 26 - max(0, b_d) * (n - 1))
    c = 27 - a - rng.randint(0, 2)
    if c - d * (n - 1) < 1:
        c = 26
    return "L", [arith(a, d, n), arith(b, b_d, n), arith(c, -d, n)], n - 1


def l_growing_hard(rng):
    n = 6
    step = rng.choice([1, 2])
    d = 1 if step == 2 else rng.choice([1, 2])
    s = growing(rng.randint(1, 4), d, step, n)
    if rng.random() < 0.5:
        s = [27 - v for v in s]
    return "L", [s], n - 1


def l_mirror_skips(rng):
    n = 6
    first = growing(rng.randint(1, 4), 1, 1, n)
    second = [27 - v for v in arith(rng.randint(1, 6), rng.choice([2, 3]), n)]
    return "L", [first, second], n - 1


# a letter and a number

def ln_simple(rng):
    n = 6
    letters = arith(rng.randint(1, 14), rng.choice([1, 2, 3]), n)
    numbers = arith(rng.randint(1, 9), rng.choice([1, 2, 3, 4, 5]), n)
    return "Ln", [letters, numbers], n - 1


def ln_squares(rng):
    n = 6
    c = rng.randint(1, 4)
    letters = arith(c, rng.choice([1, 1, 2]), n)
    numbers = powers(c, 2, 0, n) if rng.random() < 0.6 else geo(rng.randint(1, 3), 2, n)
    return "Ln", [letters, numbers], n - 1


def ln_hard(rng):
    n = 6
    letters = cycle(rng.randint(1, 8), rng.choice([[2, -1], [3, -1], [1, 2]]), n)
    numbers = linrec(rng.randint(1, 4), 2, rng.choice([1, -1, 2]), n) if rng.random() < 0.5 else \
        growing(rng.randint(1, 9), 1, rng.choice([1, 2]), n)
    return "Ln", [letters, numbers], n - 1


LEVELS = [
    # 1: one small constant step
    [n_arith_small, n_arith_small, l_skip_small],
    # 2: bigger steps, counting down, letters backwards
    [n_arith, n_arith, l_skip],
    # 3: doubling and trebling, letter pairs, three-digit steps
    [n_geo_small, n_arith_big, l_pairs, l_skip_big],
    # 4: steps that grow, letter skips that grow, larger ratios and halving
    [n_growing, n_geo, l_growing],
    # 5: two steps in turn, squares
    [n_cycle2, n_squares, l_cycle2],
    # 6: squares and cubes moved, mirrored letter pairs, steps growing faster or shrinking
    [n_squares_shift, n_cubes, n_growing_hard, l_mirror],
    # 7: two series woven together, multiply then add
    [n_interleave, n_linrec, l_interleave],
    # 8: each term from the two before, steps that double, a letter with a number
    [n_fib, n_diff_geo, ln_simple, n_linrec],
    # 9: multiply and add in turn, pairs of letters with two rules, letter and square
    [n_alt_ops, n_diff_geo, l_two_rules, ln_squares],
    # 10: primes, steps that are primes, growing multipliers, three steps in turn, letter trios
    [n_primes, n_diff_primes, n_times_growing, n_cycle3, l_trios],
    # 11: differences that are squares, sums of three, woven arithmetic and geometric, harder letters
    [n_poly3, n_trib, n_fib_extra, n_interleave_geo, l_growing_hard],
    # 12: everything harder at once
    [n_linrec_hard, n_cycle3, n_alt_ops, ln_hard, l_mirror_skips, n_poly3],
]


# --- items ---------------------------------------------------------------------------------------------------

def term_text(kind, values):
    if kind == "n":
        return str(values[0])
    if kind == "L":
        return "".join(LETTERS[v - 1] for v in values)
    return LETTERS[values[0] - 1] + str(values[1])


def _is_letter(kind, index):
    return kind == "L" or (kind == "Ln" and index == 0)


def _valid_component(kind, index, series):
    if _is_letter(kind, index):
        return _letters_ok(series)
    return _numbers_ok(series, allow_negative=False)


def _near_misses(rng, kind, comps, shown):
    """Plausible wrong next terms: the right term with one component nudged, or continued by a wrong reading."""
    right = [c[shown] for c in comps]
    candidates = []
    for ci, c in enumerate(comps):
        s = c[:shown]
        letter = kind == "L" or (kind == "Ln" and ci == 0)
        d_last = s[-1] - s[-2]
        nudges = [1, -1, 2, -2] if letter else [1, -1, 2, -2, d_last, -d_last, 10, -10, 3]
        wrong_readings = [s[-1] + d_last, s[-1] + 2 * d_last - (s[-2] - s[-3]) if len(s) > 2 else None]
        for v in [right[ci] + k for k in nudges] + wrong_readings:
            if v is None or v == right[ci] or v == s[-1]:
                continue
            t = list(right)
            t[ci] = v
            candidates.append(tuple(t))
    if len(comps) > 1:
        swapped = tuple(reversed(right))
        if kind == "L":
            candidates.append(swapped)
    rng.shuffle(candidates)
    out = []
    for t in candidates:
        ok = True
        for ci, v in enumerate(t):
            letter = kind == "L" or (kind == "Ln" and ci == 0)
            if letter and not 1 <= v <= 26:
                ok = False
            if not letter and (v < 0 or v > MAX_VALUE * 2):
                ok = False
        if ok and t != tuple(right) and t not in out:
            out.append(t)
    return out


def make_item(rng, level):
    """One series of the level, or None when the draw gave an unusable series."""
    kind, comps, shown = _pick(rng, *LEVELS[level - 1])
    if any(not _valid_component(kind, i, c) for i, c in enumerate(comps)):
        return None
    for i, c in enumerate(comps):
        if len(c) != shown + 1:
            return None
        found = predictions(c[:shown], _is_letter(kind, i))
        if found != {c[shown]}:
            return None                    # another rule reads the shown terms differently
    right = tuple(c[shown] for c in comps)
    misses = _near_misses(rng, kind, comps, shown)
    misses = [m for m in misses
              if all(m[i] not in predictions(comps[i][:shown], _is_letter(kind, i)) or m[i] == right[i]
                     for i in range(len(comps)))]
    if len(misses) < 3:
        return None
    terms = [term_text(kind, [c[i] for c in comps]) for i in range(shown)] + ["?"]
    options = [term_text(kind, right)] + [term_text(kind, m) for m in misses[:3]]
    if len(set(o.upper() for o in options)) != 4:
        return None
    if len(" ,  ".join(terms)) > MAX_TEXT:
        return None
    order = list(range(4))
    rng.shuffle(order)
    shuffled = [options[i] for i in order]
    answer = shuffled.index(options[0]) + 1
    return terms, answer, shuffled


def make_pools(rng, per_level, first_id, seen):
    """Pools "V1" ... of per_level items each; `seen` holds shown-term tuples already used anywhere."""
    pools = []
    next_id = first_id
    for level in range(1, len(LEVELS) + 1):
        pool = []
        tries = 0
        while len(pool) < per_level:
            tries += 1
            if tries > per_level * 4000:
                raise RuntimeError(f"level {level}: only {len(pool)} distinct series")
            item = make_item(rng, level)
            if item is None:
                continue
            terms, answer, options = item
            key = tuple(terms)
            if key in seen:
                continue
            seen.add(key)
            pool.append([next_id, terms, answer, options])
            next_id += 1
        pools.append(pool)
    return pools
