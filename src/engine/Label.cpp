// Text layout and drawing. Layout works in design units from the font's linear metrics; drawing picks the
// glyph pictures' pixel size from the label's size on screen, so text stays sharp at any scale.

#include "engine/Label.h"

#include "engine/Font.h"
#include "engine/RenderQueue.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Turns a UTF-8 string into positioned letters and then into textured quads. A change of text or
// style runs `update`, which decodes, breaks lines, places each glyph and sets the node's content
// size. It also drops the glyph pictures, which `draw` makes again when next needed and keeps
// while the pixel size stays the same. Letter colours live in a list of their own because every
// layout rebuilds the glyphs. A null font is allowed for: lines are still counted, but letters
// have no advance and nothing is drawn.
constexpr uint32_t kReplacement = 0xFFFD;
constexpr int kMaxPixelSize = 600;

// Code points of UTF-8 text; every byte that does not begin a well-formed sequence becomes U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned c = p[i];
        // The top bits of the first byte give the length; 0 marks a byte that cannot begin a
        // sequence. For the bytes C3 A9, C3 gives length 2 and the value 3, then A9 adds its low
        // six bits: 3 << 6 | 0x29 is U+00E9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        // Checking the length here keeps a sequence cut off by the end of the string from being
        // read past it.
        bool ok = len > 0 && i + size_t(len) <= n;
        for (int k = 1; ok && k < len; ++k) {
            ok = (p[i + size_t(k)] & 0xC0) == 0x80;
            cp = cp << 6 | (p[i + size_t(k)] & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not text.
        static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= kMin[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        out.push_back(ok ? cp : kReplacement);
        // After a bad byte, decoding resumes at the very next one, so E2 41 gives U+FFFD and then
        // the letter A.
        i += ok ? size_t(len) : 1;
    }
    return out;
}

} // namespace

Label::Label(const std::string& text, const std::string& font, float size, Size box, HAlign h, VAlign v)
    : text_(text), fontPath_(font), size_(size), box_(box), halign_(h), valign_(v) {
    setAnchor({0.5f, 0.5f});
    update();
}

Ptr<Label> Label::create(const std::string& text, const std::string& font, float size, Size box, HAlign h, VAlign v) {
    return make<Label>(text, font, size, box, h, v);
}

Ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& font, float size, Size box, HAlign h,
                                       VAlign v) {
    // The length test keeps `font.size() - 4` from wrapping below zero. The comparison is
    // case-sensitive, so a name ending in .TTF gets the default face.
    const bool ttf = font.size() > 4 && font.compare(font.size() - 4, 4, ".ttf") == 0;
    return make<Label>(text, ttf ? font : std::string(), size, box, h, v); // no name: the default face
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    update();
}

void Label::setFontSize(float size) {
    size_ = size;
    update();
}

void Label::setFont(const std::string& font) {
    fontPath_ = font;
    update();
}

void Label::setBox(Size box) {
    box_ = box;
    update();
}

void Label::setAlignment(HAlign h, VAlign v) {
    halign_ = h;
    valign_ = v;
    update();
}

void Label::setBold(bool bold) {
    bold_ = bold;
    update();
}

void Label::setLineSpacing(float extra) {
    lineSpacing_ = extra;
    update();
}

int Label::lineCount() const { return lines_; }
int Label::letterCount() const { return int(glyphs_.size()); }

// Keeps one entry per letter index and colours the present glyph directly, with no new layout
// since colour moves nothing. An index past the end of the text is stored too, and `update`
// applies it once the text is long enough. Refusing negative indexes here is what lets `update`
// cast k to size_t.
void Label::setLetterColor(int k, Color3B color) {
    if (k < 0)
        return;
    auto it = std::find_if(letterColors_.begin(), letterColors_.end(), [k](const auto& e) { return e.first == k; });
    if (it != letterColors_.end())
        it->second = color;
    else
        letterColors_.emplace_back(k, color);
    if (size_t(k) < glyphs_.size()) {
        glyphs_[size_t(k)].hasColor = true;
        glyphs_[size_t(k)].color = color;
    }
}

void Label::clearLetterColors() {
    letterColors_.clear();
    for (auto& g : glyphs_)
        g.hasColor = false;
}

float Label::letterWidth(int k) const { return k >= 0 && size_t(k) < glyphs_.size() ? glyphs_[size_t(k)].advance : 0; }

Rect Label::letterBox(int k) const { return k >= 0 && size_t(k) < glyphs_.size() ? glyphs_[size_t(k)].box : Rect{}; }

Font* Label::font() const {
    Font* f = fontPath_.empty() ? nullptr : Font::get(fontPath_);
    return f ? f : Font::fallback();
}

