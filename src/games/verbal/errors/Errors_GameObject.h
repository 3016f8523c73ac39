#pragma once
/// One word option of a sentence-error round: a button on the game layer that takes the player's one tap,
/// judges it against the play manager's right answer, plays the answer's sound, shows right or wrong and
/// hands the answer on. The object itself draws nothing; its one-item menu hangs on the game layer.

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::errors {

class Errors_GameLayer;

class Errors_GameObject : public eng::Node {
public:
    Errors_GameObject(Errors_GameLayer* layer, eng::Vec2 position, std::string optionText, int unused);

    void fadeInObj(bool isLast, float delay);
    void OnButtonPressed(eng::MenuItem* sender);
    void makeOptionGreen(eng::MenuItem* button);
    void makeOptionRED(eng::MenuItem* button);
    void AnsweredCorrect();
    void fadeOutObject();
    void SetEnableObject(bool enabled);
    std::string getOptionLetter() const { return m_strText; }
    void enableGp() {}
    // Offered but not on any path of play.
    void OnWrongAnswerBlinkAnimation();
    void RemoveSprite();
    /// Both pictures come from `normal`.
    eng::Ptr<CMenuItemImage> getMenuItemForTop(const std::string& normal, const std::string& pressed,
                                               eng::MenuItem::Callback onPress) const;

    CMenuItemImage* button() const { return m_pButton; }
    eng::Menu* menu() const { return m_pMenu.get(); } // null once the layer has let it go
    const std::string& text() const { return m_strText; }

    static constexpr eng::Color3B kRight{113, 187, 107}, kWrong{238, 43, 42};
    static constexpr float kPulse = 1.15f, kPulseHalf = 0.2f, kFade = 0.5f;

private:
    void recolour(eng::Color3B colour);

    Errors_GameLayer* m_pGameLayer;
    eng::Label* m_pLabel = nullptr;      // on the button
    CMenuItemImage* m_pButton = nullptr; // in the menu
    eng::Weak<eng::Menu> m_pMenu;        // on the layer, which owns it
    eng::Sprite* m_pBorderSprite = nullptr;
    eng::Weak<eng::Sprite> m_pBlinkSprite; // on the layer while it shows
    std::string m_strText;
    bool m_bAnswered = false;
};

} // namespace quibbet::errors
