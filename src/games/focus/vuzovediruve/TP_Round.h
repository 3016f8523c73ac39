#pragma once
/// Choosing a Vuzovedi Ruve game: one content set. A single player draws it; in a two-player round the set
/// comes from the host's round document, and a player who starts a round without one draws it and keeps the
/// document in me_estrCurrentMulData (the game never hands it to the host itself).
///
///     {"SegId":[3]}

#include "games/focus/vuzovediruve/TP_Content.h"

#include "games/kit/RoundDocument.h"

#include <string>

namespace quibbet::vuzovediruve {

struct TP_Round {
    int set = 0; ///< a position in the content sets

    /// r mod (number of sets).
    static TP_Round atRandom(const TP_Content& content);
    /// Another device's document: the last entry of "SegId"; set 0 when there is none, a fresh draw when
    /// that entry is not one of the sets.
    static TP_Round fromDocument(const TP_Content& content, const kit::RoundDocument& doc);
    /// The document that gives another device the same set.
    std::string document() const;
};

/// The host's request for a two-player round: a set drawn from the segment file alone, into
/// me_estrCurrentMulData; set 1 when the file has no "ContentSets". False (nothing written) when the file
/// does not parse.
bool createMultiplayerGameDataForVuzovediruve(int game, std::string text);

} // namespace quibbet::vuzovediruve
