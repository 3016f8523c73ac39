/*
 * Forwards the module's requests to the Java host activity, naming each Java method and its JNI
 * signature in a string. The calls go through callVoid, callString and callBool of the bridge;
 * text getters share getText, and numbers arrive as text and are converted here. When the host
 * cannot be reached, the void calls do nothing and the getters give their fallback. startGame is
 * the exception: it goes to the module, not the host.
 */
#include "shell/jni/AndroidInterfaceManager.h"

#include "shell/jni/JavaBridge.h"

using namespace quibbet::jni;

namespace {
// The lookup matches the whole signature, return type included, so a Java method declared with
// other types counts as missing.
constexpr const char* kVoid = "()V";
constexpr const char* kText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// A text getter that gives the base answer when the host cannot be reached.
std::string getText(const char* method, const std::string& fallback = "") {
    // The fallback covers a missing activity, a missing method or an exception. A Java null is an
    // answer and comes back as "", whatever the fallback.
    return callString(method, kText, {}, fallback);
}
} // namespace

AndroidInterfaceManager* AndroidInterfaceManager::getInstance() {
    // Built on the first call and kept until the process ends. Callers share this one object and
    // must not delete it.
    static AndroidInterfaceManager instance;
    return &instance;
}

void AndroidInterfaceManager::testMethod() { callVoid("testMethod", kVoid); }
void AndroidInterfaceManager::initialize() { callVoid("initialize", kVoid); }
std::string AndroidInterfaceManager::getAscendingColor() { return getText("getAscendingColor"); }
std::string AndroidInterfaceManager::getDescendingColor() { return getText("getDescendingColor"); }
std::string AndroidInterfaceManager::getColorPrimary() { return getText("getColorPrimary"); }
std::string AndroidInterfaceManager::getColorPrimaryDark() { return getText("getColorPrimaryDark"); }
std::string AndroidInterfaceManager::getColorAccent() { return getText("getColorAccent"); }
std::string AndroidInterfaceManager::getColorPrimaryLight() { return getText("getColorPrimaryLight"); }
std::string AndroidInterfaceManager::getGameTitle() { return getText("getGameTitle"); }
// The fallback is the text "0", not a number, because it passes through the same conversion as the
// host's answer.
int AndroidInterfaceManager::getGameID() { return hostTextToInt(getText("getGameID", "0")); }
int AndroidInterfaceManager::getSectionID() { return hostTextToInt(getText("getSectionID", "0")); }
void AndroidInterfaceManager::showToast(const std::string& message) { callVoid("showToast", kTakesText, {message}); }
void AndroidInterfaceManager::gotoHome() { callVoid("gotoHome", kVoid); }
void AndroidInterfaceManager::goBack() { callVoid("goBack", kVoid); }

void AndroidInterfaceManager::onGameOver(int score, int game, int skill) {
    // The order is score, game, skill. All three are ints, so the signature would not reveal a
    // swap.
    callVoid("onGameOver", "(III)V", {score, game, skill});
}

void AndroidInterfaceManager::setCurrentRoundGameData(const std::string& data) {
    callVoid("setCurrentRoundGameData", kTakesText, {data});
}

std::string AndroidInterfaceManager::getOpponentName() { return getText("getOpponentName"); }
std::string AndroidInterfaceManager::getOpponentProfileUrl() { return getText("getOpponentProfileUrl"); }
std::string AndroidInterfaceManager::getOpponentScore() { return getText("getOpponentScore"); }
std::string AndroidInterfaceManager::getCurrentRoundGameData() { return getText("getCurrentRoundGameData"); }
std::string AndroidInterfaceManager::getAverageScore() { return getText("getAverageScore", "0"); }
// Without a reachable host this is false, the default fallback of callBool.
bool AndroidInterfaceManager::isShowHowtoPlay() { return callBool("isShowHowtoPlay", "()Z"); }

int64_t AndroidInterfaceManager::getGameAttemptNumber() { return hostTextToLong(getText("getGameAttemptNumber", "1")); }

std::string AndroidInterfaceManager::getUserTrackingData(int game) {
    return callString("getUserTrackingData", "(I)Ljava/lang/String;", {game});
}

void AndroidInterfaceManager::updateUserTracking(int game, const std::string& json) {
    // The arguments must stand in the order and with the types of the signature, because the Java
    // machine reads the untyped values by it.
    callVoid("updateUserTracking", "(ILjava/lang/String;)V", {game, json});
}

void AndroidInterfaceManager::postFirbaseAnalyticsEvents(const std::string& event) {
    // The lookup goes by the string alone, which is spelled differently from this method's name;
    // renaming one does not require renaming the other.
    callVoid("postFirebaseAnalyticsEvents", kTakesText, {event});
}

void AndroidInterfaceManager::PostAnalyticsFirebaseScreen(const std::string& screen) {
    callVoid("postFirebaseAnalyticsScreen", kTakesText, {screen});
}

void AndroidInterfaceManager::notificationDialogDismissed() { callVoid("notificationDialogDismissed", kVoid); }
std::string AndroidInterfaceManager::getRightAnsColor() { return getText("getRightAnsColor"); }
std::string AndroidInterfaceManager::getWrongAnsColor() { return getText("getWrongAnsColor"); }
std::string AndroidInterfaceManager::getAntonymColor() { return getText("getAntonymColor"); }
std::string AndroidInterfaceManager::getSynonymColor() { return getText("getSynonymColor"); }
std::string AndroidInterfaceManager::getDeviceName() { return getText("getDeviceName", "sam"); }

// Starting a game is the module's own work, the same for every host.
void AndroidInterfaceManager::startGame(int game, int skill, const std::string& name, bool multiplayer) {
    startGameInModule(game, skill, name, multiplayer);
}

void AndroidInterfaceManager::OpenVideoInstruction(int game) { callVoid("openVideoInstruction", "(I)V", {game}); }
