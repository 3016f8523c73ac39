// The heads-up layer: top row, pausing, leaving and the end of a game.

#include "frame/QB_HudLayer.h"

#include "frame/FrameSeams.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <cstdio>

namespace {
// Keeps a running game, its pop-ups and the shared game state in step. A per-frame poll turns two
// flags in the settings into a pause or a request to quit; the pause button and keys lead to the
// same steps. pauseSteps() stops the clock and sets the state to Idle, ResumeTheGame() undoes
// both, and the handlers from setGameLayerCallBacks() tell the game. Going home and reaching the
// end both store the skill and replace the scene with MediationScene. The round details view comes
// from a registered factory, and its close callback ends the game.
constexpr const char* kFromLinks = "FROM_LINKS";
constexpr const char* kInBackground = "APP_IN_BACKGROUND";
constexpr const char* kTapSound = "Sound/Button_Tap.mp3";
constexpr eng::Color3B kPressedTint{221, 222, 226};
constexpr eng::Color3B kDimmerColour{156, 156, 156};
constexpr float kDimmerScaleX = 10, kDimmerScaleY = 17.75f; // a 64-unit square over the whole screen

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

void tap() {
    if (me_bSound) {
        eng::audio::stopAllEffects();
        eng::audio::playEffect(kTapSound);
    }
}
} // namespace

QB_HudLayer::QB_HudLayer(bool showSetBox) {
    auto keys = eng::KeyListener::create();
    keys->onPressed = [this](eng::KeyCode k) { onKeyPressed(k); };
    keys->onReleased = [this](eng::KeyCode k) { onKeyReleased(k); };
    addKeyListener(keys);

    // The distance from the top edge is scaled, not the height itself, so the row keeps to the
    // top: 50 units at a scale of 0.8 would give 1136 - 40 = 1096.
    const float topRow = 1136 - kTopRowFromTop * me_fScaleY;
    auto scoreBox = eng::Sprite::create("Sets_Bg.png");
    scoreBox->setScale(1, me_fScaleY);
    scoreBox->setPosition(kScoreBoxX, topRow);
    addChild(scoreBox, 0);
    if (showSetBox) {
        auto setBox = eng::Sprite::create("Sets_Bg.png");
        setBox->setScale(1, me_fScaleY);
        setBox->setPosition(kSetBoxX, topRow);
        addChild(setBox, 0);
    }

    auto normal = eng::Sprite::create("PauseBtn_1.png");
    auto pressed = eng::Sprite::create("PauseBtn_1.png");
    pressed->setColor(kPressedTint);
    auto pauseButton =
        CMenuItemImage::create(normal, pressed, [this](eng::MenuItem*) { OnPauseButtonPressed(); }, {0, 0});
    pauseButton->setPosition(kPauseButtonX, topRow);
    pauseButton->setScale(kPauseButtonScale, kPauseButtonScale * me_fScaleY);
    m_pPauseBtn = pauseButton.get();
    auto menu = eng::Menu::create({pauseButton});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);

    auto dimmer = eng::Sprite::create("particle.png");
    dimmer->setScale(kDimmerScaleX, kDimmerScaleY);
    dimmer->setOpacity(0);
    dimmer->setPosition(320, 568);
    dimmer->setColor(kDimmerColour);
    m_pDimmer = dimmer.get();
    addChild(dimmer, kDimmerZ);
    m_pDimmer->setVisible(false);

    auto manager = eng::make<QB_PopUpManager>(this, ScreenTypeHud);
    m_pPopUpManager = manager.get();
    addChild(manager, kPopUpManagerZ);

    scheduleEveryFrame([this](float dt) { OnUpdateFrame(dt); }, "hud.poll");
}

QB_HudLayer::~QB_HudLayer() {
    m_pDetailsView.reset();
    // The manager was given this layer when it was made, so it is taken out here, before the other
    // children and while the layer's members still exist.
    if (m_pPopUpManager) {
        m_pPopUpManager->removeFromParent(true);
        m_pPopUpManager = nullptr;
    }
    removeAllChildren(true);
}

