#pragma once
/// Choosing a Vizu Dizo round: a group set gives the level of each question, and each question takes an entry
/// of its level's pool, whose patterns become the question and its options. A single-player round continues
/// each pool at the player's read positions; a two-player round follows a round document or is drawn at
/// random, never taking a content id twice in one round while the pools have others left. The game's
/// two-player composer and the host's round creator both draw through here.

#include "games/visual/vizudizo/MT_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::vizudizo {

/// The options a question shows, one in each place.
inline constexpr size_t kOptionCount = 4;

/// One question: its level, where its entry stands in the pool, and what it shows.
struct MT_Question {
    int level = 0;
    int position = 0; ///< of the entry in its level's pool
    int contentId = 0;
    /// The patterns the entry names that the game data holds, in entry order, at most four; the first is
    /// the question's.
    std::vector<std::vector<int>> patterns;
    int gridSize = 0; ///< N, from the entry's last pattern
    int points = 0;
    /// The question cannot be shown: fewer than four patterns, an empty one, or no grid side.
    bool tooFew = true;
};

struct MT_Round {
    int setPosition = 0; ///< in "GroupSets"
    int setId = 0;
    /// Where play goes on after the last question: the question count divided by 1.5.
    int repeatFromIndex = 0;
    std::vector<MT_Question> questions;

    /// The group set at `position`, its questions still to come; nothing (naming the file) when there is no
    /// such set.
    static std::optional<MT_Round> begin(const MT_Content& content, int position, std::string* failed);
    /// A group set drawn at random.
    static std::optional<MT_Round> beginAtRandom(const MT_Content& content, std::string* failed);
    /// The group set a document names; one that is missing or out of range is drawn afresh.
    static std::optional<MT_Round> beginFrom(const MT_Content& content, const kit::RoundDocument& doc,
                                             std::string* failed);

    /// Continues each pool at `positions` (a working copy, moved on question by question).
    void fromReadPositions(const MT_Content& content, progress::ReadPositions positions);
    /// The entries a document fixes; a position that is missing, of the wrong type or beyond its pool is
    /// drawn afresh.
    void fromDocument(const MT_Content& content, const kit::RoundDocument& doc);
    /// Drawn at random, with no content id twice until its pool has no other left.
    void atRandom(const MT_Content& content);

    /// Whether any question can be shown.
    bool playable() const;
    /// {"SetId":[set position],"C_ID":[entry positions]}.
    std::string document() const;
};

/// The progress document's one family of pools for this content.
progress::ReadPositions::Family readFamily(const MT_Content& content);

/// The host's request for a two-player round of Vizu Dizo: composes one into me_estrCurrentMulData.
bool createMultiplayerDataForMindTurn(int game, const std::string& text);

} // namespace quibbet::vizudizo
