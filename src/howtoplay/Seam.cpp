// The pages' ways to the transit scene, the module's button, the catalogue and the ripple.

#include "howtoplay/Seam.h"

#include "engine/Platform.h"

#include "frame/QB_RippleAnimator.h"
#include "progress/StatsManager.h"
#include "shell/CMenuItemImage.h"
#include "shell/MediationScene.h"

namespace quibbet::howto::seam {

// Turns the pages' requests into calls on the shell, progress and frame modules, and keeps no
// state of its own. The two scene makers differ only in the flags given to MediationScene, and
// they just build the scene: the caller must hand it to the director. The other functions forward
// to a factory or a singleton.
eng::Ptr<eng::Scene> homeScene() { return eng::make<MediationScene>(true); }

eng::Ptr<eng::Scene> backScene() { return eng::make<MediationScene>(false, true); }

eng::Ptr<eng::MenuItem> button(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected,
                               eng::MenuItem::Callback callback, eng::Vec2 pressOffset) {
    return CMenuItemImage::create(std::move(normal), std::move(selected), std::move(callback), pressOffset);
}

void fetchThemeColours() { StatsManager::getInstance()->fetchGameColorUnderSkill(); }

int skillOfGame(int gameId) { return StatsManager::getInstance()->fetchSkillId(gameId); }

std::string nameOfGame(int gameId) { return StatsManager::getInstance()->fetchGameName(gameId); }

// The size is split and the parent goes last: a 200 by 80 button passes 200, 80, centre, touched,
// parent.
void ripple(eng::Node* parent, eng::Size size, eng::Vec2 centre, eng::Vec2 touched) {
    QB_RippleAnimator::getInstance()->createRipple(size.width, size.height, centre, touched, parent);
}

} // namespace quibbet::howto::seam
