#pragma once
/// A found word on its tile. It appears over the entered word and jumps to its place among the found words;
/// a six-letter word gets a frame in the theme's colour. The tile's nodes are children of the game layer.

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::anagrams {

class ANG_GameLayer;

class ANG_GameObject : public eng::Node {
public:
    static constexpr eng::Color3B kWordColour{117, 117, 117};

    /// The colour and the last number are not used.
    ANG_GameObject(ANG_GameLayer* layer, const std::string& word, eng::Vec2 position, eng::Color3B, int);

    void jumpBy(eng::Vec2 target);
    void createParticle();
    std::string getObjectString() const { return m_pLabel->string(); }
    void setstringColor(eng::Color3B colour) { m_pLabel->setColor(colour); }

    ANG_GameLayer* m_pLayer;
    eng::Sprite* m_pRect = nullptr; // children of the layer
    eng::Sprite* m_pInnerRect = nullptr;
    eng::Label* m_pLabel = nullptr;
};

} // namespace quibbet::anagrams
