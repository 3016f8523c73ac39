#pragma once
/// Choosing a verbal round: which item of which pool each of the 15 questions takes. A single-player round
/// continues each pool at the player's read positions; a two-player round follows a round document or is
/// drawn at random, never taking a content id twice within a type. A game's two-player composer and its
/// round creator both draw through here.

#include "games/verbal/VerbalContent.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::verbal {

inline constexpr int kQuestionsComposed = 15;
/// Read-position families of the progress document: verbal, then picture.
inline constexpr size_t kVerbalFamily = 0, kPictureFamily = 1;

struct Pick {
    Code code;
    int position = 0; ///< in the code's pool
};

struct Round {
    int segment = 0;
    std::vector<Pick> picks;

    /// The segment's codes for 15 questions, from the first again after the last.
    static std::vector<Code> cycle(const Content& content, int segment);

    /// Continues each pool at `positions` (a working copy, moved on as items are taken).
    static std::optional<Round> fromReadPositions(const Content& content, int segment,
                                                  progress::ReadPositions positions);
    /// The round a document fixes. Its segment counts when the segment file has it (else `segment`); a
    /// position that is missing, of the wrong type, outside its pool or whose content id repeats is drawn.
    static std::optional<Round> fromDocument(const Content& content, const kit::RoundDocument& doc, int segment);
    /// Drawn at random. With `skipUnservable`, a question whose pool is missing gets no pick (the round
    /// creator's way); otherwise the round cannot be composed.
    static std::optional<Round> atRandom(const Content& content, int segment, bool skipUnservable = false);

    /// {"SegId":[segment],"Cid":[positions]}.
    std::string document() const;
};

/// The progress document's families for this content.
std::vector<progress::ReadPositions::Family> readFamilies(const Content& content);

/// The debug lines a round creator prints: the segment, and the number of its codes.
struct CreatorLines {
    bool segment = true, codes = true;
};

/// A round creator's work for a verbal game: composes a two-player round of `scheme` at random into
/// me_estrCurrentMulData.
bool createMultiplayerRound(const Scheme& scheme, int game, const std::string& text, CreatorLines lines = {});

} // namespace quibbet::verbal
