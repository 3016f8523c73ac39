#pragma once
/// The module's button: a sprite menu item whose extra nodes (a caption, an icon) sink by a press offset
/// while it is held and come back when it is released. The offset is in design units, fixed at creation.

#include "engine/Menu.h"

#include <string>
#include <vector>

class CMenuItemImage : public eng::MenuItem {
public:
    using Callback = eng::MenuItem::Callback;

    CMenuItemImage(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected, eng::Ptr<eng::Node> disabled,
                   Callback callback, eng::Vec2 offset);

    static eng::Ptr<CMenuItemImage> create(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected, Callback callback,
                                           eng::Vec2 offset);
    static eng::Ptr<CMenuItemImage> create(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected,
                                           eng::Ptr<eng::Node> disabled, Callback callback, eng::Vec2 offset);
    /// Pictures by file name; an empty name gives no picture in that role.
    static eng::Ptr<CMenuItemImage> create(const std::string& normal, const std::string& selected, Callback callback,
                                           eng::Vec2 offset);
    static eng::Ptr<CMenuItemImage> create(const std::string& normal, const std::string& selected,
                                           const std::string& disabled, Callback callback, eng::Vec2 offset);
    static eng::Ptr<CMenuItemImage> create(const std::string& normal, const std::string& selected, eng::Vec2 offset);
    static eng::Ptr<CMenuItemImage> create(const std::string& normal, const std::string& selected,
                                           const std::string& disabled, eng::Vec2 offset);
    static eng::Ptr<CMenuItemImage> create();

    /// Adds a node that moves with the press; the caller places it in the button's own coordinates.
    void addCustomChild(const eng::Ptr<eng::Node>& node, int z);
    void addCustomChild(const eng::Ptr<eng::Node>& node, int z, int tag);
    const std::vector<eng::Weak<eng::Node>>& customChildren() const { return m_vCustomChildren; }
    eng::Vec2 pressOffset() const { return m_PressOffset; }

    void setNormalSpriteFrame(const std::string& frameName);
    void setSelectedSpriteFrame(const std::string& frameName);
    void setDisabledSpriteFrame(const std::string& frameName);

    bool init();
    /// Puts the three pictures in place (any may be null); the factories do this through the constructor.
    bool initWithNormalImage(eng::Ptr<eng::Node> normal, eng::Ptr<eng::Node> selected, eng::Ptr<eng::Node> disabled);
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void shiftCustomChildren(eng::Vec2 by);
    std::vector<eng::Weak<eng::Node>> m_vCustomChildren; // not owning: they are children of the button too
    eng::Vec2 m_PressOffset;
};
