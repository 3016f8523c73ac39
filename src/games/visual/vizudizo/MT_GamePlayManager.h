#pragma once
/// Vizu Dizo's rules and timeline. A question shows an N x N grid with some cells coloured, turned by a
/// random number of quarter turns; four option grids slide up below it, each turned too. One of them is the
/// question's pattern turned differently; the others are the wrong patterns of the entry. The right tap
/// scores the question's points; a wrong one costs a life and shows the right option. Questions follow the
/// composed list and, after the last, go round again from two thirds of the way in. The game ends when the
/// whole-game bar is full (with a life bonus) or when the last life is lost.
///
/// The manager composes the game in its constructor, builds each question and its options on the game
/// layer, runs the clock, scores, posts the events, moves the read positions on as each question becomes
/// answerable, and ends the game through the heads-up layer. Times are seconds (the clock counts 1 ms
/// ticks); positions are design units.

#include "games/visual/vizudizo/MT_Content.h"
#include "games/visual/vizudizo/MT_GameObject.h"
#include "games/visual/vizudizo/MT_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include <optional>
#include <vector>

namespace quibbet::vizudizo {

class MT_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class MT_GamePlayManager : public kit::PlayManager {
public:
    static constexpr eng::Color3B kGrey{226, 226, 226};
    static constexpr int kTimeBarZ = 20, kScoreZ = 22, kBurstZ = 23, kHeartZ = 200, kHeartSlots = 6;
    static constexpr int kBandZ = 10, kFrameZ = 11, kOptionFrameZ = 0, kOverlayZ = -1, kCircleZ = 10;
    static constexpr int kCircleTag = 77, kOverlayTagOffset = 4;

    explicit MT_GamePlayManager(MT_GameLayer* layer);
    ~MT_GamePlayManager() override;

    // Composition.
    void composeData();
    void composeDataForMultiPlayer();
    void updateJsonDataForMindTurn();

    // The frame: score label, hearts, clock, pausing.
    void CreateTimerLabel();
    void createLifes();
    void MoveUpPointsSet();
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void pauseActions() override;
    void resumeActions() override;

    // A question, in the order it runs.
    void createQuestionMaze();
    void createPositions();
    void AnimationForBgTiles();
    void beforQuesGen();
    void createOptionMazeGrid();
    void afterQuesGen();
    void AnimateOptionTiles(int index, const std::vector<eng::Vec2>& points);
    void EnableOptions();
    void OnButtonClicked(int index, bool isRight);
    void setScore();
    void AnserAnimation(int index, bool isRight);
    void ShowCorrectAnswer();
    void onAnswering(int index);
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void onGameOver();

    // Analytics.
    void postEventAnalyticsForContent(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    // What the tests and the options read.
    const std::vector<MT_Question>& questions() const { return m_vQuestions; }
    const std::vector<eng::Ptr<MT_GameObject>>& options() const { return m_vOptions; }
    int questionIndex() const { return m_iQuestionIndex; }
    int lives() const { return m_iLives; }
    int secondsPlayed() const { return m_iSecondsCount; }
    int groupSetId() const { return m_iGroupSetId; }
    int repeatFromIndex() const { return m_iRepeatFromIndex; }
    /// Quarter turns of the question grid.
    int questionTurns() const { return m_iQuestionTurns; }
    eng::Color3B patternColour() const { return m_ePatternColor; }
    /// Whether the options take taps.
    bool answerable() const { return m_bAnswerable; }
    const std::optional<progress::ReadPositions>& readPositions() const { return m_ReadPositions; }

private:
    bool composeFrom(const MT_Content& content, std::optional<MT_Round> round, const std::string& failed);
    void drawColour(const MT_Content& content);
    /// The first question from `index` on that can be shown, going round as play does; -1 when none can.
    int playableFrom(int index) const;
    int nextIndex(int index) const;
    std::vector<eng::Node*> pausedNodes() const;
    std::vector<eng::MenuItem*> buttons() const;
    void playEffect(const char* file) const;
    void lifeBonusAndEnd();
    void endAtNoLives();
    const MT_Question* current() const;

    MT_GameLayer* m_pGameLayer;
    eng::Sprite* m_pQuestionBand = nullptr;    // on the layer
    eng::Weak<eng::Sprite> m_pQuestionFrame;   // on the layer, which owns it; remade for every question
    CMenuItemImage* m_pQuestionGrid = nullptr; // on the frame, good while the frame is
    eng::Ptr<eng::Texture> m_pTileTexture;
    /// Nodes of the manager's own that it takes off the layer when it goes.
    std::vector<eng::Weak<eng::Node>> m_vOwnNodes;

    // The composed game.
    std::vector<MT_Question> m_vQuestions;
    std::vector<int> m_vLifeBonus;
    int m_iGroupSetId = 0;
    int m_iRepeatFromIndex = 0;
    int m_iTotalLives = 0;
    float m_fGameTime = 0;
    eng::Color3B m_ePatternColor{};
    std::optional<progress::ReadPositions> m_ReadPositions;

    // Play.
    int m_iQuestionIndex = 0;
    int m_iRows = 0, m_iColumns = 0;
    float m_fGridWidth = 360, m_fGridHeight = 360;
    float m_fCellWidth = 0, m_fCellHeight = 0;
    std::vector<eng::Vec2> m_vCellPositions;
    std::vector<int> m_vQuestionPattern;
    std::vector<int> m_vTurns;
    int m_iTileTag = 0;
    int m_iLargestCell = 0;
    int m_iQuestionTurns = 0;
    int m_iLives = 0;
    int m_iSecondsCount = 0;
    int m_iLifeBonusAdded = 0;
    bool m_bTimerRunning = false;
    bool m_bAnswerable = false;
    std::vector<eng::Vec2> m_vOptionStartPositions;
    std::vector<eng::Vec2> m_vOptionPositions;
    std::vector<eng::Ptr<MT_GameObject>> m_vOptions;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::vizudizo
