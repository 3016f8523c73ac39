// The pager: its layout, its pages and dots, the Continue button and the swipes.

#include "howtoplay/InstructionPager.h"

#include "howtoplay/Seam.h"
#include "shell/EventManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

#include <cmath>

namespace quibbet::howto {

namespace {

// Builds the how-to-play pager and drives it from touches. createTopBar lays out the title bar and
// calls CreateInstructionPage, which builds the game's pages and dots first and the Continue
// button after them. A tap on Continue and a drag to the left both end in MoveRight, a drag to the
// right in MoveLeft. slidePages closes moveAllowed_ while the pages travel and the end of the
// slide opens it again, so the current page, the dots and the caption change once per slide.
constexpr float kPageWidth = 640;
constexpr float kSlideSeconds = 0.4f;
constexpr float kFadeSeconds = 0.05f;
constexpr uint8_t kPressedOverlay = 50;
constexpr float kTapSlop = 5;   // a press that moves further is no tap
constexpr float kSwipeMin = 20; // a drag that moves further slides a page
constexpr eng::Vec2 kPageAnchor{320, 170};
constexpr eng::Vec2 kContinueAt{320, 70};
constexpr eng::Vec2 kButtonPressOffset{0, -9};
constexpr eng::Color3B kPressedTint{253, 230, 194};
constexpr eng::Color4B kPageBackground{250, 250, 250, 250};
constexpr float kDotsY = 145, kDotStep = 32;
constexpr int kTitleZ = 4, kMenuZ = 2, kContinueZ = 1;

std::string text(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

// The middle of the node in its own coordinates, which is what a child of that node needs as its
// position.
eng::Vec2 centreOf(const eng::Node* n) { return {n->contentSize().width * 0.5f, n->contentSize().height * 0.5f}; }

} // namespace

InstructionPager::InstructionPager(PagerStyle style) : style_(style) {}

InstructionPager::~InstructionPager() = default;

void InstructionPager::listenForTouches() {
    auto l = eng::TouchListener::create();
    l->swallow = true;
    l->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    l->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    l->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    l->onCancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
    addTouchListener(l);
}

void InstructionPager::addBackground() { addChild(eng::ColorLayer::create(kPageBackground)); }

void InstructionPager::createBackGround() { addBackground(); }

// Scales the distance from the top edge at 1136, which itself stays put. With a me_fScaleY of 0.5,
// a y of 1036 becomes 1136 - 100 * 0.5 = 1086.
float InstructionPager::getRespectiveHeight(float y) { return 1136 - (1136 - y) * me_fScaleY; }

void InstructionPager::playTap() {
    if (!me_bSound)
        return;
    // Cuts off effects still playing, so quick taps do not pile up their sounds.
    eng::audio::stopAllEffects();
    eng::audio::playEffect("Sound/Button_Tap.mp3");
}

// --- Building ------------------------------------------------------------------------------------------------

void InstructionPager::createTopBar() {
    const float sY = me_fScaleY;
    auto bar = eng::Sprite::create("particle.png");
    bar->setColor(me_eColorStartPagesPrim);
    bar->setScale(12, 1.718f * sY);
    // Only the distance from the top edge is multiplied by sY. The back button and the title do
    // the same, which keeps the three lined up at any scale.
    bar->setPosition(384, 1136 - 50 * sY);
    addChild(bar);
    auto shadow = eng::Sprite::create("shadow.png");
    shadow->setAnchor({0.5f, 0});
    shadow->setPosition(bar->contentSize().width * 0.5f, -6);
    bar->addChild(shadow, -1);

    auto pressed = eng::Sprite::create("back.png");
    pressed->setColor(style_.backPressedTint);
    back_ = seam::button(
        eng::Sprite::create("back.png"), pressed, [this](eng::MenuItem*) { OnBackButtonPressed(); },
        kButtonPressOffset);
    back_->setPosition(50, 1136 - 53 * sY);
    back_->setScaleY(sY);
    auto menu = eng::Menu::create({back_});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);

    me_estrgameName = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getGameTitle();
    const eng::Size box = me_ePrimarySize;
    // Default arguments do not carry through a function pointer, so the call below spells out all
    // six. Both factories must keep the same signature for this choice to compile.
    auto make = style_.inGame ? &eng::Label::create : &eng::Label::createWithSystemFont;
    auto title =
        make(text("HowToPlay_Btn_Ins"), "fonts/Lato-Medium.ttf", 36, box, eng::HAlign::Left, eng::VAlign::Center);
    title->setScaleY(sY);
    title->setPosition(box.width * 0.5f + 130, 1136 - 52 * sY);
    addChild(title, kTitleZ);

    CreateInstructionPage();

