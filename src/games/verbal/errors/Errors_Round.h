#pragma once
/// Choosing a round of the sentence-error game: which sentence of which difficulty pool each round takes.
/// The segment's difficulty list gives the rounds' difficulties in order; once it is used up its last two
/// entries alternate (a list of one entry repeats it). A single-player round continues each pool at the
/// player's read positions; a two-player round follows a round document or is drawn at random, never taking
/// a content id twice in one round. The game's two-player composer and the host's round creator both draw
/// through here.

#include "games/verbal/errors/Errors_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::errors {

struct Errors_Pick {
    int difficulty = 0;
    int position = 0; ///< in the difficulty's pool
};

struct Errors_Round {
    int segment = 0;
    std::vector<Errors_Pick> picks;

    /// The difficulty of each of `rounds` rounds from a segment's list.
    static std::vector<int> difficulties(const std::vector<int>& list, int rounds);

    /// Continues each pool at `positions` (a working copy, moved on as sentences are taken).
    static std::optional<Errors_Round> fromReadPositions(const Errors_Content& content, int segment,
                                                         progress::ReadPositions positions);
    /// The round a document fixes. Its segment counts when the segment file has a list for it (else
    /// `segment`); a position that is missing, of the wrong type or outside its pool is drawn afresh.
    static std::optional<Errors_Round> fromDocument(const Errors_Content& content, const kit::RoundDocument& doc,
                                                    int segment);
    /// Drawn at random with no content id twice (until the pools run out of new ones). With `skipUnservable`, a
    /// round whose difficulty has no pool repeats the position before it (the round creator's way); otherwise
    /// the round cannot be composed.
    static std::optional<Errors_Round> atRandom(const Errors_Content& content, int segment,
                                                bool skipUnservable = false);

    /// {"SegId":[segment],"Cid":[positions]}.
    std::string document() const;
};

/// The progress document's one family of pools for this content.
progress::ReadPositions::Family readFamily(const Errors_Content& content);

/// The host's request for a two-player round of the sentence-error game: composes one into
/// me_estrCurrentMulData.
bool createMultiplayerDataForErrors(int game, const std::string& text);

} // namespace quibbet::errors
