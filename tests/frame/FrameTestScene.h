#pragma once
// A stand-in game for the frame: a scene that runs the countdown and, when play starts, carries a layer
// with the heads-up layer's five handlers (each only noted down) and the heads-up layer itself.

#include "frame/QB_HudLayer.h"
#include "frame/QB_RippleAnimator.h"

#include "engine/Scene.h"

#include <string>
#include <vector>

namespace frametest {

/// What the stand-in game's handlers were asked to do, in order: "pause", "replay", "resume", "quit",
/// "howto". Shared by every scene of the stand-in, since replay makes a new one.
std::vector<std::string>& handlerCalls();

struct GameOptions {
    bool setBox = false;
    /// Build the heads-up layer with the scene, under the countdown, as some games do.
    bool earlyHud = false;
};

class DummyGameLayer : public eng::Layer {
public:
    explicit DummyGameLayer(GameOptions options) : options_(options) {}
    void attach(QB_HudLayer* hud);

private:
    GameOptions options_;
};

class FrameTestScene : public eng::Scene {
public:
    static constexpr float kPlayStarts = 3.5f;
    explicit FrameTestScene(GameOptions options = {});
    QB_HudLayer* hud() const { return hud_; }
    DummyGameLayer* layer() const { return layer_; }

private:
    void startPlay();
    void addHud();
    GameOptions options_;
    QB_HudLayer* hud_ = nullptr;
    DummyGameLayer* layer_ = nullptr;
};

} // namespace frametest
