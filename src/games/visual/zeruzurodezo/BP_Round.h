#pragma once
/// Choosing a Zeruz Urodezo batch: a set of the sets file gives the level of each question; each question
/// then takes a pyramid of its level's pool and, at random, one arrangement of stack sizes for it. A
/// single-player batch continues each pool at the player's read positions (a level named twice takes the
/// next pyramid); a two-player round follows a round document or is drawn at random, never taking a pyramid
/// id twice in one round while the pools have others left. The game's composers and the host's round
/// creator all draw through here.

#include "games/visual/zeruzurodezo/BP_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::zeruzurodezo {

/// One question: the pyramid, its four colourings and the sizes all four share.
struct BP_Question {
    int level = 0;
    int position = 0; ///< of the pyramid in its pool
    int contentId = 0;
    /// View 0 is the side view's and the right view's colouring, [1, 2, ..., n]; views 1 to 3 are the wrong
    /// ones. Each lists colour ids from the top stack down.
    std::array<std::vector<int>, kViews> colourIds;
    std::vector<int> stackSizes; ///< from the top stack down
    int points = 0;
};

struct BP_Batch {
    int setPosition = 0; ///< in the sets file
    std::vector<BP_Question> questions;

    /// A random set, each pool continued at `positions` (a working copy, moved on question by question).
    static BP_Batch fromReadPositions(const BP_Content& content, progress::ReadPositions positions);
    /// The round a document fixes. A set or pool position that is missing, of the wrong type or out of range
    /// is drawn afresh.
    static BP_Batch fromDocument(const BP_Content& content, const kit::RoundDocument& doc);
    /// A random set and random pyramids, no id twice until a pool has no other left.
    static BP_Batch atRandom(const BP_Content& content);

    /// {"SetsID":[set position],"INDEX":[pool positions]}.
    std::string document() const;
};

/// The progress document's one family of pools for this content.
progress::ReadPositions::Family readFamily(const BP_Content& content);

/// The host's request for a two-player round of Zeruz Urodezo: composes one into me_estrCurrentMulData.
bool createMultiplayerDataForBlockPyramid(int game, const std::string& text);

} // namespace quibbet::zeruzurodezo
