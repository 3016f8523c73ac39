#pragma once
/// One picture of Zuzi Raro's pile: the picture sprite (tagged with its category) and the red veil over it that
/// makes pictures further back look reddened. Both are children of the game layer at the picture's z; the
/// manager takes them off when the picture is answered.

#include "engine/Node.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::zuziraro {

class Zuzi_Raro_GameObject : public eng::Node {
public:
    static constexpr eng::Color3B kVeil{205, 48, 52};

    Zuzi_Raro_GameObject(eng::Node* layer, const std::string& name, eng::Vec2 position, float scale, int z,
                         int category, uint8_t overlayOpacity);

    eng::Sprite* sprite() const { return m_pSprite.get(); }
    eng::Sprite* overlay() const { return m_pOverlay.get(); }
    int category() const { return m_pSprite ? m_pSprite->tag() : -1; }
    const std::string& imageFile() const { return m_strImageFile; }
    /// Takes both sprites off the layer.
    void removeSprites();

private:
    eng::Node* m_pLayer; // not owned
    // Children of the layer, which may take them down before this goes.
    eng::Weak<eng::Sprite> m_pSprite;
    eng::Weak<eng::Sprite> m_pOverlay;
    std::string m_strImageFile;
};

} // namespace quibbet::zuziraro
