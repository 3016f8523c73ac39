#pragma once
/// What the two number-order games share: the 4 x 5 grid of cells (each game gives its own area), the
/// packaged file of cell layouts by circle count, the numbered circle button and the check of the player's
/// taps against the order of the round's numbers. Positions are design units; times are seconds.

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quibbet::numbergrid {

inline constexpr const char* kLayoutFile = "Jsons/ZozarEvizi/GridExclusion.json";
inline constexpr const char* kCircleImage = "filled-circle.png";
inline constexpr const char* kCirclePressedImage = "filled-circle_touch.png";
inline constexpr const char* kNumberFont = "fonts/Lato-Bold.ttf";
inline constexpr int kColumns = 4, kRows = 5, kCells = kColumns * kRows;

/// The area the grid fills: its width and height, its left edge and its top edge.
struct GridShape {
    float width, height, left, top;
};

/// The 20 cell centres, row by row from the top left (cell number n of the layout file is entry n - 1).
std::vector<eng::Vec2> cellPositions(const GridShape& shape);

/// Keeps at most one grid's worth of numbers: a round never has more circles than cells.
void keepToGrid(std::vector<int>& numbers);

/// The layouts of the packaged layout file, by circle count. A layout that names a cell outside the grid,
/// or holds fewer distinct cells than its count, is left out; a missing or damaged file gives none.
class Layouts {
public:
    void load();
    /// The cells (0-based, ascending) of k circles: one of the count's layouts at random, or k distinct random
    /// cells when the count has none. k is at most the grid's size.
    std::vector<int> cellsFor(int k) const;
    size_t count(int k) const;

private:
    std::map<int, std::vector<std::vector<int>>> byCount_;
};

/// The numbers a round's taps must follow, and how far the player has come.
class OrderCheck {
public:
    enum class Tap { Right, Last, Wrong };
    void start(std::vector<int> numbers, bool descending);
    /// Judges one tap: the next number (the last of the round, or not), or a wrong one.
    Tap tap(int number);
    int taps() const { return taps_; }
    const std::vector<int>& expected() const { return expected_; }
    bool done() const { return taps_ >= static_cast<int>(expected_.size()); }

private:
    std::vector<int> expected_;
    int taps_ = 0;
};

struct CircleLook {
    eng::Color3B colour;
    float fontSize;
    /// Number label, wrong overlay and cover, relative to the button.
    int labelZ = 4, overlayZ = 3, coverZ = 6;
    bool cover = false;
    eng::Color3B coverColour{189, 189, 189};
    float coverScale = 1.05f;
};

/// One numbered circle: a button on its own menu on the layer, the number on it, the wrong-colour overlay
/// (hidden) and, for the game that hides its numbers, a grey cover above the number (hidden). The object
/// only holds these; it takes them off the layer when it goes.
class NumberCircle : public eng::Node {
public:
    static constexpr int kMenuZ = 3;

    NumberCircle(eng::Node* layer, int number, eng::Vec2 position, const CircleLook& look,
                 std::function<void(NumberCircle*)> onTap);
    ~NumberCircle() override;

    int number() const { return number_; }
    bool tapped() const { return tapped_; }
    void setTapped() { tapped_ = true; }
    CMenuItemImage* button() const { return button_; }
    eng::Sprite* overlay() const { return overlay_; }
    eng::Sprite* cover() const { return cover_; }
    eng::Label* label() const { return label_; }
    eng::Menu* menu() const { return menu_.get(); }
    /// The button's centre on the layer.
    eng::Vec2 position() const;

    /// After `delay`, `sound` (when sound is on) and the entrance: a 0.7 s fade-in while the circle grows
    /// from nothing in 1.2 s with an elastic ease.
    void appear(float delay, const char* sound);
    /// Takes the circle's nodes off the layer.
    void takeOff();

private:
    eng::Node* layer_;
    int number_;
    bool tapped_ = false;
    CMenuItemImage* button_ = nullptr; // in the menu
    eng::Sprite* overlay_ = nullptr;   // on the button
    eng::Sprite* cover_ = nullptr;
    eng::Label* label_ = nullptr;
    eng::Weak<eng::Menu> menu_; // on the layer, which owns it
};

/// Plays an effect once when sound is on, over whatever is playing.
void playEffect(const char* sound);

} // namespace quibbet::numbergrid