void QB_HudLayer::setGameLayerCallBacks(Callback pause, Callback replay, Callback resume, Callback quitToHome,
                                        Callback howToPlay) {
    m_fnPause = std::move(pause);
    m_fnReplay = std::move(replay);
    m_fnResume = std::move(resume);
    m_fnQuitToHome = std::move(quitToHome);
    m_fnHowToPlay = std::move(howToPlay);
}

void QB_HudLayer::setGameLayerCallBacks(Callback pause, Callback replay, Callback resume, Callback quitToHome) {
    m_fnPause = std::move(pause);
    m_fnReplay = std::move(replay);
    m_fnResume = std::move(resume);
    m_fnQuitToHome = std::move(quitToHome);
}

// Clears the pause handler, unlike the four-argument form, and like that form leaves m_fnHowToPlay
// as it was. Replay is the first argument here, not the second.
void QB_HudLayer::setGameLayerCallBacks(Callback replay, Callback resume, Callback quitToHome) {
    m_fnPause = nullptr;
    m_fnReplay = std::move(replay);
    m_fnResume = std::move(resume);
    m_fnQuitToHome = std::move(quitToHome);
}

// --- The poll -----------------------------------------------------------------------------------------------

void QB_HudLayer::OnUpdateFrame(float) {
    eGameState state = gameState().getGameState();
    if (state == GameStatePlaying)
        m_bPlayHasBegun = true;
    // A request from outside to quit. Some games put this layer up during their countdown; the request
    // waits until play has begun there, and once the game is over it is left for whatever comes next.
    if (m_bPlayHasBegun && state != GameStateOver && eng::settings::getBool(kFromLinks)) {
        // Both flags go before the pop-up is asked for: a request left set would be taken again on
        // the next frame. The return keeps this frame from pausing as well.
        eng::settings::setBool(kFromLinks, false);
        eng::settings::setBool(kInBackground, false);
        OpenQUITPopUp();
        return;
    }
    // While the state is not Playing the call returns without clearing the flag, so the pause
    // comes on a later poll once play goes on, unless something clears the flag first, as
    // ResumeTheGame() does.
    if (eng::settings::getBool(kInBackground))
        OnPauseButtonPressed();
}

// --- Pausing ------------------------------------------------------------------------------------------------

void QB_HudLayer::pauseSteps() {
    eng::settings::setBool(kInBackground, false);
    tap();
    if (m_fnPause)
        m_fnPause();
    EventManager::getInstance()->PauseTime();
    m_pDimmer->setVisible(true);
    m_pDimmer->runAction(eng::fadeTo(kDimSeconds, kDimmedOpacity));
    gameState().SetGameState(GameStateIdle);
    m_pPauseBtn->setEnabled(false);
}

void QB_HudLayer::OnPauseButtonPressed() {
    // pauseSteps() sets Idle, so a second press, or the poll, cannot open another pause pop-up.
    if (gameState().getGameState() != GameStatePlaying)
        return;
    pauseSteps();
    m_pPopUpManager->LoadPopUp(PopUpTypePause);
}

void QB_HudLayer::OpenQUITPopUp() {
    // Done whatever the state, so a game already paused goes through the steps again. With a
    // pop-up on show the request waits kQuitPopUpDelay and is then judged afresh.
    pauseSteps();
    if (!m_pPopUpManager->getPopUp()) {
        m_pPopUpManager->LoadPopUp(PopUpTypeQuit);
        return;
    }
    runAction(eng::sequence(eng::delay(kQuitPopUpDelay), eng::call([this] { bringUpQuitPopUp(); })));
}

