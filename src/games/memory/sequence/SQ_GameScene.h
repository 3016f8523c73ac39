#pragma once
/// Sequence's scene and layer: a few settings on the kit. After the countdown the scene takes the attempt
/// number, removes the countdown's backdrop, lets play begin, writes the first-launch settings and builds
/// the layer and the heads-up layer. The layer draws the top bar, makes the play manager, holds play until
/// the heads-up layer is attached, runs the 1 ms tick and posts the start event.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::sequence {

class SQ_GamePlayManager;

class SQ_GameScene : public kit::GameScene {
public:
    SQ_GameScene();
};

class SQ_GameLayer : public kit::GameLayer {
public:
    SQ_GameLayer();
    /// Keeps a two-player heads-up layer and, when there is one, registers this layer's replay, resume and
    /// menu handlers with it. Nothing in the game flow calls it.
    void setHudLayerPtrMul(QB_MulHudOwner* layer);
    QB_MulHudOwner* mulHudLayer() const { return m_pMulHudLayer; }
    SQ_GamePlayManager* getGamePlayManager() const;

private:
    QB_MulHudOwner* m_pMulHudLayer = nullptr; // not held
};

} // namespace quibbet::sequence
