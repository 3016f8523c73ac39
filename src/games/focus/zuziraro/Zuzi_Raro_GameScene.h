#pragma once
/// Zuzi Raro's scene and layer: a few settings on the kit. The scene builds everything at once, under the
/// get-ready countdown: the first-launch settings, the attempt number, the layer with its play manager and the
/// heads-up layer. After the countdown the backdrop goes, the reveal runs, play begins and the 1 ms tick starts.
/// The layer forwards the swipe to the manager in its own coordinates.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::zuziraro {

class Zuzi_Raro_GamePlayManager;

class Zuzi_Raro_GameScene : public kit::GameScene {
public:
    Zuzi_Raro_GameScene();
};

class Zuzi_Raro_GameLayer : public kit::GameLayer {
public:
    Zuzi_Raro_GameLayer();
    Zuzi_Raro_GamePlayManager* getGamePlayManager() const;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch&) override {}
};

} // namespace quibbet::zuziraro