    // From a running game the analytics name is taken from the title just read; before a game the
    // name already held is used. A name of "X" gives the screen "X_Help", or "MP_X_Help" in
    // multiplayer.
    if (style_.inGame)
        me_estrGNameAnalytics = me_estrgameName;
    std::string screen = me_estrGNameAnalytics + "_Help";
    if (me_bIsMultiplayer)
        screen = "MP_" + screen;
    EventManager::getInstance()->PostAnalyticsFirebaseScreen(screen);
}

void InstructionPager::CreateInstructionPage() {
    const float sY = me_fScaleY;
    anchor_ = kPageAnchor;
    // Has to run before the caption is made, because it sets pageCount_.
    onGameInstruction();

    continue_ = eng::Sprite::create("Continue_btn.png");
    continue_->setPosition(kContinueAt);
    continue_->setColor(me_eColorStartPagesPrim);
    continue_->setScaleY(sY);
    addChild(continue_, kContinueZ);

    // A count of 2 or more starts with the Next text. A count of 1, or 0 for a game that has no
    // row, starts with Done.
    caption_ = createLabelsOnContainer(text(pageCount_ > 1 ? "Next_Ins" : "Done_Ins"), 28, centreOf(continue_.get()),
                                       me_ePrimarySize);
    caption_->setColor(eng::Color3B::WHITE);
    continue_->addChild(caption_);

    // The same image in the same colour, laid over the button and fully transparent. fadeOverlay
    // raises it to an opacity of 50 while the button is held and back to 0 afterwards.
    overlay_ = eng::Sprite::create("Continue_btn.png");
    overlay_->setColor(me_eColorStartPagesPrim);
    overlay_->setScaleY(sY);
    overlay_->setOpacity(0);
    overlay_->setPosition(centreOf(continue_.get()));
    continue_->addChild(overlay_);

    // Built but never shown: a second title, and a video button that therefore takes no tap.
    auto hiddenTitle = eng::Label::create(style_.inGame ? std::string("How to Play") : text("HowToPlay_Btn_Ins"),
                                          "fonts/Roboto-Regular.ttf", 28.16f);
    hiddenTitle->setPosition(320, 935);
    hiddenTitle->setVisible(false);
    addChild(hiddenTitle);

    video_ = getMenuItemForVideo("Continue_btn_1.png", "Qb_Ins_Video.png",
                                 [this](eng::MenuItem*) { onVideoButtonPressed(); });
    video_->setPosition(168, 70);
    video_->setScaleY(sY);
    const eng::Size vs = video_->contentSize();
    auto play = eng::Sprite::create("play-button.png");
    play->setColor(me_eColorStartPagesPrim);
    play->setScale(0.7f);
    play->setPosition(vs.width - 50, vs.height * 0.5f);
    video_->addChild(play, 1);
    auto label = eng::Label::create("Video Tutorial", "fonts/Lato-Medium.ttf", 25);
    label->setColor(me_eColorStartPagesPrim);
    label->setPosition(vs.width * 0.5f - 30, vs.height * 0.5f);
    video_->addChild(label, 2);
    video_->setVisible(false);
    auto videoMenu = eng::Menu::create({video_});
    videoMenu->setPosition(0, 0);
    addChild(videoMenu, kMenuZ);
}

void InstructionPager::onGameInstruction() {
    const PageRow* row = findPageRow(me_eiGame);
    // The count comes from the table, not from pages_. A row without a widget therefore sets a
    // count while pages_ stays empty and no dots are made.
    pageCount_ = row ? row->pageCount : 0;
    if (!row || !row->widget)
        return;
    pages_.clear();
    const float y = style_.inGame ? row->inGamePageY : row->pageY;
    for (int i = 0; i < int(row->widget->pages.size()); ++i) {
        auto page = QB_INSWidg::create(*row->widget, {0, 0}, i, this);
        // Pages stand in a row to the right: page 0 at x 0, page 1 at 640, page 2 at 1280. A slide
        // moves all of them by one width.
        page->setPosition(kPageWidth * float(i), y);
        pages_.push_back(page);
    }
    if (pages_.size() > 1)
        CreateScrollable_cricles(int(pages_.size()));
}

void InstructionPager::CreateScrollable_cricles(int count) {
    const float sY = me_fScaleY;
    eng::Vec2 start{0, -55};
    // The row starts further left as it grows: x is 300 for two dots, 290 for three and 280 for
    // four. Three dots thus land at 288, 320 and 352. Any other count keeps the start at y -55,
    // below the zero line.
    if (count >= 2 && count <= 4)
        start = {300.0f - 10.0f * float(count - 2), kDotsY};
    dots_.clear();
    for (int i = 0; i < count; ++i) {
        eng::Vec2 at{start.x + kDotStep * float(i) - 2, start.y};
        // Each mark is a tinted ring with a smaller dot on top. A white dot leaves only the rim
        // visible, while the tinted dot of the current page fills it. Only the dots are kept in
        // dots_, since the rings never change.
        auto ring = eng::Sprite::create("Ins_Circle_1.png");
        ring->setScale(0.8f, 0.8f * sY);
        ring->setPosition(at);
        ring->setColor(me_eColorStartPagesPrim);
        addChild(ring, 0, count);
        auto dot = eng::Sprite::create("Ins_Circle_1.png");
        dot->setScale(0.62f, 0.62f * sY);
        dot->setPosition(at);
        dot->setColor(i == 0 ? me_eColorStartPagesPrim : eng::Color3B::WHITE);
        dot->setOpacity(255);
        addChild(dot, 1, count);
        dots_.push_back(dot);
    }
}

eng::Ptr<eng::Label> InstructionPager::createLabelsOnContainer(const std::string& text, float fontSize,
                                                               eng::Vec2 position, eng::Size dimensions) {
    auto label = eng::Label::create(text, "fonts/Lato-Medium.ttf", fontSize, dimensions, eng::HAlign::Center,
                                    eng::VAlign::Center);
    label->setPosition(position);
    label->setScaleY(me_fScaleY);
    return label;
}

eng::Ptr<eng::MenuItem> InstructionPager::getMenuItemForVideo(const std::string& background, const std::string& icon,
                                                              eng::MenuItem::Callback callback) {
    auto face = [&](bool withIcon, eng::Color3B backgroundTint, eng::Color3B iconTint) {
        auto s = eng::Sprite::create(background);
        s->setColor(backgroundTint);
        if (withIcon) {
            auto i = eng::Sprite::create(icon);
            i->setColor(iconTint);
            i->setPosition(centreOf(s.get()));
            s->addChild(i, 1);
        }
        return s;
    };
    auto normal = face(true, me_eColorStartPagesPrim, eng::Color3B::WHITE);
    // In a running game the pressed face drops the icon and tints the background, so the empty
    // icon colour is never read. Otherwise the background stays as it is and the icon takes the
    // pressed tint.
    auto selected = style_.inGame ? face(false, kPressedTint, {}) : face(true, me_eColorStartPagesPrim, kPressedTint);
    return seam::button(normal, selected, std::move(callback), kButtonPressOffset);
}

eng::Ptr<eng::MenuItem> InstructionPager::getMenuItemForTop(const std::string& image, const std::string& /*secondName*/,
                                                            eng::MenuItem::Callback callback) {
    // The pressed face is the same image with a tint; the second name has no effect.
    auto selected = eng::Sprite::create(image);
    selected->setColor(style_.inGame ? me_eWSecondaryColor : kPressedTint);
    return seam::button(eng::Sprite::create(image), selected, std::move(callback), kButtonPressOffset);
}

void InstructionPager::fetchTheNames() {
    static constexpr const char* kWords[] = {"Bitter", "Small", "Big", "Sweet", "Zupo"};
    // An index outside 0 to 4 leaves the previous word in place.
    if (wordIndex_ >= 0 && wordIndex_ < 5)
        word_ = kWords[wordIndex_];
}

void InstructionPager::onGameTransitionFromInstruction() {
    auto disc = eng::Sprite::create("WhiteWhole.png");
    disc->setPosition(320, 568);
    addChild(disc, 7);
    // The steps run one after another, 0.5 s of growth and then 0.05 s of fading, so the scene is
    // asked for a little over half a second after the call.
    disc->runAction(eng::sequence(eng::scaleTo(0.5f, 20), eng::fadeTo(0.05f, 0), eng::removeSelf(),
                                  eng::call([this] { startGameScene(); })));
}

void InstructionPager::createRipple(eng::Vec2 touched) {
    // There is no button until CreateInstructionPage has run.
    if (!continue_)
        return;
    eng::Size s = continue_->contentSize();
    seam::ripple(continue_.get(), s, centreOf(continue_.get()), touched);
}

// --- Moving --------------------------------------------------------------------------------------------------

void InstructionPager::slidePages(float dx) {
    // Closed before any slide starts and opened by the callback at each page's end; the pages
    // share one duration. Without pages nothing would open it again, but both callers slide only
    // when there are at least two.
    moveAllowed_ = false;
    for (auto& page : pages_) {
        // The target is worked out from where the page is now. A second slide begun halfway would
        // leave pages off the 640 grid, which is why moves wait for moveAllowed_.
        eng::Vec2 p = page->position();
        page->runAction(
            eng::sequence(eng::moveTo(kSlideSeconds, {p.x + dx, p.y}), eng::call([this] { enableTouchForMove(); })));
    }
}

void InstructionPager::markDot(int page) {
    for (int i = 0; i < int(dots_.size()); ++i)
        dots_[size_t(i)]->setColor(i == page ? me_eColorStartPagesPrim : eng::Color3B::WHITE);
}

void InstructionPager::MoveRight() {
    if (!moveAllowed_)
        return;
    // Converted to int so that an empty pager gives n - 1 = -1. Unsigned arithmetic would wrap to
    // a huge number, and the test below would try to slide.
    const int n = int(pages_.size());
    if (current_ < n - 1) {
        // current_ is still the page being left. With three pages the caption turns to Done on the
        // way from page 1 to page 2.
        if (current_ == n - 2)
            caption_->setString(text("Done_Ins"));
        slidePages(-kPageWidth);
        ++current_;
        markDot(current_);
    } else if (continueTapped_) {
        onLastPageTapped();
    }
    // Also reached when nothing slid, as after a swipe on the last page, where only a tap on
    // Continue calls onLastPageTapped.
    afterForwardMove();
}

void InstructionPager::MoveLeft() {
    if (!moveAllowed_ || current_ < 1)
        return;
    eng::debugLog("\n Indexva=%d\n", current_);
    slidePages(kPageWidth);
    // After a step back there is at least one page ahead, so the caption is Next whatever it was
    // before.
    caption_->setString(text("Next_Ins"));
    --current_;
    markDot(current_);
}

// --- Touches -------------------------------------------------------------------------------------------------

void InstructionPager::fadeOverlay(uint8_t opacity) {
    if (!overlay_)
        return;
    // Ends a fade still under way, so that a quick press and release do not both drive the
    // opacity.
    overlay_->stopAllActions();
    overlay_->runAction(eng::fadeTo(kFadeSeconds, opacity));
}

// Leaves swipeCandidate_ alone: the next touch sets it afresh, and a cancelled touch clears it
// itself.
void InstructionPager::clearPress() {
    continueTapped_ = false;
    continuePressed_ = false;
    pressMoved_ = false;
}

bool InstructionPager::onTouchBegan(const eng::Touch& t) {
    touchStart_ = convertToNodeSpace(t.location);
    swipeCandidate_ = false;
    continueTapped_ = false;
    // The box is in the space of the button's parent, this pager, so the touch is converted to
    // that space first. A touch is either a press on Continue or a possible swipe, never both.
    if (continue_ && continue_->boundingBox().contains(touchStart_)) {
        continuePressed_ = true;
        fadeOverlay(kPressedOverlay);
    } else {
        swipeCandidate_ = true;
    }
    return true;
}

void InstructionPager::onTouchMoved(const eng::Touch& t) {
    eng::Vec2 p = convertToNodeSpace(t.location);
    // Once set, this stays set for the rest of the press: a finger that strays 6 units and comes
    // back no longer counts as a tap.
    if (continuePressed_ && !pressMoved_ && p.distance(touchStart_) > kTapSlop)
        pressMoved_ = true;
    if (!swipeCandidate_)
        return;
    // Positive when the finger has gone left. A touch that starts at x 400 and reaches 370 gives
    // 30, more than 20, and brings the next page.
    float dx = touchStart_.x - p.x;
    if (style_.inGame) {
        eng::debugLog("\n _dist  = %f\n", double(dx));
        eng::debugLog("\n dist_y  = %f\n", double(std::fabs(touchStart_.y - p.y)));
    } else {
        eng::debugLog("\n Distance  = %f\n", double(dx));
    }
    // Movement during a slide is ignored, but the touch stays a candidate and can still swipe once
    // the slide is over.
    if (!moveAllowed_)
        return;
    // Before a game a finger held far enough left slides on after each finished slide; from a running game
    // one touch slides one page at most.
    if (dx > kSwipeMin) {
        MoveRight();
        if (style_.inGame)
            swipeCandidate_ = false;
    } else if (dx < -kSwipeMin) {
        // Going back is limited to one page per touch in both styles.
        MoveLeft();
        swipeCandidate_ = false;
    }
}

void InstructionPager::onTouchEnded(const eng::Touch&) {
    if (touchesLocked())
        return;
    if (continuePressed_ && !pressMoved_) {
        playTap();
        // MoveRight reads this to tell a tap from a swipe on the last page, so it is set before
        // the call and cleared by clearPress after it. A tap during a slide plays its sound but
        // moves nothing.
        continueTapped_ = true;
        me_bIsReveseRipple = false;
        MoveRight();
    }
    fadeOverlay(0);
    clearPress();
}

// A cancelled press is no press: left set, the next touch anywhere would count as a tap on Continue.
void InstructionPager::onTouchCancelled(const eng::Touch&) {
    fadeOverlay(0);
    clearPress();
    swipeCandidate_ = false;
}

} // namespace quibbet::howto
