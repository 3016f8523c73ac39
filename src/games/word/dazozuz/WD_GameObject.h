#pragma once
/// One word button of DazoZuz: a front sprite and an overlay sprite on the same slot, each with its border
/// in the primary colour and its word. The overlay shows the pressed, right (green) and wrong (red) looks.
/// The button itself is a node that never joins the tree; its sprites are children of the game layer.
/// Times are seconds; positions are design units.

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::dazozuz {

class WD_GameLayer;

class WD_GameObject : public eng::Node {
public:
    static constexpr float kScaleX = 1.2f, kScaleY = 1.18f, kPressedScaleX = 1.12f;
    static constexpr int kBorderTag = 10;

    WD_GameObject(WD_GameLayer* layer, eng::Vec2 position, const std::string& word, bool isAnswer);

    /// Overlay shown and front hidden, or the reverse. The text is not used.
    void setObjectTouched(bool touched, const std::string& unused = "");
    void setObjectTouchedRight();
    void setObjectTouchedWrong();
    void setRedColor();
    void fadeOutObj();
    /// The front sprite grows in; with `last`, play is enabled once it has.
    void startingAnimation(bool last);
    void enableGamePlay();
    /// The sprites leave the layer (nothing once the layer has let them go).
    void removeSprites();

    /// The front sprite at its resting or pressed width.
    void setPressedLook(bool pressed);
    bool contains(eng::Vec2 point) const;

    eng::Vec2 m_vPosition;
    bool m_bIsAnswer = false;
    bool m_bSelected = false;
    bool m_bPressed = false;
    eng::Sprite* m_pButton = nullptr; // children of the layer
    eng::Sprite* m_pButtonTouched = nullptr;
    eng::Label* m_pLabel = nullptr;
    eng::Label* m_pLabelTouched = nullptr;
    std::string m_strWord;

private:
    eng::Sprite* border(eng::Sprite* s) const;
    eng::Weak<eng::Sprite> m_wButton, m_wButtonTouched;
    [[maybe_unused]] WD_GameLayer* m_pLayer;
};

} // namespace quibbet::dazozuz
