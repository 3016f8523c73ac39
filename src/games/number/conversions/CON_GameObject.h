#pragma once
/// One quantity tile of the Conversions column: a tile picture and its quantity text, both added straight
/// to the game layer (the tile itself never joins the tree). The tile holds both, so that it can take them
/// off the layer whenever it goes. Positions are design units, times seconds.

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::conversions {

class CON_GameLayer;

class CON_GameObject : public eng::Node {
public:
    static constexpr float kFontSize = 26.4f, kLabelScale = 1.4f;

    CON_GameObject(CON_GameLayer* layer, const std::string& label, double value, eng::Vec2 pos, float scaleX,
                   float scaleY, int tag, eng::Color3B colour, const std::string& image);
    ~CON_GameObject() override;

    /// Falls off the bottom after `delay`.
    void CollapseObjects(float delay);
    /// Slides off to the left.
    void MoveObjectsLeft();
    /// Takes the picture and the text off the layer.
    void removeFromLayer();

    CON_GameLayer* m_pLayer;
    eng::Ptr<eng::Sprite> m_pSprite;
    eng::Ptr<eng::Label> m_pLabel;
    int m_iMoveCount = 0;
    bool m_bInOwnSlot = false;
    double m_dValue = 0;
};

} // namespace quibbet::conversions
