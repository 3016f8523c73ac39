#pragma once
/// Choosing a DazoZuz round: which item of its pool each question of the segment takes. A single-player
/// round continues each pool at the player's read positions (and wraps round within the game); a
/// two-player round follows a round document or is drawn at random, never taking an item id twice for one
/// type (until the pools run out of new ones). The game's two-player composer and the host's round creator
/// both draw through here.

#include "games/word/dazozuz/WD_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::dazozuz {

/// The two families of pools in the progress document.
enum WD_Family : size_t { kSynonyms = 0, kAntonyms = 1 };

struct WD_Pick {
    WD_Question question;
    int position = 0; ///< in the question's pool
};

struct WD_Round {
    int segment = 0;
    std::vector<WD_Pick> picks;

    /// Continues each pool at `positions` (the stored positions are not changed).
    static std::optional<WD_Round> fromReadPositions(const WD_Content& content, int segment,
                                                     const progress::ReadPositions& positions);
    /// The round a document fixes: its segment when that names a question list (else `segment`); a
    /// position that is missing, of the wrong type or outside its pool is drawn afresh.
    static std::optional<WD_Round> fromDocument(const WD_Content& content, const kit::RoundDocument& doc, int segment);
    /// Drawn at random. With `skipUnservable`, a question whose pool is missing is left out (the round
    /// creator's way); otherwise the round cannot be composed.
    static std::optional<WD_Round> atRandom(const WD_Content& content, int segment, bool skipUnservable = false);

    /// {"Index_Num":[positions],"SEG_NO":[segment]}.
    std::string document() const;
};

/// The progress document's two families for this content: synonyms, then antonyms.
std::vector<progress::ReadPositions::Family> readFamilies(const WD_Content& content);

/// The host's request for a two-player round of DazoZuz: composes one into me_estrCurrentMulData.
bool createMultiplayerDataForDazoZuz(int game, const std::string& text);

} // namespace quibbet::dazozuz
