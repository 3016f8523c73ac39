#pragma once
/// Conversions' packaged files, read once into plain values: the measurement types with their unit names,
/// unit factors and question pools by level, the time of a round and the number of rounds (the game data
/// file), the round keys of each segment (the segment file), and the time bonus and the points of each type
/// and level (the score file). A round key is a type code of one character followed by a level number.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quibbet::conversions {

inline constexpr const char* kGameDataFile = "Jsons/Conversions/Game_Data.json";
inline constexpr const char* kSegmentFile = "Jsons/Conversions/Segment.json";
inline constexpr const char* kScoreFile = "Jsons/Conversions/Score.json";

/// The column has this many slots, so a round offers at most this many quantities.
inline constexpr int kSlotCount = 6;
/// Levels of a type when the game data does not say.
inline constexpr int kDefaultLevels = 5;

/// One question of a pool: its content id and its quantities, each a number as written (it may hold ","
/// separators) and a unit number counted from 1.
struct CON_Question {
    int id = 0;
    std::vector<std::pair<std::string, int>> quantities;
};

struct CON_Type {
    std::string code;
    std::vector<std::string> units1; ///< names after a number of 1 or less
    std::vector<std::string> units2; ///< names after a number above 1
    std::vector<double> factors;     ///< the base-unit value of one of each unit
    /// Pools by member name, which is the round key that plays them ("L3"); `poolSizes` holds the size of
    /// each level's pool from level 1 to the type's level count.
    std::map<std::string, std::vector<CON_Question>> pools;
    std::vector<int> poolSizes;
};

struct CON_Content {
    std::vector<CON_Type> types;
    float attemptTime = 0;
    int rounds = 0;
    std::vector<float> bonus;
    /// Per type code: the points of a right tile and the extra points of the completing one, by level - 1.
    std::map<std::string, std::array<std::vector<int>, 2>> scores;
    std::map<int, std::vector<std::string>> segments;
    /// The game data file's whole text, which the composers print.
    std::string gameDataText;

    /// The three files; nothing when one is missing or damaged (its name in `failed`). Without `withScores`
    /// the score file is not read (the round creator needs only the questions and the segments).
    /// `beforeSegments` runs once the score and game data files have read, with what they hold, and before
    /// the segment file is read (the game reads the progress, or asks the host for its round, there).
    static std::optional<CON_Content> load(std::string* failed, bool withScores = true,
                                           const std::function<void(const CON_Content&)>& beforeSegments = {});

    /// The type's place in the list; -1 when no type has the code.
    int typeIndex(const std::string& code) const;
    /// The pool a round key names: the member of its type called by the whole key. Null when there is none
    /// or it is empty.
    const std::vector<CON_Question>* pool(const std::string& key) const;
    /// The segment's round keys (none for a segment the file lacks).
    const std::vector<std::string>& keys(int segment) const;
    /// {P0, P1} of a key's type and level; 0 where the table has nothing.
    std::array<int, 2> points(const std::string& key) const;
};

/// The type code and the level of a round key ("L3" is type "L", level 3); level 0 when unreadable.
std::pair<std::string, int> splitKey(const std::string& key);

/// The number at the start of a text as a stream reads it: 0 when it does not start with one.
double StrToDbl(const std::string& text);

} // namespace quibbet::conversions
