#pragma once
/// Anagrams' rules and timeline: six letters, one clock for the whole game, and as many words of three
/// letters or more as the player can make from them. The manager deals the round in its constructor, builds
/// the entry label with its cursor, the submit and shuffle buttons, the score label and the time bar, takes
/// the letters the keyboard hands it, checks submitted words against the shared dictionary, scores them,
/// lays the found words out as tiles, posts the events and ends the game through the heads-up layer when the
/// time is up. Times are seconds (the clock counts 1 ms ticks); positions are design units.

#include "games/word/anagrams/ANG_Content.h"
#include "games/word/anagrams/ANG_GameObject.h"
#include "games/word/anagrams/ANG_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"
#include "games/word/Dictionary.h"

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::anagrams {

class ANG_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class ANG_GamePlayManager : public kit::PlayManager {
public:
    explicit ANG_GamePlayManager(ANG_GameLayer* layer);
    ~ANG_GamePlayManager() override;

    // Construction steps.
    void createButtons();
    void composeData_Mul();
    void ComposeData();
    void loadData();
    void updateData();
    void CreateWord(const std::string& text);
    void CreateTimerLabel();

    // The clock and pausing.
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void doBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B first, eng::Color3B second);
    void pauseActions() override;
    void resumeActions() override;

    // Entering, checking and scoring words.
    void GetEnteredString(std::string letter, int key);
    void clearSelectedString(const std::string& letter, int key);
    void ClearLastString();
    void OnSubmitButtonPressed();
    void onShuffleButtonPressed();
    void delayMethod();
    void ValidateGivenWord();
    bool CheckWeatherStringIsPresent(const std::string& word);
    void SetScore(const std::string& word);
    void AddValidatedLabel(bool);
    void doBlinkAnimation();
    void AfterLetterEnters() {}

    // Analytics.
    void postEventAnalyticsForContent(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    /// The points of a letter, as its key shows them.
    int letterPoints(const std::string& letter) const;
    /// How far the cursor moves for a letter: twice its half-width, 0 for anything the table lacks.
    static float letterAdvance(const std::string& letter);

    int segment() const { return m_iSegment; }
    int level() const { return m_iLevel; }
    int wordsFound() const { return m_iWordsFound; }
    float remainingTime() const { return m_fRemainingTime; }
    const std::string& enteredWord() const { return m_strEnteredWord; }
    const std::vector<int>& enteredKeys() const { return m_vEnteredKeys; }
    eng::Label* cursor() const { return m_pCursorLabel; }
    eng::Label* wordLabel() const { return m_pWordLabel; }
    CMenuItemImage* submitButton() const { return m_pSubmitButton; }
    const std::vector<eng::Ptr<ANG_GameObject>>& foundWordTiles() const { return m_vFoundWordTiles; }
    kit::TimeBar& timeBar() { return m_TimeBar; }

    // Shared with the keyboard and the tiles.
    std::vector<std::string> m_vLetterStrings;
    std::vector<int> m_vContentIds;
    bool m_bLastWordValid = false;

    static constexpr eng::Vec2 kWordAt{60, 282}, kCursorHome{75, 290};
    static constexpr float kOffScreenX = -320, kCursorStep = 21;
    static constexpr float kTileLeft = 45, kTileRight = 595, kTileGap = 45, kFirstRowY = 400, kRowStep = 66;
    static constexpr eng::Color3B kWrongWord{255, 0, 0};

private:
    void failWith(const char* file) { failComposition(file); }
    bool takeRound(const std::optional<ANG_Round>& round, const char* fileIfNone);
    /// The word list's read starts on a worker at the start of composition; the step that needs it waits for it.
    void readDictionaryAhead();
    std::shared_ptr<const word::Dictionary> dictionaryRead();
    void moveCursor(float by);
    void colourCursor();
    std::vector<eng::Node*> pausedNodes() const;
    void hideAllOverlays(bool clearFlags);

    ANG_GameLayer* m_pLayer;
    eng::Label* m_pCursorLabel = nullptr; // children of the layer
    eng::Label* m_pWordLabel = nullptr;
    eng::Label* m_pSubmitLabel = nullptr;
    CMenuItemImage* m_pSubmitButton = nullptr;
    CMenuItemImage* m_pShuffleButton = nullptr;
    std::vector<eng::Ptr<ANG_GameObject>> m_vFoundWordTiles, m_vPlacedTiles;
    float m_fNextTileX = kTileLeft, m_fNextTileY = kFirstRowY;
    size_t m_uInitialLength = 0;
    int m_iSegment = 0;
    int m_iLevel = 0;
    int m_iScoreFactor = 0;
    float m_fRemainingTime = 0;
    float m_fGameTime = 0;
    bool m_bTimerRunning = false;
    std::string m_strEnteredWord, m_strInitialWord;
    std::vector<int> m_vDifficultyLevels;
    std::vector<int> m_vWordLengths, m_vWordResults, m_vWrongWords;
    std::vector<std::string> m_vSubmittedWords;
    std::vector<int> m_vEnteredKeys;
    int m_iEnteredCount = 0;
    int m_iWordsFound = 0;
    std::optional<ANG_Content> m_Content;
    std::shared_ptr<const word::Dictionary> m_pDictionary;
    /// The word list, read on a worker from the start of composition until the step that needs it.
    std::future<std::shared_ptr<const word::Dictionary>> m_DictionaryRead;
    std::optional<ANG_Progress> m_Progress;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::anagrams
