#pragma once
/// Zozar Evizi's packaged files, read once into plain values: the points by difficulty, the level table
/// (lives, time, bonus, grid shapes, the base of the reveal and each level's variant rows) and the groups of
/// levels. A file that is missing, does not parse or lacks what play needs names itself.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::zozarevizi {

inline constexpr const char* kScoreFile = "Jsons/ZozarEvizi/Score.json";
inline constexpr const char* kContentFile = "Jsons/ZozarEvizi/TT_Content.json";
inline constexpr const char* kGroupFile = "Jsons/ZozarEvizi/TT_GameData.json";

/// One variant row of a level: what the tiles of a round are and how fast the round runs.
struct TT_Row {
    int difficulty = 1;          ///< into the points; also what the events report for the level
    int coloured = 1;            ///< tiles shown in colour
    int white = 0;               ///< tiles shown white
    float reveal = 1;            ///< the look lasts this times the content's flip time start
    float moveTime = 1;          ///< seconds of the move
    std::vector<int> moveCounts; ///< one is drawn per level
    int grid = 1;                ///< 1-based, into the grid shapes and the built-in grid table
    std::vector<int> extra;      ///< positions 7 and on, carried along unread
};

struct TT_Content {
    std::vector<int> points; ///< by difficulty − 1
    int lives = 3;
    float gameTime = 60;
    std::vector<int> lifeBonus;
    std::vector<std::vector<int>> gridShapes; ///< [rows, columns]
    float flipTimeStart = 1;
    std::map<int, std::vector<TT_Row>> levels; ///< variant rows by content id
    std::vector<std::vector<int>> groups;      ///< content ids of each group, in play order

    /// The rows of a content id; null when the table has none.
    const std::vector<TT_Row>* rows(int contentId) const;

    /// Reads the files; `withScores` false skips the points (the round creator reads only the levels and
    /// groups). On failure `failed` names the first file found wanting.
    static std::optional<TT_Content> load(std::string* failed, bool withScores = true);
};

} // namespace quibbet::zozarevizi
