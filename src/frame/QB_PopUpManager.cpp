// Showing, sliding and answering the pop-ups of a running game.

#include "frame/QB_PopUpManager.h"

#include "frame/FrameSeams.h"
#include "frame/GameOverPopup.h"
#include "frame/QB_HudLayer.h"
#include "frame/QB_PopUps.h"
#include "frame/Shell.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Platform.h"

namespace {
// The three resting points share y 568, so every slide is purely horizontal. The left one lies 640
// units from the centre at x 320, the right one 832.
constexpr eng::Vec2 kOffLeft{-320, 568};
constexpr eng::Vec2 kOffRight{1152, 568};
constexpr eng::Vec2 kCentre{320, 568};
constexpr float kPausePopUpScale = 1.2f;
constexpr eng::Color3B kBackdropColour{156, 156, 156};
// 64 × 10 = 640 and 64 × 17.75 = 1136, twice the centre's 320 and 568, so a backdrop placed at the
// centre covers the screen exactly.
constexpr float kBackdropScaleX = 10, kBackdropScaleY = 17.75f; // a 64-unit square over the whole screen
namespace name = popup_name;
} // namespace

// Fills just the slot that matches the screen type; the other two stay null. The casts also give
// null when the owner is of another class, which is why the answers test the slot before using it.
QB_PopUpManager::QB_PopUpManager(eng::Layer* owner, eScreenType screenType) : m_eScreenType(screenType) {
    switch (screenType) {
    case ScreenTypeLayer:
        m_pOwnerLayer = owner;
        break;
    case ScreenTypeHud:
        m_pHudLayer = dynamic_cast<QB_HudLayer*>(owner);
        break;
    case ScreenTypeMulHud:
        m_pMulHudLayer = dynamic_cast<QB_MulHudOwner*>(owner);
        break;
    }
}

QB_PopUpManager::~QB_PopUpManager() {
    if (m_pPopUp) {
        // The slide ends in calls back into this manager, so it is stopped before the pop-up is
        // let go.
        m_pPopUp->stopAllActions();
        m_pPopUp->removeFromParent(true);
        m_pPopUp = nullptr;
    }
}

// --- Showing ------------------------------------------------------------------------------------------------

void QB_PopUpManager::LoadPopUp(PopUpType type) {
    // One pop-up at a time: a request while another is still there takes its place outright.
    if (m_pPopUp) {
        // The replaced pop-up never reaches UnLoadPopUp from here, so its answer, if it had one,
        // is dropped without a follow-up.
        m_pPopUp->stopAllActions();
        m_pPopUp->removeFromParent(true);
        m_pPopUp = nullptr;
        RemoveAlphaBg();
        // The old pop-up may have been replaced halfway out. Left set, this flag would make
        // PopUpCallBack and OnKeyButtonPressed ignore the new one.
        m_bIsSlidingOut = false;
    }
    m_ePopUpType = type;
    auto callback = [this] { PopUpCallBack(); };
    eng::Ptr<PopUp> popUp;
    switch (type) {
    case PopUpTypeGameOver:
        AddAlphaBg();
        popUp = eng::make<GameOverPopup>(callback);
        popUp->setPosition(kOffLeft);
        break;
    case PopUpTypePause:
        AddAlphaBg();
        if (me_bIsMultiplayer)
            popUp = eng::make<QB_MulPausePopUp>(callback);
        else
            popUp = eng::make<QB_PausePopUp>(callback);
        popUp->setPosition(kOffLeft);
        popUp->setScale(kPausePopUpScale);
        break;
    case PopUpTypeQuit:
        AddAlphaBg();
        popUp = eng::make<QB_QuitPopUp>(callback);
        popUp->setPosition(kOffLeft);
        break;
    default:
        // Kinds without a case above build nothing: m_pPopUp stays null although the type is
        // recorded, so code that acts on the type has to check the pointer too.
        return;
    }
    // A plain pointer is enough because the child list keeps the pop-up alive once the local Ptr
    // goes. Whoever removes the child must also clear this pointer.
    m_pPopUp = popUp.get();
    addChild(popUp, 3);
    // The backdrop flashes and clears; the owner's own dimmer does the visible darkening.
    if (m_pAlphaBg)
        m_pAlphaBg->runAction(eng::fadeTo(kBackdropFadeSeconds, uint8_t(m_fAlphaBgOpacity)));
    PopUpTransitionAnimation(PopUpTransitionIn);
}

