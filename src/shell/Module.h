#pragma once
/// The module's entry points that every host (phone, desktop, test driver) calls, on the engine's main
/// thread.

#include <string>

namespace quibbet {

/// The title of the window where a host makes one.
inline constexpr const char* kWindowTitle = "Ornaveil";

/// Starts the module: the design space and scale factor, settings defaults, catalogues, translations and the
/// first scene. Called once, after the host has set the frame size, the packaged and writable folders and its
/// host interface.
void launch();
/// The app left the screen or came back to it: the engine stops and starts, the analytics clocks pause.
void enterBackground();
void enterForeground();

/// What a host may look at: the game state (0 not playing, 1 playing, 2 over) and the current score.
int gameState();
int currentScore();

/// Puts the module back to the state of a fresh process: globals, game state, clocks, translations and
/// whatever the subsystems registered. For hosts that run the module more than once in one process (tests).
void resetModule();

// --- What the host calls (the native methods of the host class) ------------------------------------------------
/// Starts a game by id, with the skill id, the game's name and the two-player flag.
void startGame(int game, int skill, const std::string& name, bool multiplayer);
/// Composes a two-player round of a game from the host's text (its leading number is the reference score)
/// and answers its document. An id without a round creator answers the previous document; a round that
/// could not be composed answers "".
std::string retrieveMultiplayerGameData(int game, const std::string& text);
/// Switches sound effects on or off, for this game and the next ones.
void enableGameSounds(bool on);
/// Does nothing.
void showNotificationQuitDialog();

} // namespace quibbet
