#pragma once
/// Zarade Verid's keypad: ten digit keys, "BACK" and "SUBMIT" on a grey panel at the bottom of the screen.
/// A digit key appends its digit to the typed answer, "BACK" takes the last one away, "SUBMIT" hands a
/// non-empty answer to the play manager for checking. Keys act only while the game is playing. The buttons
/// live in menus on the game layer; positions are design units.

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"
#include "engine/Menu.h"

#include <array>
#include <string>
#include <vector>

namespace quibbet::simplemaths {

class SM_GameLayer;

class SM_KeyBoard : public eng::Node {
public:
    SM_KeyBoard(SM_GameLayer* layer, eng::Vec2 at, const std::string& key);

    void OnButtonPressed(eng::MenuItem* button);
    void SetEnableObject(bool on);

    SM_GameLayer* m_pGameLayer;
    std::string m_strKeyText;
    CMenuItemImage* m_pButton = nullptr; // in a menu of the game layer
    eng::Label* m_pKeyLabel = nullptr;
};

class SM_KeyBoardManager : public eng::Node {
public:
    static constexpr eng::Vec2 kFirstKey{320, 77};
    static constexpr float kColumnStep = 194, kRowStep = 96, kRowStartX = 126;
    static constexpr eng::Vec2 kBackAt{126, 77}, kSubmitAt{514, 77};

    explicit SM_KeyBoardManager(SM_GameLayer* layer);
    ~SM_KeyBoardManager() override;

    void CreateVirtualKeyBoard();
    void CreateButtons();
    void SetEnableKeyBoardObject(bool on);
    void OnBackButtonPressed();
    void OnEnterButtonPressed();
    /// Every button of the keypad, digits first.
    std::vector<eng::MenuItem*> buttons() const;

    SM_GameLayer* m_pGameLayer;
    std::array<std::string, 10> m_strKeyTexts{"0", "7", "8", "9", "4", "5", "6", "1", "2", "3"};
    std::vector<eng::Ptr<SM_KeyBoard>> m_pKeys;
    CMenuItemImage* m_pBackButton = nullptr; // in a menu of the game layer
    CMenuItemImage* m_pSubmitButton = nullptr;
};

} // namespace quibbet::simplemaths
