#pragma once
/// RizEro's rules and timeline: fifteen sentences, each with a judged span, to be called CORRECT or WRONG
/// within twenty seconds. A right call scores the sentence's points; a faulty sentence then shows its
/// correction, and a sentence with an explanation raises the tips panel until CONTINUE. No lives, no time
/// bonus, no sounds. The manager composes the round in its constructor, shows one sentence after another and
/// ends the game through the heads-up layer. It reads the read positions but never writes them, and posts no
/// events. Times are seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/word/rizero/SN_Content.h"
#include "games/word/rizero/SN_GameObject.h"
#include "games/word/rizero/SN_Round.h"

#include "games/word/TipsPanel.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "shell/CMenuItemImage.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::rizero {

class SN_GameLayer;

class SN_GamePlayManager : public kit::PlayManager {
public:
    static constexpr float kSentenceSeconds = 20;
    static constexpr eng::Vec2 kSentenceAt{320, 738.4f};
    static constexpr float kOpenButtons = 0.46f, kJudgedHold = 0.8f, kFade = 0.5f, kAfterContinue = 0.5f;

    explicit SN_GamePlayManager(SN_GameLayer* layer);
    ~SN_GamePlayManager() override;

    // Composing and showing.
    void ComposeData();
    void composeDataForMultiPlayer();
    void LoadGameData();
    float getRespectiveHeight(float y) const;

    // Building the screen.
    void CreateConstantVariablesForTips();
    void CreateGameButtons();
    void CreateTimerLabel();
    void CreateViewPopUp() {}
    void createViewPopup() override { CreateViewPopUp(); }

    // Play.
    void OnUpdateFrame(float dt) override { OnUpdateFrameMini(dt); }
    void OnUpdateFrameMini(float dt);
    void setTimerMini();
    void OnButtonPressed(eng::MenuItem* sender);
    void MovementAnimation();
    void EnableButtons();
    void OnExplanationRaised();
    void OnContinueClicked(eng::Vec2 location);
    void postAnswerAnimation(int tag, bool right);
    void OnAnswerRemoveObjects();
    void SetScore();
    void pauseActions() override;
    void resumeActions() override;

    // What the judgement draws on the sentence.
    void colourSpanRight();
    void StrikingWhenWrong();
    void clearSentence();

    // Offered, not called by the game's flow.
    void updateJsonForRizero();
    void postEventAnalyticsForContent();
    void postEventAnalyticsForGameCompletion(int type) override;

    // What the tests read.
    int segment() const { return m_iSegment; }
    int sentenceNo() const { return m_iSentenceNo; }
    int currentIndex() const { return m_iCurrentIndex; }
    bool explanationShown() const { return m_bExplanationShown; }
    const std::vector<int>& contentIds() const { return m_vContentIds; }
    const std::vector<int>& difficulties() const { return m_vDifficulties; }
    const std::vector<int>& answerRecord() const { return m_vAnswerRecord; }
    const std::vector<int>& readPositions() const { return m_vReadPositions; }
    const std::string& answer() const { return m_strAnswer; }
    SN_GameObject* sentence() const { return m_pSentenceObjects.empty() ? nullptr : m_pSentenceObjects[0].get(); }
    CMenuItemImage* correctButton() const { return m_pCorrectButton; }
    CMenuItemImage* wrongButton() const { return m_pWrongButton; }
    const word::TipsPanel& tips() const { return m_Tips; }
    kit::TimeBar& timeBar() { return m_TimeBar; }

private:
    bool composeFrom(const SN_Content& content, const std::optional<SN_Round>& round);
    void setButtonsEnabled(bool on);
    /// A button back to its plain look: white face, dark caption and icon.
    void restoreButton(CMenuItemImage* button, eng::Node* caption, eng::Node* icon);
    void runOnLayer(std::vector<eng::Ptr<eng::Action>> steps);

    SN_GameLayer* m_pGameLayer;
    int m_iSegment = 0;
    int m_iSentenceNo = 1;
    int m_iCurrentIndex = 0;
    int m_iSpanStart = 0, m_iSpanEnd = 0;
    int m_iCorrectionTag = 0;
    bool m_bExplanationShown = false;
    bool m_bTimerRunning = true;
    bool m_bScoringArmed = true;
    bool m_bPaused = false;
    bool m_bIsMultiplayer = false;
    /// The sentence has been called or has timed out; the buttons stay closed until the next one opens them.
    bool m_bJudged = true;
    std::string m_strAnswer;
    std::string m_strExplanation;

    eng::Label* m_pCounterLabel = nullptr; // children of the layer
    eng::Label* m_pCorrectLabel = nullptr;
    eng::Label* m_pWrongLabel = nullptr;
    eng::Sprite* m_pTickIcon = nullptr;
    eng::Sprite* m_pWrongTickIcon = nullptr;
    CMenuItemImage* m_pCorrectButton = nullptr;
    CMenuItemImage* m_pWrongButton = nullptr;
    eng::Menu* m_pButtonMenu = nullptr;

    bool m_bPointsTable = false;
    std::vector<int> m_vPoints;
    std::vector<int> m_vAnswerRecord;
    std::vector<std::vector<std::string>> m_vSentenceTexts;
    std::vector<std::vector<int>> m_vSpans;
    std::vector<int> m_vContentIds;
    std::vector<int> m_vDifficulties;
    std::vector<int> m_vAwardedPoints;
    std::vector<int> m_vTotalQuestions;
    std::vector<int> m_vReadPositions;
    std::vector<eng::Ptr<SN_GameObject>> m_pSentenceObjects;

    word::TipsPanel m_Tips;
    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::rizero
