#pragma once
/// The game layer every game draws on, and the part of its play manager that the layer and the kit rely on.
/// The layer owns the manager (a node that never joins the tree), forwards the 1 ms tick to it, posts the
/// start event and answers the heads-up layer's five callbacks: pause, replay, resume, quit to home and
/// how-to-play. A game's layer constructor lists the kit's steps in its own order:
///
///     AN_GameLayer::AN_GameLayer() {
///         listenToTouches();
///         scheduleTick();
///         postEventAnalyticsForGameStart();
///         setManager(eng::make<AN_GamePlayManager>(this));
///         CreateTopBar();
///     }

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <string>

class QB_HudLayer;
class QB_MulHudOwner;

namespace quibbet::kit {

/// What every play manager offers its layer. `composed()` is false when no round could be composed; the
/// scene then leaves for home (and the manager posts nothing more).
class PlayManager : public eng::Node {
public:
    virtual void OnUpdateFrame(float dt) = 0;
    virtual void pauseActions() {}
    virtual void resumeActions() {}
    /// Called once the heads-up layer is registered (games that hand it their round summary).
    virtual void createViewPopup() {}
    /// The completion events; the layer's quit passes 2 (progression failure).
    virtual void postEventAnalyticsForGameCompletion(int kind) { (void)kind; }
    bool composed() const { return composed_; }

protected:
    /// Names the packaged file that kept the round from being composed, on standard error.
    void failComposition(const std::string& file);

private:
    bool composed_ = true;
};

class GameLayer : public eng::Layer {
public:
    GameLayer();
    ~GameLayer() override;

    /// Stores the heads-up layer and registers the five callbacks; with `hudAttached`, the manager's
    /// createViewPopup() follows.
    void setHudLayerPtr(QB_HudLayer* hud);
    QB_HudLayer* getHudLayerPtr() const { return m_pHudLayer; }
    /// The game is as good as over (no life left, or its last round answered): the heads-up layer's pause
    /// button dims and takes no more taps.
    void lockPauseButton() const;
    PlayManager* manager() const { return m_pGamePlayManager.get(); }

    /// The tick, handed to the manager.
    void OnUpdateFrame(float dt);

    virtual void onPause();
    virtual void onResume();
    virtual void onReplay();
    virtual void onMenu();
    virtual void OnHowtoPlay();

    void postEventAnalyticsForGameStart();
    float getRespectiveHeight(float y) const;

    virtual bool onTouchBegan(const eng::Touch&) { return true; }
    virtual void onTouchMoved(const eng::Touch&) {}
    virtual void onTouchEnded(const eng::Touch&) {}
    virtual void onTouchCancelled(const eng::Touch&) {}

protected:
    // Steps of a layer's constructor.
    /// With `swallow`, a claimed touch is kept from the listeners below the layer.
    void listenToTouches(bool swallow = false);
    void scheduleTick();
    void setManager(eng::Ptr<PlayManager> manager) { m_pGamePlayManager = std::move(manager); }
    /// The coloured bar across the top with its shadow; `shadowY` < 0 places the shadow that many units
    /// below the bar's own origin instead of a tenth of its height.
    void CreateTopBar(int z = 0, float shadowY = 0);
    /// Whether setHudLayerPtr calls createViewPopup().
    void setViewPopupAtAttach(bool on) { viewPopupAtAttach_ = on; }
    /// Hands a two-player heads-up layer this layer's replay, resume and menu handlers (nothing when null).
    /// The handlers do nothing once this layer is gone.
    void registerWithMulHud(QB_MulHudOwner* hud);

    eng::Sprite* m_pTopBar = nullptr;

private:
    QB_HudLayer* m_pHudLayer = nullptr; // the scene owns it
    eng::Ptr<PlayManager> m_pGamePlayManager;
    bool viewPopupAtAttach_ = true;
};

} // namespace quibbet::kit
