// Start-up of the module. For now the first scene is a plain page in the primary colour; the shell grows
// the rest of the launch here.

#include "shell/Module.h"

#include "engine/Director.h"
#include "engine/Settings.h"

namespace quibbet {

void launch() {
    auto scene = eng::Scene::create();
    scene->addChild(eng::ColorLayer::create({63, 81, 181, 255}));
    eng::Director::get().runScene(scene);
}

void enterBackground() {
    eng::Director::get().stopAnimation();
    eng::settings::flush();
}

void enterForeground() { eng::Director::get().startAnimation(); }

// No game runs yet: nothing is being played and nothing has been scored.
int gameState() { return 0; }
int currentScore() { return 0; }

} // namespace quibbet
