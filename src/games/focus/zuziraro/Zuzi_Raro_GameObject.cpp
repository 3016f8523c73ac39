// A picture of Zuzi Raro's pile.

#include "games/focus/zuziraro/Zuzi_Raro_GameObject.h"

#include "shell/Globals.h"

namespace quibbet::zuziraro {

// Puts a picture and its tinted veil on the layer at one position, scale and z, and later takes
// the pair off again. The veil is added second so that it lies over the picture. The category is
// stored solely as the picture's tag, so it reads as -1 once that sprite is gone.
Zuzi_Raro_GameObject::Zuzi_Raro_GameObject(eng::Node* layer, const std::string& name, eng::Vec2 position, float scale,
                                           int z, int category, uint8_t overlayOpacity)
    : m_pLayer(layer), m_strImageFile(name + ".png") {
    auto sprite = eng::Sprite::create(m_strImageFile);
    sprite->setScale(scale, scale * me_fScaleY);
    sprite->setPosition(position);
    m_pSprite = sprite.get();
    m_pLayer->addChild(sprite, z, category);
    auto overlay = eng::Sprite::create("overlay.png");
    overlay->setScale(scale, scale * me_fScaleY);
    overlay->setPosition(position);
    overlay->setColor(kVeil);
    overlay->setOpacity(overlayOpacity);
    m_pOverlay = overlay.get();
    m_pLayer->addChild(overlay, z);
}

void Zuzi_Raro_GameObject::removeSprites() {
    if (m_pSprite)
        m_pSprite->removeFromParent(true);
    if (m_pOverlay)
        m_pOverlay->removeFromParent(true);
    m_pSprite = {};
    m_pOverlay = {};
}

} // namespace quibbet::zuziraro
