#pragma once
/// Vizu Dizo's scene and layer: a few settings on the kit. The scene asks for the attempt number at once and,
/// after the countdown, writes the first-launch settings, lets play begin and builds the layer and the
/// heads-up layer; the layer draws the top bar over everything, runs the 1 ms tick (scheduled before the
/// play manager exists), makes the play manager and posts the start event. It takes no touches itself: the
/// options are buttons.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::vizudizo {

class MT_GamePlayManager;

class MT_GameScene : public kit::GameScene {
public:
    MT_GameScene();
};

class MT_GameLayer : public kit::GameLayer {
public:
    static constexpr int kTopBarZ = 12;

    MT_GameLayer();
    MT_GamePlayManager* getGameManagerPtr() const;
};

} // namespace quibbet::vizudizo
