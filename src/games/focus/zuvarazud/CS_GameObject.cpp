// A Zuvara Zud tile.

#include "games/focus/zuvarazud/CS_GameObject.h"

#include "games/focus/zuvarazud/CS_GamePlay.h"
#include "games/focus/zuvarazud/CS_GameScene.h"

#include "engine/Action.h"

namespace quibbet::zuvarazud {

namespace {
// Shows one tile and passes its tap on to the play. The constructor hangs the frame, with its
// square inside, in the parent node at scale 0; startingAnimation grows it and opens it to taps,
// and onTouchEnd then reports the tile's group and whether it is right. The node tree owns the
// frame and the tile holds it weakly, so the methods check that it still exists before using it.
constexpr float kSettle = 0.95f, kSettleTime = 0.05f, kFadeIn = 0.35f, kGrow = 0.6f, kElastic = 0.3f;
constexpr float kFadeOut = 0.2f;
} // namespace

CS_GameObject::CS_GameObject(CS_GameLayer* layer, const eng::Ptr<eng::Texture>& frame,
                             const eng::Ptr<eng::Texture>& square, float w, float h, eng::Vec2 position,
                             const std::string& /*name*/, int /*number*/, eng::Node* parent)
    : m_pGameLayer(layer) {
    auto f = eng::Sprite::createWithTexture(frame, {0, 0, w, h});
    f->setPosition(position);
    f->setScale(0);
    m_pFrame = f.get();
    auto s = eng::Sprite::createWithTexture(square, {0, 0, kSquareShare * w, kSquareShare * h});
    s->setTag(kSquareTag);
    // The square is placed in the frame's own space: a frame 100 wide gets a square 92 wide
    // centred at 50.
    s->setPosition(f->contentSize().width / 2, f->contentSize().height / 2);
    f->addChild(s);
    parent->addChild(f);
}

CS_GameObject::~CS_GameObject() {
    // The tile layer may have let go of the frame already, so the parent is checked first.
    if (eng::Sprite* f = m_pFrame.get(); f && f->parent())
        f->removeFromParent(true);
}

eng::Sprite* CS_GameObject::square() const {
    eng::Sprite* f = m_pFrame.get();
    return f ? static_cast<eng::Sprite*>(f->childByTag(kSquareTag)) : nullptr;
}

void CS_GameObject::startingAnimation(bool last, float delay) {
    eng::Sprite* f = m_pFrame.get();
    if (!f)
        return;
    // After the delay the tile jumps to 0.95 in 0.05 s, then springs to its final scale over 0.6
    // s, so it is at rest 0.65 s after the delay.
    f->runAction(eng::sequence(
        eng::delay(delay), eng::scaleTo(kSettleTime, kSettle),
        eng::together(eng::fadeIn(kFadeIn), eng::easeElasticOut(eng::scaleTo(kGrow, m_fFinalScale), kElastic))));
    if (last)
        f->runAction(eng::sequence(eng::delay(delay), eng::call([this] { enableGamePlay(); })));
    // Taps count from here, not from the end of the animation.
    m_bAcceptTaps = true;
}

void CS_GameObject::onTouchEnd() {
    if (!m_bAcceptTaps)
        return;
    if (CS_GamePlay* play = m_pGameLayer->getGamePlayMngr())
        play->onButtonClicked(m_bRight, m_iGroupId);
}

void CS_GameObject::fadeOutObj() {
    if (eng::Sprite* f = m_pFrame.get())
        f->runAction(eng::fadeOut(kFadeOut));
}

} // namespace quibbet::zuvarazud
