/*
 * Builds the scenes the player sees between games and hands them to the director. The list scene
 * is made afresh each time from the catalogue; a tap on a game's row passes its id to pick_, and
 * Back calls leave_. The scroll offset and the picked game are kept in the object, so the next
 * list can open at the same place. A toast belongs to no scene: showToast() prepares it and
 * drawOverlay() ages and draws it frame by frame, so it stays visible when the scene is replaced.
 */
#include "DesktopScreens.h"

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/ListView.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr const char* kBold = "fonts/Lato-Bold.ttf";
constexpr const char* kRegular = "fonts/Lato-Regular.ttf";
// Layout is in these units with y growing upwards, so the header's lower edge lies at 1136 - 176 =
// 960.
constexpr float kWidth = 640, kHeight = 1136;
constexpr float kHeaderHeight = 176;
constexpr float kBannerHeight = 148; // with its margin below
constexpr float kSkillRowHeight = 88;
constexpr float kGameRowHeight = 116;
constexpr float kCardMargin = 32;
constexpr float kTapSlop = 16;               // a touch that moves further is a drag of the list, not a tap
constexpr float kWheelStep = kGameRowHeight; // one notch of the wheel scrolls the list by a game's row
// Seconds: a toast is fully visible for 2 and fades over another 0.5.
constexpr float kToastShown = 2.0f, kToastFade = 0.5f;

const eng::Color3B kInk{38, 50, 56};
const eng::Color3B kMuted{120, 134, 142};
const eng::Color3B kNeutral{96, 125, 139};

eng::Color4B opaque(eng::Color3B c, uint8_t a = 255) { return {c.r, c.g, c.b, a}; }

// The default anchor {0, 0.5} makes the position the middle of the text's left edge. Any other
// horizontal anchor also centres the lines within the label, which shows only when the text has
// several.
eng::Ptr<eng::Label> text(const std::string& s, const char* font, float size, eng::Color3B colour, eng::Vec2 at,
                          eng::Vec2 anchor = {0, 0.5f}, float wrap = 0) {
    auto l = eng::Label::create(s, font, size, {wrap, 0}, anchor.x == 0 ? eng::HAlign::Left : eng::HAlign::Center);
    l->setColor(colour);
    l->setAnchor(anchor);
    l->setPosition(at);
    return l;
}

eng::Ptr<eng::Node> rect(eng::Color4B c, float x, float y, float w, float h) {
    auto r = eng::make<eng::ColorLayer>(c, w, h);
    r->setPosition(x, y);
    return r;
}

void addBackdrop(eng::Scene& scene) {
    scene.addChild(eng::GradientLayer::create({228, 233, 240, 255}, {248, 250, 252, 255}), -10);
}

// Drawn at 10 and 11, above the banner's 5 and 6.
void addHeader(eng::Scene& scene, const std::string& subtitle) {
    const float y = kHeight - kHeaderHeight;
    scene.addChild(rect(opaque(kInk), 0, y, kWidth, kHeaderHeight), 10);
    scene.addChild(text("Quibbet", kBold, 64, {255, 255, 255}, {kCardMargin, y + 106}), 11);
    scene.addChild(text(subtitle, kRegular, 26, {176, 190, 197}, {kCardMargin, y + 44}), 11);
}

struct SkillColours {
    eng::Color3B primary, light, dark;
};

// Fills the gaps with neutral tones so that a skill without colours can still be drawn. This
// differs from the host's colourText(), which answers the module with an empty text instead.
SkillColours coloursOf(const SkillEntry& s) {
    return {s.primary.value_or(kNeutral), s.light.value_or(eng::Color3B{207, 216, 220}), s.dark.value_or(kInk)};
}

