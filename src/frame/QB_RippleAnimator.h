#pragma once
/// Short effects that every game shares: the get-ready countdown that opens a game scene, the white reveal
/// when play starts, bursts of small circles around a point, and touch ripples. Each builds its nodes on
/// the node it is given and returns at once; they remove themselves when done, except the countdown's,
/// which stay on their scene. Times are seconds, positions design units.

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class QB_RippleAnimator : public eng::RefCounted {
public:
    static QB_RippleAnimator* getInstance();

    /// The countdown on a game scene: a get-ready title, then 3, 2, 1 and the start word at 0.6, 1.3, 2.0
    /// and 2.7 s; play starts at 3.5 s, when the scene removes `m_pGetReadyBg`.
    void getSetGoAnimation(eng::Node* scene);
    /// One number (3, 2, 1) or, for 0, the start word.
    void go_321_Animation(int n, eng::Node* scene);
    /// A white disc that grows over the screen and vanishes.
    void BiggerRippleAnimation(eng::Node* parent);
    void BiggerRippleAnimationReverse(eng::Node* parent);
    /// Circles that fly from `centre` out to an ellipse and fade, alternately large and small.
    void circleParticleAnmationGrow(eng::Vec2 centre, eng::Node* parent, int z, float radiusY, float radiusX, int count,
                                    eng::Color3B colour);
    /// Circles that spring up on a ring around `centre` and fade.
    void circleParticleAnmationForCT(eng::Vec2 centre, eng::Node* parent, float radius, int count, eng::Color3B colour);
    void circleParticleAnmation(eng::Vec2 centre, eng::Node* parent, float radius, int count, eng::Color3B colour);
    /// A ripple from the touch, clipped to a rectangle of width x height around `stencilPos`.
    void createRipple(float width, float height, eng::Vec2 stencilPos, eng::Vec2 touchPos, eng::Node* parent);
    void createRippleForGameIcons(float width, float height, eng::Vec2 stencilPos, eng::Vec2 touchPos,
                                  eng::Node* parent);
    void createButtonRipple(float width, float height, eng::Vec2 stencilPos, eng::Vec2 touchPos, eng::Node* parent);

    /// The last countdown's title and backdrop; they belong to their scene.
    eng::Weak<eng::Label> m_pGetReadyLabel;
    eng::Weak<eng::Sprite> m_pGetReadyBg;

    static constexpr int kBackdropZ = 12, kTitleZ = 13, kNumberZ = 14;
    static constexpr float kFirstStep = 0.6f, kStepGap = 0.7f;

private:
    QB_RippleAnimator() = default;
    struct RippleLook;
    void ripple(const RippleLook& look, float width, float height, eng::Vec2 stencilPos, eng::Vec2 touchPos,
                eng::Node* parent);
    void reveal(eng::Node* parent, float startScale, float endScale, float growSeconds, float fadeSeconds, int z);
    static QB_RippleAnimator* m_PtrQB_RippleAnimator;
};
