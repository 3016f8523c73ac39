// A game's scene: the countdown, then the layers, in the order its settings list.

#include "games/kit/GameScene.h"

#include "games/kit/GameLayer.h"

#include "frame/QB_HudLayer.h"
#include "frame/QB_RippleAnimator.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/MediationScene.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Font.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

namespace quibbet::kit {

// Runs a game from its scene's constructor through the get-ready countdown into play. The
// constructor prepares the screen and queues `gameLayer_calling` for the countdown's end; both
// pass the steps listed in the settings to `run`. BuildLayers fills the two layer pointers that
// Playing and StartTick read, so it has to be listed before StartTick. A manager without a round
// makes `leaveIfNoRound` set `leaving_`, and the steps still to come after the countdown are
// dropped.
void enterPlay(QB_HudLayer* hud) {
    GameStateManager* state = GameStateManager::getInstance();
    if (state->getGameState() == GameStateOver)
        return;
    if (hud && hud->popUpManager() && hud->popUpManager()->getPopUp())
        return;
    state->SetGameState(GameStatePlaying);
}

GameScene::GameScene(SceneSettings settings) : settings_(std::move(settings)) {
    for (const std::string& sheet : settings_.sheets)
        if (auto loaded = eng::sheets::load(sheet))
            hold(loaded);

    // With `suffixOnName` the shared name itself grows, so later readers of it see the suffix too.
    // The other branch builds a local text and leaves the name alone: "X" in a two-player round
    // posts "MP_X_GamePlay" with the default suffix.
    if (settings_.suffixOnName) {
        me_estrGNameAnalytics += settings_.screenSuffix;
        EventManager::getInstance()->PostAnalyticsFirebaseScreen(me_estrGNameAnalytics);
    } else {
        std::string screen = me_bIsMultiplayer ? "MP_" + me_estrGNameAnalytics : me_estrGNameAnalytics;
        EventManager::getInstance()->PostAnalyticsFirebaseScreen(screen + settings_.screenSuffix);
    }

    if (settings_.gradientBackground)
        addChild(eng::GradientLayer::create(settings_.background, settings_.gradientEnd.value_or(settings_.background)),
                 0);
    else
        addChild(eng::ColorLayer::create(settings_.background), 0);

    // Idle comes before any step runs: `enterPlay` refuses to leave the over state, so one left
    // from an earlier game would block this one, and a Playing step listed early must not be
    // overwritten.
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    for (Step step : settings_.beforeCountdown)
        run(step);
    QB_RippleAnimator::getInstance()->getSetGoAnimation(this);
    // The wait is an action of the scene, so `stopAllActions` in `leaveIfNoRound` cancels it when
    // layers built at once turn out to have no round.
    runAction(eng::sequence(eng::delay(kCountdownSeconds), eng::call([this] { gameLayer_calling(); })));
    for (Step step : settings_.atOnce)
        run(step);
    if (!settings_.fonts.empty())
        scheduleEveryFrame(
            [this, next = size_t{0}](float) mutable {
                // `next` lives in the lambda between steps. With three fonts, the third step loads
                // the last one and unschedules in the same call; the bounds test protects the list
                // should another call still come.
                if (next < settings_.fonts.size())
                    eng::Font::get(settings_.fonts[next++]);
                if (next >= settings_.fonts.size())
                    unschedule("game.fonts");
            },
            "game.fonts");
}

GameScene::~GameScene() {
    eng::textures::purgeUnused();
    removeAllChildren(true);
}

void GameScene::onEnter() {
    // A scene that composed in its constructor learns here, on the stack, whether it has a round.
    leaveIfNoRound();
}

void GameScene::gameLayer_calling() {
    if (leaving_)
        return;
    // `leaving_` is tested after each step because BuildLayers can set it; a Reveal or StartTick
    // listed behind it must not run on a scene that is being replaced.
    for (Step step : settings_.afterCountdown) {
        run(step);
        if (leaving_)
            return;
    }
}

void GameScene::run(Step step) {
    switch (step) {
    case Step::AttemptNumber:
        me_lAttemptNum = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getGameAttemptNumber();
        break;
    case Step::FirstLaunch:
        InitializingObjectsOnFirstLaunch();
        break;
    case Step::RemoveBackdrop:
        // The animator is shared and outlives the scene, so its backdrop is removed only while it
        // is this scene's own child.
        if (eng::Sprite* backdrop = QB_RippleAnimator::getInstance()->m_pGetReadyBg.get();
            backdrop && backdrop->parent() == this)
            backdrop->removeFromParent(true);
        break;
    case Step::Playing:
        enterPlay(m_pHudLayer);
        break;
    case Step::BuildLayers: {
        // Without a factory, or when it returns null, both pointers stay as they were and the
        // heads-up layer is not made either.
        eng::Ptr<GameLayer> layer = settings_.makeLayer ? settings_.makeLayer() : nullptr;
        if (!layer)
            break;
        m_pGameLayer = layer.get();
        addChild(layer, settings_.layerZ);
        auto hud = eng::make<QB_HudLayer>(settings_.hudSetBox);
        m_pHudLayer = hud.get();
        addChild(hud, settings_.hudZ);
        // During the constructor the scene is not running yet, so the check is left to `onEnter`.
        // After the countdown it happens here, before the heads-up layer is registered and before
        // the `falseAfterLayers` settings are changed.
        if (isRunning() && leaveIfNoRound())
            break;
        m_pGameLayer->setHudLayerPtr(m_pHudLayer);
        for (const std::string& key : settings_.falseAfterLayers)
            eng::settings::setBool(key, false);
        break;
    }
    case Step::Reveal:
        QB_RippleAnimator::getInstance()->BiggerRippleAnimation(this);
        break;
    case Step::AnyReveal:
        if (me_bIsReveseRipple)
            QB_RippleAnimator::getInstance()->BiggerRippleAnimationReverse(this);
        else
            QB_RippleAnimator::getInstance()->BiggerRippleAnimation(this);
        break;
    case Step::SetFlags:
        for (const std::string& key : settings_.flagsOn)
            eng::settings::setBool(key, true);
        break;
    case Step::StartTick:
        // The tick is scheduled on the layer itself, so the layer's `unscheduleAll` ends it, and
        // the raw pointer it captures is the very node that runs it.
        if (m_pGameLayer)
            m_pGameLayer->schedule([layer = m_pGameLayer](float dt) { layer->OnUpdateFrame(dt); }, 0.001f, "game.tick");
        break;
    }
}

bool GameScene::leaveIfNoRound() {
    if (leaving_)
        return true;
    // A missing layer or manager counts as nothing to leave for; only a manager that reports a
    // failed composition sends the scene home.
    if (!m_pGameLayer || !m_pGameLayer->manager() || m_pGameLayer->manager()->composed())
        return false;
    // No round: straight home, with no score and no completion events.
    leaving_ = true;
    // Stopping the scene's actions drops a countdown still pending, and clearing the layer's
    // schedule keeps ticks from reaching a manager that has no round.
    stopAllActions();
    m_pGameLayer->unscheduleAll();
    m_pGameLayer->pause();
    eng::Director::get().replaceScene(eng::make<MediationScene>(true));
    return true;
}

void GameScene::InitializingObjectsOnFirstLaunch() {
    if (settings_.firstLaunchKey.empty() || eng::settings::getBool(settings_.firstLaunchKey))
        return;
    // The flag goes up before the values are written, so this block is entered once per key; an
    // empty key skips first-launch setup altogether.
    eng::settings::setBool(settings_.firstLaunchKey, true);
    if (settings_.progressBeforeInts && settings_.initialiseProgress)
        settings_.initialiseProgress();
    for (const auto& [key, value] : settings_.firstLaunchInts)
        eng::settings::setInt(key, value);
    // Order decides when one key is written twice, as the last write stays: `intsAfterProgress`
    // overrides both the progress document and `firstLaunchInts`.
    if (!settings_.progressBeforeInts && settings_.initialiseProgress)
        settings_.initialiseProgress();
    for (const auto& [key, value] : settings_.intsAfterProgress)
        eng::settings::setInt(key, value);
}

} // namespace quibbet::kit
