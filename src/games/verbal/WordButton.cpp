// The verbal games' word button.

#include "games/verbal/WordButton.h"

#include "shell/Globals.h"

#include "engine/Action.h"

namespace quibbet::verbal {

namespace {
// Builds the nodes that the verbal games share: the word button, the two-picture button and the
// wrong-answer wash. The word button is put together from the inside out, with border and label
// centred on the button, the button in a menu, and the menu on the layer. A plain handle to each
// part goes back to the game, which animates the button in. The wash works alone: it fades and
// removes itself, leaving the caller a weak reference.
constexpr const char* kBorderImage = "AN_V_Border.png";
constexpr const char* kFont = "fonts/Lato-Medium.ttf";
constexpr const char* kBlinkImage = "redFadeOutImage.png";
constexpr uint8_t kBlinkOpacity = 50;
constexpr float kBlinkFade = 0.5f;
} // namespace

eng::Ptr<eng::Sprite> tintedPicture(const char* image, eng::Color3B colour) {
    auto s = eng::Sprite::create(image);
    s->setColor(colour);
    return s;
}

eng::Ptr<CMenuItemImage> makeImageButton(const std::string& normal, const std::string& pressed,
                                         eng::MenuItem::Callback onPress, bool oneImage) {
    auto down = eng::Sprite::create(oneImage ? normal : pressed);
    down->setColor(kWordButtonPressedTint);
    return CMenuItemImage::create(eng::Sprite::create(normal), down, std::move(onPress), {0, 0});
}

void wrongAnswerBlink(eng::Node* layer, eng::Weak<eng::Sprite>& current) {
    // The reference is weak because a finished wash has already removed itself; a null here means
    // there is nothing to replace.
    if (eng::Sprite* old = current.get())
        old->removeFromParent(true);
    auto wash = eng::Sprite::create(kBlinkImage);
    wash->setPosition(320, 568);
    wash->setOpacity(kBlinkOpacity);
    current = wash.get();
    layer->addChild(wash);
    wash->runAction(eng::sequence(eng::fadeOut(kBlinkFade), eng::removeSelf()));
}

WordButton makeWordButton(eng::Node* layer, eng::Vec2 position, const std::string& word, const WordLook& look,
                          eng::MenuItem::Callback onPress) {
    auto button =
        CMenuItemImage::create(eng::Sprite::create(kWordButtonImage),
                               tintedPicture(kWordButtonImage, kWordButtonPressedTint), std::move(onPress), {0, 0});
    button->setPosition(position);
    button->setOpacity(0);
    button->setScale(0);
    const eng::Size size = button->contentSize();
    auto border = tintedPicture(kBorderImage, me_eColorStartPagesPrim);
    border->setPosition(size.width / 2, size.height / 2);
    button->addChild(border, 1);
    auto label =
        eng::Label::create(word, kFont, look.fontSize, {0, look.labelHeight}, eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(size.width / 2, size.height / 2 + look.labelRaise);
    label->setColor(me_eColorStartPagesPrim);
    button->addCustomChild(label, 2);
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    layer->addChild(menu, look.menuZ);
    // These are plain pointers that own nothing, so they hold only while the menu stays on the
    // layer.
    return {button.get(), border.get(), label.get(), menu.get()};
}

} // namespace quibbet::verbal
