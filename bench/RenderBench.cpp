// What the GL back end costs a frame to submit 1,000 quads of mixed pictures and 50 labels' glyphs (atlas
// lookups, staging, draw calls), on whatever GL the machine has.

#include "engine/Label.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Window.h"

#include <benchmark/benchmark.h>

namespace {

using namespace eng;

// The queue is filled once, before the timed loop, so the time per iteration is that of render()
// alone, not of laying out labels or building quads. The renderer is created only after the
// window, which supplies its GL context.
void RenderSubmit(benchmark::State& state) {
    auto window = Window::offscreen(640, 1136);
    auto renderer = window ? Renderer::create() : nullptr;
    if (!renderer) {
        state.SkipWithError("no GL ES 2 context");
        return;
    }
    // The queue is handed bare pointers from these, so the vector holds the references until the
    // loop is done.
    std::vector<Ptr<Texture>> pictures;
    for (int i = 0; i < 8; ++i) {
        Pixels p{32 + i * 8, 32 + i * 8, {}};
        p.rgba.assign(size_t(p.width) * size_t(p.height) * 4, uint8_t(200));
        pictures.push_back(make<Texture>("submit" + std::to_string(i), std::move(p)));
    }
    std::vector<Ptr<Label>> labels;
    labels.reserve(50);
    for (int i = 0; i < 50; ++i)
        labels.push_back(Label::create("Score " + std::to_string(i * 37), "fonts/Lato-Regular.ttf", 28));
    RenderQueue q;
    for (int i = 0; i < 1000; ++i) {
        // Scatters the quads without random numbers, the same on every run: i = 20 gives x = 740 %
        // 600 = 140 and y = 1060.
        const float x = float(i * 37 % 600), y = float(i * 53 % 1100);
        const Vertex v[4] = {{x, y, 0, 1, 255, 255, 255, 255},
                             {x + 30, y, 1, 1, 255, 255, 255, 255},
                             {x + 30, y + 30, 1, 0, 255, 255, 255, 255},
                             {x, y + 30, 0, 0, 255, 255, 255, 255}};
        // Neighbouring quads use different pictures, so a batch cannot rely on runs of one
        // texture.
        q.quad(pictures[size_t(i % 8)].get(), v);
        // i = 0, 20, ... 980 picks labels 0 to 49, each once; raising the quad count without
        // adding labels would index past the end.
        if (i % 20 == 0)
            labels[size_t(i / 20)]->draw(q, Affine::translation(x, y), {0, 0, 0, 255});
    }
    for (auto _ : state)
        renderer->render(q, 640, 1136, {0, 0, 0, 255});
    state.counters["drawCalls"] = renderer->drawCalls();
    state.counters["quads"] = double(q.quadCount());
}
BENCHMARK(RenderSubmit)->Unit(benchmark::kMicrosecond);

} // namespace
