// From launch to the first scene on screen: settings, catalogues, translations and the launch scene, as a
// fresh process does it (no GL context).

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "shell/Module.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void LaunchToFirstScene(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "quibbet-bench-launch";
    std::filesystem::create_directories(dir);
    eng::files::setWritableDir(dir.string());
    for (auto _ : state) {
        state.PauseTiming();
        quibbet::resetModule();
        eng::settings::reset();
        eng::settings::open(eng::files::writableDir() + "/settings.json");
        state.ResumeTiming();
        quibbet::launch();
        benchmark::DoNotOptimize(eng::Director::get().runningScene());
    }
    quibbet::resetModule();
    std::filesystem::remove_all(dir);
}
BENCHMARK(LaunchToFirstScene)->Unit(benchmark::kMillisecond);

} // namespace
