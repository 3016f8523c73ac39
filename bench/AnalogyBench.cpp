// A whole game of Analogy on the shipped content, played right through real touches by the scripted host:
// how much faster than real time it runs without drawing, the dearest step in CPU time (loading
// included), and the most draw calls of any frame (drawn apart from the timed steps).

#include "driver/Driver.h"

#include "games/verbal/analogy/AN_GamePlayManager.h"
#include "games/verbal/analogy/AN_GameScene.h"

#include "engine/Director.h"

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

using namespace quibbet;

// Sums the CPU time of every thread in the process. Time spent blocked or asleep does not count,
// so only work done enters the figures.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Looked up afresh after every step instead of being kept, because the running scene can change
// underneath. Either cast failing gives null, and the caller then skips its tap for that step.
analogy::AN_GamePlayManager* manager() {
    auto* scene = dynamic_cast<analogy::AN_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<analogy::AN_GameLayer*>(scene->gameLayer()) : nullptr;
    return layer ? layer->getGameManagerPtr() : nullptr;
}

// Totals over all iterations of one benchmark: with three iterations, steps and cpu cover three
// games, while the two maxima are the worst of the three.
struct Run {
    double cpu = 0, maxStep = 0;
    int steps = 0, maxDrawCalls = 0, gameOvers = 0;
};

void Game(benchmark::State& state, bool draw) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qb-bench-analogy";
    Run run;
    for (auto _ : state) {
        // Clears what an earlier game saved, so that every iteration starts from the same state as
        // well as the same seed.
        std::filesystem::remove_all(dir);
        drive::Options o;
        o.data = dir.string();
        o.builtAssets = QB_ASSETS_DIR;
        o.seeded = true;
        o.seed = 7;
        drive::Driver d(o);
        auto timed = [&](const std::string& line) {
            // Only the call into the driver sits between the two clock readings; searching the
            // reply is left out.
            const double t0 = cpuSeconds();
            std::string reply = d.handle(line);
            const double dt = cpuSeconds() - t0;
            run.cpu += dt;
            run.maxStep = std::max(run.maxStep, dt);
            if (reply.find("\"onGameOver\"") != std::string::npos)
                ++run.gameOvers;
            return reply;
        };
        auto step = [&] {
            timed(R"({"do":"frames","count":1})");
            ++run.steps;
            if (draw && run.steps % 5 == 0) {
                rapidjson::Document r;
                r.Parse(d.handle(R"({"do":"screenshot","path":")" + (dir / "f.png").string() + "\"}").c_str());
                if (r.HasMember("drawCalls"))
                    run.maxDrawCalls = std::max(run.maxDrawCalls, r["drawCalls"].GetInt());
            }
        };
        // Sent before the launch and straight to the driver, so its cost stays out of the totals.
        d.handle(R"({"do":"setting","key":"ISPLAYED33","value":true})");
        timed(R"({"do":"launch"})");
        timed(R"({"do":"startGame","game":33,"skill":9,"name":"x","multiplayer":false})");
        // The count runs on across iterations, so the end of this game shows as a change from this
        // value, not as a nonzero count.
        const int before = run.gameOvers;
        // At 60 steps a second this is 7200 steps, two minutes of game time, which bounds a game
        // that never reports its end.
        for (int i = 0; i < 60 * 120 && run.gameOvers == before; ++i) {
            step();
            analogy::AN_GamePlayManager* m = manager();
            // Once the options have grown, tap the right one.
            if (!m || i % 45 != 44)
                continue;
            for (const auto& option : m->m_pOptionObjects)
                if (option->text() == m->m_strRightAnswer && option->button()->isEnabled()) {
                    // The position is copied before the touches are sent, since handling them may
                    // change the options. The break below leaves the loop for the same reason,
                    // before the iterator is used again.
                    const eng::Vec2 at = option->button()->position();
                    for (const char* phase : {"began", "ended"})
                        timed(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(at.x) +
                              R"(,"y":)" + std::to_string(at.y) + "}");
                    break;
                }
        }
    }
    std::filesystem::remove_all(dir);
    // For example, 3600 steps are 60 s of play; done in 2 s of CPU time they give 30 times real
    // time.
    const double played = double(run.steps) / 60.0;
    state.counters["timesRealTime"] = run.cpu > 0 ? played / run.cpu : 0;
    state.counters["maxStepMs"] = run.maxStep * 1000;
    state.counters["gameOvers"] = run.gameOvers;
    if (draw)
        state.counters["maxDrawCalls"] = run.maxDrawCalls;
}

void AnalogyGameWithoutDrawing(benchmark::State& state) { Game(state, false); }
void AnalogyGameDrawCalls(benchmark::State& state) { Game(state, true); }

BENCHMARK(AnalogyGameWithoutDrawing)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalogyGameDrawCalls)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
