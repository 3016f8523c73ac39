#pragma once
/// Zuvara Zud's scene and layer: a few settings on the kit. The scene fetches the attempt number under the
/// countdown; when it has run, the first-launch settings are written and the layer, its play manager and
/// the heads-up layer are built. The layer draws the top bar, listens to touches (taken only while the
/// game plays), makes the manager, starts the 1 ms tick and posts the start event. It replays at most once.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::zuvarazud {

class CS_GamePlay;

class CS_GameScene : public kit::GameScene {
public:
    CS_GameScene();
};

class CS_GameLayer : public kit::GameLayer {
public:
    CS_GameLayer();
    CS_GamePlay* getGamePlayMngr() const;

    /// Kept for callers of the layer; they change nothing.
    void setScore(int) {}
    void gameOver() {}

    void onReplay() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    int m_iReplayCount = 0;
};

} // namespace quibbet::zuvarazud
