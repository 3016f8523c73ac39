#pragma once
/// DazoZuz's rules and timeline: a word under the instruction "SYNONYM" or "ANTONYM" and four word buttons,
/// one of which has the same (or the opposite) meaning. One tap answers; a right answer scores the level's
/// points, a wrong one costs a life and shows the right word. Questions follow one another under one
/// whole-game time bar until the time or the lives run out; the last question of the list is asked again as
/// long as the game lasts. The manager composes the game in its constructor, advances the read positions as
/// each question is shown (single player), posts the events and ends the game through the heads-up layer.
/// Times are seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/word/dazozuz/WD_Content.h"
#include "games/word/dazozuz/WD_GameObject.h"
#include "games/word/dazozuz/WD_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::dazozuz {

class WD_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class WD_GameManager : public kit::PlayManager {
public:
    static constexpr int kMaxHearts = 10;
    static constexpr float kLoadDelay = 0.6f, kRightWait = 0.8f, kWrongWait = 1.4f, kCorrectDelay = 0.4f,
                           kRemoveDelay = 0.6f, kEndDelay = 0.8f;

    explicit WD_GameManager(WD_GameLayer* layer);
    ~WD_GameManager() override;

    // The game's content.
    void composeData();
    void composeData_Mul();
    void updateData();

    // The question cycle.
    void LoadInitialLevel();
    void loadData();
    void ObjectCreatingDelay();
    void CreatePostions(int count);
    void createObjects();
    void createQuestion(eng::Color3B colour);
    void changeAnimation();
    void CreateTimerLabel();
    void CreateLife();
    void changeLifecolor();

    // Touches.
    void onTouchBegan(eng::Vec2 point);
    void onTouchMoved(eng::Vec2 point);
    void onTouchEnded(eng::Vec2 point);
    void checkForTouchEndOnSameObj();
    void checkForPzzleComplete();

    // The answer.
    void Answered(bool right);
    void SetScore(int unused);
    void autoCorrect();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();

    // Time and the end.
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void OngameOver();
    void pauseActions() override;
    void resumeActions() override;

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    float getRespectiveHeight(float y) const;

    // What the tests and the buttons look at.
    int segment() const { return m_iSegment; }
    int questionIndex() const { return m_iQuestionIndex; }
    int lives() const { return m_iLives; }
    bool buttonsReady() const { return m_bButtonsReady; }
    const std::vector<std::string>& questionTypes() const { return m_vQuestionTypes; }
    const std::vector<int>& difficulties() const { return m_iDifficultyArray; }
    const std::vector<int>& contentIds() const { return m_vContentId; }
    const std::vector<std::vector<std::string>>& questionWords() const { return m_vQuestionWords; }
    const std::vector<eng::Ptr<WD_GameObject>>& buttons() const { return m_vButtons; }
    eng::Label* typeLabel() const { return m_pTypeLabel; }
    eng::Label* questionLabel() const { return m_pQuestionLabel; }
    kit::TimeBar& timeBar() { return m_TimeBar; }

private:
    bool composeFrom(const WD_Content& content, const std::optional<WD_Round>& round);
    std::vector<eng::Node*> pausedNodes() const;
    void freeze();
    void thaw();

    WD_GameLayer* m_pGameLayer;

    // Round data.
    std::vector<std::string> m_vQuestionTypes;
    std::vector<int> m_iDifficultyArray;
    std::vector<std::vector<std::string>> m_vQuestionWords;
    std::vector<int> m_vContentId;
    std::vector<int> m_vQuestionPoints;
    std::vector<int> m_vLifeBonus;
    int m_iLives = 0;
    int m_iHearts = 0;
    float m_fGameTime = 0;
    float m_fTimeLeft = 0;
    int m_iSegment = 0;
    int m_iQuestionIndex = 0;
    int m_iCurrentLevel = 0;
    std::optional<progress::ReadPositions> m_ReadPositions;

    // Screen and state.
    eng::Sprite* m_pQuestionBand = nullptr; // children of the layer
    eng::Label* m_pTypeLabel = nullptr;
    eng::Label* m_pQuestionLabel = nullptr;
    std::vector<eng::Ptr<WD_GameObject>> m_vButtons;
    std::vector<eng::Vec2> m_vSlots;
    std::vector<std::string> m_vAnswerWords, m_vOptionWords;
    WD_GameObject* m_pPressedButton = nullptr;
    bool m_bButtonsReady = false;
    bool m_bAnsweredRight = false;
    bool m_bTimerRunning = false;
    bool m_bAnswerPending = false;
    bool m_bTimerRunningBeforePause = false;
    bool m_bEndScheduled = false;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::dazozuz
