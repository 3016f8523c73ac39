#pragma once
/// Memory Sequence's packaged files and its list of rounds. One content set is drawn per game; it names the
/// levels to play in order and how many rounds each gets, and every round draws fresh numbers from its
/// level's ranges. The single-player game, the two-player game (from another device's document or drawn
/// here) and the round creator all compose here. Times are seconds.

#include "games/kit/RoundDocument.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quibbet::memorysequence {

inline constexpr const char* kScoreFile = "Jsons/MemorySequence/MemorySequence_ScoreJSON.json";
inline constexpr const char* kSetsFile = "Jsons/MemorySequence/MemorySequence_ContentSetsJSON.json";
inline constexpr const char* kContentFile = "Jsons/MemorySequence/MemorySequence_ContentJSON.json";

/// A level: how many numbers each range position gives, the show-time factor, and per position the ranges
/// one of which is drawn each round.
struct MSQ_Level {
    int count = 0;
    float flipFactor = 0;
    std::vector<std::vector<std::pair<int, int>>> positions;
};

/// A content set: its id and its entries [level, rounds, ...].
struct MSQ_Set {
    int id = 0;
    std::vector<std::vector<int>> entries;
    std::vector<int> levels() const;
    /// Every value after the first of every entry, in order.
    std::vector<int> roundCounts() const;
};

struct MSQ_Content {
    std::vector<int> points; ///< by entry position (empty unless the score file is a list)
    bool pointsList = false;
    std::vector<MSQ_Set> sets;
    int lives = 0;
    float gameTime = 0, flipTime = 0;
    std::vector<int> lifeBonus;
    std::map<int, MSQ_Level> levels;

    /// Reads the files (with `withScores` false the score file is not read); nothing when one is missing or
    /// damaged, with its name in `failed`.
    static std::optional<MSQ_Content> load(std::string* failed, bool withScores = true);
    const MSQ_Level* level(int l) const;
};

struct MSQ_Row {
    std::vector<int> numbers;
    float flipFactor = 0;
    int points = 0;
    int level = 0;
    std::vector<int> levelAndRanges; ///< the level, then both ends of every range drawn
};

struct MSQ_Game {
    int setPosition = 0;
    int setId = 0;
    std::vector<int> levels;
    std::vector<MSQ_Row> rows;

    /// The single-player game: a set drawn at random, a level's rounds counted by the set's entry at the
    /// level's own place.
    static MSQ_Game compose(const MSQ_Content& content);
    /// The two-player game: a set drawn at random, or the one another device's document names (the first
    /// when it names none; its numbers taken round by round where they can be used, drawn otherwise).
    static MSQ_Game composeForTwo(const MSQ_Content& content, const kit::RoundDocument* document);

    /// {"Cont_Set_Index":[e],"m_Random_Data_Array":[[...],...]}.
    std::string document() const;
};

/// count distinct values of the closed range between a and b in draw order, after one draw that is thrown
/// away; never more than the range holds.
std::vector<int> shuffleForRange(int a, int b, int count);
/// Appends a random order of `in` to `out`: n passes of n swaps.
void randomShuffle(const std::vector<int>& in, std::vector<int>& out);
std::vector<int> randomShuffle(const std::vector<int>& in);

/// The host's request for a two-player round of Memory Sequence: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForPopAll(int game, const std::string& text);

} // namespace quibbet::memorysequence
