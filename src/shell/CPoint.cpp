// Whole-number point geometry. Floating results are truncated toward zero, as the class promises.

#include "shell/CPoint.h"

#include <algorithm>
#include <cmath>

namespace {
// Squares summed wide, so that far-apart points give their true length instead of an overflow.
double squaredLength(int dx, int dy) { return double(int64_t(dx) * dx + int64_t(dy) * dy); }
} // namespace

// The result is zero when the two directions are parallel or one has no length, and swapping them
// flips the sign. A->B of (2, 0) with M->N of (0, 3) gives 6. The line tests below rest on this.
int crossProduct2Vector(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N) {
    return (B.x - A.x) * (N.y - M.y) - (B.y - A.y) * (N.x - M.x);
}

bool isOneDimensionSegmentOverlap(int A, int B, int M, int N, int* S, int* E) {
    // Sorting the ends first makes the direction of each segment irrelevant: 5 to 1 against 3 to 8
    // gives the stretch 3 to 5.
    const int abMin = std::min(A, B), abMax = std::max(A, B);
    const int mnMin = std::min(M, N), mnMax = std::max(M, N);
    // The comparisons are strict, so segments that merely touch still overlap: 1 to 3 and 3 to 8
    // give S = E = 3. On false, S and E are left as they were.
    if (abMax < mnMin || mnMax < abMin)
        return false;
    if (S)
        *S = std::max(abMin, mnMin);
    if (E)
        *E = std::min(abMax, mnMax);
    return true;
}

int CPoint::angle(const CPoint& p, const CPoint& q) {
    // Dropping the sign of the cross product makes the angle unsigned. For (1, 0) and (0, 1) it is
    // atan2(1, 0), about 1.57, returned as 1.
    const int cross = p.x * q.y - p.y * q.x;
    return int(::atan2f(float(std::abs(cross)), float(dot(p, q))));
}

// Both sums are formed before the write, so dst may point at p or q. A null dst makes the call do
// nothing.
void CPoint::add(const CPoint& p, const CPoint& q, CPoint* dst) {
    if (dst)
        *dst = {p.x + q.x, p.y + q.y};
}

void CPoint::subtract(const CPoint& p, const CPoint& q, CPoint* dst) {
    if (dst)
        *dst = {p.x - q.x, p.y - q.y};
}

// The upper bound is applied last and wins if the bounds are crossed: x = 5 with min 10 and max 3
// becomes 10, then 3.
void CPoint::clamp(const CPoint& min, const CPoint& max) {
    if (x < min.x)
        x = min.x;
    if (x > max.x)
        x = max.x;
    if (y < min.y)
        y = min.y;
    if (y > max.y)
        y = max.y;
}

void CPoint::clamp(const CPoint& v, const CPoint& min, const CPoint& max, CPoint* dst) {
    if (!dst)
        return;
    *dst = v;
    dst->clamp(min, max);
}

// From (0, 0) to (3, 4) is 5, and to (1, 1) is 1, cut down from 1.41.
int CPoint::distance(const CPoint& other) const { return int(std::sqrt(squaredLength(other.x - x, other.y - y))); }

int CPoint::length() const { return int(std::sqrt(squaredLength(x, y))); }

void CPoint::normalize() {
    const double n = squaredLength(x, y);
    if (n == 1)
        return;
    const int l = int(std::sqrt(n));
    // Only the zero vector has a length below 1 here; leaving now avoids dividing by zero.
    if (l < 1)
        return;
    const int factor = int(1.0f / float(l)); // 1 for a length of 1, else 0
    x *= factor;
    y *= factor;
}

CPoint CPoint::getNormalized() const {
    CPoint p = *this;
    p.normalize();
    return p;
}

void CPoint::rotate(const CPoint& pivot, int angle) {
    // Both differences are taken before x is overwritten, because the new y still needs the old x.
    // Turning (10, 0) about the origin by 1 gives (5, 8).
    const double dx = x - pivot.x, dy = y - pivot.y;
    const double c = std::cos(double(angle)), s = std::sin(double(angle));
    x = int(c * dx - s * dy + pivot.x);
    y = int(s * dx + c * dy + pivot.y);
}

// Each axis is tested on its own and the limits count as equal: with a variance of 2, x = 10
// accepts 8 to 12. A negative variance matches nothing.
bool CPoint::fuzzyEquals(const CPoint& other, int variance) const {
    return x - variance <= other.x && other.x <= x + variance && y - variance <= other.y && other.y <= y + variance;
}

int CPoint::getAngle(const CPoint& other) const {
    const CPoint a = getNormalized(), b = other.getNormalized();
    return int(::atan2f(float(a.x * b.y - a.y * b.x), float(dot(a, b))));
}

CPoint CPoint::rotateByAngle(const CPoint& pivot, int angle) const {
    const int dx = x - pivot.x, dy = y - pivot.y;
    const int c = int(std::cos(float(angle))), s = int(std::sin(float(angle)));
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
}

bool CPoint::isLineIntersect(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N, int* S, int* T) {
    // Two equal points give no direction and so define no line. S and T are not written when the
    // result is false.
    if (A.equals(B) || M.equals(N))
        return false;
    // Zero means parallel or coinciding lines, which have no single crossing, and would be a zero
    // divisor below.
    const int denom = crossProduct2Vector(A, B, M, N);
    if (denom == 0)
        return false;
    // S counts steps of B - A from A, and T steps of N - M from M. For A (0, 0), B (1, 0), M (3,
    // -1), N (3, 0), S is 3 and T is 1, both meeting at (3, 0).
    if (S)
        *S = crossProduct2Vector(M, N, M, A) / denom;
    if (T)
        *T = crossProduct2Vector(A, B, M, A) / denom;
    return true;
}

bool CPoint::isLineParallel(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N) {
    if (A.equals(B) || M.equals(N))
        return false;
    // Parallel directions are not enough: A must also lie off the line M, N, so coinciding lines
    // are left to isLineOverlap().
    return crossProduct2Vector(A, B, M, N) == 0 && crossProduct2Vector(M, N, M, A) != 0 &&
           crossProduct2Vector(A, B, M, A) != 0;
}

bool CPoint::isLineOverlap(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N) {
    if (A.equals(B) || M.equals(N))
        return false;
    return crossProduct2Vector(A, B, M, N) == 0 &&
           (crossProduct2Vector(M, N, M, A) == 0 || crossProduct2Vector(A, B, M, A) == 0);
}

bool CPoint::isSegmentOverlap(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N, CPoint* S,
                              CPoint* E) {
    if (!isLineOverlap(A, B, M, N))
        return false;
    // Use S and E only after a true result. The x parts are written before y is tested, so two
    // separate stretches of one vertical line return false with x already filled in.
    return isOneDimensionSegmentOverlap(A.x, B.x, M.x, N.x, S ? &S->x : nullptr, E ? &E->x : nullptr) &&
           isOneDimensionSegmentOverlap(A.y, B.y, M.y, N.y, S ? &S->y : nullptr, E ? &E->y : nullptr);
}

bool CPoint::isSegmentIntersect(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N) {
    int s = 0, t = 0;
    return isLineIntersect(A, B, M, N, &s, &t) && s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

CPoint CPoint::getIntersectPoint(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N) {
    int s = 0, t = 0;
    // ZERO can also be a real crossing; a caller who must tell the two apart needs
    // isLineIntersect().
    if (!isLineIntersect(A, B, M, N, &s, &t))
        return ZERO;
    return {A.x + (B.x - A.x) * s, A.y + (B.y - A.y) * s};
}
