#pragma once
/// Vizu Dizo's packaged files, read once into plain values: the content file (the round's lives and time,
/// the group sets that give each question's level, and a pool of entries per level), the game data file (the
/// colours a round may draw its patterns in and every named pattern) and the score file (points per level and
/// the life bonus). Levels count from 1; times are seconds.
///
/// A pattern lists the coloured cells of an N x N grid, numbered from 1 row by row from the top left.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace quibbet::vizudizo {

inline constexpr const char* kContentFile = "Jsons/MindTurn/Content.json";
inline constexpr const char* kGameDataFile = "Jsons/MindTurn/GameData.json";
inline constexpr const char* kScoreFile = "Jsons/MindTurn/Score.json";

/// A pool entry: its content id and the names of its patterns, the question's first.
struct MT_Entry {
    int id = 0;
    std::vector<std::string> names;
};

/// A group set: its own id and the levels of its questions, all its groups joined in order.
struct MT_GroupSet {
    int id = 0;
    std::vector<int> levels;
};

struct MT_Pattern {
    int side = 0;           ///< N
    std::vector<int> cells; ///< as stored
};

struct MT_Content {
    int lives = 0;
    float gameTime = 0;
    int difficulties = 10;
    std::vector<MT_GroupSet> groupSets;
    std::map<int, std::vector<MT_Entry>> pools; ///< by level, for every pool member of the file
    /// For levels 1 to `difficulties`: the pool's length, or "TotalQuestions" where the pool is absent.
    std::vector<int> poolSizes;

    std::vector<eng::Color3B> colours;
    std::map<std::string, MT_Pattern> patterns;

    std::vector<int> lifeBonus;
    std::vector<int> scores; ///< points, by level - 1

    /// The content file alone (what the round creator needs); nothing when it is missing or damaged.
    static std::optional<MT_Content> loadContent();
    /// All three files; nothing when one of them is missing or damaged, with its name in `failed`.
    static std::optional<MT_Content> load(std::string* failed);

    /// The pool of a level when it is present and not empty.
    const std::vector<MT_Entry>* pool(int level) const;
    /// Points of a question of a level; 0 outside the table.
    int points(int level) const;
};

} // namespace quibbet::vizudizo
