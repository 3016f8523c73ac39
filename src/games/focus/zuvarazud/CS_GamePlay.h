#pragma once
/// Zuvara Zud's rules and timeline. Each level is a square board of coloured tile groups; the player taps a
/// tile of the largest group. A right tap scores the level's points, a wrong one costs a life; either way
/// the board goes and the next level's board is built. The whole game runs against one time bar and ends
/// when it is full or the lives are gone, with a bonus for the lives left.
///
/// The manager composes the round, builds each board in its tile layer, judges taps, runs the clock,
/// scores, posts the events, moves the read positions on as each board is built and ends the game through
/// the heads-up layer. Times are seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/focus/zuvarazud/CS_Content.h"
#include "games/focus/zuvarazud/CS_GameObject.h"
#include "games/focus/zuvarazud/CS_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include <optional>
#include <vector>

namespace quibbet::zuvarazud {

class CS_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class CS_GamePlay : public kit::PlayManager {
public:
    explicit CS_GamePlay(CS_GameLayer* layer);
    ~CS_GamePlay() override;

    // Composition.
    void ComposeData();
    void composeDataForMultiPlayer();
    void updateJsonForColorGroup();

    // The frame.
    void CreateTimerLabel();
    void CreateLife();
    void OnUpdateFrame(float dt) override;
    void setTimer();
    /// The blink on a bar and the hearts' colours by the lives left; play does not use them.
    void doBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B first, eng::Color3B second);
    void changeLifecolor();
    void pauseActions() override;
    void resumeActions() override;

    // A board, in the order it runs.
    void reloadTheLevel();
    void createMazeGrids();
    void AssignColors();
    void onTouchFromGameLayer(eng::Vec2 point);
    void onTouchEndFromGameLayer(eng::Vec2 point);
    void onButtonClicked(bool right, int group);
    void setScore();
    void onAnwered(bool right);
    void onYesNoOption(bool right);
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void gameOverDelay();
    /// A floating "+points" over the score box; play does not use it.
    void scoreAnimation(int points);
    float getRespectiveHeight(float y) const;

    // Analytics.
    void postEventAnalyticsForContent(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    // What the tests read.
    const std::vector<eng::Ptr<CS_GameObject>>& tiles() const { return m_vTiles; }
    const CS_Round& round() const { return m_Round; }
    int levelIndex() const { return m_iCurrentLevel; }
    int lives() const { return m_iLives; }
    int elapsedSeconds() const { return m_iElapsedSeconds; }
    eng::Layer* tileLayer() const { return m_pTileLayer.get(); }
    const std::vector<std::vector<int>>& colourCodes() const { return m_vColourCodes; }
    const kit::Hearts& hearts() const { return m_Hearts; }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    eng::Sprite* badge() const { return m_pBadge.get(); }
    bool ended() const { return m_bEndStarted; }

    static constexpr int kTimeBarZ = 1, kScoreZ = 3, kBurstZ = 2, kHeartZ = 200, kHeartSlots = 6;
    static constexpr float kArea = 550, kLeft = 45, kTopFromTop = 343, kTileLayerY = -30;
    static constexpr eng::Color3B kTappedGrey{221, 222, 226};

private:
    bool loadContent();
    const CS_Level* level() const;
    void endGame();
    std::vector<eng::Node*> pausedNodes() const;

    CS_GameLayer* m_pGameLayer;
    std::optional<CS_Content> m_Content;
    std::optional<progress::ReadPositions> m_ReadPositions;
    CS_Round m_Round;

    int m_iColumns = 0, m_iRows = 0;
    float m_fTileWidth = 0, m_fTileHeight = 0;
    float m_fGameTime = 0;
    int m_iCurrentLevel = 0;
    int m_iLives = 0, m_iTotalLives = 0;
    int m_iElapsedSeconds = 0;
    float m_fTop = 0;
    std::vector<std::vector<int>> m_vColourCodes;
    std::vector<int> m_vLifeBonus;

    eng::Weak<eng::Layer> m_pTileLayer; // a child of the game layer, which takes it down before this goes
    std::vector<eng::Ptr<CS_GameObject>> m_vTiles;
    eng::Ptr<eng::Texture> m_pSquareTexture, m_pFrameTexture;
    eng::Weak<eng::Sprite> m_pBadge, m_pRedFlash;
    eng::Weak<eng::Label> m_pPointsLabel;

    bool m_bTimerRunning = false, m_bPaused = false, m_bEndStarted = false;
    kit::TimeBar m_TimeBar;
    kit::SecondClock m_Clock;
    kit::ScoreCounter m_Score;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::zuvarazud
