#pragma once
/// One cell of the Voroduve Zevev board: a button in the primary colour with a white face on it (so that a
/// coloured rim shows) and, above the face, the overlay in the same colour, which covers the face when the
/// cell is lit. The object draws nothing itself; its one-item menu hangs on the board, which turns with the
/// whole grid. Sizes are board units; times are seconds.

#include "shell/CMenuItemImage.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <vector>

namespace quibbet::voroduvezevev {

class RG_GameLayer;

class RG_GameObject : public eng::Node {
public:
    /// The button and the faces on it, as parts of the cell.
    static constexpr float kButtonPart = 0.95f, kFacePart = 0.92f;
    static constexpr int kFaceZ = 1, kOverlayZ = 2, kOverlayTag = 1;
    static constexpr float kTargetScale = 1.0f;

    RG_GameObject(RG_GameLayer* layer, const eng::Ptr<eng::Texture>& texture, float cellWidth, float cellHeight,
                  eng::Vec2 centre, int tag, eng::Color3B colour, eng::Sprite* board);
    ~RG_GameObject() override;

    /// The button's tap: handed to the play manager while the game is being played.
    void onButtonTilesClicked(eng::MenuItem* sender);
    void SetEnableObject(bool enabled);
    /// Does nothing; the last cell's pop-in calls it at its end.
    void enableGamePlay() {}

    /// The button pops in after `delay`.
    void startingAnimation(bool last, float delay);
    /// The overlay grows over the face after `delay`: the cell lights up.
    void startingColorAnimation(bool unused, float delay);
    /// The overlay shrinks away after `delay`: the cell goes dark.
    void hideData(int unused, float delay);
    /// The button shrinks away after `delay`.
    void fadeOutObj(float delay);
    /// The overlay shows again after `delay`, with the sound of the solution: a lit cell that was missed.
    void ShowColoredTileColors(float delay);

    CMenuItemImage* button() const { return m_pButton; }
    eng::Menu* menu() const { return m_pMenu.get(); }
    eng::Sprite* whiteFace() const { return m_pWhiteFace; }
    eng::Sprite* overlay() const { return m_pOverlay; }
    int cellTag() const { return m_iTag; }

    /// Lit and not yet found.
    bool m_bLit = false;

private:
    RG_GameLayer* m_pGameLayer;
    CMenuItemImage* m_pButton = nullptr; // in the menu
    eng::Weak<eng::Menu> m_pMenu;        // on the board, which owns it
    eng::Sprite* m_pWhiteFace = nullptr; // on the button
    eng::Sprite* m_pOverlay = nullptr;
    int m_iTag = 0;
};

} // namespace quibbet::voroduvezevev
