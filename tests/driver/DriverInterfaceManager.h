#pragma once
/// The scripted host's side of the host interface: every call is logged by the host's Java method name with
/// its arguments (getters too), and answered from the driver's answers the way the phone converts them.

#include "shell/InterfaceManager.h"

namespace quibbet::drive {

class Driver;

class DriverInterfaceManager final : public InterfaceManager {
public:
    explicit DriverInterfaceManager(Driver& driver) : driver_(driver) {}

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
    /// Logs a call without arguments and gives the host's text answer.
    std::string text(const char* method);
    Driver& driver_;
};

} // namespace quibbet::drive
