#pragma once
/// Grow's rules and timeline. The player is given a seed of two or three letters and types words that begin
/// with it on the keyboard; each submitted word is checked (already used this period, then the word list)
/// and added to the list on screen, green or red, and a word the list knows scores the level's base points
/// plus a bonus for its length. A game has two periods of equal length, each with its own seed: the first
/// time-out clears the board and brings the second seed, the second ends the game. The manager composes the
/// game in its constructor, moves the read positions on as each seed is shown (single player), posts the
/// events and ends the game through the heads-up layer. Times are seconds (the clock counts 1 ms ticks);
/// positions are design units.

#include "games/word/grow/Grow_Content.h"
#include "games/word/grow/Grow_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"
#include "engine/ListView.h"

#include <optional>
#include <string>
#include <vector>

class CMenuItemImage;

namespace quibbet::grow {

class Grow_GameLayer;
class GrowScrollObject;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class Grow_GamePlayManager : public kit::PlayManager {
public:
    static constexpr size_t kMaxWord = 30; // characters, seed included
    static constexpr float kFontSize = 35.52f;

    explicit Grow_GamePlayManager(Grow_GameLayer* layer);
    ~Grow_GamePlayManager() override;

    // Composition and the seeds.
    void ComposeData();
    void loadSegData();
    void LoadInitialLevel();
    void loadDataFrom2Letters();
    void loadDataFrom3Letters();
    void updateData();
    void updateJsonData();
    void parseDataTrackingJson() {}
    void LoadsegDataForMultiplayer();
    void parseDataForMultiplayer(const std::string& document);

    // Typing and the check.
    void CreateWord(const std::string& seed);
    void AfterLetterEnters();
    void GetEnteredString(const std::string& letter);
    void ClearLastString();
    void OnSubmitButtonPressed();
    void ValidateGivenWord();
    bool CheckWeatherStringIsPresent(const std::string& word) const;
    void AddValidatedLabel(bool found);
    void SetIntialString(const std::string& seed);
    void doBlinkAnimation();
    void delayMethod();
    void CreateScrollingforLabels();
    void createButtons();
    void CheckforbuttonEnable();

    // Points, periods and the end.
    void CreateTimerLabel();
    void SetScore(const std::string& word);
    float AddScoreBonusPoints(const std::string& word) const;
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void OnFirstTimeOver();
    void AnimateForLoadingNewWrod(int what, eng::Node* node, bool withCallback);
    void AfterLetterGoes();
    void pauseActions() override;
    void resumeActions() override;

    // Analytics.
    void postEventAnalyticsForPerRound();
    void postEventAnalyticsForGameCompletion(int type) override;

    float getRespectiveHeight(float y) const;

    // What the layer, the word list rows and tests read.
    eng::ListView* wordList() const { return m_pWordList; }
    eng::Label* wordLabel() const { return m_pWordLabel; }
    eng::Label* cursor() const { return m_pCursor; }
    eng::Label* messageLabel() const { return m_pMessageLabel; }
    CMenuItemImage* submitButton() const { return m_pSubmitButton; }
    const std::string& typedWord() const { return m_strTypedWord; }
    const std::string& seedWord() const { return m_strSeedWord; }
    const std::string& periodSeed() const { return m_strPeriodSeed; }
    float storedFontSize() const { return m_fStoredFontSize; }
    int segment() const { return m_iSegment; }
    int periodIndex() const { return m_iPeriodIndex; }
    int letterCount() const { return m_iLetterCount; }
    int currentLevel() const { return m_iCurrentLevel; }
    int validWordsThisPeriod() const { return m_iValidWordsPeriod; }
    int validWordsThisGame() const { return m_iValidWordsGame; }
    const Grow_Round& multiplayerRound() const { return m_MulRound; }
    kit::TimeBar& timeBar() { return m_TimeBar; }

private:
    void chooseSeed(const std::optional<Grow_Period>& period);
    void showCheckMessage(const char* tag, const char* sound);
    void placeCursor();
    std::vector<eng::Node*> keyNodes() const;
    GrowScrollObject* lastEntry() const;

    Grow_GameLayer* m_pGameLayer;
    std::optional<Grow_Content> m_Content;
    std::optional<progress::ReadPositions> m_ReadPositions;

    int m_iSegment = 0;
    int m_iPeriodIndex = 0;
    int m_iMulPeriodIndex = 0;
    int m_iLetterCount = 2;
    std::string m_strLetterMode = "2Letters";
    std::vector<int> m_vLevelList;
    int m_iCurrentLevel = 0;
    std::string m_strPeriodSeed;
    std::string m_strFirstSeed; // of the first period, so that a two-player second seed differs
    float m_fPeriodSeconds = 0;
    Grow_Round m_MulRound;

    std::string m_strTypedWord;
    std::string m_strSeedWord;
    size_t m_iSeedLength = 0;
    float m_fStoredFontSize = kFontSize;
    int m_iValidWordsPeriod = 0;
    int m_iValidWordsGame = 0;
    bool m_bClockRunning = false;

    eng::Label* m_pWordLabel = nullptr; // children of the layer
    eng::Label* m_pCursor = nullptr;
    eng::Label* m_pMessageLabel = nullptr;
    eng::Label* m_pSubmitLabel = nullptr;
    CMenuItemImage* m_pSubmitButton = nullptr;
    eng::Node* m_pSubmitMenu = nullptr;
    eng::ListView* m_pWordList = nullptr;
    eng::Weak<eng::ListView> m_wWordList; // the layer may have let it go first

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::grow
