#pragma once
/// RizEro's sentence on screen: one label whose judged span sits on highlight boxes, one box under each of
/// its characters, the span's spaces drawn as '!' in the box colour so that the boxes join. The object itself
/// is never drawn; the label hangs on the game layer. The play manager draws the judgement on the label (the
/// span's colours, a strike-through with the correction above it) and clears it before the fade-out.

#include "engine/Label.h"

#include <string>

namespace quibbet::rizero {

class SN_GameLayer;

class SN_GameObject : public eng::Node {
public:
    static constexpr eng::Color3B kInk{33, 33, 33}, kRight{106, 185, 109}, kWrong{244, 67, 54};
    static constexpr eng::Color3B kFiller{127, 181, 69}, kRed{255, 0, 0};
    static constexpr int kCorrectionTag = 277, kPointerTag = 274;

    SN_GameObject(SN_GameLayer* layer, std::string text, eng::Vec2 position, int width, int height, std::string answer,
                  int spanStart, int spanEnd, std::string correction);

    /// Slides the label in from the right; it comes to rest 20 units right of `target`.
    void MovementAnimation(eng::Vec2 target);
    void removeLabel();

    eng::Label* label() const { return m_pLabel.get(); }
    int boxCount() const { return m_iBoxCount; }
    const std::string& answer() const { return m_strAnswer; }
    const std::string& correction() const { return m_strCorrection; }

    /// The vertical offset of a box under a letter: higher under a descender, lower under an apostrophe.
    static float boxOffset(char c);

private:
    [[maybe_unused]] SN_GameLayer* m_pGameLayer;
    int m_iBoxCount = 0;
    eng::Weak<eng::Label> m_pLabel; // on the layer
    std::string m_strAnswer;
    std::string m_strCorrection;
};

} // namespace quibbet::rizero
