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
    /// A renderer for the GL ES 2 context current on this thread; null when there is none, or when the
    /// renderer cannot be set up in it. GL errors left pending in the context beforehand are cleared.
    static std::unique_ptr<Renderer> create();
    /// Whether a GL context is current on this thread.
    static bool contextCurrent();
    /// Draws the queue over the whole framebuffer of the given pixel size, after clearing it.
    virtual void render(const RenderQueue& queue, int pixelWidth, int pixelHeight, Color4B clear) = 0;
    /// Waits until everything submitted has been drawn (to time a whole frame).
    virtual void finish() = 0;
    /// Draw calls of the last render.
    virtual int drawCalls() const = 0;
    /// The framebuffer's pixels, rows from the top.
    virtual Pixels readPixels(int pixelWidth, int pixelHeight) = 0;
    /// The context this renderer drew in is gone, and every GL object with it: forget them all without
    /// deleting any, since an old name may already belong to a new object of the context current now. After
    /// this the renderer draws nothing and its destruction makes no GL call; textures keep their pixels, so a
    /// renderer created in the new context uploads them again on first draw.
    virtual void abandonContext() = 0;
};

} // namespace eng
