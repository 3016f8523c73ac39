#pragma once
/// Zuvara Zud's packaged files, read once into plain values: the group data (colour codes, lives, game
/// time and a pool of boards per difficulty), the sets and the points. Difficulties count from 1; times are
/// seconds.
///
/// A board is an n x n grid of tiles numbered 1 to n·n row by row from the top left; its groups are lists
/// of tile numbers, each painted in one colour.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace json {
class Document;
}

namespace quibbet::zuvarazud {

inline constexpr const char* kGroupFile = "Jsons/ZuvaraZud/DorudUza_GroupDataJSON.json";
inline constexpr const char* kSetFile = "Jsons/ZuvaraZud/DorudUza_GroupDataSetJSON.json";
inline constexpr const char* kScoreFile = "Jsons/ZuvaraZud/DorudUza_ScoreJSON.json";

struct CS_Board {
    int id = 0;
    int n = 0;
    std::vector<std::vector<int>> groups; ///< tile numbers, each within 1 to n·n
};

struct CS_Set {
    int id = 0;
    std::vector<int> difficulties; ///< the first number of each entry
    std::vector<int> counts;       ///< every further number of every entry, in order
};

struct CS_Content {
    std::vector<std::vector<int>> colourCodes; ///< [red, green, blue, ...] each
    int lives = 0;                             ///< 0 when the file gives none, as is the game time
    float gameTime = 0;
    int difficulties = 10;
    /// Boards by difficulty given as they are; the others are read from the group data when a round takes
    /// them, so that a game reads only its own few boards out of the whole file.
    std::map<int, std::vector<CS_Board>> pools;
    std::shared_ptr<const json::Document> groupData;
    std::vector<int> poolSizes; ///< difficulties 1 to `difficulties`
    std::vector<CS_Set> sets;
    std::vector<int> lifeBonus; ///< best first: entry L − lives is paid
    std::vector<int> scores;    ///< points by difficulty − 1
    std::string scoreText;      ///< the score file as read; the composers print it

    /// Reads the three files; nothing when one of them is missing or cannot make a game, with its name in
    /// `failed`.
    static std::optional<CS_Content> load(std::string* failed);
    /// The number of boards of a difficulty (0 without a pool of its own).
    int poolSize(int difficulty) const;
    /// The board at a position of a difficulty's pool; nothing when there is none or it cannot be shown.
    std::optional<CS_Board> board(int difficulty, int position) const;
};

} // namespace quibbet::zuvarazud
