#pragma once
/// Conversions' scene and layer. The scene builds the layer (whose play manager composes every round and
/// shows the first tile) and the heads-up layer at once, under the countdown; when the countdown ends play
/// begins and the layer's 1 ms update starts. The layer draws the top bar and hands touches to the manager
/// while the game is being played.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::conversions {

class CON_GamePlay;

class CON_GameScene : public kit::GameScene {
public:
    CON_GameScene();
};

class CON_GameLayer : public kit::GameLayer {
public:
    CON_GameLayer();

    CON_GamePlay* getGamePlayMngr() const;
    eng::Sprite* topBar() const { return m_pTopBar; }

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
};

} // namespace quibbet::conversions
