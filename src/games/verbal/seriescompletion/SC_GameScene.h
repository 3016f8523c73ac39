#pragma once
/// Series Completion's scene and layer (game ids 32 and 35 alike): a few settings on the kit. The scene loads
/// the picture sheets on a gradient and builds the layer and the heads-up layer after the countdown; the
/// layer draws the top bar, posts the start event, runs the 1 ms tick and makes the play manager.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::seriescompletion {

class SC_GamePlayManager;

class SC_GameScene : public kit::GameScene {
public:
    SC_GameScene();
};

class SC_GameLayer : public kit::GameLayer {
public:
    SC_GameLayer();
    SC_GamePlayManager* getGamePlayManager() const;
};

} // namespace quibbet::seriescompletion
