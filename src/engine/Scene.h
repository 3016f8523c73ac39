#pragma once
/// Scenes and layers: the roots of what is shown and the full-screen panes inside them.

#include "engine/Node.h"

#include <vector>

namespace eng {

class Texture;

/// The root of a screen. Sized to the design space.
class Scene : public Node {
public:
    Scene();
    static Ptr<Scene> create() { return make<Scene>(); }
    /// Keeps a resource (a loaded sheet, say) alive for as long as the scene lives.
    void hold(Ptr<RefCounted> resource) { held_.push_back(std::move(resource)); }

private:
    std::vector<Ptr<RefCounted>> held_;
};

/// A full-screen pane. Its position places its lower-left corner; it scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
    static Ptr<Layer> create() { return make<Layer>(); }
};

/// A layer filled with one colour (and the opacity of the colour's alpha).
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4B color);
    ColorLayer(Color4B color, float width, float height);
    static Ptr<ColorLayer> create(Color4B c) { return make<ColorLayer>(c); }
    void draw(RenderQueue& queue, const Affine& world, Color4B color) override;
};

/// A layer filled with a vertical gradient from `start` at the bottom to `end` at the top.
class GradientLayer : public Layer {
public:
    GradientLayer(Color4B start, Color4B end);
    static Ptr<GradientLayer> create(Color4B s, Color4B e) { return make<GradientLayer>(s, e); }
    void setStartColor(Color4B c) { start_ = c; }
    void setEndColor(Color4B c) { end_ = c; }
    void draw(RenderQueue& queue, const Affine& world, Color4B color) override;

private:
    Color4B start_, end_;
};

} // namespace eng
