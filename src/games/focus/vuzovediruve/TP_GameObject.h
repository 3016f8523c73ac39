#pragma once
/// One dot of Vuzovedi Ruve: the dot itself, the ring that takes its touches and the primary-coloured halo
/// under it. The three pictures are children of the game layer; the dot only holds them and takes them off
/// the layer when it goes. Its own position is the dot's.

#include "shell/CMenuItemImage.h"

#include "engine/Sprite.h"

namespace quibbet::vuzovediruve {

class TP_GameObject : public eng::Node {
public:
    static constexpr const char* kDotPicture = "TP_display_dots.png";
    static constexpr const char* kRingPicture = "TP_touch_Dots.png";
    static constexpr const char* kAppearSound = "Sound/Flow/22172190_Cut1_Pop1_TileAppearance.mp3";
    static constexpr int kDotZ = 6, kHaloZ = 5, kRingZ = 4;
    static constexpr float kRingScale = 1.4f, kHaloScale = 1.3f;

    TP_GameObject(eng::Node* layer, int index, eng::Vec2 position);
    ~TP_GameObject() override;

    /// Waits `delay`, then fades in and springs to its size, with its pop.
    void fadeInObj(bool unused, float delay);
    void tp_tileAppearanceSound();
    /// Dot, ring and halo in one colour.
    void tint(eng::Color3B colour);

    CMenuItemImage* dot() const { return m_pDot.get(); }
    eng::Sprite* touchRing() const { return m_pTouchRing.get(); }
    eng::Sprite* halo() const { return m_pHalo.get(); }
    bool visited = false;

private:
    eng::Node* m_pLayer;
    // Children of the layer, which takes them down before its play manager (and so this) goes.
    eng::Weak<CMenuItemImage> m_pDot;
    eng::Weak<eng::Sprite> m_pTouchRing;
    eng::Weak<eng::Sprite> m_pHalo;
};

} // namespace quibbet::vuzovediruve
