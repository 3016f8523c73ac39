#pragma once
/// Decoding pictures from bytes and saving them as PNG.

#include "engine/Texture.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng::image {

/// Any format the platform reads (PNG, JPEG); nothing when the bytes are not a picture.
std::optional<Pixels> decode(std::string_view bytes);
bool savePng(const Pixels& pixels, const std::string& path);
/// Width and height from a PNG's header, without decoding; false when the bytes are not a PNG.
bool pngSize(std::string_view bytes, int& width, int& height);

} // namespace eng::image
