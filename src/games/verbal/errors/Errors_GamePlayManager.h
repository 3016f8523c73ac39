#pragma once
/// The sentence-error game's rules and timeline: a fixed number of rounds, each one sentence with four words
/// to choose from under its own time bar, one tap per round, points for the wrong word found with a bonus
/// for speed, no lives. The manager composes the game in its constructor, shows one round at a time on the
/// game layer, scores, posts the events, moves the read positions on as each round is shown, and ends the
/// game through the heads-up layer. Times are seconds (the clock counts 1 ms ticks); positions are design
/// units.

#include "games/verbal/errors/Errors_Content.h"
#include "games/verbal/errors/Errors_GameObject.h"
#include "games/verbal/errors/Errors_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::errors {

class Errors_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class Errors_GamePlayManager : public kit::PlayManager {
public:
    explicit Errors_GamePlayManager(Errors_GameLayer* layer);
    ~Errors_GamePlayManager() override;

    // The game's content.
    void composeData();
    void composeDataForMultiPlayer();
    void updateData();

    // The screen and the clock.
    void CreateTimerLabel();
    void loadData();
    void CreateQuestion(const std::string& text);
    void CreateMultipleOptionObjects(std::vector<std::string> options, std::string rightAnswer);
    void OnUpdateFrame(float dt) override;
    void pauseActions() override;
    void resumeActions() override;

    // The answer and what follows.
    void AnsweredRight();
    void SetScore(int unused);
    float getBonusScorePoints() const;
    void delayMethod();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();

    // Analytics.
    void postEventAnalyticsForContent(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    // Offered but not on any path of play.
    void LoadInitialLevelData() { loadData(); }
    /// Shows the round at the index again as a fresh, open round.
    void reloadLoadLevelData();
    void Reinitializevariables() { m_bAnsweredRight = false; }
    void updateJsonForErrors() { updateData(); }
    /// The clock's time-out, checked on its own: a full bar ends an open round.
    void setTimer();
    float getRespectiveHeight(float y) const;
    /// Grows and fades in the animated node, which nothing sets.
    void changeAnimation();
    void createViewPopup() override;

    int segment() const { return m_iSegment; }
    int roundIndex() const { return m_iRoundIndex; }
    int totalRounds() const { return m_iTotalRounds; }
    bool roundOpen() const { return m_bRoundOpen; }
    const std::vector<int>& roundDifficulties() const { return m_vRoundDifficulty; }
    const std::vector<int>& roundContentIds() const { return m_vRoundContentId; }
    const std::vector<std::string>& roundQuestions() const { return m_vRoundQuestion; }
    const std::vector<std::vector<std::string>>& roundOptions() const { return m_vRoundOptions; }
    kit::TimeBar& timeBar() { return m_TimeBar; }

    // What the option buttons use.
    std::vector<eng::Ptr<Errors_GameObject>> m_pOptionObjects;
    std::string m_strRightAnswer;
    bool m_bAnsweredRight = false;
    int m_iRightAnswers = 0;

    static constexpr float kOptionsDelay = 0.2f, kRevealDelay = 0.4f, kFadeDelay = 1.1f, kRemoveDelay = 0.5f;

private:
    bool composeFrom(const Errors_Content& content, const std::optional<Errors_Round>& round);
    /// Reads one more file; when it is missing or damaged, the composition fails there.
    bool readFile(Errors_Content& content, Errors_Content::File file);
    std::vector<eng::Node*> pausedNodes() const;

    Errors_GameLayer* m_pGameLayer;
    eng::Label* m_pRoundCounterLabel = nullptr; // children of the layer
    eng::Label* m_pQuestionLabel = nullptr;
    eng::Node* m_pAnimatedNode = nullptr;
    int m_iLastCompletionEvent = -1;
    int m_iRoundNumber = 1;
    int m_iTotalBonusPoints = 0;
    int m_iRoundIndex = 0;
    int m_iSegment = 0;
    int m_iTotalRounds = 0;
    int m_iRoundSeconds = 0;
    int m_iGameSeconds = 0;
    bool m_bTimerRunning = false;
    bool m_bRoundOpen = true;
    float m_fAttemptTime = 0;
    std::vector<float> m_vBonus;
    std::vector<int> m_vRoundDifficulty;
    std::vector<int> m_vRoundPoints;
    std::vector<int> m_vRoundContentId;
    std::vector<std::string> m_vRoundQuestion;
    std::vector<std::vector<std::string>> m_vRoundOptions;
    std::vector<std::vector<std::vector<int>>> m_vRoundDetails; // handed to the round view; nothing fills it
    std::optional<progress::ReadPositions> m_ReadPositions;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::errors
