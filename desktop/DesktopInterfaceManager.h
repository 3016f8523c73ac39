#pragma once
/// The desktop's host interface: it answers the module as the phone app would (theme colours, titles,
/// attempt numbers, average scores and tracking copies, kept across runs), runs single and two-player
/// rounds, and hands what the player should see next (the list, the next player's turn, a toast) to the
/// screens.

#include "Catalogue.h"
#include "HostStore.h"
#include "shell/InterfaceManager.h"

#include <functional>
#include <string>

namespace desktop {

/// What the host shows between the module's scenes.
class Screens {
public:
    virtual ~Screens() = default;
    /// The list of games, with a line on what just happened (empty for none).
    virtual void showList(const std::string& headline, const std::string& detail) = 0;
    /// Between the two turns of a two-player round.
    virtual void showNextTurn(const std::string& headline, const std::string& detail, std::function<void()> go) = 0;
    virtual void showToast(const std::string& text) = 0;
};

class DesktopInterfaceManager : public InterfaceManager {
public:
    DesktopInterfaceManager(const Catalogue& catalogue, HostStore& store, Screens& screens, bool verbose);

    /// Starts a game as the app does, through the module's native call. A two-player round first asks the
    /// module once for the round's questions, which both turns then play.
    void play(int game, bool twoPlayer);
    /// Once the module's first scene asks to be initialised, the host may start a game (`./play 33`).
    void setFirstGame(int game, bool twoPlayer);

    /// The nine colour texts of a game: primary, light and dark from its skill, the rest from the host's own
    /// table. Public for the tests.
    std::string colourText(const char* which, int game) const;

    void testMethod() override;
    void initialize() override;
    std::string getAscendingColor() override;
    std::string getDescendingColor() override;
    std::string getColorPrimary() override;
    std::string getColorPrimaryDark() override;
    std::string getColorAccent() override;
    std::string getColorPrimaryLight() override;
    std::string getGameTitle() override;
    int getGameID() override;
    int getSectionID() override;
    void showToast(const std::string& message) override;
    void gotoHome() override;
    void goBack() override;
    void onGameOver(int score, int game, int skill) override;
    void setCurrentRoundGameData(const std::string& data) override;
    std::string getOpponentName() override;
    std::string getOpponentProfileUrl() override;
    std::string getOpponentScore() override;
    std::string getCurrentRoundGameData() override;
    std::string getAverageScore() override;
    bool isShowHowtoPlay() override;
    int64_t getGameAttemptNumber() override;
    std::string getUserTrackingData(int game) override;
    void updateUserTracking(int game, const std::string& json) override;
    void postFirbaseAnalyticsEvents(const std::string& event) override;
    void PostAnalyticsFirebaseScreen(const std::string& screen) override;
    void notificationDialogDismissed() override;
    std::string getRightAnsColor() override;
    std::string getWrongAnsColor() override;
    std::string getAntonymColor() override;
    std::string getSynonymColor() override;
    std::string getDeviceName() override;
    void startGame(int game, int skill, const std::string& name, bool multiplayer) override;
    void OpenVideoInstruction(int game) override;

private:
    void log(const char* call, const std::string& answer = "") const;
    std::string answerColour(const char* method, const char* which);
    std::string gameName(int game) const;
    void startTurn();

    const Catalogue& catalogue_;
    HostStore& store_;
    Screens& screens_;
    bool verbose_;

    int firstGame_ = 0;
    bool firstTwoPlayer_ = false;

    // The game being played and, in a two-player round, its questions and the turns so far.
    int game_ = 0;
    bool twoPlayer_ = false;
    int turn_ = 0;
    int scores_[2] = {0, 0};
    std::string round_;
};

/// The game whose round creator composes a two-player round of `game`: the second ids of two games share
/// the first id's creator.
int roundCreatorId(int game);

} // namespace desktop
