#pragma once
/// One answer option of an Analogy question: the verbal games' option button in Analogy's style (words
/// upper-cased and sized by their length, a wrong tap marks the answer wrong at once).

#include "games/verbal/VerbalOption.h"

namespace quibbet::analogy {

class AN_GameLayer;

/// The font size of a word option by its length in bytes.
float optionWordSize(size_t bytes);
inline constexpr verbal::OptionStyle kOptionStyle{.upperCase = true, .wordSize = &optionWordSize};

class AN_GameObject : public verbal::VerbalOption {
public:
    /// A word option at `position`; its text is shown and compared upper-cased.
    AN_GameObject(AN_GameLayer* layer, eng::Vec2 position, std::string optionText);
    /// A picture option: the sheet frame `name` + ".png".
    AN_GameObject(AN_GameLayer* layer, std::string name, eng::Vec2 position, int tag, int unused);
};

} // namespace quibbet::analogy
