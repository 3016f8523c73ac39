// A quantity tile of the Conversions column.

#include "games/number/conversions/CON_GameObject.h"

#include "games/number/conversions/CON_GameScene.h"

#include "shell/Globals.h"

#include "engine/Action.h"

namespace quibbet::conversions {

namespace {
// Builds the picture and the text of one quantity as two siblings on the game layer and moves them
// as a pair, so a motion given to one must be given to the other too. The destructor does not take
// them off the layer; the owner calls removeFromLayer before it drops the tile.
constexpr eng::Vec2 kFallTo{320, -200};
constexpr float kOffLeftX = -320, kMoveSeconds = 0.25f;
constexpr int kZ = 1, kLabelTag = 1;
} // namespace

// The screen's vertical factor is applied in here, so callers pass scaleY without it.
CON_GameObject::CON_GameObject(CON_GameLayer* layer, const std::string& label, double value, eng::Vec2 pos,
                               float scaleX, float scaleY, int tag, eng::Color3B colour, const std::string& image)
    : m_pLayer(layer), m_dValue(value) {
    m_pSprite = eng::Sprite::create(image);
    m_pSprite->setPosition(pos);
    m_pSprite->setColor(colour);
    m_pSprite->setScale(scaleX, scaleY * me_fScaleY);
    layer->addChild(m_pSprite, kZ, tag);

    m_pLabel =
        eng::Label::create(label, "fonts/Lato-Medium.ttf", kFontSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    m_pLabel->setPosition(pos);
    m_pLabel->setScale(kLabelScale, kLabelScale * me_fScaleY);
    // The texts share one tag, whereas the picture takes the caller's; reach a text through
    // m_pLabel.
    layer->addChild(m_pLabel, kZ, kLabelTag);
}

CON_GameObject::~CON_GameObject() = default;

void CON_GameObject::CollapseObjects(float delay) {
    // Running actions are not stopped, so the growth that PostAnswerAnimation starts can overlap
    // the fall.
    for (eng::Node* n : {static_cast<eng::Node*>(m_pSprite.get()), static_cast<eng::Node*>(m_pLabel.get())})
        n->runAction(eng::sequence(eng::delay(delay), eng::moveTo(kMoveSeconds, kFallTo)));
}

void CON_GameObject::MoveObjectsLeft() {
    const float y = m_pSprite->position().y;
    m_pSprite->runAction(eng::moveTo(kMoveSeconds, {kOffLeftX, y}));
    m_pLabel->runAction(eng::moveTo(kMoveSeconds, {kOffLeftX, y}));
}

void CON_GameObject::removeFromLayer() {
    // The parent check makes a second call do nothing.
    for (eng::Node* n : {static_cast<eng::Node*>(m_pSprite.get()), static_cast<eng::Node*>(m_pLabel.get())})
        if (n->parent())
            n->removeFromParent(true);
}

} // namespace quibbet::conversions
