#pragma once
/// The game-id switch: which scene a game id opens. The switch itself (id -> scene class name) is fixed
/// here; each game's scene factory is registered by its class name when the game arrives, in the one file
/// that names every game (GameTable.cpp). Only the engine is included, so the how-to-play pages and the
/// hosts can ask for a game without knowing any.

#include "engine/Scene.h"

#include <functional>
#include <string>
#include <string_view>

namespace quibbet::games {

using SceneFactory = std::function<eng::Ptr<eng::Scene>()>;

/// The tables of the switch. `Main` is the one every path uses; the other two are twins that the pages
/// offer and no path calls.
enum class Switch {
    Main,
    /// Ids 2 to 33 only, with the word-duel scene for ids 22, 27 and 28.
    Multiplayer,
    /// The in-game page's own table: id 5 opens the RizEro scene, id 8 has no row.
    InGamePage,
};

/// The scene class name of a game id under a switch; empty when the id has no row.
std::string_view sceneName(int gameId, Switch table = Switch::Main);

/// Makes a scene class known by name (a game's scene, or a stand-in in a test). A later registration of the
/// same name replaces the earlier one, which is returned; an empty factory removes it.
SceneFactory registerScene(std::string_view sceneName, SceneFactory factory);
bool hasScene(std::string_view sceneName);

/// A new scene for the game id, or null when the id has no row or its game's scene has not been
/// registered (said once on the debug output, since that means a game is missing from the build).
eng::Ptr<eng::Scene> createScene(int gameId, Switch table = Switch::Main);

} // namespace quibbet::games
