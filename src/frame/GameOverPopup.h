#pragma once
/// An end-of-game pop-up: a pale cover, a panel with a congratulation and the round's score, and a
/// CONTINUE button. The pop-up manager builds it for its game-over type, which no game asks for: games end
/// through the heads-up layer, straight to the transit scene.

#include "frame/QB_PopUp.h"
#include "frame/Shell.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

class GameOverPopup : public PopUp {
public:
    explicit GameOverPopup(std::function<void()> callback);
    ~GameOverPopup() override;

    void OnButtonPressed(eng::Node* sender) override;
    void setNativeAdsVisible(bool visible) override;
    eng::Rect getPopUpContentRect() override { return m_ContentRect; }

    // Offered, not called.
    void hideAnimation();
    void playLevelUpSound();
    void setButtonEnabled(bool on);
    /// From a 768-unit-wide layout to the window, across and up.
    float toWindowX(float x) const;
    float toWindowY(float y) const;

    static constexpr float kButtonDrop = 360;
    static constexpr int kContinueTag = 1;

private:
    void reveal();
    void update(float dt);

    eng::Sprite* cover_ = nullptr;
    eng::Sprite* panel_ = nullptr;
    eng::Sprite* badge_ = nullptr;
    eng::Sprite* icon_ = nullptr;
    eng::Label* title_ = nullptr;
    eng::Label* caption_ = nullptr;
    eng::Label* score_ = nullptr;
    CMenuItemImage* button_ = nullptr;
    float elapsed_ = 0;
    bool reenableButton_ = false; // nothing raises these two
    bool pending_ = false;
};
