#pragma once
/// The pause pop-up, its two-player form and the quit confirmation. All three are one panel with a text and
/// a column of buttons, built from a layout table; only the tables differ.

#include "frame/QB_PopUp.h"
#include "frame/Shell.h"

#include <array>
#include <string>
#include <vector>

/// What a press of the button with a tag reports, and what it does to the latch.
struct PopUpPress {
    enum Latch { Keep, Set, Clear };
    const char* name = popup_name::kNone;
    Latch latch = Keep;
};

struct PopUpButtonRow {
    int tag;
    float y;               // screen y once the pop-up stands at the centre
    std::string tagOrText; // a translation tag, or the caption itself
    bool translate;
    bool upperCase;
    int labelZ;
};

struct PopUpLayout {
    const char* screenPrefix; // before the analytics name
    const char* screenSuffix; // after it
    eng::Vec2 panelScale;
    std::string titleTagOrText;
    bool translateTitle;
    const char* titleFont;
    float titleSize;
    float titleY;
    std::vector<PopUpButtonRow> buttons;
    std::array<PopUpPress, 4> presses; // by tag 1 to 4; other tags report "None"
    bool printStatus;                  // says the pressed name on the debug stream
};

/// One panel of buttons, laid out from its table.
class QB_TablePopUp : public PopUp {
public:
    QB_TablePopUp(const PopUpLayout& layout, std::function<void()> callback);
    ~QB_TablePopUp() override;

    void OnButtonPressed(eng::Node* sender) override;
    eng::Rect getPopUpContentRect() override { return m_ContentRect; }

    /// A button of an image, tinted in the theme's primary colour and pressed in its light colour.
    eng::Ptr<CMenuItemImage> getMenuItemForButton(const std::string& image, const std::string& unused,
                                                  CMenuItemImage::Callback callback);

    static constexpr const char* kPanelImage = "Pause_bg.png";
    static constexpr const char* kButtonImage = "Pause_PopUp_Btns.png";
    static constexpr const char* kButtonFont = "fonts/Lato-Medium.ttf";
    static constexpr float kButtonFontSize = 28;

private:
    const PopUpLayout& layout_;
};

class QB_PausePopUp : public QB_TablePopUp {
public:
    explicit QB_PausePopUp(std::function<void()> callback);
    static const PopUpLayout& layout();
};

class QB_MulPausePopUp : public QB_TablePopUp {
public:
    explicit QB_MulPausePopUp(std::function<void()> callback);
    static const PopUpLayout& layout();
};

class QB_QuitPopUp : public QB_TablePopUp {
public:
    explicit QB_QuitPopUp(std::function<void()> callback);
    static const PopUpLayout& layout();
};
