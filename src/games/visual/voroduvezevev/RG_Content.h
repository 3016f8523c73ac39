#pragma once
/// Voroduve Zevev's packaged files, read once into plain values: the content sets (which levels a round
/// plays, and how many questions of each), the question pools with the round's timing and lives, and the
/// score and bonus table. A file that is missing, does not parse or lacks what play needs names itself.
/// Times are seconds.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::voroduvezevev {

inline constexpr const char* kSetsFile = "Jsons/RotatingGrids/RG_ContentSets.json";
inline constexpr const char* kContentFile = "Jsons/RotatingGrids/RG_Content.json";
inline constexpr const char* kScoreFile = "Jsons/RotatingGrids/RG_Score.json";

/// One question of a pool.
struct RG_Record {
    int contentId = 0;
    float flipTime = 0;        ///< the lit cells stay lit for this times the content's start factor
    int gridSide = 0;          ///< the grid has side × side cells
    int litCount = 0;          ///< 1 to side × side
    std::vector<int> rotation; ///< [quarter turns, quarter turns back], at least two
};

/// A content set: its levels in play order and its count list. The count of level L is element L − 1 of
/// the count list, looked up by the level's number.
struct RG_Set {
    int id = 0;
    std::vector<int> levels;
    std::vector<int> counts;

    /// The questions the set asks of a level; 0 for a level the count list does not reach.
    int countOf(int level) const;
};

struct RG_Content {
    std::vector<RG_Set> sets;
    bool setsReadable = false;       ///< the sets file's root is an array
    std::vector<int> totalQuestions; ///< pool sizes assumed for missing pools, by level − 1
    int levelCount = 0;              ///< "TotalDiffObjects", or the length of "TotalQuestions"
    float startFlipTime = 1;
    std::vector<float> rotationSpeed; ///< [seconds per quarter turn, then the four steps' shares]
    int lives = 3;
    std::vector<float> attemptTimes; ///< by level − 1
    std::map<int, std::vector<RG_Record>> pools;
    std::vector<std::vector<float>> bonusRows; ///< in file order
    std::vector<int> scores;                   ///< base points by level − 1

    /// The pool of a level; null when the file has none.
    const std::vector<RG_Record>* pool(int level) const;
    /// The length of the level's pool member, or "TotalQuestions" where it has none (0 when neither has it).
    int poolSize(int level) const;

    /// Reads the three files; on failure `failed` names the first one found wanting. The content file's
    /// text is printed when it does not parse.
    static std::optional<RG_Content> load(std::string* failed);
};

} // namespace quibbet::voroduvezevev
