#pragma once
/// Largest's scene and layer. The scene builds the layer and the heads-up layer under the countdown, so the
/// play manager composes the round at once; its tick starts when the countdown is over. The layer draws the
/// top bar, makes the manager and posts the start event.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::largest {

class Largest_GamePlayManager;

class Largest_GameScene : public kit::GameScene {
public:
    Largest_GameScene();
};

class Largest_GameLayer : public kit::GameLayer {
public:
    Largest_GameLayer();
    Largest_GamePlayManager* getGamePlayManager() const;
};

} // namespace quibbet::largest
