#pragma once
/// One dot of a Vuzur Idod dial. It never joins the tree itself: it places a primary-coloured circle and,
/// over it, the black mark of the hand on the dial it belongs to, so both turn with the dial. Positions are
/// design units.

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace quibbet::vuzuridod {

class CW_GameLayer;

class CW_GameObject : public eng::Node {
public:
    static constexpr int kCircleZ = 5, kBlackDotZ = 6;

    /// `number` is i + 1, `angle` i × 360 / N truncated; like the dial count, the centre and N they are kept
    /// for the record only: the dot stands where `position` (design units) falls on `dial`.
    CW_GameObject(CW_GameLayer* layer, int number, eng::Vec2 position, int angle, int dots, int dialIndex,
                  eng::Vec2 centre, int dials, bool firstDot, eng::Node* dialBase, eng::Sprite* dial);

    eng::Sprite* circle() const { return m_pCircle; }
    eng::Sprite* blackDot() const { return m_pBlackDot; }
    eng::Vec2 localPosition() const { return m_vLocalPos; }
    CW_GameLayer* layer() const { return m_pGameLayer; }

private:
    CW_GameLayer* m_pGameLayer;
    eng::Vec2 m_vLocalPos;
    eng::Sprite* m_pCircle = nullptr; // children of the dial
    eng::Sprite* m_pBlackDot = nullptr;
};

} // namespace quibbet::vuzuridod
