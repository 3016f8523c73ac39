// The pages' ways to the transit scene, the module's button, the catalogue and the ripple.
//
// Until the frame's ripple arrives in this build, the pages go without it.

#include "howtoplay/Seam.h"

#include "engine/Platform.h"

#include "progress/StatsManager.h"
#include "shell/CMenuItemImage.h"
#include "shell/MediationScene.h"

#if __has_include("frame/QB_RippleAnimator.h")
#include "frame/QB_RippleAnimator.h"
#define QB_HAVE_RIPPLE 1
#endif

namespace quibbet::howto::seam {

eng::Ptr<eng::Scene> homeScene() { return eng::make<MediationScene>(true); }

eng::Ptr<eng::Scene> backScene() { return eng::make<MediationScene>(false, true); }

eng::Ptr<eng::MenuItem> button(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected,
                               eng::MenuItem::Callback callback, eng::Vec2 pressOffset) {
    return CMenuItemImage::create(std::move(normal), std::move(selected), std::move(callback), pressOffset);
}

void fetchThemeColours() { StatsManager::getInstance()->fetchGameColorUnderSkill(); }

int skillOfGame(int gameId) { return StatsManager::getInstance()->fetchSkillId(gameId); }

std::string nameOfGame(int gameId) { return StatsManager::getInstance()->fetchGameName(gameId); }

void ripple(eng::Node* parent, eng::Size size, eng::Vec2 centre, eng::Vec2 touched) {
#ifdef QB_HAVE_RIPPLE
    QB_RippleAnimator::createRipple(size.width, size.height, centre, touched, parent);
#else
    (void)parent, (void)size, (void)centre, (void)touched;
#endif
}

} // namespace quibbet::howto::seam
