// Verbal Odd One Out's round creator.

#include "games/verbal/oddoneout/VO_Round.h"

namespace quibbet::oddoneout {

bool createMultiplayerGameDataForOddOneOut(int game, const std::string& text) {
    return verbal::createMultiplayerRound(kScheme, game, text, {});
}

} // namespace quibbet::oddoneout
