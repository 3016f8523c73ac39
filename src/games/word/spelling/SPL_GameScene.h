#pragma once
/// Spelling's scene and layer, a few settings on the kit. The scene builds its layer (whose play manager
/// composes the round) and the heads-up layer only once the countdown has run; the layer runs its own 1 ms
/// tick and hands every touch to the manager, which watches for CONTINUE on the tips panel.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::spelling {

class SPL_GamePlayManager;

class SPL_GameScene : public kit::GameScene {
public:
    SPL_GameScene();
};

class SPL_GameLayer : public kit::GameLayer {
public:
    SPL_GameLayer();
    SPL_GamePlayManager* getGameManagerPtr() const;

    bool onTouchBegan(const eng::Touch& touch) override;
};

} // namespace quibbet::spelling
