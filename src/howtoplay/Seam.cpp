// The pages' ways to the transit scene, the module's button, the catalogue and the ripple.
//
// Until the catalogue and the ripple arrive in this build, the pages go without them: no theme colours are
// fetched (the globals keep what they hold), a game's skill reads 1 and its name empty, and no ripple shows.

#include "howtoplay/Seam.h"

#include "engine/Platform.h"

#include "shell/CMenuItemImage.h"
#include "shell/MediationScene.h"

#if __has_include("progress/StatsManager.h")
#include "progress/StatsManager.h"
#define QB_HAVE_STATS 1
#endif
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

void fetchThemeColours() {
#ifdef QB_HAVE_STATS
    StatsManager::getInstance()->fetchGameColorUnderSkill();
#endif
}

int skillOfGame(int gameId) {
#ifdef QB_HAVE_STATS
    return StatsManager::getInstance()->fetchSkillId(gameId);
#else
    (void)gameId;
    return 1;
#endif
}

std::string nameOfGame(int gameId) {
#ifdef QB_HAVE_STATS
    return StatsManager::getInstance()->fetchGameName(gameId);
#else
    (void)gameId;
    return "";
#endif
}

void ripple(eng::Node* parent, eng::Size size, eng::Vec2 centre, eng::Vec2 touched) {
#ifdef QB_HAVE_RIPPLE
    QB_RippleAnimator::createRipple(size.width, size.height, centre, touched, parent);
#else
    (void)parent, (void)size, (void)centre, (void)touched;
#endif
}

} // namespace quibbet::howto::seam
