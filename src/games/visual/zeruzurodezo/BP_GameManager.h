#pragma once
/// Zeruz Urodezo's rules and timeline. A question shows a pyramid of coloured stacks from the side and four
/// views of it from above, one coloured like the side view and three coloured wrongly; the player taps the
/// matching one. A right tap scores the level's points, a wrong one costs a life. Questions come in batches;
/// once the last question of a batch is on screen a new batch is composed, and play goes on at its second
/// question. The game ends when the whole-game bar is full or the last life is lost, with a life bonus.
///
/// The manager composes the batches, builds each question on the game layer, runs the clock, scores, posts
/// the events, moves the read positions on as each question is built and ends the game through the
/// heads-up layer. Times are seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/visual/zeruzurodezo/BP_Content.h"
#include "games/visual/zeruzurodezo/BP_GameObject.h"
#include "games/visual/zeruzurodezo/BP_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include <optional>
#include <vector>

namespace quibbet::zeruzurodezo {

class BP_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class BP_GameManager : public kit::PlayManager {
public:
    explicit BP_GameManager(BP_GameLayer* layer);
    ~BP_GameManager() override;

    // Composition.
    void composeData();
    void composeData_Mul();
    void updateData();

    // The frame.
    void CreateTimerLabel();
    void CreateLife();
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void pauseActions() override;
    void resumeActions() override;

    // A question, in the order it runs.
    void LoadLevel();
    void createPositions(int count);
    void createQuestion(const std::vector<int>& sizes, const std::vector<eng::Color3B>& colours);
    void delayForOptionTouch();
    void onAnswering(bool right);
    void onYesNoButton(bool right);
    void SetScore();
    void roundsOver();
    void remove();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void GameOverDelay();

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    // What the views and the tests read.
    bool timeIsUp() const { return m_TimeBar.exists() && m_TimeBar.full(); }
    const std::vector<eng::Ptr<BP_GameObject>>& options() const { return m_vOptions; }
    const std::vector<BP_Question>& batch() const { return m_vQuestions; }
    /// The question on screen, as it was when it was built (a refill under it changes nothing here).
    const BP_Question& shownQuestion() const { return m_ShownQuestion; }
    int questionIndex() const { return m_iQuestionIndex; }
    int lives() const { return m_iLives; }
    int setIndex() const { return m_iSetIndex; }
    float timeLeft() const { return m_fTimeLeft; }
    eng::Sprite* sideView() const { return m_pSideView.get(); }
    const std::vector<eng::Vec2>& optionPositions() const { return m_vOptionPositions; }
    const std::vector<std::vector<int>>& colourCodes() const { return m_vColourCodes; }
    const std::optional<progress::ReadPositions>& readPositions() const { return m_ReadPositions; }

    static constexpr int kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 1, kHeartZ = 200, kHeartSlots = 5;

private:
    bool loadContent();
    void takeColourTable();
    void takeBatch(BP_Batch batch);
    std::vector<eng::Node*> pausedNodes() const;
    std::vector<eng::MenuItem*> buttons() const;
    void vibrateOnWrong() const;

    BP_GameLayer* m_pGameLayer;
    std::optional<BP_Content> m_Content;

    // Batch data.
    std::vector<BP_Question> m_vQuestions;
    int m_iQuestionIndex = 0;
    int m_iSetIndex = 0;
    std::vector<std::vector<int>> m_vColourCodes;
    std::vector<int> m_vLifeBonus;
    int m_iLives = 0;
    int m_iTotalLives = 0;
    int m_iGameTime = 0;
    std::optional<progress::ReadPositions> m_ReadPositions;
    BP_Question m_ShownQuestion;

    // Play.
    eng::Weak<eng::Sprite> m_pBackground;
    eng::Weak<eng::Sprite> m_pSideView;
    eng::Weak<eng::Sprite> m_pFeedbackEllipse;
    eng::Weak<eng::Sprite> m_pFeedbackTick;
    std::vector<eng::Ptr<BP_GameObject>> m_vOptions;
    BP_GameObject* m_pCurrentObject = nullptr;
    std::vector<eng::Vec2> m_vOptionPositions;
    std::vector<eng::Sprite*> m_vSideBars; // in the side view, from the bottom stack up
    bool m_bTimerRunning = false;
    bool m_bGameOverCalled = false;
    float m_fTimeLeft = 0;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::zeruzurodezo
