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
}
