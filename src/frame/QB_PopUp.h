#pragma once
/// The modal pop-ups of a running game: their common base and the kinds the pop-up manager knows.

#include "engine/Node.h"

#include <functional>
#include <string_view>

/// Kind of owner of a pop-up manager.
enum eScreenType { ScreenTypeLayer = 1, ScreenTypeHud = 2, ScreenTypeMulHud = 3 };

enum PopUpType {
    PopUpTypeNone = 0,
    PopUpTypeTouchClose = 1,
    PopUpTypeGameOver = 2,
    PopUpTypePause = 3,
    PopUpTypeMulNext = 4,
    PopUpTypeQuit = 5,
};

enum PopUpTransitionType { PopUpTransitionIn = 0, PopUpTransitionOut = 1 };

/// The names a pop-up reports for its pressed button, compared by content.
namespace popup_name {
inline constexpr const char* kResume = "Resume";
inline constexpr const char* kRestart = "Restart";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kHowToPlay = "HowToPlay";
inline constexpr const char* kQuit = "Quit";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";
inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kClose = "Close";
inline constexpr const char* kExt = "Ext";
inline constexpr const char* kNone = "None";
} // namespace popup_name

/// A pop-up lays out a panel, a text and buttons around the centre of the screen and tells its one callback
/// which button was pressed, by name. Children stand relative to the pop-up's origin, which the manager
/// slides to the centre (320, 568).
class PopUp : public eng::Node {
public:
    PopUp() = default;
    /// Empties the texture cache, so pictures come from the packaged files again after a pop-up.
    ~PopUp() override;

    virtual void OnButtonPressed(eng::Node* sender);
    virtual void setNativeAdsVisible(bool visible);
    virtual eng::Rect getPopUpContentRect();
    virtual void SetBannerHide();

    /// True when the last pressed button has this name.
    bool pressed(std::string_view name) const { return m_pButtonName == name; }

    eng::Rect m_ContentRect;        // the panel's box in the pop-up's own space
    eng::Vec2 m_CentrePos;          // what the children are laid out around
    const char* m_pButtonName = ""; // one of popup_name, empty until a press
    bool m_bIsPressed = false;      // the latch: while set, buttons are ignored
    std::function<void()> m_fnCallBack;

protected:
    /// Where a child goes for a point of the screen once the pop-up stands at the centre.
    eng::Vec2 local(float x, float y) const { return {x - m_CentrePos.x, y - m_CentrePos.y}; }
};
