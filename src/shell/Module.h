#pragma once
/// The module's entry points that every host (phone, desktop, test driver) calls.

namespace quibbet {

/// Starts the module: settings, content and the first scene. Called once, after the host has set the
/// frame size, the packaged and writable folders and its host interface.
void launch();
/// The app left the screen or came back to it.
void enterBackground();
void enterForeground();

/// What a host may look at: the game state (0 not playing, 1 playing, 2 over) and the current score.
int gameState();
int currentScore();

} // namespace quibbet