// Overwrites m_pAlphaBg without removing what it pointed to. An earlier backdrop that is still
// fading out then removes itself at the end of its own fade.
void QB_PopUpManager::AddAlphaBg() {
    auto bg = eng::Sprite::create("particle.png");
    bg->setScale(kBackdropScaleX, kBackdropScaleY);
    bg->setColor(kBackdropColour);
    bg->setPosition(kCentre);
    m_pAlphaBg = bg.get();
    addChild(bg, 2);
}

void QB_PopUpManager::RemoveAlphaBg() {
    if (!m_pAlphaBg)
        return;
    // The tagged fade ends by removing this same sprite, so it must not outlive the removal.
    if (m_pAlphaBg->actionByTag(kSlideTag))
        m_pAlphaBg->stopActionByTag(kSlideTag);
    m_pAlphaBg->removeFromParent(true);
    m_pAlphaBg = nullptr;
}

// --- Slides -------------------------------------------------------------------------------------------------

void QB_PopUpManager::PopUpTransitionAnimation(PopUpTransitionType kind) {
    // Both directions work on the pop-up on show and carry the same tag, so a later slide can stop
    // an earlier one. Sliding in only ends with the animation marked done; sliding out ends in
    // UnLoadPopUp, which is where the pressed button takes effect.
    if (!m_pPopUp)
        return;
    if (kind == PopUpTransitionIn) {
        m_bIsPopUpAnimationDone = false;
        auto slide =
            eng::sequence(eng::together(eng::easeElasticOut(eng::moveTo(kSlideSeconds, kCentre), kElasticPeriod),
                                        eng::call([this] { PlayTransitionSound(); })),
                          eng::call([this] { setPopUpAnimationCompleted(); }));
        slide->setTag(kSlideTag);
        m_pPopUp->runAction(slide);
    } else if (kind == PopUpTransitionOut) {
        m_bIsPopUpAnimationDone = false;
        m_bIsSlidingOut = true;
        // The choice is made: nothing on the pop-up answers any more while it leaves.
        m_pPopUp->m_bIsPressed = true;
        if (m_pAlphaBg) {
            eng::Sprite* bg = m_pAlphaBg;
            bg->stopActionByTag(kSlideTag);
            // The wait matches the slide, so the backdrop starts to clear only when the pop-up has
            // left: gone at 0.3 s, backdrop gone at 0.3 + 0.2 = 0.5 s. A pop-up loaded in between
            // brings its own backdrop, hence the comparison at the end.
            auto fade =
                eng::sequence(eng::delay(kSlideSeconds), eng::fadeOut(kBackdropFadeSeconds), eng::call([this, bg] {
                                  // A newer pop-up may have its own backdrop by now; take only this one.
                                  if (m_pAlphaBg == bg)
                                      RemoveAlphaBg();
                                  else
                                      bg->removeFromParent(true);
                              }));
            fade->setTag(kSlideTag);
            bg->runAction(fade);
        }
        eng::Vec2 target = m_ePopUpType == PopUpTypeTouchClose ? kOffLeft : kOffRight;
        // A button can be pressed before the 0.3 s slide-in is over; without this stop, two moves
        // would pull the pop-up in opposite directions.
        m_pPopUp->stopActionByTag(kSlideTag);
        auto slide = eng::sequence(eng::together(eng::easeElasticIn(eng::moveTo(kSlideSeconds, target), kElasticPeriod),
                                                 eng::call([this] { PlayTransitionSound(); })),
                                   eng::call([this] { UnLoadPopUp(); }));
        slide->setTag(kSlideTag);
        m_pPopUp->runAction(slide);
    }
}

void QB_PopUpManager::UnLoadPopUp() {
    if (!m_pPopUp)
        return;
    // Holds the pop-up through the follow-up, which may load another one and so drop it from the
    // child list and from m_pPopUp.
    eng::Ptr<PopUp> leaving = m_pPopUp;
    // The follow-up reads the button name, so it runs while the pop-up is still there.
    onUnloadConditions();
    leaving->stopActionByTag(kSlideTag);
    leaving->stopAllActions();
    leaving->removeFromParent(true);
    // The fields below would now describe the newcomer; clearing them would leave it on screen
    // with nothing pointing to it.
    if (m_pPopUp != leaving.get())
        return; // the follow-up has already put up another one
    // Cleared only after the follow-up, which chooses its branch by the type and reads the name
    // from the pop-up.
    m_pPopUp = nullptr;
    m_ePopUpType = PopUpTypeNone;
    m_bIsPopUpAnimationDone = true;
    m_bIsSlidingOut = false;
}

