// Vazer Aduzuz's scene and layer.

#include "games/memory/imagevortex/IV_GameScene.h"

#include "games/memory/imagevortex/IV_GamePlayManager.h"

#include "shell/GameStateManager.h"

#include "engine/Sprite.h"

namespace quibbet::imagevortex {

using kit::Step;

namespace {

// The picture sheets stay loaded once the game has run: a later game finds them in the frame cache.
void keepSheets() {
    // The list lives on the heap and is never deleted, so its references hold the sheets until the
    // process ends and no destructor runs at exit.
    static auto* kept = new std::vector<eng::Ptr<eng::Sheet>>;
    // One frame of the first kept sheet is tested on behalf of both sheets. Reading the first
    // frame is valid because only sheets that have frames are kept. If the cache has lost it, both
    // sheets are loaded again.
    if (!kept->empty() && eng::sheets::hasFrame(kept->front()->frames().begin()->first))
        return;
    kept->clear();
    for (const char* plist : {kSheet1, kSheet2})
        if (auto sheet = eng::sheets::load(plist); sheet && !sheet->frames().empty())
            kept->push_back(sheet);
}

} // namespace

// makeScene builds this same class, which does not recurse because the lambda runs only when it is
// called.
IV_GameScene::IV_GameScene()
    : GameScene(
          {.screenSuffix = "GamePlay",
           .gradientBackground = true,
           .sheets = {kSheet1, kSheet2},
           .firstLaunchKey = "IS_IMAGEVORTEX_FIRSTLAUNCH",
           .firstLaunchInts = {{"IV_SKILLNO", 1}},
           .atOnce = {Step::AttemptNumber},
           .afterCountdown = {Step::FirstLaunch, Step::RemoveBackdrop, Step::Playing, Step::BuildLayers, Step::Reveal},
           .hudSetBox = false,
           .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<IV_GameLayer>()); },
           .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<IV_GameScene>()); }}) {
    keepSheets();
}

IV_GameLayer::IV_GameLayer() {
    setViewPopupAtAttach(false);
    CreateTopBar();
    listenToTouches();
    scheduleTick();
    // The manager's constructor already adds sprites and starts actions on this layer, but
    // setManager receives it only once that constructor has finished.
    setManager(eng::make<IV_GamePlayManager>(this));
    postEventAnalyticsForGameStart();
}

// The cast holds because the constructor sets no other kind of manager.
IV_GamePlayManager* IV_GameLayer::getGamePlayManager() const { return static_cast<IV_GamePlayManager*>(manager()); }

bool IV_GameLayer::onTouchBegan(const eng::Touch& touch) {
    // Play is checked only when the finger goes down. The answer is taken from the place where it
    // is lifted, so a player can slide to another picture before letting go.
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return false;
    if (IV_GamePlayManager* m = getGamePlayManager(); m && m->composed())
        m->onTouchFromGameLayer(convertToNodeSpace(touch.location));
    return true;
}

void IV_GameLayer::onTouchMoved(const eng::Touch& touch) { (void)convertToNodeSpace(touch.location); }

void IV_GameLayer::onTouchEnded(const eng::Touch& touch) {
    if (IV_GamePlayManager* m = getGamePlayManager(); m && m->composed())
        m->onTouchEndFromGameLayer(convertToNodeSpace(touch.location));
}

} // namespace quibbet::imagevortex
