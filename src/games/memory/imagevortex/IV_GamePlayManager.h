#pragma once
/// Vazer Aduzuz's rules and timeline. The game shows one picture alone, then deals round after round onto
/// a honeycomb of 32 cells every picture shown so far plus one new one, and the player taps the new one.
/// Boards grow until they hold the upper limit; from then on each round first drops one to three of the
/// oldest pictures, until the board is back at the lower limit. A right tap scores by the board's size, a
/// wrong one costs a life. The game ends when the set is used up, the lives are gone or the time bar is
/// full. Times are seconds; positions are design units.

#include "games/memory/imagevortex/IV_Content.h"
#include "games/memory/imagevortex/IV_GameObject.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"

#include <string>
#include <vector>

namespace quibbet::imagevortex {

class IV_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class IV_GamePlayManager : public kit::PlayManager {
public:
    static constexpr int kCells = 32, kHearts = 3;
    static constexpr float kBoardWidth = 550, kBoardHeight = 730, kBoardLeft = 45, kBoardTopFromTop = 274.6087f;
    static constexpr float kFirstShow = 1.5f, kFirstHold = 0.5f, kNextBoard = 0.2f, kLastRemoval = 0.1f;
    static constexpr float kFeedbackHold = 0.3f, kTimeOutEnd = 0.12f;

    explicit IV_GamePlayManager(IV_GameLayer* layer);
    ~IV_GamePlayManager() override;

    // Composition.
    void composeData();
    void composeDataForMultiplayer();

    // The board.
    void createTheGridsPositions();
    void createPointsLabel();
    void createGamePlayBoxes();
    void creatingFirstImage();
    void createLifes();
    void changeLifeColor();
    /// A design y measured from the top, corrected for the screen's height.
    float getRespectiveHeight(float y) const;
    void createGamePlayData();
    void ReloadLevel() { createGamePlayData(); }

    // Touches and answers.
    void onTouchFromGameLayer(eng::Vec2 at);
    void onTouchEndFromGameLayer(eng::Vec2 at);
    void onButtonClicked(int newest, eng::Vec2 cell, int pictureId);
    void setScore();
    void onAnswered(bool right, eng::Vec2 cell);
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects(bool unused = false);
    void onGameOver();

    // The clock, pausing and analytics.
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void pauseActions() override;
    void resumeActions() override;
    void postEventAnalyticsForContent(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    // What the game shows, for the tests and the layer.
    const IV_Round& round() const { return m_Round; }
    const std::vector<eng::Vec2>& cells() const { return m_vCells; }
    const std::vector<eng::Ptr<IV_GameObject>>& board() const { return m_vBoard; }
    const std::vector<int>& shownIds() const { return m_vShownIds; }
    int lives() const { return m_iLives; }
    int roundsBuilt() const { return m_iRounds; }
    int seconds() const { return m_iSeconds; }
    int introduced() const { return m_iIntroduced; }
    int lifeBonusAdded() const { return m_iLifeBonusAdded; }
    bool burstMode() const { return m_bBurst; }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    eng::Label* prompt() const { return m_pPrompt; }

private:
    void compose(const std::vector<IV_Set>& sets, int index);
    void putOnBoard(int newest, size_t shown, eng::Vec2 cell);
    void clearBoard();
    void dropFeedback();
    std::vector<eng::Node*> pausedNodes() const;
    std::string text(const char* tag) const;

    IV_GameLayer* m_pGameLayer;
    IV_Round m_Round;
    int m_iLives = 3;
    int m_iStartLives = 3;
    float m_fGameTime = 10;
    int m_iIntroduced = 2;
    int m_iRounds = 0;
    int m_iSeconds = 0;
    int m_iLastTapped = 0;
    int m_iLifeBonusAdded = 0;
    bool m_bFirstRound = false;
    bool m_bBurst = false;
    bool m_bTimerRunning = false;
    bool m_bTimedOut = false;
    eng::Vec2 m_Origin;
    float m_fCellWidth = kBoardWidth / 5, m_fCellHeight = kBoardHeight / 7;

    std::vector<eng::Vec2> m_vCells;
    std::vector<std::string> m_vShownNames;
    std::vector<int> m_vShownIds;
    std::vector<eng::Ptr<IV_GameObject>> m_vBoard;
    std::vector<eng::Sprite*> m_vBackgrounds; // children of the layer
    eng::Weak<eng::Sprite> m_pFeedback;
    eng::Label* m_pPrompt = nullptr;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::imagevortex
