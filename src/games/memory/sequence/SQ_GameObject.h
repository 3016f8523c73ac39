#pragma once
/// One numbered circle of Sequence: the shared number circle in the round's colour, with its entrance and
/// the looks of a wrong tap and of a lost round.

#include "games/memory/sequence/NumberGrid.h"

namespace quibbet::sequence {

class SQ_GameLayer;

class SQ_GameObject : public numbergrid::NumberCircle {
public:
    SQ_GameObject(SQ_GameLayer* layer, eng::Color3B colour, int number, eng::Vec2 position);

    /// The entrance after `delay`; for the round's last circle play may go on after the same delay.
    void fadeInObj(bool last, float delay);
    /// A wrong tap: both pictures turn the wrong colour and the circle shrinks away.
    void makeWrongOptionVisible();
    /// A lost round: the circle fades into the wrong colour and shrinks away.
    void colorFadeIn();
    /// A right tap: the circle fades and shrinks in `seconds`.
    void fadeOutObj(float seconds);
    void SetEnableObj(bool enabled);
    /// Play goes on (unless a pop-up is open or the game is over).
    void enableGp();
    void sq_tileAppearanceSound();
    void Btn();

    eng::Color3B colour() const { return m_Colour; }

private:
    SQ_GameLayer* m_pLayer;
    eng::Color3B m_Colour;
};

} // namespace quibbet::sequence
