// The end-of-game pop-up that the game flow never shows.

#include "frame/GameOverPopup.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Menu.h"

#include <cstdio>

namespace {
// Builds the parts of the pop-up in their starting state, then animates them into place. The
// constructor keeps plain pointers to the children it adds, and reveal() and hideAnimation() run
// delayed actions on them, so reveal() has to come last in the constructor. A choice reaches the
// owner in two steps: m_pButtonName is set, then m_fnCallBack is called, so the name is already in
// place when the callback runs. m_bIsPressed lets only one press of CONTINUE through.
constexpr eng::Vec2 kCentre{320, 568};
constexpr eng::Color3B kCoverColour{235, 236, 237};
constexpr eng::Color3B kCaptionColour{104, 105, 106};
constexpr float kButtonY = 70;
constexpr float kReenableAfter = 0.25f;
constexpr float kLayoutWidth = 768;
constexpr const char* kFont = "fonts/arial.ttf";

eng::Ptr<eng::Label> text(const std::string& s, float size, eng::Color3B colour) {
    auto l = eng::Label::createWithSystemFont(s, kFont, size, {}, eng::HAlign::Center, eng::VAlign::Center);
    l->setColor(colour);
    return l;
}
} // namespace

GameOverPopup::GameOverPopup(std::function<void()> callback) {
    m_fnCallBack = std::move(callback);
    m_bIsPressed = false;
    m_CentrePos = kCentre;
    scheduleEveryFrame([this](float dt) { update(dt); }, "gameover.update");
    const float sY = me_fScaleY;

    auto cover = eng::Sprite::create("particle.png");
    cover->setPosition(local(320, 568));
    // On a 64-unit square this gives 640 by 1136, twice the centre of 320, 568 each way, so the
    // cover fills the design area.
    cover->setScale(10, 17.75f);
    cover->setColor(kCoverColour);
    cover_ = cover.get();
    addChild(cover, 0);

    auto panel = eng::Sprite::create("particle.png");
    panel->setPosition(local(320, 716));
    panel->setScale(8.5f, 9);
    // Transparent until reveal() fades it in; the title, caption and score start the same way.
    panel->setOpacity(0);
    panel_ = panel.get();
    addChild(panel, 0);

    auto badge = eng::Sprite::create("CircleButton.png");
    badge->setPosition(local(320, 740));
    badge->setScale(1, sY);
    badge_ = badge.get();
    addChild(badge, 1);

    auto icon = eng::Sprite::create("Chlng-Icon.png");
    icon->setPosition(local(320, 740));
    icon->setScale(1, sY);
    icon->setColor(me_eColorStartPagesPrim);
    icon_ = icon.get();
    addChild(icon, 1);

    auto title = text("GOOD JOB", 30, me_eColorStartPagesPrim);
    title->setPosition(local(320, 890));
    title->setOpacity(0);
    title_ = title.get();
    addChild(title, 3);

    auto caption = text("Your Score", 24, kCaptionColour);
    caption->setPosition(local(320, 600));
    caption->setOpacity(0);
    caption_ = caption.get();
    addChild(caption, 1);

    char digits[16];
    // The score is read once, here, so a later change does not show. A 32-bit int needs at most 11
    // characters and the closing zero, which 16 holds.
    std::snprintf(digits, sizeof digits, "%d", me_eiCurrentScore);
    auto score = text(digits, 65, me_eColorStartPagesPrim);
    score->setBold(true);
    score->setPosition(local(320, 540));
    score->setOpacity(0);
    score_ = score.get();
    addChild(score, 1);

    auto normal = eng::Sprite::create("Continue_btn.png");
    normal->setColor(me_eColorStartPagesPrim);
    auto pressed = eng::Sprite::create("Continue_btn.png");
    pressed->setColor(me_eColorStartPagesPrim);
    auto button =
        CMenuItemImage::create(normal, pressed, [this](eng::MenuItem* item) { OnButtonPressed(item); }, {0, -10});
    // OnButtonPressed tells CONTINUE from other senders by this tag alone.
    button->setTag(kContinueTag);
    auto label = text("CONTINUE", 35, eng::Color3B::WHITE);
    label->setBold(true);
    label->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
    button->addCustomChild(label, 1);
    // Starts from a height of 70 - 360 = -290, below the screen; reveal() slides it up to 70.
    button->setPosition(local(320, kButtonY - kButtonDrop));
    button->setScale(1, sY);
    button_ = button.get();
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    addChild(menu, 4);

    reveal();
}

