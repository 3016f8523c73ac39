// The round details view: one builder for the nineteen shapes, which differ only in the row they make, the
// height of the list and whether the close button is scaled.

#include "details/DetailsView.h"

#include "frame/FrameSeams.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Menu.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"

namespace {

struct Shape {
    float listHeight;
    bool scaledClose;
};
// Indexed directly by shape number, hence the empty entry 0; a new shape must be added in number
// order.
constexpr Shape kShapes[] = {
    {}, // no shape 0
    {1136, false},
    {1136, true},
    {1136, false},
    {1136, true}, // 1 to 4
    {1136, true},
    {1136, false},
    {1136, true},
    {1136, false}, // 5 to 8
    {1136, true},
    {1136, false},
    {1136, true},
    {1136, false}, // 9 to 12
    {1136, false},
    {1136, false},
    {1136, true},
    {1150, false}, // 13 to 16
    {1150, false},
    {1136, false},
    {1136, true}, // 17 to 19
};
constexpr float kListWidth = 640;

// The details operation of the heads-up layer builds shape 11.
const bool kRegistered =
    (frame::setDetailsViewFactory([](const std::function<void()>& onClose, int segment, const std::vector<int>& points,
                                     const std::vector<std::vector<std::string>>& details,
                                     const std::vector<std::string>& questions, const std::vector<int>& difficulty,
                                     int score) {
         // The argument types alone pick the overload: an int, VI, VVS, VS, VI and a last int
         // match shape 11.
         return eng::Ptr<eng::Layer>(
             eng::make<DetailsView>(onClose, segment, points, details, questions, difficulty, score));
     }),
     true);

} // namespace

// Runs wholly inside the constructor. The shape must be 1 to 19, as the table lookup is unchecked,
// and makeRow is called before this returns and is never stored.
void DetailsView::build(int shape, const Callback& onClose, const std::function<eng::Ptr<DetailsViewObj>()>& makeRow) {
    const Shape& s = kShapes[shape];
    addChild(eng::GradientLayer::create(kBottomColour, kTopColour));
    m_fnOnClose = onClose;

    auto list = eng::ListView::create();
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setContentSize({kListWidth, s.listHeight});
    list->setClippingEnabled(true);
    list->setPosition(0, 0);
    list->setSwallowTouches(false);
    list->setItemMargin(0);
    // A plain pointer for listView() and row(); the list itself is kept by being a child of this
    // view.
    m_pListView = list.get();
    addChild(list);

    // The spacers have no size, so the row's top edge is the list's.
    list->pushBackItem(eng::Node::create());
    // With no makeRow the list ends up with two items instead of three, which is how row()
    // recognises the empty shape.
    if (makeRow)
        list->pushBackItem(makeRow());
    list->pushBackItem(eng::Node::create());

    auto close = eng::MenuItem::create(eng::Sprite::create(kCloseImage), eng::Sprite::create(kCloseImage), nullptr,
                                       [this](eng::MenuItem*) { onCloseBtnPressed(); });
    // This is (608, 1079.2) in design units for every shape; the window-size products below are
    // only logged and do not move the button.
    close->setPosition(kClosePosition);
    if (s.scaledClose) {
        eng::debugLog("Pos_xx::%f", 0.95 * me_fWinSizeWidth);
        eng::debugLog("Pos_YY::%f", 0.95 * me_fWinSizeHeight);
        close->setScaleY(me_fScaleY);
    }
    auto menu = eng::Menu::create({close});
    // At the origin, the menu adds no offset to the button's position.
    menu->setPosition(0, 0);
    addChild(menu);
}

DetailsView::~DetailsView() { removeAllChildren(true); }

// The state changes first, so the callback already finds the game playing. The callback comes last
// because it may remove this view; read no member after it.
void DetailsView::onCloseBtnPressed() {
    GameStateManager::getInstance()->SetGameState(GameStatePlaying);
    if (m_fnOnClose)
        m_fnOnClose();
}

DetailsViewObj* DetailsView::row() const {
    // Fewer than three items means there is no row between the spacers; otherwise the row is item
    // 1.
    if (!m_pListView || m_pListView->items().size() < 3)
        return nullptr;
    return dynamic_cast<DetailsViewObj*>(m_pListView->items()[1].get());
}

// --- The nineteen shapes --------------------------------------------------------------------------------------

namespace {
// Makes the row from copies of the data, when the builder comes to it.
template <class... Data> std::function<eng::Ptr<DetailsViewObj>()> rowOf(const Data&... data) {
    // The lambda holds references to the constructor's arguments, so it is valid only within the
    // build call it is passed to. Storing it for later would leave them dangling.
    return [&] { return eng::make<DetailsViewObj>(data...); };
}
} // namespace

DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VVVI& B, const VI& L) {
    // A group of one value ends its question's entry: (1, 2) and (3) read "1-2- | 3", and the
    // middle header changes from "Range" to "QUES_ NO".
    build(1, cb, rowOf(s, A, B, L));
}
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VVVI& B, const VI& L, const VI& D, int t) {
    // D colours the middle column by position, 0 red, 1 green and anything else or missing black.
    // The total t goes where the next score would stand: with three scores, 2850 - 50 - 3 * 40 =
    // 2680.
    build(2, cb, rowOf(s, A, B, L, D, t));
}
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VI& B, const VI& L) {
    build(3, cb, rowOf(s, A, B, L));
}
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VI& B, const VI& L, const VI& D, int t) {
    build(4, cb, rowOf(s, A, B, L, D, t));
}
DetailsView::DetailsView(const Callback& cb, const VI& A, const VI& B, const VI& L, const VS& T) {
    // The only shape without a segment. B holds right-or-wrong flags for the answers T and lengths
    // L, and the total comes from the global current score, not from an argument.
    build(5, cb, rowOf(A, B, L, T));
}
// The row of shape 6 counts its questions; the view always passes 0.
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VS& B, const VI& L) {
    build(6, cb, rowOf(s, A, B, L, 0));
}
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VS& B, const VI& L, const VI& D, int t) {
    // The total stands 30 below the end of the scores: after two of them, 1986 - 50 - 2 * 40 - 30
    // = 1826.
    build(7, cb, rowOf(s, A, B, L, D, t));
}
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VVI& B, const VI& L) {
    build(8, cb, rowOf(s, A, B, L));
}
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VVI& B, const VI& L, const VI& D, int t) {
    build(9, cb, rowOf(s, A, B, L, D, t));
}
DetailsView::DetailsView(const Callback& cb, int s, const VVD& A, const VVS& B, const VS& L) {
    // Questions and calculations are flattened into single columns 60 apart while difficulties are
    // 360 apart, so each difficulty stands level with every sixth question.
    build(10, cb, rowOf(s, A, B, L));
}
// Shape 11 reads none of its data: the list holds only the spacers.
DetailsView::DetailsView(const Callback& cb, int, const VI&, const VVS&, const VS&, const VI&, int) {
    build(11, cb, nullptr);
}
DetailsView::DetailsView(const Callback& cb, int s, int a, int w, int d, const VI& V) {
    build(12, cb, rowOf(s, a, w, d, V));
}
DetailsView::DetailsView(const Callback& cb, int s, int a, int w, int d, const VI& V, int t) {
    // The values of V wrap to a second line after the eleventh, and the total has a fixed height,
    // however many values there are.
    build(13, cb, rowOf(s, a, w, d, V, t));
}
DetailsView::DetailsView(const Callback& cb, int s, int a, const VI& A, const VVVI& B, const VI& L) {
    // Here a group of one value gets no special treatment: (3) reads "3- | ".
    build(14, cb, rowOf(s, a, A, B, L));
}
DetailsView::DetailsView(const Callback& cb, int s, int a, const VI& A, const VI& B, int u, int v, int t) {
    // The row shows u as wrong attempts and v as right ones; with t they are three ints in a row,
    // so a swap would still compile.
    build(15, cb, rowOf(s, a, A, B, u, v, t));
}
DetailsView::DetailsView(const Callback& cb, int s, int a, int w, int k, const VI& H, const VI& D, const VS& T) {
    // D sets the number of lines: k is repeated as the score on each, and a missing type in T
    // leaves an empty entry. H needs two values for its line to have text.
    build(16, cb, rowOf(s, a, w, k, H, D, T));
}
DetailsView::DetailsView(const Callback& cb, int s, int a, int w, int k, const VI& H, const VI& D, const VS& T,
                         const VI& F, int t) {
    // F colours all three columns, with blue instead of green for 1, and the total stays at height
    // 150.
    build(17, cb, rowOf(s, a, w, k, H, D, T, F, t));
}
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VVVS& B, const VI& L) {
    build(18, cb, rowOf(s, A, B, L));
}
DetailsView::DetailsView(const Callback& cb, int s, const VI& A, const VVVS& B, const VI& L, const VI& D, int t) {
    // D colours only the middle column, as in shape 2, but one-value groups are written like the
    // others.
    build(19, cb, rowOf(s, A, B, L, D, t));
}
