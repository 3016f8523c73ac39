// Pictures: a saved PNG decodes to the same straight-alpha pixels, and its size is read from the header alone.
#include "engine/Image.h"
#include "engine/Files.h"
#include "engine/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// A 3 x 2 picture whose rows differ and whose half-transparent pixels carry full colour.
Pixels sample() {
    Pixels p{3, 2, {}};
    // Straight alpha must survive exactly. Multiplying colour by alpha and back would turn 200 at
    // alpha 128 into 100 and then 199, and would lose the blue of the pixel whose alpha is 0.
    const uint8_t rows[2][12] = {{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0},
                                 {200, 100, 50, 128, 10, 20, 30, 255, 255, 255, 255, 1}};
    for (const auto& row : rows)
        p.rgba.insert(p.rgba.end(), row, row + 12);
    return p;
}

} // namespace

TEST(Image, SavedPngDecodesToTheSamePixels) {
    testsupport::TempDir dir;
    const std::string path = dir / "shot.png";
    const Pixels original = sample();
    ASSERT_TRUE(image::savePng(original, path));
    EXPECT_EQ(dir.list(), std::vector<std::string>{"shot.png"}) << "no temporary left behind";

    const auto bytes = files::read(path);
    ASSERT_TRUE(bytes);
    int w = 0, h = 0;
    ASSERT_TRUE(image::pngSize(*bytes, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);

    const auto decoded = image::decode(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(Image, BadInputIsRefused) {
    // One good picture is read into memory, and the damaged ones below are copies of it with a
    // single change each.
    const std::string png = [] {
        testsupport::TempDir dir;
        image::savePng(sample(), dir / "a.png");
        return *files::read(dir / "a.png");
    }();
    int w = -1, h = -1;
    // Width and height end at byte 24: 8 of signature, 4 of length, 4 of chunk type, then 4 for
    // each size.
    EXPECT_FALSE(image::pngSize(png.substr(0, 23), w, h)) << "cut inside the header";
    std::string wrongChunk = png;
    // Byte 12 is the first letter of the chunk type, "IHDR".
    wrongChunk[12] = 'X';
    EXPECT_FALSE(image::pngSize(wrongChunk, w, h));
    std::string zeroWidth = png;
    // Bytes 16 to 19 hold the width. The count is given because a plain literal would end at its
    // first zero byte.
    zeroWidth.replace(16, 4, std::string(4, '\0'));
    EXPECT_FALSE(image::pngSize(zeroWidth, w, h));
    EXPECT_FALSE(image::pngSize("GIF89a and more bytes here", w, h));
    EXPECT_EQ(w, -1) << "untouched on failure";

    EXPECT_FALSE(image::decode(""));
    EXPECT_FALSE(image::decode("not a picture at all"));
    EXPECT_FALSE(image::decode(png.substr(0, png.size() / 2)));

    testsupport::TempDir dir;
    // A 3 x 2 picture needs 3 * 2 * 4 = 24 bytes, and this one has 5.
    Pixels short_{3, 2, std::vector<uint8_t>(5, 0)};
    EXPECT_FALSE(image::savePng(short_, dir / "bad.png"));
    EXPECT_FALSE(image::savePng(Pixels{}, dir / "empty.png"));
    // A refused save leaves neither a file nor a temporary.
    EXPECT_TRUE(dir.list().empty());
}
