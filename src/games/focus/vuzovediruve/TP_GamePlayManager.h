#pragma once
/// Vuzovedi Ruve's rules and timeline. Each level places its dots at random, draws the path through them in
/// their order and hides it; the player then retraces it by dragging from dot to dot. A level traced to its
/// last dot scores its points; a wrong dot costs a life and shows where the path went. Levels follow the
/// content set and, past the last, its last three repeat in turn. There is no clock: the game ends when the
/// lives are gone.
///
/// The layer ticks the manager once a displayed frame with fixed steps, so the line fill counts frames while
/// every other timing is an action in seconds. Positions are design units.

#include "games/focus/vuzovediruve/TP_Content.h"
#include "games/focus/vuzovediruve/TP_GameObject.h"
#include "games/focus/vuzovediruve/TP_Round.h"

#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Widgets.h"

#include <optional>
#include <vector>

namespace quibbet::vuzovediruve {

class TP_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class TP_GamePlayManager : public kit::PlayManager {
public:
    static constexpr int kScoreZ = 10, kBurstZ = 10, kHeartZ = 7, kHeartSlots = 10;
    static constexpr int kRubberBandZ = 2, kSegmentZ = 3, kShownLineZ = 5, kTracedLineZ = 4;
    static constexpr int kNoAnchor = 20000;
    /// Draws for a free place before the farthest of them is taken.
    static constexpr int kPlacementTries = 200;
    static constexpr float kMainStep = 0.064f, kMiniStep = 0.05f;
    static constexpr float kShowRate = 150, kTraceRate = 400;

    explicit TP_GamePlayManager(TP_GameLayer* layer);
    ~TP_GamePlayManager() override;

    // Composition.
    void composeData();
    void ComposeDataForMultiplayer();

    // The frame.
    void CreateScoreLabel();
    void CreateGameLife();
    void setScore(int points);
    void OnUpdateFrame(float dt) override;
    void onUpdateFrame(float step);
    void OnUpdateFrameMini(float step);
    void pauseActions() override;
    void resumeActions() override;

    // Touches, in layer coordinates.
    void touchStartPoint(eng::Vec2 p);
    void touchMovePoint(eng::Vec2 p);
    void touchEndPoint(eng::Vec2 p);

    // A level, in the order it runs.
    void loadData();
    void drawpoints(int index);
    void gamePlayCreation();
    void line_Postion_Creation(int index);
    void line_Drawing(eng::Vec2 to, eng::Vec2 from, int index, float value);
    void scale_Dots(int index);
    void fadeOutObject();
    void touchEnable();
    void animate_First_Dot();
    void drawSegmentLine(eng::Vec2 a, eng::Vec2 b, eng::Color3B colour);
    void drawSegmentLine1(eng::Vec2 p);
    void show_Correct_Line(eng::Vec2 a, eng::Vec2 b);
    void gameResult();
    void fade_out_Objects();
    void unloadMethod();
    void game_OverCall();
    // Offered, not on the game's path.
    void scale_TouchDots(int index);
    void pathCompleteSound() const;
    void rightAnswerSound() const;
    void wrongAnswerSound() const;

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void PostEventAnalyticsForGameCompletion(int kind);
    void postEventAnalyticsForGameCompletion(int kind) override { PostEventAnalyticsForGameCompletion(kind); }

    // What the tests read.
    const std::vector<eng::Ptr<TP_GameObject>>& dots() const { return m_vDots; }
    const std::vector<int>& levelDots() const { return m_vDotCounts; }
    const std::vector<int>& levelPoints() const { return m_vLevelPoints; }
    int lives() const { return m_iLives; }
    int levelIndex() const { return m_iLevelIndex; }
    int nextIndex() const { return m_iNextIndex; }
    int contentSet() const { return m_iContentSet; }
    int secondsPlayed() const { return m_iElapsed; }
    float tickFraction() const { return m_fTick; }
    bool touchEnabled() const { return m_bTouchEnabled; }
    bool levelRight() const { return m_bLevelRight; }
    const kit::Hearts& hearts() const { return m_Hearts; }
    eng::ProgressBar* currentLine() const { return m_pCurrentLine; }
    eng::Sprite* dashedLine() const { return m_pDashedLine; }

private:
    bool compose(bool twoPlayer);
    void fillLevels(const TP_Content& content);
    /// Ends the level as traced to its end.
    void pathComplete();
    /// The ring's box of dot i holds p.
    bool ringHolds(size_t i, eng::Vec2 p) const;
    void stopFirstDotPulse();
    void ringPulse(size_t i);
    void playEffect(const char* file) const;
    std::vector<eng::Node*> pausedNodes() const;
    int dotCount() const { return static_cast<int>(m_vDots.size()); }
    void removeRubberBand();

    TP_GameLayer* m_pGameLayer;
    int m_iLives = 0;
    std::vector<eng::Ptr<TP_GameObject>> m_vDots;
    std::vector<eng::Sprite*> m_vZones; // children of the layer, as are the lines below
    std::vector<int> m_vDotCounts;
    std::vector<int> m_vLevelPoints;
    std::vector<eng::Vec2> m_vPositions;
    std::vector<eng::ProgressBar*> m_vPathLines;
    std::vector<eng::Sprite*> m_vSegments;
    kit::ScoreCounter m_Score;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    eng::LineNode* m_pRubberBand = nullptr;
    eng::Sprite* m_pDashedLine = nullptr;
    eng::ProgressBar* m_pCurrentLine = nullptr;
    eng::Vec2 m_StartPoint, m_CurrentPoint;
    int m_iLevelIndex = 0;
    int m_iContentSet = 0;
    int m_iAnchor = kNoAnchor;
    int m_iNextIndex = 0;
    int m_iLoadTrigger = 1;
    int m_iElapsed = 0;
    float m_fTick = 0;
    float m_fFillRate = 0;
    float m_fFill = 0;
    bool m_bDragging = false;
    bool m_bLevelRight = true;
    bool m_bTouchEnabled = false;
    bool m_bPlayerPhase = false;
    bool m_bPaused = false;
    bool m_bLineFilling = false;
    bool m_bFillingBeforePause = false;
    kit::Ending m_Ending;
};

} // namespace quibbet::vuzovediruve
