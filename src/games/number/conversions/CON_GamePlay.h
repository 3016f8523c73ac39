#pragma once
/// Conversions' rules and timeline. Every round offers quantities of one kind of measurement, each with its
/// own unit, one at a time; the player drags each into a column of six slots so that the column rises in
/// value from the bottom. The column opens a gap where the dragged tile would go. A right tile scores (the
/// one that completes the column with a time bonus); a wrong one ends the round: the column sorts itself
/// and a sentence converts the wrong quantity's unit into its neighbour's. Each round has its own clock.
/// The game is five rounds, all composed in the constructor. Times are seconds (the clock counts 1 ms
/// ticks); positions are design units of the 640 x 1136 space.

#include "games/number/conversions/CON_Content.h"
#include "games/number/conversions/CON_GameObject.h"
#include "games/number/conversions/CON_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quibbet::conversions {

class CON_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class CON_GamePlay : public kit::PlayManager {
public:
    /// The game ends after this round at the latest.
    static constexpr int kLastRound = 5;
    static constexpr eng::Color3B kWrongColour{254, 66, 57}, kSettledWrongColour{90, 75, 74};
    static constexpr eng::Vec2 kHomePos{320, 90.88f}, kBarAt{320, 79.52f};
    static constexpr float kFirstSlotY = 261.28f, kSlotStep = 109.5f;
    static constexpr int kBarTag = -77, kTileLabelTag = 77, kTapTag = 7, kBackdropTag = 10, kExplanationTag = 11,
                         kTimeUpTextTag = 14, kOfferTag = 9001;

    explicit CON_GamePlay(CON_GameLayer* layer);
    ~CON_GamePlay() override;

    // Composition.
    void composeData();
    void composeDataMultiPlayer();
    std::vector<std::vector<std::string>> randomShuffleForConversion(const std::vector<std::vector<std::string>>& list);

    // Screen furniture and the start of a round.
    void createConstantVariables();
    void GenerateBaseImgs();
    void FirstStackCreation();
    void OptionGenerate();
    void EnableTouches();

    // Dragging.
    void onTouchBegan(eng::Vec2 p);
    void onTouchMoved(const eng::Touch& touch, eng::Vec2 p);
    void onTouchEnded(eng::Vec2 p);
    void AllStacksMovingDown();
    void AllStacksMovingUp();
    void EachStackMovements(float, float);

    // Landing and judging.
    void ArrangeAndValidate(int index, bool, eng::Color3B colour, float duration);
    void MoveOtherObjects(int index, int wrongIndex, bool right);
    void setScore();
    float getBonusScorePoints();
    void ReArrageObjects(int wrongIndex);
    void ExplanationRaised(int sortedIndex);
    void TapToContinue(const std::string& text, float offset, eng::Vec2 pos);

    // Clock and rounds.
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void AutoArrangeAfterTimeUp();
    void PostAnswerAnimation(bool slideAway, int roundNumber);
    void OnAnswered();
    void onAnsweredRemoveObjects();
    void ReloadLevel();
    void pauseActions() override;
    void resumeActions() override;

    // Progress and analytics.
    void updateJsonForConversions();
    void postEventAnalyticsForContent(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    float getRespectiveHeight(float y) const;

    /// The explanation sentence for a wrong label W and its neighbour N (`nextLarger` when N is the larger).
    std::string explanation(const std::string& w, const std::string& n, bool nextLarger) const;

    // What the tests and the screen read.
    const std::vector<eng::Ptr<CON_GameObject>>& stack() const { return m_pStack; }
    eng::Sprite* waitingTile() const { return m_pNewTile; }
    eng::Sprite* slot(int i) const { return m_vSlots[static_cast<size_t>(i)]; }
    eng::Sprite* bottomBar() const { return m_pBottomBar; }
    const std::vector<bool>& slotsFilled() const { return m_vecSlotFilled; }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    /// The round played last, counted from 1, after which the game ends.
    int lastRoundNumber() const;
    bool inLastRound() const;

    // Round data (per round, from 0).
    int m_iSegment = 0;
    int m_iTotalRounds = 0;
    float m_fAttemptTime = 0;
    std::vector<float> m_vecBonus;
    std::vector<std::vector<std::string>> m_vecUnits1, m_vecUnits2;
    std::vector<std::vector<double>> m_vecCalculations;
    std::vector<std::vector<int>> m_vecTotalQuestions;
    std::vector<std::string> m_vecRoundKeys;
    std::vector<int> m_vecRoundTypes;
    std::vector<int> m_vecContentIds;
    std::vector<std::vector<int>> m_vecRoundScores;
    std::vector<std::vector<std::vector<std::string>>> m_vecRoundQuantities;
    std::string m_strTapText;

    // Play.
    int m_iRoundIndex = 0;
    int m_iRoundNumber = 1;
    int m_iNextQuantity = 1;
    int m_iRoundSeconds = 0;
    int m_iGameSeconds = 0;
    int m_iRoundsCompleted = 0;
    int m_iTimeBonus = 0;
    int m_iLastPoints = 0;
    bool m_bTouchEnabled = false;
    bool m_bDragging = false;
    bool m_bTouchOnBar = false;
    bool m_bStackResting = true;
    bool m_bSettleBelow = true;
    bool m_bSettledAbove = true;
    bool m_bTapPending = false;
    bool m_bTimerHeld = false;
    bool m_bRoundOver = false;
    bool m_bTimedOut = false;
    eng::Vec2 m_ptHomePos{0, 0};
    std::vector<bool> m_vecSlotFilled;
    std::vector<std::pair<float, float>> m_vecSlotScales;
    std::vector<double> m_vecPlacedValues;
    std::vector<int> m_vecCollapseOrder;
    std::vector<std::string> m_vecSortedLabels;

private:
    void takeRounds(std::vector<CON_RoundData> rounds);
    CON_Order shuffleOrder();
    void dimPauseButton();
    void remove(eng::Sprite*& node);
    std::vector<eng::Node*> pausedNodes() const;
    int quantityCount() const;
    const std::vector<std::string>& quantity(int i) const;
    void offer(float after);

    CON_GameLayer* m_pGameLayer;
    std::vector<eng::Ptr<CON_GameObject>> m_pStack;
    eng::Sprite* m_pNewTile = nullptr; // children of the layer
    eng::Sprite* m_pBottomBar = nullptr;
    eng::Label* m_pRoundLabel = nullptr;
    std::vector<eng::Sprite*> m_vSlots;
    std::optional<CON_Content> m_Content;
    std::optional<progress::ReadPositions> m_Progress;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::conversions
