// Host calls of the scripted host: logged in order, answered from the script's answers.

#include "driver/DriverInterfaceManager.h"

#include "driver/Driver.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace quibbet::drive {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// An overload per argument type, which args picks for each value: an int stays a bare JSON number,
// text is quoted and escaped. A new argument type needs its own overload here, since a bool, for
// one, would promote to int and be logged as 1 or 0.
void put(Writer& w, int v) { w.Int(v); }
// The length is passed along, so text holding a zero byte is written whole.
void put(Writer& w, const std::string& s) { w.String(s.c_str(), rapidjson::SizeType(s.size())); }

// Builds the argument list for the log as a JSON array. The comma fold calls put from left to
// right, so the values keep their call order: args(7, std::string("hi")) gives [7,"hi"].
template <class... A> std::string args(const A&... values) {
    rapidjson::StringBuffer b;
    Writer w(b);
    w.StartArray();
    (put(w, values), ...);
    w.EndArray();
    // The text is copied out before the buffer goes. Stopping at the first zero byte loses
    // nothing, because the writer escapes such a byte inside a string.
    return b.GetString();
}

} // namespace

// One name serves as both log entry and key to the answers, so it must be spelled as the script
// spells it. The call is logged before the answer is looked up.
std::string DriverInterfaceManager::text(const char* method) {
    driver_.recordHostCall(method, "[]");
    return driver_.answer(method);
}

void DriverInterfaceManager::testMethod() { driver_.recordHostCall("testMethod", "[]"); }
void DriverInterfaceManager::initialize() { driver_.recordHostCall("initialize", "[]"); }
std::string DriverInterfaceManager::getAscendingColor() { return text("getAscendingColor"); }
std::string DriverInterfaceManager::getDescendingColor() { return text("getDescendingColor"); }
std::string DriverInterfaceManager::getColorPrimary() { return text("getColorPrimary"); }
std::string DriverInterfaceManager::getColorPrimaryDark() { return text("getColorPrimaryDark"); }
std::string DriverInterfaceManager::getColorAccent() { return text("getColorAccent"); }
std::string DriverInterfaceManager::getColorPrimaryLight() { return text("getColorPrimaryLight"); }
std::string DriverInterfaceManager::getGameTitle() { return text("getGameTitle"); }
// Answers are kept as text, so the numeric getters log and fetch through text and convert
// afterwards.
int DriverInterfaceManager::getGameID() { return hostTextToInt(text("getGameID")); }
int DriverInterfaceManager::getSectionID() { return hostTextToInt(text("getSectionID")); }
void DriverInterfaceManager::showToast(const std::string& message) {
    driver_.recordHostCall("showToast", args(message));
}
void DriverInterfaceManager::gotoHome() { driver_.recordHostCall("gotoHome", "[]"); }
void DriverInterfaceManager::goBack() { driver_.recordHostCall("goBack", "[]"); }
// The array holds score, game, skill in that order: a score of 120 in game 3 at skill 1 is logged
// as [120,3,1].
void DriverInterfaceManager::onGameOver(int score, int game, int skill) {
    driver_.recordHostCall("onGameOver", args(score, game, skill));
}
void DriverInterfaceManager::setCurrentRoundGameData(const std::string& data) {
    driver_.recordHostCall("setCurrentRoundGameData", args(data));
}
std::string DriverInterfaceManager::getOpponentName() { return text("getOpponentName"); }
std::string DriverInterfaceManager::getOpponentProfileUrl() { return text("getOpponentProfileUrl"); }
std::string DriverInterfaceManager::getOpponentScore() { return text("getOpponentScore"); }
std::string DriverInterfaceManager::getCurrentRoundGameData() { return text("getCurrentRoundGameData"); }
std::string DriverInterfaceManager::getAverageScore() { return text("getAverageScore"); }
bool DriverInterfaceManager::isShowHowtoPlay() {
    // The phone hands over a boolean; the script gives true or false (a number other than 0 counts as true).
    std::string v = text("isShowHowtoPlay");
    // The answer is held in v because it is tested twice while the call must be logged once. The
    // match with "true" is exact, case included; other text counts by its number, so "1" is true
    // and "0" is false.
    return v == "true" || hostTextToInt(v) != 0;
}
int64_t DriverInterfaceManager::getGameAttemptNumber() { return hostTextToLong(text("getGameAttemptNumber")); }
// Cannot go through text, which would log an empty argument list. The game is logged but does not
// select the answer: each game gets the same one.
std::string DriverInterfaceManager::getUserTrackingData(int game) {
    driver_.recordHostCall("getUserTrackingData", args(game));
    return driver_.answer("getUserTrackingData");
}
// The json goes in as a string, not as a nested object, so {"a":1} appears in the log as
// "{\"a\":1}" and a reader has to parse it a second time.
void DriverInterfaceManager::updateUserTracking(int game, const std::string& json) {
    driver_.recordHostCall("updateUserTracking", args(game, json));
}
// The logged name differs from this method's own spelling; scripts must look for the logged one.
void DriverInterfaceManager::postFirbaseAnalyticsEvents(const std::string& event) {
    driver_.recordHostCall("postFirebaseAnalyticsEvents", args(event));
}
// Here too the logged name departs from the C++ one, in its word order as well as its first
// letter.
void DriverInterfaceManager::PostAnalyticsFirebaseScreen(const std::string& screen) {
    driver_.recordHostCall("postFirebaseAnalyticsScreen", args(screen));
}
void DriverInterfaceManager::notificationDialogDismissed() {
    driver_.recordHostCall("notificationDialogDismissed", "[]");
}
std::string DriverInterfaceManager::getRightAnsColor() { return text("getRightAnsColor"); }
std::string DriverInterfaceManager::getWrongAnsColor() { return text("getWrongAnsColor"); }
std::string DriverInterfaceManager::getAntonymColor() { return text("getAntonymColor"); }
std::string DriverInterfaceManager::getSynonymColor() { return text("getSynonymColor"); }
std::string DriverInterfaceManager::getDeviceName() { return text("getDeviceName"); }
// Not a host method: the module's own start of a game, the same in every host.
void DriverInterfaceManager::startGame(int game, int skill, const std::string& name, bool multiplayer) {
    // Nothing is recorded here, unlike in the other overrides.
    startGameInModule(game, skill, name, multiplayer);
}
void DriverInterfaceManager::OpenVideoInstruction(int game) {
    driver_.recordHostCall("openVideoInstruction", args(game));
}

} // namespace quibbet::drive
