// A Zeruz Urodezo view from above.

#include "games/visual/zeruzurodezo/BP_GameObject.h"

#include "games/visual/zeruzurodezo/BP_GameManager.h"
#include "games/visual/zeruzurodezo/BP_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Platform.h"

namespace quibbet::zeruzurodezo {

namespace {
constexpr const char* kNormal = "particle_trans_Big.png";
constexpr const char* kPressed = "particle_trans-pressed.png";
constexpr const char* kLayer = "TopView.png";
constexpr float kLayerStagger = 0.15f, kGrowSeconds = 0.2f, kSettleSeconds = 0.1f, kOvershoot = 0.08f;
constexpr float kShrinkSeconds = 0.2f, kShrinkStagger = 0.08f;
} // namespace

// The menu hangs on the game layer, not on this node, so removing this node from a parent does not
// take the menu off the screen; the destructor has to do that.
BP_GameObject::BP_GameObject(BP_GameLayer* layer) : m_pGameLayer(layer) {
    auto menu = eng::Menu::create({});
    menu->setPosition(0, 0);
    m_pMenu = menu.get();
    m_pGameLayer->addChild(menu);
}

// The button's callback captures this object, so the menu must not outlive it. The weak pointer
// reads null when the menu has already gone, and then nothing is left to remove.
BP_GameObject::~BP_GameObject() {
    if (eng::Menu* menu = m_pMenu.get()) {
        menu->removeAllChildren(true);
        menu->removeFromParent(true);
    }
}

// A bottom of 7 spans 7 x 28 = 196 units, 8 spans 176, 9 spans 198 and 10 drops to 160.
float BP_GameObject::stepUnit(int bottomSize) { return bottomSize <= 7 ? 28.0f : bottomSize <= 9 ? 22.0f : 16.0f; }

void BP_GameObject::createAnswer(const std::vector<int>& sizes, const std::vector<eng::Color3B>& colours,
                                 eng::Vec2 place, int index) {
    build(sizes, colours, place, index);
}

void BP_GameObject::creatOptions(const std::vector<int>& sizes, const std::vector<eng::Color3B>& colours,
                                 eng::Vec2 place, int index) {
    build(sizes, colours, place, index);
    eng::debugLog("\nColorArrayOfOptions::::%lu\n", static_cast<unsigned long>(colours.size()));
}

void BP_GameObject::build(const std::vector<int>& sizes, const std::vector<eng::Color3B>& colours, eng::Vec2 place,
                          int index) {
    m_iOptionIndex = index;
    auto button =
        CMenuItemImage::create(kNormal, kPressed, [this](eng::MenuItem* sender) { onAnwerClicked(sender); }, {0, 0});
    button->setPosition(place);
    button->setTag(index);
    // Taps stay off while the layers grow, until SetEnableObj turns them on.
    button->setEnabled(false);
    m_pButton = button.get();
    if (eng::Menu* menu = m_pMenu.get())
        menu->addChild(button);
    if (sizes.empty())
        return;

    const float u = stepUnit(sizes.back());
    const eng::Size box = m_pButton->contentSize();
    int k = 0;
    // Runs from the last entry, the bottom stack, to the first, which gives m_vLayers its
    // bottom-up order. A size below 1 gets no layer but still advances k, leaving a gap in the
    // timing and the z order.
    for (size_t j = sizes.size(); j-- > 0;) {
        ++k;
        const int s = sizes[j];
        if (s < 1)
            continue;
        auto layer = eng::Sprite::create(kLayer);
        layer->setColor(j < colours.size() ? colours[j] : eng::Color3B::WHITE);
        layer->setScale(0);
        layer->setPosition(box.width / 2, box.height / 2);
        // Size 5 over a bottom of 7 gives 28 x 5 / 270, a scale of about 0.52.
        const float t = u * static_cast<float>(s) / kPictureWidth;
        layer->runAction(eng::sequence(eng::delay(static_cast<float>(k) * kLayerStagger),
                                       eng::scaleTo(kGrowSeconds, t + kOvershoot, t * me_fScaleY + kOvershoot),
                                       eng::scaleTo(kSettleSeconds, t, t * me_fScaleY)));
        m_vLayers.push_back(layer.get());
        m_pButton->addCustomChild(layer, k + 1, static_cast<int>(j));
    }
}

void BP_GameObject::onAnwerClicked(eng::MenuItem* sender) {
    BP_GameManager* manager = m_pGameLayer->getGamePlayManager();
    // A tap is dropped while the game state is idle or once the time bar is full, even if the
    // button is still enabled.
    if (!manager || GameStateManager::getInstance()->getGameState() == GameStateIdle || manager->timeIsUp())
        return;
    eng::debugLog("\n ITEM CLICKED = %f \n", static_cast<double>(sender->contentSize().width));
    manager->onAnswering(sender->tag() == 0);
}

void BP_GameObject::SetEnableObj(bool enabled) {
    if (m_pButton)
        m_pButton->setEnabled(enabled);
}

// One call on any one view serves all of them, so calling it for each view would stack the
// actions. With four layers the top one starts at once and the bottom one after 3 x 0.08 = 0.24 s,
// gone at 0.44 s.
void BP_GameObject::exitAnimations() {
    BP_GameManager* manager = m_pGameLayer->getGamePlayManager();
    if (!manager)
        return;
    for (const auto& view : manager->options()) {
        const size_t n = view->m_vLayers.size();
        // m_vLayers runs from the bottom up; layer j counts from the top.
        for (size_t i = 0; i < n; ++i) {
            const float j = static_cast<float>(n - 1 - i);
            view->m_vLayers[i]->runAction(
                eng::sequence(eng::delay(j * kShrinkStagger), eng::scaleTo(kShrinkSeconds, 0)));
        }
    }
}

void BP_GameObject::dim(uint8_t opacity) {
    for (eng::Sprite* layer : m_vLayers)
        layer->setOpacity(opacity);
}

} // namespace quibbet::zeruzurodezo
