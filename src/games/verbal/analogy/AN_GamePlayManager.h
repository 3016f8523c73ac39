#pragma once
/// Analogy's rules and timeline: 15 multiple-choice questions, each under its own time bar, one tap each,
/// points for a right answer with a bonus for speed, no lives. The manager composes the round in its
/// constructor, shows one question at a time on the game layer, scores, posts the events, moves the read
/// positions on as each question is shown, and ends the game through the heads-up layer. Times are seconds
/// (the clock counts 1 ms ticks); positions are design units.

#include "games/verbal/analogy/AN_Content.h"
#include "games/verbal/analogy/AN_GameObject.h"
#include "games/verbal/analogy/AN_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::analogy {

class AN_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

/// One composed question.
struct AN_Question {
    std::string code; ///< as written in the segment file ("V3")
    std::string type; ///< "V" or "N"
    int level = 0;
    int contentId = 0;
    int answerIndex = 0; ///< 1-based
    std::string question;
    std::vector<std::string> options;
    std::string note;
    float timeLimit = 0;
    int basePoints = 0;
};

class AN_GamePlayManager : public kit::PlayManager {
public:
    explicit AN_GamePlayManager(AN_GameLayer* layer);
    ~AN_GamePlayManager() override;

    // The round.
    void ComposeData();
    void ComposeDataForMultiplayer();
    void ParseDataTrackingJson();
    void updateData();

    // The screen and the clock.
    void CreateTimerLabel();
    void loadData();
    void OnUpdateFrame(float dt) override;
    void pauseActions() override;
    void resumeActions() override;
    void createViewPopup() override;

    // Showing a question.
    void CreateOptionObjects(std::vector<std::string> options, std::string right, const std::string& question);
    void CreateMultipleOptionObjects(const std::vector<std::string>& options, std::string right);
    void CreateQuestion(const std::string& text);
    void CreateQuestionForNonVerbal(const std::string& name);
    void createPositionsForNonVerbal(int count);
    /// The two lines of a verbal question, split at its second colon.
    static std::pair<std::string, std::string> splitQuestion(const std::string& text);

    // The answer and what follows.
    void AnsweredRight();
    void SetScore(int unused);
    float getBonusScorePoints() const;
    void delayMethod();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    float getRespectiveHeight(float y) const;

    const std::vector<AN_Question>& questions() const { return m_vQuestions; }
    int segment() const { return m_iSegment; }
    int questionIndex() const { return m_iQuestionIndex; }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    kit::ScoreCounter& scoreCounter() { return m_Score; }

    // What the option buttons use.
    std::vector<eng::Ptr<AN_GameObject>> m_pOptionObjects;
    std::string m_strRightAnswer;
    bool m_bAnsweredRight = false;

    static constexpr float kRevealDelay = 0.4f, kFadeDelay = 1.1f, kRemoveDelay = 0.5f;

private:
    void addQuestion(const AN_Content& content, const AN_Pick& pick);
    bool composeFrom(const AN_Content& content, const std::optional<AN_Round>& round);
    std::vector<eng::Node*> pausedNodes() const;

    AN_GameLayer* m_pGameLayer;
    int m_iLastCompletionEvent = -1;
    eng::Label* m_pQuestionLabel = nullptr;
    eng::Label* m_pQuestionLabel2 = nullptr;
    eng::Label* m_pQuestionCounterLabel = nullptr;
    eng::Sprite* m_pQuestionSprite = nullptr;
    eng::Sprite* m_pQuestionBox1 = nullptr;
    eng::Sprite* m_pQuestionBox2 = nullptr;
    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;

    int m_iQuestionNumber = 1;
    int m_iTotalRounds = kQuestionsComposed;
    int m_iSegment = 0;
    int m_iQuestionIndex = 0;
    int m_iLevel = 0;
    int m_iAnswerIndex = 0;
    float m_fQuestionSeconds = 0;
    int64_t m_lGameSeconds = 0;
    int64_t m_lAttemptTime = 0;
    bool m_bTimerRunning = false;
    bool m_bQuestionOpen = true;
    int m_iTotalBonusPoints = 0;
    int m_iRightAnswers = 0;

    std::vector<AN_Question> m_vQuestions;
    std::vector<float> m_fTimeArray;
    std::vector<int> m_iScoreArray;
    std::vector<int> m_iDifficultyArray;
    std::vector<std::vector<std::vector<int>>> m_iPositionRecords;
    std::vector<int> m_iAnswerResults;
    std::vector<int> m_iAnswerPoints;
    std::vector<eng::Vec2> m_vOptionPositions;
    std::vector<std::vector<float>> m_fVerbalBonusRows, m_fNonVerbalBonusRows;
    std::optional<progress::ReadPositions> m_ReadPositions;
    std::vector<progress::ReadPositions::Family> m_Families;
};

} // namespace quibbet::analogy
