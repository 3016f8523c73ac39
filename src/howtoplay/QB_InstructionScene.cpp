// The page opened from a running game.

#include "howtoplay/QB_InstructionScene.h"

#include "games/GameTable.h"
#include "howtoplay/Seam.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Director.h"

namespace quibbet::howto {

// Runs the how-to-play pager over a paused or running game and gives the game back unchanged. The
// constructor notes whether the game layer was paused before it sets the globals and builds the
// view. The back button, a tap on the last page and a key release then all meet in close(), where
// closing_ lets just the first of them pop the scene. The layer is held weakly, so every use of it
// first checks that it still exists.
QB_Instruction::QB_Instruction(eng::Layer* gameLayer)
    : InstructionPager({.backPressedTint = me_eWSecondaryColor, .inGame = true}), gameLayer_(gameLayer),
      gameLayerWasPaused_(gameLayer && gameLayer->isPaused()) {
    listenForTouches();
    auto keys = eng::KeyListener::create();
    keys->onPressed = [this](eng::KeyCode) { onKeyPressed(); };
    keys->onReleased = [this](eng::KeyCode) { onKeyReleased(); };
    addKeyListener(keys);
    if (me_bIsMultiplayer)
        me_eiSkill = seam::skillOfGame(me_eiGame);
    // Stays set after the page is gone, until the next page before a game.
    me_bHowtoPlayback = true;
    seam::fetchThemeColours();
    me_estrgameName = seam::nameOfGame(me_eiGame);
    addBackground();
    createTopBar();
}

eng::Ptr<QB_Instruction> QB_Instruction::create(eng::Layer* gameLayer) { return eng::make<QB_Instruction>(gameLayer); }

void QB_Instruction::close() {
    if (closing_)
        return;
    closing_ = true;
    // A layer that was paused before the page opened is paused again, and one that was running
    // resumes. If the layer is gone, only the pop remains.
    if (eng::Layer* layer = gameLayer_.get())
        gameLayerWasPaused_ ? layer->pause() : layer->resume();
    eng::Director::get().popScene();
}

void QB_Instruction::afterForwardMove() {
    // close() has already put the layer's pause state back; pausing after that would return the
    // player to a frozen game.
    if (closing_)
        return;
    if (eng::Layer* layer = gameLayer_.get())
        layer->pause();
}

void QB_Instruction::OnBackButtonPressed() {
    playTap();
    close();
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
}

void QB_Instruction::onKeyReleased() {
    // While the state is GameStatePlaying the key is ignored, here and in
    // QB_INSWidg::onKeyReleased alike.
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        close();
}

void QB_Instruction::GameAction() {
    seam::fetchThemeColours();
    // A null scene leaves the current one in place.
    if (auto scene = games::createScene(me_eiGame, games::Switch::InGamePage))
        eng::Director::get().replaceScene(scene);
}

QB_InstructionScene::QB_InstructionScene(eng::Layer* gameLayer) : page_(QB_Instruction::create(gameLayer)) {
    addChild(page_);
}

eng::Ptr<QB_InstructionScene> QB_InstructionScene::create(eng::Layer* gameLayer) {
    return eng::make<QB_InstructionScene>(gameLayer);
}

} // namespace quibbet::howto
