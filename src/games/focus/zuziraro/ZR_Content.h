#pragma once
/// Zuzi Raro's packaged files, read once into plain values: the score file (points by the number of categories
/// on screen, the streak bonuses and their thresholds, the life bonus) and the content file (the image sets and
/// the picture file of each key, the question stacks of each phase and the sets that string them together, the
/// lives and the game time). A phase is the part of the game with 2, 3 or 4 categories on screen; phase p
/// counts from 0. Times are seconds.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::zuziraro {

inline constexpr const char* kContentFile = "Jsons/ZuziRaro/Content.json";
inline constexpr const char* kScoreFile = "Jsons/ZuziRaro/Score.json";
inline constexpr int kPhases = 3;

/// A stack set: its id (for analytics) and the stack ids it strings together, in order.
struct ZR_StackSet {
    int id = 0;
    std::vector<int> stackIds;
};

struct ZR_Phase {
    std::vector<ZR_StackSet> sets;
    /// The category numbers (from 1) of each stack, in file order.
    std::vector<std::vector<int>> stacks;
};

struct ZR_Content {
    std::vector<int> scores;
    std::vector<int> bonus[kPhases]; ///< by phase
    std::vector<int> bonusAttempts;
    std::vector<int> lifeBonus;
    std::vector<int> newCategoryTimes;
    std::vector<std::vector<std::string>> imageSets;
    std::map<std::string, std::string> pictures; ///< picture key -> file name without ".png"
    ZR_Phase phases[kPhases];
    int lives = 0;
    float gameTime = 0;

    /// The content file alone (what the round creator needs); nothing when it is missing or damaged.
    static std::optional<ZR_Content> loadContent();
    /// Each file into this; false when it is missing or damaged. The game reads the score file first and
    /// asks the host for its round before it reads the content file.
    bool readScores();
    bool readContent();
    /// The first stack id of phase p: stack ids run on across the three phases.
    int firstStackId(int phase) const;
};

} // namespace quibbet::zuziraro
