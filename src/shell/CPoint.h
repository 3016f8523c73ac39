#pragma once
/// A 2-D point of whole numbers with vector and line geometry. All arithmetic is 32-bit integer
/// arithmetic; where a step goes through floating point, the result is truncated toward zero.

class CPoint {
public:
    int x = 0, y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int x_, int y_) : x(x_), y(y_) {}

    static const CPoint ZERO, ONE, UNIT_X, UNIT_Y;

    /// The unsigned angle between two vectors in whole radians (0 to 3).
    static int angle(const CPoint& p, const CPoint& q);
    static int dot(const CPoint& p, const CPoint& q) { return p.x * q.x + p.y * q.y; }
    static void add(const CPoint& p, const CPoint& q, CPoint* dst);
    static void subtract(const CPoint& p, const CPoint& q, CPoint* dst);
    void clamp(const CPoint& min, const CPoint& max);
    static void clamp(const CPoint& v, const CPoint& min, const CPoint& max, CPoint* dst);
    int distance(const CPoint& other) const;
    int length() const;
    void normalize();
    CPoint getNormalized() const;
    /// Turns the point about the pivot by whole radians.
    void rotate(const CPoint& pivot, int angle);
    void set(const int* p) {
        x = p[0];
        y = p[1];
    }
    bool equals(const CPoint& other) const { return x == other.x && y == other.y; }
    bool operator==(const CPoint& other) const { return equals(other); }
    bool fuzzyEquals(const CPoint& other, int variance) const;
    /// The signed angle from this vector to the other, in whole radians.
    int getAngle(const CPoint& other) const;
    CPoint rotateByAngle(const CPoint& pivot, int angle) const;

    // Lines through A, B and M, N; S and T are the integer parameters along them.
    static bool isLineIntersect(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N, int* S = nullptr,
                                int* T = nullptr);
    static bool isLineParallel(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N);
    static bool isLineOverlap(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N);
    static bool isSegmentOverlap(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N,
                                 CPoint* S = nullptr, CPoint* E = nullptr);
    static bool isSegmentIntersect(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N);
    static CPoint getIntersectPoint(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N);
};

inline constexpr CPoint CPoint::ZERO{0, 0};
inline constexpr CPoint CPoint::ONE{1, 1};
inline constexpr CPoint CPoint::UNIT_X{1, 0};
inline constexpr CPoint CPoint::UNIT_Y{0, 1};

/// The cross product of A->B and M->N.
int crossProduct2Vector(const CPoint& A, const CPoint& B, const CPoint& M, const CPoint& N);
/// Whether [A, B] and [M, N] (either way round) share a point; S and E receive the shared stretch.
bool isOneDimensionSegmentOverlap(int A, int B, int M, int N, int* S, int* E);
