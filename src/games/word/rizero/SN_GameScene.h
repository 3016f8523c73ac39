#pragma once
/// RizEro's scene and layer, a few settings on the kit. The scene builds its layer (whose play manager
/// composes the round and slides in the first sentence) and the heads-up layer at once, under the countdown;
/// after the countdown only the 1 ms tick starts. No game id opens this scene; it is reached by its own
/// restart once it runs. The layer passes touches to the explanation panel.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::rizero {

class SN_GamePlayManager;

class SN_GameScene : public kit::GameScene {
public:
    SN_GameScene();
};

class SN_GameLayer : public kit::GameLayer {
public:
    SN_GameLayer();
    SN_GamePlayManager* getGameManagerPtr() const;

    bool onTouchBegan(const eng::Touch& touch) override;
    /// Leaving for home posts nothing in this game.
    void onMenu() override {}
};

} // namespace quibbet::rizero
