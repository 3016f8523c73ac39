// A found-word tile.

#include "games/word/anagrams/ANG_GameObject.h"

#include "games/word/anagrams/ANG_GamePlayManager.h"
#include "games/word/anagrams/ANG_GameScene.h"

#include "frame/QB_RippleAnimator.h"
#include "shell/Globals.h"

#include "engine/Action.h"

namespace quibbet::anagrams {

namespace {
// Builds a word tile out of a label and one or two stretched sprites laid on the game layer, then
// moves them together to their place. The label is made first, because its measured width sets the
// size and centre of the sprites behind it. When the jump lands, the label pops and a particle
// burst may start from it. The nodes are separate children of the layer, so each move has to be
// given to all of them.
constexpr const char* kTileImage = "Ang_rectangle_650.png";
constexpr float kWordSize = 31.68f;
constexpr float kPerUnit = 0.015625f, kPadding = 0.5f, kFramePadding = 0.4f, kInnerPadding = 0.32f, kInnerY = 0.92f;
constexpr int kRectZ = 1, kInnerZ = 10, kLabelZ = 12, kParticleZ = -10;
constexpr float kJumpSeconds = 0.3f, kJumpHeight = 70, kPopSeconds = 0.5f, kPop = 0.5f, kElasticPeriod = 0.3f;
constexpr size_t kLongWord = 16;
constexpr float kLongWordScale = 0.75f;
constexpr eng::Color3B kParticleColour{139, 195, 74};
} // namespace

ANG_GameObject::ANG_GameObject(ANG_GameLayer* layer, const std::string& word, eng::Vec2 position, eng::Color3B, int)
    : m_pLayer(layer) {
    auto label = eng::Label::createWithSystemFont(word, "fonts/Lato-Medium.ttf", kWordSize, {}, eng::HAlign::Left,
                                                  eng::VAlign::Top);
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    const float width = label->contentSize().width;
    // The given position is the word's left edge, while the label is placed by its centre.
    label->setPosition(position.x + width * 0.5f, position.y);
    label->setColor(kWordColour);
    label->setScaleY(me_fScaleY);
    m_pLabel = label.get();
    layer->addChild(label, kLabelZ);

    auto rect = eng::Sprite::create(kTileImage);
    // For a label 96 wide the frame's scale is 96 / 64 + 0.4 = 1.9 and the inner tile's 1.82, with
    // 0.92 of the height, so a thin rim of the frame shows around it. Other words get one tile at
    // scale 2.0.
    if (word.size() == 6) {
        rect->setScale(width * kPerUnit + kFramePadding, me_fScaleY);
        rect->setColor(me_eColorStartPagesPrim);
        auto inner = eng::Sprite::create(kTileImage);
        inner->setPosition(m_pLabel->position());
        inner->setScale(width * kPerUnit + kInnerPadding, kInnerY * me_fScaleY);
        m_pInnerRect = inner.get();
        layer->addChild(inner, kInnerZ);
    } else {
        rect->setScale(width * kPerUnit + kPadding, me_fScaleY);
    }
    rect->setPosition(m_pLabel->position());
    m_pRect = rect.get();
    layer->addChild(rect, kRectZ);
}

// The target is the absolute place of the tile's centre, not an offset.
void ANG_GameObject::jumpBy(eng::Vec2 target) {
    // Words of 16 characters or more settle at a width scale of 0.75.
    const float s = m_pLabel->string().size() >= kLongWord ? kLongWordScale : 1.0f;
    // The callback holds a plain pointer to this tile, so the tile must live until the label's
    // action has run. The burst starts together with the pop, once the jump is over.
    m_pLabel->runAction(eng::sequence(
        eng::jumpTo(kJumpSeconds, target, kJumpHeight, 1),
        eng::together(eng::easeElasticOut(eng::sequence(eng::scaleTo(kPopSeconds, s + kPop, s * me_fScaleY),
                                                        eng::scaleTo(kPopSeconds, s, s * me_fScaleY)),
                                          kElasticPeriod),
                      eng::call([this] { createParticle(); }))));
    // Same time, height and target as the label's jump, so the parts stay aligned on the way.
    m_pRect->runAction(eng::jumpTo(kJumpSeconds, target, kJumpHeight, 1));
    if (m_pInnerRect)
        m_pInnerRect->runAction(eng::jumpTo(kJumpSeconds, target, kJumpHeight, 1));
}

void ANG_GameObject::createParticle() {
    const float rx = m_pRect->contentSize().width;
    if (me_bIsMultiplayer) {
        QB_RippleAnimator::getInstance()->circleParticleAnmationGrow(m_pLabel->position(), m_pLayer, kParticleZ, 30, rx,
                                                                     10, kParticleColour);
        return;
    }
    // The flag is read when the jump lands, 0.3 seconds after it began, so it tells of the word
    // checked last by then.
    const ANG_GamePlayManager* manager = m_pLayer->getGameManagerPtr();
    if (manager && manager->m_bLastWordValid)
        QB_RippleAnimator::getInstance()->circleParticleAnmationGrow(m_pLabel->position(), m_pLayer, kParticleZ, 50, rx,
                                                                     20, kParticleColour);
}

} // namespace quibbet::anagrams
