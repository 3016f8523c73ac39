// The grid, layouts, circle and order check of the number-order games.

#include "games/memory/sequence/NumberGrid.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"
#include "shell/Json.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace quibbet::numbergrid {

namespace {
// Lays out the grid cells, loads and draws the cell layouts, judges the order of taps and builds
// the numbered circle buttons. A round takes its cell numbers from Layouts::cellsFor and turns
// them into places through cellPositions, while OrderCheck keeps its own sorted copy of the
// numbers and knows nothing of circles. Layouts::load must run before cellsFor can give packaged
// layouts; without it the cells are drawn at random. A NumberCircle starts invisible and shows
// only once appear has been called.
constexpr float kColumnGap = 40;
constexpr float kFadeIn = 0.7f, kGrow = 1.2f, kElastic = 0.3f;
} // namespace

// Columns stand one cell plus half of kColumnGap apart, so the grid is wider than shape.width.
// With width 400 and left 0 a cell is 100, the step is 50 + 70 = 120, and the centres lie at x =
// 50, 170, 290 and 410. Rows divide the height evenly, and y falls from the top because it grows
// upwards.
std::vector<eng::Vec2> cellPositions(const GridShape& shape) {
    const float cell = shape.width / kColumns;
    const float half = cell * 0.5f;
    const float columnStep = half + (cell + kColumnGap) * 0.5f;
    const float rowStep = shape.height / kRows;
    std::vector<eng::Vec2> cells;
    float y = shape.top - rowStep * 0.5f;
    for (int r = 0; r < kRows; ++r) {
        float x = shape.left + half;
        for (int c = 0; c < kColumns; ++c) {
            cells.push_back({x, y});
            x += columnStep;
        }
        y -= rowStep;
    }
    return cells;
}

void keepToGrid(std::vector<int>& numbers) {
    if (numbers.size() > static_cast<size_t>(kCells))
        numbers.resize(kCells);
}

void Layouts::load() {
    byCount_.clear();
    std::optional<json::Document> doc = json::readPackaged(kLayoutFile);
    if (!doc)
        return;
    // The key is entered in byCount_ before its layouts are judged, so a first member whose
    // layouts are all rejected still blocks a later member for the same count. cellsFor meets that
    // empty list and draws random cells instead.
    for (const auto& [name, layouts] : doc->root().members()) {
        // Of two members with the same name the first counts, as for every lookup by name.
        const std::optional<int> k = json::memberNumber(name);
        if (!k || *k < 1 || *k > kCells || byCount_.count(*k))
            continue;
        auto& kept = byCount_[*k];
        for (size_t i = 0; i < layouts.size(); ++i) {
            const json::Value layout = layouts[i];
            // The set drops repeated cells and sorts the rest, so the size test below counts
            // distinct cells. For count 3, [4, 4, 9] leaves two cells and is rejected, while [9,
            // 4, 1, 12] is kept as 0, 3, 8, 11.
            std::set<int> cells;
            bool valid = layout.isArray();
            for (size_t j = 0; valid && j < layout.size(); ++j) {
                const int cell = layout[j].asInt(0);
                valid = layout[j].isInt() && cell >= 1 && cell <= kCells;
                cells.insert(cell - 1);
            }
            if (valid && cells.size() >= static_cast<size_t>(*k))
                kept.emplace_back(cells.begin(), cells.end());
        }
    }
}

size_t Layouts::count(int k) const {
    auto it = byCount_.find(k);
    return it == byCount_.end() ? 0 : it->second.size();
}

