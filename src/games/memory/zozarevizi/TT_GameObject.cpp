// A hexagon tile: its images, its timeline and its answer to taps.

#include "games/memory/zozarevizi/TT_GameObject.h"

#include "games/memory/zozarevizi/TT_GamePlayManager.h"
#include "games/memory/zozarevizi/TT_GameScene.h"

#include "games/kit/GameScene.h"

#include "frame/QB_RippleAnimator.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Audio.h"

namespace quibbet::zozarevizi {

namespace {

constexpr const char* kBasePicture = "TT_HexagonRed.png";
constexpr const char* kBorderPicture = "TT_Hexagon.png";
constexpr const char* kWrongPicture = "Wrong_Tick.png";
constexpr const char* kAppearSound = "Sound/ZozarEvizi/ComedyPop 6103_61_1_TileAppearance_1.mp3";
constexpr float kFadeIn = 0.7f, kGrow = 1.2f, kElastic = 0.3f;
constexpr float kMoveWait = 0.4f, kMoveRest = 0.1f, kFoundFade = 0.1f;
constexpr float kShownWait = 0.4f, kShrink = 0.3f, kWrongScale = 0.9f;
constexpr uint8_t kMissedOpacity = 100;
constexpr int kBurstCount = 10;

// The ring of the found burst by tile size.
float burstRadius(float scale) {
    // Exact float comparison works here because the scales come from the same literals in the
    // manager's grid table. A new size there falls to 75 unless it gets a case of its own.
    if (scale == 1.1f)
        return 95;
    if (scale == 1.0f)
        return 87;
    if (scale == 0.95f)
        return 80;
    return 75;
}

// A child picture centred on its parent.
void centre(eng::Sprite* parent, eng::Sprite* child) {
    const eng::Size s = parent->contentSize();
    child->setPosition(s.width / 2, s.height / 2);
}

} // namespace

// The layer owns the base, and the base owns the border and colour layer; the tile keeps only weak
// references. The base starts at scale 0 and opacity 0, so nothing shows until fadeInObj runs.
TT_GameObject::TT_GameObject(TT_GameLayer* layer, int tag, eng::Vec2 position, eng::Color3B colour, float scale)
    : m_pLayer(layer), m_fScale(scale) {
    setTag(tag);
    auto base = eng::Sprite::create(kBasePicture);
    base->setPosition(position);
    base->setTag(tag);
    base->setScale(0);
    base->setOpacity(0);
    m_pBase = base.get();
    layer->addChild(base, kBaseZ);

    auto border = eng::Sprite::create(kBorderPicture);
    border->setColor(me_eColorStartPagesPrim);
    centre(base.get(), border.get());
    m_pBorder = border.get();
    base->addChild(border, kBorderZ);

    // The colour passed in decides the kind of tile. Whether this colour layer exists is what
    // coloured(), moveTheObject and EndAction go by later, not the tag.
    if (colour == me_eColorStartPagesPrim) {
        auto fill = eng::Sprite::create(kBasePicture);
        fill->setColor(colour);
        centre(base.get(), fill.get());
        m_pColourLayer = fill.get();
        base->addChild(fill, kColourZ);
    }
}

// Taking the base off its parent takes the border, colour layer and any cross with it. The base
// may already be gone, hence the check.
TT_GameObject::~TT_GameObject() {
    if (eng::Sprite* b = m_pBase.get())
        b->removeFromParent(true);
}

// Entries can be null, for instance the colour layer of a white tile; callers must filter them.
std::vector<eng::Node*> TT_GameObject::nodes() const { return {m_pBase.get(), m_pBorder.get(), m_pColourLayer.get()}; }

bool TT_GameObject::contains(eng::Vec2 point) const {
    eng::Sprite* b = m_pBase.get();
    return b && b->boundingBox().contains(point);
}

void TT_GameObject::fadeInObj(bool last, float delay) {
    eng::Sprite* b = m_pBase.get();
    if (!b)
        return;
    auto appear = eng::together(eng::fadeIn(kFadeIn),
                                eng::easeElasticOut(eng::scaleTo(kGrow, m_fScale, m_fScale * me_fScaleY), kElastic));
    // The call stands before the growth in the sequence, so play is entered when the delay ends,
    // not when the tile has finished growing.
    if (last)
        b->runAction(eng::sequence(eng::delay(delay), eng::call([this] { enableGp(); }), appear));
    else
        b->runAction(eng::sequence(eng::delay(delay), appear));
    // The sound plays at the call itself and does not wait for the delay.
    tileAppearanceSound();
}

// The turn and the journey are separate actions on the base and overlap. With a move time of 1 s,
// a coloured tile turns and fades its colour from 0 to 0.5 s and travels from 0.4 to 1.4 s. The
// move count is the round's, not this tile's: a tile that stays put gets its own cell as
// destination.
void TT_GameObject::moveTheObject(eng::Vec2 destination, int moveCount, float moveTime) {
    eng::Sprite* b = m_pBase.get();
    if (!b)
        return;
    if (eng::Sprite* fill = m_pColourLayer.get()) {
        b->runAction(eng::sequence(eng::turnTo(moveTime / 2, 180), eng::call([this] { setColorOfTheObject(); })));
        fill->runAction(eng::fadeOut(moveTime / 2));
    }
    if (moveCount >= 1)
        b->runAction(eng::sequence(eng::delay(kMoveWait), eng::moveTo(moveTime, destination), eng::delay(kMoveRest)));
}

// Sets no colour: it enters play, just as enableGp does, once the half turn is over.
void TT_GameObject::setColorOfTheObject() { kit::enterPlay(m_pLayer->getHudLayerPtr()); }

void TT_GameObject::enableGp() { kit::enterPlay(m_pLayer->getHudLayerPtr()); }

void TT_GameObject::tileAppearanceSound() {
    if (me_bSound)
        eng::audio::playEffect(kAppearSound);
}

void TT_GameObject::setRestScale() {
    if (eng::Sprite* b = m_pBase.get())
        b->setScale(m_fScale, m_fScale * me_fScaleY);
}

// The growth is added to the scale, not multiplied: a tile of 0.8 goes to 1.0. The raised order
// keeps it above neighbours resting at kRestZ.
void TT_GameObject::onTouch() {
    eng::Sprite* b = m_pBase.get();
    if (!b || !m_bTouchEnabled)
        return;
    const float s = m_fScale + kPressGrowth;
    b->setScale(s, s * me_fScaleY);
    b->setZOrder(kPressedZ);
}

void TT_GameObject::onTouchMove() {
    eng::Sprite* b = m_pBase.get();
    if (!b || !m_bTouchEnabled)
        return;
    setRestScale();
    b->setZOrder(kRestZ);
}

void TT_GameObject::onTouchEnd() { onTouchMove(); }

// The rest scale is restored before any check, so a tap that is refused still undoes the growth of
// the press.
bool TT_GameObject::EndAction() {
    eng::Sprite* b = m_pBase.get();
    if (!b)
        return false;
    setRestScale();
    // The answered flag keeps a second tap on the same tile from counting again towards the
    // round's right taps or costing another life.
    if (!m_bTouchEnabled || m_bAnswered || GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return false;
    m_bAnswered = true;
    if (eng::Sprite* fill = m_pColourLayer.get()) {
        m_bFound = true;
        QB_RippleAnimator::getInstance()->circleParticleAnmationForCT(b->position(), m_pLayer, burstRadius(m_fScale),
                                                                      kBurstCount, me_eColorStartPagesPrim);
        // The colour layer was faded out by moveTheObject; a right tap brings it back.
        fill->runAction(eng::fadeIn(kFoundFade));
    } else {
        auto cross = eng::Sprite::create(kWrongPicture);
        cross->setColor(me_eColorStartPagesPrim);
        cross->setScale(kWrongScale, kWrongScale * me_fScaleY);
        centre(b, cross.get());
        b->addChild(cross, kWrongZ);
    }
    // The manager is told last, after the tile has its flags and its picture, because the answer
    // may end the round. It learns only the tag, not which tile was tapped.
    if (TT_GamePlayManager* m = m_pLayer->getGamePlayManager())
        m->onButtonClicked(tag());
    return true;
}

// A coloured tile the player did not find goes at once to opacity 100 of 255, while found ones
// keep their full colour. The base then waits 0.4 s and shrinks over 0.3 s, so the tile is gone
// after 0.7 s.
void TT_GameObject::fadeOutObj(bool keepHidden) {
    eng::Sprite* b = m_pBase.get();
    if (!b)
        return;
    eng::Sprite* fill = m_pColourLayer.get();
    if (fill && !m_bFound && !keepHidden)
        fill->setOpacity(kMissedOpacity);
    b->runAction(eng::sequence(eng::delay(kShownWait), eng::scaleTo(kShrink, 0)));
}

} // namespace quibbet::zozarevizi
