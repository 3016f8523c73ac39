#pragma once
/// Vuzur Idod's scene and layer, on the kit. After the countdown the scene fetches the attempt number,
/// lets play begin, writes the first-launch settings and builds the layer and the heads-up layer. The layer
/// draws the top bar, claims (and swallows) a touch anywhere while play is on and hands it to the manager
/// as a tap, makes the manager and ticks it once a displayed frame.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::vuzuridod {

class CW_GamePlayManager;

class CW_GameScene : public kit::GameScene {
public:
    CW_GameScene();
};

class CW_GameLayer : public kit::GameLayer {
public:
    CW_GameLayer();
    CW_GamePlayManager* getGamePlayManager() const;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onPause() override;
    void onResume() override;
};

} // namespace quibbet::vuzuridod
