#pragma once
/// Random orderings and picks for the games and the two-player rounds. Shuffles draw from the quick 32-bit
/// source, range picks from the shared Mersenne Twister. Every operation returns a new list.

#include "engine/Types.h"

#include <string>
#include <vector>

class ShufflingClass {
public:
    static ShufflingClass* getInstance();

    /// A random reordering of a copy of the values.
    std::vector<int> randomShuffle(const std::vector<int>& values);
    std::vector<std::vector<int>> randomShuffle(const std::vector<std::vector<int>>& values);
    std::vector<eng::Vec2> randomShuffle(const std::vector<eng::Vec2>& values);
    std::vector<std::string> randomShuffle(const std::vector<std::string>& values);
    /// The same, appended to `out`.
    void randomShuffle(const std::vector<int>& values, std::vector<int>& out);
    void randomShuffle(const std::vector<std::vector<int>>& values, std::vector<std::vector<int>>& out);
    void randomShuffle(const std::vector<eng::Vec2>& values, std::vector<eng::Vec2>& out);
    void randomShuffle(const std::vector<std::string>& values, std::vector<std::string>& out);

    /// `count` distinct values of the closed range between a and b (either may be the larger), in the order
    /// drawn. Asked for more than the range holds, it gives the whole range in random order.
    std::vector<int> shuffleForRange(int a, int b, int count);
    /// All of the range a..b in random order, without `excluded`.
    std::vector<int> shuffleForRangeWithExclusionNum(int a, int b, int excluded);
    /// The values in their order without those equal to `excluded`.
    std::vector<int> shuffleArrayWithExclusionNum(std::vector<int> values, int excluded);
    /// A random value of lo..hi that skips the (ascending) exclusions.
    int getRandomWithExclusion(int lo, int hi, const std::vector<int>& exclusions);
    /// The values in their order without those that occur in `exclusions`.
    std::vector<int> shuffleForRangeWithExclusion(std::vector<int> values, std::vector<int> exclusions);

    static ShufflingClass* m_PtrShufflingClass;

private:
    ShufflingClass() = default;
};
