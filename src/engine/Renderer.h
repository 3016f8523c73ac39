#pragma once
/// Turns a frame's render queue into GL ES 2 draw calls: quads batched in drawing order over atlas pages
/// of pictures and glyphs, and stencil clipping.

#include "engine/RenderQueue.h"
#include "engine/Texture.h"

#include <memory>

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;
    /// A renderer for the GL ES 2 context current on this thread; null when there is none.
    static std::unique_ptr<Renderer> create();
    /// Draws the queue over the whole framebuffer of the given pixel size, after clearing it.
    virtual void render(const RenderQueue& queue, int pixelWidth, int pixelHeight, Color4B clear) = 0;
    /// Waits until everything submitted has been drawn (to time a whole frame).
    virtual void finish() = 0;
    /// Draw calls of the last render.
    virtual int drawCalls() const = 0;
    /// The framebuffer's pixels, rows from the top.
    virtual Pixels readPixels(int pixelWidth, int pixelHeight) = 0;
};

} // namespace eng
