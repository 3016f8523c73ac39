#pragma once
/// The heads-up layer of a two-player round: the user's and the opponent's panels (picture, name, score)
/// side by side across the top with a "TIME" caption between them, pausing through a pop-up manager of the
/// two-player kind, any key as the back key, a simple score counter, and at the end of the round the result
/// handed to the host through the transit scene. It can also open the scene of a game for a two-player
/// round. Pictures, names and the opponent's score come from the match-state reader. Positions are design
/// units; a distance from the top is scaled by me_fScaleY.

#include "frame/FrameSeams.h"
#include "frame/QB_PopUpManager.h"

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <string>
#include <string_view>

class QB_MulHudLayer : public eng::Layer, public QB_MulHudOwner {
public:
    /// The flag is not read.
    explicit QB_MulHudLayer(bool unused = false);
    ~QB_MulHudLayer() override;

    void createPlayerProfile();
    void CreateOpponentProfile();

    /// While playing: idle, and the pause pop-up. Otherwise nothing.
    void OnPauseButtonPressed();
    virtual void onKeyPressed(eng::KeyCode key);
    /// Any key: while playing it pauses; otherwise it leaves for the host's home screen.
    virtual void onKeyReleased(eng::KeyCode key);

    /// Adds 10 to the counter and shows it as the user's score.
    void setscore();
    void setscoreOfthePlayer(int score);
    /// Ends the round: the result (the user's side, the round document and the score) goes to the host.
    void OnGameOver();

    void setGameLayerCallBacks(const Callback& replay, const Callback& resume, const Callback& menu) override;
    void ReplayTheGame();
    void ResumeTheGame();
    void SetEnableUIButtons(bool on) override;
    void ExitToMainScreen() override;
    void replaceToHome();
    void LoadInstructionLayer();
    /// Opens the scene of me_eiGame for a two-player round (only the games of the table below have one).
    void GameActionForMultiplayer() override;
    float getRespectiveHeight(float y) const;

    /// The scene class that GameActionForMultiplayer opens for a game id; empty for the others.
    static std::string_view sceneForGame(int gameId);

    eng::Sprite* playerPicture() const { return m_pPlayerProfilePic; }
    eng::Sprite* opponentPicture() const { return m_pOpponentProfilePic; }
    eng::Label* playerScoreLabel() const { return m_pPlayerScore; }
    eng::Label* opponentScoreLabel() const { return m_pOpponentScore; }
    QB_PopUpManager* popUpManager() const { return m_pPopUpManager; }

    static constexpr const char* kFont = "fonts/arial.ttf";
    static constexpr const char* kPanel = "MultiScore.png";
    static constexpr float kPictureScale = 0.6f;
    static constexpr float kPanelFromTop = 53, kNameFromTop = 42, kScoreFromTop = 67;
    static constexpr float kSceneSlideSeconds = 0.5f;
    static constexpr int kScorePerStep = 10;
    static constexpr int kPopUpManagerZ = 3;

private:
    float fromTop(float d) const;

    eng::Sprite* m_pPlayerProfilePic = nullptr;   // the reader's, a child of this layer
    eng::Sprite* m_pOpponentProfilePic = nullptr; // the reader's, a child of this layer
    eng::Label* m_pPlayerScore = nullptr;         // a child
    eng::Label* m_pOpponentScore = nullptr;       // a child
    eng::Label* m_pTimeLabel = nullptr;           // a child
    int m_iScore = 0;
    Callback m_fnReplay, m_fnResume, m_fnMenu;
    QB_PopUpManager* m_pPopUpManager = nullptr; // a child
};
