// Sprites and the caches of pictures and sheets. A picture's size is read from its header at once; its
// pixels decode on a worker thread and the renderer waits for them when it first draws the picture.

#include "engine/Sprite.h"

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/RenderQueue.h"
#include "engine/Scene.h"

#include <pugixml.hpp>

#include <cstdio>
#include <unordered_map>

namespace eng {

// --- Sprite ----------------------------------------------------------------------------------------------

Sprite::Sprite() { setAnchor({0, 0}); }

// A null frame is allowed: the content size is then left alone and the sprite draws nothing until
// it gets a frame.
Sprite::Sprite(Ptr<SpriteFrame> frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

Ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = make<Sprite>(nullptr);
    s->setFile(file);
    // setFile records the name only when it succeeds; setting it here as well keeps the requested
    // name on a sprite whose picture failed to load.
    s->imageName_ = file;
    return s;
}

Ptr<Sprite> Sprite::createWithFrame(const std::string& frameName) {
    auto s = make<Sprite>(nullptr);
    s->setFrameName(frameName);
    s->imageName_ = frameName;
    return s;
}

// `rect` is in texture pixels, with y counted from the top row.
Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& texture, Rect rect) {
    if (!texture)
        return make<Sprite>(nullptr);
    auto s = make<Sprite>(make<SpriteFrame>(texture, rect));
    s->imageName_ = texture->name();
    return s;
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& texture) {
    Rect r = texture ? Rect{0, 0, float(texture->width()), float(texture->height())} : Rect{};
    return createWithTexture(texture, r);
}

// Goes through the default constructor, so the anchor is the lower-left corner, where the other
// factories centre it.
Ptr<Sprite> Sprite::createEmpty() { return make<Sprite>(); }

void Sprite::setFrame(Ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // A new frame resets the content size, so a size set by hand must be set again after a change
    // of picture.
    if (frame_)
        setContentSize(frame_->size());
}

// On failure the sprite keeps its old picture, size and name.
bool Sprite::setFile(const std::string& file) {
    auto t = textures::get(file);
    if (!t)
        return false;
    setFrame(make<SpriteFrame>(t, Rect{0, 0, float(t->width()), float(t->height())}));
    imageName_ = file;
    return true;
}

bool Sprite::setFrameName(const std::string& frameName) {
    auto f = sheets::frame(frameName);
    if (!f)
        return false;
    setFrame(f);
    imageName_ = frameName;
    return true;
}

void Sprite::setTexture(const Ptr<Texture>& texture) {
    if (!texture)
        return;
    imageName_ = texture->name();
    setFrame(make<SpriteFrame>(texture, Rect{0, 0, float(texture->width()), float(texture->height())}));
}

void Sprite::draw(RenderQueue& q, const Affine& world, Color4B color) { drawPart(q, world, color, {0, 0, 1, 1}); }

// Draws the share of the picture given by `part`, in fractions of the content size from the
// lower-left corner: {0, 0, 0.5, 1} is the left half, drawn where it would lie in the whole
// sprite. The frame is stretched to the content size when the two differ.
void Sprite::drawPart(RenderQueue& q, const Affine& world, Color4B color, Rect part) const {
    if (!frame_ || color.a == 0 || part.size.width <= 0 || part.size.height <= 0)
        return;
    Texture* tex = frame_->texture();
    // The sizes are divisors below, so an empty texture must stop here.
    if (!tex || tex->width() == 0 || tex->height() == 0)
        return;
    Size cs = contentSize();
    float x0 = part.minX() * cs.width, x1 = part.maxX() * cs.width;
    float y0 = part.minY() * cs.height, y1 = part.maxY() * cs.height;
    Rect r = frame_->rect();
    float tw = float(tex->width()), th = float(tex->height());
    // Texture rows run from the top; the picture's y runs up.
    float u0 = (r.minX() + part.minX() * r.size.width) / tw, u1 = (r.minX() + part.maxX() * r.size.width) / tw;
    // With a rect at y 10 and 20 high in a texture 100 high, the whole picture gives v0 = (10 +
    // 20) / 100 = 0.3 at the bottom and v1 = 0.1 at the top.
    float v0 = (r.minY() + (1 - part.minY()) * r.size.height) / th;
    float v1 = (r.minY() + (1 - part.maxY()) * r.size.height) / th;
    // Flipping swaps texture coordinates and leaves the corners in place, so a part is mirrored
    // within its own area: the left half of a flipped sprite shows the picture's left half
    // reversed.
    if (flipX_)
        std::swap(u0, u1);
    if (flipY_)
        std::swap(v0, v1);
    Vec2 p0 = world.apply({x0, y0}), p1 = world.apply({x1, y0}), p2 = world.apply({x1, y1}), p3 = world.apply({x0, y1});
    const Vertex v[4] = {{p0.x, p0.y, u0, v0, color.r, color.g, color.b, color.a},
                         {p1.x, p1.y, u1, v0, color.r, color.g, color.b, color.a},
                         {p2.x, p2.y, u1, v1, color.r, color.g, color.b, color.a},
                         {p3.x, p3.y, u0, v1, color.r, color.g, color.b, color.a}};
    q.quad(tex, v);
}

