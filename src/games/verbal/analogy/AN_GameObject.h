#pragma once
/// One answer option of an Analogy question: a button with a word or a picture on the game layer. It takes
/// the player's one tap, judges it against the play manager's right answer, shows right or wrong and hands
/// the answer on. The object itself draws nothing; its one-item menu hangs on the game layer.

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::analogy {

class AN_GameLayer;

class AN_GameObject : public eng::Node {
public:
    /// A word option at `position`; its text is shown and compared upper-cased.
    AN_GameObject(AN_GameLayer* layer, eng::Vec2 position, std::string optionText);
    /// A picture option: the sheet frame `name` + ".png".
    AN_GameObject(AN_GameLayer* layer, std::string name, eng::Vec2 position, int tag, int unused);
    ~AN_GameObject() override;

    void fadeInObj(bool isLast, float delay);
    void OnButtonPressed(eng::MenuItem* sender);
    void makeOptionGreen(eng::MenuItem* button);
    void makeOptionRED(eng::MenuItem* button);
    void AnsweredCorrect();
    void fadeOutObject();
    void SetEnableObject(bool enabled);
    std::string getOptionLetter() const { return m_strText; }
    void enableGp() {}

    CMenuItemImage* button() const { return m_pButton; }
    eng::Menu* menu() const { return m_pMenu; }
    const std::string& text() const { return m_strText; }
    bool isWord() const { return m_pLabel != nullptr; }

    static constexpr eng::Color3B kPressedTint{221, 222, 226};
    static constexpr float kPulse = 1.2f, kPulseHalf = 0.2f, kFade = 0.5f;

private:
    void recolour(eng::Color3B colour, const char* image);

    AN_GameLayer* m_pGameLayer;
    eng::Label* m_pLabel = nullptr;         // on the button
    CMenuItemImage* m_pButton = nullptr;    // in the menu
    eng::Menu* m_pMenu = nullptr;           // on the layer
    eng::Ptr<eng::Sprite> m_pPictureSprite; // on the button when shown; held also when not
    eng::Sprite* m_pBorderSprite = nullptr;
    std::string m_strText;
    bool m_bAnswered = false;
};

} // namespace quibbet::analogy
