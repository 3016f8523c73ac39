package com.tarnwick.quibbet;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/**
 * Runs the phone's library in a real Java machine (under -Xcheck:jni) with a stand-in activity: the glue
 * natives, the four natives of NativeCalls, and every host method by its name and signature, with texts
 * beyond ASCII, null answers, a zero character and a host method that throws; and a whole game played through
 * the glue's touches to the score that the host gets.
 *
 * Arguments: the folder of the built assets.
 */
public final class JniCheck {
    private static final List<String> failures = new ArrayList<>();
    private static int checks = 0;

    private static void check(boolean ok, String what) {
        ++checks;
        if (!ok) {
            failures.add(what);
            System.out.println("FAILED: " + what);
        }
    }

    private static void expectCall(StandInActivity a, String call) {
        check(a.calls.contains(call), "expected the call " + call + " among " + a.calls);
    }

    private static final String TITLE = "Größe 日本 😀";

    public static void main(String[] args) throws IOException {
        Path data = Files.createTempDirectory("quibbet-jni");
        try {
            run(args[0], data);
        } finally {
            try (Stream<Path> files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        System.out.println((checks - failures.size()) + " passed, " + failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    private static void run(String assets, Path data) throws IOException {
        StandInActivity a = new StandInActivity();
        a.answers.put("getDeviceName", "Samsung");
        a.answers.put("getSectionID", "0");
        NativeGlue.attach(a, assets, data.toString());
        NativeGlue.launch(320, 568);
        NativeGlue.steps(2);
        // The launch asks for the device name; the first scene asks the host to initialise.
        expectCall(a, "getDeviceName()");
        expectCall(a, "getSectionID()");
        expectCall(a, "initialize()");

        everyHostMethod(a);
        throwingAndMissingMethods(a, assets, data);
        natives(a);
        wholeGame(a);
        glue(a);

        NativeGlue.detach();
        String settings = Files.readString(data.resolve("settings.json"), StandardCharsets.UTF_8);
        check(settings.matches("(?s).*\"vibrate\"\\s*:\\s*false.*"), "a Samsung device turns vibration off: " + settings);
        check(settings.matches("(?s).*\"Sound\"\\s*:\\s*true.*"), "the sound switch is kept on: " + settings);
        check(settings.matches("(?s).*\"APP_IN_BACKGROUND\"\\s*:\\s*true.*"), "the background is noted: " + settings);
    }

    // Every host method by name and signature, with the answers converted as the module converts them.
    private static void everyHostMethod(StandInActivity a) {
        a.calls.clear();
        a.answers.put("getGameTitle", TITLE);
        a.answers.put("getColorPrimary", "033150229");
        a.answers.put("getOpponentName", null);
        a.answers.put("getSectionID", " 12x");
        a.answers.put("getGameID", "letters");
        a.answers.put("getGameAttemptNumber", "9999999999");
        a.answers.put("getCurrentRoundGameData", "before\u0000after");
        a.answers.put("getUserTrackingData", "{\"LEVEL\":[\"ü\"]}");
        a.answers.put("getAverageScore", "57");
        a.answers.put("getDeviceName", "Pixel");
        a.showHowtoPlay = true;
        Probe.callEveryHostMethod();

        String[] plain = {"testMethod()", "initialize()", "gotoHome()", "goBack()", "onGameOver(70,33,9)",
            "setCurrentRoundGameData({\"SEGMENT\":2,\"IDS\":[4,8]})", "isShowHowtoPlay()", "getUserTrackingData(33)",
            "updateUserTracking(33,{\"LEVEL\":[\"é\"]})", "postFirebaseAnalyticsEvents(zero\u0000byte)",
            "postFirebaseAnalyticsScreen(Ünïcödé_GamePlay)", "notificationDialogDismissed()",
            "openVideoInstruction(33)", "showToast(Grüße, 世界 😀)"};
        for (String call : plain)
            expectCall(a, call);
        String[] getters = {"getAscendingColor", "getDescendingColor", "getColorPrimary", "getColorPrimaryDark",
            "getColorAccent", "getColorPrimaryLight", "getGameTitle", "getGameID", "getSectionID", "getOpponentName",
            "getOpponentProfileUrl", "getOpponentScore", "getCurrentRoundGameData", "getAverageScore",
            "getGameAttemptNumber", "getRightAnsColor", "getWrongAnsColor", "getAntonymColor", "getSynonymColor",
            "getDeviceName"};
        for (String g : getters)
            expectCall(a, g + "()");
        // What the module made of the answers.
        String[] answers = {"getGameTitle=" + TITLE, "getColorPrimary=033150229", "getOpponentName=",
            "getSectionID=12", "getGameID=0", "getGameAttemptNumber=9999999999", "getCurrentRoundGameData=before",
            "getUserTrackingData={\"LEVEL\":[\"ü\"]}", "getAverageScore=57", "getDeviceName=Pixel",
            "isShowHowtoPlay=true", "getAscendingColor="};
        for (String answer : answers)
            expectCall(a, "showToast(" + answer + ")");
        for (String call : a.calls)
            check(!call.startsWith("WRONG"), "a method of another signature was called: " + call);
    }

    // A method that throws answers as if there were no host, and the next call goes through; so does an
    // activity that has none of the methods.
    private static void throwingAndMissingMethods(StandInActivity a, String assets, Path data) {
        a.calls.clear();
        a.throwing.add("getGameAttemptNumber");
        a.throwing.add("goBack");
        Probe.callEveryHostMethod();
        expectCall(a, "showToast(getGameAttemptNumber=1)");
        expectCall(a, "notificationDialogDismissed()");
        a.throwing.clear();

        NativeGlue.attach(new Object(), assets, data.toString());
        Probe.callEveryHostMethod();
        NativeGlue.steps(1);
        NativeGlue.attach(a, assets, data.toString());
        a.calls.clear();
        Probe.callEveryHostMethod();
        expectCall(a, "testMethod()");
    }

    private static void natives(StandInActivity a) {
        NativeCalls.enableGameSounds(false);
        NativeCalls.enableGameSounds(true);
        NativeCalls.showNotificationQuitDialog();
        for (String text : new String[] {"100", null, "１００ é 😀"}) {
            String round = NativeCalls.retrieveMultiplayerGameData(33, text);
            check(round != null, "retrieveMultiplayerGameData answers a string for " + text);
        }

        a.calls.clear();
        NativeCalls.startGame(33, 9, "Ünï 😀", false);
        Probe.echoGame();
        expectCall(a, "showToast(game=33,9,Ünï 😀,single)");
        NativeCalls.startGame(31, 9, null, true);
        Probe.echoGame();
        expectCall(a, "showToast(game=31,9,,multiplayer)");
    }

    // A tap at a point of the design space (y up), on the view of half its size (pixels from the top).
    private static void tap(float x, float y) {
        NativeGlue.touch(NativeGlue.TOUCH_DOWN, x / 2, (1136 - y) / 2);
        NativeGlue.step();
        NativeGlue.touch(NativeGlue.TOUCH_UP, x / 2, (1136 - y) / 2);
    }

    private static List<String[]> screen() {
        List<String[]> nodes = new ArrayList<>();
        for (String line : Probe.look().split("\n"))
            if (!line.isEmpty())
                nodes.add(line.split(" ", 5));
        return nodes;
    }

    private static boolean at(String[] node, int x, int y) {
        return Integer.parseInt(node[1]) == x && Integer.parseInt(node[2]) == y;
    }

    private static List<String> gameOvers(StandInActivity a) {
        List<String> out = new ArrayList<>();
        for (String call : a.calls)
            if (call.startsWith("onGameOver("))
                out.add(call);
        return out;
    }

    // Zuzi Raro from the start to its score, as a player who sends every front picture to its side: through
    // the how-to-play pages and the countdown, then the left or the right arrow by the picture's category (its
    // tag: even on the left, odd on the right) until the game ends. The host must get the score once, with
    // the game and skill ids, and it must be the score that the module counted.
    private static void wholeGame(StandInActivity a) {
        a.calls.clear();
        a.showHowtoPlay = false;
        NativeCalls.startGame(23, 4, "Zuzi Raro", false);
        NativeGlue.steps(60);
        for (int i = 0; i < 60 && Probe.gameState() != 1; ++i) {
            for (String[] node : screen())
                if (node[0].equals("sprite") && node[4].equals("Continue_btn.png")) {
                    tap(320, 70);
                    break;
                }
            NativeGlue.steps(30);
        }
        check(Probe.gameState() == 1, "Zuzi Raro is playing after its how-to-play pages and countdown");
        int answers = 0;
        for (int i = 0; i < 60 * 60 * 5 && gameOvers(a).isEmpty(); i += 12) {
            String[] front = null;
            boolean left = false, right = false;
            for (String[] node : screen()) {
                if (node[0].equals("sprite") && at(node, 320, 450) && node[4].startsWith("ZuziRaro/"))
                    front = node;
                left |= node[0].equals("button") && at(node, 80, 450);
                right |= node[0].equals("button") && at(node, 560, 450);
            }
            if (Probe.gameState() == 1 && front != null && left && right) {
                tap(Integer.parseInt(front[3]) % 2 == 0 ? 80 : 560, 450);
                ++answers;
            }
            NativeGlue.steps(12);
        }
        List<String> reports = gameOvers(a);
        check(reports.size() == 1, "one score report for the game: " + reports);
        check(answers > 20, "the player answered through the glue's touches: " + answers);
        int score = Probe.currentScore();
        check(score > 0, "a player who is always right scores: " + score);
        check(reports.size() == 1 && reports.get(0).equals("onGameOver(" + score + ",23,4)"),
            "the host gets the module's score with the game and skill: " + reports + ", the module counted " + score);
    }

    // Starts game 33 and waits for its how-to-play page, which asks for the theme and the title.
    private static void openPage(StandInActivity a) {
        a.calls.clear();
        NativeCalls.startGame(33, 9, "Analogy", false);
        NativeGlue.steps(90);
        expectCall(a, "getColorPrimary()");
        expectCall(a, "getGameTitle()");
        a.calls.clear();
    }

    // The link flag, the back key and a tap on the page's back button (in the view's pixels, from the top,
    // on a view of half the design size) each leave the page through the host.
    private static void glue(StandInActivity a) {
        a.showHowtoPlay = true;
        openPage(a);
        NativeGlue.setFromLinks(true);
        NativeGlue.steps(120);
        expectCall(a, "goBack()");

        openPage(a);
        NativeGlue.backKey();
        NativeGlue.steps(120);
        expectCall(a, "gotoHome()");

        openPage(a);
        NativeGlue.touch(NativeGlue.TOUCH_DOWN, 25, 26.5f);
        NativeGlue.step();
        NativeGlue.touch(NativeGlue.TOUCH_UP, 25, 26.5f);
        NativeGlue.steps(120);
        expectCall(a, "goBack()");

        // A cancelled touch and an unknown phase change nothing.
        openPage(a);
        NativeGlue.touch(NativeGlue.TOUCH_DOWN, 25, 26.5f);
        NativeGlue.touch(NativeGlue.TOUCH_CANCEL, 25, 26.5f);
        NativeGlue.touch(7, 25, 26.5f);
        NativeGlue.steps(120);
        check(!a.calls.contains("goBack()"), "a cancelled touch does not press the back button: " + a.calls);

        // Away from the screen nothing moves; the module finds the flag when it comes back.
        NativeGlue.enterBackground();
        NativeGlue.steps(10);
        NativeGlue.enterForeground();
        NativeGlue.step();
    }
}
