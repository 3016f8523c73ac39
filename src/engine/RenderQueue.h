#pragma once
/// What a frame draws, as a flat list of textured quads and clipping marks in drawing order. The scene tree
/// fills it on the CPU; a renderer back end turns it into as few draw calls as it can. Coordinates are design
/// units; texture coordinates are 0..1 over the quad's own texture.

#include "engine/Types.h"

#include <cstdint>
#include <vector>

namespace eng {

class Texture;

struct Vertex {
    float x, y; // design units
    float u, v; // 0..1 over the texture
    uint8_t r, g, b, a;
};

class RenderQueue {
public:
    enum class Kind : uint8_t { Quads, ClipBegin, ClipContent, ClipEnd };
    struct Command {
        Kind kind;
        Texture* texture;     // Quads: every quad of the command uses it
        uint32_t first;       // index of the first quad
        uint32_t count;       // number of quads
        float alphaThreshold; // ClipBegin: stencil pixels with alpha above this count
        bool inverted;        // ClipBegin: draw where the stencil is not
    };

    void clear();
    /// Adds one quad; `v` runs lower-left, lower-right, upper-right, upper-left.
    void quad(Texture* texture, const Vertex (&v)[4]);
    /// The quads that follow until `clipContent` are the stencil's shape.
    void clipBegin(float alphaThreshold, bool inverted);
    void clipContent();
    void clipEnd();

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; } // four per quad
    size_t quadCount() const { return vertices_.size() / 4; }
    int clipDepth() const { return depth_; }
    /// Pixels per design unit of the frame being drawn, across and up (text picks its glyph size from them).
    void setPixelScale(float s) { setPixelScale(s, s); }
    void setPixelScale(float sx, float sy) {
        pixelScale_ = sx;
        pixelScaleY_ = sy;
    }
    float pixelScale() const { return pixelScale_; }
    float pixelScaleY() const { return pixelScaleY_; }

private:
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    int depth_ = 0;
    float pixelScale_ = 1, pixelScaleY_ = 1;
};

} // namespace eng
