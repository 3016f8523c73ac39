// Pictures from bytes and to PNG files, through SDL2_image. Decoded pictures come out as straight RGBA, rows from
// the top, whatever the source format was. Saving encodes into memory and hands the bytes to the atomic writer.
// Reading a PNG's size needs no decoder: it is the first chunk of the file, read here by hand.

#include "engine/Image.h"

#include "engine/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <mutex>

namespace eng::image {

namespace {

void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// An SDL stream that appends what is written to a string, so PNGs can be encoded without a file.
struct StringSink {
    std::string bytes;
    size_t position = 0;
};

Sint64 sinkSize(SDL_RWops* rw) { return Sint64(static_cast<StringSink*>(rw->hidden.unknown.data1)->bytes.size()); }

Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(sink->position) : sinkSize(rw);
    if (base + offset < 0)
        return -1;
    sink->position = size_t(base + offset);
    return Sint64(sink->position);
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    if (sink->bytes.size() < sink->position + n)
        sink->bytes.resize(sink->position + n);
    std::memcpy(sink->bytes.data() + sink->position, data, n);
    sink->position += n;
    return count;
}

int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

} // namespace

std::optional<Pixels> decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > size_t(INT_MAX))
        return std::nullopt;
    initOnce();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw)
        return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;

    Pixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    const size_t row = size_t(rgba->w) * 4;
    out.rgba.resize(row * size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + row * size_t(y),
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

bool savePng(const Pixels& pixels, const std::string& path) {
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > INT_MAX / 4 ||
        pixels.rgba.size() != size_t(pixels.width) * size_t(pixels.height) * 4)
        return false;
    initOnce();
    // SDL wants a writable pointer but only reads the pixels while saving.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
                                           pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return false;
    }
    StringSink sink;
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    const bool encoded = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    return encoded && files::writeAtomic(path, sink.bytes);
}

bool pngSize(std::string_view bytes, int& width, int& height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length 13, type, width, height.
    if (bytes.size() < 24)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(p, kSignature, 8) != 0 || bigEndian32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
    if (w == 0 || h == 0 || w > uint32_t(INT_MAX) || h > uint32_t(INT_MAX))
        return false;
    width = int(w);
    height = int(h);
    return true;
}

} // namespace eng::image
