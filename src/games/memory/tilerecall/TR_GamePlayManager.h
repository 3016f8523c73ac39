#pragma once
/// Daza Rarozo's rules and timeline. A level shows an N x N board in one of four turns; some tiles light up
/// as a pattern for the level's display time and go blank; the player then taps the tiles that were lit.
/// Finding them all scores the level's points; one wrong tap costs a life, shows the missed tiles and ends
/// the level. Levels follow the composed list and, after the last, go round again from two thirds of the way
/// in. The game ends when the whole-game bar is full (with a life bonus) or when the last life is lost.
///
/// The manager composes the game in its constructor, builds the board and its tiles on the game layer, runs
/// the clock, scores, posts the events, moves the read positions on as each board becomes tappable, and
/// ends the game through the heads-up layer. Times are seconds (the clock counts 1 ms ticks); positions are
/// design units, and board units inside the board.

#include "games/memory/tilerecall/TR_Content.h"
#include "games/memory/tilerecall/TR_GameObject.h"
#include "games/memory/tilerecall/TR_Round.h"

#include "games/kit/Clock.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/Score.h"

#include "engine/Label.h"

#include <optional>
#include <vector>

namespace quibbet::tilerecall {

class TR_GameLayer;

/// The argument of the completion events.
enum EventType { ET_GAME_COMPLETED = 0, ET_PROGRESSION_SUCCESS = 1, ET_PROGRESSION_FAILURE = 2, ET_GAME_SCORE = 3 };

class TR_GamePlayManager : public kit::PlayManager {
public:
    explicit TR_GamePlayManager(TR_GameLayer* layer);
    ~TR_GamePlayManager() override;

    // Composition.
    void ComposeData();
    void composeDataForMultiPlayer();
    void updateDataJsonForTileRecall();

    // The frame: score label, hearts, clock, pausing.
    void CreateTimerLabel();
    void CreateLife();
    void changeLifecolor();
    void setTimer();
    void OnUpdateFrame(float dt) override;
    void pauseActions() override;
    void resumeActions() override;
    float getRespectiveHeight(float y) const;

    // A level, in the order it runs.
    void CreateGridPositions();
    void LoadGameData();
    void AssignColors();
    void hideImg();
    void setEnableGameObjects(bool enabled);
    void onButtonPressed(int tag, bool isPattern);
    void setScore();
    void ShowRightAns();
    void onAnswering(bool unused);
    void AnimationForAnsweredObj();
    void onAnsweredDisappearObjects();
    void onAnsweredRemoveObjects();
    void ReloadLevel();
    void onGameOver();

    // Analytics.
    void postEventAnalyticsForContent(int success);
    void postEventAnalyticsForGameCompletion(int type) override;

    // What the tests and the tiles read.
    const std::vector<TR_Level>& levels() const { return m_vLevels; }
    const std::vector<eng::Ptr<TR_GameObject>>& tiles() const { return m_vTiles; }
    int level() const { return m_iLevel; }
    int lives() const { return m_iLives; }
    int rotation() const { return m_iRotation; }
    int secondsPlayed() const { return m_iSeconds; }
    int setId() const { return m_iSetId; }
    int restartLevel() const { return m_iRestartLevel; }
    eng::Sprite* board() const { return m_pBoard; }
    /// Whether the current board takes taps (its pattern has been shown and hidden).
    bool tappable() const { return m_bTappable; }
    const std::optional<progress::ReadPositions>& readPositions() const { return m_ReadPositions; }

    static constexpr int kTimeBarZ = 20, kScoreZ = 21, kBurstZ = 20, kHeartZ = 200, kPlateZ = -2;
    static constexpr int kHeartSlots = 3;

private:
    bool composeFrom(const TR_Content& content, std::optional<TR_Round> round, const std::string& failed);
    std::vector<eng::Node*> pausedNodes() const;
    std::vector<eng::MenuItem*> buttons() const;
    TR_GameObject* tileAt(int tag) const;
    int boardSide() const;
    void timeOut();
    void playEffect(const char* file) const;

    TR_GameLayer* m_pGameLayer;
    eng::Sprite* m_pPlate = nullptr; // on the layer
    eng::Sprite* m_pBoard = nullptr; // on the plate
    eng::Label* m_pInstructionLabel = nullptr;
    eng::Ptr<eng::Texture> m_pTexture;
    /// The plate, the instruction and the score label, which the manager takes off the layer when it goes.
    std::vector<eng::Weak<eng::Node>> m_vOwnNodes;

    // The composed game.
    std::vector<TR_Level> m_vLevels;
    std::vector<int> m_vLifeBonus;
    std::vector<int> m_iRotationArray{0, 1, 2, 3};
    int m_iSetId = 0;
    int m_iRestartLevel = 0;
    int m_iHearts = 0;
    float m_fStartFlipTime = 1;
    float m_fGameTime = 0;
    std::optional<progress::ReadPositions> m_ReadPositions;

    // Play.
    int m_iLevel = 0;
    int m_iGridSize = 0;
    int m_iPrevGridSize = 0;
    int m_iPatternCount = 0;
    int m_iRightTaps = 0;
    int m_iRotation = 0;
    int m_iLives = 0;
    int m_iSeconds = 0;
    int m_iLifeBonusAdded = 0;
    float m_fCellWidth = 0, m_fCellHeight = 0, m_fBoardWidth = 0;
    bool m_bTimerRunning = false;
    bool m_bIsPaused = false;
    bool m_bTappable = false;
    std::vector<eng::Vec2> m_vPositions;
    std::vector<eng::Ptr<TR_GameObject>> m_vTiles;
    std::vector<eng::Ptr<TR_GameObject>> m_vAnsweredTiles;

    kit::TimeBar m_TimeBar;
    kit::ScoreCounter m_Score;
    kit::SecondClock m_Clock;
    kit::Hearts m_Hearts;
    kit::Freezer m_Freezer;
    kit::Ending m_Ending;
};

} // namespace quibbet::tilerecall
