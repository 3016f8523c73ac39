#pragma once
/// The desktop host's own screens, drawn with the engine in the module's design space: the list of games by
/// skill (with a line on the last game; dragged or wheeled, and back where it was after a game), the hand-over
/// between two players, and toasts over whatever runs.

#include "Catalogue.h"
#include "DesktopInterfaceManager.h"

#include "engine/Label.h"
#include "engine/RenderQueue.h"
#include "engine/Scene.h"

#include <functional>

namespace desktop {

class DesktopScreens : public Screens {
public:
    /// `pick` starts a game; `leave` ends the program (the back key on the list).
    DesktopScreens(const Catalogue& catalogue, std::function<void(int game)> pick, std::function<void()> leave);

    void showList(const std::string& headline, const std::string& detail) override;
    void showNextTurn(const std::string& headline, const std::string& detail, std::function<void()> go) override;
    void showToast(const std::string& text) override;

    /// The list scene, made afresh, scrolled to where it was when the last game was picked from it.
    eng::Ptr<eng::Scene> makeList(const std::string& headline, const std::string& detail);

    /// Draws the toast, if one is showing, over the frame; `seconds` is the time since the last call.
    void drawOverlay(eng::RenderQueue& queue, float seconds);

private:
    const Catalogue& catalogue_;
    std::function<void(int)> pick_;
    std::function<void()> leave_;
    eng::Ptr<eng::Node> toast_;
    eng::Ptr<eng::Label> toastLabel_;
    eng::Ptr<eng::Node> toastBack_;
    float toastAge_ = -1;  // seconds shown; negative when none
    float listOffset_ = 0; // the list's scroll offset when a game was last picked from it, design units
    int pickedGame_ = 0;   // that game
};

} // namespace desktop
