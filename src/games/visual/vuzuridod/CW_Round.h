#pragma once
/// Choosing a Vuzur Idod game: one set of run lengths for each level. Everything else of a game is the
/// same every time. A single player draws both; in a two-player round the sets come from the round document
/// when the host holds one, and a position that is missing or outside its level's sets is drawn afresh.
///
///     {"t_sets":[3,0]}   (level "1" plays its set 3, level "2" its set 0)

#include "games/visual/vuzuridod/CW_Content.h"

#include "games/kit/RoundDocument.h"

#include <string>
#include <vector>

namespace quibbet::vuzuridod {

struct CW_Round {
    std::vector<int> sets; ///< a position in each level's sets, level "1" first

    /// Both drawn here, level "1" first.
    static CW_Round atRandom(const CW_Content& content);
    /// Another device's document, checked entry by entry.
    static CW_Round fromDocument(const CW_Content& content, const kit::RoundDocument& doc);
    /// The document that gives another device the same sets.
    std::string document() const;
};

/// The host's request for a two-player round: a set position for each level that has sets, drawn from the
/// content file alone, into me_estrCurrentMulData. False (nothing written) when the file is wanting.
bool createMultiplayerGameDataForClockWise(int game, const std::string& text);

} // namespace quibbet::vuzuridod
