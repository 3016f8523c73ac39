// Analogy's option button.

#include "games/verbal/analogy/AN_GameObject.h"

#include "games/verbal/analogy/AN_GamePlayManager.h"
#include "games/verbal/analogy/AN_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Platform.h"

#include <cctype>

namespace quibbet::analogy {

namespace {
constexpr const char* kWordImage = "AN_V_Selected.png";
constexpr const char* kBorderImage = "AN_V_Border.png";
constexpr const char* kPictureImage = "AN_NV_Normal.png";
constexpr const char* kPictureAnswered = "AN_NV_Selected.png";
constexpr const char* kFont = "fonts/Lato-Medium.ttf";
constexpr float kPictureScale = 1.3f, kElastic = 0.3f, kAppear = 0.5f, kLastSettle = 1.2f;
constexpr int kWordMenuZ = 3, kPictureMenuZ = 1, kPictureZ = 5;

float wordSize(size_t bytes) { return bytes <= 24 ? 28.16f : bytes <= 32 ? 24.64f : 18.48f; }

eng::Ptr<eng::Sprite> tinted(const char* image, eng::Color3B c) {
    auto s = eng::Sprite::create(image);
    s->setColor(c);
    return s;
}

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

AN_GameObject::AN_GameObject(AN_GameLayer* layer, eng::Vec2 position, std::string optionText)
    : m_pGameLayer(layer), m_strText(upper(std::move(optionText))) {
    auto button = CMenuItemImage::create(eng::Sprite::create(kWordImage), tinted(kWordImage, kPressedTint),
                                         [this](eng::MenuItem* s) { OnButtonPressed(s); }, {0, 0});
    m_pButton = button.get();
    button->setPosition(position);
    button->setOpacity(0);
    button->setScale(0);
    const eng::Size size = button->contentSize();
    auto border = tinted(kBorderImage, me_eColorStartPagesPrim);
    border->setPosition(size.width / 2, size.height / 2);
    m_pBorderSprite = border.get();
    button->addChild(border, 1);
    auto label =
        eng::Label::create(m_strText, kFont, wordSize(m_strText.size()), {}, eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(size.width / 2, size.height / 2);
    label->setColor(me_eColorStartPagesPrim);
    m_pLabel = label.get();
    button->addCustomChild(label, 2);
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    m_pMenu = menu.get();
    layer->addChild(menu, kWordMenuZ);
}

AN_GameObject::AN_GameObject(AN_GameLayer* layer, std::string name, eng::Vec2 position, int tag, int)
    : m_pGameLayer(layer), m_strText(std::move(name)) {
    auto button = CMenuItemImage::create(eng::Sprite::create(kPictureImage), tinted(kPictureImage, kPressedTint),
                                         [this](eng::MenuItem* s) { OnButtonPressed(s); }, {0, 0});
    m_pButton = button.get();
    button->setPosition(position);
    button->setTag(tag);
    button->setScale(0);
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    m_pMenu = menu.get();
    layer->addChild(menu, kPictureMenuZ);
    // A picture missing from the sheets leaves the button without one.
    if (eng::sheets::hasFrame(m_strText + ".png")) {
        m_pPictureSprite = eng::Sprite::createWithFrame(m_strText + ".png");
        m_pPictureSprite->setScale(kPictureScale, kPictureScale * me_fScaleY);
        const eng::Size size = button->contentSize();
        m_pPictureSprite->setPosition(size.width / 2, size.height / 2);
        m_pPictureSprite->setColor(me_eColorStartPagesPrim);
        button->addChild(m_pPictureSprite, kPictureZ);
    } else {
        eng::reportMissing(m_strText + ".png");
        m_pPictureSprite = eng::Sprite::create(kPictureImage);
    }
}

AN_GameObject::~AN_GameObject() { removeAllChildren(true); }

void AN_GameObject::fadeInObj(bool isLast, float delay) {
    m_pButton->runAction(eng::sequence(
        eng::scaleTo(kAppear, 1, me_fScaleY),
        eng::together(eng::fadeIn(kAppear),
                      eng::easeElasticOut(eng::scaleTo(isLast ? kLastSettle : kAppear, 1, me_fScaleY), kElastic))));
    if (isLast)
        m_pButton->runAction(eng::sequence(eng::delay(delay), eng::call([this] { enableGp(); })));
}

void AN_GameObject::OnButtonPressed(eng::MenuItem* sender) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    AN_GamePlayManager* manager = m_pGameLayer->getGameManagerPtr();
    if (!manager)
        return;
    for (const auto& option : manager->m_pOptionObjects)
        option->button()->setEnabled(false);
    if (manager->m_bAnsweredRight || m_bAnswered)
        return;
    m_bAnswered = true;
    if (m_strText == manager->m_strRightAnswer) {
        manager->m_bAnsweredRight = true;
        makeOptionGreen(sender);
    } else {
        manager->m_bAnsweredRight = false;
        makeOptionRED(sender);
    }
    AnsweredCorrect();
}

void AN_GameObject::recolour(eng::Color3B colour, const char* image) {
    m_pButton->setNormalImage(tinted(image, colour));
    if (eng::Node* pressed = m_pButton->selectedImage())
        pressed->setColor(colour);
    if (m_pLabel) {
        m_pLabel->setColor(eng::Color3B::WHITE);
        m_pBorderSprite->setColor(colour);
    } else if (m_pPictureSprite && m_pPictureSprite->parent()) {
        m_pPictureSprite->setColor(eng::Color3B::WHITE);
    }
}

void AN_GameObject::makeOptionGreen(eng::MenuItem*) {
    recolour(me_eRightAnsColor, m_pLabel ? kWordImage : kPictureAnswered);
    m_pButton->runAction(
        eng::sequence(eng::scaleTo(kPulseHalf, kPulse, kPulse), eng::scaleTo(kPulseHalf, 1, me_fScaleY)));
}

void AN_GameObject::makeOptionRED(eng::MenuItem*) {
    recolour(me_eWrongAnsColor, m_pLabel ? kWordImage : kPictureAnswered);
}

void AN_GameObject::AnsweredCorrect() {
    if (AN_GamePlayManager* manager = m_pGameLayer->getGameManagerPtr())
        manager->AnsweredRight();
}

void AN_GameObject::fadeOutObject() {
    m_pButton->stopAllActions();
    m_pButton->runAction(eng::fadeOut(kFade));
}

void AN_GameObject::SetEnableObject(bool enabled) { m_pButton->setEnabled(enabled); }

} // namespace quibbet::analogy
