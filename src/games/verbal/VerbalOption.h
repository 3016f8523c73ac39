#pragma once
/// One answer option of a verbal question: a button with a word or a picture on the game layer. It takes
/// the player's one tap, judges it against the play manager's right answer, shows right or wrong and hands
/// the answer on. The object itself draws nothing; its one-item menu hangs on the game layer. What differs
/// between the games is a value of `OptionStyle`.

#include "games/verbal/WordButton.h"

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::kit {
class GameLayer;
}

namespace quibbet::verbal {

class VerbalQuiz;

struct OptionStyle {
    bool upperCase = true;           ///< a word is shown and compared upper-cased
    float (*wordSize)(size_t bytes); ///< the word's font size by its length
    float labelHeight = 0;           ///< the label's box height; 0 sizes it to the text
    float labelRaise = 0;            ///< the label stands this far above the button's centre
    int wordMenuZ = 3, pictureMenuZ = 1;
    float pictureScale = 1.3f;   ///< of the picture on its button
    float pictureStartScale = 0; ///< of a picture button before it appears
    /// Shown in place of a picture missing from the sheets; none leaves the button without a picture.
    const char* missingPicture = nullptr;
    int pictureZ = 5;
    float pulse = 1.2f;             ///< how far a right option swells
    bool timeBarBlocksTap = false;  ///< a tap on a full time bar is ignored
    bool wrongMarksAnswered = true; ///< a wrong tap marks the option answered and the manager's answer wrong
    bool printsPress = false;       ///< a judged tap prints the option's text as a debug line
    /// The wrong-answer blink shows a red wash (else it does nothing); no path of play blinks.
    bool blinks = false;
    bool topItemOneImage = false; ///< `getMenuItemForTop` takes both its pictures from the first file

    /// The image file of a picture option's name; null takes the sheet frame name + ".png".
    std::string (*pictureFile)(const std::string& name) = nullptr;
    bool pictureMoves = false;       ///< the picture moves with the pressed button
    bool pictureFadesIn = false;     ///< a picture option starts transparent and fades in like a word
    float picturePulse = 0;          ///< how far a right picture option swells; 0 as `pulse`
    bool pulseFollowsScaleY = false; ///< the swell is stretched by the screen's height scale
    /// The appear animation: a wait, a grow to full size, then a fade-in alongside an elastic settle
    /// (the last option settles over `lastSettle`).
    float appearWait = 0, appearGrow = 0.5f, appearFade = 0.5f, appearSettle = 0.5f, lastSettle = 1.2f;
    /// Between showing a right tap and handing it on.
    float rightWait = 0;
};

class VerbalOption : public eng::Node {
public:
    /// A word option at `position`.
    VerbalOption(kit::GameLayer* layer, const OptionStyle& style, eng::Vec2 position, std::string optionText);
    /// A picture option: the sheet frame `name` + ".png".
    VerbalOption(kit::GameLayer* layer, const OptionStyle& style, std::string name, eng::Vec2 position, int tag);
    ~VerbalOption() override;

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
    eng::Ptr<CMenuItemImage> getMenuItemForTop(const std::string& normal, const std::string& pressed,
                                               eng::MenuItem::Callback onPress) const;

    CMenuItemImage* button() const { return m_pButton; }
    eng::Menu* menu() const { return m_pMenu.get(); } // null once the layer has let it go
    const std::string& text() const { return m_strText; }
    bool isWord() const { return m_pLabel != nullptr; }

    static constexpr eng::Color3B kPressedTint = kWordButtonPressedTint;
    static constexpr float kPulseHalf = 0.2f, kFade = 0.5f;

protected:
    VerbalQuiz* quiz() const;

private:
    void recolour(eng::Color3B colour, const char* image);

    kit::GameLayer* m_pGameLayer;
    const OptionStyle& m_Style;
    eng::Label* m_pLabel = nullptr;         // on the button
    CMenuItemImage* m_pButton = nullptr;    // in the menu
    eng::Weak<eng::Menu> m_pMenu;           // on the layer, which owns it
    eng::Ptr<eng::Sprite> m_pPictureSprite; // on the button when shown; held also when not
    eng::Sprite* m_pBorderSprite = nullptr;
    eng::Weak<eng::Sprite> m_pBlinkSprite; // on the layer while it shows
    std::string m_strText;
    bool m_bAnswered = false;
};

} // namespace quibbet::verbal