eng::Ptr<eng::Node> skillRow(const SkillEntry& s) {
    auto row = eng::Node::create();
    row->setContentSize({kWidth, kSkillRowHeight});
    const SkillColours c = coloursOf(s);
    row->addChild(rect(opaque(c.primary), kCardMargin, 26, 8, 36));
    row->addChild(text(s.name, kBold, 32, c.dark, {kCardMargin + 22, 44}));
    const size_t n = s.games.size();
    auto count = text(std::to_string(n) + (n == 1 ? " game" : " games"), kRegular, 24, kMuted,
                      {kWidth - kCardMargin, 44}, {1, 0.5f});
    row->addChild(count);
    return row;
}

// The card is 576 by 100 inside a row 116 high, with 8 free above and below, so neighbouring cards
// stand 16 apart.
eng::Ptr<eng::Node> gameRow(const GameEntry& g, const SkillEntry& s) {
    auto row = eng::Node::create();
    row->setContentSize({kWidth, kGameRowHeight});
    const SkillColours c = coloursOf(s);
    const float w = kWidth - 2 * kCardMargin, h = kGameRowHeight - 16;
    auto card = rect(opaque(c.primary), kCardMargin, 8, w, h);
    // Lets the dimming of a pressed card reach its stripe and labels too.
    card->setCascadeOpacity(true);
    card->setName("card");
    card->addChild(rect(opaque(c.dark), 0, 0, 10, h));
    card->addChild(text(g.name, kBold, 36, {255, 255, 255}, {36, h / 2 + 12}));
    card->addChild(text("Game " + std::to_string(g.id), kRegular, 22, c.light, {36, h / 2 - 24}));
    card->addChild(text("Play", kBold, 26, {255, 255, 255}, {w - 28, h / 2}, {1, 0.5f}));
    // The card has to stay the row's first child, because the press handler in makeList() dims
    // children().front().
    row->addChild(card);
    return row;
}

// The list's rows with the game each one starts (0 for a skill's heading).
struct Row {
    eng::Ptr<eng::Node> node;
    int game;
};

// Rows follow the catalogue's order, each skill's heading before its games. An id for which the
// catalogue returns no game gets no row.
std::vector<Row> rowsOf(const Catalogue& catalogue) {
    std::vector<Row> rows;
    for (const auto& s : catalogue.skills()) {
        rows.push_back({skillRow(s), 0});
        for (int id : s.games)
            if (const GameEntry* g = catalogue.game(id))
                rows.push_back({gameRow(*g, s), id});
    }
    return rows;
}

// The height left for the list, measured from the bottom: 960 without a banner, 812 with one.
float listTop(bool banner) { return kHeight - kHeaderHeight - (banner ? kBannerHeight : 0); }

} // namespace

DesktopScreens::DesktopScreens(const Catalogue& catalogue, std::function<void(int)> pick, std::function<void()> leave)
    : catalogue_(catalogue), pick_(std::move(pick)), leave_(std::move(leave)) {}

