#pragma once
/// Zuvara Zud's packaged files, read once into plain values: the group data (colour codes, lives, game
/// time and a pool of boards per difficulty), the sets and the points. Difficulties count from 1; times are
/// seconds.
///
/// A board is an n x n grid of tiles numbered 1 to n·n row by row from the top left; its groups are lists
/// of tile numbers, each painted in one colour.

#include <map>
#include <optional>
#include <string>
#include <vector>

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
    int lives = 0;
    float gameTime = 0;
    int difficulties = 10;
    std::map<int, std::vector<CS_Board>> pools; ///< by difficulty
    std::vector<int> poolSizes;                 ///< difficulties 1 to `difficulties`
    std::vector<CS_Set> sets;
    std::vector<int> lifeBonus; ///< best first: entry L − lives is paid
    std::vector<int> scores;    ///< points by difficulty − 1
    std::string scoreText;      ///< the score file as read; the composers print it

    /// Reads the three files; nothing when one of them is missing or cannot make a game, with its name in
    /// `failed`.
    static std::optional<CS_Content> load(std::string* failed);
    const std::vector<CS_Board>* pool(int difficulty) const;
};

} // namespace quibbet::zuvarazud
