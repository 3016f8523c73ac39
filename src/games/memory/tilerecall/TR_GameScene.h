#pragma once
/// Daza Rarozo's scene and layer: a few settings on the kit. The scene asks for the attempt number at once
/// and, after the countdown, writes the first-launch settings, lets play begin and builds the layer and the
/// heads-up layer; the layer draws the top bar, runs the 1 ms tick, makes the play manager and posts the
/// start event. It takes no touches itself: the tiles are buttons.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::tilerecall {

class TR_GamePlayManager;

class TR_GameScene : public kit::GameScene {
public:
    TR_GameScene();
};

class TR_GameLayer : public kit::GameLayer {
public:
    TR_GameLayer();
    TR_GamePlayManager* getGameManagerPtr() const;
};

} // namespace quibbet::tilerecall
