// Sequence's circle.

#include "games/memory/sequence/SQ_GameObject.h"

#include "games/memory/sequence/SQ_GamePlayManager.h"
#include "games/memory/sequence/SQ_GameScene.h"

#include "games/kit/GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"

namespace quibbet::sequence {

namespace {
// Gives Sequence's circle its tap handling and its animations for entering, a right tap, a wrong
// tap and a lost round. A tap passes from the button to Btn, which filters it and hands it to the
// manager; the manager then calls back for the matching animation. The animations only change the
// nodes' looks, and removing the circle is left to the manager.
constexpr const char* kAppearSound = "Sound/SequenceSounds/43563251_menu-button-click-pop-up-05_TileAppearance_1.mp3";
constexpr float kNumberSize = 49.28f;
constexpr float kWrongWait = 0.1f, kShrink = 0.3f, kLostFade = 0.5f, kLostWait = 0.4f;

numbergrid::CircleLook look(eng::Color3B colour) {
    numbergrid::CircleLook l{colour, kNumberSize};
    return l;
}
} // namespace

SQ_GameObject::SQ_GameObject(SQ_GameLayer* layer, eng::Color3B colour, int number, eng::Vec2 position)
    : NumberCircle(layer, number, position, look(colour),
                   [](NumberCircle* c) { static_cast<SQ_GameObject*>(c)->Btn(); }),
      m_pLayer(layer), m_Colour(colour) {
    overlay()->setVisible(false);
}

void SQ_GameObject::fadeInObj(bool last, float delay) {
    appear(delay, kAppearSound);
    if (last)
        m_pLayer->runAction(eng::sequence(eng::delay(delay),
                                          eng::call([layer = m_pLayer] { kit::enterPlay(layer->getHudLayerPtr()); })));
}

void SQ_GameObject::enableGp() { kit::enterPlay(m_pLayer->getHudLayerPtr()); }

void SQ_GameObject::sq_tileAppearanceSound() { numbergrid::playEffect(kAppearSound); }

void SQ_GameObject::Btn() {
    SQ_GamePlayManager* manager = m_pLayer->getGamePlayManager();
    if (!manager || !manager->touchEnabled() || GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    // The mark must be set before the manager is told: when the round is lost, it plays
    // colorFadeIn only on untapped circles, and this one already has its own animation.
    setTapped();
    button()->setEnabled(false);
    manager->onButtonClicked(number(), this);
}

void SQ_GameObject::makeWrongOptionVisible() {
    // Touch can open while an entrance is still growing, and that growth would work against the
    // shrink below.
    button()->stopAllActions();
    if (eng::Node* n = button()->normalImage())
        n->setColor(me_eWrongAnsColor);
    if (eng::Node* s = button()->selectedImage())
        s->setColor(me_eWrongAnsColor);
    button()->runAction(eng::sequence(eng::delay(kWrongWait), eng::scaleTo(kShrink, 0)));
}

void SQ_GameObject::colorFadeIn() {
    if (eng::Node* n = button()->normalImage())
        n->runAction(eng::fadeOut(kLostFade));
    if (eng::Node* s = button()->selectedImage())
        s->runAction(eng::fadeOut(kLostFade));
    // Opacity goes to zero before the overlay is shown, so the wrong colour fades in instead of
    // flashing up.
    overlay()->setOpacity(0);
    overlay()->setVisible(true);
    overlay()->runAction(eng::fadeIn(kLostFade));
    // Shrinking starts at 0.4 s, shortly before the 0.5 s fade ends, and is over at 0.7 s, the
    // time the manager waits before removing the circles.
    button()->runAction(eng::sequence(eng::delay(kLostWait), eng::scaleTo(kShrink, 0)));
}

void SQ_GameObject::fadeOutObj(float seconds) {
    button()->runAction(eng::together(eng::fadeOut(seconds), eng::scaleTo(seconds, 0)));
}

void SQ_GameObject::SetEnableObj(bool enabled) { button()->setEnabled(enabled); }

} // namespace quibbet::sequence
