#pragma once
/// Anagrams' scene and layer. The scene builds the layer (with the play manager, which deals the round, and
/// the keyboard) and the heads-up layer at once, under the countdown; when the countdown ends play begins, the
/// keys are unlocked and the layer's 1 ms update starts. The layer draws the top bar and the panels behind the
/// keys and the letter strip, hands touches to the keyboard and repeats the held back-space.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

#include "engine/Sprite.h"

namespace quibbet::anagrams {

class ANG_GamePlayManager;
class ANG_KeyBoardManager;

class ANG_GameScene : public kit::GameScene {
public:
    ANG_GameScene();
};

class ANG_GameLayer : public kit::GameLayer {
public:
    /// A held back-space erases again after this many ticks, and then every kRepeatTicks.
    static constexpr int kFirstRepeatTick = 300, kRepeatFrom = 220;

    ANG_GameLayer();
    ~ANG_GameLayer() override;

    ANG_GamePlayManager* getGameManagerPtr() const;
    ANG_KeyBoardManager* getKeyboardManagerPtr() const { return m_pKeyboardManager.get(); }

    /// The back-space repeat, run on every tick before the manager's update.
    void runClearRepeat();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    void CreateKeyBoardandLetterBg();

    bool m_bClearHeld = false;
    int m_iClearHoldTicks = 0;
    eng::Sprite* m_pKeyBoardBg = nullptr; // children of the layer
    eng::Sprite* m_pLettersBgOuter = nullptr;
    eng::Sprite* m_pLettersBgInner = nullptr;

private:
    eng::Ptr<ANG_KeyBoardManager> m_pKeyboardManager;
};

} // namespace quibbet::anagrams
