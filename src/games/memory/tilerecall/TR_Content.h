#pragma once
/// Daza Rarozo's packaged files, read once into plain values: the content file (a pool of boards per
/// difficulty, the lives, the display time of each pattern size), the sets file (the difficulties a game
/// plays, level by level) and the score file (points per difficulty, the life bonus and the game's time).
/// Difficulties count from 1; times are seconds.
///
/// A board record is [N, t1, ..., tk]: an N x N board whose tiles t1 ... tk (numbered from 1, row by row
/// from the top left of the unturned board) light up as the pattern.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::tilerecall {

inline constexpr const char* kContentFile = "Jsons/TileRecall/TileRecallContentJSON.json";
inline constexpr const char* kSetsFile = "Jsons/TileRecall/TileRecallContentSetsJSON.json";
inline constexpr const char* kScoreFile = "Jsons/TileRecall/Score.json";

/// One of an item's boards; the round draws one of them.
struct TR_Variant {
    int id = 0;
    std::vector<int> board; ///< [N, t1, ..., tk]; empty when the file holds none
};

/// An item of a pool: its variants. An item is known by the id of its first variant.
using TR_Item = std::vector<TR_Variant>;

struct TR_Set {
    int id = 0;
    std::vector<int> difficulties; ///< one entry per level
};

struct TR_Content {
    int difficulties = 10;
    int lives = 0;
    float startFlipTime = 1;                      ///< the factor on every display time
    std::vector<std::pair<int, float>> flipTimes; ///< (pattern tiles, seconds), first match counts
    std::map<int, std::vector<TR_Item>> pools;    ///< by difficulty, for every pool member of the file
    /// For difficulties 1 to `difficulties`: the pool's length, or "TotalQuestions" where the pool is absent.
    std::vector<int> poolSizes;
    std::vector<TR_Set> sets;
    std::vector<int> lifeBonus;
    std::vector<int> scores; ///< points, by difficulty - 1
    float gameTime = 0;      ///< seconds of the whole game's bar

    /// Reads the content, sets and score files; nothing when one of them is missing or damaged, with its
    /// name in `failed`. `afterContent` runs once the content file is read (its pool sizes known) and before
    /// the sets file is: the single-player game reads its progress there.
    static std::optional<TR_Content> load(std::string* failed,
                                          const std::function<void(const TR_Content&)>& afterContent = {});

    /// The pool of a difficulty when it is present and not empty.
    const std::vector<TR_Item>* pool(int difficulty) const;
    /// Seconds a pattern of `tiles` tiles is shown, before the factor; nothing when no pair names that size.
    std::optional<float> flipTime(int tiles) const;
    /// Points of a level of a difficulty; 0 outside the table.
    int points(int difficulty) const;
};

/// Whether a board record can be played: a side of 2 to 16 and 1 to N x N − 1 distinct tiles on it.
bool playableBoard(const std::vector<int>& board);

} // namespace quibbet::tilerecall
