#pragma once
/// Choosing Zuvara Zud's round: a set of difficulties and, for each board, a position in its difficulty's
/// pool: from the stored read positions (single player), from another device's round document, or at
/// random. The two-player composer and the round creator both use it.

#include "games/focus/zuvarazud/CS_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <functional>
#include <string>
#include <vector>

namespace quibbet::zuvarazud {

struct CS_Level {
    std::vector<std::vector<int>> data; ///< [content id], [n], then each group
    int difficulty = 0;
    int targetSize = 0; ///< the size of the largest group
    int points = 0;
    int contentId = 0;
    int poolPosition = 0;
};

struct CS_Round {
    int setIndex = 0;
    int setId = 0;
    int wrapIndex = 0; ///< the level index that follows the last level
    std::vector<CS_Level> levels;

    /// The set at `setIndex`, each board taken at the position `next(d)` gives for its difficulty.
    static CS_Round compose(const CS_Content& content, int setIndex, const std::function<int(int d)>& next);
    /// Single player: each difficulty read on from its stored position, wrapping within the game.
    static CS_Round fromReadPositions(const CS_Content& content, const progress::ReadPositions& read);
    /// Two players: the document's set and positions; a bad or missing value is drawn instead.
    static CS_Round fromDocument(const CS_Content& content, const kit::RoundDocument& doc);
    static CS_Round atRandom(const CS_Content& content);
    /// {"SetId":[index],"C_ID":[positions...]}
    std::string document() const;
};

/// The read-position families of the progress document.
progress::ReadPositions::Family readFamily(const CS_Content& content);

} // namespace quibbet::zuvarazud

namespace quibbet::zuvarazud {

/// The round creator of a two-player round: a random set and, over seventeen steps through its difficulty
/// list (the last three difficulties repeat once the list is used up), random positions in each pool.
/// Leaves {"SetId":[s],"C_ID":[...]} in me_estrCurrentMulData; false when a file cannot be read.
bool createMultiplayerDataForDorudUza(int game, const std::string& text);

} // namespace quibbet::zuvarazud
