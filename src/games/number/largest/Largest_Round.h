#pragma once
/// Choosing a Largest round. The segment lists the questions: each one's level and the option counts it may
/// be played with, one of which is drawn. Each question takes an item of its level's pool and shows some of
/// the item's texts: all of an item of no more texts than the count (up to five, in file order), otherwise
/// that many distinct texts in random order. A single-player round continues each pool at the player's read
/// positions; a two-player round follows a round document or is drawn at random, never taking a content id
/// twice while the pools have others left. The game's two-player composer and the host's round creator both
/// draw through here.

#include "games/number/largest/Largest_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::largest {

struct Largest_Question {
    int level = 0;
    int position = 0; ///< of the item in its level's pool
    int contentId = 0;
    int count = 0;                  ///< the option count drawn for the question's entry
    std::vector<int> shown;         ///< the texts shown, as indexes into the item's texts, in option order
    std::vector<std::string> texts; ///< the texts shown, in option order
    int points = 0;
};

struct Largest_Round {
    int segment = 0;
    std::vector<Largest_Question> questions;

    /// Continues each pool at `positions` (a working copy, moved on question by question).
    static std::optional<Largest_Round> fromReadPositions(const Largest_Content& content, int segment,
                                                          progress::ReadPositions positions, std::string* failed);
    /// The round a document fixes: its segment (1 when it gives none), items and texts. The option counts are
    /// drawn afresh from the segment, as when composing; they give the points. An item position that is
    /// missing or out of its pool is drawn afresh, and so are the texts of a question whose list is missing,
    /// names a text the item does not have, or holds a count without places.
    static std::optional<Largest_Round> fromDocument(const Largest_Content& content, const kit::RoundDocument& doc,
                                                     std::string* failed);
    /// Drawn at random on `segment`.
    static std::optional<Largest_Round> atRandom(const Largest_Content& content, int segment, std::string* failed);

    /// {"SEG_NO":[segment],"Index_no":[item positions],"Options":[[text indexes],...]}.
    std::string document() const;
};

/// The indexes of the texts an item of `texts` texts shows with `count` options: with more texts than the
/// count, that many distinct ones in random order; otherwise the item's texts in file order (at most five,
/// and never past the item), the first ones dropped down to the count.
std::vector<int> chooseShown(int texts, int count);

/// The progress document's one family of pools for this content.
progress::ReadPositions::Family readFamily(const Largest_Content& content);

/// The host's request for a two-player round of Largest: composes one into me_estrCurrentMulData.
bool createMultiplayerDataForLargest(int game, const std::string& text);

} // namespace quibbet::largest
