// The holder of the host interface, and the start of a game that every host shares.

#include "shell/InterfaceManager.h"

#include "engine/Director.h"
#include "engine/Settings.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/MediationScene.h"

#include <cstdlib>

namespace {

/// Answers as the base does and starts games in the module: what runs when no host has said otherwise.
class ModuleOnlyInterfaceManager final : public InterfaceManager {
public:
    void startGame(int game, int skill, const std::string& name, bool multiplayer) override {
        startGameInModule(game, skill, name, multiplayer);
    }
};

ModuleOnlyInterfaceManager& defaultManager() {
    static ModuleOnlyInterfaceManager manager;
    return manager;
}

} // namespace

int hostTextToInt(const std::string& text) { return std::atoi(text.c_str()); }
int64_t hostTextToLong(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); } // 64-bit everywhere

void startGameInModule(int game, int skill, const std::string& name, bool multiplayer) {
    me_bSound = eng::settings::getBool("Sound");
    eng::settings::setBool("APP_IN_BACKGROUND", false);
    me_bIsMultiplayer = multiplayer;
    me_ebIsPlayerTurn = false;
    me_eiGame = game;
    me_eiSkill = skill;
    me_estrgameName = name;
    auto& director = eng::Director::get();
    eng::Scene* running = director.runningScene();
    if (auto* transit = dynamic_cast<MediationScene*>(running)) {
        transit->reInitialize(false, false);
    } else if (running) {
        // In place of the whole stack: a how-to-play page may be pushed over the game, and the game ends with
        // it. At once, so that the game gets no further step in which to act on the shared state; and nothing
        // is playing any more, so that the next page's back key answers.
        director.replaceStack(eng::make<MediationScene>(false));
        GameStateManager::getInstance()->SetGameState(GameStateIdle);
    } else {
        director.runScene(eng::make<MediationScene>(false));
    }
}

InterfaceManagerInstance* InterfaceManagerInstance::m_PtrInterfaceManagerInstance = nullptr;

InterfaceManagerInstance::InterfaceManagerInstance() : m_pInterfaceManager(&defaultManager()) {}

InterfaceManagerInstance* InterfaceManagerInstance::getInstance() {
    if (!m_PtrInterfaceManagerInstance) {
        static InterfaceManagerInstance instance;
        m_PtrInterfaceManagerInstance = &instance;
    }
    return m_PtrInterfaceManagerInstance;
}

void InterfaceManagerInstance::setInterfaceManager(InterfaceManager* manager) {
    m_pInterfaceManager = manager ? manager : &defaultManager();
}
