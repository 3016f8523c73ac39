// A dot of Vuzovedi Ruve.

#include "games/focus/vuzovediruve/TP_GameObject.h"

#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Audio.h"

namespace quibbet::vuzovediruve {

namespace {
constexpr float kPressedScale = 1.1f, kAppear = 1, kSpring = 0.3f;
}

// Dot and halo start at scale 0 and opacity 0, ready for fadeInObj(). The ring is only hidden and
// has its full size from the start, because the play manager tests touches against its bounding
// box while it is still unseen.
TP_GameObject::TP_GameObject(eng::Node* layer, int index, eng::Vec2 position) : m_pLayer(layer) {
    setPosition(position);
    const float sY = me_fScaleY;
    auto selected = eng::Sprite::create(kDotPicture);
    selected->setScale(kPressedScale, kPressedScale * sY);
    auto dot = CMenuItemImage::create(eng::Sprite::create(kDotPicture), selected, nullptr, eng::Vec2{0, 0});
    dot->setPosition(position);
    dot->setTag(index);
    dot->setColor(eng::Color3B::WHITE);
    dot->setOpacity(0);
    dot->setScale(0, 0);
    m_pDot = dot.get();
    layer->addChild(dot, kDotZ);

    auto ring = eng::Sprite::create(kRingPicture);
    ring->setPosition(position);
    ring->setColor(eng::Color3B::WHITE);
    ring->setVisible(false);
    ring->setScale(kRingScale, kRingScale * sY);
    ring->setTag(index);
    m_pTouchRing = ring.get();
    layer->addChild(ring, kRingZ);

    auto halo = eng::Sprite::create(kDotPicture);
    halo->setPosition(position);
    halo->setTag(index);
    halo->setColor(me_eColorStartPagesPrim);
    halo->setOpacity(0);
    halo->setScale(0, 0);
    m_pHalo = halo.get();
    layer->addChild(halo, kHaloZ);
}

// The layer may already have dropped a picture, which leaves its weak handle empty, or the picture
// may have no parent any more; both are checked before it is taken off.
TP_GameObject::~TP_GameObject() {
    for (eng::Node* n : {static_cast<eng::Node*>(m_pDot.get()), static_cast<eng::Node*>(m_pTouchRing.get()),
                         static_cast<eng::Node*>(m_pHalo.get())})
        if (n && n->parent())
            n->removeFromParent(true);
}

void TP_GameObject::fadeInObj(bool, float delay) {
    const float sY = me_fScaleY;
    m_pDot->runAction(eng::sequence(
        {eng::delay(delay),
         eng::together({eng::fadeIn(kAppear), eng::easeElasticOut(eng::scaleTo(kAppear, 1, sY), kSpring)})}));
    // The halo settles at 1.3 times its size against the dot's 1, so it shows as a rim round the
    // dot drawn above it.
    m_pHalo->runAction(eng::sequence(
        {eng::delay(delay),
         eng::together({eng::fadeIn(kAppear),
                        eng::easeElasticOut(eng::scaleTo(kAppear, kHaloScale, kHaloScale * sY), kSpring)})}));
    // The layer runs the sound after the same delay, so the pop falls on the start of the fade.
    // The sound setting is read at that moment, not when the call is scheduled, and the callback
    // holds nothing of this dot.
    m_pLayer->runAction(eng::sequence({eng::delay(delay), eng::call([] {
                                           if (me_bSound)
                                               eng::audio::playEffect(kAppearSound);
                                       })}));
}

void TP_GameObject::tp_tileAppearanceSound() {
    if (me_bSound)
        eng::audio::playEffect(kAppearSound);
}

// Replaces the halo's primary colour too; the play manager uses this to mark dots as right or
// wrong.
void TP_GameObject::tint(eng::Color3B colour) {
    m_pDot->setColor(colour);
    m_pTouchRing->setColor(colour);
    m_pHalo->setColor(colour);
}

} // namespace quibbet::vuzovediruve
