#pragma once
/// Memory Sequence's scene and layer: a few settings on the kit. After the countdown the scene takes the
/// attempt number, removes the countdown's backdrop, lets play begin, writes the first-launch settings and
/// builds the layer and the heads-up layer. The layer draws the top bar, makes the play manager (which lays
/// out the first round at once), runs the 1 ms tick and posts the start event.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::memorysequence {

class MSQ_GamePlayManager;

class MSQ_GameScene : public kit::GameScene {
public:
    MSQ_GameScene();
};

class MSQ_GameLayer : public kit::GameLayer {
public:
    MSQ_GameLayer();
    MSQ_GamePlayManager* getGamePlayManager() const;
};

} // namespace quibbet::memorysequence
