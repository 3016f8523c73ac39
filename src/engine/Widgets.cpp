// The bar, the thick line and the clipping node.

#include "engine/Widgets.h"

#include "engine/RenderQueue.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace eng {

// A null sprite is accepted: the size then stays as the base node left it, and draw() returns
// early.
ProgressBar::ProgressBar(Ptr<Sprite> sprite) : sprite_(std::move(sprite)) {
    setAnchor({0.5f, 0.5f});
    if (sprite_)
        setContentSize(sprite_->contentSize());
}

void ProgressBar::setPercentage(float p) { percent_ = p >= 100 ? 100.0f : (p > 0 ? p : 0.0f); } // NaN reads as 0

void ProgressBar::draw(RenderQueue& q, const Affine& world, Color4B color) {
    if (!sprite_ || percent_ <= 0)
        return;
    float alpha = percent_ / 100.0f;
    // The shown part grows from the midpoint along the change rate; a rate of 0 keeps that axis whole.
    float ox = (1 - rate_.x) + rate_.x * alpha, oy = (1 - rate_.y) + rate_.y * alpha;
    // The hidden share is split by the midpoint. With midpoint 0.5, rate 1 and 25 percent, ox is
    // 0.25 and x0 is 0.5 * 0.75 = 0.375, so the middle 0.375 to 0.625 shows.
    float x0 = midpoint_.x * (1 - ox), y0 = midpoint_.y * (1 - oy);
    Rect part{x0, y0, ox, oy};
    // The sprite is held but not added as a child, so its own colour and opacity have to be
    // multiplied in here.
    Color3B sc = sprite_->color();
    Color4B c{uint8_t(color.r * sc.r / 255), uint8_t(color.g * sc.g / 255), uint8_t(color.b * sc.b / 255),
              uint8_t(color.a * sprite_->opacity() / 255)};
    // The bar's size overrides the sprite's on each draw that gets this far, so resizing the bar
    // is what lasts.
    sprite_->setContentSize(contentSize());
    sprite_->drawPart(q, world, c, part);
}

void LineNode::addSegment(Vec2 from, Vec2 to, float thickness, Color4B color) {
    segments_.push_back({from, to, thickness, color});
}

void LineNode::draw(RenderQueue& q, const Affine& world, Color4B tint) {
    for (auto& s : segments_) {
        Vec2 d = s.b - s.a;
        float len = d.length();
        // Also guards the divisions by len below; a segment whose ends coincide leaves no dot.
        if (len <= 0 || s.thickness <= 0)
            continue;
        // Half the thickness, across the line. From (0, 0) to (10, 0) at thickness 4, n is (0, 2)
        // and e is (2, 0), giving corners (-2, -2) to (12, 2).
        Vec2 n{-d.y / len * s.thickness / 2, d.x / len * s.thickness / 2};
        Vec2 e = d / len * (s.thickness / 2); // square ends that overlap at joints
        Vec2 p[4] = {world.apply(s.a - e - n), world.apply(s.b + e - n), world.apply(s.b + e + n),
                     world.apply(s.a - e + n)};
        Color4B c{uint8_t(s.color.r * tint.r / 255), uint8_t(s.color.g * tint.g / 255),
                  uint8_t(s.color.b * tint.b / 255), uint8_t(s.color.a * tint.a / 255)};
        const Vertex v[4] = {{p[0].x, p[0].y, 0, 1, c.r, c.g, c.b, c.a},
                             {p[1].x, p[1].y, 1, 1, c.r, c.g, c.b, c.a},
                             {p[2].x, p[2].y, 1, 0, c.r, c.g, c.b, c.a},
                             {p[3].x, p[3].y, 0, 0, c.r, c.g, c.b, c.a}};
        q.quad(whiteTexture(), v);
    }
}

void ClippingNode::visit(RenderQueue& q, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor,
                         bool parentCascadesOpacity, bool parentCascadesColor) {
    // Must come before clipBegin, so that each begin keeps its matching end.
    if (!isVisible())
        return;
    Affine world = parentWorld * localTransform();
    q.clipBegin(threshold_, inverted_);
    if (stencil_) {
        // Full opacity and white keep the mask independent of this node's own fade and tint, which
        // would otherwise shift alpha against the threshold.
        stencil_->visit(q, world, 255, Color3B::WHITE, false, false);
    } else {
        Size s = contentSize();
        Vec2 p0 = world.apply({0, 0}), p1 = world.apply({s.width, 0}), p2 = world.apply({s.width, s.height}),
             p3 = world.apply({0, s.height});
        const Vertex v[4] = {{p0.x, p0.y, 0, 1, 255, 255, 255, 255},
                             {p1.x, p1.y, 1, 1, 255, 255, 255, 255},
                             {p2.x, p2.y, 1, 0, 255, 255, 255, 255},
                             {p3.x, p3.y, 0, 0, 255, 255, 255, 255}};
        q.quad(whiteTexture(), v);
    }
    q.clipContent();
    // Takes parentWorld, not world, because the base visit expects the parent's transform.
    Node::visit(q, parentWorld, parentOpacity, parentColor, parentCascadesOpacity, parentCascadesColor);
    q.clipEnd();
}

} // namespace eng
