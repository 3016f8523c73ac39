#pragma once
/// SEAM: the few shell declarations that the frame uses, under the names the shell gives them. This file
/// stands in for the shell's headers until they exist and then only includes them; nothing here is defined
/// by the frame.

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Types.h"

#include <functional>
#include <string>

// --- Globals (shared state of the module) ---------------------------------------------------------------
extern float me_fScaleY;
extern float me_fWinSizeWidth;
extern float me_fWinSizeHeight;
extern bool me_bSound;
extern bool me_bIsMultiplayer;
extern bool me_bIsPopUpCanRemove;
extern int me_eiGame;
extern int me_eiSkill;
extern int me_eiCurrentScore;
extern std::string me_estrGNameAnalytics;
extern eng::Color3B me_eColorStartPagesPrim;
extern eng::Color3B me_eColorStartPagesSecnd;
extern eng::Color3B me_eColorRipple;

// --- Game state -----------------------------------------------------------------------------------------
enum eGameState { GameStateIdle = 0, GameStatePlaying = 1, GameStateOver = 2 };

class GameStateManager {
public:
    static GameStateManager* getInstance();
    void SetGameState(eGameState state);
    eGameState getGameState();
};

// --- Analytics clocks and screen names ------------------------------------------------------------------
class EventManager : public eng::RefCounted {
public:
    static EventManager* getInstance();
    void PauseTime();
    void ResumeTime();
    void PostAnalyticsFirebaseScreen(const std::string& name);
};

// --- Translations ---------------------------------------------------------------------------------------
class LanguageTranslator {
public:
    static LanguageTranslator* getInstance();
    std::string getTranslatorStringWithTag(const std::string& tag);
};

// --- The module's button --------------------------------------------------------------------------------
class CMenuItemImage : public eng::MenuItem {
public:
    CMenuItemImage(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected, Callback cb, eng::Vec2 offset);
    static eng::Ptr<CMenuItemImage> create(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected, Callback cb,
                                           eng::Vec2 offset);
    void addCustomChild(eng::Ptr<eng::Node> child, int z);
};

// --- The transit scene ----------------------------------------------------------------------------------
class MediationScene : public eng::Scene {
public:
    explicit MediationScene(bool home);
    explicit MediationScene(int score);
};

// --- The host ---------------------------------------------------------------------------------------------
class InterfaceManager {
public:
    virtual ~InterfaceManager() = default;
    virtual void notificationDialogDismissed();
};

class InterfaceManagerInstance {
public:
    static InterfaceManagerInstance* getInstance();
    InterfaceManager* getInterfaceManager();
};
