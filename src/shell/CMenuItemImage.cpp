// The button whose extra nodes sink while it is held.

#include "shell/CMenuItemImage.h"

#include "engine/Sprite.h"

namespace {
// Turns an empty name into a null node, so a role without a picture never reaches the sprite
// loader.
eng::Ptr<eng::Node> spriteOrNothing(const std::string& file) {
    return file.empty() ? nullptr : eng::Ptr<eng::Node>(eng::Sprite::create(file));
}
} // namespace

// The pictures and the callback go to the base class; only the offset is kept here. No method
// changes it later, so a press and its release move the extra nodes by the same amount.
CMenuItemImage::CMenuItemImage(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected, eng::Ptr<eng::Node> disabled,
                               Callback callback, eng::Vec2 offset)
    : eng::MenuItem(std::move(normal), std::move(selected), std::move(disabled), std::move(callback)),
      m_PressOffset(offset) {}

eng::Ptr<CMenuItemImage> CMenuItemImage::create(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected,
                                                Callback callback, eng::Vec2 offset) {
    // Null stands for no disabled picture; selected() and unselected() test for it before touching
    // it.
    return create(std::move(normal), std::move(selected), nullptr, std::move(callback), offset);
}

eng::Ptr<CMenuItemImage> CMenuItemImage::create(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected,
                                                eng::Ptr<eng::Node> disabled, Callback callback, eng::Vec2 offset) {
    return eng::make<CMenuItemImage>(std::move(normal), std::move(selected), std::move(disabled), std::move(callback),
                                     offset);
}

eng::Ptr<CMenuItemImage> CMenuItemImage::create(const std::string& normal, const std::string& selected,
                                                Callback callback, eng::Vec2 offset) {
    // The empty disabled name becomes a null node in spriteOrNothing().
    return create(normal, selected, std::string(), std::move(callback), offset);
}

eng::Ptr<CMenuItemImage> CMenuItemImage::create(const std::string& normal, const std::string& selected,
                                                const std::string& disabled, Callback callback, eng::Vec2 offset) {
    // The by-name factories all end here, where names become nodes and the node overload takes
    // over.
    return create(spriteOrNothing(normal), spriteOrNothing(selected), spriteOrNothing(disabled), std::move(callback),
                  offset);
}

eng::Ptr<CMenuItemImage> CMenuItemImage::create(const std::string& normal, const std::string& selected,
                                                eng::Vec2 offset) {
    // The null here fills the callback place: the button is made without an action.
    return create(normal, selected, std::string(), nullptr, offset);
}

eng::Ptr<CMenuItemImage> CMenuItemImage::create(const std::string& normal, const std::string& selected,
                                                const std::string& disabled, eng::Vec2 offset) {
    return create(normal, selected, disabled, nullptr, offset);
}

eng::Ptr<CMenuItemImage> CMenuItemImage::create() {
    // The pictures can be supplied later through initWithNormalImage() or the frame setters, but
    // the offset stays zero, so extra nodes on such a button do not move.
    return eng::make<CMenuItemImage>(nullptr, nullptr, nullptr, nullptr, eng::Vec2{0, 0});
}

bool CMenuItemImage::init() { return true; }

bool CMenuItemImage::initWithNormalImage(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected,
                                         eng::Ptr<eng::Node> disabled) {
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
    return true;
}

void CMenuItemImage::addCustomChild(const eng::Ptr<eng::Node>& node, int z) { addCustomChild(node, z, eng::kNoTag); }

void CMenuItemImage::addCustomChild(const eng::Ptr<eng::Node>& node, int z, int tag) {
    // A null node is turned away before it can reach either the list or the children.
    if (!node)
        return;
    // The list entry is only for shiftCustomChildren(); it is being a child of the button that
    // keeps the node in the scene.
    m_vCustomChildren.push_back(node.get());
    addChild(node, z, tag);
}

void CMenuItemImage::setNormalSpriteFrame(const std::string& frameName) {
    setNormalImage(eng::Sprite::createWithFrame(frameName));
}
void CMenuItemImage::setSelectedSpriteFrame(const std::string& frameName) {
    setSelectedImage(eng::Sprite::createWithFrame(frameName));
}
void CMenuItemImage::setDisabledSpriteFrame(const std::string& frameName) {
    setDisabledImage(eng::Sprite::createWithFrame(frameName));
}

// The move is relative and no rest position is stored, so each shift needs its opposite. With an
// offset of (0, -4), a caption at (10, 20) sinks to (10, 16) and returns to (10, 20).
void CMenuItemImage::shiftCustomChildren(eng::Vec2 by) {
    for (auto& weak : m_vCustomChildren)
        if (eng::Node* child = weak.get()) // one taken off the button since is simply skipped
            child->setPosition(child->position() + by);
}

void CMenuItemImage::selected() {
    eng::MenuItem::selected();
    if (!normalImage())
        return;
    if (disabledImage())
        disabledImage()->setVisible(false);
    // Without a selected picture the normal one stays visible and the extra nodes stay put.
    // unselected() makes the same test, which keeps the two shifts paired.
    if (selectedImage()) {
        normalImage()->setVisible(false);
        selectedImage()->setVisible(true);
        shiftCustomChildren(m_PressOffset);
    }
}

void CMenuItemImage::unselected() {
    eng::MenuItem::unselected();
    if (!normalImage())
        return;
    normalImage()->setVisible(true);
    if (selectedImage()) {
        selectedImage()->setVisible(false);
        // Takes back the shift made in selected(). No flag records that the nodes are down, so one
        // release must answer one press.
        shiftCustomChildren(-m_PressOffset);
    }
    if (disabledImage())
        disabledImage()->setVisible(false);
}

void CMenuItemImage::setEnabled(bool enabled) {
    // Setting the state the button already has does not reach the base class.
    if (enabled != isEnabled())
        eng::MenuItem::setEnabled(enabled);
}
