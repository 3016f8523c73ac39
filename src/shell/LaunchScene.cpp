// The first scene and the one-time launch initialisation.

#include "shell/LaunchScene.h"

#include "engine/Director.h"
#include "engine/Settings.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"
#include "shell/MediationScene.h"
#include "shell/Seams.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kScoredGames = 35;  // score keys exist for ids 1 to 35
constexpr int kSkilledGames = 36; // previous-skill keys for ids 1 to 36

// The format must take exactly one int: "PREV_SKILL_%d" with 7 gives "PREV_SKILL_7".
std::string keyWithId(const char* format, int id) {
    char key[64];
    std::snprintf(key, sizeof key, format, id);
    return key;
}

// Owns the instance, while m_PtrQB_Initailizations is a plain pointer to the same object; the two
// must change together.
eng::Ptr<QB_Initailizations>& instanceSlot() {
    static eng::Ptr<QB_Initailizations> slot;
    return slot;
}

// The comma expression registers the hook during static initialisation and yields true. The hook
// clears owner and pointer, so the next getInstance builds a new instance and runs the
// initialisation again.
const bool kResetRegistered = (seams::addResetHook([] {
                                   instanceSlot().reset();
                                   QB_Initailizations::m_PtrQB_Initailizations = nullptr;
                               }),
                               true);

} // namespace

// The colour is read here, at construction, so QB_Initailizations must have run first.
LaunchScene::LaunchScene() { addChild(eng::ColorLayer::create({me_eWPrimaryColor, 255})); }

void LaunchScene::onEnter() {
    eng::Scene::onEnter();
    initializeHostWhenFirstSection();
}

void LaunchScene::initializeHostWhenFirstSection() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    if (host->getSectionID() == 0)
        host->initialize();
}

QB_Initailizations* QB_Initailizations::m_PtrQB_Initailizations = nullptr;

QB_Initailizations* QB_Initailizations::getInstance() {
    (void)kResetRegistered;
    if (!m_PtrQB_Initailizations) {
        // The pointer is set only after the constructor returns, so nothing the constructor calls
        // may call getInstance: it would start a second construction.
        instanceSlot() = eng::make<QB_Initailizations>();
        m_PtrQB_Initailizations = instanceSlot().get();
    }
    return m_PtrQB_Initailizations;
}

QB_Initailizations::QB_Initailizations() {
    using namespace eng::settings;
    // The stored flag limits the zeroing to the first run with these settings; later launches keep
    // their scores.
    if (!getBool("SCORE_INITIALIZTIONS")) {
        setBool("SCORE_INITIALIZTIONS", true);
        for (int id = 1; id <= kScoredGames; ++id) {
            char key[64];
            std::snprintf(key, sizeof key, "%s%d", "Score_Game_", id);
            setInt(key, 0);
            std::snprintf(key, sizeof key, "%s%d", "Previous_Score_", id);
            setInt(key, 0);
        }
    }
    me_eColorRipple = {0, 0, 0};
    me_eWPrimaryColor = {250, 250, 250};
    me_eWSecondaryColor = {174, 235, 240};
    me_ePrimarySize = {350, 150};
    // The hook is optional; without one the catalogue step is skipped.
    if (seams::parseSkillData)
        seams::parseSkillData();
    LanguageTranslator::getInstance()->LoadTranslationFile();
    if (!getBool("ISPREVIOUSSKILL")) {
        for (int id = 1; id <= kSkilledGames; ++id) {
            setInt(keyWithId("PREV_SKILL_%d", id), 1);
            setInt(keyWithId("PREV_SEGMENT_%d", id), 1);
        }
        // Set after the loop, so a run that stops midway writes all the keys again next time.
        setBool("ISPREVIOUSSKILL", true);
    }
}

void QB_Initailizations::setColorFromNative() {
    const std::string text; // the text it was meant to cut never gets a value
    for (size_t part = 0; part < 3; ++part)
        (void)text.substr(std::min(part * 3, text.size()), 3);
}

// Scales the distance from the top edge, so y = 1136 stays put. With me_fScaleY 0.9, y = 1036 lies
// 100 below the top and becomes 1136 - 90 = 1046.
float convertHeight(float y) { return 1136 - (1136 - y) * me_fScaleY; }

eng::Ptr<eng::Scene> chooseScene(int which) {
    eng::Ptr<eng::Scene> scene;
    switch (which) {
    case 0:
        scene = LaunchScene::create();
        break;
    case 3:
        scene = eng::make<MediationScene>();
        break;
    case 4:
        scene = eng::make<MediationScene>(false);
        break;
    default:
        // Returns before the director is touched, so the running scene stays as it is.
        return nullptr;
    }
    auto& director = eng::Director::get();
    if (director.runningScene())
        director.replaceScene(scene);
    else
        director.runScene(scene);
    return scene;
}
