// Test natives of com.tarnwick.quibbet.Probe, in a library of their own beside the module's. They call
// the module's host interface as its own code does and hand every answer back to the stand-in activity
// through showToast, so the Java side sees both directions of each text; they let a Java player see the
// screen and the game state, as a person sees the phone; and they make GL contexts as a phone's GL view does
// (EGL, with an offscreen surface in place of the view's) and read back what was drawn into them.

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Module.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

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

// The one context that the probe keeps current, on an offscreen surface of the view's size.
struct Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

Context& gl() {
    static Context c;
    return c;
}

// Mesa's display without a window system, else the default one; EGL_NO_DISPLAY when neither starts.
EGLDisplay display() {
    static const EGLDisplay d = [] {
        EGLDisplay dpy = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (dpy == EGL_NO_DISPLAY)
            dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (dpy != EGL_NO_DISPLAY && !eglInitialize(dpy, nullptr, nullptr))
            dpy = EGL_NO_DISPLAY;
        return dpy;
    }();
    return d;
}

// Lets go of the probe's context and its surface, as a phone does when its GL view goes away.
void dropContext() {
    Context& c = gl();
    if (c.display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(c.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (c.context != EGL_NO_CONTEXT)
        eglDestroyContext(c.display, c.context);
    if (c.surface != EGL_NO_SURFACE)
        eglDestroySurface(c.display, c.surface);
    c = {};
}

// Drops the probe's context, if any, and makes a new one of GL ES `version`, RGBA 8, depth 24 and stencil 8
// on a surface of this size, current on this thread. False when this machine's EGL cannot.
bool makeContext(int width, int height, int version) {
    dropContext();
    const EGLDisplay d = display();
    if (d == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API))
        return false;
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             version == 1 ? EGL_OPENGL_ES_BIT : EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_STENCIL_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(d, wanted, &config, 1, &found) || found < 1)
        return false;
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint client[] = {EGL_CONTEXT_CLIENT_VERSION, version, EGL_NONE};
    Context& c = gl();
    c.display = d;
    c.surface = eglCreatePbufferSurface(d, config, size);
    c.context = eglCreateContext(d, config, EGL_NO_CONTEXT, client);
    if (c.surface == EGL_NO_SURFACE || c.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(d, c.surface, c.surface, c.context)) {
        dropContext();
        return false;
    }
    return true;
}

// Standard error sent to a file while the Java side listens for the module's warnings.
struct Capture {
    std::FILE* file = nullptr;
    int saved = -1; // the descriptor standard error had before
};

Capture& captured() {
    static Capture c;
    return c;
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

__attribute__((visibility("default"))) jstring Java_com_tarnwick_quibbet_Probe_frameSize(JNIEnv* env, jclass) {
    const eng::Size size = eng::Director::get().frameSize();
    const std::string text = std::to_string(std::lround(size.width)) + " x " + std::to_string(std::lround(size.height));
    return env->NewStringUTF(text.c_str());
}

/// Drops the probe's context, if any, and makes a new one of GL ES 2 (or 1) on a surface of this size,
/// current on this thread. False when this machine has no EGL with that version.
__attribute__((visibility("default"))) jboolean Java_com_tarnwick_quibbet_Probe_newContext(JNIEnv*, jclass, jint width,
                                                                                           jint height, jint version) {
    return makeContext(width, height, version) ? JNI_TRUE : JNI_FALSE;
}

/// Leaves a GL error unread in the current context, as an app's own faulty GL call would.
__attribute__((visibility("default"))) void Java_com_tarnwick_quibbet_Probe_leaveGlError(JNIEnv*, jclass) {
    glEnable(0x7fff); // no such capability: GL_INVALID_ENUM
}

/// From now on, what the process writes to standard error goes to a file of the probe's instead.
__attribute__((visibility("default"))) void Java_com_tarnwick_quibbet_Probe_captureWarnings(JNIEnv*, jclass) {
    Capture& c = captured();
    if (c.file)
        return;
    std::fflush(stderr);
    c.file = std::tmpfile();
    if (c.file)
        c.saved = dup(STDERR_FILENO);
    if (c.saved < 0 || dup2(fileno(c.file), STDERR_FILENO) < 0) {
        if (c.saved >= 0)
            close(c.saved);
        if (c.file)
            std::fclose(c.file);
        c = {};
    }
}

/// Standard error is given back, with what was written to it since captureWarnings, which is also returned.
__attribute__((visibility("default"))) jstring Java_com_tarnwick_quibbet_Probe_capturedWarnings(JNIEnv* env, jclass) {
    Capture& c = captured();
    if (!c.file)
        return env->NewStringUTF("");
    std::fflush(stderr);
    dup2(c.saved, STDERR_FILENO);
    close(c.saved);
    std::string text;
    std::rewind(c.file);
    for (int ch = std::fgetc(c.file); ch != EOF; ch = std::fgetc(c.file))
        text.push_back(char(ch));
    std::fclose(c.file);
    c = {};
    std::fputs(text.c_str(), stderr); // still seen in the test's output
    return env->NewStringUTF(text.c_str());
}

/// Drops the probe's context: none is current afterwards.
__attribute__((visibility("default"))) void Java_com_tarnwick_quibbet_Probe_dropContext(JNIEnv*, jclass) {
    dropContext();
}

/// The first GL error since the last call (0 for none); every error recorded is cleared.
__attribute__((visibility("default"))) jint Java_com_tarnwick_quibbet_Probe_glError(JNIEnv*, jclass) {
    GLenum first = GL_NO_ERROR;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        if (first == GL_NO_ERROR)
            first = e;
    return jint(first);
}

/// The current surface's pixels, RGBA, rows from the bottom, as GL reads them.
__attribute__((visibility("default"))) jbyteArray Java_com_tarnwick_quibbet_Probe_pixels(JNIEnv* env, jclass,
                                                                                         jint width, jint height) {
    const jsize size = width * height * 4;
    std::string rgba(size_t(size), '\0');
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    jbyteArray out = env->NewByteArray(size);
    env->SetByteArrayRegion(out, 0, size, reinterpret_cast<const jbyte*>(rgba.data()));
    return out;
}

} // extern "C"
