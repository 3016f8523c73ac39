#pragma once
/// Shows one modal pop-up at a time for its owner (the heads-up layer): builds it, slides it in from the
/// left over a backdrop, and when a button is pressed slides it out to the right and turns the button's
/// name into the owner's follow-up. Times are seconds.

#include "frame/QB_PopUp.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <string>

class QB_HudLayer;
class QB_MulHudOwner;

class QB_PopUpManager : public eng::Node {
public:
    /// `owner` is kept, not held, in the slot of its screen type.
    QB_PopUpManager(eng::Layer* owner, eScreenType screenType);
    ~QB_PopUpManager() override;

    void LoadPopUp(PopUpType type);
    /// Installed in every pop-up; acts on the pressed button's name.
    void PopUpCallBack();
    /// The owner's answer to the back key while the game is not playing.
    void OnKeyButtonPressed();
    /// Slides the pop-up on show out without a follow-up and has the owner open `name` a little later.
    void LoadOtherPopUp(const std::string& name);
    PopUp* getPopUp() const { return m_pPopUp; }

    void PopUpTransitionAnimation(PopUpTransitionType kind);
    void AddAlphaBg();
    void RemoveAlphaBg();
    void UnLoadPopUp();
    void setPopUpAnimationCompleted() { m_bIsPopUpAnimationDone = true; }
    void PlayTransitionSound() {}
    void onUnloadConditions();
    void onPausePopUpConditions();
    void onQuitPopUpConditions();
    void onGameOverPopUpConditions();

    bool IsPopUpAnimation() const { return m_bIsPopUpAnimationDone; }
    PopUpType getPopUpType() const { return m_ePopUpType; }
    /// True from the start of a slide-out until the pop-up is gone.
    bool isSlidingOut() const { return m_bIsSlidingOut; }
    void ExitGame();
    bool OnTouchBegan(eng::Vec2 point);
    void OnTouchEnded(eng::Vec2 point);

    static constexpr int kSlideTag = 1;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kElasticPeriod = 0.85f;
    static constexpr float kBackdropFadeSeconds = 0.2f;
    static constexpr float kOtherPopUpDelay = 0.5f;
    static constexpr float kSwipeToKeep = 160;

private:
    PopUp* m_pPopUp = nullptr;         // a child at z 3 while on show
    eng::Sprite* m_pAlphaBg = nullptr; // a child at z 2 while there
    PopUpType m_ePopUpType = PopUpTypeNone;
    eScreenType m_eScreenType;
    eng::Layer* m_pOwnerLayer = nullptr;
    QB_HudLayer* m_pHudLayer = nullptr;
    QB_MulHudOwner* m_pMulHudLayer = nullptr;
    float m_fTouchBeganX = 0;
    float m_fAlphaBgOpacity = 0;
    bool m_bIsPopUpAnimationDone = true;
    float m_fSwipeDistance = 0;
    bool m_bIsSlidingOut = false;
};
