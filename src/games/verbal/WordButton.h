#pragma once
/// The word button that every verbal game shows: the button picture (pressed, a light grey), its border in
/// the primary colour and the word on it in the primary colour, in a one-item menu on the game layer. It
/// starts transparent and at scale 0, for the game to grow it in. Sizes are design units.

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::verbal {

inline constexpr const char* kWordButtonImage = "AN_V_Selected.png";
inline constexpr eng::Color3B kWordButtonPressedTint{221, 222, 226};

struct WordLook {
    float fontSize;
    float labelHeight; ///< the label's box height (its width fits the word)
    float labelRaise;  ///< how far above the button's middle the word sits
    int menuZ;         ///< of the menu on the layer
};

struct WordButton {
    CMenuItemImage* button;
    eng::Sprite* border; // on the button
    eng::Label* label;   // on the button, moved with it when pressed
    eng::Menu* menu;     // on the layer, which owns it
};

WordButton makeWordButton(eng::Node* layer, eng::Vec2 position, const std::string& word, const WordLook& look,
                          eng::MenuItem::Callback onPress);

/// A picture in a colour.
eng::Ptr<eng::Sprite> tintedPicture(const char* image, eng::Color3B colour);

/// A button of two picture files, the pressed one light grey; with `oneImage` both come from `normal`.
eng::Ptr<CMenuItemImage> makeImageButton(const std::string& normal, const std::string& pressed,
                                         eng::MenuItem::Callback onPress, bool oneImage);

/// The wrong-answer blink: a faint red wash over the whole screen that fades out in 0.5 s and is then
/// taken away. `current` holds the wash on show; a new blink replaces it.
void wrongAnswerBlink(eng::Node* layer, eng::Weak<eng::Sprite>& current);

} // namespace quibbet::verbal
