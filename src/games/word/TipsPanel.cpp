// The tips panel.

#include "games/word/TipsPanel.h"

#include "shell/Globals.h"

#include "engine/Action.h"

namespace quibbet::word {

namespace {
// Builds a card with a text, a caption and a veil on a game's layer, and slides them in and out
// with timed actions. The calls run in a cycle: create once, then raise and lower in turn, with
// reset to put the card away without a slide. The flag up_ links raise and lower, so a raise is
// answered by one accepted touch. The style given to create is kept, because it decides later
// whether the veil lives on between raises or is made anew for each.
constexpr const char* kFont = "fonts/Lato-Regular.ttf";
constexpr float kTitleSize = 35.2f, kTextSize = 28.16f, kContinueSize = 24.64f;
constexpr eng::Color3B kPanelColour{69, 69, 69};
constexpr float kPanelScaleX = 1.75f, kPanelScaleY = 1.5f;
constexpr float kTitleScaleX = 0.6f, kTitleScaleY = 0.75f, kTitleDx = -150, kTitleDy = 160;
constexpr float kTextScaleY = 0.69f, kTextDy = 30;
constexpr eng::Size kTextBox{500, 380};
constexpr eng::Vec2 kBackdropAt{250, 458};
constexpr float kBackdropScaleX = 5, kBackdropScaleY = 6;
} // namespace

void TipsPanel::create(eng::Node* layer, const TipsStyle& style) {
    // Both are stored before anything else because makeBackdrop reads them.
    style_ = style;
    layer_ = layer;
    // A veil made once goes in first, so that at the panel's own depth it lies under the card.
    if (style.backdropAtCreate) {
        makeBackdrop();
        backdrop_->setVisible(false);
    }

    auto panel = eng::Sprite::create("particle_big.png");
    panel->setPosition(kPanelDown);
    panel->setScale(kPanelScaleX, kPanelScaleY * me_fScaleY);
    panel->setColor(kPanelColour);
    panel_ = panel.get();
    layer->addChild(panel, style.z);
    const eng::Size size = panel_->contentSize();

    auto title = eng::Label::create("Tips", kFont, kTitleSize);
    title->setColor(eng::Color3B::WHITE);
    title->setScale(kTitleScaleX, kTitleScaleY * me_fScaleY);
    title->setPosition(size.width * 0.5f + kTitleDx, size.height * 0.5f + kTitleDy);
    // Title and text are children of the card and placed from its content size, so moving the card
    // carries them along. The caption belongs to the layer and needs its own moves.
    panel_->addChild(title, style.z);

    auto text = eng::Label::createWithSystemFont(" ", kFont, kTextSize, kTextBox, eng::HAlign::Left, eng::VAlign::Top);
    text->setColor(eng::Color3B::WHITE);
    text->setScale(style.textScaleX, kTextScaleY * me_fScaleY);
    text->setPosition(size.width * 0.5f + style.textDx, size.height * 0.5f + kTextDy);
    text_ = text.get();
    panel_->addChild(text, style.z);

    auto caption = eng::Label::create("CONTINUE", kFont, kContinueSize);
    caption->setColor(eng::Color3B::WHITE);
    caption->setScaleY(me_fScaleY);
    caption->setPosition(320, style.continueStartY);
    continue_ = caption.get();
    layer->addChild(caption, style.z);
}

void TipsPanel::makeBackdrop() {
    auto veil = eng::Sprite::create("gradient.png");
    veil->setPosition(kBackdropAt);
    // Not shortened by the height correction: the veil must reach the bar at the top on a tall screen too.
    veil->setScale(kBackdropScaleX, kBackdropScaleY);
    backdrop_ = veil.get();
    layer_->addChild(veil, style_.backdropZ);
}

void TipsPanel::raise(const std::string& text) {
    if (!panel_)
        return;
    if (!style_.backdropAtCreate) {
        // A veil left from the previous raise goes first, so that two never lie on top of each
        // other.
        if (backdrop_)
            backdrop_->removeFromParent(true);
        makeBackdrop();
    }
    // A fade-out from the last lower may still be running and would work against the new opacity.
    backdrop_->stopAllActions();
    backdrop_->setVisible(true);
    if (style_.backdropFadesIn) {
        backdrop_->setOpacity(0);
        backdrop_->runAction(eng::fadeIn(kSlide));
    } else {
        // The last lower faded the veil out, so full opacity has to be set again even without a
        // fade-in.
        backdrop_->setOpacity(255);
    }
    text_->setString(text);
    panel_->runAction(eng::moveTo(kSlide, kPanelUp));
    continue_->runAction(eng::moveTo(kSlide, kContinueUp));
    up_ = true;
}

bool TipsPanel::onContinue(eng::Vec2 point) const { return continue_ && continue_->boundingBox().contains(point); }

bool TipsPanel::lower(eng::Vec2 point) {
    // The caption is tested where it stands at this moment, so a touch during the rise already
    // counts.
    if (!up_ || !onContinue(point))
        return false;
    up_ = false;
    if (backdrop_)
        backdrop_->runAction(eng::fadeOut(kSlide));
    panel_->runAction(eng::moveTo(kSlide, kPanelDown));
    continue_->runAction(eng::moveTo(kSlide, kContinueDown));
    return true;
}

void TipsPanel::reset() {
    if (panel_)
        panel_->setPosition(kPanelDown);
    // A veil made in create is left alone here, since raise would not make another. One made at a
    // raise is removed and its pointer cleared, which lower and hideBackdrop test for.
    if (!style_.backdropAtCreate && backdrop_) {
        backdrop_->setVisible(false);
        backdrop_->removeFromParent(true);
        backdrop_ = nullptr;
    }
}

void TipsPanel::hideBackdrop() {
    if (backdrop_)
        backdrop_->setVisible(false);
}

} // namespace quibbet::word
