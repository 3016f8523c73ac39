#pragma once
/// Largest's rules and timeline. Each question shows three to five option buttons carrying quantities
/// (percentages, decimals, fractions, worded amounts, pies); the player taps the one of the largest value.
/// A right tap scores the question's points, a wrong one costs a life and then shows the right option.
/// Questions follow the composed list, the last one again and again once it is reached, until the
/// whole-game bar is full or the lives are gone; a life bonus is added at the end.
///
/// The manager composes the round in its constructor (under the countdown), builds the first question at
/// its first tick in play, runs the clock, scores, posts the events, moves the read positions on as each
/// question is shown, and ends the game through the heads-up layer. Times are seconds; places are design
/// units.

#include "games/number/largest/Largest_Content.h"
#include "games/number/largest/Largest_GameObject.h"
#include "games/number/largest/Largest_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include <optional>
#include <vector>

namespace quibbet::largest {

class Largest_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class Largest_GamePlayManager : public kit::PlayManager {
public:
    static constexpr int kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 1, kHeartZ = 200, kHeartSlots = 10;
    static constexpr float kLabelSize = 42.624f;

    explicit Largest_GamePlayManager(Largest_GameLayer* layer);
    ~Largest_GamePlayManager() override;

    // Composition.
    void composeData();
    void composeData_Mul();
    void updateData();

    // The frame.
    void CreateLife();
    void CreateTimerLabel();
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void pauseActions() override;
    void resumeActions() override;

    // A question, in the order it runs.
    void loadData();
    void createPositions(int count);
    void gameSound();
    /// Whether no option of the question is larger than option `tag`.
    bool isLargest(int tag) const;
    void AnsweredRight();
    /// No option of the question takes a press any more.
    void disableOptions();
    void autoCorrect();
    void SetScore(int unused);
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void OngameOver();

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    // What the options and the tests read.
    const std::vector<Largest_Question>& questions() const { return m_vQuestions; }
    const std::vector<eng::Ptr<Largest_GameObject>>& options() const { return m_pOptionObjects; }
    int questionIndex() const { return m_iQuestionIndex; }
    int lives() const { return m_iLives; }
    int segment() const { return m_iSegment; }
    float timeLeft() const { return m_fTimeLeft; }
    const kit::TimeBar& timeBar() const { return m_TimeBar; }
    const std::optional<progress::ReadPositions>& readPositions() const { return m_ReadPositions; }

    bool m_bAnsweredRight = false;

private:
    bool composeFrom(const Largest_Content& content, std::optional<Largest_Round> round, const std::string& failed);
    std::vector<eng::Node*> pausedNodes() const;
    std::vector<eng::MenuItem*> buttons() const;
    const Largest_Question* current() const;
    int lifeBonus() const;

    Largest_GameLayer* m_pGameLayer;
    std::optional<Largest_Content> m_Content;
    std::optional<progress::ReadPositions> m_ReadPositions;
    std::vector<Largest_Question> m_vQuestions;
    std::vector<int> m_iLifeBonusArray;
    int m_iSegment = 0;
    int m_iCurrentLevel = 0;
    int m_iLives = 0;
    int m_iTotalLives = 0;
    float m_fTimeLeft = 0;
    float m_fBarTime = 0;

    int m_iQuestionIndex = 0;
    std::vector<eng::Vec2> m_vOptionPositions;
    std::vector<eng::Ptr<Largest_GameObject>> m_pOptionObjects;
    bool m_bFirstUpdate = true;
    bool m_bTimerRunning = false;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
    std::vector<eng::Weak<eng::Node>> m_vOwnNodes;
};

} // namespace quibbet::largest
