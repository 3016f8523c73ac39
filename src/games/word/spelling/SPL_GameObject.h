#pragma once
/// One Spelling option: the sentence with one spelling of the word filled in, on a wide button. The object
/// draws nothing itself; its label and its one-button menu hang on the game layer.

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"
#include "engine/Menu.h"

#include <string>

namespace quibbet::spelling {

class SPL_GameLayer;

/// Colours every letter from `first` to `last` (inclusive, clipped to the text), spaces left alone.
void colourLetters(eng::Label* label, int first, int last, eng::Color3B colour);

class SPL_GameObject : public eng::Node {
public:
    static constexpr eng::Color3B kInk{33, 33, 33};

    /// `first` and `last` are the filled word's letters (520 for a sentence without one).
    SPL_GameObject(SPL_GameLayer* layer, int tag, eng::Vec2 position, const std::string& text, int first, int last);
    ~SPL_GameObject() override;

    void Btn(eng::MenuItem* sender);
    /// Every letter white (on the coloured button after an answer).
    void whiteLetters();
    void removeNodes();

    eng::Label* label() const { return m_pLabel; }
    CMenuItemImage* button() const { return m_pButton; }
    eng::Menu* menu() const { return m_pMenu.get(); }

private:
    SPL_GameLayer* m_pLayer;
    CMenuItemImage* m_pButton = nullptr; // in the menu
    eng::Weak<eng::Menu> m_pMenu;        // on the layer
    eng::Vec2 m_vPosition;
    eng::Label* m_pLabel = nullptr; // on the layer
    eng::Weak<eng::Label> m_wLabel;
};

} // namespace quibbet::spelling
