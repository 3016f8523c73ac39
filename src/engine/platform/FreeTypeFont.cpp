// TTF faces through FreeType. Outlines are read unhinted, so metrics scale linearly with the size and layout
// at any fractional size agrees with the pictures drawn at whole pixel sizes. Bold thickens the outline.

#include "engine/Font.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace eng {

namespace {

// Bold thickens strokes by this fraction of the em, as typographers' faux bold usually does.
constexpr float kBoldStrength = 1.0f / 24;
// Cached glyph pictures per face before the least recently used half is dropped (labels keep what they show).
constexpr size_t kMaxRasters = 4096;
// With the 64ths clamped to 0xffff, each side fits in 16 bits, which caps a picture just under
// 1024 pixels per em.
constexpr long kMaxSize = 0xffff; // in 64ths of a pixel: what the cache key has room for

// The initializer runs once. If it fails, the null handle stays for the rest of the run, and
// open() then rejects every font.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            eng::warn("FreeType does not start");
        return l;
    }();
    return lib;
}

class FreeTypeFont final : public Font {
public:
    FreeTypeFont(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    // The destructor body runs before the members are destroyed, so bytes_ is still there while
    // FreeType closes the face.
    ~FreeTypeFont() override {
        if (face_)
            FT_Done_Face(face_);
    }

    // False (with one line on standard error) when the bytes are not a scalable face.
    bool open() {
        if (!library() || FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(bytes_.data()),
                                             FT_Long(bytes_.size()), 0, &face_) != 0) {
            // Null keeps the destructor from closing a face that was never opened.
            face_ = nullptr;
            warn("font %s is not a font that can be read", name_.c_str());
            return false;
        }
        // em_ divides every metric, so a zero em is refused here. The face stays open on this path
        // and the destructor closes it.
        if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
            warn("font %s has no outlines", name_.c_str());
            return false;
        }
        // glyphIndex() looks code points up in the selected charmap, hence Unicode.
        FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
        em_ = float(face_->units_per_EM);
        return true;
    }

    // These three are fractions of the em, to be multiplied by the font size; FreeType counts y
    // upwards, so a descender below the baseline is negative.
    float ascender() const override { return float(face_->ascender) / em_; }
    float descender() const override { return float(face_->descender) / em_; }
    float lineHeight() const override { return float(face_->height) / em_; }
    uint32_t glyphIndex(uint32_t codepoint) const override { return FT_Get_Char_Index(face_, codepoint); }

    GlyphMetrics metrics(uint32_t glyph, bool bold) const override {
        const uint64_t key = uint64_t(glyph) << 1 | uint64_t(bold);
        if (auto it = metrics_.find(key); it != metrics_.end())
            return it->second;
        GlyphMetrics m;
        // Unscaled loading yields font units whatever size render() last set on the shared face.
        // If it fails, the default metrics are cached as well and the load is not tried again.
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) == 0) {
            FT_GlyphSlot slot = face_->glyph;
            float advance = float(slot->advance.x);
            if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
                if (bold) {
                    // With 2048 units per em this is 2048 / 24, rounded to 85 units, and the
                    // advance grows by the same 85 so that thickened glyphs do not crowd each
                    // other.
                    const auto strength = FT_Pos(std::lround(em_ * kBoldStrength));
                    FT_Outline_Embolden(&slot->outline, strength);
                    advance += float(strength);
                }
                // Taken after emboldening, so the box includes the added thickness. The control
                // box encloses the curve's control points too and can be larger than the ink.
                FT_BBox box;
                FT_Outline_Get_CBox(&slot->outline, &box);
                // A glyph without points, such as a space, keeps its advance but leaves the box at
                // its default.
                if (slot->outline.n_points > 0)
                    m.box = Rect(float(box.xMin) / em_, float(box.yMin) / em_, float(box.xMax - box.xMin) / em_,
                                 float(box.yMax - box.yMin) / em_);
            }
            m.advance = advance / em_;
        }
        metrics_.emplace(key, m);
        return m;
    }

    float kerning(uint32_t left, uint32_t right) const override {
        if (!FT_HAS_KERNING(face_))
            return 0;
        FT_Vector k{};
        if (FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &k) != 0)
            return 0;
        return float(k.x) / em_;
    }

    using Font::raster;
    // The result points into rasters_ and holds until evict() or dropUnusedRasters() erases that
    // entry; rehashing does not move it. 20.5 pixels becomes 1312, and anything below one pixel is
    // raised to 64.
    const Raster* raster(uint32_t glyph, float pixelWidth, float pixelHeight, bool bold) override {
        // In 64ths of a pixel, FreeType's own unit.
        const auto w = uint64_t(std::clamp<long>(std::lround(pixelWidth * 64), 64, kMaxSize));
        const auto h = uint64_t(std::clamp<long>(std::lround(pixelHeight * 64), 64, kMaxSize));
        // From the low end: bold in bit 0, height in bits 1 to 16, width in 17 to 32, glyph from
        // 33 up.
        const uint64_t key = uint64_t(glyph & 0xffff) << 33 | w << 17 | h << 1 | uint64_t(bold);
        ++clock_;
        if (auto it = rasters_.find(key); it != rasters_.end()) {
            it->second.lastUse = clock_;
            // An entry without a texture records that there is nothing to draw, so blank glyphs
            // are not rendered again on each request.
            return it->second.raster.texture ? &it->second.raster : nullptr;
        }
        // Evicting before the insertion keeps the new entry out of the selection and the map
        // within kMaxRasters.
        if (rasters_.size() >= kMaxRasters)
            evict();
        Cached& c = rasters_[key];
        c.lastUse = clock_;
        c.raster = render(glyph, FT_F26Dot6(w), FT_F26Dot6(h), bold);
        return c.raster.texture ? &c.raster : nullptr;
    }

