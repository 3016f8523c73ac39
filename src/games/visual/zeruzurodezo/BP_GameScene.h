#pragma once
/// Zeruz Urodezo's scene and layer: a few settings on the kit. The scene builds the layer, the play manager
/// and the heads-up layer at once, under the countdown; the tick starts when the countdown ends. The layer
/// draws the top bar, makes the manager and posts the start event; the top views take their own taps.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::zeruzurodezo {

class BP_GameManager;

class BP_GameScene : public kit::GameScene {
public:
    BP_GameScene();
};

class BP_GameLayer : public kit::GameLayer {
public:
    BP_GameLayer();
    BP_GameManager* getGamePlayManager() const;
};

} // namespace quibbet::zeruzurodezo
