#pragma once
/// Whether a game is being played. Games take input and run their timers and updates only while the state
/// is GameStatePlaying; the heads-up layer and the pop-ups move it. Never reset between games.

enum eGameState {
    GameStateIdle = 0,    ///< not playing: get-ready animation, pop-up, how-to-play page
    GameStatePlaying = 1, ///< playing
    GameStateOver = 2,    ///< the game has ended and its score is on the way to the host
};

class GameStateManager {
public:
    /// The one instance, made on the first call and kept for the life of the process.
    static GameStateManager* getInstance();
    void SetGameState(eGameState state) { m_eState = state; }
    eGameState getGameState() const { return m_eState; }

    static GameStateManager* m_PtrGameStateManager;

private:
    GameStateManager() = default;
    eGameState m_eState = GameStateIdle;
};
