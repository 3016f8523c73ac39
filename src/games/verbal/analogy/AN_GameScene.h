#pragma once
/// Analogy's scene and layer: a few settings on the kit. The scene loads the picture sheets and builds the
/// layer and the heads-up layer after the countdown; the layer listens to touches (it takes no part in
/// play), runs the 1 ms tick, posts the start event, makes the play manager and draws the top bar.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::analogy {

class AN_GamePlayManager;

class AN_GameScene : public kit::GameScene {
public:
    AN_GameScene();
};

class AN_GameLayer : public kit::GameLayer {
public:
    AN_GameLayer();
    AN_GamePlayManager* getGameManagerPtr() const;
};

} // namespace quibbet::analogy
