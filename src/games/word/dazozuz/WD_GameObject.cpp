// DazoZuz's word button.

#include "games/word/dazozuz/WD_GameObject.h"

#include "games/word/dazozuz/WD_GameScene.h"

#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Settings.h"

#include <cctype>

namespace quibbet::dazozuz {

namespace {

// Builds one word button from two sprites on the same slot of the game layer and animates its
// looks. The constructor makes both through part(): the front is the resting look, and the
// overlay, one z-step above, starts hidden and carries the touched and answered colours. The later
// calls only switch, tint, scale or fade these sprites, and removeSprites() takes them off the
// layer. The animation callbacks capture the button itself, so it must outlive the actions it
// starts.
constexpr const char* kImage = "WD_btn.png";
constexpr const char* kBorder = "btn_border.png";
constexpr const char* kFont = "fonts/Lato-Medium.ttf";
constexpr float kFontSize = 28.16f, kWordScaleX = 0.8f, kWordScaleY = 0.82f;
constexpr int kFrontZ = 5, kOverlayZ = 6;

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// can hold for bytes above 127.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A sprite of the button with its border and its word.
eng::Sprite* part(WD_GameLayer* layer, eng::Vec2 at, const std::string& word, int z, eng::Label** label) {
    auto sprite = eng::Sprite::create(kImage);
    sprite->setPosition(at);
    sprite->setScale(WD_GameObject::kScaleX, WD_GameObject::kScaleY * me_fScaleY);
    const eng::Size size = sprite->contentSize();

    auto border = eng::Sprite::create(kBorder);
    border->setPosition(size.width * 0.5f, size.height * 0.5f);
    border->setColor(me_eColorStartPagesPrim);
    sprite->addChild(border, 0, WD_GameObject::kBorderTag);

    auto text = eng::Label::create(upper(word), kFont, kFontSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    // Position and scale are relative to the sprite, so the word's width factor comes out at 0.8 *
    // 1.2 = 0.96 on the layer.
    text->setPosition(size.width * 0.5f, size.height * 0.6f - 5);
    text->setScale(kWordScaleX, kWordScaleY * me_fScaleY);
    text->setColor(me_eColorStartPagesPrim);
    *label = text.get();
    sprite->addChild(text, 1);

    // The local reference ends with this function and the layer keeps the sprite, so the returned
    // pointer and the label pointer own nothing and hold only while the sprite lives.
    eng::Sprite* raw = sprite.get();
    layer->addChild(sprite, z);
    return raw;
}

} // namespace

WD_GameObject::WD_GameObject(WD_GameLayer* layer, eng::Vec2 position, const std::string& word, bool isAnswer)
    : m_vPosition(position), m_bIsAnswer(isAnswer), m_strWord(word), m_pLayer(layer) {
    m_pButton = part(layer, position, word, kFrontZ, &m_pLabel);
    // Scale 0 replaces the resting scale set by part(), so the front can't be seen until
    // startingAnimation() grows it. The overlay keeps its resting scale and is merely hidden.
    m_pButton->setScale(0);
    m_pButtonTouched = part(layer, position, word, kOverlayZ, &m_pLabelTouched);
    m_pButtonTouched->setVisible(false);
    m_wButton = m_pButton;
    m_wButtonTouched = m_pButtonTouched;
}

eng::Sprite* WD_GameObject::border(eng::Sprite* s) const { return s->childByTag<eng::Sprite>(kBorderTag); }

void WD_GameObject::setObjectTouched(bool touched, const std::string&) {
    m_pButtonTouched->setVisible(touched);
    m_pButton->setVisible(!touched);
}

// The front isn't hidden here; the overlay covers it by its higher z. The pulse goes from width
// 1.2 to 1.3 and back in 0.2 s.
void WD_GameObject::setObjectTouchedRight() {
    if (eng::Sprite* b = border(m_pButtonTouched))
        b->setColor(me_eRightAnsColor);
    m_pButtonTouched->setColor(me_eRightAnsColor);
    m_pButtonTouched->setVisible(true);
    m_pLabelTouched->setColor(eng::Color3B::WHITE);
    m_pButtonTouched->runAction(
        eng::sequence(eng::scaleTo(0.1f, 1.3f, 1.28f), eng::scaleTo(0.1f, kScaleX, kScaleY * me_fScaleY)));
}

void WD_GameObject::setObjectTouchedWrong() {
    m_pButton->runAction(eng::sequence(eng::call([this] { setRedColor(); })));
}

// Only colours change here. The red shows only if setObjectTouched(true) has already made the
// overlay visible.
void WD_GameObject::setRedColor() {
    if (eng::Sprite* b = border(m_pButtonTouched))
        b->setColor(me_eWrongAnsColor);
    m_pButtonTouched->setColor(me_eWrongAnsColor);
    m_pLabelTouched->setColor(eng::Color3B::WHITE);
}

// Borders and labels get their own 0.5 s fade beside that of their sprite, so all the parts vanish
// together. The faded sprites still belong to the layer until removeSprites().
void WD_GameObject::fadeOutObj() {
    for (eng::Sprite* s : {m_pButton, m_pButtonTouched}) {
        s->runAction(eng::fadeOut(0.5f));
        if (eng::Sprite* b = border(s)) {
            b->setColor(eng::Color3B::WHITE);
            b->runAction(eng::fadeOut(0.5f));
        }
    }
    m_pLabel->runAction(eng::fadeOut(0.5f));
    m_pLabelTouched->runAction(eng::fadeOut(0.5f));
}

// The width goes to 1.1 in 0.1 s, snaps back to 1.0, then reaches 1.2 in 0.05 s, while the height
// is full after the first step. Passing last for one button of a set makes play start 0.15 s after
// that button begins to grow.
void WD_GameObject::startingAnimation(bool last) {
    const float sy = kScaleY * me_fScaleY;
    auto grow = eng::sequence(eng::scaleTo(0.1f, 1.1f, sy), eng::call([this, sy] { m_pButton->setScale(1.0f, sy); }),
                              eng::scaleTo(0.05f, kScaleX, sy));
    if (last)
        m_pButton->runAction(eng::sequence(grow, eng::call([this] { enableGamePlay(); })));
    else
        m_pButton->runAction(grow);
}

void WD_GameObject::enableGamePlay() { eng::settings::setBool("enableGamePlay", true); }

void WD_GameObject::setPressedLook(bool pressed) {
    m_pButton->setScale(pressed ? kPressedScaleX : kScaleX, kScaleY * me_fScaleY);
}

// The point must be in the layer's coordinates, as the sprite is the layer's child. The front is
// tested even while the overlay is shown in its place.
bool WD_GameObject::contains(eng::Vec2 point) const { return m_pButton->boundingBox().contains(point); }

// The weak references tell whether a sprite still exists; the raw pointers can't, and they aren't
// cleared here, so don't use them after this call.
void WD_GameObject::removeSprites() {
    for (const eng::Weak<eng::Sprite>& s : {m_wButton, m_wButtonTouched})
        if (eng::Sprite* sprite = s.get())
            sprite->removeFromParent(true);
}

} // namespace quibbet::dazozuz
