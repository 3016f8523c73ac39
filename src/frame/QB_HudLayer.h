#pragma once
/// The heads-up layer that every game carries above its game layer: the score box (and a question-counter
/// box), the pause button, the pause and quit pop-ups, the per-frame watch on the background and link flags,
/// the back key, and the end of the game, which hands the score to the transit scene. The games draw their
/// own labels on the boxes. Times are seconds, positions design units.

#include "frame/QB_PopUpManager.h"
#include "frame/Shell.h"

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <functional>
#include <string>
#include <vector>

class QB_HudLayer : public eng::Layer {
public:
    using Callback = std::function<void()>;

    /// With `showSetBox` a second box stands left of the score box, for a question counter.
    explicit QB_HudLayer(bool showSetBox);
    ~QB_HudLayer() override;

    /// The game layer's handlers, in this order; each replaces the one held before.
    void setGameLayerCallBacks(Callback pause, Callback replay, Callback resume, Callback quitToHome,
                               Callback howToPlay);
    /// Leaves the how-to-play handler as it is.
    void setGameLayerCallBacks(Callback pause, Callback replay, Callback resume, Callback quitToHome);
    /// Forgets the pause handler.
    void setGameLayerCallBacks(Callback replay, Callback resume, Callback quitToHome);

    /// Ends the game and reports `me_eiCurrentScore` to the host through the transit scene.
    void OnGameOver();

    // One overload per shape of per-round data that the games collect. Apart from the details overload they
    // ignore their arguments: some let play go on, the others end the game.
    using VI = std::vector<int>;
    using VVI = std::vector<VI>;
    using VVVI = std::vector<VVI>;
    using VS = std::vector<std::string>;
    using VVS = std::vector<VS>;
    using VVVS = std::vector<VVS>;
    using VVD = std::vector<std::vector<double>>;
    void createPopup(int, const VI&, const VVVI&, const VI&) { enableGameplay(); }
    void createPopup(int, const VI&, const VI&, const VI&) { enableGameplay(); }
    void createPopup(int, const VI&, const VI&, const VI&, const VI&, int) { OnGameOver(); }
    void createPopup(const VI&, const VI&, const VI&, const VS&) { OnGameOver(); }
    void createPopup(int, const VI&, const VS&, const VI&) { enableGameplay(); }
    void createPopup(int, const VI&, const VS&, const VI&, const VI&, int) { OnGameOver(); }
    void createPopup(int, const VI&, const VVI&, const VI&) { enableGameplay(); }
    void createPopup(int, const VI&, const VVVS&, const VI&) { enableGameplay(); }
    void createPopup(int, const VVD&, const VVS&, const VS&) { enableGameplay(); }
    void createPopup(int, const VI&, const VVVS&, const VI&, const VI&, int) { OnGameOver(); }
    void createPopup(int, const VI&, const VVVI&, const VI&, const VI&, int) { OnGameOver(); }
    void createPopup(int, const VI&, const VVI&, const VI&, const VI&, int) { OnGameOver(); }
    /// The details overload: shows the round details view over the game; closing it ends the game.
    void createPopup(int segment, VI points, VVS details, VS questions, VI difficulty, int score);
    void createPopup(int, int, int, int, const VI&) { enableGameplay(); }
    void createPopup(int, int, int, int, const VI&, int) { OnGameOver(); }
    void createPopup(int, int, const VI&, const VI&, int, int, int) { OnGameOver(); }
    void createPopup(int, int, const VI&, const VVVI&, const VI&) { enableGameplay(); }
    void createPopup(int, int, int, int, const VI&, const VI&, const VS&) { enableGameplay(); }
    void createPopup(int, int, int, int, const VI&, const VI&, const VS&, const VI&, int) { OnGameOver(); }

    // What the pause button, the poll and the pop-up manager call.
    void OnPauseButtonPressed();
    void OpenQUITPopUp();
    void OnUpdateFrame(float dt);
    void SetEnableUIButtons(bool on);
    void ResumeTheGame();
    void ReplayTheGame();
    void gotoInstructionScreen();
    void replaceToHome();
    void goHome();
    void MultiplayerGameOver();
    void LoadOtherPopUpWithDelay(float seconds, const std::string& name);
    void LoadOtherPopUp(eng::Node* sender, const std::string& name);

    // Offered, not called by the game flow.
    void enableGameplay();
    void callBackFromDetailsView();
    void callBackFromDetailsViewOnOver();
    float getRespectiveHeight(float y) const;
    eng::Ptr<CMenuItemImage> getMenuItemForClear(const std::string& image, const std::string& unused,
                                                 CMenuItemImage::Callback callback);

    virtual void onKeyPressed(eng::KeyCode key);
    /// Any key released while the layer is in the running scene; on a phone, the back key.
    virtual void onKeyReleased(eng::KeyCode key);

    QB_PopUpManager* popUpManager() const { return m_pPopUpManager; }
    eng::Sprite* dimmer() const { return m_pDimmer; }

    /// The pause button: the games dim and disable it when pausing is no longer wanted.
    CMenuItemImage* m_pPauseBtn = nullptr;

    static constexpr float kTopRowFromTop = 52;
    static constexpr float kScoreBoxX = 544, kSetBoxX = 384, kPauseButtonX = 50;
    static constexpr float kPauseButtonScale = 0.45f;
    static constexpr uint8_t kDimmedOpacity = 180;
    static constexpr float kDimSeconds = 0.2f, kUndimSeconds = 0.1f;
    static constexpr float kQuitPopUpDelay = 0.5f;
    static constexpr int kPopUpManagerZ = 3, kDimmerZ = 2, kMenuZ = 1, kDetailsZ = 30;

private:
    /// Everything a pause does but the check and the pop-up.
    void pauseSteps();
    /// Puts the quit pop-up up in place of whatever is on show, pausing first if play has gone on.
    void bringUpQuitPopUp();
    void storeSkillReached();

    QB_PopUpManager* m_pPopUpManager = nullptr; // a child
    Callback m_fnReplay, m_fnResume, m_fnQuitToHome, m_fnPause, m_fnHowToPlay;
    eng::Sprite* m_pDimmer = nullptr; // a child
    eng::Ptr<eng::Layer> m_pDetailsView;
    bool m_bPlayHasBegun = false; // the game has been seen playing since the layer was made
};
