#pragma once
/// Zozar Evizi's scene and layer, on the kit. After the countdown the scene writes the first-launch
/// settings and builds the layer and the heads-up layer; the layer draws the top bar, listens to touches
/// (it claims a touch only while play is on and hands it to the play manager), makes the manager, runs the
/// 1 ms tick and posts the start event.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::zozarevizi {

class TT_GamePlayManager;

class TT_GameScene : public kit::GameScene {
public:
    TT_GameScene();
};

class TT_GameLayer : public kit::GameLayer {
public:
    TT_GameLayer();
    /// Keeps a two-player heads-up layer and, when there is one, registers this layer's replay, resume and
    /// menu handlers with it. Nothing in the game flow calls it.
    void setMulHudLayerPtr(QB_MulHudOwner* layer);
    QB_MulHudOwner* mulHudLayer() const { return m_pMulHudLayer; }
    TT_GamePlayManager* getGamePlayManager() const;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    QB_MulHudOwner* m_pMulHudLayer = nullptr; // not held
};

} // namespace quibbet::zozarevizi