// --- Pictures --------------------------------------------------------------------------------------------

namespace {

// Makes a new texture on every call and does not touch the picture cache; callers do their own
// caching. Null means that the file could not be read or, for a picture other than PNG, not
// decoded.
Ptr<Texture> loadPicture(const std::string& name, bool background) {
    auto bytes = files::readPackaged(name);
    if (!bytes)
        return nullptr;
    int w = 0, h = 0;
    if (!image::pngSize(*bytes, w, h)) {
        // Not a PNG: decode now to learn the size.
        auto px = image::decode(*bytes);
        if (!px) {
            reportMissing(name);
            return nullptr;
        }
        return make<Texture>(name, std::move(*px));
    }
    // The decoding closure owns the compressed bytes through a shared pointer, so copies of the
    // closure share one buffer, which lives until the last of them is gone.
    auto shared = std::make_shared<std::string>(std::move(*bytes));
    auto tex = make<Texture>(name, w, h, [shared, name, w, h]() {
        auto px = image::decode(*shared);
        if (!px) {
            warn("picture %s could not be decoded", name.c_str());
            // The size from the header has already been given out for layout, so a damaged picture
            // becomes transparent pixels of that same size, four bytes each: 2 by 3 takes 24
            // bytes.
            Pixels empty;
            empty.width = w;
            empty.height = h;
            empty.rgba.assign(size_t(w) * size_t(h) * 4, 0);
            return empty;
        }
        return std::move(*px);
    });
    // Sheets ask for this early start; single pictures from textures::get do not.
    if (background && Texture::drawing())
        tex->decodeInBackground();
    return tex;
}

// Allocated once and never deleted, so no texture is destroyed through this cache during static
// destruction at exit.
std::unordered_map<std::string, Ptr<Texture>>& pictureCache() {
    static auto* m = new std::unordered_map<std::string, Ptr<Texture>>;
    return *m;
}

} // namespace

namespace textures {

Ptr<Texture> get(const std::string& file) {
    auto& cache = pictureCache();
    if (auto it = cache.find(file); it != cache.end())
        return it->second;
    auto tex = loadPicture(file, false);
    // A failure is not cached, so the next request tries the file again.
    if (tex)
        cache.emplace(file, tex);
    return tex;
}

bool has(const std::string& file) { return pictureCache().count(file) != 0; }

void purgeUnused() {
    auto& cache = pictureCache();
    // A count of 1 is the cache's own handle, so nobody else holds the texture. Erasing returns
    // the next entry, which keeps the walk valid.
    for (auto it = cache.begin(); it != cache.end();)
        it = it->second->refCount() == 1 ? cache.erase(it) : std::next(it);
}

size_t count() { return pictureCache().size(); }
void clear() { pictureCache().clear(); }

} // namespace textures

// --- Sheets ----------------------------------------------------------------------------------------------

