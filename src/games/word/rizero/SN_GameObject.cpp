// RizEro's sentence label.

#include "games/word/rizero/SN_GameObject.h"

#include "games/word/rizero/SN_GameScene.h"

#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace quibbet::rizero {

namespace {
constexpr const char* kFont = "fonts/Lato-Medium.ttf";
constexpr float kFontSize = 35.2f, kOffScreen = 800;
constexpr float kBoxBase = 0.22f, kPerUnit = 0.015625f, kBoxHeight = 0.625f, kBoxRaise = 12.5f;
constexpr int kLabelZ = 7;
} // namespace

// The result is added to a box's y, which is measured from the bottom of the letter's own box, so
// it makes up for letters whose bottoms lie at different heights.
float SN_GameObject::boxOffset(char c) {
    switch (c) {
    case 'g':
    case 'p':
    case 'q':
    case 'y':
        return 6;
    case '\'':
        return -16;
    default:
        return 0;
    }
}

SN_GameObject::SN_GameObject(SN_GameLayer* layer, std::string text, eng::Vec2 position, int width, int height,
                             std::string answer, int spanStart, int spanEnd, std::string correction)
    : m_pGameLayer(layer), m_strAnswer(std::move(answer)), m_strCorrection(std::move(correction)) {
    // The correction gets the same filler as the span, so that its underlay can also run through
    // the gaps between words.
    std::replace(m_strCorrection.begin(), m_strCorrection.end(), ' ', '!');
    // Only spaces inside the span change: "is going" becomes "is!going". The bounds are clamped,
    // so a span reaching past the text touches only the part that exists.
    for (int p = std::max(spanStart, 0); p <= spanEnd && p < static_cast<int>(text.size()); ++p)
        if (text[static_cast<size_t>(p)] == ' ')
            text[static_cast<size_t>(p)] = '!';

    auto label = eng::Label::create(text, kFont, kFontSize, {static_cast<float>(width), static_cast<float>(height)},
                                    eng::HAlign::Left, eng::VAlign::Top);
    label->setPosition(position.x + kOffScreen, position.y);
    label->setScale(1, me_fScaleY);
    label->setColor(kInk);
    // The layer owns the label; this pointer is weak, which is why the methods here test label()
    // before they use it.
    m_pLabel = label.get();
    layer->addChild(label, kLabelZ);

    // The label's letter count and the text's byte count can differ; the smaller one keeps both
    // the letter calls and the text index in range.
    const int letters = std::min(label->letterCount(), static_cast<int>(text.size()));
    for (int k = std::max(spanStart, 0); k <= spanEnd && k < letters; ++k) {
        const char c = text[static_cast<size_t>(k)];
        label->setLetterColor(k, eng::Color3B::WHITE);
        float o = boxOffset(c);
        if (c == '!') {
            // A filler takes the colour of its box and so disappears into it.
            label->setLetterColor(k, me_eColorStartPagesPrim);
            o = 0;
        }
        const eng::Rect letter = label->letterBox(k);
        auto box = eng::Sprite::create("SN_Img.png");
        box->setColor(me_eColorStartPagesPrim);
        // The width follows the letter: one 20 units wide gives 0.22 + 20 * 0.015625 = 0.5325.
        box->setScale(kBoxBase + label->letterWidth(k) * kPerUnit, kBoxHeight);
        box->setPosition(letter.midX(), letter.minY() + kBoxRaise + o);
        // Tags run from 0 by box, not by character position. The play manager finds the boxes
        // again as 0 to boxCount() - 1, so the numbering must stay without gaps.
        label->addChild(box, -1, m_iBoxCount);
        ++m_iBoxCount;
    }
}

void SN_GameObject::MovementAnimation(eng::Vec2 target) {
    if (eng::Label* l = label())
        l->runAction(eng::sequence(eng::moveTo(0.3f, {target.x - 10, target.y}),
                                   eng::moveTo(0.15f, {target.x + 10, target.y}),
                                   eng::moveTo(0.15f, {target.x + 20, target.y})));
}

void SN_GameObject::removeLabel() {
    // A second call finds no label and does nothing, so the play manager may call this at the end
    // of a sentence and again on teardown.
    if (eng::Label* l = label())
        l->removeFromParent(true);
    m_pLabel = nullptr;
}

} // namespace quibbet::rizero
