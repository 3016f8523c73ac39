#pragma once
/// The how-to-play pages opened from a running game: a scene pushed over the game's scene, holding the same
/// pager as the page before a game. It never starts a scene and never calls the host; it ends by popping
/// itself (back button, Continue on the last page, or any key released while no game is being played),
/// which returns the player to the game. The game layer's own pause is left as the page found it.

#include "howtoplay/InstructionPager.h"

namespace quibbet::howto {

class QB_Instruction : public InstructionPager {
public:
    /// `gameLayer` is the running game's layer; the game scene under this page holds it.
    explicit QB_Instruction(eng::Layer* gameLayer);
    static eng::Ptr<QB_Instruction> create(eng::Layer* gameLayer);

    void OnBackButtonPressed() override;
    void onKeyPressed() {}
    void onKeyReleased();

    // The in-game page's twins of the switch (no path calls them).
    void GameAction();
    void GameActionAfterRipple() { GameAction(); }
    void GameActionForMultiplayer() { GameAction(); }

    bool isClosing() const { return closing_; }

protected:
    void onLastPageTapped() override { close(); }
    void afterForwardMove() override;
    void startGameScene() override { GameAction(); }

private:
    /// Back to the game, once: more closing inputs in the same step would pop the game's scene too.
    void close();

    eng::Weak<eng::Layer> gameLayer_;
    bool gameLayerWasPaused_ = false;
    bool closing_ = false;
};

class QB_InstructionScene : public eng::Scene {
public:
    explicit QB_InstructionScene(eng::Layer* gameLayer);
    static eng::Ptr<QB_InstructionScene> create(eng::Layer* gameLayer);
    QB_Instruction* page() const { return page_.get(); }

private:
    eng::Ptr<QB_Instruction> page_;
};

} // namespace quibbet::howto
