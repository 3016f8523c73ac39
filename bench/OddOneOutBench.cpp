// A whole game of Verbal Odd One Out on the shipped content, answered right through real touches by the
// scripted host: how much faster than real time it runs without drawing, the dearest step in CPU time
// (loading included), and the most draw calls of any frame (drawn apart from the timed steps).

#include "driver/Driver.h"

#include "games/kit/GameScene.h"
#include "games/verbal/VerbalQuiz.h"

#include "engine/Director.h"

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

using namespace quibbet;

// Reads the CPU clock of the whole process, so work handed to other threads is charged to the step
// during which it runs.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Gives null while another kind of scene is running, while the scene has no layer yet, or when the
// layer's manager is of another type. The play loop calls it after each step and keeps no pointer
// from one step to the next.
verbal::VerbalQuiz* quiz() {
    auto* scene = dynamic_cast<kit::GameScene*>(eng::Director::get().runningScene());
    return scene && scene->gameLayer() ? dynamic_cast<verbal::VerbalQuiz*>(scene->gameLayer()->manager()) : nullptr;
}

void OddOneOutGame(benchmark::State& state, bool draw) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qb-bench-oddoneout";
    // Declared outside the benchmark loop, so these add up over every iteration; the ratio at the
    // end divides total play by total CPU time.
    double cpu = 0, dearest = 0;
    int frames = 0, drawCalls = 0, ends = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        drive::Options o;
        o.data = dir.string();
        o.builtAssets = QB_ASSETS_DIR;
        o.seeded = true;
        o.seed = 11;
        drive::Driver d(o);
        // Every command that should count goes through here; the setting and the screenshots call
        // the driver directly and so stay untimed.
        auto send = [&](const std::string& line) {
            const double t0 = processSeconds();
            const std::string reply = d.handle(line);
            const double spent = processSeconds() - t0;
            cpu += spent;
            dearest = std::max(dearest, spent);
            // The comparison adds 0 or 1, so a reply counts as one end however often the text
            // occurs in it.
            ends += reply.find("\"onGameOver\"") != std::string::npos;
        };
        d.handle(R"({"do":"setting","key":"ISPLAYED31","value":true})");
        send(R"({"do":"launch"})");
        send(R"({"do":"startGame","game":31,"skill":9,"name":"x","multiplayer":false})");
        const int before = ends;
        // Stops at the first end reported since this iteration began, or after 7200 frames, two
        // minutes of play, if none comes.
        for (int i = 0; i < 60 * 120 && ends == before; ++i) {
            send(R"({"do":"frames","count":1})");
            ++frames;
            if (draw && frames % 5 == 0) {
                rapidjson::Document r;
                r.Parse(d.handle(R"({"do":"screenshot","path":")" + (dir / "f.png").string() + "\"}").c_str());
                // A reply without the member leaves the maximum as it was, so the counter stays 0
                // when no screenshot reports its draw calls.
                if (r.HasMember("drawCalls"))
                    drawCalls = std::max(drawCalls, r["drawCalls"].GetInt());
            }
            // Half a second into each question, the odd one is tapped.
            verbal::VerbalQuiz* m = quiz();
            // Lets through i = 39, 79, 119 and so on: a tap is tried every 40 frames, two thirds
            // of a second of game time.
            if (!m || i % 40 != 39)
                continue;
            for (const auto& option : m->m_pOptionObjects)
                if (option->text() == m->m_strRightAnswer && option->button()->isEnabled()) {
                    // Taken by value, because the touches run game code that may alter the
                    // options; after both phases the loop is left without touching the option
                    // again.
                    const eng::Vec2 at = option->button()->position();
                    for (const char* phase : {"began", "ended"})
                        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(at.x) +
                             R"(,"y":)" + std::to_string(at.y) + "}");
                    break;
                }
        }
    }
    std::filesystem::remove_all(dir);
    // With 1800 frames and 0.5 s of CPU time this is 30 s over 0.5 s, or 60. The guard avoids
    // dividing by zero when nothing was measured.
    state.counters["timesRealTime"] = cpu > 0 ? double(frames) / 60.0 / cpu : 0;
    state.counters["maxStepMs"] = dearest * 1000;
    state.counters["gameOvers"] = ends;
    if (draw)
        state.counters["maxDrawCalls"] = drawCalls;
}

void OddOneOutGameWithoutDrawing(benchmark::State& state) { OddOneOutGame(state, false); }
void OddOneOutGameDrawCalls(benchmark::State& state) { OddOneOutGame(state, true); }

BENCHMARK(OddOneOutGameWithoutDrawing)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(OddOneOutGameDrawCalls)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
