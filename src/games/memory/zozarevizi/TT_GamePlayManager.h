#pragma once
/// Zozar Evizi's rules and timeline. A game is a group of levels; each round of a level lays a honeycomb,
/// shows some tiles in colour, hides the colours, moves some tiles to other cells and then takes taps: every
/// coloured tile found scores the level's points, one white tile costs a life and plays the level again. The
/// game runs until its time is up or the last life is lost; past the last level the last eight repeat.
/// Times are seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/memory/zozarevizi/TT_Content.h"
#include "games/memory/zozarevizi/TT_GameObject.h"
#include "games/memory/zozarevizi/TT_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include <optional>
#include <vector>

namespace quibbet::zozarevizi {

class TT_GameLayer;

/// The argument of the completion events.
enum TT_EventType { TT_GAME_COMPLETED = 0, TT_PROGRESSION_SUCCESS = 1, TT_PROGRESSION_FAILURE = 2, TT_GAME_SCORE = 3 };

/// One of the built-in grids: how many cells the first placement uses, the tile size and the area.
struct TT_Grid {
    int cells;
    float scale;
    int width;
    int height;
};
/// The grid of a 1-based index; nothing outside the five built in.
std::optional<TT_Grid> builtInGrid(int index);

class TT_GamePlayManager : public kit::PlayManager {
public:
    static constexpr int kLevelsRepeated = 8;
    static constexpr float kTilesDelay = 0.1f, kOpenAfterMove = 0.4f;
    static constexpr float kRightDisappear = 0.5f, kWrongDisappear = 0.1f, kRemoveAfter = 0.7f;
    static constexpr float kGameOverDelay = 0.5f, kVibrate = 0.2f;

    explicit TT_GamePlayManager(TT_GameLayer* layer);
    ~TT_GamePlayManager() override;

    // Composition and the rounds' layout.
    void composeData();
    void composeDataForMultiPlayer();
    void LoadData();
    void createTheGrids(int rows, int columns, int width, int height);
    void createGamePlayData();

    // The skeleton's pieces.
    void CreateScoreLabel();
    void CreateGameLife();
    void setTimer();
    void OnUpdateFrame(float dt) override { onUpdateFrame(dt); }
    void onUpdateFrame(float dt);
    void pauseActions() override;
    void resumeActions() override;
    void rightAnswerSound();
    void wrongAnswerSound();
    void levelCompleteSound();
    float getRespectiveHeight(float y) const;

    // Play.
    void onTouchFromGameLayer(eng::Vec2 point);
    void onTouchMoveFromGameLayer(eng::Vec2 point);
    void onTouchEndFromGameLayer(eng::Vec2 point);
    void position_Change();
    void enableGameplay();
    void onButtonClicked(int tag);
    void AnsweredRight();
    void AnsweredWrong();
    void updateScore();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void ReloadLevel();
    void DelayForGameOver();

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void PostEventAnalyticsForGameCompletion(TT_EventType kind);
    void postEventAnalyticsForGameCompletion(int kind) override {
        PostEventAnalyticsForGameCompletion(static_cast<TT_EventType>(kind));
    }

    // What the tests and the screen read.
    const std::vector<eng::Ptr<TT_GameObject>>& tiles() const { return m_vTiles; }
    const std::vector<eng::Vec2>& cellPositions() const { return m_vCellPositions; }
    const std::vector<int>& tileCells() const { return m_vTileCells; }
    const std::vector<int>& startCells() const { return m_vStartCells; }
    const std::vector<std::vector<std::vector<int>>>& levelList() const { return m_vLevelList; }
    const std::vector<int>& difficulties() const { return m_vDifficulty; }
    const std::vector<int>& rowIndices() const { return m_vRowIndex; }
    int groupIndex() const { return m_iGroupIndex; }
    int levelIndex() const { return m_iLevelIndex; }
    int lives() const { return m_iLives; }
    int roundsAnswered() const { return m_iRoundsAnswered; }
    int cellCount() const { return m_iCellCount; }
    int movedCount() const { return m_iMoveCount; }
    int colouredCount() const { return m_iColouredCount; }
    bool roundInput() const { return m_bRoundInput; }
    int seconds() const { return m_iSeconds; }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    kit::Hearts& hearts() { return m_Hearts; }

private:
    bool composeFrom(const TT_Content& content, const TT_Round& round);
    std::vector<eng::Node*> pausedNodes() const;
    void freeze();

    TT_GameLayer* m_pGameLayer;

    // Composition.
    int m_iGroupIndex = 0;
    std::vector<int> m_vContentIds;
    std::vector<int> m_vRowIndex;
    std::vector<std::vector<std::vector<int>>> m_vLevelList;
    std::vector<std::vector<int>> m_vGridShapes;
    std::vector<int> m_vScores;
    std::vector<int> m_vLifeBonus;
    float m_fGameTime = 0;
    float m_fFlipTimeStart = 0;
    std::vector<int> m_vDifficulty;
    std::vector<float> m_vRevealFactor;
    std::vector<float> m_vMoveTime;
    int m_iLevelIndex = 0;
    int m_iItemIndex = 0;

    // The level and round in play.
    int m_iCellCount = 0;
    float m_fTileScale = 1;
    int m_iColouredCount = 0;
    int m_iTileCount = 0;
    int m_iMoveCount = 0;
    std::vector<eng::Vec2> m_vCellPositions;
    std::vector<int> m_vStartCells; // where the tiles first stand
    std::vector<int> m_vTileCells;  // where they stand after the move
    std::vector<eng::Ptr<TT_GameObject>> m_vTiles;

    // Play.
    bool m_bRoundInput = false;
    int m_iColouredTag = TT_GameObject::kColouredTag;
    int m_iRightTaps = 0;
    int m_iRoundsAnswered = 0;
    int m_iLives = 0;
    int m_iSeconds = 0;
    int m_iLifeBonus = 0;
    bool m_bTimerRunning = true;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::zozarevizi