void Label::update() {
    // `draw` works with a pixel size of at least 1, so 0 never matches and the pictures are made
    // again.
    drawnSize_ = 0;
    drawn_.clear();
    glyphs_.clear();
    Font* f = font();
    const float s = size_;

    // Letters and where a new paragraph starts.
    std::vector<size_t> paragraphs{0};
    for (uint32_t cp : decodeUtf8(text_)) {
        if (cp == '\n') {
            // A line break makes no glyph, only a paragraph start: "ab", a break and "cd" give 0
            // and 2, and the closing 4 is added after the loop.
            paragraphs.push_back(glyphs_.size());
            continue;
        }
        Glyph g{};
        g.code = cp;
        g.index = f ? f->glyphIndex(cp) : 0;
        g.advance = f ? f->metrics(g.index, bold_).advance * s : 0;
        glyphs_.push_back(g);
    }
    paragraphs.push_back(glyphs_.size());
    // Reads the glyph before i, so it is called only past the start of a line, which also keeps
    // kerning from reaching across a break.
    auto kern = [&](size_t i) { return f ? f->kerning(glyphs_[i - 1].index, glyphs_[i].index) * s : 0.0f; };

    // Lines: a paragraph wraps after a space when a box width is set; a word wider than the box breaks
    // between letters. Every line takes at least one letter, so nothing is ever dropped.
    struct Line {
        size_t begin, end;
        float width; // without trailing spaces
    };
    std::vector<Line> lines;
    const bool wrap = box_.width > 0;
    constexpr float kSlack = 1e-3f;
    // Empty text has no lines, but an empty paragraph still gets one from the do-while, so a text
    // of one line break has two lines.
    if (!text_.empty())
        for (size_t p = 0; p + 1 < paragraphs.size(); ++p) {
            size_t begin = paragraphs[p];
            const size_t end = paragraphs[p + 1];
            do {
                float x = 0, width = 0;
                size_t breakAt = end, lastBreak = begin;
                float widthAtBreak = 0;
                // With a box 35 wide, characters 10 wide and no kerning, "ab cd" passes the edge
                // at c, where x is 40. The space had set lastBreak to 3 and widthAtBreak to 20, so
                // the first line ends there with width 20 and the next starts at c. "abcd" has no
                // space and breaks before d with width 30.
                for (size_t i = begin; i < end; ++i) {
                    const float before = x;
                    x += (i > begin ? kern(i) : 0) + glyphs_[i].advance;
                    if (glyphs_[i].code == ' ') {
                        widthAtBreak = width;
                        lastBreak = i + 1;
                        continue;
                    }
                    // The slack keeps rounding in the sum from wrapping text that just fits.
                    // Without `i > begin`, a letter wider than the box would make breakAt equal
                    // begin and the loop would never advance.
                    if (wrap && x > box_.width + kSlack && i > begin) {
                        if (lastBreak > begin) {
                            breakAt = lastBreak;
                            width = widthAtBreak;
                        } else {
                            breakAt = i;
                            width = before;
                        }
                        break;
                    }
                    width = x;
                }
                lines.push_back({begin, breakAt, width});
                begin = breakAt;
            } while (begin < end);
        }
    lines_ = int(lines.size());

    // Extent and content size.
    const float lineHeight = f ? f->lineHeight() * s : s;
    const float ascender = f ? f->ascender() * s : s;
    const float descender = f ? f->descender() * s : 0;
    float textWidth = 0;
    for (const Line& l : lines)
        textWidth = std::max(textWidth, l.width);
    const float textHeight =
        lines.empty() ? 0 : float(lines.size()) * lineHeight + float(lines.size() - 1) * lineSpacing_;
    const Size content{box_.width > 0 ? box_.width : textWidth, box_.height > 0 ? box_.height : textHeight};

    // Placement: text taller than its box shows whole, hanging from the top.
    float top = content.height;
    // y runs up, so `top` is the upper edge of the text block. In a box 100 high, text 40 high
    // gets 100, 70 or 40 for top, centre and bottom.
    if (textHeight <= content.height) {
        if (valign_ == VAlign::Center)
            top = (content.height + textHeight) / 2;
        if (valign_ == VAlign::Bottom)
            top = textHeight;
    }
    // The descender is negative, so line height 12, ascender 9 and descender -2 leave a gap of 1,
    // and the first baseline lies 9.5 below `top`.
    const float gap = lineHeight - (ascender - descender); // shared above and below the ink of a line
    float baseline = top - gap / 2 - ascender;
    for (const Line& l : lines) {
        // The line's width leaves out trailing spaces, so centred and right-aligned lines are
        // placed by their visible letters.
        float x = halign_ == HAlign::Left     ? 0
                  : halign_ == HAlign::Center ? (content.width - l.width) / 2
                                              : content.width - l.width;
        for (size_t i = l.begin; i < l.end; ++i) {
            Glyph& g = glyphs_[i];
            if (i > l.begin)
                x += kern(i);
            g.pen = {x, baseline};
            const Rect ink = f && g.code != ' ' ? f->metrics(g.index, bold_).box : Rect{};
            // A letter without ink gets an empty box at its pen, and `draw` asks for no picture
            // when the width is 0.
            g.box = ink.size.width > 0
                        ? Rect(x + ink.minX() * s, baseline + ink.minY() * s, ink.size.width * s, ink.size.height * s)
                        : Rect(x, baseline, 0, 0);
            x += g.advance;
        }
        baseline -= lineHeight + lineSpacing_;
    }
    for (const auto& [k, c] : letterColors_)
        if (size_t(k) < glyphs_.size()) {
            glyphs_[size_t(k)].hasColor = true;
            glyphs_[size_t(k)].color = c;
        }
    setContentSize(content);
}

