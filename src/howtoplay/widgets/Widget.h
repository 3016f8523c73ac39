#pragma once
/// One page of a how-to-play pager: a still picture of the game with a short caption, laid on a card.
/// Every game's pages are values of one kind (`WidgetClass`, below); the 23 classes of pages are data in
/// this folder, each named after its game (`QB_INSWidgAnalogy`, ...), and one widget node shows any of
/// them. Positions are design units of the widget's own space (the pager puts the widget at x = 640 × page);
/// "sY" is the vertical correction `me_fScaleY`.

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Layer;
} // namespace eng

namespace quibbet::howto {

/// A place on the widget, or an offset from the card's centre. On the widget y is `y + ySY × sY`; on the
/// card the offset is in the card's own units, so its vertical scale stretches it.
struct Place {
    enum On : uint8_t { Widget, Card };
    On on;
    float x, y, ySY = 0;
};

/// A scale whose vertical part may follow sY.
struct Scale {
    float x, y;
    bool yBySY = false;
};
constexpr Scale uniform(float s) { return {s, s}; }
constexpr Scale bySY(float x, float y) { return {x, y, true}; }

/// The "particle.png" sprite each page is laid on: a large transparent placeholder, or a small anchor card
/// that carries the picture and caption. Its colour and opacity do not reach what hangs on it.
struct Card {
    enum Tint : uint8_t { Paper, Untinted, Primary };
    float y;
    Scale scale;
    Tint tint = Paper; // Paper is (250, 250, 250); Primary the theme's primary colour
    uint8_t opacity = 255;
};

struct Picture {
    const char* file;
    Scale scale;
    Place at;
    int z = 0;
};

struct Caption {
    enum Font : uint8_t { Ttf, System };
    const char* tag; // translation tag
    float size;
    eng::Size box; // (0, 0): as large as the text
    Place at;
    eng::Color3B color{33, 33, 33};
    bool yBySY = false; // vertical scale sY
    int z = 3;
    Font font = Ttf;
};

struct Page {
    Picture picture;
    Caption caption;
};

/// The widget's extra parts that no path shows (the Anagrams keyboard picture).
using Extra = void (*)(eng::Node* widget, int kind);

/// One class of demonstration widget: a game's card and its pages, and the little that differs besides.
struct WidgetClass {
    const char* name;
    Card card;
    std::vector<Page> pages;
    /// The last page shows for every index past it (and for negative ones); otherwise such an index leaves
    /// the card alone.
    bool lastPageForOtherIndices = false;
    /// Grey of the pressed picture of the class's top-bar button maker; 0 when the class has none.
    uint8_t topButtonGrey = 0;
    /// Its video operation asks the host for the game's video instruction (the others do nothing).
    bool videoOpensInstruction = false;
    /// The widget's own content size, when the class sets one.
    eng::Size contentSize{};
    Extra extra = nullptr;
};

/// A demonstration widget: a sprite without a picture, anchored at its origin, that adds itself to the pager.
/// It has no action, timer or touch; it listens for the back key, which on the page before a game sends the
/// player to the host's home screen.
class QB_INSWidg : public eng::Sprite {
public:
    /// `position` is not read (the pager places the widget); `page` counts from 0.
    QB_INSWidg(const WidgetClass& cls, eng::Vec2 position, int page, eng::Layer* pager);
    static eng::Ptr<QB_INSWidg> create(const WidgetClass& cls, eng::Vec2 position, int page, eng::Layer* pager);
    ~QB_INSWidg() override;

    const WidgetClass& widgetClass() const { return cls_; }
    int pageIndex() const { return page_; }
    eng::Sprite* card() const { return card_.get(); }

    void onKeyPressed();
    /// Any key: unless a game is being played, or the page was opened from a running game, go to the host's
    /// home screen.
    void onKeyReleased();

    /// A button of the normal picture and the selected one tinted the class's grey (no path uses it).
    eng::Ptr<eng::MenuItem> getMenuItemForTop(const std::string& normal, const std::string& selected,
                                              eng::MenuItem::Callback callback);
    void OnVideoButtonPressed();
    /// Adds the class's extra parts (no path calls it).
    void addExtra(int kind);

private:
    const Page* pageToShow() const;
    void buildCard();
    void buildPage(const Page& p);
    void place(const eng::Ptr<eng::Node>& node, const Place& at, int z);

    const WidgetClass& cls_;
    int page_;
    eng::Ptr<eng::Sprite> card_;
};

} // namespace quibbet::howto
