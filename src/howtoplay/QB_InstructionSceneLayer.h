#pragma once
/// The how-to-play page between the host's start of a game and the game. The transit scene adds it; it
/// either skips itself at once (seen before, and the host does not ask for it) and starts the game's scene,
/// or shows the pager. Continue on the last page starts the game's scene through the game-id switch; the
/// back button and a "FROM_LINKS" request from outside hand control back to the host.

#include "howtoplay/InstructionPager.h"

class MediationScene;

namespace quibbet::howto {

class QB_InstructionSceneLayer : public InstructionPager {
public:
    explicit QB_InstructionSceneLayer(MediationScene* transit);
    static eng::Ptr<QB_InstructionSceneLayer> create(MediationScene* transit);

    /// Locks the page, then asks the switch for the game's scene.
    void GameAction();
    /// The same without the lock, for a skipped page.
    void GameActionAfterRipple();
    /// The two-player twin of the switch (no path calls it).
    void GameActionForMultiplayer();

    void OnBackButtonPressed() override;
    void onVideoButtonPressed() override;
    /// Every frame: a "FROM_LINKS" request goes back to the host.
    void OnUpdateFrame(float dt);

    bool isTouchLocked() const { return touchLock_; }

protected:
    void onLastPageTapped() override { GameAction(); }
    bool touchesLocked() const override { return touchLock_; }
    void startGameScene() override { GameAction(); }

private:
    [[maybe_unused]] MediationScene* transit_; // held, never read
    bool touchLock_ = false;
};

} // namespace quibbet::howto
