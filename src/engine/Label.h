#pragma once
/// Text from a TTF font at any (fractional) size up to 300, UTF-8, with line breaks and an optional box
/// that wraps but never cuts. Sizes are design units; glyphs are drawn sharp at the window's real size.

#include "engine/Node.h"
#include "engine/Texture.h"

#include <string>
#include <vector>

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Font;

class Label : public Node {
public:
    /// `box`: a width of 0 does not wrap, a height of 0 fits the text; text taller than the box still shows.
    Label(const std::string& text, const std::string& font, float size, Size box = {}, HAlign h = HAlign::Left,
          VAlign v = VAlign::Top);
    static Ptr<Label> create(const std::string& text, const std::string& font, float size, Size box = {},
                             HAlign h = HAlign::Left, VAlign v = VAlign::Top);
    /// A "system font" label: a TTF path is used as it is, any other name gives the default font.
    static Ptr<Label> createWithSystemFont(const std::string& text, const std::string& font, float size, Size box = {},
                                           HAlign h = HAlign::Left, VAlign v = VAlign::Top);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return size_; }
    void setFont(const std::string& font);
    const std::string& fontPath() const { return fontPath_; }
    void setBox(Size box);
    Size box() const { return box_; }
    void setAlignment(HAlign h, VAlign v);
    void setHorizontalAlignment(HAlign h) { setAlignment(h, valign_); }
    void setVerticalAlignment(VAlign v) { setAlignment(halign_, v); }
    HAlign horizontalAlignment() const { return halign_; }
    VAlign verticalAlignment() const { return valign_; }
    void setBold(bool bold);
    bool bold() const { return bold_; }
    /// Extra space between lines, design units.
    void setLineSpacing(float extra);

    /// Number of laid-out lines (readable at once, without drawing).
    int lineCount() const;
    /// Letters are the text's code points, spaces included and line breaks not.
    int letterCount() const;
    /// A letter's own colour replaces the label's; the label's opacity still applies. The colour stays with
    /// letter k when the text changes, until cleared.
    void setLetterColor(int k, Color3B color);
    void clearLetterColors();
    /// The letter's advance width and its tight box in the label's space (an empty box for a space).
    float letterWidth(int k) const;
    Rect letterBox(int k) const;

    void draw(RenderQueue& queue, const Affine& world, Color4B color) override;

private:
    /// Lays the text out again and sets the content size; every setter calls it, so sizes are known at once.
    void update();
    Font* font() const;
    struct Glyph {
        uint32_t code;
        uint32_t index; // glyph index in the font
        Vec2 pen;       // baseline origin in label space
        float advance;
        Rect box; // tight box in label space
        bool hasColor = false;
        Color3B color;
    };
    /// A glyph's picture at the pixel size last drawn; the label holds it so that a cache purge cannot take it.
    struct Drawn {
        Ptr<Texture> texture;
        Rect box; // pixels relative to the pen, y up
    };

    std::string text_, fontPath_;
    float size_, lineSpacing_ = 0;
    Size box_;
    HAlign halign_;
    VAlign valign_;
    bool bold_ = false;
    int lines_ = 0;
    std::vector<Glyph> glyphs_;
    std::vector<std::pair<int, Color3B>> letterColors_;
    std::vector<Drawn> drawn_;               // one per glyph
    float drawnWidth_ = 0, drawnHeight_ = 0; // the pixel size of drawn_; 0 when it must be made again
};

} // namespace eng
