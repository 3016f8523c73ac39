// The host's request for a two-player round, one row per game id, on the shipped content: from the call to
// the document left for the host (the content files are read and parsed anew on every request).

#include "driver/Driver.h"

#include "shell/Globals.h"
#include "shell/MultiPlayerDataCreator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kGames[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32, 33};

void RoundRequest(benchmark::State& state) {
    const int game = int(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() / ("qb-bench-round-" + std::to_string(game));
    std::filesystem::remove_all(dir);
    {
        quibbet::drive::Options o;
        o.data = dir.string();
        o.builtAssets = QB_ASSETS_DIR;
        o.seeded = true;
        o.seed = 7;
        quibbet::drive::Driver d(o);
        // A player who has played before, so that the reference score picks the segment.
        d.setAnswer("getGameAttemptNumber", "3");
        d.handle(R"({"do":"launch"})");
        auto* creator = MultiPlayerDataCreator::getInstance();
        for (auto _ : state) {
            if (creator->getMultiplayerData(game, "300") != MultiPlayerDataCreator::Outcome::Composed) {
                state.SkipWithError("no round composed");
                break;
            }
            benchmark::DoNotOptimize(me_estrCurrentMulData.data());
        }
        state.counters["bytes"] = double(me_estrCurrentMulData.size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(RoundRequest)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int game : kGames)
            b->Arg(game);
    })
    ->ArgName("game")
    ->Unit(benchmark::kMillisecond);

} // namespace
