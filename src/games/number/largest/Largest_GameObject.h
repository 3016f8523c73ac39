#pragma once
/// One option of a Largest question: a round button that shows a quantity as text or as a pie of slices,
/// knows its value, decides on a press whether it is the right option (no other option is larger, so ties
/// are right), and colours itself right or wrong. The object is no part of the scene: its button lives in a
/// menu on the game layer, and the play manager's list keeps the object alive.

#include "shell/CMenuItemImage.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::largest {

class Largest_GameLayer;

class Largest_GameObject : public eng::Node {
public:
    static constexpr int kMenuZ = 3, kHighlightZ = 4, kFaceChildZ = 5;

    Largest_GameObject(Largest_GameLayer* layer, eng::Vec2 place, const std::string& text, float value, int slices,
                       int filled, int tag, const std::string& kind);
    ~Largest_GameObject() override;

    /// The pop-in after `delay` seconds.
    void fadeInObj(bool grow, float delay);
    /// The fade-out, shrinking after `delay` seconds.
    void fadeOutObject(float delay);
    void OnButtonPressed(eng::MenuItem* button);
    void makeOptionGreen(eng::MenuItem* button);
    void makeOptionRED(eng::MenuItem* button);
    void AnsweredCorrect();

    CMenuItemImage* button() const { return m_pButton.get(); }
    eng::Menu* menu() const { return m_pMenu.get(); }
    eng::Label* valueLabel() const { return m_pValueLabel.get(); }
    eng::Sprite* highlight() const { return m_pHighlight.get(); }
    float value() const { return m_fValue; }
    int slices() const { return m_iSlices; }
    const std::string& text() const { return m_strText; }

    float m_fBaseScaleX = 1.0f, m_fBaseScaleY = 1.0f;
    bool m_bPressed = false;

private:
    eng::Ptr<eng::Sprite> face(eng::Color3B tint, bool border) const;
    void whitenSlices() const;

    Largest_GameLayer* m_pGameLayer;
    float m_fValue;
    int m_iSlices;
    std::string m_strText;
    eng::Weak<CMenuItemImage> m_pButton;
    eng::Weak<eng::Menu> m_pMenu;
    eng::Weak<eng::Label> m_pValueLabel, m_pFractionBar, m_pOfLabel;
    eng::Weak<eng::Sprite> m_pHighlight, m_pFace, m_pPressedFace;
};

} // namespace quibbet::largest
