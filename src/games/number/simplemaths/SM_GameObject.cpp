// Zarade Verid's question lines.

#include "games/number/simplemaths/SM_GameObject.h"

#include "games/number/simplemaths/SM_GameScene.h"

#include "engine/Action.h"

namespace quibbet::simplemaths {

namespace {
// With the waits below, a number is fully shown after 0.35 seconds and an operator after 0.55.
constexpr float kFade = 0.2f;
// The wait before each label fades in, and before it fades out.
constexpr float kNumberIn = 0.15f, kSecondIn = 0.25f, kLineIn = 0.3f, kOperatorIn = 0.35f;
// The order is reversed on the way out: the operator goes first and the number last, done after
// 0.55 seconds. The play manager removes the labels 0.8 or 1 second after starting this, so the
// fade has time to finish.
constexpr float kOperatorOut = 0.15f, kSecondOut = 0.25f, kLineOut = 0.3f, kNumberOut = 0.35f;

// Null is accepted because each constructor makes only some of the four labels.
void fade(eng::Label* label, float wait, uint8_t to) {
    if (label)
        label->runAction(eng::sequence(eng::delay(wait), eng::fadeTo(kFade, to)));
}
} // namespace

eng::Label* SM_GameObject::add(const std::string& text, float size, eng::Vec2 at, eng::Color3B colour, int tag, int z,
                               bool rightAligned) {
    auto label = eng::Label::create(text, kFont, size, {}, rightAligned ? eng::HAlign::Right : eng::HAlign::Center,
                                    eng::VAlign::Center);
    label->setBold(true);
    // With the anchor on the right edge, numbers of different lengths line up on their last digit.
    if (rightAligned)
        label->setAnchor({1, 0.5f});
    label->setPosition(at);
    label->setColor(colour);
    label->setOpacity(0);
    label->setTag(tag);
    // The layer keeps the label alive; the pointer returned below is only borrowed and goes stale
    // once the label is removed from the layer.
    m_pGameLayer->addChild(label, z);
    return label.get();
}

SM_GameObject::SM_GameObject(SM_GameLayer* layer, eng::Vec2 at, const std::string& line, const std::string& op,
                             float operatorOffset)
    : m_pGameLayer(layer) {
    m_pNumberLabel = add(line, kFontSize, at, kInk, 1, kLineZ, true);
    // Without an operator the pointer stays null, and fading and labels() pass over it.
    if (!op.empty())
        m_pOperatorLabel =
            add(shownOperator(op), kFontSize, {at.x - operatorOffset, at.y - kOperatorDrop}, kInk, 2, kLineZ, false);
}

SM_GameObject::SM_GameObject(SM_GameLayer* layer, eng::Vec2 at, const std::string& text, int fontSize)
    : m_pGameLayer(layer) {
    m_pLineLabel = add(text, static_cast<float>(fontSize), at, kInk, 3, kLineZ, false);
}

SM_GameObject::SM_GameObject(SM_GameLayer* layer, eng::Vec2 at, const std::string& first, const std::string& second,
                             int fontSize, eng::Color3B colour)
    : m_pGameLayer(layer) {
    m_pNumberLabel = add(first, static_cast<float>(fontSize), at, colour, 1, kRemainderZ, false);
    m_pSecondLabel = add(second, static_cast<float>(fontSize), {at.x, kSecondLineY}, colour, 2, kRemainderZ, false);
}

// This reaches the node's own children only. The labels hang on the game layer and are taken away
// by the play manager through labels().
SM_GameObject::~SM_GameObject() { removeAllChildren(true); }

std::string SM_GameObject::shownOperator(const std::string& op) {
    // The whole text must match. Column questions arrive with their division sign already turned
    // into "/", and it is turned back here for display.
    if (op == "*")
        return "\xC3\x97"; // ×
    if (op == "/")
        return "\xC3\xB7"; // ÷
    return op;
}

void SM_GameObject::fadeInObject() {
    fade(m_pNumberLabel, kNumberIn, 255);
    fade(m_pSecondLabel, kSecondIn, 255);
    fade(m_pLineLabel, kLineIn, 255);
    fade(m_pOperatorLabel, kOperatorIn, 255);
}

void SM_GameObject::fadeOutObject() {
    fade(m_pOperatorLabel, kOperatorOut, 0);
    fade(m_pSecondLabel, kSecondOut, 0);
    fade(m_pLineLabel, kLineOut, 0);
    fade(m_pNumberLabel, kNumberOut, 0);
}

std::vector<eng::Label*> SM_GameObject::labels() const {
    std::vector<eng::Label*> out;
    for (eng::Label* l : {m_pNumberLabel, m_pSecondLabel, m_pLineLabel, m_pOperatorLabel})
        if (l)
            out.push_back(l);
    return out;
}

} // namespace quibbet::simplemaths
