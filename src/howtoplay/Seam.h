#pragma once
/// What the how-to-play pages need from beside and above them: the transit scene and the module's button
/// (shell), the theme colours and the games catalogue (progress), and the touch ripple (frame). The pages
/// reach those through this one header, so that Seam.cpp is the only file of the folder that names them.

#include "engine/Menu.h"
#include "engine/Scene.h"

#include <functional>
#include <string>

namespace quibbet::howto::seam {

/// A transit scene that sends the player to the host's home screen when it runs.
eng::Ptr<eng::Scene> homeScene();
/// A transit scene that asks the host to go back when it runs (sounds stop first when they are on).
eng::Ptr<eng::Scene> backScene();

/// The module's button: two pictures, a callback, and extra parts that sink by `pressOffset` while held.
eng::Ptr<eng::MenuItem> button(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected,
                               eng::MenuItem::Callback callback, eng::Vec2 pressOffset);

/// The host's theme colours into the colour globals.
void fetchThemeColours();
/// The games catalogue's skill number and name of a game.
int skillOfGame(int gameId);
std::string nameOfGame(int gameId);

/// The touch ripple over a button of the given size, centred at `centre`, from the touched point.
void ripple(eng::Node* parent, eng::Size size, eng::Vec2 centre, eng::Vec2 touched);

} // namespace quibbet::howto::seam
