#pragma once
/// The sentence-error game's scene and layer: a few settings on the kit. Unlike the other verbal games the
/// scene builds its layer (with the play manager, which composes the game and lays out the first round) and
/// the heads-up layer at once, under the countdown; after the countdown only the layer's 1 ms tick starts.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::errors {

class Errors_GamePlayManager;

class Errors_GameScene : public kit::GameScene {
public:
    Errors_GameScene();
};

class Errors_GameLayer : public kit::GameLayer {
public:
    Errors_GameLayer();
    Errors_GamePlayManager* getGamePlayManager() const;
};

} // namespace quibbet::errors
