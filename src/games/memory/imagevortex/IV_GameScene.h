#pragma once
/// Vazer Aduzuz's scene and layer: a few settings on the kit. The scene loads the two picture sheets, asks
/// for the attempt number under the countdown and, when it has run, writes the first-launch settings and
/// builds the layers. The layer takes touches and hands them to the play manager.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::imagevortex {

class IV_GamePlayManager;

inline constexpr const char* kSheet1 = "ImageVotexPlist/IV_Images_Sheet1.plist";
inline constexpr const char* kSheet2 = "ImageVotexPlist/IV_Images_Sheet2.plist";

class IV_GameScene : public kit::GameScene {
public:
    IV_GameScene();
};

class IV_GameLayer : public kit::GameLayer {
public:
    IV_GameLayer();
    IV_GamePlayManager* getGamePlayManager() const;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
};

} // namespace quibbet::imagevortex
