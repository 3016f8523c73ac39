// The four native methods of com.tarnwick.quibbet.NativeCalls. The host may declare them static or not;
// the object or class that comes first is not used. Call them on the GL thread.

#include "shell/Module.h"
#include "shell/jni/JavaBridge.h"

using quibbet::jni::newString;
using quibbet::jni::text;

extern "C" {

JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeCalls_startGame(JNIEnv* env, jobject, jint game, jint skill,
                                                                       jstring name, jboolean multiplayer) {
    quibbet::startGame(game, skill, text(env, name), multiplayer != JNI_FALSE);
}

JNIEXPORT jstring JNICALL Java_com_tarnwick_quibbet_NativeCalls_retrieveMultiplayerGameData(JNIEnv* env, jobject,
                                                                                            jint game, jstring text_) {
    return newString(env, quibbet::retrieveMultiplayerGameData(game, text(env, text_)));
}

JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeCalls_enableGameSounds(JNIEnv*, jobject, jboolean on) {
    quibbet::enableGameSounds(on != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeCalls_showNotificationQuitDialog(JNIEnv*, jobject) {
    quibbet::showNotificationQuitDialog();
}

} // extern "C"
