#pragma once
/// A picture in memory. Its size is known as soon as it is loaded; its pixels may be decoded later, on a
/// worker thread, and drawing waits for them. Renderer back ends keep their own data in `backend`.

#include "engine/Ref.h"
#include "engine/Types.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

/// Straight (not premultiplied) RGBA pixels, rows from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class Texture : public RefCounted {
public:
    /// A texture whose pixels are already in memory.
    Texture(std::string name, Pixels pixels);
    /// A texture of known size whose pixels `decode` produces on first need (or earlier, on a worker thread).
    Texture(std::string name, int width, int height, std::function<Pixels()> decode);
    ~Texture() override;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }

    /// The pixels, decoding them now if no worker has done so yet. Safe from any thread.
    const Pixels& pixels();
    /// Starts decoding on a worker thread; returns at once. The texture may be dropped meanwhile: the worker
    /// holds only the decoding state, so `decode` must capture plain values (bytes, names), not engine objects.
    void decodeInBackground();
    /// Whether anything will draw: sheets start decoding on a worker as they load only once a renderer
    /// exists. Without one (the test driver) pictures are never decoded unless something asks for pixels.
    static void setDrawing(bool drawing);
    static bool drawing();
    bool decoded() const;

    /// Replaces the pixels (size may change); back ends re-upload on the next frame.
    void update(Pixels pixels);
    uint32_t revision() const { return revision_; }

    /// Owned by the renderer back end that drew this texture; freed through `backendRelease`.
    void* backend = nullptr;
    static inline void (*backendRelease)(Texture*) = nullptr;

private:
    std::string name_;
    int width_ = 0, height_ = 0;
    struct Decoding; // pixels and decoder, shared with a worker that may outlive the texture
    std::shared_ptr<Decoding> state_;
    uint32_t revision_ = 1;
};

/// The plain white picture that untextured shapes (colour layers, lines) draw with.
Texture* whiteTexture();

} // namespace eng
