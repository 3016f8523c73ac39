// Series Completion's option button.

#include "games/verbal/seriescompletion/SC_GameObject.h"

#include "games/verbal/seriescompletion/SC_GameScene.h"

namespace quibbet::seriescompletion {

// Gives words one size whatever their length and passes both kinds of option to the shared button.
// The unnamed last int of each constructor is ignored, so the value a caller gives has no effect.
float optionWordSize(size_t) { return kOptionWordSize; }

SC_GameObject::SC_GameObject(SC_GameLayer* layer, eng::Vec2 position, std::string optionText, int)
    : VerbalOption(layer, kOptionStyle, position, std::move(optionText)) {}

SC_GameObject::SC_GameObject(SC_GameLayer* layer, std::string name, eng::Vec2 position, int tag, int)
    : VerbalOption(layer, kOptionStyle, std::move(name), position, tag) {}

} // namespace quibbet::seriescompletion
