#pragma once
/// Spelling's rules and timeline: one sentence at a time with a word left out, two copies of it with two
/// spellings of the word, three lives and one clock for the whole game. A wrong tap costs a life, lights the
/// right copy and, when the sentence has one, raises a tip that waits for CONTINUE. The manager composes the
/// round in its constructor, shows one question after another, scores, posts the events, moves the read
/// positions on as each question is shown and ends the game through the heads-up layer. Times are seconds
/// (the clock counts 1 ms ticks); positions are design units.

#include "games/word/spelling/SPL_Content.h"
#include "games/word/spelling/SPL_GameObject.h"
#include "games/word/spelling/SPL_Round.h"

#include "games/word/TipsPanel.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::spelling {

class SPL_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class SPL_GamePlayManager : public kit::PlayManager {
public:
    explicit SPL_GamePlayManager(SPL_GameLayer* layer);
    ~SPL_GamePlayManager() override;

    // Building and composing.
    void create_ConstantVariables();
    void CreateTimerLabel();
    void composeData();
    void composeDataForMultiPlayer();
    void CreateLife();
    void loadData();
    void updateData();
    std::string string_Extract(const std::string& text);

    // Play.
    void fadeIn_Objects();
    void Answer(int tag);
    void rightAnswerSound();
    void wrongAnswerSoud();
    void changeLifecolor();
    void showCorrect_Answer(int tag);
    void create_TipsAnimation();
    void touchStartPoint(eng::Vec2 point);
    void on_ContinuePressed(eng::Vec2 point);
    void fadeOutAllFun();
    void on_AnswerRemoveObjects();
    void setScore();
    void gameOver();

    // The clock, pausing and the heads-up layer.
    void OnUpdateFrame(float dt) override { OnUpdateFrameMini(dt); }
    void OnUpdateFrameMini(float dt);
    void setTimerMini();
    /// The blink on a bar, and its end with the bar given `colour`; the game ends at a full bar without
    /// ending the blink.
    void doBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B first, eng::Color3B second);
    void StopBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B colour);
    void pauseActions() override;
    void resumeActions() override;
    void createViewPopup() override;

    // Analytics.
    void postEventAnalyticsForContent(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    // What the tests and the option buttons read.
    int segment() const { return m_iSegment; }
    int questionIndex() const { return m_iQuestionIndex; }
    int lives() const { return m_iLives; }
    int elapsedSeconds() const { return m_iElapsedSeconds; }
    size_t questionCount() const { return m_vQuestionIds.size(); }
    const std::vector<int>& questionIds() const { return m_vQuestionIds; }
    const std::vector<int>& difficulties() const { return m_vDifficulties; }
    const std::string& rightSentence() const { return m_strRightSentence; }
    const std::vector<eng::Ptr<SPL_GameObject>>& options() const { return m_vObjects; }
    const word::TipsPanel& tips() const { return m_Tips; }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    int blankFirst() const { return m_iBlankFirst; }
    int blankLast() const { return m_iBlankLast; }

    bool m_bInputEnabled = true;

    static constexpr float kFirstQuestion = 0.5f;
    static constexpr float kRightHold = 0.6f, kRightFade = 0.15f;
    static constexpr float kWrongReveal = 0.4f, kTipDelay = 0.4f, kNoTipHold = 0.75f, kNoTipFade = 0.15f;
    static constexpr float kContinueFade = 0.35f;

private:
    bool composeFrom(const SPL_Content& content, const std::optional<SPL_Round>& round);
    void takeNumbers(const SPL_Content& content);
    std::vector<eng::Node*> pausedNodes() const;
    std::vector<eng::MenuItem*> pausedButtons() const;
    void runOnLayer(std::vector<eng::Ptr<eng::Action>> steps);

    SPL_GameLayer* m_pLayer;
    std::vector<int> m_vAnswerTypes;
    std::vector<std::vector<std::string>> m_vSentences;
    std::vector<int> m_vPoints;
    std::vector<eng::Ptr<SPL_GameObject>> m_vObjects;
    std::vector<int> m_vQuestionIds;
    std::vector<std::vector<std::string>> m_vOptions;
    std::vector<int> m_vLifeBonus;
    std::vector<int> m_vDifficulties;
    std::optional<progress::ReadPositions> m_ReadPositions;

    int m_iLives = 0;
    int m_iSegment = 0;
    int m_iQuestionIndex = 0;
    int m_iBlankFirst = 520, m_iBlankLast = 520;
    int m_iGameTime = 0;
    int m_iElapsedSeconds = 0;
    float m_fGameTime = 0;
    bool m_bHasTip = true;
    std::string m_strTip;
    std::string m_strRightSentence;

    word::TipsPanel m_Tips;
    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::spelling
