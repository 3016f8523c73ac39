#pragma once
/// Vuzovedi Ruve's scene and layer, on the kit. After the countdown the scene fetches the attempt number,
/// lets play begin, writes the first-launch setting and builds the layer and the heads-up layer. The layer
/// draws the top bar, hands the manager each touch's start, moves and end in its own coordinates, and ticks
/// the manager once a displayed frame.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::vuzovediruve {

class TP_GamePlayManager;

class TP_GameScene : public kit::GameScene {
public:
    TP_GameScene();
};

class TP_GameLayer : public kit::GameLayer {
public:
    TP_GameLayer();

    TP_GamePlayManager* getGamePlayMngr() const;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
};

} // namespace quibbet::vuzovediruve