// --- Answers ------------------------------------------------------------------------------------------------

void QB_PopUpManager::PopUpCallBack() {
    eng::debugLog("\n POPUP CALL BACK");
    // Once a slide-out has begun the answer is settled; a second press must not restart it.
    if (!m_pPopUp || m_bIsSlidingOut)
        return;
    const PopUp& p = *m_pPopUp;
    if (p.pressed(name::kClose)) {
        PopUpTransitionAnimation(PopUpTransitionOut);
        if (m_eScreenType == ScreenTypeMulHud && m_pMulHudLayer)
            m_pMulHudLayer->SetEnableUIButtons(true);
        else if (m_eScreenType == ScreenTypeHud && m_pHudLayer)
            m_pHudLayer->SetEnableUIButtons(true);
    } else if (p.pressed(name::kYes) || p.pressed(name::kRestart) || p.pressed(name::kMenu) || p.pressed(name::kQuit) ||
               p.pressed(name::kContinue) || p.pressed(name::kResume) || p.pressed(name::kNo)) {
        // Nothing else happens yet: the name stays on the pop-up, and UnLoadPopUp acts on it when
        // the slide ends 0.3 s later.
        PopUpTransitionAnimation(PopUpTransitionOut);
    } else if (p.pressed(name::kHowToPlay)) {
        // The one answer that runs its follow-up at once and leaves the pop-up standing, with no
        // slide.
        onUnloadConditions();
    }
}

// Treats the key as a press of the harmless button, No for quit and Resume for pause, so the usual
// follow-up takes the player back to the game. Other kinds slide out with the name they already
// hold.
void QB_PopUpManager::OnKeyButtonPressed() {
    if (m_ePopUpType == PopUpTypeNone || !m_pPopUp || m_bIsSlidingOut)
        return;
    if (m_eScreenType == ScreenTypeHud) {
        if (m_ePopUpType == PopUpTypeQuit)
            m_pPopUp->m_pButtonName = name::kNo;
        else if (m_ePopUpType == PopUpTypePause)
            m_pPopUp->m_pButtonName = name::kResume;
    }
    PopUpTransitionAnimation(PopUpTransitionOut);
}

void QB_PopUpManager::LoadOtherPopUp(const std::string& popUpName) {
    if (m_pPopUp) {
        // None of the pause, quit and game-over follow-ups tests for this name, so the pop-up
        // leaves without acting on the game.
        m_pPopUp->m_pButtonName = name::kExt;
        PopUpTransitionAnimation(PopUpTransitionOut);
    }
    // The 0.5 s handed over outlasts the 0.3 s slide, so the old pop-up is unloaded before the
    // next one is due. Other screen types only get the slide-out.
    if (m_eScreenType == ScreenTypeHud && m_pHudLayer)
        m_pHudLayer->LoadOtherPopUpWithDelay(kOtherPopUpDelay, popUpName);
}

// Reached from UnLoadPopUp at the end of a slide-out, or straight from PopUpCallBack for
// how-to-play. It relies on the type and the pop-up both still being in place.
void QB_PopUpManager::onUnloadConditions() {
    if (m_eScreenType == ScreenTypeHud) {
        if (m_ePopUpType == PopUpTypeQuit)
            onQuitPopUpConditions();
        else if (m_ePopUpType == PopUpTypePause)
            onPausePopUpConditions();
        else if (m_ePopUpType == PopUpTypeGameOver)
            onGameOverPopUpConditions();
    }
    if ((m_eScreenType == ScreenTypeHud || m_eScreenType == ScreenTypeMulHud) && m_ePopUpType == PopUpTypeMulNext &&
        m_pMulHudLayer && m_pPopUp) {
        // Close leaves for the main screen; any other name, even one set by no button, carries the
        // multiplayer game on.
        if (m_pPopUp->pressed(name::kClose))
            m_pMulHudLayer->ExitToMainScreen();
        else
            m_pMulHudLayer->GameActionForMultiplayer();
    }
}

