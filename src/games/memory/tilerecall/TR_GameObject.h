#pragma once
/// One tile of the Daza Rarozo board: a button on the board in the tile's colour, with a white face on it
/// (so that a coloured rim shows) and above that the colour square, which covers the face when it is open
/// and shows the tile lit. The object itself draws nothing; its one-item menu hangs on the board, which is
/// turned with the whole grid. Sizes are board units; times are seconds.

#include "shell/CMenuItemImage.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace quibbet::tilerecall {

class TR_GameLayer;

class TR_GameObject : public eng::Node {
public:
    /// Face sizes as parts of the cell: the button, the white face and the colour square.
    static constexpr float kButtonPart = 0.95f, kFacePart = 0.905f, kColourPart = 0.92f;
    static constexpr int kColourTag = 1;

    TR_GameObject(TR_GameLayer* layer, const eng::Ptr<eng::Texture>& texture, float cellWidth, float cellHeight,
                  eng::Vec2 position, int tag, eng::Color3B colour, eng::Sprite* board);
    ~TR_GameObject() override;

    /// The button's tap: handed to the play manager while the game is being played.
    void onButtonOneClicked(eng::MenuItem* sender);
    void SetEnableObject(bool enabled);
    /// The pop-in after `delay`; the last tile then lets play go on.
    void startingAnimation(bool isLast, float delay);
    void enableGamePlay();
    /// The colour square opens with a bounce after `delay` (the pattern lights up).
    void startingColorAnimation(bool unused, float delay, int unusedIndex);
    /// The colour square closes sideways on screen for a board turned by `rotation` degrees.
    void hideData(int rotation, float unused);
    /// The button shrinks away after `delay`.
    void fadeOutObj(float delay);
    /// The colour square shrinks away.
    void FadeOutAnimForColorSpr(float unused);

    CMenuItemImage* button() const { return m_pButton; }
    eng::Menu* menu() const { return m_pMenu.get(); }
    eng::Sprite* colourSquare() const { return m_pColorSpr; }
    eng::Sprite* whiteFace() const { return m_pWhiteSpr; }
    int tileTag() const { return m_iTag; }
    float cellHeight() const { return m_fCellHeight; }

    /// A pattern tile not yet found.
    bool m_bIsPattern = false;

    static constexpr float kTargetScale = 1.0f;

private:
    TR_GameLayer* m_pGameLayer;
    CMenuItemImage* m_pButton = nullptr; // in the menu
    eng::Weak<eng::Menu> m_pMenu;        // on the board, which owns it
    eng::Sprite* m_pWhiteSpr = nullptr;  // on the button
    eng::Sprite* m_pColorSpr = nullptr;
    float m_fCellHeight = 0;
    int m_iTag = 0;
};

} // namespace quibbet::tilerecall
