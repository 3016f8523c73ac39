#pragma once
/// Zarade Verid's rules and timeline: arithmetic questions one at a time against one clock for the whole
/// game, each answer typed on the keypad. The manager composes the round in its constructor, lays each
/// question out (in a column, on one line, or as a division with a remainder), keeps the typed answer,
/// compares it as text with the expected one, shows the tick or the cross with the right answer, scores,
/// moves the read positions on as each question is shown, posts the events and ends the game through the
/// heads-up layer when the time is up or every question is answered. There are no lives. Times are
/// seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/number/simplemaths/SM_Content.h"
#include "games/number/simplemaths/SM_GameObject.h"
#include "games/number/simplemaths/SM_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::simplemaths {

class SM_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class SM_GamePlayManager : public kit::PlayManager {
public:
    static constexpr eng::Vec2 kAnswerAt{584, 497};
    static constexpr size_t kMaxDigits = 8;
    static constexpr eng::Color3B kRight{90, 173, 90}, kWrong{255, 0, 0};

    explicit SM_GamePlayManager(SM_GameLayer* layer);
    ~SM_GamePlayManager() override;

    // Construction and composition.
    void CreateGamePlayElements();
    void ComposeData();
    void ComposeDataForMultiplayer();
    void ParseDataTrackingJson();
    void updateData();

    // The question on screen.
    void CreateAnswerWord(std::string text);
    void LoadGameData();
    void LoadFromformatOne();
    void LoadFromformatThree();
    void CreateTimerLabel();
    static std::string replaceFirstOccurrence(std::string& text, const std::string& from, const std::string& to);
    static std::vector<std::string> split(const std::string& text, char separator);
    static eng::Vec2 getStartingObjPosition(size_t lineCount);
    static size_t max_line_length(std::vector<std::string>& lines);
    static float getStartingOperatorPosition(size_t maxLength);
    /// The column layout's lines and operators of a text (spaces dropped, a division sign read as "/").
    static void columnLines(std::string text, std::vector<std::string>& lines, std::vector<std::string>& operators);
    /// The remainder layout's two lines of a text.
    static std::vector<std::string> remainderLines(std::string text);
    float getRespectiveHeight(float y) const;
    void createViewPopup() override;

    // Typing and answering.
    void GetEnteredNumber(const std::string& digit);
    void ClearLastString();
    std::string getEnteredStringLabel() const;
    void ValidateEnteredNumber();
    void AnswerAnimation(bool right);
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void reloadLoadLevelData();
    void Enablekeyboard();
    void SetScore(int);

    // The clock, pausing and the end.
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void pauseActions() override;
    void resumeActions() override;
    void OnGameOver();

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    size_t questionCount() const { return m_strQuestionArray.size(); }
    bool ended() const { return m_Ending.ended(); }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    const std::optional<progress::ReadPositions>& readPositions() const { return m_Positions; }

    std::string m_strAnswer;
    SM_GameLayer* m_pGameLayer;
    std::vector<eng::Ptr<SM_GameObject>> m_pGameObjects;
    int m_iSegment = 0;
    eng::Color3B m_TextColor{93, 93, 93};
    eng::Label* m_pAnswerLabel = nullptr; // children of the game layer
    eng::Label* m_pCorrectAnswerLabel = nullptr;
    std::string m_strAnswerWord;
    bool m_bIsTimerLabelCreated = false;
    float m_fElapsedTime = 0;
    float m_fGameTime = kDefaultGameSeconds;
    eng::Label* m_pScoreLabel = nullptr;
    int m_iCurrentDifficulty = 0;
    int m_iQuestionIndex = 0;
    std::vector<int> m_iDifficultyArray;
    std::vector<int> m_iQuestionIndexArray;
    std::vector<int> m_iScoreArray;
    std::vector<int> UID_Array;
    std::vector<std::string> m_strOperationArray;
    std::vector<std::string> m_strDifficultyCodeArray;
    std::vector<int> m_iFormatArray;
    std::vector<std::string> m_strQuestionArray;
    std::vector<std::string> m_strAnswerArray;
    std::vector<std::vector<std::vector<int>>> m_iContentPositionArray;
    eng::Sprite* m_pResultSprite = nullptr;
    eng::Sprite* m_pLineSprite = nullptr;
    eng::ProgressBar* m_pTimerBar = nullptr;
    float m_fDisplayedScore = 0;
    int64_t m_lSecondsElapsed = 0;
    bool m_bIsAnswered = false;

private:
    void takeRound(const SM_Round& round);
    void addLine(eng::Ptr<SM_GameObject> line);
    void showRule(float y);
    /// Takes the question's lines, the feedback and the answer label's extras off the layer.
    void clearQuestion();
    /// The time-out's steps: the blink stops, the sounds stop, and the game ends 0.5 s later.
    void timeUp();
    std::vector<eng::Node*> frozenNodes() const;
    std::vector<eng::MenuItem*> keys() const;

    std::optional<SM_Content> m_Content;
    std::optional<progress::ReadPositions> m_Positions;
    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
    bool m_bTimeUp = false;
};

} // namespace quibbet::simplemaths
