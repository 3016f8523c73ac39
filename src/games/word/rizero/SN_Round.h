#pragma once
/// Choosing a RizEro round: fifteen sentences, the difficulty of each from the segment's list, which is
/// walked once and then swings between its last two entries (a list of one entry repeats it). A
/// single-player round continues each pool at the player's read positions, which RizEro reads but never
/// writes; a two-player round follows a round document or is drawn at random, repeats allowed.

#include "games/word/rizero/SN_Content.h"

#include "games/kit/RoundDocument.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::rizero {

inline constexpr int kSentences = 15;

struct SN_Pick {
    int difficulty = 0;
    int position = 0; ///< in the difficulty's pool
};

struct SN_Round {
    int segment = 0;
    std::vector<SN_Pick> picks;

    static std::vector<int> difficulties(const std::vector<int>& list);

    /// Each pool continued at its position (by difficulty - 1; a missing one is 0).
    static std::optional<SN_Round> fromReadPositions(const SN_Content& content, int segment,
                                                     std::vector<int> positions);
    /// The round a document fixes: its segment (a text, or a number as the other game of this id writes it)
    /// when the segment file has a list for it, else `segment`; a position that is missing, of the wrong type
    /// or outside its pool is drawn afresh.
    static std::optional<SN_Round> fromDocument(const SN_Content& content, const kit::RoundDocument& doc, int segment);
    static std::optional<SN_Round> atRandom(const SN_Content& content, int segment);

    /// {"SegId":["segment"],"Cid":[positions]}.
    std::string document() const;
};

/// The read position of each difficulty: the local progress document's, raised to `hostCopy`'s where that is
/// further. A copy that is missing or does not parse counts as zeros; a position may lie past its pool.
std::vector<int> readPositions(int levels, const std::string& hostCopy);

} // namespace quibbet::rizero
