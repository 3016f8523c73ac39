#pragma once
/// Choosing an Analogy round: which item of which pool each of the 15 questions takes. A single-player
/// round continues each pool at the player's read positions; a two-player round follows a round document
/// or is drawn at random, never taking a content id twice within a type. Both the game's two-player
/// composer and the host's round creator draw through here.

#include "games/verbal/analogy/AN_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::analogy {

inline constexpr int kQuestionsComposed = 15;
/// Read-position families of the progress document: verbal, then picture.
inline constexpr size_t kVerbalFamily = 0, kPictureFamily = 1;

struct AN_Pick {
    AN_Code code;
    int position = 0; ///< in the code's pool
};

struct AN_Round {
    int segment = 0;
    std::vector<AN_Pick> picks;

    /// The segment's codes for 15 questions, from the first again after the last.
    static std::vector<AN_Code> cycle(const AN_Content& content, int segment);

    /// Continues each pool at `positions` (a working copy, moved on as items are taken).
    static std::optional<AN_Round> fromReadPositions(const AN_Content& content, int segment,
                                                     progress::ReadPositions positions);
    /// The round a document fixes. Its segment counts when the segment file has it (else `segment`); a
    /// position that is missing, of the wrong type, outside its pool or whose content id repeats is drawn.
    static std::optional<AN_Round> fromDocument(const AN_Content& content, const kit::RoundDocument& doc, int segment);
    /// Drawn at random. With `skipUnservable`, a question whose pool is missing gets no pick (the round
    /// creator's way); otherwise the round cannot be composed.
    static std::optional<AN_Round> atRandom(const AN_Content& content, int segment, bool skipUnservable = false);

    /// {"SegId":[segment],"Cid":[positions]}.
    std::string document() const;
};

/// The progress document's families for this content.
std::vector<progress::ReadPositions::Family> readFamilies(const AN_Content& content);

/// The host's request for a two-player round of Analogy: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForAnalogy(int game, std::string text);

} // namespace quibbet::analogy