void QB_HudLayer::bringUpQuitPopUp() {
    // Read anew on each call, because time may have passed since the request: the game may have
    // ended, or the old pop-up closed and resumed play.
    eGameState state = gameState().getGameState();
    if (state == GameStateOver)
        return;
    if (m_pPopUpManager->getPopUp()) {
        if (m_pPopUpManager->isSlidingOut()) {
            // A choice made on the pop-up stands: let it finish, then ask again.
            runAction(eng::sequence(eng::delay(kQuitPopUpDelay), eng::call([this] { bringUpQuitPopUp(); })));
            return;
        }
        if (m_pPopUpManager->getPopUpType() == PopUpTypeQuit)
            return; // already asking
        m_pPopUpManager->LoadOtherPopUp("Quit");
        return;
    }
    // The pop-up that was on show has closed meanwhile and may have let play go on.
    if (state == GameStatePlaying)
        pauseSteps();
    m_pPopUpManager->LoadPopUp(PopUpTypeQuit);
}

void QB_HudLayer::LoadOtherPopUpWithDelay(float seconds, const std::string& name) {
    // The name is captured by copy, since the caller's string may be gone when the delay ends.
    runAction(eng::sequence(eng::delay(seconds), eng::call([this, name] { LoadOtherPopUp(this, name); })));
}

void QB_HudLayer::LoadOtherPopUp(eng::Node*, const std::string& name) {
    if (name == "Quit")
        bringUpQuitPopUp();
}

// Lighter than ResumeTheGame(): clock, background flag and resume handler are left alone, and the
// dimmer fades without being hidden.
void QB_HudLayer::SetEnableUIButtons(bool on) {
    if (on)
        m_pDimmer->runAction(eng::fadeOut(kUndimSeconds));
    gameState().SetGameState(on ? GameStatePlaying : GameStateIdle);
    m_pPauseBtn->setEnabled(on);
}

void QB_HudLayer::ResumeTheGame() {
    // A flag left set would make the poll pause again on the next frame, as the state is Playing
    // by then.
    eng::settings::setBool(kInBackground, false);
    EventManager::getInstance()->ResumeTime();
    m_pDimmer->setVisible(false);
    // Already hidden, the dimmer still has to return to zero opacity, so that the next pause fades
    // in from clear.
    m_pDimmer->runAction(eng::fadeOut(kUndimSeconds));
    gameState().SetGameState(GameStatePlaying);
    m_pPauseBtn->setEnabled(true);
    if (m_fnResume)
        m_fnResume();
}

void QB_HudLayer::ReplayTheGame() {
    // State, clock and pause button are left as they are here; beyond the fade, a replay is up to
    // the game's handler.
    m_pDimmer->runAction(eng::fadeOut(kDimSeconds));
    if (m_fnReplay)
        m_fnReplay();
}

void QB_HudLayer::gotoInstructionScreen() {
    // Idle keeps the poll and the button from opening the pause pop-up while the instructions are
    // up; enableGameplay() sets Playing again.
    gameState().SetGameState(GameStateIdle);
    m_pPauseBtn->setEnabled(false);
    if (m_fnHowToPlay)
        m_fnHowToPlay();
}

void QB_HudLayer::enableGameplay() { gameState().SetGameState(GameStatePlaying); }

// --- Leaving ------------------------------------------------------------------------------------------------

void QB_HudLayer::storeSkillReached() {
    // One entry per game: for game 7 with SKILL_NO at 3, PREV_SKILL_7 becomes 3. The prefix of 11
    // characters, up to 11 for a 32-bit number and the closing zero fit in 32.
    char key[32];
    std::snprintf(key, sizeof key, "PREV_SKILL_%d", me_eiGame);
    eng::settings::setInt(key, eng::settings::getInt("SKILL_NO"));
}

void QB_HudLayer::replaceToHome() {
    if (m_fnQuitToHome)
        m_fnQuitToHome();
    if (me_bSound)
        eng::audio::stopAllEffects();
    if (me_bIsMultiplayer)
        MultiplayerGameOver();
    else
        goHome();
}

void QB_HudLayer::goHome() {
    storeSkillReached();
    // true is a bool, while the other two exits pass an int score; the argument's type can decide
    // which constructor is taken, so 1 is no substitute.
    eng::Director::get().replaceScene(eng::make<MediationScene>(true));
}

