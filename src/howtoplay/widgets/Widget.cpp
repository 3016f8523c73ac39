// The demonstration widget: a card, then the page's picture and caption on the card or on the widget, and
// the back key.

#include "howtoplay/widgets/Widget.h"

#include "howtoplay/Seam.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace quibbet::howto {

namespace {
// Builds one demonstration page from a WidgetClass and handles its key. The constructor makes the
// card first, then picks the page by index and hangs picture and caption on the card or the
// widget, and finally joins the pager and starts listening for keys. Vertical sizes and places
// that follow sY are worked out once, from me_fScaleY as it stands during construction.
constexpr float kCardX = 320;
constexpr eng::Color3B kPaper{250, 250, 250};
constexpr eng::Vec2 kButtonPressOffset{0, -9};

// With sY at 1.2, bySY(0.95, 0.95) gives (0.95, 1.14), while uniform(0.95) stays (0.95, 0.95).
eng::Vec2 scaled(const Scale& s) { return {s.x, s.yBySY ? s.y * me_fScaleY : s.y}; }
} // namespace

// Keeps a reference to `cls`, not a copy, so the class must outlive the widget.
QB_INSWidg::QB_INSWidg(const WidgetClass& cls, eng::Vec2 /*position*/, int page, eng::Layer* pager)
    : cls_(cls), page_(page) {
    if (cls.contentSize.width > 0 || cls.contentSize.height > 0)
        setContentSize(cls.contentSize);
    // Must come before buildPage, because place() reads the card's content size and adds children
    // to it.
    buildCard();
    if (const Page* p = pageToShow())
        buildPage(*p);
    // The widget adds itself, so a caller that passes a pager must not add it a second time.
    if (pager)
        pager->addChild(eng::Ptr<eng::Node>(this));
    auto keys = eng::KeyListener::create();
    keys->onPressed = [this](eng::KeyCode) { onKeyPressed(); };
    keys->onReleased = [this](eng::KeyCode) { onKeyReleased(); };
    addKeyListener(keys);
}

eng::Ptr<QB_INSWidg> QB_INSWidg::create(const WidgetClass& cls, eng::Vec2 position, int page, eng::Layer* pager) {
    return eng::make<QB_INSWidg>(cls, position, page, pager);
}

QB_INSWidg::~QB_INSWidg() { removeAllChildren(true); }

// The pointer leads into the class's own page list. With three pages, index 3 or -1 gives the
// third page if the class allows it, else null.
const Page* QB_INSWidg::pageToShow() const {
    const auto& pages = cls_.pages;
    if (page_ >= 0 && size_t(page_) < pages.size())
        return &pages[size_t(page_)];
    if (cls_.lastPageForOtherIndices && !pages.empty())
        return &pages.back();
    return nullptr;
}

void QB_INSWidg::buildCard() {
    card_ = eng::Sprite::create("particle.png");
    addChild(card_);
    card_->setPosition(kCardX, cls_.card.y);
    eng::Vec2 s = scaled(cls_.card.scale);
    card_->setScale(s.x, s.y);
    // An untinted card takes neither branch and keeps the sprite's own colour.
    if (cls_.card.tint == Card::Paper)
        card_->setColor(kPaper);
    else if (cls_.card.tint == Card::Primary)
        card_->setColor(me_eColorStartPagesPrim);
    card_->setOpacity(cls_.card.opacity);
}

void QB_INSWidg::place(const eng::Ptr<eng::Node>& node, const Place& at, int z) {
    if (at.on == Place::Card) {
        eng::Size c = card_->contentSize();
        // Children count from the card's corner, so half its size is added to make offset (0, 0)
        // its centre.
        node->setPosition(c.width / 2 + at.x, c.height / 2 + at.y);
        card_->addChild(node, z);
    } else {
        // For y 15 and ySY 108 at sY 1.2 this gives 15 + 129.6 = 144.6.
        node->setPosition(at.x, at.y + at.ySY * me_fScaleY);
        addChild(node, z);
    }
}

void QB_INSWidg::buildPage(const Page& p) {
    auto picture = eng::Sprite::create(p.picture.file);
    eng::Vec2 s = scaled(p.picture.scale);
    picture->setScale(s.x, s.y);
    place(picture, p.picture.at, p.picture.z);

    const Caption& c = p.caption;
    std::string text = LanguageTranslator::getInstance()->getTranslatorStringWithTag(c.tag);
    constexpr const char* kFont = "fonts/Lato-Regular.ttf";
    auto label = c.font == Caption::System ? eng::Label::createWithSystemFont(text, kFont, c.size, c.box)
                                           : eng::Label::create(text, kFont, c.size, c.box);
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setColor(c.color);
    // Meant for captions on the widget; one on a small card already gets sY from the card's scale.
    if (c.yBySY)
        label->setScaleY(me_fScaleY);
    place(label, c.at, c.z);
}

void QB_INSWidg::onKeyPressed() {}

// Every class stands back on the page opened from a running game: there the page's own handler returns to
// the game, and going home from under it would abandon the game without a score or a quit.
void QB_INSWidg::onKeyReleased() {
    if (GameStateManager::getInstance()->getGameState() == GameStatePlaying)
        return;
    // QB_Instruction's constructor sets this flag and QB_InstructionSceneLayer's clears it, so it
    // tells which page the widget belongs to.
    if (me_bHowtoPlayback)
        return;
    eng::Director::get().replaceScene(seam::homeScene());
}

eng::Ptr<eng::MenuItem> QB_INSWidg::getMenuItemForTop(const std::string& normal, const std::string& selected,
                                                      eng::MenuItem::Callback callback) {
    uint8_t grey = cls_.topButtonGrey;
    if (grey == 0)
        return nullptr; // only the classes that carry a top button give one
    auto pressed = eng::Sprite::create(selected);
    pressed->setColor({grey, grey, grey});
    return seam::button(eng::Sprite::create(normal), pressed, std::move(callback), kButtonPressOffset);
}

void QB_INSWidg::OnVideoButtonPressed() {
    // The game id is read at the press, not kept from construction.
    if (cls_.videoOpensInstruction)
        InterfaceManagerInstance::getInstance()->getInterfaceManager()->OpenVideoInstruction(me_eiGame);
}

void QB_INSWidg::addExtra(int kind) {
    if (cls_.extra)
        cls_.extra(this, kind);
}

} // namespace quibbet::howto
