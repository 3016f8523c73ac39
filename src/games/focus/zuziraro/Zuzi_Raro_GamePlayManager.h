#pragma once
/// Zuzi Raro's rules and timeline. A pile of seven pictures stands in the middle, the front one large; two
/// category pictures stand in the top corners, and as the time runs out a third joins the left side and a
/// fourth the right. The player sends the front picture to its side with the arrow buttons or a horizontal
/// swipe: a right answer scores the points of the categories on screen plus a bonus for a run of right
/// answers, a wrong one costs a life. Each answer takes the front picture off, moves the others forward and
/// adds one at the back from the question list of the current phase, which starts again from its beginning
/// when a fast player has used it up. The game ends 0.8 s after the time is up or the last life is lost, with
/// a bonus for the lives left.
///
/// An answer closes input (game state idle, arrows disabled) until its sequence on the layer opens it again at
/// the next update of the layer's actions, before the next tick. Times are seconds; positions are design units.

#include "games/focus/zuziraro/ZR_Content.h"
#include "games/focus/zuziraro/ZR_Round.h"
#include "games/focus/zuziraro/Zuzi_Raro_GameObject.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "shell/CMenuItemImage.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::zuziraro {

class Zuzi_Raro_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class Zuzi_Raro_GamePlayManager : public kit::PlayManager {
public:
    static constexpr int kSlots = 7, kCopySlots = 4, kHeartSlots = 10;
    static constexpr int kMenuZ = 3, kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 1, kHeartZ = 200, kFrontZ = 400;
    static constexpr float kEndAfter = 0.8f;

    explicit Zuzi_Raro_GamePlayManager(Zuzi_Raro_GameLayer* layer);
    ~Zuzi_Raro_GamePlayManager() override;

    // Composition and the board.
    void composeData();
    void createPositionsForQus();
    void CreateQuestionFirstTime();
    void LoadInitialLevelData();
    void reloadLevelData();

    // Input.
    void leftArrowPressed();
    void rightArrowPressed();
    void onTouchBegan(eng::Vec2 p);
    void onTouchMoved(eng::Vec2 p);
    void onTouchEnded(eng::Vec2 p);

    // After an answer.
    void SetScore();
    void onMovingObjects();
    void onAnsweredRemoveObjects();
    void animation();
    void buttonAnimation();

    // The frame.
    void CreateTimerLabel();
    void CreateLife();
    void changeLifecolor();
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void doBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B a, eng::Color3B b);
    void pauseActions() override;
    void resumeActions() override;
    void OngameOver();
    CMenuItemImage* getMenuItemForTop(const std::string& normal, const std::string& secondName,
                                      CMenuItemImage::Callback callback);
    float getRespectiveHeight(float y) const;

    // Analytics.
    void postEventAnalyticsForRoundDifficulty(int success, int round);
    void postEventAnalyticsForGameCompletion(int kind) override;

    // What the tests read.
    const std::vector<eng::Ptr<Zuzi_Raro_GameObject>>& pile() const { return m_vPile; }
    const ZR_Round& round() const { return m_Round; }
    const std::vector<std::string>& imageSetNames() const { return m_vImageSetNames; }
    int lives() const { return m_iLives; }
    const kit::Hearts& hearts() const { return m_Hearts; }
    int categoryCount() const { return m_iCategoryCount; }
    int streak() const { return m_iStreak; }
    int answered() const { return m_iAnsweredCount; }
    float remainingSeconds() const { return m_fRemainingSeconds; }
    CMenuItemImage* leftArrow() const { return m_pLeftArrow; }
    CMenuItemImage* rightArrow() const { return m_pRightArrow; }
    eng::Vec2 categoryPosition(int c) const;
    /// The points a right answer earns with this streak and number of categories on screen.
    int pointsFor(int streak, int categories) const;

private:
    void answer(bool left);
    /// The next category number of list p that has a picture, going round the list; 0 when it has none.
    int nextQuestion(int phase);
    /// Appends the next picture of list p to the per-picture lists; false when there is none.
    bool drawPicture(int phase);
    void showCategory(int c);
    void scheduleEnd();
    std::vector<eng::Node*> pausedNodes() const;
    void disablePauseButton();
    /// The life bonus of the lives left: none on a score of 0.
    int lifeBonus() const;

    Zuzi_Raro_GameLayer* m_pGameLayer;
    std::vector<eng::Ptr<Zuzi_Raro_GameObject>> m_vPile; // front first
    CMenuItemImage* m_pLeftArrow = nullptr;              // in the menu, on the layer
    CMenuItemImage* m_pRightArrow = nullptr;
    eng::Sprite* m_pLeftIcon = nullptr; // children of the arrows
    eng::Sprite* m_pRightIcon = nullptr;
    eng::Weak<eng::Sprite> m_pCopies[kCopySlots]; // on the layer, which may take them down before this goes
    std::vector<eng::Ptr<CMenuItemImage>> m_vItems;
    std::vector<eng::Weak<eng::Node>> m_vOwnNodes;

    // The composed game.
    ZR_Content m_Content;
    ZR_Round m_Round;
    std::vector<std::string> m_vImageSetNames;
    std::vector<std::string> m_vCategoryPictures;

    // Play.
    int m_iCreatedCount = 0;
    int m_iQuestionIndex = 0;
    int m_iRightSinceRound = 0;
    int m_iRightTotal = 0;
    int m_iStreak = 0;
    int m_iLastPoints = 0;
    int m_iCategoryCount = 0;
    int m_iLives = 0;
    int m_iTotalLives = 0;
    int m_iAnsweredCount = 0;
    bool m_bTimerRunning = false;
    bool m_bSwipeArmed = false;
    bool m_bRightAnswer = false;
    bool m_bAnswerPending = false; // from an answer until its sequence takes the picture off
    int m_iLifeBonus = 0;
    float m_fRemainingSeconds = 0;
    float m_fGameTime = 0;
    eng::Vec2 m_SwipeStart;
    std::vector<int> m_vCategories;    // of each created picture
    std::vector<std::string> m_vNames; // of each created picture
    std::vector<eng::Vec2> m_vCategoryPositions;
    std::vector<eng::Vec2> m_vSlotPositions;
    std::vector<float> m_vSlotScales;
    std::vector<uint8_t> m_vSlotOpacities;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::zuziraro
