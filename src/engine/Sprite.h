#pragma once
/// Pictures on screen, and the caches they come from. A sprite anchors at its centre; a sprite without a
/// picture (a plain holder) anchors at its origin.

#include "engine/Node.h"
#include "engine/Texture.h"

#include <map>
#include <string>

namespace eng {

/// A named rectangle of a texture (one picture of a sheet, or a whole file). Sizes are pixels = design units.
class SpriteFrame : public RefCounted {
public:
    SpriteFrame(Ptr<Texture> texture, Rect rect) : texture_(std::move(texture)), rect_(rect) {}
    Texture* texture() const { return texture_.get(); }
    const Ptr<Texture>& textureRef() const { return texture_; }
    /// Where the picture lies in the texture, pixels from the top-left.
    Rect rect() const { return rect_; }
    Size size() const { return rect_.size; }

private:
    Ptr<Texture> texture_;
    Rect rect_;
};

class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(Ptr<SpriteFrame> frame);
    /// A picture file; a missing file gives an empty sprite (reported once).
    static Ptr<Sprite> create(const std::string& file);
    /// A picture of a loaded sheet.
    static Ptr<Sprite> createWithFrame(const std::string& frameName);
    /// A rectangle (pixels from the top-left) of a texture.
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& texture, Rect rect);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& texture);
    /// A sprite without a picture, anchored at its origin.
    static Ptr<Sprite> createEmpty();

    void setFrame(Ptr<SpriteFrame> frame);
    /// Swaps the picture for a file's; false when the file is missing (the picture stays).
    bool setFile(const std::string& file);
    bool setFrameName(const std::string& frameName);
    void setTexture(const Ptr<Texture>& texture);
    SpriteFrame* frame() const { return frame_.get(); }
    /// The file or frame name the picture came from.
    const std::string& imageName() const { return imageName_; }
    void setFlipX(bool v) { flipX_ = v; }
    void setFlipY(bool v) { flipY_ = v; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }

    void draw(RenderQueue& queue, const Affine& world, Color4B color) override;
    /// The quad of a part of the picture (0..1 of its width and height), for bars.
    void drawPart(RenderQueue& queue, const Affine& world, Color4B color, Rect part) const;

private:
    Ptr<SpriteFrame> frame_;
    std::string imageName_;
    bool flipX_ = false, flipY_ = false;
};

/// Loaded pictures by packaged name.
namespace textures {
/// The picture, loaded on first use; null when missing (reported once).
Ptr<Texture> get(const std::string& file);
bool has(const std::string& file);
/// Drops the pictures that nothing but the cache holds.
void purgeUnused();
size_t count();
void clear();
} // namespace textures

/// A sheet: one texture and its named frames, read from a ".plist".
class Sheet : public RefCounted {
public:
    const std::string& path() const { return path_; }
    const std::map<std::string, Ptr<SpriteFrame>>& frames() const { return frames_; }
    Texture* texture() const { return texture_.get(); }

private:
    friend struct SheetLoader;
    std::string path_;
    Ptr<Texture> texture_;
    std::map<std::string, Ptr<SpriteFrame>> frames_;
};

/// Loaded sheets and their frames. Names and sizes are known at once; the picture decodes on a worker.
namespace sheets {
/// Loads a sheet (once); the caller holds it (a scene holds its sheets). Null when missing.
Ptr<Sheet> load(const std::string& plist);
/// Loads a sheet and has the scene hold it for as long as the scene lives.
Ptr<Sheet> load(const std::string& plist, Scene& holder);
Ptr<SpriteFrame> frame(const std::string& name);
bool hasFrame(const std::string& name);
/// Drops the sheets that nothing but the cache holds.
void purgeUnused();
void clear();
} // namespace sheets

} // namespace eng