eng::Ptr<eng::Scene> DesktopScreens::makeList(const std::string& headline, const std::string& detail) {
    auto scene = eng::Scene::create();
    addBackdrop(*scene);
    addHeader(*scene, "Pick a game  ·  Esc leaves");
    // One text is enough for a banner; with both empty the list takes the room.
    const bool banner = !headline.empty() || !detail.empty();
    const float top = listTop(banner);
    if (banner) {
        // With a banner top is 812, so the card runs from 828 to 944 and leaves 16 units free both
        // above the list and below the header.
        const float y = top + 16;
        auto card = rect({255, 255, 255, 255}, kCardMargin, y, kWidth - 2 * kCardMargin, kBannerHeight - 32);
        scene->addChild(card, 5);
        scene->addChild(rect(opaque(kInk), kCardMargin, y, 10, kBannerHeight - 32), 6);
        scene->addChild(text(headline, kBold, 32, kInk, {kCardMargin + 34, y + 80}), 6);
        scene->addChild(
            text(detail, kRegular, 24, kMuted, {kCardMargin + 34, y + 36}, {0, 0.5f}, kWidth - 2 * kCardMargin - 60),
            6);
    }

    auto list = eng::ListView::create();
    list->setContentSize({kWidth, top});
    list->setPosition(0, 0);
    list->setScrollBarEnabled(true);
    list->setWheelStep(kWheelStep);
    // Shared because the touch handlers set up below keep using the rows after this method
    // returns. The vector must not change once built, as rowAt() returns pointers into it.
    auto rows = std::make_shared<std::vector<Row>>(rowsOf(catalogue_));
    for (const Row& r : *rows)
        list->pushBackItem(r.node);
    // Back from a game, the list is where the player left it; the banner may have made it shorter, so the
    // game it names is brought into view.
    list->scrollTo(listOffset_);
    for (const Row& r : *rows)
        if (r.game == pickedGame_) {
            list->scrollToShow(r.node.get());
            break;
        }
    scene->addChild(list);

    // Taps on a row start its game; a touch that travels is the list's drag. This listener sits above the
    // list and lets it see every touch too.
    auto taps = eng::Node::create();
    auto listener = eng::TouchListener::create();
    auto rowAt = [rows, top](eng::Vec2 p) -> const Row* {
        // Rows scrolled out of view still have positions, so a touch on the banner or header could
        // hit one of them. With a banner, a touch at y 850 is refused because it lies above 812.
        if (p.y <= 0 || p.y >= top)
            return nullptr;
        // Headings carry game 0 and are passed over, so they neither light up nor start anything.
        for (const Row& r : *rows)
            if (r.game && r.node->hitTest(p))
                return &r;
        return nullptr;
    };
    // Accepts null, which lets the handlers pass on whatever rowAt() found without checking it.
    auto press = [](const Row* r, bool down) {
        if (r)
            if (eng::Node* card = r->node->children().front().get())
                card->setOpacity(down ? 200 : 255);
    };
    listener->onBegan = [rowAt, press](const eng::Touch& t) {
        press(rowAt(t.location), true);
        return true;
    };
    listener->onMoved = [rowAt, press](const eng::Touch& t) {
        // Only takes back the highlight. Whether the touch counts as a tap is decided in onEnded
        // from its final position.
        if (t.location.distance(t.start) > kTapSlop)
            press(rowAt(t.start), false);
    };
    listener->onCancelled = [rowAt, press](const eng::Touch& t) { press(rowAt(t.start), false); };
    // The list is captured as a plain pointer, which relies on the scene holding the list for as
    // long as it holds this listener.
    listener->onEnded = [this, rowAt, press, shown = list.get()](const eng::Touch& t) {
        const Row* r = rowAt(t.start);
        press(r, false);
        // A tap must end on the row it began on and within 16 units of its start. From (100, 500)
        // to (110, 510) is about 14 and counts; to (100, 520) is 20 and does not.
        if (r && t.location.distance(t.start) <= kTapSlop && rowAt(t.location) == r) {
            // Both values are saved before pick_ runs, since the game it starts takes over from
            // this list; the next makeList() reads them to restore the view.
            listOffset_ = shown->scrollOffset();
            pickedGame_ = r->game;
            pick_(r->game);
        }
    };
    taps->addTouchListener(listener);
    auto keys = eng::KeyListener::create();
    // On the press: the release of a key that closed the module's page may arrive here.
    keys->onPressed = [this](eng::KeyCode k) {
        if (k == eng::KeyCode::Back)
            leave_();
    };
    taps->addKeyListener(keys);
    scene->addChild(taps, 100);
    return scene;
}

void DesktopScreens::showList(const std::string& headline, const std::string& detail) {
    eng::Director::get().replaceScene(makeList(headline, detail));
}

