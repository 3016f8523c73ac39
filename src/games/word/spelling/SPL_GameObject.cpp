// Spelling's option.

#include "games/word/spelling/SPL_GameObject.h"

#include "games/word/spelling/SPL_GamePlayManager.h"
#include "games/word/spelling/SPL_GameScene.h"

#include "shell/Globals.h"

#include <algorithm>

namespace quibbet::spelling {

namespace {
// Each option is built at scale zero on the game layer, with its label above its button, so it
// stays unseen until the manager's pop-in animation grows it. A tap travels from the button
// through Btn to the manager's Answer, carrying the tag that is the option's index there. The
// manager later turns the letters white and takes the nodes down.
constexpr const char* kFont = "fonts/Lato-Medium.ttf";
constexpr float kFontSize = 45.76f, kRaise = 5;
constexpr int kLabelZ = 5, kMenuZ = 3;
} // namespace

void colourLetters(eng::Label* label, int first, int last, eng::Color3B colour) {
    if (!label)
        return;
    const std::string& text = label->string();
    const int end = std::min(last, std::min(label->letterCount(), static_cast<int>(text.size())) - 1);
    for (int k = std::max(first, 0); k <= end; ++k)
        if (text[static_cast<size_t>(k)] != ' ')
            label->setLetterColor(k, colour);
}

SPL_GameObject::SPL_GameObject(SPL_GameLayer* layer, int tag, eng::Vec2 position, const std::string& text, int first,
                               int last)
    : m_pLayer(layer), m_vPosition(position) {
    // Only the height of the position places the nodes; x is fixed at 320. A height of 778.8
    // becomes 783.8.
    const float y = position.y + kRaise;
    auto label = eng::Label::create(text, kFont, kFontSize);
    label->setPosition(320, y);
    label->setColor(eng::Color3B::BLACK);
    label->setScale(0, 0);
    // The sentence in dark ink, the filled word's letters each coloured on their own.
    label->setColor(kInk);
    colourLetters(label.get(), first, last, kInk);
    m_pLabel = label.get();
    m_wLabel = label.get();
    layer->addChild(label, kLabelZ);

    auto button = CMenuItemImage::create("Spl_Asset_btn.png", "Spl_Asset_Raised_btn.png",
                                         [this](eng::MenuItem* s) { Btn(s); }, {0, 0});
    button->setTag(tag);
    button->setScale(0, 0);
    button->setPosition(320, y);
    m_pButton = button.get();
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    m_pMenu = menu.get();
    layer->addChild(menu, kMenuZ);
}

SPL_GameObject::~SPL_GameObject() { removeNodes(); }

void SPL_GameObject::Btn(eng::MenuItem* sender) {
    SPL_GamePlayManager* manager = m_pLayer->getGameManagerPtr();
    if (manager && manager->m_bInputEnabled)
        manager->Answer(sender->tag());
}

void SPL_GameObject::whiteLetters() {
    if (eng::Label* l = m_wLabel.get())
        colourLetters(l, 0, l->letterCount() - 1, eng::Color3B::WHITE);
}

// In play this runs from the manager and again from the destructor, so it goes through weak
// handles that may be empty by then.
void SPL_GameObject::removeNodes() {
    if (eng::Label* l = m_wLabel.get())
        l->removeFromParent(true);
    if (eng::Menu* m = m_pMenu.get())
        m->removeFromParent(true);
}

} // namespace quibbet::spelling
