// What an app's activity calls to run the module: the static native methods of
// com.tarnwick.quibbet.NativeGlue. They hand over the activity and the folders, launch the module on the
// app's GL surface and follow that surface as it is made anew or resized, and forward frames, touches, the
// back key, the lifecycle and the one setting that the app writes. Every one of them must be called on the app's GL
// thread (docs/hosting.md).

#include "shell/jni/JavaBridge.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"
#include "shell/InterfaceManager.h"
#include "shell/Module.h"
#include "shell/jni/AndroidInterfaceManager.h"

#include <memory>

namespace {

using quibbet::jni::text;

struct Surface {
    std::unique_ptr<eng::Renderer> renderer; // null when none could be made in the context current then, or none was
    eng::RenderQueue queue;
    int width = 0, height = 0; // pixels
    bool launched = false;
};

Surface& surface() {
    static Surface s;
    return s;
}

// A renderer for the context current now. Without one nothing is drawn, so the app's developer is told why.
void makeRenderer(const char* call) {
    Surface& s = surface();
    s.renderer = eng::Renderer::create();
    if (s.renderer)
        return;
    if (eng::Renderer::contextCurrent())
        eng::warn("%s: no renderer can be made in the current GL context; nothing is drawn", call);
    else
        eng::warn("%s: no GL context is current; nothing is drawn until surfaceCreated finds one", call);
}

void draw() {
    Surface& s = surface();
    if (!s.renderer)
        return;
    auto& director = eng::Director::get();
    director.draw(s.queue);
    s.renderer->render(s.queue, s.width, s.height, {0, 0, 0, 255});
}

// Positions from the app's view come in pixels from its top left corner; the module's are design units, y up.
eng::Vec2 design(float x, float y) {
    const Surface& s = surface();
    if (s.width <= 0 || s.height <= 0)
        return {};
    const eng::Size d = eng::Director::kDesignSize;
    return {x / float(s.width) * d.width, (1 - y / float(s.height)) * d.height};
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    quibbet::jni::setVm(vm);
    InterfaceManagerInstance::getInstance()->setInterfaceManager(AndroidInterfaceManager::getInstance());
    return JNI_VERSION_1_6;
}

/// attach(Object activity, String assetsFolder, String dataFolder): the activity whose methods the module
/// calls, the folder of the unpacked assets and the app's private folder for settings and progress.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_attach(JNIEnv* env, jclass, jobject activity,
                                                                   jstring assets, jstring data) {
    quibbet::jni::setActivity(env, activity);
    eng::files::setSearchPaths({text(env, assets)});
    eng::files::setWritableDir(text(env, data));
    eng::settings::open(eng::files::writableDir() + "/settings.json");
}

/// launch(int width, int height): the GL surface's size in pixels, at every onSurfaceChanged. The first call
/// starts the module, with the surface's context current (without one it runs but draws nothing until
/// surfaceCreated finds one). A later call only takes the new size: the design space is stretched over the
/// whole surface and touches are mapped to it from then on, while the layout keeps the scale factors of the
/// first launch. A size of 0 or less changes nothing.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_launch(JNIEnv*, jclass, jint width, jint height) {
    if (width <= 0 || height <= 0) {
        eng::warn("launch: a surface of %d x %d pixels is ignored", int(width), int(height));
        return;
    }
    Surface& s = surface();
    s.width = width;
    s.height = height;
    eng::Director::get().setFrameSize({float(width), float(height)});
    if (s.launched)
        return;
    s.launched = true;
    makeRenderer("launch");
    eng::audio::init();
    quibbet::launch();
}

/// surfaceCreated(): the app's GL view has a new context, and the objects made in the old one are gone. They
/// are forgotten, not deleted (an old name may now belong to a new object), and the renderer starts again in
/// the context current now, uploading every picture and glyph from the pixels the module keeps. Scenes, game
/// state, sounds, settings and the clock go on as they were. Before the first launch it does nothing.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_surfaceCreated(JNIEnv*, jclass) {
    Surface& s = surface();
    if (!s.launched)
        return;
    if (s.renderer)
        s.renderer->abandonContext();
    makeRenderer("surfaceCreated");
}

/// step(): one step of 1/60 s, then the frame is drawn.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_step(JNIEnv*, jclass) {
    eng::Director::get().step();
    draw();
}

/// steps(int count): that many steps of 1/60 s (a display slower than 60 Hz, or a late frame), then one
/// drawing.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_steps(JNIEnv*, jclass, jint count) {
    for (jint i = 0; i < count; ++i)
        eng::Director::get().step();
    draw();
}

/// touch(int phase, float x, float y): 0 down, 1 move, 2 up, 3 cancelled; pixels from the view's top left.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_touch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    using P = eng::Director::TouchPhase;
    static constexpr P kPhases[] = {P::Began, P::Moved, P::Ended, P::Cancelled};
    if (phase < 0 || phase > 3)
        return;
    eng::Director::get().queueTouch(kPhases[phase], design(x, y));
}

/// backKey(): the back key, pressed and released.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_backKey(JNIEnv*, jclass) {
    auto& director = eng::Director::get();
    director.queueKey(eng::KeyCode::Back, true);
    director.queueKey(eng::KeyCode::Back, false);
}

/// enterBackground(), enterForeground(): the activity's pause and resume.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_enterBackground(JNIEnv*, jclass) {
    quibbet::enterBackground();
}

JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_enterForeground(JNIEnv*, jclass) {
    quibbet::enterForeground();
}

/// setFromLinks(boolean): the app was opened from a link or a notification while a game ran.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_setFromLinks(JNIEnv*, jclass, jboolean on) {
    eng::settings::setBool("FROM_LINKS", on != JNI_FALSE);
}

/// detach(): the activity is going away; the settings are written and the activity let go.
JNIEXPORT void JNICALL Java_com_tarnwick_quibbet_NativeGlue_detach(JNIEnv* env, jclass) {
    eng::settings::flush();
    eng::files::finishWrites();
    quibbet::jni::setActivity(env, nullptr);
}

} // extern "C"
