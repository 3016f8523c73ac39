#pragma once
/// One option grid of Vizu Dizo: an invisible holder on the game layer that carries a one-item menu, and in
/// it the option's button, a white square with the pattern's tiles on it, turned by whole quarter turns. The
/// holder is what slides in and out; the button is what turns and takes the tap. Sizes are button units
/// (the button's picture is 380 x 380); times are seconds.

#include "shell/CMenuItemImage.h"

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <vector>

namespace quibbet::vizudizo {

class MT_GameLayer;

class MT_GameObject : public eng::Scene {
public:
    static constexpr float kHolderScale = 0.65f, kTilePart = 0.95f;
    static constexpr int kHolderZ = 2, kMenuZ = 2, kTileZ = 2;

    /// `pattern` is sorted ascending; `cellWidth` and `cellHeight` (the question's) are not used.
    MT_GameObject(MT_GameLayer* layer, const eng::Ptr<eng::Texture>& texture, std::vector<int> pattern, eng::Vec2 start,
                  int index, float cellWidth, float cellHeight, bool isRight, int rows, int columns, int quarterTurns,
                  eng::Color3B colour);
    ~MT_GameObject() override;

    /// The button's tap: handed to the play manager while the game is being played.
    void onButtonOneClicked(eng::MenuItem* sender);
    /// Takes the holder, with the menu, the button and its tiles, off the layer.
    void removeObjects();

    /// The option's nodes, or null once they are off the layer (the layer may go first).
    eng::Sprite* holder() const { return m_pHolder.get(); }
    CMenuItemImage* button() const { return m_pHolder.get() ? m_pButton : nullptr; }
    /// The last tile made (the pause holds it with the button).
    eng::Sprite* lastTile() const { return m_pHolder.get() ? m_pTile : nullptr; }
    int quarterTurns() const { return m_iQuarterTurns; }
    const std::vector<int>& pattern() const { return m_vPattern; }

    /// This option shows the question's pattern.
    bool m_bIsAnswer = false;

private:
    MT_GameLayer* m_pGameLayer;
    eng::Weak<eng::Sprite> m_pHolder;    // on the layer, which owns it
    CMenuItemImage* m_pButton = nullptr; // in the holder's menu
    eng::Sprite* m_pTile = nullptr;      // on the button
    std::vector<int> m_vPattern;
    [[maybe_unused]] int m_iIndex = 0;
    int m_iQuarterTurns = 0;
};

} // namespace quibbet::vizudizo
