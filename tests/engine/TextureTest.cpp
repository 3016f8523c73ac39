// Textures decode once, on a worker or on demand, survive being dropped mid-decode, and never hand out pixels
// of the wrong size.
#include "engine/Texture.h"
#include "engine/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace eng;

namespace {

// Checks how textures get their pixels: from a decoder run on a worker or on demand, or directly
// from a buffer. Uniform buffers from solid() serve both as decoder results and as expected
// values. Gate keeps decoders waiting so that textures can be dropped while work is outstanding,
// and its counter tells when that work is done. The later tests cover replaced pixels, the hook
// that releases backend data, and the shared white texture.
Pixels solid(int w, int h, uint8_t value) { return {w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, value)}; }

// Holds decoders back until opened, and counts the decodes that finished.
struct Gate {
    // Atomic because the test thread writes it while workers poll it.
    std::atomic<bool> open{false};
    std::atomic<int> done{0};

    // The returned decoder captures self by value, so the gate lives as long as any decoder that
    // may still read it, even after the texture is gone.
    std::function<Pixels()> decoder(int w, int h, const std::shared_ptr<Gate>& self) {
        return [self, w, h] {
            while (!self->open)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            auto p = solid(w, h, 7);
            ++self->done;
            return p;
        };
    }
};

} // namespace

TEST(Texture, DecodesOnceWhetherOnAWorkerOrOnDemand) {
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto tex = make<Texture>("a.png", 2, 3, [calls] {
        ++*calls;
        return solid(2, 3, 9);
    });
    EXPECT_FALSE(tex->decoded());
    // The size comes from the constructor, so it is known before anything is decoded.
    EXPECT_EQ(tex->size(), Size(2, 3));
    tex->decodeInBackground();
    const Pixels& p = tex->pixels(); // waits for the worker or decodes itself
    EXPECT_TRUE(tex->decoded());
    EXPECT_EQ(p.rgba, solid(2, 3, 9).rgba);
    tex->decodeInBackground();
    tex->pixels();
    // Gives a stray second decode time to run; without the pause the count could be read before a
    // late worker raised it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(*calls, 1);
}

TEST(Texture, DroppedWhileDecodingIsSafe) {
    auto gate = std::make_shared<Gate>();
    constexpr int kCount = 8;
    // The gate stays closed for the whole loop, so no decode can finish before its texture is
    // dropped.
    for (int i = 0; i < kCount; ++i) {
        auto tex = make<Texture>("dropped.png", 16, 16, gate->decoder(16, 16, gate));
        tex->decodeInBackground();
    } // every texture is gone, queued or mid-decode
    gate->open = true;
    // Bounded at 2000 waits of at least 1 ms, about two seconds, so a lost decode fails the test
    // instead of hanging it.
    for (int i = 0; i < 2000 && gate->done < kCount; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(gate->done, kCount) << "the workers finished into states nobody reads";
}

TEST(Texture, WrongSizedDecodeGivesClearPixelsOfThePromisedSize) {
    const struct {
        const char* what;
        Pixels result;
    } cases[] = {{"nothing", Pixels{}}, {"other size", solid(4, 4, 200)}, {"short buffer", {8, 8, {1, 2, 3}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tex = make<Texture>("odd.png", 8, 8, [r = c.result] { return r; });
        // The first call decodes and reports inside the capture; the later calls return the clear
        // replacement.
        const std::string err = testsupport::stderrOf([&] { tex->pixels(); });
        EXPECT_EQ(testsupport::lineCount(err), 1) << err;
        EXPECT_EQ(tex->pixels().width, 8);
        EXPECT_EQ(tex->pixels().height, 8);
        EXPECT_EQ(tex->pixels().rgba, std::vector<uint8_t>(size_t{8} * 8 * 4, 0));
    }
}

TEST(Texture, UpdateReplacesPixelsAndBumpsRevision) {
    auto tex = make<Texture>("shot", solid(2, 2, 1));
    const uint32_t before = tex->revision();
    // From 2 by 2 to 5 by 1: the dimensions must follow the new buffer along with the pixels.
    tex->update(solid(5, 1, 3));
    EXPECT_GT(tex->revision(), before);
    EXPECT_EQ(tex->width(), 5);
    EXPECT_EQ(tex->height(), 1);
    EXPECT_EQ(tex->pixels().rgba, solid(5, 1, 3).rgba);
}

TEST(Texture, BackendIsReleasedWithTheTexture) {
    // Static so that the lambda below can use it without a capture, and therefore cleared in case
    // the test is repeated in one process.
    static std::vector<void*> released;
    released.clear();
    const auto saved = Texture::backendRelease;
    Texture::backendRelease = [](Texture* t) { released.push_back(t->backend); };
    int handle = 0;
    {
        auto tex = make<Texture>("drawn", solid(1, 1, 0));
        tex->backend = &handle;
        auto plain = make<Texture>("undrawn", solid(1, 1, 0));
    }
    // Restored only after the block has ended, so both textures are destroyed under the test's
    // hook.
    Texture::backendRelease = saved;
    // One entry for two textures: the hook is not called for a texture that never had a backend.
    EXPECT_EQ(released, std::vector<void*>{&handle});
}

TEST(Texture, WhiteTextureIsSharedAndWhite) {
    Texture* white = whiteTexture();
    EXPECT_EQ(white, whiteTexture());
    { Ptr<Texture> held(white); }
    EXPECT_GE(white->refCount(), 1) << "dropping a handle never frees it";
    EXPECT_EQ(white->pixels().rgba, std::vector<uint8_t>(size_t{4} * 4 * 4, 255));
}
