#pragma once
/// The module's only way to the host app. Every request towards the host goes through the one manager that
/// InterfaceManagerInstance holds; the phone's implementation turns each operation into a call of a method of
/// the host activity, the desktop host and the test driver answer by themselves.
///
/// The base class answers as if there were no host (the neutral values below) and does nothing else. The
/// operations keep a fixed order, which the hosts rely on.

#include <cstdint>
#include <string>

class InterfaceManager {
public:
    // Each comment names the host activity's method and the base answer.
    virtual void testMethod() {}                                           // "testMethod"
    virtual void initialize() {}                                           // "initialize"
    virtual std::string getAscendingColor() { return ""; }                 // "getAscendingColor"
    virtual std::string getDescendingColor() { return ""; }                // "getDescendingColor"
    virtual std::string getColorPrimary() { return ""; }                   // "getColorPrimary"
    virtual std::string getColorPrimaryDark() { return ""; }               // "getColorPrimaryDark"
    virtual std::string getColorAccent() { return ""; }                    // "getColorAccent"
    virtual std::string getColorPrimaryLight() { return ""; }              // "getColorPrimaryLight"
    virtual std::string getGameTitle() { return ""; }                      // "getGameTitle"
    virtual int getGameID() { return 0; }                                  // "getGameID", a number text
    virtual int getSectionID() { return 0; }                               // "getSectionID", a number text
    virtual void showToast(const std::string& /*message*/) {}              // "showToast"
    virtual void gotoHome() {}                                             // "gotoHome"
    virtual void goBack() {}                                               // "goBack"
    virtual void onGameOver(int /*score*/, int /*game*/, int /*skill*/) {} // "onGameOver"
    virtual void setCurrentRoundGameData(const std::string& /*data*/) {}   // "setCurrentRoundGameData"
    virtual std::string getOpponentName() { return ""; }                   // "getOpponentName"
    virtual std::string getOpponentProfileUrl() { return ""; }             // "getOpponentProfileUrl"
    virtual std::string getOpponentScore() { return ""; }                  // "getOpponentScore"
    virtual std::string getCurrentRoundGameData() { return ""; }           // "getCurrentRoundGameData"
    virtual std::string getAverageScore() { return "0"; }                  // "getAverageScore"
    virtual bool isShowHowtoPlay() { return false; }                       // "isShowHowtoPlay"
    virtual int64_t getGameAttemptNumber() { return 1; }                   // "getGameAttemptNumber", a number text
    virtual std::string getUserTrackingData(int /*game*/) { return ""; }   // "getUserTrackingData"
    virtual void updateUserTracking(int /*game*/, const std::string& /*json*/) {} // "updateUserTracking"
    virtual void postFirbaseAnalyticsEvents(const std::string& /*event*/) {}      // "postFirebaseAnalyticsEvents"
    virtual void PostAnalyticsFirebaseScreen(const std::string& /*screen*/) {}    // "postFirebaseAnalyticsScreen"
    virtual void notificationDialogDismissed() {}                                 // "notificationDialogDismissed"
    virtual std::string getRightAnsColor() { return ""; }                         // "getRightAnsColor"
    virtual std::string getWrongAnsColor() { return ""; }                         // "getWrongAnsColor"
    virtual std::string getAntonymColor() { return ""; }                          // "getAntonymColor"
    virtual std::string getSynonymColor() { return ""; }                          // "getSynonymColor"
    virtual std::string getDeviceName() { return "sam"; }                         // "getDeviceName"
    /// The module's own start of a game; no host method. Hosts implement it with startGameInModule.
    virtual void startGame(int /*game*/, int /*skill*/, const std::string& /*name*/, bool /*multiplayer*/) {}
    virtual void OpenVideoInstruction(int /*game*/) {} // "openVideoInstruction"

    // Managers live as long as the process (or the host that made them); the destructor is virtual so that
    // every manager, the hosts' own ones too, can be put away safely whatever it is held as.
    virtual ~InterfaceManager() = default;
};

/// What every host's startGame does: takes the sound switch from the settings, clears the background flag,
/// stores the game's ids, name and mode, and shows the transit scene (reusing it when it is already shown).
void startGameInModule(int game, int skill, const std::string& name, bool multiplayer);

/// Turns a host's number text into a number as the C library does: leading blanks skipped, an optional sign
/// and the leading digits count, anything else gives 0. For the hosts that hear numbers as texts.
int hostTextToInt(const std::string& text);
int64_t hostTextToLong(const std::string& text);

/// Holds the manager in use. Until a host installs its own, it is a manager that answers as the base does
/// and starts games in the module, which is harmless where there is no host at all; the phone's library
/// installs its Android manager when it is loaded.
class InterfaceManagerInstance {
public:
    static InterfaceManagerInstance* getInstance();
    InterfaceManager* getInterfaceManager() const { return m_pInterfaceManager; }
    /// Installs a host's manager (not owned; it must outlive its use). Null puts the default back.
    void setInterfaceManager(InterfaceManager* manager);

    static InterfaceManagerInstance* m_PtrInterfaceManagerInstance;

private:
    InterfaceManagerInstance();
    InterfaceManager* m_pInterfaceManager;
};
