#include "frame/FrameTestScene.h"

#include "engine/Action.h"
#include "engine/Director.h"

namespace frametest {

std::vector<std::string>& handlerCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void DummyGameLayer::attach(QB_HudLayer* hud) {
    // The replay handler captures this copy instead of the layer, so the next scene gets the same
    // options without reading the old layer.
    GameOptions options = options_;
    hud->setGameLayerCallBacks([] { handlerCalls().push_back("pause"); },
                               [options] {
                                   handlerCalls().push_back("replay");
                                   eng::Director::get().replaceScene(eng::make<FrameTestScene>(options));
                               },
                               [] { handlerCalls().push_back("resume"); }, [] { handlerCalls().push_back("quit"); },
                               [] {
                                   handlerCalls().push_back("howto");
                                   eng::Director::get().pushScene(eng::Scene::create());
                               });
}

FrameTestScene::FrameTestScene(GameOptions options) : options_(options) {
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    QB_RippleAnimator::getInstance()->getSetGoAnimation(this);
    if (options_.earlyHud)
        addHud();
    runAction(eng::sequence(eng::delay(kPlayStarts), eng::call([this] { startPlay(); })));
}

void FrameTestScene::addHud() {
    auto layer = eng::make<DummyGameLayer>(options_);
    layer_ = layer.get();
    addChild(layer, 1);
    auto hud = eng::make<QB_HudLayer>(options_.setBox);
    hud_ = hud.get();
    addChild(hud, 1);
    layer_->attach(hud_);
}

void FrameTestScene::startPlay() {
    if (eng::Sprite* backdrop = QB_RippleAnimator::getInstance()->m_pGetReadyBg.get())
        backdrop->removeFromParent(true);
    GameStateManager::getInstance()->SetGameState(GameStatePlaying);
    if (!hud_)
        addHud();
    QB_RippleAnimator::getInstance()->BiggerRippleAnimation(this);
}

} // namespace frametest
