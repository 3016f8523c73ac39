// Memory Sequence's tile.

#include "games/memory/memorysequence/MSQ_GameObject.h"

#include "games/memory/memorysequence/MSQ_GamePlayManager.h"
#include "games/memory/memorysequence/MSQ_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"

namespace quibbet::memorysequence {

namespace {
// Runs a tile's life as a chain of timed actions. The constructor starts the show time on the
// layer, and its end calls hideData, which turns the tile, brings in the cover and then opens it
// to touches. A tap goes through btn_Touched to the manager, which may answer with
// show_Correct_AnsweredData or forWrongdata; a right tile later hands itself back through
// RemoveFromArray. m_bHidden lets the hide happen once, and m_bTouchEnabled stays false until the
// turn is over.
constexpr const char* kAppearSound = "Sound/PopAll/0552611_BubbleAppearance_1.mp3";
constexpr float kNumberSize = 56;
// The hide on one clock: the turn lasts 0.5 s, the cover starts halfway at 0.25 s, and touches
// open at 0.25 + 0.26 = 0.51 s, just after the turn has ended.
constexpr float kHideTurn = 0.5f, kCoverAfter = 0.25f, kCoverFade = 0.5f, kTouchAfter = 0.26f;
constexpr float kRehide = 2;
constexpr float kRevealTurn = 0.4f, kRemoveAfter = 0.7f, kShrinkAfter = 0.5f, kShrink = 0.4f;
constexpr float kWrongTurn = 0.2f, kWrongFade = 0.2f, kWrongShrinkAfter = 0.5f;
constexpr float kLostTurn = 0.3f, kLostFade = 0.5f, kLostShrinkAfter = 0.4f, kLostShrink = 0.3f;

numbergrid::CircleLook look() {
    numbergrid::CircleLook l{me_eColorStartPagesPrim, kNumberSize};
    l.cover = true;
    return l;
}

bool playing() { return GameStateManager::getInstance()->getGameState() == GameStatePlaying; }
} // namespace

// The tile starts untappable, and its show time counts from here, not from the end of its delayed
// appearance. The wait runs on the layer, so it can outlive the tile; the weak pointer makes the
// late call do nothing then.
MSQ_GameObject::MSQ_GameObject(MSQ_GameLayer* layer, int number, eng::Vec2 position, float, int, float flipFactor,
                               float flipTime)
    : NumberCircle(layer, number, position, look(),
                   [](NumberCircle* c) { static_cast<MSQ_GameObject*>(c)->btn_Touched(); }),
      m_pLayer(layer), m_fFlipFactor(flipFactor), m_fFlipTime(flipTime) {
    overlay()->setOpacity(0);
    button()->setEnabled(false);
    eng::Weak<MSQ_GameObject> self(this);
    layer->runAction(eng::sequence(eng::delay(showSeconds()), eng::call([self] {
                                       if (MSQ_GameObject* t = self.get())
                                           t->hideData();
                                   })));
}

void MSQ_GameObject::fadeInObj(bool, float delay) { appear(delay, kAppearSound); }

void MSQ_GameObject::msq_TileAppearanceSound() { numbergrid::playEffect(kAppearSound); }

// A tile may get this call twice, from its own show time and from a resume, so a second one is
// ignored. Outside play m_bHidden stays false, which lets the hide after the resume still work.
void MSQ_GameObject::hideData() {
    if (m_bHidden)
        return;
    if (!playing()) {
        if (MSQ_GamePlayManager* m = m_pLayer->getGamePlayManager())
            m->disarmHide();
        return;
    }
    m_bHidden = true;
    // turnTo takes a target angle, so each turn adds 180 to the present one: from 0 the hide ends
    // at 180 and the later reveal at 360.
    button()->runAction(eng::turnTo(kHideTurn, button()->turn() + 180));
    button()->runAction(eng::sequence(eng::delay(kCoverAfter), eng::call([this] { setColorOfTheObject(); }),
                                      eng::delay(kTouchAfter), eng::call([this] { enable_ObjectTouches(); })));
}

void MSQ_GameObject::call_hideFunction() {
    eng::Weak<MSQ_GameObject> self(this);
    m_pLayer->runAction(eng::sequence(eng::delay(kRehide), eng::call([self] {
                                          if (MSQ_GameObject* t = self.get())
                                              t->hideData();
                                      })));
}

void MSQ_GameObject::setColorOfTheObject() {
    // Edge-on: the number goes under the cover and stays out of sight until the tile turns back.
    label()->setVisible(false);
    // Opacity goes to 0 before the cover is made visible, or it could show at full strength before
    // the fade.
    cover()->setOpacity(0);
    cover()->setVisible(true);
    cover()->runAction(eng::fadeIn(kCoverFade));
}

void MSQ_GameObject::enable_ObjectTouches() {
    m_bTouchEnabled = true;
    button()->setEnabled(true);
}

void MSQ_GameObject::btn_Touched() {
    if (!m_bTouchEnabled || !playing())
        return;
    // The button goes off before the manager is told, so one tile cannot report its number twice.
    setTapped();
    button()->setEnabled(false);
    if (MSQ_GamePlayManager* m = m_pLayer->getGamePlayManager())
        m->onButtonClicked(number(), this);
}

void MSQ_GameObject::show_Correct_AnsweredData() {
    label()->setVisible(true);
    button()->runAction(eng::turnTo(kRevealTurn, button()->turn() + 180));
    cover()->runAction(eng::fadeOut(kRevealTurn));
    button()->runAction(eng::sequence(eng::delay(kShrinkAfter), eng::scaleTo(kShrink, 0)));
    eng::Weak<MSQ_GameObject> self(this);
    // The manager drops the tile 0.7 s after the tap; the round is won on the last such call, not
    // on the last tap.
    m_pLayer->runAction(eng::sequence(eng::delay(kRemoveAfter), eng::call([self] {
                                          if (MSQ_GameObject* t = self.get())
                                              t->RemoveFromArray();
                                      })));
}

void MSQ_GameObject::RemoveFromArray() {
    if (MSQ_GamePlayManager* m = m_pLayer->getGamePlayManager())
        m->removeObjFromArray(this);
}

void MSQ_GameObject::turnShowing(float turnSeconds, float fadeSeconds, float waitBeforeShrink) {
    label()->setVisible(true);
    button()->runAction(eng::turnTo(turnSeconds, button()->turn() + 180));
    if (cover()->isVisible())
        cover()->runAction(eng::fadeOut(fadeSeconds));
    overlay()->runAction(eng::fadeIn(fadeSeconds));
    button()->runAction(eng::sequence(eng::delay(waitBeforeShrink), eng::scaleTo(kLostShrink, 0)));
}

void MSQ_GameObject::forWrongdata() { turnShowing(kWrongTurn, kWrongFade, kWrongShrinkAfter); }

void MSQ_GameObject::makeWrongOptionVisible() { turnShowing(kLostTurn, kLostFade, kLostShrinkAfter); }

} // namespace quibbet::memorysequence
