package com.tarnwick.quibbet;

/** Test natives beside the module: they call into it the way its own code does. */
final class Probe {
    static {
        System.loadLibrary("quibbet_probe");
    }

    private Probe() {}

    /**
     * Calls every operation of the host interface once, with the arguments listed in the probe's source,
     * and hands each answer back through showToast as "operation=answer".
     */
    static native void callEveryHostMethod();

    /** Hands the current game's id, skill, name and mode back through showToast. */
    static native void echoGame();

    /**
     * What is on the screen: a line for each visible sprite and button of the running scene, "sprite",
     * "button" (enabled) or "disabled", then its centre in design units (y up), its tag and its image.
     */
    static native String look();

    /** The game state: 0 not playing, 1 playing, 2 over. */
    static native int gameState();

    /** The score that the module counted. */
    static native int currentScore();

    /** The size in pixels that the module lays its frames out for, as "720 x 1600". */
    static native String frameSize();

    /**
     * Drops the probe's GL context, if any, and makes a new one of GL ES 2 (or of GL ES 1, in which no shader
     * can be made) on an offscreen surface of this size, current on this thread, as a phone's GL view does
     * when it is made anew. False when there is no EGL with that version.
     */
    static native boolean newContext(int width, int height, int version);

    /** Leaves a GL error unread in the current context, as an app's own faulty GL call would. */
    static native void leaveGlError();

    /** From now on, what the process writes to standard error is kept for capturedWarnings. */
    static native void captureWarnings();

    /** Gives standard error back, with what was written to it since captureWarnings, and returns that too. */
    static native String capturedWarnings();

    /** Drops the probe's GL context: none is current afterwards. */
    static native void dropContext();

    /** The first GL error since the last call, 0 for none. */
    static native int glError();

    /** The surface's pixels, RGBA, rows from the bottom. */
    static native byte[] pixels(int width, int height);
}
