// Test natives of com.tarnwick.quibbet.Probe, in a library of their own beside the module's. They call
// the module's host interface as its own code does and hand every answer back to the stand-in activity
// through showToast, so the Java side sees both directions of each text; and they let a Java player see the
// screen and the game state, as a person sees the phone.

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Module.h"

#include <jni.h>

#include <cmath>
#include <string>

namespace {

InterfaceManager* host() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

void echo(const std::string& operation, const std::string& answer) { host()->showToast(operation + "=" + answer); }

// One line per visible sprite or button of the running scene: "sprite" or "button" (enabled) or "disabled",
// the centre in design units, the tag and the image.
void list(eng::Node* n, std::string& out) {
    if (!n->isVisible())
        return;
    auto* sprite = dynamic_cast<eng::Sprite*>(n);
    auto* button = dynamic_cast<eng::MenuItem*>(n);
    if (sprite || button) {
        eng::Size size = n->contentSize();
        eng::Vec2 centre = n->worldTransform().apply({size.width / 2, size.height / 2});
        out.append(sprite ? "sprite" : button->isEnabled() ? "button" : "disabled");
        for (long v : {std::lround(centre.x), std::lround(centre.y), long(n->tag())})
            out.append(" ").append(std::to_string(v));
        out.append(" ").append(sprite ? sprite->imageName() : std::string()).append("\n");
    }
    for (const auto& child : n->children())
        list(child.get(), out);
}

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

__attribute__((visibility("default"))) jstring Java_com_tarnwick_quibbet_Probe_look(JNIEnv* env, jclass) {
    std::string out;
    if (eng::Scene* scene = eng::Director::get().runningScene())
        list(scene, out);
    return env->NewStringUTF(out.c_str());
}

__attribute__((visibility("default"))) jint Java_com_tarnwick_quibbet_Probe_gameState(JNIEnv*, jclass) {
    return quibbet::gameState();
}

__attribute__((visibility("default"))) jint Java_com_tarnwick_quibbet_Probe_currentScore(JNIEnv*, jclass) {
    return quibbet::currentScore();
}

} // extern "C"
