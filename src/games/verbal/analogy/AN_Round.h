#pragma once
/// Choosing an Analogy round: the verbal games' round choice on Analogy's content.

#include "games/verbal/VerbalRound.h"
#include "games/verbal/analogy/AN_Content.h"

#include <string>

namespace quibbet::analogy {

using verbal::kPictureFamily;
using verbal::kQuestionsComposed;
using verbal::kVerbalFamily;
using AN_Pick = verbal::Pick;
using AN_Round = verbal::Round;

/// The host's request for a two-player round of Analogy: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForAnalogy(int game, const std::string& text);

} // namespace quibbet::analogy