GameOverPopup::~GameOverPopup() { removeAllChildren(true); }

// The delays overlap so that the parts follow one another: the panel is opaque after 0.25 s, badge
// and icon are done at 0.45 s, and texts and button at 0.5 s.
void GameOverPopup::reveal() {
    using namespace eng;
    const float sY = me_fScaleY;
    panel_->runAction(sequence(delay(0.05f), fadeTo(0.2f, 255)));
    title_->runAction(sequence(delay(0.2f), fadeIn(0.3f)));
    badge_->runAction(sequence(delay(0.2f), scaleTo(0.25f, 1.35f, 1.35f * sY)));
    icon_->runAction(sequence(delay(0.2f), scaleTo(0.25f, 1, sY)));
    score_->runAction(sequence(delay(0.25f), fadeIn(0.25f)));
    caption_->runAction(sequence(delay(0.25f), fadeIn(0.25f)));
    button_->runAction(sequence(delay(0.25f), easeSineInOut(moveTo(0.25f, local(320, kButtonY)))));
}

// Any other sender, null included, reports kNone and leaves m_bIsPressed false, so a later press
// of CONTINUE still counts; after CONTINUE itself further presses return at once.
void GameOverPopup::OnButtonPressed(eng::Node* sender) {
    if (m_bIsPressed)
        return;
    if (sender && sender->tag() == kContinueTag) {
        if (me_bSound)
            eng::audio::playEffect("Sound/sfx_button_click.mp3");
        m_pButtonName = popup_name::kContinue;
        m_bIsPressed = true;
    } else {
        m_pButtonName = popup_name::kNone;
    }
    if (m_fnCallBack)
        m_fnCallBack();
}

void GameOverPopup::update(float dt) {
    if (reenableButton_) {
        elapsed_ += dt;
        if (elapsed_ > kReenableAfter) {
            setButtonEnabled(true);
            reenableButton_ = false;
        }
    }
    pending_ = false;
}

void GameOverPopup::setNativeAdsVisible(bool) { stopActionByTag(1); }

// The parts leave in turn: texts and button are done at 0.9 s, badge and icon at 1.4 s, the panel
// at 1.9 s; at 2.2 s the owner is called with kClose.
void GameOverPopup::hideAnimation() {
    using namespace eng;
    for (Node* n : {static_cast<Node*>(title_), static_cast<Node*>(caption_), static_cast<Node*>(score_)})
        n->runAction(sequence(delay(0.5f), fadeOut(0.4f)));
    panel_->runAction(sequence(delay(1.4f), fadeOut(0.5f)));
    badge_->runAction(sequence(delay(1.0f), scaleTo(0.4f, 0)));
    icon_->runAction(sequence(delay(1.0f), scaleTo(0.4f, 0)));
    button_->runAction(sequence(delay(0.5f), easeSineInOut(moveBy(0.4f, {0, -kButtonDrop}))));
    runAction(sequence(delay(2.2f), call([this] {
                           m_pButtonName = popup_name::kClose;
                           if (m_fnCallBack)
                               m_fnCallBack();
                           m_bIsPressed = true;
                       })));
}

void GameOverPopup::playLevelUpSound() {
    if (me_bSound)
        eng::audio::playEffect("");
}

void GameOverPopup::setButtonEnabled(bool on) { button_->setEnabled(on); }

// Both axes use the window's width over 768, which keeps proportions: in a window 1536 wide, 100
// becomes 200 across and up alike.
float GameOverPopup::toWindowX(float x) const { return x * me_fWinSizeWidth / kLayoutWidth; }
float GameOverPopup::toWindowY(float y) const { return y * me_fWinSizeWidth / kLayoutWidth; }
