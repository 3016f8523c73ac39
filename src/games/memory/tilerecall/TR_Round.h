#pragma once
/// Choosing a Daza Rarozo round: a set of the sets file gives the difficulty of each level; each level then
/// takes an item of its difficulty's pool and one of that item's boards. A single-player round continues
/// each pool at the player's read positions; a two-player round follows a round document or is drawn at
/// random, never taking an item twice in one round while the pools have others left. The host's round
/// creator draws by the same rule from the packaged files alone, without the game's checks of what it plays.

#include "games/memory/tilerecall/TR_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::tilerecall {

/// One level: what the board shows, for how long, and what it is worth.
struct TR_Level {
    int difficulty = 0;
    int position = 0; ///< of the item in its pool
    int variant = 0;  ///< of the board within the item
    int contentId = 0;
    std::vector<int> board; ///< [N, t1, ..., tk]
    float flipTime = 0;     ///< seconds, before the content's factor
    int points = 0;
};

struct TR_Round {
    int setPosition = 0; ///< in the sets file
    int setId = 0;
    /// Where play goes on after the last level: two thirds of the way in.
    int restartLevel = 0;
    std::vector<TR_Level> levels;

    /// Continues each pool at `positions` (a working copy, moved on level by level) on a set drawn at random.
    static std::optional<TR_Round> fromReadPositions(const TR_Content& content, progress::ReadPositions positions,
                                                     std::string* failed);
    /// The round a document fixes. A set, item or board position that is missing, of the wrong type or out
    /// of range is drawn afresh.
    static std::optional<TR_Round> fromDocument(const TR_Content& content, const kit::RoundDocument& doc,
                                                std::string* failed);
    /// Drawn at random, with no item (known by its first board's id) twice until its pool has no other left.
    static std::optional<TR_Round> atRandom(const TR_Content& content, std::string* failed);

    /// {"SetID":[set position],"C_IN":[item positions],"C_ID":[board positions]}.
    std::string document() const;
};

/// The progress document's one family of pools for this content.
progress::ReadPositions::Family readFamily(const TR_Content& content);

/// The host's request for a two-player round of Daza Rarozo: draws a set, then an item not yet taken and one
/// of its boards for each of the set's difficulties, into me_estrCurrentMulData. It reads the sets, content
/// and score files in that order and stops, writing nothing, when one of them does not parse or the sets
/// file holds no set.
bool createMultiplayerDataForTileRecall(int game, const std::string& text);

} // namespace quibbet::tilerecall