// The result can hold more than k cells, because load accepts layouts larger than their count; a
// caller that needs k of them takes the first k. The clamp keeps the random draw within the 20
// cells.
std::vector<int> Layouts::cellsFor(int k) const {
    k = std::clamp(k, 0, kCells);
    std::vector<int> cells;
    auto it = byCount_.find(k);
    if (it != byCount_.end() && !it->second.empty())
        cells = it->second[static_cast<size_t>(kit::drawPosition(static_cast<int>(it->second.size())))];
    else
        cells = ShufflingClass::getInstance()->shuffleForRange(0, kCells - 1, k);
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Sorting puts equal numbers side by side, and tap compares values, so circles with the same
// number may be tapped in either order. Resetting taps_ makes the object ready for another round.
void OrderCheck::start(std::vector<int> numbers, bool descending) {
    expected_ = std::move(numbers);
    if (descending)
        std::sort(expected_.begin(), expected_.end(), std::greater<>());
    else
        std::sort(expected_.begin(), expected_.end());
    taps_ = 0;
}

// Testing done() first keeps the index inside expected_, also for an empty list, where each tap is
// Wrong. A wrong tap leaves taps_ alone: for 3, 5, 7 ascending, tapping 3 gives Right, then 7
// gives Wrong and 5 is still the number awaited.
OrderCheck::Tap OrderCheck::tap(int number) {
    if (done() || expected_[static_cast<size_t>(taps_)] != number)
        return Tap::Wrong;
    ++taps_;
    return done() ? Tap::Last : Tap::Right;
}

NumberCircle::NumberCircle(eng::Node* layer, int number, eng::Vec2 position, const CircleLook& look,
                           std::function<void(NumberCircle*)> onTap)
    : layer_(layer), number_(number) {
    auto normal = eng::Sprite::create(kCircleImage);
    normal->setColor(look.colour);
    auto pressed = eng::Sprite::create(kCirclePressedImage);
    pressed->setColor(look.colour);
    // The handler captures this, so the circle object has to outlive its button; the destructor
    // sees to that by taking the menu off the layer.
    auto button = CMenuItemImage::create(normal, pressed,
                                         [this, onTap = std::move(onTap)](eng::MenuItem*) {
                                             if (onTap)
                                                 onTap(this);
                                         },
                                         {0, 0});
    button->setPosition(position);
    button->setTag(number);
    // Zero scale and zero opacity are the starting values that the entrance in appear animates
    // from.
    button->setScale(0);
    button->setOpacity(0);
    button_ = button.get();
    const eng::Size size = button->contentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};

    // The overlay is left visible here; SQ_GameObject hides it in its own constructor.
    auto overlay = eng::Sprite::create(kCircleImage);
    overlay->setColor(me_eWrongAnsColor);
    overlay->setPosition(centre);
    overlay_ = overlay.get();
    button->addCustomChild(overlay, look.overlayZ);

    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    auto label = eng::Label::create(text, kNumberFont, look.fontSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    label->setColor(eng::Color3B::WHITE);
    label->setScaleY(me_fScaleY);
    label->setPosition(centre);
    label_ = label.get();
    button->addCustomChild(label, look.labelZ);

    if (look.cover) {
        auto cover = eng::Sprite::create(kCircleImage);
        cover->setColor(look.coverColour);
        cover->setScale(look.coverScale);
        cover->setPosition(centre);
        cover->setVisible(false);
        cover_ = cover.get();
        button->addChild(cover, look.coverZ);
    }

    // With the menu at (0, 0), the button's position within the menu is also its position on the
    // layer, which is what position() relies on.
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    menu_ = menu.get();
    layer->addChild(menu, kMenuZ);
}

NumberCircle::~NumberCircle() { takeOff(); }

eng::Vec2 NumberCircle::position() const { return button_ ? button_->position() : eng::Vec2{}; }

// The sound is timed on the layer, so it does not depend on the button's actions. Only the pointer
// is captured, so the text must stay valid until the delay is over, as a string literal does.
void NumberCircle::appear(float delay, const char* sound) {
    layer_->runAction(eng::sequence(eng::delay(delay), eng::call([sound] { playEffect(sound); })));
    button_->runAction(eng::sequence(
        eng::delay(delay), eng::together(eng::fadeIn(kFadeIn),
                                         eng::easeElasticOut(eng::scaleTo(kGrow, 1.0f, 1.0f * me_fScaleY), kElastic))));
}

// The weak menu pointer tells whether the nodes still exist: if the layer has already dropped the
// menu, button_ must not be touched. Clearing menu_ makes a second call do nothing, so the
// destructor may follow an explicit call.
void NumberCircle::takeOff() {
    if (eng::Menu* m = menu_.get()) {
        if (button_)
            button_->stopAllActions();
        m->removeFromParent(true);
    }
    menu_ = {};
}

void playEffect(const char* sound) {
    if (me_bSound && sound)
        eng::audio::playEffect(sound);
}

} // namespace quibbet::numbergrid
