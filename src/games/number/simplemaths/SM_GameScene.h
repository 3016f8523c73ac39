#pragma once
/// Zarade Verid's scene and layer. When the countdown has run, the scene builds the layer, which makes the
/// play manager (it composes the round and shows the first question), then the keypad, then the top bar,
/// and posts the start event; the layer runs its own 1 ms update. Touches are claimed and go nowhere: the
/// keypad's buttons take their own.

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

namespace quibbet::simplemaths {

class SM_GamePlayManager;
class SM_KeyBoardManager;

class SM_GameScene : public kit::GameScene {
public:
    SM_GameScene();
};

class SM_GameLayer : public kit::GameLayer {
public:
    SM_GameLayer();
    ~SM_GameLayer() override;

    SM_GamePlayManager* getGameManagerPtr() const;
    /// Null while the play manager is being built.
    SM_KeyBoardManager* getKeyboardManagerPtr() const { return m_pKeyboardManager.get(); }

    void CreateTopbar();
    /// The resume, without the debug line the other games print.
    void onResume() override;

private:
    eng::Ptr<SM_KeyBoardManager> m_pKeyboardManager;
};

} // namespace quibbet::simplemaths
