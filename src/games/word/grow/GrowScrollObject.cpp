// A row of Grow's word list.

#include "games/word/grow/GrowScrollObject.h"

#include "games/word/grow/Grow_GamePlayManager.h"
#include "games/word/grow/Grow_GameScene.h"

#include "frame/QB_RippleAnimator.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/ListView.h"

namespace quibbet::grow {

namespace {
// The sizes depend on each other: a word is first measured at kFontSize, and if it then comes out
// wider than kLongWidth it is set again at kLongFontSize.
constexpr const char* kFont = "fonts/Lato-Medium.ttf";
constexpr float kFontSize = 31.68f, kLongFontSize = 27, kLongWidth = 600;
constexpr float kHighJump = 70, kHighJumpSeconds = 0.3f, kLowJump = 15, kLowJumpSeconds = 0.1f;
constexpr size_t kHighJumpFrom = 3; // rows in the list
constexpr float kSwell = 1.5f, kSwellHalf = 0.5f, kSwellPeriod = 0.3f;
constexpr float kBurstRadiusY = 50;
constexpr int kBurstCount = 20, kBurstZ = -10, kLabelZ = 2, kLeaveTag = 1;
constexpr eng::Color3B kFoundBurst{139, 195, 74}, kMissingBurst{255, 0, 0};
} // namespace

GrowScrollObject::GrowScrollObject(const std::string& word, eng::Vec2 position, eng::Color3B colour, eng::Vec2,
                                   eng::HAlign, Grow_GameLayer* layer)
    : m_pGameLayer(layer) {
    setContentSize({kWidth, kHeight});
    auto label = eng::Label::create(word, kFont, kFontSize, {}, eng::HAlign::Left, eng::VAlign::Center);
    label->setPosition(position.x + label->contentSize().width / 2, position.y);
    label->setColor(colour);
    label->setScaleY(me_fScaleY);
    m_pLabel = label.get();
    addChild(label, kLabelZ);
    // The width tested here is the one at the normal size. Shrinking the font changes it, so the
    // centre has to be worked out again to keep the left end at position.x: with x 17, a width of
    // 610 gives 322, and a shrunk width of 520 gives 277.
    if (label->contentSize().width > kLongWidth) {
        m_pLabel->setFontSize(kLongFontSize);
        m_pLabel->setAlignment(eng::HAlign::Left, m_pLabel->verticalAlignment());
        m_pLabel->setPosition(position.x + m_pLabel->contentSize().width / 2, position.y);
    }
}

// Chooses the jump by the length of the list. The manager pushes the row before calling this, so
// the count includes it: the third word is the first to get the 70-unit jump. Without a layer,
// manager or list the count stays 0 and the jump is low. The flag is stored first because
// createParticle reads it later, when the jump has landed.
void GrowScrollObject::jumpBy(eng::Vec2, bool found) {
    m_bFound = found;
    size_t rows = 0;
    if (Grow_GamePlayManager* m = m_pGameLayer ? m_pGameLayer->getGameManagerPtr() : nullptr)
        if (eng::ListView* list = m->wordList())
            rows = list->items().size();
    const bool high = rows >= kHighJumpFrom;
    // Just the width swells, to 1.5 and back to 1. The vertical scale stays at me_fScaleY, the
    // value the constructor gave the label.
    auto swell = eng::easeElasticOut(
        eng::sequence(eng::scaleTo(kSwellHalf, kSwell, me_fScaleY), eng::scaleTo(kSwellHalf, 1, me_fScaleY)),
        kSwellPeriod);
    m_pLabel->runAction(
        eng::sequence(eng::jumpBy(high ? kHighJumpSeconds : kLowJumpSeconds, {0, 0}, high ? kHighJump : kLowJump, 1),
                      eng::together(eng::call([this] { createParticle(); }), swell)));
}

// Takes its colour from the flag that jumpBy stored, so before any jumpBy it would be the red one.
// The negative z puts the burst behind the label.
void GrowScrollObject::createParticle() {
    QB_RippleAnimator::getInstance()->circleParticleAnmationGrow(m_pLabel->position(), this, kBurstZ, kBurstRadiusY,
                                                                 m_pLabel->contentSize().width, kBurstCount,
                                                                 m_bFound ? kFoundBurst : kMissingBurst);
}

void GrowScrollObject::setstringColor(eng::Color3B colour) { m_pLabel->setColor(colour); }

std::string GrowScrollObject::getObjectString() const { return m_pLabel->string(); }

// Moves the label and leaves the row itself in the list, so its text still counts in the manager's
// check for used words.
void GrowScrollObject::takeOutTheLetterFromScreen() {
    auto leave = eng::easeElasticIn(eng::moveTo(1, {-320, m_pLabel->position().y}), 0.85f);
    leave->setTag(kLeaveTag);
    m_pLabel->runAction(leave);
}

void GrowScrollObject::fadeOutObject() { m_pLabel->runAction(eng::fadeTo(0.5f, 0)); }

} // namespace quibbet::grow
