// Start-up of the module, the app's trips to the background, and the calls that the host makes.

#include "shell/Module.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"
#include "shell/LaunchScene.h"
#include "shell/MultiPlayerDataCreator.h"
#include "shell/Seams.h"

namespace quibbet {

namespace {
constexpr float kDesignHeight = 1136;
constexpr float kDesignAspect = 1.775f; // 1136 / 640
constexpr float kTopBarDrop = 52;       // the heads-up anchors lie this far below the top edge

InterfaceManager* host() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
} // namespace

void launch() {
    // The engine's view, frame interval (1/60 s) and design space (640 x 1136, stretched to fit) are fixed;
    // the host has already told it the frame size.
    eng::settings::setInt("QUESTIONCOUNTCH", 0);
    const eng::Size frame = eng::Director::get().frameSize();
    me_fWinSizeHeight = frame.height;
    me_fWinSizeWidth = frame.width;
    me_fScaleY = (frame.width / frame.height) * kDesignAspect;

    eng::settings::setBool("vibrate", true);
    if (host()->getDeviceName() == "Samsung")
        eng::settings::setBool("vibrate", false);

    QB_Initailizations::getInstance();
    me_bHowtoPlayback = false;

    if (!eng::settings::getBool("IsNotFristTimeLaunch")) {
        eng::settings::setBool("IsNotFristTimeLaunch", true);
        eng::settings::setBool("Sound", true);
        eng::settings::setInt("PREV_SEGMENT_NUM", 0);
    }

    const float anchorY = kDesignHeight - kTopBarDrop * me_fScaleY;
    Score_labelPos = {544, anchorY};
    Life_Pos = {150, anchorY};
    _SetPos = {384, anchorY};

    me_lifeColor = {244, 244, 244};
    me_eRightAnsColor = {90, 176, 90};
    me_eWrongAnsColor = {238, 43, 42};

    // Opening the sound device costs several milliseconds; do it here rather than on the countdown's first
    // sound, in the middle of a game's start.
    eng::audio::init();

    eng::Director::get().runScene(LaunchScene::create());
}

void enterBackground() {
    eng::Director::get().stopAnimation();
    eng::settings::setBool("APP_IN_BACKGROUND", true);
    EventManager::getInstance()->PauseTime();
    eng::settings::flush();
    eng::files::finishWrites(); // the system may stop a process in the background at any time
}

void enterForeground() {
    eng::Director::get().startAnimation();
    EventManager::getInstance()->ResumeTime();
}

int gameState() { return GameStateManager::getInstance()->getGameState(); }
int currentScore() { return me_eiCurrentScore; }

void resetModule() {
    resetGlobals();
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    EventManager::getInstance()->resetClocks();
    LanguageTranslator::getInstance()->unload();
    seams::runResetHooks();
}

void startGame(int game, int skill, const std::string& name, bool multiplayer) {
    me_bIsMultiplayer = multiplayer;
    host()->startGame(game, skill, name, me_bIsMultiplayer);
}

std::string retrieveMultiplayerGameData(int game, const std::string& text) {
    auto outcome = MultiPlayerDataCreator::getInstance()->getMultiplayerData(game, text);
    // A round that could not be composed must not hand the host the previous round (perhaps another game's)
    // as if it were new.
    if (outcome == MultiPlayerDataCreator::Outcome::Failed)
        return "";
    return me_estrCurrentMulData;
}

void enableGameSounds(bool on) {
    eng::settings::setBool("Sound", on);
    me_bSound = eng::settings::getBool("Sound");
}

void showNotificationQuitDialog() {}

} // namespace quibbet
