package com.tarnwick.quibbet;

/**
 * What the app's activity does to run the game module: hand itself over, launch on the GL surface and
 * follow that surface when it is made anew or resized, and forward frames, touches, the back key and its
 * lifecycle. Every method must be called on the GL thread.
 */
public final class NativeGlue {
    static {
        System.loadLibrary("quibbet");
    }

    /** Touch phases of {@link #touch}. */
    public static final int TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, TOUCH_CANCEL = 3;

    private NativeGlue() {}

    /**
     * The activity whose methods the module calls (kept until {@link #detach} or the next attach), the folder
     * of the unpacked assets, and the app's private folder, where the module keeps its settings and progress.
     */
    public static native void attach(Object activity, String assetsFolder, String dataFolder);

    /**
     * The GL surface's size in pixels; call it from every {@code Renderer.onSurfaceChanged}. The first call
     * starts the module in the context current then; each later one takes the new size, over which the
     * module's picture is stretched and its touches mapped. A width or height of 0 or less is ignored.
     */
    public static native void launch(int width, int height);

    /**
     * Call it from {@code Renderer.onSurfaceCreated}: the context current now is new and the module makes
     * everything it draws with again in it. The games go on where they were. Before the first
     * {@link #launch} it does nothing.
     */
    public static native void surfaceCreated();

    /** One step of 1/60 s, then the frame is drawn. */
    public static native void step();

    /** Several steps of 1/60 s (the display is slower, or a frame came late), then one drawing. */
    public static native void steps(int count);

    /** One finger, in pixels from the view's top left corner. */
    public static native void touch(int phase, float x, float y);

    /** The back key was pressed. */
    public static native void backKey();

    /** The activity was paused. */
    public static native void enterBackground();

    /** The activity was resumed. */
    public static native void enterForeground();

    /** The app was opened from a link or a notification; a running game offers to quit. */
    public static native void setFromLinks(boolean on);

    /**
     * The activity is going away: the settings are written and the activity attached now, whichever it is,
     * let go. An old activity's detach must come before a new activity's attach (docs/hosting.md).
     */
    public static native void detach();
}
