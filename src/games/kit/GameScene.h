#pragma once
/// The scene every game runs in, and the way it starts: screen name, background, the get-ready countdown
/// and, when it has run (or at once, for the games that build under the countdown), the game's first-launch
/// settings, its game layer and its heads-up layer. What differs between games is the values of
/// `SceneSettings`; a game's scene is its constructor:
///
///     AN_GameScene::AN_GameScene() : GameScene({.screenSuffix = "_GamePlay", .firstLaunchKey = "IS_AN_FIRSTLAUNCH",
///     ...}) {}
///
/// Times are seconds.

#include "engine/Scene.h"
#include "engine/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QB_HudLayer;

namespace quibbet::kit {

class GameLayer;

/// The steps of a scene's start, named so that a game can list them in its own order.
enum class Step {
    AttemptNumber,  ///< me_lAttemptNum := the host's attempt number
    FirstLaunch,    ///< InitializingObjectsOnFirstLaunch()
    RemoveBackdrop, ///< the countdown's backdrop goes
    Playing,        ///< game state 1 (never while a pop-up is open)
    BuildLayers,    ///< game layer, heads-up layer, setHudLayerPtr
    Reveal,         ///< the white reveal
    AnyReveal,      ///< the white reveal, or the shrinking one when me_bIsReveseRipple is set
    StartTick,      ///< the layer's 1 ms update, for games whose scene schedules it
    SetFlags,       ///< the settings bools of `flagsOn` := true
};

struct SceneSettings {
    /// Appended to the analytics name; "MP_" goes in front in a two-player round.
    std::string screenSuffix = "_GamePlay";
    /// The suffix joins the analytics name itself, which is then posted as it stands, with no "MP_".
    bool suffixOnName = false;
    eng::Color4B background{250, 250, 250, 250};
    bool gradientBackground = false;
    /// The gradient's end colour; without it the gradient ends in `background` too.
    std::optional<eng::Color4B> gradientEnd;
    /// Picture sheets loaded first, in this order; the scene holds them while it lives.
    std::vector<std::string> sheets;
    /// Fonts the game draws with later on, loaded one a step from the first step after the constructor, so
    /// that the step that first shows them does not carry their loading too.
    std::vector<std::string> fonts;
    /// The first-launch flag; while it is false the first launch sets it, writes `firstLaunchInts` in order
    /// and calls `initialiseProgress` (the game's progress document at zero).
    std::string firstLaunchKey;
    std::vector<std::pair<std::string, int>> firstLaunchInts;
    void (*initialiseProgress)() = nullptr;
    /// The progress document is written before `firstLaunchInts` rather than after them.
    bool progressBeforeInts = false;
    /// Settings ints of the first launch written after the progress document, whatever the order above.
    std::vector<std::pair<std::string, int>> intsAfterProgress;
    /// Steps run in the constructor before the countdown starts (a game that fetches its attempt number first).
    std::vector<Step> beforeCountdown;
    /// Steps run in the constructor, after the countdown has started (games that build at once list
    /// FirstLaunch and BuildLayers here).
    std::vector<Step> atOnce;
    /// Steps run at 3.5 s, in order.
    std::vector<Step> afterCountdown{Step::Playing,        Step::AttemptNumber, Step::FirstLaunch,
                                     Step::RemoveBackdrop, Step::BuildLayers,   Step::Reveal};
    int layerZ = 1;
    int hudZ = 1;
    /// The heads-up layer shows its question-counter box.
    bool hudSetBox = true;
    /// Settings bools set to false once the layers are built.
    std::vector<std::string> falseAfterLayers;
    /// Settings bools set to true at the SetFlags step (a game's own input lock, say).
    std::vector<std::string> flagsOn;
    /// The game's layer and a new scene of the same game (for Restart).
    std::function<eng::Ptr<GameLayer>()> makeLayer;
    std::function<eng::Ptr<eng::Scene>()> makeScene;
};

class GameScene : public eng::Scene {
public:
    static constexpr float kCountdownSeconds = 3.5f;

    explicit GameScene(SceneSettings settings);
    ~GameScene() override;

    /// The end of the countdown.
    void gameLayer_calling();
    void InitializingObjectsOnFirstLaunch();

    GameLayer* gameLayer() const { return m_pGameLayer; }
    QB_HudLayer* hudLayer() const { return m_pHudLayer; }
    const SceneSettings& settings() const { return settings_; }

    void onEnter() override;

private:
    void run(Step step);
    /// Leaves for the host's home when the round could not be composed; true when it did.
    bool leaveIfNoRound();

    SceneSettings settings_;
    GameLayer* m_pGameLayer = nullptr; // children of the scene
    QB_HudLayer* m_pHudLayer = nullptr;
    bool leaving_ = false;
};

/// Sets the game state to playing unless a pop-up of the heads-up layer is open or the game is over.
/// Every delayed step that lets play go on goes through this.
void enterPlay(QB_HudLayer* hud);

} // namespace quibbet::kit