namespace {

// `frames` is one index over the frames of all cached sheets, so frame names share a single
// namespace.
struct SheetCache {
    std::unordered_map<std::string, Ptr<Sheet>> sheets;
    std::unordered_map<std::string, Ptr<SpriteFrame>> frames;
};

SheetCache& sheetCache() {
    static auto* c = new SheetCache;
    return *c;
}

// Reads text such as "{{2,4},{30,40}}" as x 2, y 4, width 30, height 40; the blanks in the format
// accept any whitespace or none. `r` is untouched on failure.
bool parseRect(const char* s, Rect& r) {
    float x, y, w, h;
    if (std::sscanf(s, " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4)
        return false;
    r = {x, y, w, h};
    return true;
}

// Keeps the slash so that a file name can be appended directly: "ui/a.plist" gives "ui/", and a
// bare name gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The value element that follows <key>name</key> in a property-list dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
    // Keys and values are siblings in a property list, so the value is the node right after its
    // key. A null `dict` or an absent key yields a null node, which lets lookups be chained
    // without checks.
    for (auto k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string_view(k.text().get()) == key)
            return k.next_sibling();
    return {};
}

} // namespace

struct SheetLoader {
    static Ptr<Sheet> load(const std::string& plist) {
        auto text = files::readPackaged(plist);
        if (!text)
            return nullptr;
        pugi::xml_document doc;
        if (!doc.load_buffer(text->data(), text->size())) {
            warn("sheet %s is not a property list", plist.c_str());
            return nullptr;
        }
        auto root = doc.child("plist").child("dict");
        auto meta = valueOf(root, "metadata");
        std::string textureFile = valueOf(meta, "textureFileName").text().get();
        if (textureFile.empty()) {
            warn("sheet %s names no picture", plist.c_str());
            return nullptr;
        }
        // The picture's name is relative to the sheet's folder. It bypasses the picture cache, so
        // textures::has and textures::count do not see it.
        auto tex = loadPicture(folderOf(plist) + textureFile, true);
        if (!tex)
            return nullptr;
        auto sheet = make<Sheet>();
        sheet->path_ = plist;
        sheet->texture_ = tex;
        auto frames = valueOf(root, "frames");
        for (auto k = frames.child("key"); k; k = k.next_sibling("key")) {
            auto dict = k.next_sibling();
            Rect r;
            // A frame whose rectangle cannot be read is left out, and the rest of the sheet still
            // loads.
            if (!parseRect(valueOf(dict, "frame").text().get(), r))
                continue;
            sheet->frames_.emplace(k.text().get(), make<SpriteFrame>(tex, r));
        }
        return sheet;
    }
};

namespace sheets {

Ptr<Sheet> load(const std::string& plist) {
    auto& c = sheetCache();
    if (auto it = c.sheets.find(plist); it != c.sheets.end())
        return it->second;
    auto sheet = SheetLoader::load(plist);
    if (!sheet)
        return nullptr;
    c.sheets.emplace(plist, sheet);
    // Assignment lets a sheet loaded later take over a name that an earlier one used. A cached
    // sheet returns above, so asking for it again does not take the name back.
    for (auto& [name, frame] : sheet->frames())
        c.frames[name] = frame;
    return sheet;
}

Ptr<Sheet> load(const std::string& plist, Scene& holder) {
    auto sheet = load(plist);
    // The scene's handle raises the sheet's count, which keeps purgeUnused from dropping it while
    // the scene lives.
    if (sheet)
        holder.hold(sheet);
    return sheet;
}

// An unknown name is reported as missing; hasFrame asks the same question silently.
Ptr<SpriteFrame> frame(const std::string& name) {
    auto& c = sheetCache();
    if (auto it = c.frames.find(name); it != c.frames.end())
        return it->second;
    reportMissing(name);
    return nullptr;
}

bool hasFrame(const std::string& name) { return sheetCache().frames.count(name) != 0; }

void purgeUnused() {
    auto& c = sheetCache();
    for (auto it = c.sheets.begin(); it != c.sheets.end();) {
        // Only handles on the sheet itself count here. A sprite holds its frame and not the sheet,
        // so showing a frame does not keep its sheet cached.
        if (it->second->refCount() > 1) {
            ++it;
            continue;
        }
        for (auto& [name, frame] : it->second->frames()) {
            // The name may by now belong to another sheet's frame, so the entry goes only if it is
            // still this very frame.
            auto f = c.frames.find(name);
            if (f != c.frames.end() && f->second == frame)
                c.frames.erase(f);
        }
        // The sheet goes last, since the loop above walks its own frames.
        it = c.sheets.erase(it);
    }
}

// Drops only the cache's references; sheets and frames held elsewhere live on, but their names are
// no longer found.
void clear() {
    sheetCache().sheets.clear();
    sheetCache().frames.clear();
}

} // namespace sheets

} // namespace eng
