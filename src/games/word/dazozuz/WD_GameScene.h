#pragma once
/// DazoZuz's scene and layer. The scene builds the layer, its play manager and the heads-up layer at once,
/// under the get-ready countdown, so that the first question is composed and shown beneath it; at 3.5 s it
/// clears the countdown, plays the reveal, lets play begin and starts the layer's 1 ms update. The layer
/// forwards touches in the layer's own coordinates to the manager while the game is being played.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::dazozuz {

class WD_GameManager;

class WD_GameScene : public kit::GameScene {
public:
    WD_GameScene();
};

class WD_GameLayer : public kit::GameLayer {
public:
    WD_GameLayer();
    WD_GameManager* getGameManagerPtr() const;

    void onPause() override;
    void onResume() override;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;
};

} // namespace quibbet::dazozuz
