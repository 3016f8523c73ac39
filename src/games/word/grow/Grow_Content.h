#pragma once
/// Grow's packaged files, read once into plain values: the points (base points per level and letter count,
/// and a bonus table per letter count by word length), the periods of each segment (the letter count and the
/// candidate levels of each of the two periods, and the period length), the two seed pools (two- and
/// three-letter seeds by level) and the shared word list. Levels count from 1; times are seconds.

#include "games/word/Dictionary.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::grow {

inline constexpr const char* kScoreFile = "Jsons/Grow/Score.json";
inline constexpr const char* kSegmentFile = "Jsons/Grow/Segment.json";
inline constexpr const char* kTwoLetterFile = "Jsons/Grow/GR_2LETTER.json";
inline constexpr const char* kThreeLetterFile = "Jsons/Grow/GR_3LETTER.json";

/// One period of a segment: its letter count (the last element that is not the level list) and the levels
/// its seed is drawn from (element 1). `counts` keeps every element other than the level list, in order: a
/// two-player round lists them all as its letter counts.
struct Grow_PeriodEntry {
    int letters = 0;
    std::vector<int> levels;
    std::vector<int> counts;
};

/// A seed pool: the seeds of each level, and the size of each level's pool as the progress document counts it
/// (the level's array where there is one, else its "TotalWords" entry), for levels 1 to the file's level count.
struct Grow_Pool {
    std::map<int, std::vector<std::string>> seeds; ///< levels whose member is an array
    std::vector<int> sizes;                        ///< by level - 1

    /// The seeds of a level when it has at least one.
    const std::vector<std::string>* level(int level) const;
    /// Of `levels`, in their order, those that have seeds.
    std::vector<int> servable(const std::vector<int>& levels) const;
    /// Every level with seeds, in order.
    std::vector<int> allServable() const;
};

struct Grow_Points {
    bool hasTwo = false, hasThree = false;
    int two = 0, three = 0;
};

struct Grow_Content {
    float periodSeconds = 0;
    std::map<int, std::vector<Grow_PeriodEntry>> segments;
    Grow_Pool two, three;
    std::map<int, Grow_Points> points;
    std::vector<std::vector<float>> bonusTwo, bonusThree;
    std::shared_ptr<const word::Dictionary> dictionary;

    /// Reads the files in the game's order (points, segments, word list, two-letter and three-letter seeds);
    /// nothing when one is missing or damaged, with its name in `failed`. The round creator (`forCreator`)
    /// reads only the segments and the two pools.
    static std::optional<Grow_Content> load(std::string* failed, bool forCreator = false);

    const Grow_Pool& pool(int letters) const { return letters == 3 ? three : two; }
    /// Period `p` of a segment; null when the segment or the period is not there.
    const Grow_PeriodEntry* period(int segment, int p) const;
    /// Base points of a word at a level in a period of that letter count; 0 when the level has none.
    int basePoints(int level, int letters) const;
    /// The bonus factor of a word of n characters: element 1 of row n - 3 of the letter count's table, 0
    /// outside the table.
    float bonusFactor(size_t n, int letters) const;
};

} // namespace quibbet::grow
