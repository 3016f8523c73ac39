#pragma once
/// Voroduve Zevev's rules and timeline. Each question builds an N × N grid of cells on a square board,
/// lights some of them, hides them, turns the board by quarter turns (sometimes turning part of the way
/// back) and then lets the player tap the cells that were lit. All of them found scores the level's points
/// and a bonus for speed; a wrong tap or the end of the question's time costs a life and shows the cells
/// that were missed. Questions follow the composed round and then go round again from its repeat base,
/// until no life is left.
///
/// The manager composes the round in its constructor, builds each question's cells on the board, runs the
/// question's time bar while the player answers, scores, posts the events, moves the read position of a
/// level on as each of its questions is built, and ends the game through the heads-up layer.
/// Times are seconds (the clock counts 1 ms ticks); angles are degrees, clockwise; positions are design
/// units, and board units on the board.

#include "games/visual/voroduvezevev/RG_Content.h"
#include "games/visual/voroduvezevev/RG_GameObject.h"
#include "games/visual/voroduvezevev/RG_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quibbet::voroduvezevev {

class RG_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class RG_GamePlayManager : public kit::PlayManager {
public:
    static constexpr int kFrameZ = -2, kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 1, kHeartZ = 5, kWrongZ = 2;

    explicit RG_GamePlayManager(RG_GameLayer* layer);
    ~RG_GamePlayManager() override;

    // Composition.
    void ComposeData();
    void ComposeDataForMultiplayer();
    void UpdateDataTrack();

    // The frame: score label, hearts, clock, pausing.
    void CreateScoreLabel();
    void CreateGameLife();
    void OnUpdateFrame(float dt) override;
    void setTimer();
    void pauseActions() override;
    void resumeActions() override;

    // A question, in the order it runs.
    void CreateGridPositions();
    void LoadGameData();
    void AnimateObjects();
    void AssignColors();
    void hideImg();
    void RotateObject();
    void RotateObjectafterdelay(int turns, float angle);
    void setEnableGameObjects(bool enabled);

    // Answers.
    void onButtonPressed(int cellIndex, bool lit);
    void ShowAssignedColors();
    void onAnswerCompleted(bool right);
    void setScore();
    void AnimationForAnsweredObj();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void LoadNextQuestionData();

    // Analytics.
    void postEventAnalyticsForContentDifficulty(int success);
    void postEventAnalyticsForGameCompletion(EventType type);
    void postEventAnalyticsForGameCompletion(int type) override {
        postEventAnalyticsForGameCompletion(static_cast<EventType>(type));
    }

    // What the tests and the cells read.
    const RG_Round& round() const { return m_Round; }
    const std::vector<eng::Ptr<RG_GameObject>>& cells() const { return m_vCells; }
    const std::vector<int>& cellOrder() const { return m_vCellOrder; }
    const std::vector<eng::Vec2>& cellPositions() const { return m_vCellPositions; }
    int questionIndex() const { return m_iQuestionIndex; }
    int lives() const { return m_iLives; }
    int cellsToFind() const { return m_iCellsToFind; }
    int timeBonusTotal() const { return m_iTimeBonusTotal; }
    double totalAngle() const { return m_fTotalAngle; }
    bool answerShowing() const { return m_bAnswerShowing; }
    bool timerRunning() const { return m_bTimerRunning; }
    eng::Sprite* board() const { return m_pBoard; }
    eng::Label* instructionLabel() const { return m_pInstructionLabel; }
    kit::TimeBar& timeBar() { return m_TimeBar; }
    kit::Hearts& hearts() { return m_Hearts; }
    const std::optional<progress::ReadPositions>& readPositions() const { return m_ReadPositions; }

private:
    bool composeFrom(const RG_Content& content, std::optional<RG_Round> round, const std::string& failed);
    const RG_Question& question() const { return m_Round.questions[static_cast<size_t>(m_iQuestionIndex)]; }
    RG_GameObject* cellAt(int index) const;
    void enableCells(bool enabled);
    /// The heads-up layer's pause button: dimmed and off while cells are shown, back for the answer.
    void setPauseButton(bool on);
    void showInstruction(const char* tag, bool withCount);
    void timeOut();
    std::vector<eng::Node*> pausedNodes() const;
    void playEffect(const char* file) const;

    RG_GameLayer* m_pGameLayer;
    eng::Sprite* m_pBoardFrame = nullptr; // on the layer
    eng::Sprite* m_pBoard = nullptr;      // on the frame; it turns and carries the cells
    eng::Label* m_pInstructionLabel = nullptr;
    eng::Ptr<eng::Texture> m_pCellTexture;
    /// The board (first), the instruction and the score label, which the manager clears or takes off the
    /// layer when it goes; the layer may have let go of them first.
    std::vector<eng::Weak<eng::Node>> m_vOwnNodes;

    // The composed round.
    RG_Round m_Round;
    int m_iSetId = 0;
    float m_fStartFlipTime = 1;
    std::vector<float> m_vRotationSpeed;
    std::vector<std::vector<float>> m_vBonusRows;
    std::optional<progress::ReadPositions> m_ReadPositions;

    // The question in play.
    int m_iQuestionIndex = 0;
    std::vector<eng::Vec2> m_vCellPositions;
    std::vector<eng::Ptr<RG_GameObject>> m_vCells;
    std::vector<int> m_vCellOrder;
    std::vector<eng::Ptr<RG_GameObject>> m_vTappedCells;
    float m_fCellWidth = 0, m_fCellHeight = 0;
    int m_iCellsToFind = 0;
    int m_iLitAssigned = 0;
    int m_iFoundCount = 0;
    double m_fTotalAngle = 0;

    // The round's counters.
    int m_iLives = 3;
    float m_fSecondsInQuestion = 0;
    int64_t m_lQuestionSeconds = 0;
    int64_t m_lGameSeconds = 0;
    int m_iTimeBonusTotal = 0;
    bool m_bAnswerShowing = true;
    bool m_bTimerRunning = true;
    bool m_bIsPaused = false;
    bool m_bPauseDimmed = false;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::voroduvezevev
