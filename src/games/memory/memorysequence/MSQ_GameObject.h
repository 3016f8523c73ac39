#pragma once
/// One numbered tile of Memory Sequence: the shared number circle in the primary colour with a grey cover
/// above its number. It shows its number, turns over to hide it under the cover, and turns back to show it
/// again when tapped (on the wrong colour for a wrong tap or a lost round).

#include "games/memory/sequence/NumberGrid.h"

namespace quibbet::memorysequence {

class MSQ_GameLayer;

class MSQ_GameObject : public numbergrid::NumberCircle {
public:
    MSQ_GameObject(MSQ_GameLayer* layer, int number, eng::Vec2 position, float unusedScale, int unusedCount,
                   float flipFactor, float flipTime);

    void fadeInObj(bool last, float delay);
    void msq_TileAppearanceSound();
    /// The turn that hides the number (nothing outside play: the manager then hides again on resume).
    void hideData();
    /// The hide again, 2 s from now.
    void call_hideFunction();
    void setColorOfTheObject();
    void enable_ObjectTouches();
    void btn_Touched();
    /// A right tap: the tile turns back to show its number and leaves.
    void show_Correct_AnsweredData();
    void RemoveFromArray();
    /// A wrong tap: the number shows on the wrong colour and the tile shrinks away.
    void forWrongdata();
    /// A lost round: the same, a little slower.
    void makeWrongOptionVisible();

    bool touchEnabled() const { return m_bTouchEnabled; }
    /// The show time: flip factor x flip time x 2.
    float showSeconds() const { return m_fFlipFactor * m_fFlipTime * 2; }

private:
    void turnShowing(float turnSeconds, float fadeSeconds, float waitBeforeShrink);

    MSQ_GameLayer* m_pLayer;
    float m_fFlipFactor, m_fFlipTime;
    bool m_bTouchEnabled = false;
    bool m_bHidden = false;
};

} // namespace quibbet::memorysequence
