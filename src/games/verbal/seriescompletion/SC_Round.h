#pragma once
/// Choosing a Series Completion round. A single-player round takes its segment by a rule of its own: the
/// start level's segments one after the other, round by round, from the first again after the last. Items
/// then follow the player's read positions; a two-player round is chosen as every verbal game's is.

#include "games/verbal/VerbalRound.h"
#include "games/verbal/seriescompletion/SC_Content.h"

#include <optional>
#include <string>

namespace quibbet::seriescompletion {

/// The settings key of the place in the start level's segments for the next round (one for both ids).
inline constexpr const char* kNextSegmentKey = "PREV_SEGMENT_NUM";

struct SegmentChoice {
    int startLevel = 1;
    int segment = 0;
    /// The key's next value; none when the start level has no segments (the key stays as it is).
    std::optional<int> next;
};

/// The segment rule on the skill table's text: the start level (1 without "StartSkill") and its segments
/// in file order. `stored` is the key's value; `fallback` the segment kept when the level has none. Nothing
/// when the table does not parse.
std::optional<SegmentChoice> chooseSegment(const std::string& skillTable, int stored, int fallback);

/// The host's request for a two-player round of Series Completion: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForSeries(int game, const std::string& text);

} // namespace quibbet::seriescompletion
