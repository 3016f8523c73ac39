#pragma once
/// Vuzur Idod's rules and timeline. A dial of dots turns for ever; its hand steps from dot to dot and now
/// and then leaps over one, and the player taps anywhere while the hand has just leapt. A tap at any other
/// time, and a leap that goes by untapped, each cost a life. When the lives have fallen to three the game
/// switches to two dials whose hands step on their own; it ends when no life is left. Hands and dials speed
/// up at fixed intervals, and a caught leap is worth more the faster the first hand has become.
///
/// The game counts displayed frames, 60 to the second: paces, intervals and steps are numbers of frames.
/// Only the dials' turning and the delays between animation steps are actions in seconds. Positions are
/// design units; angles are degrees, positive clockwise on screen.

#include "games/visual/vuzuridod/CW_Content.h"
#include "games/visual/vuzuridod/CW_GameObject.h"
#include "games/visual/vuzuridod/CW_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Sprite.h"

#include <array>
#include <vector>

namespace quibbet::vuzuridod {

class CW_GameLayer;

/// The argument of the completion events.
enum CW_EventType { CW_GAME_COMPLETED = 0, CW_PROGRESSION_SUCCESS = 1, CW_PROGRESSION_FAILURE = 2, CW_GAME_SCORE = 3 };

/// One dial of the level on show and its hand: the nodes, the pace, and the hand's place on the dial and in
/// the leap sequence. The two dials of the two-dial level are two of these; what differs between them is in
/// the dial's style (CW_GamePlayManager.cpp).
struct CW_Dial {
    // Nodes: the base is a child of the game layer and carries the others.
    eng::Sprite* m_pDialBase = nullptr; ///< invisible anchor; does not turn
    eng::Sprite* m_pDial = nullptr;     ///< invisible; turns and carries the dots and the rings
    eng::Sprite* m_pCentre = nullptr;   ///< turns with the dial and carries the hand
    eng::Sprite* m_pHand = nullptr;
    eng::Sprite* m_pCap = nullptr; ///< over the hand's pivot; does not turn
    eng::Weak<eng::Sprite> m_pRing, m_pSign;
    std::vector<eng::Ptr<CW_GameObject>> m_pDots; ///< in dot order
    double m_dHandAngle = 0;                      ///< relative to the centre circle; 0 points at dot 0

    float m_fTurnTime = 0;      ///< seconds a half turn
    float m_fFramesPerStep = 0; ///< frames between two steps of the hand
    float m_fDialSpeedupFrames = 0;
    float m_fHandSpeedupFrames = 0;
    int m_iHandSpeedupCount = 0; ///< frames since the hand last sped up
    int m_iDialSpeedupCount = 0;
    int m_iStepCount = 0;        ///< frames since the hand last stepped
    int m_iSkippedDot = 0;       ///< the dot the last leap jumped over
    int m_iDotCount = 0;         ///< N
    int m_iSeqIndex = 0;         ///< the hand's place in the leap sequence
    int m_iSeqValue = 0;         ///< the sequence value last taken while it differed from the run counter
    int m_iRunCount = 1;         ///< steps since the last leap, from 1
    int m_iHandPos = 0;          ///< 0 to N − 1 clockwise from the top; N also stands for dot 0
    int m_iTurnAngle = 0;        ///< of one turn action: +180 or −180
    bool m_bLeapPending = false; ///< the last step was a leap not yet caught
    bool m_bStepped = false;     ///< the hand has stepped since the last wrong tap
    bool m_bAnticlockwise = false;

    bool built() const { return m_pDial != nullptr; }
};

/// What sets the two dials apart: the first hand's pace is in steps a second and its speed-ups raise the
/// points, the second's is in seconds a step; the two dials scale their centre, sign and ring differently,
/// and the second dial's ring grows further and lingers.
struct CW_DialStyle {
    bool paceInStepsPerSecond;
    bool speedUpRaisesPoints;
    bool lastLifeDimsPause; ///< a wrong tap that takes the last life dims the pause button
    bool centreScaledY;     ///< the centre circle and the cap are made at me_fScaleY, not 1
    bool signStretchedY;    ///< the sign is made 0.8 × (1, me_fScaleY), not 0.8
    bool ringStretchedY;    ///< the ring is made (1, me_fScaleY), not 1
    float ringGrowth;       ///< the ring's scale at its height
    float ringFade;         ///< seconds it takes to fade
};
const CW_DialStyle& dialStyle(int d);

class CW_GamePlayManager : public kit::PlayManager {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kWrapBack = 20;   ///< how far the sequence index moves back at its end
    static constexpr int kSwitchLives = 3; ///< the lives at which the two-dial level begins
    static constexpr int kHeartSlots = 10;
    static constexpr float kAfterLevel = 1.0f; ///< from the last life of a level to the switch or the end
    static constexpr float kDotsFadeOut = 0.05f;
    static constexpr float kDialsFadeOut = 0.8f, kRebuildAfter = 0.9f;

    explicit CW_GamePlayManager(CW_GameLayer* layer);
    ~CW_GamePlayManager() override;

    // Composition.
    void composeData();
    void composeDataForMultiPlayer();

    // The frame's pieces.
    void CreateScoreLabel();
    void CreateGameLife();
    void OnUpdateFrame(float dt) override { onUpdateFrame(dt); }
    void onUpdateFrame(float dt);
    void PauseAction();
    void ResumeAction();
    void pauseActions() override { PauseAction(); }
    void resumeActions() override { ResumeAction(); }

