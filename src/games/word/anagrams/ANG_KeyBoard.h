#pragma once
/// Anagrams' keyboard: six letter keys in a row on the dark panel and the back-space button on the letter
/// strip. A key is entered when a touch is lifted over it: it then puts its letter into the word and shows
/// its overlay, or, when already selected, takes its letter out again. The back-space erases one letter when
/// touched and goes on while it is held (the layer counts the ticks). Keys are told apart by their index,
/// since two keys may carry the same letter. Positions are design units of the game layer.

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace quibbet::anagrams {

class ANG_GameLayer;

class ANG_KeyBoard : public eng::Node {
public:
    static constexpr int kKeyZ = 2, kSelectedZ = 3;

    ANG_KeyBoard(ANG_GameLayer* layer, eng::Vec2 position, const std::string& letter, int index);

    /// The key's grow-in; the argument is not used.
    void fadeInObj(float);
    /// A press: only while playing and while the keys are unlocked.
    void EnterTheKey();
    void onTouch() {}
    void onTouchMove() {}
    void onTouchEnd() {}

    int m_iKeyIndex;
    ANG_GameLayer* m_pGameLayer;
    std::string m_strDisplayLetter;
    std::string m_strKeyLetter;
    eng::Label* m_pLetterLabel = nullptr;
    bool m_bIsSelected = false;
    eng::Sprite* m_pKeySprite = nullptr;      // children of the layer
    eng::Sprite* m_pSelectedSprite = nullptr; // hidden while the key is not selected
};

class ANG_KeyBoardManager : public eng::Node {
public:
    static constexpr eng::Color3B kClearPressed{221, 222, 226};

    explicit ANG_KeyBoardManager(ANG_GameLayer* layer);

    void CreateVirtualKeyBoard();
    void onTouchFromGameLayer(eng::Vec2 point);
    void onTouchMoveFromGameLayer(eng::Vec2 point);
    void onTouchEndedFromGameLayer(eng::Vec2 point);
    /// A touch that was taken away, or play that stopped under the finger: the back-space lets go and no key
    /// is entered.
    void releaseClearButton();

    ANG_GameLayer* m_pGameLayer;
    std::vector<eng::Ptr<ANG_KeyBoard>> m_pKeyBoards;
    std::vector<eng::Vec2> m_vKeyPositions;
    eng::Sprite* m_pClearButton = nullptr; // a child of the layer
    eng::Sprite* m_pBackSpaceIcon = nullptr;

private:
    ANG_KeyBoard* keyAt(eng::Vec2 point) const;
};

} // namespace quibbet::anagrams
