// One whole game of every game that has a scene, played by a simple player on the shipped content: how
// much faster than real time it runs without drawing (the CPU time of the whole process, so work a game
// hands to another thread counts), the dearest step in CPU time of the thread that steps and draws
// (loading included: that is what can hold up a frame), and the most draw calls of any frame (frames
// drawn apart from the timed steps).
//
// The player taps one of the enabled buttons below the heads-up layer every 0.75 s, round and round, so
// that every game gets answers, right and wrong, until it ends. When no button is enabled it taps the
// middle of the play area, which is how the games without buttons go on (a tap to continue, a tap in time).

#include "driver/Driver.h"

#include "games/GameTable.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace drive = quibbet::drive;

constexpr int kGames[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32, 33};
constexpr int kTapEvery = 45;           // steps
constexpr int kMaxSteps = 60 * 60 * 10; // ten minutes of play at the most
constexpr float kHudTop = 1136 - 110;   // buttons above this belong to the heads-up layer
constexpr std::pair<float, float> kMiddle{320, 520};

double cpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Run {
    double cpu = 0, maxStep = 0;
    int steps = 0, maxDrawCalls = 0, gameOvers = 0;
};

void PlayGame(benchmark::State& state, int game, bool draw) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qb-bench-game-" + std::to_string(game));
    Run run;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        drive::Options o;
        o.data = dir.string();
        o.builtAssets = QB_ASSETS_DIR;
        o.seeded = true;
        o.seed = 7;
        drive::Driver d(o);
        auto timed = [&](const std::string& line) {
            const double t0 = cpuSeconds(), s0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            std::string reply = d.handle(line);
            run.cpu += cpuSeconds() - t0;
            run.maxStep = std::max(run.maxStep, cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - s0);
            if (reply.find("\"onGameOver\"") != std::string::npos)
                ++run.gameOvers;
            return reply;
        };
        d.handle(R"({"do":"setting","key":"ISPLAYED)" + std::to_string(game) + R"(","value":true})");
        timed(R"({"do":"launch"})");
        timed(R"({"do":"startGame","game":)" + std::to_string(game) + R"(,"skill":1,"name":"x","multiplayer":false})");
        const int before = run.gameOvers;
        int turn = 0;
        for (int i = 0; i < kMaxSteps && run.gameOvers == before; ++i) {
            timed(R"({"do":"frames","count":1})");
            ++run.steps;
            if (draw && run.steps % 5 == 0) {
                rapidjson::Document r;
                r.Parse(d.handle(R"({"do":"screenshot","path":")" + (dir / "f.png").string() + "\"}").c_str());
                if (r.HasMember("drawCalls"))
                    run.maxDrawCalls = std::max(run.maxDrawCalls, r["drawCalls"].GetInt());
            }
            if (i % kTapEvery != kTapEvery - 1)
                continue;
            rapidjson::Document look;
            look.Parse(d.handle(R"({"do":"look"})").c_str());
            std::vector<std::pair<float, float>> buttons;
            for (const auto& n : look["nodes"].GetArray())
                if (std::string(n["kind"].GetString()) == "button" && n["enabled"].GetBool() &&
                    n["y"].GetFloat() < kHudTop)
                    buttons.emplace_back(n["x"].GetFloat(), n["y"].GetFloat());
            if (buttons.empty())
                buttons.emplace_back(kMiddle);
            const auto [x, y] = buttons[size_t(turn++) % buttons.size()];
            for (const char* phase : {"began", "ended"})
                timed(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(x) + R"(,"y":)" +
                      std::to_string(y) + "}");
        }
    }
    std::filesystem::remove_all(dir);
    const double played = double(run.steps) / 60.0;
    state.counters["timesRealTime"] = run.cpu > 0 ? played / run.cpu : 0;
    state.counters["maxStepMs"] = run.maxStep * 1000;
    state.counters["gameOvers"] = run.gameOvers;
    state.counters["seconds"] = played;
    if (draw)
        state.counters["maxDrawCalls"] = run.maxDrawCalls;
}

} // namespace

// One row per game that the build has a scene for; called from main, once every game has registered.
void registerGameBenchmarks() {
    for (int game : kGames) {
        if (!quibbet::games::hasScene(quibbet::games::sceneName(game)))
            continue;
        const std::string id = std::to_string(game);
        benchmark::RegisterBenchmark(("Game" + id + "WithoutDrawing").c_str(),
                                     [game](benchmark::State& s) { PlayGame(s, game, false); })
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Game" + id + "DrawCalls").c_str(),
                                     [game](benchmark::State& s) { PlayGame(s, game, true); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}
