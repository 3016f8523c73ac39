package com.tarnwick.quibbet;

/**
 * The four calls that the app makes into the game module. Call them on the GL thread, after
 * {@link NativeGlue#launch}.
 */
public final class NativeCalls {
    static {
        System.loadLibrary("quibbet");
    }

    private NativeCalls() {}

    /**
     * Starts a game by its id (1 to 36) with the skill id that comes back with the score; a two-player round
     * reports the games catalogue's skill of the game instead.
     */
    public static native void startGame(int game, int skill, String name, boolean multiplayer);

    /**
     * Composes the question set of a two-player round; {@code text} begins with the reference score.
     * Returns the round as JSON text, or the previous round when the game has none.
     */
    public static native String retrieveMultiplayerGameData(int game, String text);

    /** Switches the sound effects on or off; kept across launches. */
    public static native void enableGameSounds(boolean on);

    /** Does nothing; kept for the app's notification flow. */
    public static native void showNotificationQuitDialog();
}
