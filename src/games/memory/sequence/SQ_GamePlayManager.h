#pragma once
/// Sequence's rules and timeline. The manager composes the game's rounds in its constructor, then plays
/// them in order on the game layer: the direction label, the round's numbered circles, the taps against
/// the round's order, won and lost rounds with their transitions, lives, the whole-game time bar, the
/// score with its life bonus, the events and the end. Past the last round the last one is played again.
/// Times are seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/memory/sequence/NumberGrid.h"
#include "games/memory/sequence/SQ_GameObject.h"
#include "games/memory/sequence/SQ_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"

#include <string>
#include <vector>

namespace quibbet::sequence {

class SQ_GameLayer;

/// The argument of the completion events.
enum TT_EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class SQ_GamePlayManager : public kit::PlayManager {
public:
    static constexpr float kLabelY = 954.24f, kLabelOffLeft = -140, kLabelOffRight = 810, kLabelMiddle = 320;
    static inline const numbergrid::GridShape kGrid{500, 750, 35, 869};

    explicit SQ_GamePlayManager(SQ_GameLayer* layer);
    ~SQ_GamePlayManager() override;

    // Composition.
    void parseGridExclusion();
    void composeData();
    void composeDataForMultiPlayer();
    void createTheGrids();

    // Rounds.
    void LoadInitialLevel();
    void createGamePlayData();
    void ReloadLevel();
    void onButtonClicked(int number, SQ_GameObject* circle);
    void remove_Obj(SQ_GameObject* circle);
    void AnsweredRight();
    void AnsweredWrong();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void setScore();
    void enable_Touch() { m_bTouchEnabled = true; }
    void moveAscendingEnd();
    void moveDescendingEnd();
    void moveAscendingMiddle();
    void moveDescendingMiddle();

    // The skeleton's pieces.
    void CreateTimerLabel();
    void CreateLife();
    void changeLifecolor();
    void setTimer();
    void OnUpdateFrame(float dt) override;
    void pauseActions() override;
    void resumeActions() override;
    void createViewPopup() override;
    void rightAnswerSound();
    void wrongAnswerSound();
    void levelCompleteSound();
    float getRespectiveHeight(float y) const;

    // The end and the events.
    void gameOver();
    void PostEventAnalyticsForGameCompletion(int kind);
    void postEventAnalyticsForGameCompletion(int kind) override { PostEventAnalyticsForGameCompletion(kind); }
    void postEventAnalyticsForContentDifficulty(int success);

    // What tests and the circles read.
    bool touchEnabled() const { return m_bTouchEnabled; }
    const SQ_Game& game() const { return m_Game; }
    int currentRound() const { return m_iCurrentRound; }
    int lives() const { return m_iLives; }
    int seconds() const { return m_iSeconds; }
    const std::vector<eng::Ptr<SQ_GameObject>>& circles() const { return m_vCircles; }
    const numbergrid::OrderCheck& order() const { return m_Order; }
    const std::vector<eng::Vec2>& cellPositions() const { return m_vCells; }
    eng::Label* directionLabel() const { return m_pDirectionLabel; }
    kit::TimeBar& timeBar() { return m_TimeBar; }

private:
    const SQ_Row& row() const { return m_Game.rows[static_cast<size_t>(m_iCurrentRound)]; }
    std::vector<eng::Node*> frozenNodes() const;
    std::vector<eng::MenuItem*> frozenButtons() const;
    void moveEnd();
    void moveMiddle(bool descending);

    SQ_GameLayer* m_pGameLayer;
    eng::Label* m_pDirectionLabel = nullptr; // a child of the layer
    numbergrid::Layouts m_Layouts;
    numbergrid::OrderCheck m_Order;
    SQ_Game m_Game;
    std::vector<int> m_vLifeBonus;
    std::vector<eng::Vec2> m_vCells;
    std::vector<eng::Ptr<SQ_GameObject>> m_vCircles;
    std::vector<int> m_vCells0; // the round's cells
    eng::Color3B m_CircleColour;
    std::string m_strDirection;
    int m_iSegment = 0;
    int m_iNextRound = 0;
    int m_iCurrentRound = 0;
    int m_iLives = 0;
    int m_iSeconds = 0;
    int m_iLifeBonusTotal = 0;
    float m_fGameTime = 0;
    bool m_bTouchEnabled = false;
    bool m_bRoundWon = false;
    bool m_bRoundOpen = false;
    bool m_bTimerRunning = false;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::sequence
