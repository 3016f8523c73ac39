// One-axis scale actions and the height conversion.

#include "shell/ScaleActions.h"

#include "engine/Node.h"
#include "shell/Globals.h"

eng::Ptr<ScaleX> ScaleX::create(float duration, float scale) {
    auto a = eng::make<ScaleX>();
    return a->initWithDuration(duration, scale) ? a : nullptr;
}

bool ScaleX::initWithDuration(float duration, float scale) {
    duration_ = duration;
    m_fEndScale = scale;
    return true;
}

// Only the duration and end scale are carried over; the clone reads its own start value when it
// starts.
eng::Ptr<ScaleX> ScaleX::clone() const { return create(duration_, m_fEndScale); }

// The start value is read here and not in create, so the action begins from whatever scale the
// node has at that moment. Going from 0.5 to 2 gives a delta of 1.5, and update(0.5) then sets
// 1.25.
void ScaleX::start(eng::Node* target) {
    eng::IntervalAction::start(target);
    m_fStartScale = target->scaleX();
    m_fDelta = m_fEndScale - m_fStartScale;
}

void ScaleX::update(float t) {
    if (target_)
        target_->setScaleX(m_fStartScale + m_fDelta * t);
}

eng::Ptr<ScaleY> ScaleY::create(float duration, float scale) {
    auto a = eng::make<ScaleY>();
    return a->initWithDuration(duration, scale) ? a : nullptr;
}

bool ScaleY::initWithDuration(float duration, float scale) {
    duration_ = duration;
    m_fEndScale = scale;
    return true;
}

eng::Ptr<ScaleY> ScaleY::clone() const { return create(duration_, m_fEndScale); }

// Works as ScaleX::start does, on the y axis.
void ScaleY::start(eng::Node* target) {
    eng::IntervalAction::start(target);
    m_fStartScale = target->scaleY();
    m_fDelta = m_fEndScale - m_fStartScale;
}

void ScaleY::update(float t) {
    if (target_)
        target_->setScaleY(m_fStartScale + m_fDelta * t);
}

RespectiveHt* RespectiveHt::m_PtrRespectiveHt = nullptr;

RespectiveHt* RespectiveHt::getInstance() {
    if (!m_PtrRespectiveHt) {
        static RespectiveHt instance;
        m_PtrRespectiveHt = &instance;
    }
    return m_PtrRespectiveHt;
}

// Leaves 1136 fixed and scales the distance from it: with me_fScaleY at 0.5, a y of 1036 becomes
// 1086. The factor comes from launch(), so convert after that has run.
float RespectiveHt::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }
