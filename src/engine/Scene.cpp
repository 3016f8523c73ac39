// Scenes, layers and the plain colour and gradient fills.

#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/RenderQueue.h"
#include "engine/Texture.h"

namespace eng {

Scene::Scene() {
    setContentSize(Director::kDesignSize);
    setAnchor({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

Layer::Layer() {
    setContentSize(Director::kDesignSize);
    setAnchor({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

namespace {
// Each corner goes through the transform by itself, so a turned layer keeps its shape. The two
// lower corners take one colour and the two upper ones the other, and blending across the quad
// makes the gradient.
void fill(RenderQueue& q, const Affine& m, Size s, Color4B bottom, Color4B top) {
    Vec2 p0 = m.apply({0, 0}), p1 = m.apply({s.width, 0}), p2 = m.apply({s.width, s.height}),
         p3 = m.apply({0, s.height});
    const Vertex v[4] = {{p0.x, p0.y, 0, 1, bottom.r, bottom.g, bottom.b, bottom.a},
                         {p1.x, p1.y, 1, 1, bottom.r, bottom.g, bottom.b, bottom.a},
                         {p2.x, p2.y, 1, 0, top.r, top.g, top.b, top.a},
                         {p3.x, p3.y, 0, 0, top.r, top.g, top.b, top.a}};
    q.quad(whiteTexture(), v);
}

// Multiplies channel by channel with 255 as one, rounding down: 128 by 128 gives 16384 / 255 = 64.
Color4B times(Color4B c, Color4B tint) {
    return {uint8_t(c.r * tint.r / 255), uint8_t(c.g * tint.g / 255), uint8_t(c.b * tint.b / 255),
            uint8_t(c.a * tint.a / 255)};
}
} // namespace

ColorLayer::ColorLayer(Color4B c) {
    // The colour goes into the node's own colour and opacity, since draw paints only with the
    // colour it is handed.
    setColor({c.r, c.g, c.b});
    setOpacity(c.a);
}

ColorLayer::ColorLayer(Color4B c, float w, float h) : ColorLayer(c) { setContentSize({w, h}); }

void ColorLayer::draw(RenderQueue& q, const Affine& world, Color4B color) {
    if (color.a == 0)
        return;
    fill(q, world, contentSize(), color, color);
}

GradientLayer::GradientLayer(Color4B s, Color4B e) : start_(s), end_(e) {}

void GradientLayer::draw(RenderQueue& q, const Affine& world, Color4B color) {
    Color4B b = times(start_, color), t = times(end_, color);
    // One transparent end is not enough to skip the quad, as it still fades into the other.
    if (b.a == 0 && t.a == 0)
        return;
    fill(q, world, contentSize(), b, t);
}

} // namespace eng
