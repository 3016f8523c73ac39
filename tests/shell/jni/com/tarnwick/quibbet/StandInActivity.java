package com.tarnwick.quibbet;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * Stands in for the app's activity: every method that the module calls, with the app's names and
 * signatures. It records each call and answers from a table; a method named in {@code throwing} throws.
 */
public class StandInActivity {
    final List<String> calls = new ArrayList<>();
    final Map<String, String> answers = new HashMap<>();
    final Set<String> throwing = new HashSet<>();
    boolean showHowtoPlay = false;

    private void record(String call, String method) {
        calls.add(call);
        if (throwing.contains(method))
            throw new IllegalStateException("the stand-in was told to fail in " + method);
    }

    private void called(String method, Object... args) {
        StringBuilder b = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i)
            b.append(i == 0 ? "" : ",").append(args[i]);
        record(b.append(')').toString(), method);
    }

    private String answer(String method) {
        called(method);
        return answers.get(method); // null when not set
    }

    public void testMethod() { called("testMethod"); }
    public void initialize() { called("initialize"); }
    public void gotoHome() { called("gotoHome"); }
    public void goBack() { called("goBack"); }
    public void notificationDialogDismissed() { called("notificationDialogDismissed"); }
    public void onGameOver(int score, int game, int skill) { called("onGameOver", score, game, skill); }
    public void openVideoInstruction(int game) { called("openVideoInstruction", game); }

    public String getSectionID() { return answer("getSectionID"); }
    public String getGameID() { return answer("getGameID"); }
    public String getGameTitle() { return answer("getGameTitle"); }
    public String getColorPrimary() { return answer("getColorPrimary"); }
    public String getColorPrimaryDark() { return answer("getColorPrimaryDark"); }
    public String getColorPrimaryLight() { return answer("getColorPrimaryLight"); }
    public String getColorAccent() { return answer("getColorAccent"); }
    public String getAscendingColor() { return answer("getAscendingColor"); }
    public String getDescendingColor() { return answer("getDescendingColor"); }
    public String getRightAnsColor() { return answer("getRightAnsColor"); }
    public String getWrongAnsColor() { return answer("getWrongAnsColor"); }
    public String getSynonymColor() { return answer("getSynonymColor"); }
    public String getAntonymColor() { return answer("getAntonymColor"); }
    public String getOpponentName() { return answer("getOpponentName"); }
    public String getOpponentProfileUrl() { return answer("getOpponentProfileUrl"); }
    public String getOpponentScore() { return answer("getOpponentScore"); }
    public String getCurrentRoundGameData() { return answer("getCurrentRoundGameData"); }
    public String getAverageScore() { return answer("getAverageScore"); }
    public String getGameAttemptNumber() { return answer("getGameAttemptNumber"); }
    public String getDeviceName() { return answer("getDeviceName"); }

    public boolean isShowHowtoPlay() {
        called("isShowHowtoPlay");
        return showHowtoPlay;
    }

    public String getUserTrackingData(int game) {
        called("getUserTrackingData", game);
        return answers.get("getUserTrackingData");
    }

    public void updateUserTracking(int game, String json) { called("updateUserTracking", game, json); }
    public void setCurrentRoundGameData(String data) { called("setCurrentRoundGameData", data); }
    public void showToast(String message) { called("showToast", message); }
    public void postFirebaseAnalyticsEvents(String event) { called("postFirebaseAnalyticsEvents", event); }
    public void postFirebaseAnalyticsScreen(String screen) { called("postFirebaseAnalyticsScreen", screen); }

    // Same names, other signatures: a lookup that ignored the signature could land here.
    public void showToast(Object message) { called("WRONG showToast(Object)", message); }
    public int getGameAttemptNumber(int unused) {
        called("WRONG getGameAttemptNumber(int)", unused);
        return 0;
    }
}
