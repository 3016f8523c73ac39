// Analogy's option button.

#include "games/verbal/analogy/AN_GameObject.h"

#include "games/verbal/analogy/AN_GameScene.h"

namespace quibbet::analogy {

// Sizes a word option by bytes, not letters, and builds options on the shared button: 24 bytes
// still get 28.16, 25 to 32 get 24.64, and longer texts get 18.48.
float optionWordSize(size_t bytes) { return bytes <= 24 ? 28.16f : bytes <= 32 ? 24.64f : 18.48f; }

AN_GameObject::AN_GameObject(AN_GameLayer* layer, eng::Vec2 position, std::string optionText)
    : VerbalOption(layer, kOptionStyle, position, std::move(optionText)) {}

AN_GameObject::AN_GameObject(AN_GameLayer* layer, std::string name, eng::Vec2 position, int tag, int)
    : VerbalOption(layer, kOptionStyle, std::move(name), position, tag) {}

} // namespace quibbet::analogy
