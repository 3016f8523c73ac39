#pragma once
/// The tips panel of the word games that explain an answer: a dark card that rises from below the screen
/// with a short text under the title "Tips", a veil over the game behind it and the caption CONTINUE under
/// the card. The player's touch on CONTINUE lowers it again. One touch is taken per raise, so a second
/// touch while the panel slides away does nothing. Positions are design units, times seconds.

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>

namespace quibbet::word {

/// What differs between the games that show the panel.
struct TipsStyle {
    int z = 7;                    ///< panel, its labels and CONTINUE
    int backdropZ = 7;            ///< the veil
    float textDx = 13;            ///< the text's offset right of the card's centre
    float textScaleX = 0.61f;     ///< the text's horizontal scale
    float continueStartY = -110;  ///< where CONTINUE waits before the first raise
    bool backdropAtCreate = true; ///< the veil is made once, hidden; otherwise it is made at each raise
    bool backdropFadesIn = true;  ///< the veil fades in as the panel rises
};

class TipsPanel {
public:
    static constexpr float kSlide = 0.35f;
    static constexpr eng::Vec2 kPanelUp{320, 230}, kPanelDown{320, -320};
    static constexpr eng::Vec2 kContinueUp{320, 80}, kContinueDown{320, -470};

    /// Builds the card, its title and text, CONTINUE and (with `backdropAtCreate`) the veil on `layer`.
    void create(eng::Node* layer, const TipsStyle& style);

    /// Shows `text` on the card and slides it up with CONTINUE; the veil appears behind it.
    void raise(const std::string& text);
    /// Whether `point` (in the layer's space) lies on CONTINUE.
    bool onContinue(eng::Vec2 point) const;
    /// The touch on CONTINUE while the panel is up: slides it away and fades the veil out. True only for the
    /// first such touch after a raise.
    bool lower(eng::Vec2 point);
    /// Puts the card back below the screen at once and drops a veil made at a raise.
    void reset();
    /// Hides the veil.
    void hideBackdrop();
    bool isUp() const { return up_; }

    eng::Sprite* panel() const { return panel_; }
    eng::Label* text() const { return text_; }
    eng::Label* continueLabel() const { return continue_; }
    eng::Sprite* backdrop() const { return backdrop_; }

private:
    void makeBackdrop();

    TipsStyle style_;
    eng::Node* layer_ = nullptr;
    eng::Sprite* panel_ = nullptr; // children of the layer
    eng::Label* text_ = nullptr;
    eng::Label* continue_ = nullptr;
    eng::Sprite* backdrop_ = nullptr;
    bool up_ = false;
};

} // namespace quibbet::word
