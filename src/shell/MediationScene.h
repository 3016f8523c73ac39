#pragma once
/// The scene between the host and a game. Opening a game, it grows a white disc over a plain page and shows
/// the how-to-play page beneath it; carrying an outcome (a score, home, back, a round text), it reports it to
/// the host when it becomes the running scene and then stays, empty, until the host starts the next game.

#include "engine/Scene.h"

#include <string>

class MediationScene : public eng::Scene {
public:
    /// The opening of a game (false) or the way home (true).
    explicit MediationScene(bool home);
    /// Home and back; back wins. Stops all sound effects first when sound is on.
    MediationScene(bool home, bool back);
    /// The end of a game: reports the score with the present game and skill ids.
    explicit MediationScene(int score);
    /// The end of a two-player round: hands the round text to the host, then goes home.
    explicit MediationScene(const std::string& roundText);
    explicit MediationScene(const char* roundText) : MediationScene(std::string(roundText)) {}
    /// No flags and no background.
    MediationScene();
    ~MediationScene() override;

    void onEnter() override;
    /// Leaves for the host (back, else home) when either flag is set; otherwise opens the game again.
    void reInitialize(bool home, bool back);
    void onBackButtonPressed();

    // The opening, step by step (each on the next action update).
    void createProgressiveAfterAnimation();
    void addInstructionSceneLayer();
    void BiggerRippleAnimation();
    void BiggerRippleAnimation(eng::Vec2 point);
    void CreateInstructionlayer();

    eng::Node* instructionPage() const { return m_pInstructionLayer.get(); }
    bool homeFlag() const { return m_bIsHome; }
    bool backFlag() const { return m_bIsBack; }

private:
    void addBackground();
    void purgeCaches();
    eng::Weak<eng::Node> m_pInstructionLayer; // not owning: the scene tree owns the page
    bool m_bIsHome = false;
    bool m_bIsBack = false;
    bool m_bIsRoundData = false;
    bool m_bIsGameOver = false;
    std::string m_strRoundText;
    int m_iScore = 0;
};
