#pragma once
/// Choosing a Verbal Odd One Out round: the verbal games' round choice on this game's content.

#include "games/verbal/VerbalRound.h"
#include "games/verbal/oddoneout/VO_Content.h"

#include <string>

namespace quibbet::oddoneout {

/// The host's request for a two-player round of Verbal Odd One Out: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForOddOneOut(int game, const std::string& text);

} // namespace quibbet::oddoneout
