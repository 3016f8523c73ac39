#pragma once
/// Buttons: a menu item shows a normal, a selected and a disabled picture; a menu routes one finger to the
/// item under it. A menu swallows touches that land on its visible, enabled items and lets others through.

#include "engine/Input.h"
#include "engine/Sprite.h"

#include <functional>
#include <vector>

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;
    MenuItem(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled, Callback cb);
    static Ptr<MenuItem> create(Ptr<Node> normal, Ptr<Node> selected = nullptr, Ptr<Node> disabled = nullptr,
                                Callback cb = nullptr);
    /// Pictures by file name; a missing one is left out.
    static Ptr<MenuItem> createWithFiles(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback cb);

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    virtual void activate();
    /// The finger is on the item (press) or has left it (release).
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// The item passes its colour to its pictures; its opacity reaches everything on it.
    void setColor(Color3B c) override;
    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selectedImage_.get(); }
    Node* disabledImage() const { return disabled_.get(); }
    void setNormalImage(Ptr<Node> n);
    void setSelectedImage(Ptr<Node> n);
    void setDisabledImage(Ptr<Node> n);

private:
    void place(Ptr<Node>& slot, Ptr<Node> n);
    void showState();
    Ptr<Node> normal_, selectedImage_, disabled_;
    Callback callback_;
    bool selected_ = false, enabled_ = true;
};

class Menu : public Node {
public:
    Menu();
    static Ptr<Menu> create(const std::vector<Ptr<MenuItem>>& items = {});
    void addItem(const Ptr<MenuItem>& item, int z = 0, int tag = kNoTag);
    void setEnabled(bool v) { enabled_ = v; }
    bool isEnabled() const { return enabled_; }
    /// The visible, enabled item under a point in the scene, top-most first.
    MenuItem* itemAt(Vec2 world) const;

private:
    bool began(const Touch& t);
    void moved(const Touch& t);
    void ended(const Touch& t);
    void cancelled(const Touch& t);
    Weak<MenuItem> active_;
    bool enabled_ = true;
};

} // namespace eng
