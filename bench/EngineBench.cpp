// quibbet-bench: what a frame costs on the CPU before GL, how many draw calls it makes, and what one call
// of a millisecond schedule costs.

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace eng;

constexpr int kSprites = 1000, kPictures = 8, kLabels = 50;

std::vector<Ptr<Texture>> pictures() {
    std::vector<Ptr<Texture>> out;
    for (int i = 0; i < kPictures; ++i) {
        Pixels p{24 + i * 4, 24 + i * 4, {}};
        p.rgba.assign(size_t(p.width) * size_t(p.height) * 4, uint8_t(255));
        for (size_t k = 0; k < p.rgba.size(); k += 4)
            p.rgba[k] = uint8_t(i * 30);
        out.push_back(make<Texture>("bench" + std::to_string(i), std::move(p)));
    }
    return out;
}

/// A scene of moving sprites of mixed pictures and a column of labels.
Ptr<Scene> busyScene() {
    auto scene = Scene::create();
    auto pics = pictures();
    for (int i = 0; i < kSprites; ++i) {
        auto s = Sprite::createWithTexture(pics[size_t(i % kPictures)]);
        const int row = i / 40;
        s->setPosition(float(i % 40) * 16, float(row) * 45);
        s->setRotation(float(i % 90));
        s->runAction(repeatForever(sequence(moveBy(0.5f, {20, 10}), moveBy(0.5f, {-20, -10}))));
        scene->addChild(s);
    }
    for (int i = 0; i < kLabels; ++i) {
        auto l = Label::create("Score " + std::to_string(i * 37), "fonts/Lato-Regular.ttf", 28);
        l->setPosition(320, 40 + float(i) * 21);
        scene->addChild(l, 1);
    }
    return scene;
}

void FrameBeforeGL(benchmark::State& state) {
    auto& d = Director::get();
    d.reset();
    d.runScene(busyScene());
    RenderQueue queue;
    for (auto _ : state) {
        d.step();
        d.draw(queue);
        benchmark::DoNotOptimize(queue.quadCount());
    }
    state.counters["quads"] = double(queue.quadCount());
    // Draw calls, measured on the real renderer when a GL context can be had.
    if (auto window = Window::offscreen(640, 1136)) {
        if (auto renderer = Renderer::create()) {
            renderer->render(queue, 640, 1136, {0, 0, 0, 255});
            renderer->render(queue, 640, 1136, {0, 0, 0, 255});
            state.counters["drawCalls"] = renderer->drawCalls();
        }
    }
    d.reset();
}
BENCHMARK(FrameBeforeGL)->Unit(benchmark::kMicrosecond);

void MillisecondSchedule(benchmark::State& state) {
    auto& d = Director::get();
    d.reset();
    auto scene = Scene::create();
    auto node = Node::create();
    scene->addChild(node);
    int64_t calls = 0;
    node->schedule([&](float) { ++calls; }, 0.001f, "tick");
    d.runScene(scene);
    for (auto _ : state)
        d.step();
    // Each step makes 16 or 17 calls; report what one call costs.
    state.SetItemsProcessed(calls);
    state.counters["seconds_per_call"] =
        benchmark::Counter(double(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    d.reset();
}
BENCHMARK(MillisecondSchedule);

} // namespace

void registerGameBenchmarks();

int main(int argc, char** argv) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    files::setSearchPaths({((ec ? std::filesystem::path(argv[0]) : exe).parent_path() / "assets").string()});
    // The module's debug lines would drown the table.
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    if (quiet)
        setDebugStream(quiet);
    // The sound device is opened once per process, when the module first launches; the game rows time the
    // games, so it is opened before any row starts.
    eng::audio::init();
    registerGameBenchmarks();
    // Counters in columns, one row per benchmark, unless asked otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string tabular = "--benchmark_counters_tabular=true";
    if (std::none_of(args.begin(), args.end(), [](const char* a) { return std::strstr(a, "counters_tabular"); }))
        args.insert(args.begin() + 1, tabular.data());
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