void QB_HudLayer::MultiplayerGameOver() {
    storeSkillReached();
    // Leaving a two-player round scores nothing.
    eng::Director::get().replaceScene(eng::make<MediationScene>(0));
}

void QB_HudLayer::OnGameOver() {
    me_estrGNameAnalytics += "gameOver";
    EventManager::getInstance()->PostAnalyticsFirebaseScreen(me_estrGNameAnalytics);
    storeSkillReached();
    m_pDimmer->setVisible(true);
    m_pDimmer->runAction(eng::fadeTo(kDimSeconds, kDimmedOpacity));
    // From here the poll leaves quit requests alone, and a delayed bringUpQuitPopUp() returns
    // without doing anything.
    gameState().SetGameState(GameStateOver);
    eng::Director::get().replaceScene(eng::make<MediationScene>(me_eiCurrentScore));
}

// --- The back key -------------------------------------------------------------------------------------------

void QB_HudLayer::onKeyPressed(eng::KeyCode) {}

// The key code is not looked at, so any key that arrives here acts, on release: it pauses during
// play and is otherwise passed to the pop-up manager.
void QB_HudLayer::onKeyReleased(eng::KeyCode) {
    tap();
    if (gameState().getGameState() == GameStatePlaying)
        OnPauseButtonPressed();
    else
        m_pPopUpManager->OnKeyButtonPressed();
}

// --- The round details view -----------------------------------------------------------------------------------

void QB_HudLayer::createPopup(int segment, VI points, VVS details, VS questions, VI difficulty, int score) {
    const auto& makeView = frame::detailsViewFactory();
    if (!makeView) {
        // Without the view the round ends as if it had been shown and closed at once.
        gameState().SetGameState(GameStatePlaying);
        callBackFromDetailsViewOnOver();
        return;
    }
    m_pDetailsView = makeView([this] { callBackFromDetailsViewOnOver(); }, segment, std::move(points),
                              std::move(details), std::move(questions), std::move(difficulty), score);
    if (m_pDetailsView)
        addChild(m_pDetailsView, kDetailsZ);
}

void QB_HudLayer::callBackFromDetailsViewOnOver() {
    if (m_pDetailsView) {
        eng::Ptr<eng::Layer> view = std::move(m_pDetailsView);
        view->removeFromParent(true);
    }
    OnGameOver();
}

// Closes the view as callBackFromDetailsViewOnOver() does, but sets the state to Playing instead
// of ending the game.
void QB_HudLayer::callBackFromDetailsView() {
    if (m_pDetailsView) {
        eng::Ptr<eng::Layer> view = std::move(m_pDetailsView);
        view->removeFromParent(true);
    }
    gameState().SetGameState(GameStatePlaying);
}

// --- Offered, not called ------------------------------------------------------------------------------------

float QB_HudLayer::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

// The second string is not used; both states share one image, and the pressed one is told apart by
// its tint.
eng::Ptr<CMenuItemImage> QB_HudLayer::getMenuItemForClear(const std::string& image, const std::string&,
                                                          CMenuItemImage::Callback callback) {
    auto normal = eng::Sprite::create(image);
    auto pressed = eng::Sprite::create(image);
    pressed->setColor(kPressedTint);
    return CMenuItemImage::create(normal, pressed, std::move(callback), {0, 0});
}

// --- Seams ----------------------------------------------------------------------------------------------------

namespace frame {
namespace {
// A static inside a function is built on first use, so a factory can be registered during another
// file's static initialisation, whatever the order.
DetailsViewFactory& factorySlot() {
    static DetailsViewFactory slot;
    return slot;
}
} // namespace
void setDetailsViewFactory(DetailsViewFactory factory) { factorySlot() = std::move(factory); }
const DetailsViewFactory& detailsViewFactory() { return factorySlot(); }
} // namespace frame
