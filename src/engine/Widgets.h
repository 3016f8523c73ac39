#pragma once
/// Small drawing nodes: the bar that fills, the thick line, the clipping node.

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {

/// A bar that shows part of a sprite's picture: with midpoint (0, 0) and change rate (1, 0) it grows from
/// its left edge. Anchors at its centre; its content size is the sprite's.
class ProgressBar : public Node {
public:
    explicit ProgressBar(Ptr<Sprite> sprite);
    static Ptr<ProgressBar> create(Ptr<Sprite> sprite) { return make<ProgressBar>(std::move(sprite)); }
    /// Clamped to exactly 0 and 100.
    void setPercentage(float p);
    float percentage() const { return percent_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 midpoint() const { return midpoint_; }
    Vec2 barChangeRate() const { return rate_; }
    Sprite* sprite() const { return sprite_.get(); }
    void draw(RenderQueue& queue, const Affine& world, Color4B color) override;

private:
    Ptr<Sprite> sprite_;
    float percent_ = 0;
    Vec2 midpoint_{0, 0}, rate_{1, 0};
};

/// Thick line segments with round ends, drawn in the node's space.
class LineNode : public Node {
public:
    static Ptr<LineNode> create() { return make<LineNode>(); }
    void addSegment(Vec2 from, Vec2 to, float thickness, Color4B color);
    void clear() { segments_.clear(); }
    size_t segmentCount() const { return segments_.size(); }
    void draw(RenderQueue& queue, const Affine& world, Color4B color) override;

private:
    struct Segment {
        Vec2 a, b;
        float thickness;
        Color4B color;
    };
    std::vector<Segment> segments_;
};

/// Shows its children only where its stencil node has ink (alpha above the threshold), or only where it
/// has none when inverted.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Ptr<Node> stencil = nullptr) : stencil_(std::move(stencil)) {}
    static Ptr<ClippingNode> create(Ptr<Node> stencil = nullptr) { return make<ClippingNode>(std::move(stencil)); }
    void setStencil(Ptr<Node> stencil) { stencil_ = std::move(stencil); }
    Node* stencil() const { return stencil_.get(); }
    void setAlphaThreshold(float t) { threshold_ = t; }
    void setInverted(bool v) { inverted_ = v; }
    /// Clips to the node's own content rectangle when there is no stencil.
    void visit(RenderQueue& queue, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor,
               bool parentCascadesOpacity, bool parentCascadesColor) override;

private:
    Ptr<Node> stencil_;
    float threshold_ = 0;
    bool inverted_ = false;
};

} // namespace eng
