#pragma once
/// Grow's scene and layer. The scene builds the layer and the heads-up layer after the countdown and leaves
/// the game state at 0: play begins when the first seed has flown in. The layer holds the play manager and
/// the keyboard, draws the top bar and the keyboard and word-box backgrounds, routes touches to the keyboard
/// while input is open, and repeats the back-space key while it is held. Times count 1 ms ticks.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

#include <future>

namespace quibbet::grow {

class Grow_GamePlayManager;
class Grow_KeyBoardManager;

/// The settings-store lock on typing: false while a submitted word is being checked.
inline constexpr const char* kPlayKey = "Play";

class Grow_GameScene : public kit::GameScene {
public:
    Grow_GameScene();
    ~Grow_GameScene() override;

private:
    // The word list is large: it is read on a worker during the countdown, so that the step that builds the
    // layer does not stall. The play manager then finds it read (or waits for it).
    std::future<void> m_DictionaryRead;
};

class Grow_GameLayer : public kit::GameLayer {
public:
    /// A held back-space erases again on the tick after kFirstRepeat, and then every 61 ticks.
    static constexpr int kFirstRepeat = 400, kRepeatFrom = 340;

    Grow_GameLayer();
    ~Grow_GameLayer() override;

    Grow_GamePlayManager* getGameManagerPtr() const;
    Grow_KeyBoardManager* getKeyboardManagerPtr() const { return m_pKeyboardManager.get(); }

    void CreateKeyBoardandLetterBg();
    /// The back-space hold: (true, 0) when it is touched, (false, 0) when the touch ends.
    void holdBackSpace(bool held) {
        m_bHoldBackSpace = held;
        m_iHoldTicks = 0;
    }
    void setHoldTicks(int ticks) { m_iHoldTicks = ticks; }
    bool backSpaceHeld() const { return m_bHoldBackSpace; }

    void OnUpdateFrame(float dt);
    void onResume() override;

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;
    void onTouchCancelled(const eng::Touch& t) override;

private:
    eng::Ptr<Grow_KeyBoardManager> m_pKeyboardManager;
    bool m_bHoldBackSpace = false;
    int m_iHoldTicks = 0;
};

} // namespace quibbet::grow
