#pragma once
/// Verbal Odd One Out's scene and layer: a few settings on the kit. The scene loads no picture sheets (the
/// option pictures are files of their own) and builds the layer and the heads-up layer after the countdown;
/// the layer listens to touches (it takes no part in play and prints where a touch ended), runs the 1 ms
/// tick, posts the start event, makes the play manager and draws the top bar. Ids 31 and 36 both open it.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::oddoneout {

class VO_GamePlayManager;

class VO_GameScene : public kit::GameScene {
public:
    VO_GameScene();
};

class VO_GameLayer : public kit::GameLayer {
public:
    VO_GameLayer();
    VO_GamePlayManager* getGameManagerPtr() const;

    void onTouchEnded(const eng::Touch& touch) override;
    /// Offered but not on any path; does nothing.
    void onBackButtonPressed() {}

private:
    /// The top bar; this game's name for it.
    void CreateKeyBoardandLetterBg() { CreateTopBar(); }
};

} // namespace quibbet::oddoneout
