#pragma once
/// Choosing a Zuzi Raro round: one image set gives the category pictures, and one stack set of each phase gives
/// that phase's question list. The set of each phase is drawn with the quick source and the image set with the
/// shared Mersenne Twister; a two-player round follows a round document instead. The game's composer and the
/// host's round creator both draw through here.

#include "games/focus/zuziraro/ZR_Content.h"

#include "games/kit/RoundDocument.h"

#include <string>
#include <vector>

namespace quibbet::zuziraro {

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the compiler's, from the copy of the array members
struct ZR_Round {
    int imageSet = 0;                    ///< index into the image sets
    int setIndex[kPhases] = {};          ///< index into each phase's stack sets
    int setId[kPhases] = {};             ///< the chosen sets' ids
    std::vector<int> questions[kPhases]; ///< category numbers from 1, by phase

    /// The stack set of each phase, drawn in phase order.
    static ZR_Round drawSets(const ZR_Content& content);
    /// The image set, drawn from the shared Mersenne Twister.
    void drawImageSet(const ZR_Content& content);
    /// Takes the sets a document names; one that is missing or out of range keeps the drawn one. The image set
    /// is the last element of "Used_Images_set", 0 when the array is missing or empty, and drawn when its last
    /// element names no image set.
    void follow(const ZR_Content& content, const kit::RoundDocument& doc);
    /// The question lists of the chosen sets; stack ids that name no stack of their phase add nothing.
    void expand(const ZR_Content& content);
    /// {"Used_Images_set":[i],"2ImageSet":[a],"3ImageSet":[b],"4ImageSet":[c]}.
    std::string document() const;
};

/// The host's request for a two-player round of Zuzi Raro: composes one into me_estrCurrentMulData.
bool createMultiplayerDataForMostSort(int game, const std::string& text);

} // namespace quibbet::zuziraro
