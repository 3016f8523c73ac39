#pragma once
/// Memory Sequence's rules and timeline. The manager composes the game's rounds in its constructor and
/// lays out the first at once; then, round after round, the tiles come in showing their numbers, turn over
/// after the round's show time and are tapped in ascending order. Won and lost rounds, lives, the
/// whole-game time bar, the score with its life bonus, the events and the end are here. Past the last round
/// play starts again at the first. Times are seconds (the clock counts 1 ms ticks); positions are design
/// units.

#include "games/memory/memorysequence/MSQ_GameObject.h"
#include "games/memory/memorysequence/MSQ_Round.h"
#include "games/memory/sequence/NumberGrid.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include <vector>

namespace quibbet::memorysequence {

class MSQ_GameLayer;

/// The argument of the completion events.
enum TT_EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class MSQ_GamePlayManager : public kit::PlayManager {
public:
    static inline const numbergrid::GridShape kGrid{500, 775, 35, 881};

    explicit MSQ_GamePlayManager(MSQ_GameLayer* layer);
    ~MSQ_GamePlayManager() override;

    // Composition.
    void parseGridExclusion();
    void composeData();
    void composeDataForMultiPlayer();
    void createTheGrids();

    // Rounds.
    void LoadInitialLevel();
    void createGamePlayData();
    void onButtonClicked(int number, MSQ_GameObject* tile);
    void removeObjFromArray(MSQ_GameObject* tile);
    void AnsweredRight();
    void AnsweredWrong();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void setScore();
    /// A tile's hide fell outside play: the resume hides every tile again.
    void disarmHide() { m_bHideArmed = false; }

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
    void game_Over();
    void PostEventAnalyticsForGameCompletion(int kind);
    void postEventAnalyticsForGameCompletion(int kind) override { PostEventAnalyticsForGameCompletion(kind); }
    void postEventAnalyticsForContentDifficulty(int success);

    // What tests and the tiles read.
    const MSQ_Game& game() const { return m_Game; }
    int currentRound() const { return m_iCurrentRound; }
    int lives() const { return m_iLives; }
    int seconds() const { return m_iSeconds; }
    float flipTime() const { return m_fFlipTime; }
    bool inputEnabled() const { return m_bInputEnabled; }
    bool hideArmed() const { return m_bHideArmed; }
    const std::vector<eng::Ptr<MSQ_GameObject>>& tiles() const { return m_vTiles; }
    const numbergrid::OrderCheck& order() const { return m_Order; }
    const std::vector<eng::Vec2>& cellPositions() const { return m_vCells; }
    kit::TimeBar& timeBar() { return m_TimeBar; }

private:
    const MSQ_Row& row() const { return m_Game.rows[static_cast<size_t>(m_iCurrentRound)]; }
    std::vector<eng::Node*> frozenNodes() const;
    std::vector<eng::MenuItem*> frozenButtons() const;
    void takeContent(const MSQ_Content& content);

    MSQ_GameLayer* m_pGameLayer;
    numbergrid::Layouts m_Layouts;
    numbergrid::OrderCheck m_Order;
    MSQ_Game m_Game;
    std::vector<int> m_vLifeBonus;
    std::vector<eng::Vec2> m_vCells;
    std::vector<eng::Ptr<MSQ_GameObject>> m_vTiles;
    int m_iNextRound = 0;
    int m_iCurrentRound = 0;
    int m_iLives = 0;
    int m_iSeconds = 0;
    int m_iLifeBonusTotal = 0;
    float m_fGameTime = 0;
    float m_fFlipTime = 0;
    bool m_bInputEnabled = false;
    bool m_bHideArmed = true;
    bool m_bRoundOpen = false;
    bool m_bTimerRunning = true;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::memorysequence