// A touch anywhere on the screen starts the turn; the "Start" box is only drawn and has no hit
// test of its own.
void DesktopScreens::showNextTurn(const std::string& headline, const std::string& detail, std::function<void()> go) {
    auto scene = eng::Scene::create();
    addBackdrop(*scene);
    addHeader(*scene, "Two players  ·  Esc leaves");
    const float cardY = 520, cardH = 300;
    scene->addChild(rect({255, 255, 255, 255}, kCardMargin, cardY, kWidth - 2 * kCardMargin, cardH));
    scene->addChild(text(headline, kBold, 40, kInk, {kWidth / 2, cardY + 230}, {0.5f, 0.5f}));
    scene->addChild(
        text(detail, kRegular, 28, kMuted, {kWidth / 2, cardY + 150}, {0.5f, 0.5f}, kWidth - 2 * kCardMargin - 60));
    // The box spans 170 to 470 across, centred on 320, and 550 to 626 upwards, so its label sits
    // at 588.
    scene->addChild(rect(opaque(kInk), 170, cardY + 30, 300, 76));
    scene->addChild(text("Start", kBold, 34, {255, 255, 255}, {kWidth / 2, cardY + 68}, {0.5f, 0.5f}));

    auto input = eng::Node::create();
    // Both listeners share this flag, so only the first of a touch or Back takes effect. Without
    // it a second touch could start the turn again, or Back could open the list over a turn
    // already begun.
    auto started = std::make_shared<bool>(false);
    auto listener = eng::TouchListener::create();
    listener->onBegan = [](const eng::Touch&) { return true; };
    // Holds its own copy of go, as the parameter is gone by the time the player touches the
    // screen.
    listener->onEnded = [go, started](const eng::Touch&) {
        if (!*started) {
            *started = true;
            go();
        }
    };
    input->addTouchListener(listener);
    auto keys = eng::KeyListener::create();
    keys->onPressed = [this, started](eng::KeyCode k) {
        if (k == eng::KeyCode::Back && !*started) {
            *started = true;
            // Back returns to the list with no banner; it does not call leave_, so the program
            // keeps running.
            showList("", "");
        }
    };
    input->addKeyListener(keys);
    scene->addChild(input);
    eng::Director::get().replaceScene(scene);
}

// A new toast replaces the one on show and starts its time again; messages do not queue.
void DesktopScreens::showToast(const std::string& message) {
    toast_ = eng::Node::create();
    toast_->setCascadeOpacity(true);
    toastLabel_ = text(message, kRegular, 28, {255, 255, 255}, {kWidth / 2, 170}, {0.5f, 0.5f}, 520);
    // The label is made first because the backing is sized from it, with 28 units added at each
    // side and 18 above and below. A label of 200 by 34 gets a backing of 256 by 70 at (192, 135).
    const eng::Size s = toastLabel_->contentSize();
    toastBack_ =
        rect({33, 33, 33, 230}, kWidth / 2 - s.width / 2 - 28, 170 - s.height / 2 - 18, s.width + 56, s.height + 36);
    // Added before the label so that the text is drawn over it.
    toast_->addChild(toastBack_);
    toast_->addChild(toastLabel_);
    toastAge_ = 0;
}

// Takes the real time since the last frame, so a toast's life does not depend on the frame rate.
// It has to be called after the scene is drawn into the queue for the toast to lie on top.
void DesktopScreens::drawOverlay(eng::RenderQueue& queue, float seconds) {
    if (!toast_)
        return;
    toastAge_ += seconds;
    if (toastAge_ >= kToastShown + kToastFade) {
        toast_ = nullptr;
        return;
    }
    // Above 1 until the toast is 2 seconds old, which the clamp holds at full strength. At 2.25
    // seconds it is 0.25 / 0.5 = 0.5, an opacity of 127.
    const float fade = std::clamp((kToastShown + kToastFade - toastAge_) / kToastFade, 0.0f, 1.0f);
    toast_->setOpacity(uint8_t(255 * fade));
    // Visited directly with an identity transform because the toast has no parent to supply one.
    toast_->visit(queue, eng::Affine::identity(), 255, eng::Color3B::WHITE, false, false);
}

} // namespace desktop
