// Shuffles and range picks.

#include "shell/ShufflingClass.h"

#include "engine/Platform.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Shared by all randomShuffle overloads. It shuffles positions and copies each element once at the
// end, which spares repeated moves of strings and inner lists; whatever `out` already holds stays
// in front.
template <class T> void shuffleInto(const std::vector<T>& values, std::vector<T>& out) {
    const size_t n = values.size();
    if (n == 0)
        return;
    std::vector<size_t> index(n);
    for (size_t k = 0; k < n; ++k)
        index[k] = k;
    // Makes n * n swaps, 25 for five values; a swap of a position with itself changes nothing. The
    // early return for an empty list also keeps % n from dividing by zero.
    for (size_t round = 0; round < n * n; ++round) {
        size_t i = eng::random::next32() % n;
        size_t j = eng::random::next32() % n;
        std::swap(index[i], index[j]);
    }
    for (size_t k = 0; k < n; ++k)
        out.push_back(values[index[k]]);
}

template <class T> std::vector<T> shuffled(const std::vector<T>& values) {
    std::vector<T> out;
    shuffleInto(values, out);
    return out;
}

} // namespace

ShufflingClass* ShufflingClass::m_PtrShufflingClass = nullptr;

// m_PtrShufflingClass stays null until the first call here, so go through this method rather than
// the pointer.
ShufflingClass* ShufflingClass::getInstance() {
    if (!m_PtrShufflingClass) {
        static ShufflingClass instance;
        m_PtrShufflingClass = &instance;
    }
    return m_PtrShufflingClass;
}

std::vector<int> ShufflingClass::randomShuffle(const std::vector<int>& v) { return shuffled(v); }
std::vector<std::vector<int>> ShufflingClass::randomShuffle(const std::vector<std::vector<int>>& v) {
    return shuffled(v);
}
std::vector<eng::Vec2> ShufflingClass::randomShuffle(const std::vector<eng::Vec2>& v) { return shuffled(v); }
std::vector<std::string> ShufflingClass::randomShuffle(const std::vector<std::string>& v) { return shuffled(v); }
void ShufflingClass::randomShuffle(const std::vector<int>& v, std::vector<int>& out) { shuffleInto(v, out); }
void ShufflingClass::randomShuffle(const std::vector<std::vector<int>>& v, std::vector<std::vector<int>>& out) {
    shuffleInto(v, out);
}
void ShufflingClass::randomShuffle(const std::vector<eng::Vec2>& v, std::vector<eng::Vec2>& out) {
    shuffleInto(v, out);
}
void ShufflingClass::randomShuffle(const std::vector<std::string>& v, std::vector<std::string>& out) {
    shuffleInto(v, out);
}

std::vector<int> ShufflingClass::shuffleForRange(int a, int b, int count) {
    const int lo = std::min(a, b), hi = std::max(a, b);
    // More values than the range holds can never be drawn distinct: give the whole range instead of
    // drawing for ever.
    const long long available = (long long)hi - lo + 1;
    // A negative count is raised to 0 and gives an empty list.
    const size_t wanted = size_t(std::clamp<long long>(count, 0, available));
    std::vector<int> result;
    // Repeats are drawn again and not stored, so the list stays distinct and in the order drawn.
    while (result.size() < wanted) {
        int v = eng::random::range(lo, hi);
        if (std::find(result.begin(), result.end(), v) == result.end())
            result.push_back(v);
    }
    return result;
}

// The count b + 1 covers the whole range when 0 <= a <= b, since shuffleForRange cuts it to what
// exists: 1 to 5 asks for 6 and gets all 5. An excluded value outside the range removes nothing.
std::vector<int> ShufflingClass::shuffleForRangeWithExclusionNum(int a, int b, int excluded) {
    std::vector<int> drawn = shuffleForRange(a, b, b + 1);
    std::erase(drawn, excluded);
    return drawn;
}

std::vector<int> ShufflingClass::shuffleArrayWithExclusionNum(std::vector<int> values, int excluded) {
    std::erase(values, excluded);
    return values;
}

// Draws a rank among the values that are left, then steps it past the exclusions, so no redraw is
// needed. For 1 to 5 without 2 and 4 the span is 3: a draw of 0 stays at 1, a draw of 1 starts at
// 2 and moves to 3, and a draw of 2 starts at 3 and moves past both to 5. The exclusions must be
// distinct and lie within the range for the span to be right.
int ShufflingClass::getRandomWithExclusion(int lo, int hi, const std::vector<int>& exclusions) {
    const long long span = std::llabs((long long)hi + 1 - lo - (long long)exclusions.size());
    // With as many exclusions as values there is nothing to draw from; stay at the bottom of the range.
    int v = lo + (span == 0 ? 0 : int(eng::random::next32() % uint64_t(span)));
    // Stopping at the first larger exclusion relies on their ascending order; in an unsorted list
    // a later match would be missed.
    for (int e : exclusions) {
        if (e > v)
            break;
        ++v;
    }
    return v;
}

// No random draw takes place. Both lists are taken by value, so the caller's own stay as they are.
std::vector<int> ShufflingClass::shuffleForRangeWithExclusion(std::vector<int> values, std::vector<int> exclusions) {
    std::erase_if(values,
                  [&](int v) { return std::find(exclusions.begin(), exclusions.end(), v) != exclusions.end(); });
    return values;
}
