#pragma once
/// The play of the verbal question games: a fixed number of multiple-choice questions, each under its own
/// time bar, one tap each, points for a right answer with a bonus for speed, no lives. The manager composes
/// the round, shows one question at a time on the game layer, scores, posts the events, moves the read
/// positions on as each question is shown, and ends the game through the heads-up layer. A game gives its
/// values in `QuizRules` and draws its own question (`CreateQuestion`, `CreateQuestionForNonVerbal`,
/// `hideQuestion`, `createBackdrops`); the options, the clock, the answer and the end are the same for all.
/// Times are seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/verbal/VerbalContent.h"
#include "games/verbal/VerbalOption.h"
#include "games/verbal/VerbalRound.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "progress/ProgressDocuments.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::verbal {

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

/// One composed question.
struct Question {
    std::string code; ///< as written in the segment file ("V3")
    std::string type; ///< "V" or "N"
    int level = 0;
    int contentId = 0;
    int answerIndex = 0;               ///< 1-based
    std::vector<std::string> question; ///< the text, the terms of a series, or a picture name
    std::vector<std::string> options;
    std::string note;
    float timeLimit = 0;
    int basePoints = 0;
};

/// A step of a composition: reading one of the four files, or asking for what the round starts from (the
/// player's read positions, with the host's copy of them, in a single-player round; the host's round in a
/// two-player one).
enum class Step { Verbal, Picture, Score, Segment, Ask };
/// Every step once, in the order a game composes; the ask needs the verbal and picture files read before it.
using Steps = std::array<Step, 5>;

/// What one game sets on the shared play.
struct QuizRules {
    const Scheme* scheme;
    /// The files of a two-player round, when they differ from `scheme`'s.
    const Scheme* multiplayerScheme = nullptr;
    progress::Document document; ///< where the read positions are kept
    const char* rightSound;
    const char* wrongSound;
    OptionStyle option;
    bool upperRight = true;   ///< the right answer is compared upper-cased
    bool shuffleWords = true; ///< a verbal question's options are shuffled before they are laid out
    bool allWords = true;     ///< every word option is shown, not the chosen four
    /// Above 0: a verbal question is shown first and its options follow this many seconds later.
    float wordOptionsDelay = 0;
    float counterSize = 42.24f; ///< of the score and the question counter
    /// Every option, word or picture, is shown in the order given, picture places unshuffled; no four
    /// are chosen.
    bool showEveryOption = false;
    bool soundAfterEvent = false; ///< a right answer's sound follows its event
    /// The debug lines of the composition: single player, a round this player draws, a round the host holds.
    DebugLines singleLines{.times = true, .sizes = true};
    DebugLines ownRoundLines{.segment = true, .codes = true, .sizes = true};
    DebugLines hostRoundLines{.segment = true, .codes = true, .sizes = true};
    /// The order of a single-player and of a two-player composition; a file that is missing or damaged ends
    /// it there, so what comes after that file is never read or asked.
    Steps singleSteps{Step::Verbal, Step::Picture, Step::Score, Step::Ask, Step::Segment};
    Steps twoPlayerSteps{Step::Verbal, Step::Picture, Step::Score, Step::Segment, Step::Ask};
    /// A score file without the base points of a question's type ends the composition at that question, so
    /// a round that would play it cannot be composed.
    bool scoresEndComposition = false;
    /// A debug line printed for every answer, right or wrong, before it is scored.
    const char* answerLine = nullptr;
    /// Clearing a question for the next one also clears the right-answer mark.
    bool reloadClearsAnswer = false;
    float wordX = 320, wordTop = 490, wordStep = 116;
    eng::Vec2 pictureStart{200, 450};
    float pictureStep = 240;
};

class VerbalQuiz : public kit::PlayManager {
public:
    VerbalQuiz(kit::GameLayer* layer, const QuizRules& rules);
    ~VerbalQuiz() override;

    // The round.
    virtual void ComposeData();
    virtual void ComposeDataForMultiplayer();
    void ParseDataTrackingJson();
    void updateData();

    // The screen and the clock.
    void CreateTimerLabel();
    virtual void loadData();
    void OnUpdateFrame(float dt) override;
    void pauseActions() override;
    void resumeActions() override;
    void createViewPopup() override;

