#pragma once
/// One hexagon tile of Zozar Evizi. It never joins the tree itself: it places a white base on the game
/// layer with a primary-coloured border on it and, on a coloured tile, a colour layer above both. The tile
/// appears, turns to hide its colour, moves to its next cell, and answers the player's press and tap.
/// Times are seconds; positions are design units.

#include "engine/Node.h"
#include "engine/Sprite.h"

#include <vector>

namespace quibbet::zozarevizi {

class TT_GameLayer;

class TT_GameObject : public eng::Node {
public:
    static constexpr int kColouredTag = 10, kWhiteTag = 11;
    static constexpr int kBaseZ = 10, kBorderZ = 4, kColourZ = 19, kPressedZ = 21, kRestZ = 20, kWrongZ = 22;
    static constexpr float kPressGrowth = 0.2f;

    TT_GameObject(TT_GameLayer* layer, int tag, eng::Vec2 position, eng::Color3B colour, float scale);
    ~TT_GameObject() override;

    /// Grows in after `delay`; the last tile of a round lets play go on 0.1 s in.
    void fadeInObj(bool last, float delay);
    /// Turns to hide the colour and, with moves, travels to `destination` over `moveTime`.
    void moveTheObject(eng::Vec2 destination, int moveCount, float moveTime);
    void setColorOfTheObject();
    void enableGp();
    void tileAppearanceSound();

    /// Press feedback: grow on a press, back to rest when the finger leaves.
    void onTouch();
    void onTouchMove();
    void onTouchEnd();
    /// The tap on this tile: judged when the tile takes taps. True when it was taken as an answer.
    bool EndAction();
    /// Shows a missed colour faintly, then shrinks away.
    void fadeOutObj(bool keepHidden);

    bool contains(eng::Vec2 point) const;
    eng::Sprite* base() const { return m_pBase.get(); }
    eng::Sprite* border() const { return m_pBorder.get(); }
    eng::Sprite* colourLayer() const { return m_pColourLayer.get(); }
    /// The nodes a pause holds.
    std::vector<eng::Node*> nodes() const;
    bool coloured() const { return m_pColourLayer.get() != nullptr; }
    float tileScale() const { return m_fScale; }

    bool m_bTouchEnabled = false;
    bool m_bAnswered = false;
    bool m_bFound = false;

private:
    void setRestScale();

    TT_GameLayer* m_pLayer;
    float m_fScale;
    eng::Weak<eng::Sprite> m_pBase; // children of the layer and of the base
    eng::Weak<eng::Sprite> m_pBorder;
    eng::Weak<eng::Sprite> m_pColourLayer;
};

} // namespace quibbet::zozarevizi
