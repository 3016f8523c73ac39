// Analogy's round creator.

#include "games/verbal/analogy/AN_Round.h"

namespace quibbet::analogy {

// Hands Analogy's scheme to the shared round creator, with the segment and code lines on.
bool createMultiplayerGameDataForAnalogy(int game, const std::string& text) {
    return verbal::createMultiplayerRound(kScheme, game, text, {.segment = true, .codes = true});
}

} // namespace quibbet::analogy