    // Showing a question.
    void CreateOptionObjects(const std::vector<std::string>& options, std::string right, const Question& question);
    void CreateMultipleOptionObjects(const std::vector<std::string>& options, std::string right);
    void createPositionsForNonVerbal(int count);
    /// The places of `count` picture options, before they are shuffled.
    virtual std::vector<eng::Vec2> picturePlaces(int count) const;

    // The answer and what follows.
    void AnsweredRight();
    /// An option took the question's tap: the question can no longer time out.
    void tapAccepted() { m_bTapAccepted = true; }
    void SetScore(int unused);
    /// The answer's sound alone.
    void AnsweredSound(bool right);
    float getBonusScorePoints() const;
    void delayMethod();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    float getRespectiveHeight(float y) const;

    // Offered but not on any path of play.
    /// Shows the question at the index again as a fresh, open question.
    void reloadLoadLevelData();
    /// The time-out, checked on its own: a full bar ends an open question.
    void setTimer();

    const std::vector<Question>& questions() const { return m_vQuestions; }
    int segment() const { return m_iSegment; }
    int questionIndex() const { return m_iQuestionIndex; }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    kit::ScoreCounter& scoreCounter() { return m_Score; }
    const QuizRules& rules() const { return m_Rules; }

    // What the option buttons use.
    std::vector<eng::Ptr<VerbalOption>> m_pOptionObjects;
    std::string m_strRightAnswer;
    bool m_bAnsweredRight = false;

    static constexpr float kRevealDelay = 0.4f, kFadeDelay = 1.1f, kRemoveDelay = 0.5f;

protected:
    /// Composes the round and lays out the first question; the game's constructor calls it last.
    void begin();

    // The game's own drawing.
    /// Fixed backdrops laid out once, before the first question.
    virtual void createBackdrops() {}
    virtual void CreateQuestion(const Question&) {}
    virtual void CreateQuestionForNonVerbal(const std::string&) {}
    /// The question leaves with its options.
    virtual void hideQuestion() {}
    /// The game's option buttons.
    virtual eng::Ptr<VerbalOption> makeWordOption(eng::Vec2 position, const std::string& text);
    virtual eng::Ptr<VerbalOption> makePictureOption(const std::string& name, eng::Vec2 position, int tag);

    /// Rounds of this content from the player's read positions (a game with a segment rule of its own
    /// chooses the segment here).
    virtual std::optional<Round> singlePlayerRound(const Content& content);

    /// The places of the picture options of the question on screen.
    std::vector<eng::Vec2>& optionPositions() { return m_vOptionPositions; }

    kit::GameLayer* m_pGameLayer;
    const QuizRules& m_Rules;
    int m_iSegment = 0;
    int m_iQuestionIndex = 0;
    int m_iQuestionNumber = 1;
    int m_iTotalRounds = kQuestionsComposed;
    std::vector<Question> m_vQuestions;
    std::optional<progress::ReadPositions> m_ReadPositions;

private:
    void addQuestion(const Content& content, const Pick& pick);
    void showEvery(const std::vector<std::string>& options);
    bool composeFrom(const Content& content, const std::optional<Round>& round, const DebugLines& lines);
    /// Takes the steps in order, `ask` at its place; nothing, the composition failed at the file, when a file
    /// is missing or damaged.
    std::optional<Content> readInOrder(const Scheme& scheme, const Steps& steps,
                                       const std::function<void(const Content&)>& ask);
    std::vector<eng::Node*> pausedNodes() const;

    int m_iLastCompletionEvent = -1;
    eng::Label* m_pQuestionCounterLabel = nullptr;
    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;

    int m_iLevel = 0;
    int m_iAnswerIndex = 0;
    float m_fQuestionSeconds = 0;
    int64_t m_lGameSeconds = 0;
    int64_t m_lAttemptTime = 0;
    bool m_bTimerRunning = false;
    bool m_bQuestionOpen = true;
    bool m_bTapAccepted = false;
    int m_iTotalBonusPoints = 0;
    int m_iRightAnswers = 0;

    std::vector<float> m_fTimeArray;
    std::vector<int> m_iScoreArray;
    std::vector<int> m_iDifficultyArray;
    std::vector<std::vector<std::vector<int>>> m_iPositionRecords;
    std::vector<int> m_iAnswerResults;
    std::vector<int> m_iAnswerPoints;
    std::vector<eng::Vec2> m_vOptionPositions;
    std::vector<std::vector<float>> m_fVerbalBonusRows, m_fNonVerbalBonusRows;
    std::vector<progress::ReadPositions::Family> m_Families;
};

} // namespace quibbet::verbal
