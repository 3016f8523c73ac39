#pragma once
/// Largest's packaged files, read once: the pools of items by level, the segments (the level and the option
/// counts of each question), the points by level and option count, the game's time, lives and life bonus,
/// and the value table that says what each option text shows and is worth. Levels count from 1.
///
/// An item is [id, text, text, ...]; each text names a member of the value table, and its first letter is
/// the option's kind:
///   P  a pie: [[slices, filled], value]       F  a fraction: [numerator, denominator]
///   C  a percentage: ["12.5", ...]            D  a decimal: [0.25, ...]
///   E  a text and its value: ["25%  80", 20]  T  the same, its commas read as spaces

#include "shell/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::largest {

inline constexpr const char* kScoreFile = "Jsons/Largest/Largest_ScoreJSON.json";
inline constexpr const char* kGameDataFile = "Jsons/Largest/Largest_GameDataJSON.json";
inline constexpr const char* kContentFile = "Jsons/Largest/Largest_ContentJson.json";
inline constexpr const char* kSegmentFile = "Jsons/Largest/Largest_SegmentJSON.json";

/// The option counts that have places on the screen.
inline constexpr int kFewestOptions = 3, kMostOptions = 5;

struct Largest_Item {
    int id = 0;
    std::vector<std::string> texts;
};

/// One question entry of a segment: its level and the option counts it may be played with.
struct Largest_Entry {
    int level = 0;
    std::vector<int> counts;
};

/// What an option shows and the value it is compared by.
struct Largest_Face {
    std::string kind; ///< one letter; empty for a blank option
    std::string text; ///< empty for a pie or a blank option
    float value = 0;
    int slices = 0, filled = 0;
};

struct Largest_Content {
    std::map<int, std::vector<Largest_Item>> pools;   ///< by level, for levels 1 to "TotalObjects"
    std::vector<int> poolSizes;                       ///< by level − 1; 0 for a level without its pool
    std::vector<std::vector<Largest_Entry>> segments; ///< by segment − 1; empty for an entry that is not a list
    std::vector<std::vector<int>> points;             ///< by level − 1, then option count − 3
    std::vector<int> lifeBonus;                       ///< entry lives − 1
    float gameTime = 0;
    int lives = 0;
    std::shared_ptr<json::Document> values; ///< the value table, held whole

    /// Reads the four files in the game's order; nothing when one is missing or damaged, with its name in
    /// `failed`. Without `forPlay` only the pools and the segments are read (the points and the value table
    /// stay empty), which is all a round document needs.
    static std::optional<Largest_Content> load(std::string* failed, bool forPlay = true);

    /// The pool of a level when it is present and not empty.
    const std::vector<Largest_Item>* pool(int level) const;
    /// Points of a question of `level` with `count` options; 0 outside the table.
    int pointsFor(int level, int count) const;
    /// What the option text shows and is worth; a blank option of value 0 when the table cannot say.
    Largest_Face face(const std::string& text) const;
};

/// The leading number of a text, 0 when it starts with none (percentages are stored as texts).
float roundoff(const std::string& text);

/// What a member of the value table shows for an option of `kind`; a blank face when the member is not of
/// the kind's shape.
Largest_Face readFace(const std::string& kind, const json::Value& member);

} // namespace quibbet::largest
