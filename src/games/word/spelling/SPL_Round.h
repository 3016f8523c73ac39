#pragma once
/// Choosing a Spelling round: which sentence of which difficulty pool each question takes. A single-player
/// round asks one question per entry of the segment's difficulty list and continues each pool at the
/// player's read positions. A two-player round has exactly 60 questions: the list is walked once and then its
/// last two entries alternate (a list of one entry repeats it); the round follows a round document or is
/// drawn at random, never taking a content id twice while the pools still hold unused ones. The game's
/// two-player composer and the host's round creator both draw through here.

#include "games/word/spelling/SPL_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::spelling {

inline constexpr int kTwoPlayerQuestions = 60;

struct SPL_Pick {
    int difficulty = 0;
    int position = 0; ///< in the difficulty's pool
};

struct SPL_Round {
    int segment = 0;
    std::vector<SPL_Pick> picks;

    /// The difficulties of a two-player round's questions.
    static std::vector<int> twoPlayerDifficulties(const std::vector<int>& list);

    /// One question per list entry, each pool continued at `positions` (a working copy).
    static std::optional<SPL_Round> fromReadPositions(const SPL_Content& content, int segment,
                                                      progress::ReadPositions positions);
    /// The round a document fixes: its segment when the segment file has a list for it (else `segment`), and
    /// each position that is there, an int and inside its pool; any other is drawn afresh.
    static std::optional<SPL_Round> fromDocument(const SPL_Content& content, const kit::RoundDocument& doc,
                                                 int segment);
    /// Drawn at random. With `skipUnservable`, a question whose difficulty has no pool is left out (the round
    /// creator's way); otherwise the round cannot be composed.
    static std::optional<SPL_Round> atRandom(const SPL_Content& content, int segment, bool skipUnservable = false);

    /// {"SegId":[segment],"ContentData":[positions]}.
    std::string document() const;
};

/// The progress document's one family of pools.
progress::ReadPositions::Family readFamily(const SPL_Content& content);

/// The host's request for a two-player Spelling round: composes one into me_estrCurrentMulData.
bool createMultiplayerDataForSpellOn(int game, const std::string& text);

} // namespace quibbet::spelling