void Label::draw(RenderQueue& queue, const Affine& world, Color4B color) {
    if (glyphs_.empty() || color.a == 0)
        return;
    const float ps = queue.pixelScale();
    // The root of the determinant is the mean scale: size 20, 2 pixels per unit and a world scale
    // of 2 both ways give 80. The absolute value keeps the size positive for a mirrored label.
    const float exact = size_ * ps * std::sqrt(std::fabs(world.determinant()));
    // The negated test also catches NaN, and `lround` below needs a finite value.
    if (!(exact > 0) || !std::isfinite(exact))
        return;
    const int px = std::clamp(int(std::lround(exact)), 1, kMaxPixelSize);
    // A label that keeps its rounded size reuses its pictures. `drawn_` gets one entry per glyph,
    // empty where there is no picture, because the loop below uses one index for both.
    if (px != drawnSize_) {
        Font* f = font();
        drawn_.assign(glyphs_.size(), {});
        for (size_t i = 0; i < glyphs_.size(); ++i) {
            if (!f || glyphs_[i].box.size.width <= 0)
                continue;
            if (const Font::Raster* r = f->raster(glyphs_[i].index, px, bold_))
                drawn_[i] = {r->texture, r->box};
        }
        drawnSize_ = px;
    }

    const float toLabel = size_ / float(px); // label units per glyph pixel
    // Upright and unskewed: glyphs are placed on whole pixels, and at their own pixel size when the scale allows.
    const bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
    const bool uniform = upright && std::fabs(world.a - world.d) <= 1e-4f * world.a;
    // An exact size of 80.4 drawn at 80 is within 2% and keeps the picture's own pixels. At 10.4
    // drawn at 10 the picture is 4% off, so it is scaled to match the letter spacing, as is text
    // beyond the size cap.
    const bool pixelExact = uniform && std::fabs(exact / float(px) - 1) < 0.02f;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        const Drawn& d = drawn_[i];
        if (!d.texture)
            continue;
        const Glyph& g = glyphs_[i];
        const Color3B rgb = g.hasColor ? g.color : Color3B{color.r, color.g, color.b};
        Vec2 p[4];
        const Rect r(g.pen.x + d.box.minX() * toLabel, g.pen.y + d.box.minY() * toLabel, d.box.size.width * toLabel,
                     d.box.size.height * toLabel);
        if (upright && ps > 0) {
            Vec2 o = world.apply(r.origin);
            // Only this corner is rounded: at 2 pixels per unit, 10.3 becomes 20.6, then 21, then
            // 10.5. A pixel-exact quad is whole pixels in size, so its other edges land on the
            // grid too.
            o = {std::round(o.x * ps) / ps, std::round(o.y * ps) / ps};
            const float w = pixelExact ? d.box.size.width / ps : r.size.width * world.a;
            const float h = pixelExact ? d.box.size.height / ps : r.size.height * world.d;
            p[0] = o;
            p[1] = {o.x + w, o.y};
            p[2] = {o.x + w, o.y + h};
            p[3] = {o.x, o.y + h};
        } else {
            p[0] = world.apply({r.minX(), r.minY()});
            p[1] = world.apply({r.maxX(), r.minY()});
            p[2] = world.apply({r.maxX(), r.maxY()});
            p[3] = world.apply({r.minX(), r.maxY()});
        }
        // Picture rows run from the top.
        const Vertex v[4] = {{p[0].x, p[0].y, 0, 1, rgb.r, rgb.g, rgb.b, color.a},
                             {p[1].x, p[1].y, 1, 1, rgb.r, rgb.g, rgb.b, color.a},
                             {p[2].x, p[2].y, 1, 0, rgb.r, rgb.g, rgb.b, color.a},
                             {p[3].x, p[3].y, 0, 0, rgb.r, rgb.g, rgb.b, color.a}};
        queue.quad(d.texture.get(), v);
    }
}

} // namespace eng
