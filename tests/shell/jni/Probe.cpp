// Test natives of com.tarnwick.quibbet.Probe, in a library of their own beside the module's. They call
// the module's host interface as its own code does and hand every answer back to the stand-in activity
// through showToast, so the Java side sees both directions of each text. They take the JNI environment
// and class as plain pointers and use neither, so this file needs no JNI header.

#include "shell/Globals.h"
#include "shell/InterfaceManager.h"

#include <string>

namespace {

InterfaceManager* host() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

void echo(const std::string& operation, const std::string& answer) { host()->showToast(operation + "=" + answer); }

} // namespace

extern "C" {

__attribute__((visibility("default"))) void Java_com_tarnwick_quibbet_Probe_callEveryHostMethod(void*, void*) {
    InterfaceManager* h = host();
    // In the order of the interface's slots.
    h->testMethod();
    h->initialize();
    echo("getAscendingColor", h->getAscendingColor());
    echo("getDescendingColor", h->getDescendingColor());
    echo("getColorPrimary", h->getColorPrimary());
    echo("getColorPrimaryDark", h->getColorPrimaryDark());
    echo("getColorAccent", h->getColorAccent());
    echo("getColorPrimaryLight", h->getColorPrimaryLight());
    echo("getGameTitle", h->getGameTitle());
    echo("getGameID", std::to_string(h->getGameID()));
    echo("getSectionID", std::to_string(h->getSectionID()));
    h->showToast("Grüße, 世界 😀");
    h->gotoHome();
    h->goBack();
    h->onGameOver(70, 33, 9);
    h->setCurrentRoundGameData(R"({"SEGMENT":2,"IDS":[4,8]})");
    echo("getOpponentName", h->getOpponentName());
    echo("getOpponentProfileUrl", h->getOpponentProfileUrl());
    echo("getOpponentScore", h->getOpponentScore());
    echo("getCurrentRoundGameData", h->getCurrentRoundGameData());
    echo("getAverageScore", h->getAverageScore());
    echo("isShowHowtoPlay", h->isShowHowtoPlay() ? "true" : "false");
    echo("getGameAttemptNumber", std::to_string(h->getGameAttemptNumber()));
    echo("getUserTrackingData", h->getUserTrackingData(33));
    h->updateUserTracking(33, R"({"LEVEL":["é"]})");
    h->postFirbaseAnalyticsEvents(std::string("zero\0byte", 9));
    h->PostAnalyticsFirebaseScreen("Ünïcödé_GamePlay");
    h->notificationDialogDismissed();
    echo("getRightAnsColor", h->getRightAnsColor());
    echo("getWrongAnsColor", h->getWrongAnsColor());
    echo("getAntonymColor", h->getAntonymColor());
    echo("getSynonymColor", h->getSynonymColor());
    echo("getDeviceName", h->getDeviceName());
    h->OpenVideoInstruction(33);
}

__attribute__((visibility("default"))) void Java_com_tarnwick_quibbet_Probe_echoGame(void*, void*) {
    echo("game", std::to_string(me_eiGame) + "," + std::to_string(me_eiSkill) + "," + me_estrgameName + "," +
                     (me_bIsMultiplayer ? "multiplayer" : "single"));
}

} // extern "C"