private:
    Raster render(uint32_t glyph, FT_F26Dot6 width, FT_F26Dot6 height, bool bold) {
        Raster r;
        if (FT_Set_Char_Size(face_, width, height, 72, 72) != 0) // at 72 dpi a point is a pixel
            return r;
        // Embedded bitmaps are skipped because the emboldening below needs an outline.
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return r;
        FT_GlyphSlot slot = face_->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0)
            return r;
        // Each axis thickens by its own share of the em, so a stretched glyph keeps the
        // proportions metrics() reports.
        if (bold)
            FT_Outline_EmboldenXY(&slot->outline, FT_Pos(std::lround(float(width) * kBoldStrength)),
                                  FT_Pos(std::lround(float(height) * kBoldStrength)));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
            return r;
        const FT_Bitmap& bm = slot->bitmap;
        if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY)
            return r;
        Pixels px;
        px.width = int(bm.width);
        px.height = int(bm.rows);
        // Everything starts as opaque white and only alpha is overwritten with the coverage, which
        // lets the drawing colour tint the glyph.
        px.rgba.resize(size_t(px.width) * size_t(px.height) * 4, 255);
        for (int y = 0; y < px.height; ++y) {
            // Rows are pitch bytes apart, which can be more than the width.
            const unsigned char* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
            uint8_t* dst = px.rgba.data() + size_t(y) * size_t(px.width) * 4;
            for (int x = 0; x < px.width; ++x)
                dst[x * 4 + 3] = src[x];
        }
        // bitmap_top is the height of the top edge above the baseline, so the bottom is top minus
        // rows: 20 - 25 puts it 5 pixels below.
        r.box = Rect(float(slot->bitmap_left), float(slot->bitmap_top - px.height), float(px.width), float(px.height));
        r.texture = make<Texture>(name_ + "#" + std::to_string(glyph) + "@" + std::to_string(width) + "x" +
                                      std::to_string(height) + (bold ? "b" : ""),
                                  std::move(px));
        return r;
    }

    // A count of 1 means that the cache holds the last reference. Entries without a texture go too
    // and are rendered afresh if asked for.
    void dropUnusedRasters() override {
        std::erase_if(rasters_, [](const auto& kv) {
            const auto& tex = kv.second.raster.texture;
            return !tex || tex->refCount() == 1;
        });
    }

    // Drops the older half of the cached pictures; a label still drawing one keeps its own reference.
    void evict() {
        std::vector<uint64_t> uses;
        uses.reserve(rasters_.size());
        for (const auto& [key, c] : rasters_)
            uses.push_back(c.lastUse);
        // Each raster() call stamps one entry with a new clock value, so stamps are distinct: of
        // 4096 entries, the 2048 older than the median go. nth_element finds that median without a
        // full sort.
        auto mid = uses.begin() + long(uses.size() / 2);
        std::nth_element(uses.begin(), mid, uses.end());
        const uint64_t cut = *mid;
        std::erase_if(rasters_, [cut](const auto& kv) { return kv.second.lastUse < cut; });
    }

    struct Cached {
        Raster raster;
        uint64_t lastUse = 0;
    };
    std::string name_, bytes_; // FreeType reads the face from these bytes for as long as it lives
    FT_Face face_ = nullptr;
    float em_ = 1;
    // Mutable because metrics() is const yet fills it on first use.
    mutable std::unordered_map<uint64_t, GlyphMetrics> metrics_;
    std::unordered_map<uint64_t, Cached> rasters_;
    uint64_t clock_ = 0;
};

// The map is never deleted, so no font is destroyed by static destruction at exit.
std::map<std::string, std::unique_ptr<FreeTypeFont>>& fonts() {
    static auto* m = new std::map<std::string, std::unique_ptr<FreeTypeFont>>;
    return *m;
}

std::unique_ptr<FreeTypeFont> load(const std::string& name) {
    auto bytes = files::readPackaged(name);
    if (!bytes)
        return nullptr;
    auto font = std::make_unique<FreeTypeFont>(name, std::move(*bytes));
    if (!font->open())
        return nullptr;
    return font;
}

} // namespace

// The map owns the font; the pointer is good until clearCache(), which also forgets the remembered
// failures.
Font* Font::get(const std::string& name) {
    auto& m = fonts();
    if (auto it = m.find(name); it != m.end())
        return it->second.get();
    return m.emplace(name, load(name)).first->second.get(); // a missing font is remembered as null
}

Font* Font::fallback() {
    // The packaged default first, then any packaged face, then the system's (Debian's font packages).
    static const char* const kCandidates[] = {
        "fonts/arial.ttf",
        "fonts/Lato-Regular.ttf",
        "fonts/Roboto-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/lato/Lato-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    // Keeping the name rather than the pointer lets the choice survive clearCache(): get() simply
    // loads it again.
    static std::string chosen;
    if (!chosen.empty())
        return get(chosen);
    // A candidate that exists but does not load is passed over for the next one.
    for (const char* c : kCandidates)
        if (files::packagedExists(c))
            if (Font* f = get(c)) {
                chosen = c;
                return f;
            }
    return nullptr;
}

void Font::clearCache() { fonts().clear(); }

void Font::purgeUnused() {
    // The call goes through Font because the override is private in FreeTypeFont; null entries
    // stand for fonts that failed to load.
    for (auto& [name, font] : fonts())
        if (font)
            static_cast<Font&>(*font).dropUnusedRasters();
}

} // namespace eng
