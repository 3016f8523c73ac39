#pragma once
/// Vuzur Idod's packaged files, read once into plain values: the two levels (the one-dial level, then the
/// two-dial level), each with its dots, lives, hand and dial settings and its sets of run lengths, and the
/// base points of a caught leap on each. A file that is missing, does not parse or lacks what play needs
/// names itself.

#include <optional>
#include <string>
#include <vector>

namespace quibbet::vuzuridod {

inline constexpr const char* kContentFile = "Jsons/ClockWise/Content.json";
inline constexpr const char* kScoreFile = "Jsons/ClockWise/Score.json";
inline constexpr int kLevels = 2;

/// One leap sequence: a run length k is k − 1 ordinary steps of a hand and then a leap over one dot.
struct CW_Set {
    int id = 0;
    std::vector<int> runs;
};

struct CW_Level {
    std::vector<int> dots;                ///< dots on each dial; one entry per dial
    int lives = 0;                        ///< lives the level adds to the game
    std::vector<std::vector<float>> hand; ///< per dial: pace, speed-up interval (s), speed-up factor
    std::vector<std::vector<float>> dial; ///< per dial: start delay (s), s a half turn, interval (s), factor
    std::vector<CW_Set> sets;             ///< one is played per game
};

struct CW_Content {
    std::vector<CW_Level> levels; ///< level "1", then level "2"
    std::vector<int> baseScores;  ///< points of a caught leap on each level before any speed-up

    /// Reads both files; on failure `failed` names the first file found wanting.
    static std::optional<CW_Content> load(std::string* failed);
    /// The number of sets of each level, from the content file alone (what the round creator needs).
    /// A level that is missing, or has no "Sets", is left out.
    static std::optional<std::vector<int>> setCounts();
};

} // namespace quibbet::vuzuridod
