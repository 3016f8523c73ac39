#pragma once
/// Choosing the rounds of a Conversions game. A round is a key (type and level) and a question of that
/// level's pool; its quantities come as pairs {label, value text}: the label is the number as written, a
/// blank and the unit's name (singular for a number of 1 or less), the value text the number times the
/// unit's factor in six decimals. A single-player game takes the segment's keys in order, each at the
/// player's read position; a two-player game plays a round document's keys and pool positions, or draws
/// them. The game's two-player composer and the host's round creator both draw through here.

#include "games/number/conversions/CON_Content.h"

#include "progress/ReadPositions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::conversions {

struct CON_Quantity {
    std::string label;
    std::string value;
};

struct CON_RoundData {
    std::string key;
    int type = 0;
    int level = 0;
    int position = 0; ///< in the level's pool
    int contentId = 0;
    std::vector<CON_Quantity> quantities; ///< in the content's order
    std::array<int, 2> points{};
};

/// Puts a round's quantities into playing order. The composers call it on each round as soon as that round
/// is chosen, so that a round's shuffle comes before the next round's draw, from the same random source.
using CON_Order = std::function<void(CON_RoundData&)>;

/// The round of `key` at `position` of its pool; nothing when the key names no pool, the position lies
/// outside it or the question has no quantity.
std::optional<CON_RoundData> buildRound(const CON_Content& content, const std::string& key, int position);

/// The keys and pool positions that a two-player round draws: the segment's first `rounds` keys (staying on
/// the last when the list is shorter) and, for each, a position whose content id the round has not used yet
/// (a repeat only once the pool has none left). A key without a pool keeps the position before it.
struct CON_Draw {
    std::vector<std::string> keys; ///< as the document lists them: at most `rounds`
    std::vector<int> positions;    ///< one per round
};
/// `drawn` hears each round's key and position as soon as it is drawn.
CON_Draw drawRounds(const CON_Content& content, int segment,
                    const std::function<void(const std::string& key, int position)>& drawn = {});

/// {"DiffId":[keys],"C_ID":[positions]}.
std::string roundDocument(const CON_Draw& draw);

/// The player's read positions: one row per measurement type of the progress document.
progress::ReadPositions readProgress(const CON_Content& content);

/// The single-player rounds: the segment's keys in order, at most `content.rounds`, each at the read position
/// of its level, two rounds of one level taking consecutive questions. Nothing when a key names no pool.
std::optional<std::vector<CON_RoundData>> singlePlayerRounds(const CON_Content& content, int segment,
                                                             const progress::ReadPositions& positions,
                                                             const CON_Order& order);

/// The rounds of another device's document. A key that is missing or unknown here takes the segment's key
/// at that place, a position that is missing or outside its pool is drawn, and a list shorter than the game
/// repeats its last key. Nothing when a round still cannot be built.
std::optional<std::vector<CON_RoundData>> documentRounds(const CON_Content& content, int segment,
                                                         const std::string& text, const CON_Order& order);

/// Draws the rounds of a two-player game (into `draw`) and builds each as it is drawn; nothing when one
/// cannot be built.
std::optional<std::vector<CON_RoundData>> drawnRounds(const CON_Content& content, int segment, const CON_Order& order,
                                                      CON_Draw& draw);

/// The host's request for a two-player round of Conversions: composes one into me_estrCurrentMulData.
bool createMultiplayerDataForMeasurements(int game, const std::string& text);

} // namespace quibbet::conversions
