#pragma once
/// Grow's on-screen keyboard: 26 letter keys in three QWERTY rows and the back-space button at the right end
/// of the word box. Keys and the keyboard manager are nodes that never join the scene: their pictures are
/// children of the game layer, and the manager, which the layer holds, removes them when it goes. Touches come
/// from the layer, in the layer's coordinates. Positions are design units.

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace quibbet::grow {

class Grow_GameLayer;

class Grow_KeyBoard : public eng::Node {
public:
    Grow_KeyBoard(Grow_GameLayer* layer, eng::Vec2 position, const std::string& letter);
    ~Grow_KeyBoard() override;

    /// Shows the enlarged letter above the key.
    void onTouch();
    /// Hide it again.
    void onTouchMove();
    void onTouchEnd();
    /// Hands the key's letter to the play manager (in game state 1 only).
    void EnterTheKey();
    /// Does nothing: input is governed by the game state and "Play".
    void SetEnableObject(bool enabled);

    eng::Sprite* keyImage() const { return m_pKeyImage; }
    eng::Sprite* pressPopup() const { return m_pPressPopup; }
    const std::string& letter() const { return m_strLetter; }

private:
    Grow_GameLayer* m_pGameLayer;
    std::string m_strLabelText; // lower case
    std::string m_strLetter;
    eng::Sprite* m_pKeyImage = nullptr; // children of the layer
    eng::Label* m_pKeyLabel = nullptr;
    eng::Sprite* m_pPressPopup = nullptr;
};

class Grow_KeyBoardManager : public eng::Node {
public:
    explicit Grow_KeyBoardManager(Grow_GameLayer* layer);
    ~Grow_KeyBoardManager() override;

    void CreateVirtualKeyBoard();
    void SetEnableKeyBoardObject(bool enabled);

    void onTouchFromGameLayer(eng::Vec2 point);
    void onTouchMoveFromGameLayer(eng::Vec2 point);
    void onTouchEndedFromGameLayer(eng::Vec2 point);
    /// A touch the system took away: it ends like a lift over no key.
    void onTouchCancelledFromGameLayer();

    /// Every key ends its touch (its popup is hidden).
    void endEveryTouch();

    const std::vector<eng::Ptr<Grow_KeyBoard>>& keys() const { return m_vKeys; }
    eng::Sprite* backSpaceButton() const { return m_pBackSpace; }

private:
    void releaseBackSpace();

    Grow_GameLayer* m_pGameLayer;
    std::vector<std::string> m_vLetters;
    std::vector<eng::Ptr<Grow_KeyBoard>> m_vKeys;
    eng::Sprite* m_pBackSpace = nullptr; // a child of the layer
};

} // namespace quibbet::grow
