// The three panels of buttons and the tables they are built from.

#include "frame/QB_PopUps.h"

#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"

#include <cctype>

namespace {

// Builds a pop-up panel with a text and a column of buttons from a static layout table, and turns
// a press into a name and a call of the owner's callback. The derived classes hand their table to
// the shared base constructor, which makes the panel, the labels and the menu once. A press runs
// from the button's lambda to OnButtonPressed, which finds the entry for the button's tag, stores
// its name, updates the latch and then runs the callback. The base keeps only a reference to the
// table, so a table must outlive its pop-up.
constexpr eng::Vec2 kCentre{320, 568};
constexpr eng::Color3B kTitleColour{33, 33, 33};
constexpr float kButtonScaleX = 0.75f;
constexpr float kButtonScaleY = 0.77f; // times the vertical correction
constexpr float kButtonLabelLift = 2;
constexpr const char* kTapSound = "Sound/Button_Tap.mp3";

std::string caption(const std::string& tagOrText, bool translate, bool upperCase) {
    std::string text = translate ? LanguageTranslator::getInstance()->getTranslatorStringWithTag(tagOrText) : tagOrText;
    // The change is made byte by byte, so in the default C locale only a to z are raised and the
    // bytes of other UTF-8 letters stay as they are. The cast is needed because toupper is
    // undefined for a negative char.
    if (upperCase)
        for (char& c : text)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

using P = PopUpPress;

} // namespace

QB_TablePopUp::QB_TablePopUp(const PopUpLayout& layout, std::function<void()> callback) : layout_(layout) {
    // With the analytics name "Grow", for example, the two-player table gives "MP_Grow_GamePause".
    EventManager::getInstance()->PostAnalyticsFirebaseScreen(layout.screenPrefix + me_estrGNameAnalytics +
                                                             layout.screenSuffix);
    m_fnCallBack = std::move(callback);
    m_bIsPressed = false;
    m_CentrePos = kCentre;
    me_bIsPopUpCanRemove = true;

    auto panel = eng::Sprite::create(kPanelImage);
    panel->setColor(eng::Color3B::WHITE);
    panel->setPosition(local(kCentre.x, kCentre.y));
    panel->setScale(layout.panelScale.x, layout.panelScale.y);
    addChild(panel);
    // Read only after position and scale are set, because getPopUpContentRect hands out this
    // stored copy and a later change to the panel would not reach it.
    m_ContentRect = panel->boundingBox();

    auto title =
        eng::Label::createWithSystemFont(caption(layout.titleTagOrText, layout.translateTitle, false), layout.titleFont,
                                         layout.titleSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    title->setColor(kTitleColour);
    title->setPosition(local(kCentre.x, layout.titleY));
    addChild(title, 1);

    auto menu = eng::Menu::create();
    menu->setPosition(0, 0);
    for (const auto& row : layout.buttons) {
        auto button = getMenuItemForButton(kButtonImage, "", [this](eng::MenuItem* item) { OnButtonPressed(item); });
        button->setPosition(local(kCentre.x, row.y));
        button->setScale(kButtonScaleX, kButtonScaleY * me_fScaleY);
        // The tag alone ties a button to its entry in presses; the order of the rows and their y
        // play no part in what a press reports.
        button->setTag(row.tag);
        auto label = eng::Label::createWithSystemFont(caption(row.tagOrText, row.translate, row.upperCase), kButtonFont,
                                                      kButtonFontSize, {}, eng::HAlign::Center, eng::VAlign::Center);
        label->setColor(eng::Color3B::WHITE);
        eng::Size size = button->contentSize();
        // The label sits in the button's own coordinates, so a button of 400 x 100 gets it at
        // (200, 52).
        label->setPosition(size.width / 2, size.height / 2 + kButtonLabelLift);
        button->addCustomChild(label, row.labelZ);
        menu->addItem(button, 0, row.tag);
    }
    addChild(menu, 2);
}

// The children go while layout_ and the base's members still exist, since the button lambdas hold
// a plain pointer to this object.
QB_TablePopUp::~QB_TablePopUp() { removeAllChildren(true); }

// Each state needs its own sprite because the tint belongs to the sprite; one shared sprite would
// show the second colour in both states. The second argument is ignored.
eng::Ptr<CMenuItemImage> QB_TablePopUp::getMenuItemForButton(const std::string& image, const std::string&,
                                                             CMenuItemImage::Callback callback) {
    auto normal = eng::Sprite::create(image);
    normal->setColor(me_eColorStartPagesPrim);
    auto pressed = eng::Sprite::create(image);
    pressed->setColor(me_eColorStartPagesSecnd);
    return CMenuItemImage::create(normal, pressed, std::move(callback), {0, 0});
}

// Once a press has set the latch, later ones return here without sound, name or callback, so a
// double tap on Resume reports once.
void QB_TablePopUp::OnButtonPressed(eng::Node* sender) {
    if (m_bIsPressed)
        return;
    if (me_bSound) {
        eng::audio::stopAllEffects();
        eng::audio::playEffect(kTapSound);
    }
    int tag = sender ? sender->tag() : 0;
    // Tags count from 1 and the array from 0, so tag 4 reads presses[3]. The range test comes
    // before the cast, as tag 0 would otherwise wrap to a huge index; a null sender takes that
    // path and reports kNone with the latch untouched.
    PopUpPress press = tag >= 1 && tag <= 4 ? layout_.presses[size_t(tag - 1)] : PopUpPress{};
    m_pButtonName = press.name;
    if (press.latch == PopUpPress::Set)
        m_bIsPressed = true;
    else if (press.latch == PopUpPress::Clear)
        m_bIsPressed = false;
    if (layout_.printStatus)
        eng::debugLog("\n STATUS == %s\n", m_pButtonName);
    // The callback takes no argument, so the name and the latch must be set before it runs. No
    // member is used after it returns.
    if (m_fnCallBack)
        m_fnCallBack();
}

// --- The three tables ---------------------------------------------------------------------------------------

namespace name = popup_name;

// Rows stand 83 units apart from top to bottom, but the presses go by tag: Home_button is the last
// row with tag 3 and reads presses[2], kMenu. Moving a row is free, while changing a tag means
// moving its press too.
const PopUpLayout& QB_PausePopUp::layout() {
    static const PopUpLayout table{
        .screenPrefix = "",
        .screenSuffix = "_GamePause",
        .panelScale = {1.15f, 1.35f},
        .titleTagOrText = "GamePaused_PopUp",
        .translateTitle = true,
        .titleFont = "fonts/Lato-Medium.ttf",
        .titleSize = 30,
        .titleY = 759,
        .buttons = {{1, 678, "Resume_button", true, false, 3},
                    {2, 595, "Restart_button", true, false, 2},
                    {4, 512, "HowToPlay_Btn_Ins", true, true, 3},
                    {3, 429, "Home_button", true, false, 2}},
        .presses = {P{name::kResume, P::Set}, P{name::kRestart, P::Set}, P{name::kMenu, P::Set},
                    P{name::kHowToPlay, P::Clear}},
        .printStatus = true,
    };
    return table;
}

// The tags differ from the one-player table: 2 is how-to-play here and restart there, so presses
// cannot be copied between them. With three buttons, the fourth entry stays at its default.
const PopUpLayout& QB_MulPausePopUp::layout() {
    static const PopUpLayout table{
        .screenPrefix = "MP_",
        .screenSuffix = "_GamePause",
        .panelScale = {1.15f, 1.14f},
        .titleTagOrText = "GamePaused_PopUp",
        .translateTitle = true,
        .titleFont = "fonts/Lato-Medium.ttf",
        .titleSize = 30,
        .titleY = 720,
        .buttons = {{1, 635, "Resume_button", true, false, 3},
                    {2, 547, "HowToPlay_Btn_Ins", true, true, 3},
                    {3, 459, "Quit_button", true, false, 2}},
        .presses = {P{name::kResume, P::Set}, P{name::kHowToPlay, P::Clear}, P{name::kQuit, P::Set}, P{}},
        .printStatus = false,
    };
    return table;
}

// YES and NO carry tags 3 and 4 and so read presses[2] and presses[3]. YES sets the latch, while
// NO leaves it open for another press. The texts are literal, not translation tags.
const PopUpLayout& QB_QuitPopUp::layout() {
    static const PopUpLayout table{
        .screenPrefix = "",
        .screenSuffix = "_GameQuit",
        .panelScale = {1.15f, 1.25f},
        .titleTagOrText = "Are you sure\nyou want to\nexit from game?",
        .translateTitle = false,
        .titleFont = "fonts/Lato-Bold.ttf",
        .titleSize = 35,
        .titleY = 690,
        .buttons = {{3, 550, "YES", false, false, 3}, {4, 460, "NO", false, false, 2}},
        .presses = {P{name::kResume, P::Set}, P{name::kRestart, P::Set}, P{name::kYes, P::Set}, P{name::kNo, P::Clear}},
        .printStatus = true,
    };
    return table;
}

// layout() can be called before the base is built because it is static, and its function-local
// table lives on after the pop-up.
QB_PausePopUp::QB_PausePopUp(std::function<void()> callback) : QB_TablePopUp(layout(), std::move(callback)) {}
QB_MulPausePopUp::QB_MulPausePopUp(std::function<void()> callback) : QB_TablePopUp(layout(), std::move(callback)) {}
QB_QuitPopUp::QB_QuitPopUp(std::function<void()> callback) : QB_TablePopUp(layout(), std::move(callback)) {}