void QB_PopUpManager::onPausePopUpConditions() {
    eng::debugLog("\n  UNLOAD---- PAUSE POPUP CONDITIONS");
    if (!m_pHudLayer || !m_pPopUp)
        return;
    const PopUp& p = *m_pPopUp;
    if (p.pressed(name::kRestart)) {
        eng::debugLog("\n  ON RESTART");
        m_pHudLayer->ReplayTheGame();
    } else if (p.pressed(name::kResume)) {
        eng::debugLog("\n  ON RESUME ");
        m_pHudLayer->SetEnableUIButtons(true);
        m_pHudLayer->ResumeTheGame();
    } else if (p.pressed(name::kMenu) || p.pressed(name::kQuit)) {
        eng::debugLog("\n  ON MENU");
        m_pHudLayer->replaceToHome();
    } else if (p.pressed(name::kHowToPlay)) {
        eng::debugLog("\n  ON HOW TO PLAY");
        // Runs with the pause pop-up still on show, since this answer starts no slide.
        m_pHudLayer->gotoInstructionScreen();
    }
}

void QB_PopUpManager::onQuitPopUpConditions() {
    eng::debugLog("\n  UNLOAD---- Quit POPUP CONDITIONS");
    if (!m_pHudLayer || !m_pPopUp)
        return;
    const PopUp& p = *m_pPopUp;
    if (p.pressed(name::kNo)) {
        // The host is told only when the player stays; Yes goes home without this call.
        InterfaceManagerInstance::getInstance()->getInterfaceManager()->notificationDialogDismissed();
        eng::debugLog("\n  ON NO CLICK ");
        m_pHudLayer->SetEnableUIButtons(true);
        m_pHudLayer->ResumeTheGame();
    } else if (p.pressed(name::kYes)) {
        eng::debugLog("\nON Yes Click");
        m_pHudLayer->replaceToHome();
    }
}

void QB_PopUpManager::onGameOverPopUpConditions() {
    eng::debugLog("\n  UNLOAD---- GAME OVER CONDITIONS");
    if (!m_pHudLayer || !m_pPopUp)
        return;
    const PopUp& p = *m_pPopUp;
    if (p.pressed(name::kRestart)) {
        eng::debugLog("\n  ON RESTART");
        m_pHudLayer->ReplayTheGame();
    } else if (p.pressed(name::kContinue)) {
        eng::debugLog("\n  ON RESUME");
        m_pHudLayer->ResumeTheGame();
    } else if (p.pressed(name::kResume)) {
        // Resume means something else here than on the pause pop-up: it starts the game over,
        // while Continue is the answer that carries on.
        eng::debugLog("\n  ON RESUME");
        m_pHudLayer->ReplayTheGame();
    } else if (p.pressed(name::kMenu) || p.pressed(name::kQuit)) {
        eng::debugLog("\n  ON MENU");
        m_pHudLayer->replaceToHome();
    }
}

// --- Offered, not called --------------------------------------------------------------------------------------

void QB_PopUpManager::ExitGame() { eng::Director::get().stopAnimation(); }

// Returns false in one case only: a plain layer owner with no pop-up on show. A touch-close pop-up
// leaves when touched outside its panel, but not during a slide, so a second touch cannot restart
// the slide-out.
bool QB_PopUpManager::OnTouchBegan(eng::Vec2 point) {
    if (m_eScreenType != ScreenTypeLayer)
        return true;
    if (m_pPopUp && m_ePopUpType == PopUpTypeTouchClose) {
        // The panel's box is kept in the pop-up's own space, so the touch is converted before the
        // two are compared.
        eng::Vec2 inside = m_pPopUp->convertToNodeSpace(point);
        if (!m_pPopUp->getPopUpContentRect().contains(inside) && m_bIsPopUpAnimationDone && me_bIsPopUpCanRemove)
            PopUpTransitionAnimation(PopUpTransitionOut);
        return true;
    }
    if (!m_pPopUp) {
        m_fTouchBeganX = point.x;
        return false;
    }
    return true;
}

void QB_PopUpManager::OnTouchEnded(eng::Vec2) {
    if (m_eScreenType != ScreenTypeLayer || !m_pPopUp || m_ePopUpType != PopUpTypeTouchClose)
        return;
    if (m_fSwipeDistance >= kSwipeToKeep) {
        if (m_pAlphaBg)
            m_pAlphaBg->runAction(eng::fadeTo(kBackdropFadeSeconds, uint8_t(m_fAlphaBgOpacity)));
        PopUpTransitionAnimation(PopUpTransitionIn);
    } else {
        PopUpTransitionAnimation(PopUpTransitionOut);
    }
}
