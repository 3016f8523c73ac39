#pragma once
/// A TTF face: metrics for layout at any size, and glyph pictures rasterised at a pixel size.

#include "engine/Texture.h"
#include "engine/Types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

struct GlyphMetrics {
    float advance = 0; // at size 1
    Rect box;          // tight box relative to the pen on the baseline, at size 1 (y up)
};

class Font {
public:
    virtual ~Font() = default;
    /// The face for a packaged TTF name, loaded once; null when missing (reported once).
    static Font* get(const std::string& name);
    static Font* fallback();
    static void clearCache();
    /// Drops the glyph pictures that no label holds any more.
    static void purgeUnused();

    // Metrics at size 1; multiply by the font size.
    virtual float ascender() const = 0;
    virtual float descender() const = 0; // negative
    virtual float lineHeight() const = 0;
    virtual uint32_t glyphIndex(uint32_t codepoint) const = 0;
    virtual GlyphMetrics metrics(uint32_t glyph, bool bold) const = 0;
    virtual float kerning(uint32_t left, uint32_t right) const = 0;

    /// The glyph's picture with the em `pixelWidth` pixels across and `pixelHeight` up (different when the frame
    /// is stretched unevenly), white with alpha, with its box in whole pixels relative to the pen (y up). Sizes
    /// count in 64ths of a pixel. Cached; null for a glyph with no ink.
    struct Raster {
        Ptr<Texture> texture;
        Rect box;
    };
    virtual void dropUnusedRasters() = 0;
    virtual const Raster* raster(uint32_t glyph, float pixelWidth, float pixelHeight, bool bold) = 0;
    const Raster* raster(uint32_t glyph, float pixelSize, bool bold) {
        return raster(glyph, pixelSize, pixelSize, bold);
    }
};

} // namespace eng
