// Menu items and the menu that routes a finger to them.

#include "engine/Menu.h"

#include <algorithm>

namespace eng {

// Turns one finger's touch into the highlighting and activation of an item. The menu's listener
// feeds began, moved, ended and cancelled, which share active_, the item now highlighted; itemAt
// supplies the candidate, and the item's own methods change its look and run its callback. An item
// keeps its pictures as child nodes, and showState leaves at most one of them visible after each
// change of state or picture.
MenuItem::MenuItem(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled, Callback cb) : callback_(std::move(cb)) {
    setAnchor({0.5f, 0.5f});
    // Nodes do not cascade opacity by default, so without this a fade of the item would leave its
    // pictures opaque.
    setCascadeOpacity(true);
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
}

Ptr<MenuItem> MenuItem::create(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled, Callback cb) {
    return make<MenuItem>(std::move(normal), std::move(selected), std::move(disabled), std::move(cb));
}

Ptr<MenuItem> MenuItem::createWithFiles(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Callback cb) {
    auto load = [](const std::string& f) -> Ptr<Node> { return f.empty() ? nullptr : Ptr<Node>(Sprite::create(f)); };
    return create(load(normal), load(selected), load(disabled), std::move(cb));
}

// The slot is one of the three picture members. Its old picture must leave the tree before the
// slot is overwritten, and a null n simply leaves the slot empty.
void MenuItem::place(Ptr<Node>& slot, Ptr<Node> n) {
    if (slot)
        removeChild(slot.get());
    slot = std::move(n);
    if (!slot)
        return;
    slot->setAnchor({0, 0});
    slot->setPosition(0, 0);
    // A picture keeps its own tint unless the item itself has been coloured.
    if (!(color() == Color3B::WHITE))
        slot->setColor(color());
    addChild(slot);
}

void MenuItem::setNormalImage(Ptr<Node> n) {
    place(normal_, std::move(n));
    // Only the normal picture sets the content size, and so the area that hitTest accepts.
    // Clearing it keeps the last size.
    if (normal_)
        setContentSize(normal_->contentSize());
    showState();
}
void MenuItem::setSelectedImage(Ptr<Node> n) {
    place(selectedImage_, std::move(n));
    showState();
}
void MenuItem::setDisabledImage(Ptr<Node> n) {
    place(disabled_, std::move(n));
    showState();
}

// A state without its own picture falls back to the normal one: a disabled item with no disabled
// picture shows normal, even while selected_ is true.
void MenuItem::showState() {
    Node* shown = normal_.get();
    if (!enabled_ && disabled_)
        shown = disabled_.get();
    else if (enabled_ && selected_ && selectedImage_)
        shown = selectedImage_.get();
    for (Node* n : {normal_.get(), selectedImage_.get(), disabled_.get()})
        if (n)
            n->setVisible(n == shown);
}

void MenuItem::setColor(Color3B c) {
    Node::setColor(c);
    for (Node* n : {normal_.get(), selectedImage_.get(), disabled_.get()})
        if (n)
            n->setColor(c);
}

void MenuItem::activate() {
    // enabled_ is tested again here because the item may have been disabled between press and
    // release.
    if (enabled_ && callback_) {
        Ptr<MenuItem> keep = this; // the callback may remove the item
        callback_(this);
    }
}

void MenuItem::selected() {
    selected_ = true;
    showState();
}

void MenuItem::unselected() {
    selected_ = false;
    showState();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

Menu::Menu() {
    auto l = TouchListener::create();
    l->swallow = true;
    l->onBegan = [this](const Touch& t) { return began(t); };
    l->onMoved = [this](const Touch& t) { moved(t); };
    l->onEnded = [this](const Touch& t) { ended(t); };
    l->onCancelled = [this](const Touch& t) { cancelled(t); };
    addTouchListener(l);
}

Ptr<Menu> Menu::create(const std::vector<Ptr<MenuItem>>& items) {
    auto m = make<Menu>();
    for (auto& i : items)
        m->addItem(i);
    return m;
}

void Menu::addItem(const Ptr<MenuItem>& item, int z, int tag) { addChild(item, z, tag); }

MenuItem* Menu::itemAt(Vec2 world) const {
    // A hidden ancestor does not change an item's own visible flag, so the whole chain above is
    // checked first.
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible())
            return nullptr;
    const auto& kids = sortedChildren();
    // NOLINTNEXTLINE(modernize-loop-convert): clang's tools cannot read the ranges a reversed loop by range needs
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world))
            return item;
    }
    return nullptr;
}

bool Menu::began(const Touch& t) {
    if (!enabled_ || active_)
        return false;
    MenuItem* item = itemAt(t.location);
    if (!item)
        return false;
    active_ = item;
    item->selected();
    return true;
}

void Menu::moved(const Touch& t) {
    // Sliding from item A to item B moves the highlight, so a release then activates B; over empty
    // space or a disabled item nothing stays highlighted.
    MenuItem* item = itemAt(t.location);
    MenuItem* current = active_.get();
    if (item == current)
        return;
    if (current)
        current->unselected();
    active_ = item;
    if (item)
        item->selected();
}

void Menu::ended(const Touch& t) {
    (void)t;
    // The item is held and active_ cleared before the callback runs, so the callback finds the
    // menu ready for another touch and the item already unhighlighted.
    Ptr<MenuItem> item = active_.get();
    active_ = nullptr;
    if (!item)
        return;
    item->unselected();
    item->activate();
}

void Menu::cancelled(const Touch&) {
    if (MenuItem* item = active_.get())
        item->unselected();
    active_ = nullptr;
}

} // namespace eng
