#pragma once
/// Actions that animate one axis of a node's scale, and the conversion of a design height for the
/// present screen. Durations are seconds.

#include "engine/Action.h"

/// Scales a node's x from its present value to `scale` over the duration.
class ScaleX : public eng::IntervalAction {
public:
    ScaleX() : eng::IntervalAction(0) {}
    static eng::Ptr<ScaleX> create(float duration, float scale);
    bool initWithDuration(float duration, float scale);
    eng::Ptr<ScaleX> clone() const;
    /// There is no reverse: null.
    eng::Ptr<ScaleX> reverse() const { return nullptr; }
    void start(eng::Node* target) override;
    void update(float t) override;

protected:
    float m_fStartScale = 0, m_fEndScale = 0, m_fDelta = 0;
};

class ScaleY : public eng::IntervalAction {
public:
    ScaleY() : eng::IntervalAction(0) {}
    static eng::Ptr<ScaleY> create(float duration, float scale);
    bool initWithDuration(float duration, float scale);
    eng::Ptr<ScaleY> clone() const;
    eng::Ptr<ScaleY> reverse() const { return nullptr; }
    void start(eng::Node* target) override;
    void update(float t) override;

protected:
    float m_fStartScale = 0, m_fEndScale = 0, m_fDelta = 0;
};

/// Converts a design y (measured from the top of the 640 x 1136 space) for the present screen.
class RespectiveHt {
public:
    static RespectiveHt* getInstance();
    /// 1136 - (1136 - y) x me_fScaleY.
    float getRespectiveHeight(float y) const;

    static RespectiveHt* m_PtrRespectiveHt;

private:
    RespectiveHt() = default;
};