    // Play.
    void leapCheck();
    void dail1_ClockWiseRotation() { stepHand(0, true); }
    void dial1_AntiClockWiseRotation() { stepHand(0, false); }
    void dail2_ClockWiseRotation() { stepHand(1, true); }
    void dial2_AntiClockWiseRotation() { stepHand(1, false); }
    void auto_Validate();
    void setScore();
    void dail1_Rotation(int angle) { startTurn(0, angle); }
    void dail2_Rotation(int angle) { startTurn(1, angle); }
    void dial1_Reset_Rotation();
    void remove();
    void resetData();
    void game_OverCall();

    // The dials (CW_Dials.cpp).
    void dots_Display();
    void dial1_MidCircle() { midCircle(0); }
    void dial2_MidCircle() { midCircle(1); }
    void dial1_clock_HandCreation() { handCreation(0); }
    void dial2_clock_HandCreation() { handCreation(1); }
    void dails_Creation(int dots, eng::Vec2 centre, int radius, int d);
    void dail_FirstTime_Scale(int d);
    void fadeIN_Object(int j, float step, int d);
    void dial1_rotate(int dot, double turn) { showMove(0, dot, turn); }
    void dial2_rotate(int dot, double turn) { showMove(1, dot, turn); }
    void dial1_animationSprOnAnswer(int dot, eng::Color3B colour) { answerFeedback(0, dot, colour); }
    void dial2_animationSprOnAnswer(int dot, eng::Color3B colour) { answerFeedback(1, dot, colour); }
    void fade_Out_Dials();
    void remove_Objects();

    // Analytics.
    void PostEventAnalyticsForGameCompletion(CW_EventType kind);
    void postEventAnalyticsForGameCompletion(int kind) override {
        PostEventAnalyticsForGameCompletion(static_cast<CW_EventType>(kind));
    }
    void postEventAnalyticsForRoundDifficulty();

    // What the tests and the screen read.
    const CW_Dial& dial(int d) const { return m_Dials[static_cast<size_t>(d)]; }
    int lives() const { return m_iLives; }
    int layoutLevel() const { return m_iLayoutLevel; }
    int playLevel() const { return m_iPlayLevel; }
    int rightAttempts() const { return m_iRightAttempts; }
    int secondsPlayed() const { return m_iSecondsPlayed; }
    float secondFraction() const { return m_SecondFraction.fraction(); }
    int setId() const { return m_iSetId; }
    bool tapWindow() const { return m_bTapWindow; }
    bool handsActive() const { return m_bHandsActive; }
    bool handsFrozen() const { return m_bHandsFrozen; }
    double leapPoints() const { return m_dLeapPoints; }
    const std::vector<std::vector<int>>& leapSequences() const { return m_vLeapSequences; }
    const std::vector<int>& roundSets() const { return m_vRoundSets; }
    kit::Hearts& hearts() { return m_pLifeHearts; }

private:
    bool composeFrom(const CW_Content& content, const CW_Round& round, bool keepSetId);
    int builtDials() const;
    std::vector<eng::Node*> pausedNodes() const;
    void freeze();
    void loseLife();
    void endLevel();
    void endGame();
    void stepHand(int d, bool clockwise);
    void speedUpHand(int d);
    void speedUpDial(int d);
    void startTurn(int d, int angle);
    void runTurn(int d);
    void dimPauseButton();

    // The dials (CW_Dials.cpp).
    void midCircle(int d);
    void handCreation(int d);
    void buildDial(int d, eng::Vec2 centre, const char* picture, int dialZ);
    void drawDirection(int d);
    void setLevelTimings();
    void showMove(int d, int dot, double turn);
    void answerFeedback(int d, int dot, eng::Color3B colour);
    void tearDown(int d);

    CW_GameLayer* m_pGameLayer;
    int m_iLastCompletionType = 0;

    // The level table.
    std::vector<std::vector<int>> m_vDotCounts;
    std::vector<int> m_vDialCounts;
    std::vector<int> m_vLevelLives;
    std::vector<std::vector<std::vector<float>>> m_vHandSettings;
    std::vector<std::vector<std::vector<float>>> m_vDialSettings;
    std::vector<std::vector<int>> m_vLeapSequences;
    std::vector<int> m_vBaseScores;
    std::vector<int> m_vRoundSets; // the set position of each level

    // Play.
    std::array<CW_Dial, 2> m_Dials;
    kit::SecondClock m_SecondFraction; // frame time towards the next whole second
    double m_dLeapPoints = 0;
    int m_iSecondsPlayed = 0;
    int m_iLastPoints = 0;
    int m_iLayoutLevel = 0;
    int m_iPlayLevel = 0;
    int m_iLives = 0;
    int m_iSetId = 0;
    int m_iRightAttempts = 0;
    bool m_bHandsFrozen = false;
    bool m_bTapWindow = false;
    bool m_bNeedsBuild = true;
    bool m_bHandsActive = true;
    bool m_bTapping = false;
    bool m_bFirstDisplay = true;
    eng::Size m_sDesignSize{640, 1136}; // the one-dial centre is half of it

    kit::ScoreCounter m_pScoreLabel;
    kit::Hearts m_pLifeHearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::vuzuridod
