#pragma once
/// Voroduve Zevev's scene and layer, on the kit. After the countdown the scene fetches the attempt number,
/// writes the first-launch settings and builds the layer and the heads-up layer; the layer draws the top
/// bar, makes the play manager, runs the 1 ms tick and posts the start event. Its pause and resume set the
/// game state themselves.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::voroduvezevev {

class RG_GamePlayManager;

class RG_GameScene : public kit::GameScene {
public:
    RG_GameScene();
};

class RG_GameLayer : public kit::GameLayer {
public:
    RG_GameLayer();
    RG_GamePlayManager* getGameManagerPtr() const;

    void onPause() override;
    void onResume() override;
};

} // namespace quibbet::voroduvezevev
