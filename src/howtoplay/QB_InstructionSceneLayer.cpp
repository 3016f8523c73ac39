// The page before a game: the skip rule, the way into the game and the ways back to the host.

#include "howtoplay/QB_InstructionSceneLayer.h"

#include "games/GameTable.h"
#include "howtoplay/Seam.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Seams.h"

#include "engine/Director.h"
#include "engine/Settings.h"

#include <string>

namespace quibbet::howto {

namespace {
// Stands between the transit scene and a game, and decides on construction whether the player sees
// any pages. The constructor fills the globals for the current game, then either starts the game's
// scene directly or builds the pager. Every way out replaces the running scene: with the game's
// scene from the switch, or with a transit scene that goes back to the host. The initializer at
// the end registers the factory through which the transit scene gets this page.
constexpr eng::Color3B kBackPressed{253, 230, 194};

InterfaceManager* host() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

void startScene(games::Switch table) {
    if (auto scene = games::createScene(me_eiGame, table))
        eng::Director::get().replaceScene(scene);
}
} // namespace

QB_InstructionSceneLayer::QB_InstructionSceneLayer(MediationScene* transit)
    : InstructionPager({.backPressedTint = kBackPressed}), transit_(transit) {
    listenForTouches();
    if (me_bIsMultiplayer)
        me_eiSkill = seam::skillOfGame(me_eiGame);
    seam::fetchThemeColours();
    me_bHowtoPlayback = false;
    me_estrgameName = seam::nameOfGame(me_eiGame);
    me_estrgameName = host()->getGameTitle();
    // Copied after the host's title has replaced the catalogue's name, so analytics gets the
    // host's title.
    me_estrGNameAnalytics = me_estrgameName;

    // One flag per game id: id 7 uses "ISPLAYED7". A game already seen still shows its pages when
    // the host asks for them.
    const std::string seenKey = "ISPLAYED" + std::to_string(me_eiGame);
    if (eng::settings::getBool(seenKey) && !host()->isShowHowtoPlay()) {
        // Runs inside the constructor, so the scene change is requested before the caller has the
        // page, and no background or top bar is built.
        GameActionAfterRipple();
    } else {
        // Seen once built, whether or not the player goes through it.
        eng::settings::setBool(seenKey, true);
        addBackground();
        createTopBar();
    }
    scheduleEveryFrame([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");
}

eng::Ptr<QB_InstructionSceneLayer> QB_InstructionSceneLayer::create(MediationScene* transit) {
    return eng::make<QB_InstructionSceneLayer>(transit);
}

void QB_InstructionSceneLayer::GameAction() {
    // Set before the scene is made, so touchesLocked() already answers true during the change.
    touchLock_ = true;
    GameActionAfterRipple();
}

void QB_InstructionSceneLayer::GameActionAfterRipple() {
    eng::settings::setBool("APP_IN_BACKGROUND", false);
    seam::fetchThemeColours();
    startScene(games::Switch::Main);
}

void QB_InstructionSceneLayer::GameActionForMultiplayer() {
    seam::fetchThemeColours();
    startScene(games::Switch::Multiplayer);
}

void QB_InstructionSceneLayer::OnBackButtonPressed() {
    playTap();
    eng::Director::get().replaceScene(seam::backScene());
}

void QB_InstructionSceneLayer::onVideoButtonPressed() { host()->showToast("Coming Soon"); }

void QB_InstructionSceneLayer::OnUpdateFrame(float) {
    if (!eng::settings::getBool("FROM_LINKS"))
        return;
    // Cleared before the scene changes, so that one request is served once; this runs every frame
    // and would otherwise act on it again.
    eng::settings::setBool("FROM_LINKS", false);
    eng::settings::setBool("APP_IN_BACKGROUND", false);
    eng::Director::get().replaceScene(seam::backScene());
}

} // namespace quibbet::howto

namespace {
// The transit scene shows this page under its opening ripple.
eng::Ptr<eng::Node> makePage(MediationScene* owner) { return quibbet::howto::QB_InstructionSceneLayer::create(owner); }
// The comma expression stores makePage and then yields true, so the pointer is set during static
// initialization without any call.
const bool kPageFilled = (seams::makeInstructionPage = &makePage, true);
} // namespace
