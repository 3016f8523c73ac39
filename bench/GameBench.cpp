// One row per game, from one whole game played by a simple player on the shipped content:
//
// - stepMedianUs, stepP99Us, stepWorstMs: the CPU time (of the thread that steps and draws) of one step and
//   of building its frame's render queue, before any GL call; the worst counts the start of the game too,
//   loading included, since that is what can hold up a frame;
// - drawCalls: the most draw calls of any frame drawn;
// - frameRatio: the median time of a whole frame (step, render queue, GL, waiting for the frame to be drawn)
//   over the median time of a frame that only clears and draws two full-screen quads, measured just before
//   the game in the same process;
// - peakMB: the peak resident size of the scripted host (`quibbet-drive`, no GL) playing the same game in a
//   process of its own, read just before it ends;
// - seconds: how long the game lasted, in game time.
//
// The player taps one of the enabled buttons below the heads-up layer every 0.75 s, round and round, so that
// every game gets answers, right and wrong, until it ends. When no button is enabled it taps the middle of
// the play area, which is how the games without buttons go on (a tap to continue, a tap in time). The game
// is played three times from the same seed: once to time the steps, once drawing every sixth frame with GL
// (when the machine has it), and once in the scripted host's own process.

#include "driver/Driver.h"

#include "engine/Director.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Window.h"
#include "games/GameTable.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace drive = quibbet::drive;

constexpr int kGames[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32, 33};
constexpr int kTapEvery = 45;           // steps
constexpr int kDrawEvery = 6;           // steps
constexpr int kMaxSteps = 60 * 60 * 10; // ten minutes of play at the most
constexpr float kHudTop = 1136 - 110;   // buttons above this belong to the heads-up layer
constexpr std::pair<float, float> kMiddle{320, 520};
constexpr int kWidth = 640, kHeight = 1136;

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double percentile99(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
}

/// How the player reaches a host: a command line in, a reply out; one step; the game's start.
struct Seat {
    std::function<std::string(const std::string&)> command;
    std::function<std::string()> step; // the reply that carries the step's host calls
    std::function<std::string(const std::string&)> start;
};

/// Plays one whole game; returns the steps played.
int playGame(int game, const Seat& seat) {
    seat.command(R"({"do":"setting","key":"ISPLAYED)" + std::to_string(game) + R"(","value":true})");
    seat.command(R"({"do":"launch"})");
    seat.start(R"({"do":"startGame","game":)" + std::to_string(game) + R"(,"skill":1,"name":"x","multiplayer":false})");
    int turn = 0, steps = 0;
    for (int i = 0; i < kMaxSteps; ++i) {
        ++steps;
        if (seat.step().find("\"onGameOver\"") != std::string::npos)
            break;
        if (i % kTapEvery != kTapEvery - 1)
            continue;
        rapidjson::Document look;
        look.Parse(seat.command(R"({"do":"look"})").c_str());
        std::vector<std::pair<float, float>> buttons;
        for (const auto& n : look["nodes"].GetArray())
            if (std::string(n["kind"].GetString()) == "button" && n["enabled"].GetBool() && n["y"].GetFloat() < kHudTop)
                buttons.emplace_back(n["x"].GetFloat(), n["y"].GetFloat());
        if (buttons.empty())
            buttons.emplace_back(kMiddle);
        const auto [x, y] = buttons[size_t(turn++) % buttons.size()];
        for (const char* phase : {"began", "ended"})
            seat.command(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(x) +
                         R"(,"y":)" + std::to_string(y) + "}");
    }
    return steps;
}

/// The drawing side of a row: an offscreen GL context when the machine has one.
struct Gl {
    std::unique_ptr<eng::Window> window = eng::Window::offscreen(kWidth, kHeight);
    std::unique_ptr<eng::Renderer> renderer = window ? eng::Renderer::create() : nullptr;

    /// Median wall time of a frame that clears and draws two full-screen quads of one picture.
    double plainFrame() const {
        eng::Pixels px{64, 64, {}};
        px.rgba.assign(size_t(64 * 64 * 4), uint8_t(200));
        auto picture = eng::make<eng::Texture>("bench-plain", std::move(px));
        eng::RenderQueue q;
        q.setPixelScale(1, 1);
        const float w = kWidth, h = kHeight;
        const eng::Vertex v[4] = {{0, 0, 0, 1, 255, 255, 255, 255},
                                  {w, 0, 1, 1, 255, 255, 255, 255},
                                  {w, h, 1, 0, 255, 255, 255, 255},
                                  {0, h, 0, 0, 255, 255, 255, 255}};
        q.quad(picture.get(), v);
        q.quad(picture.get(), v);
        std::vector<double> times;
        for (int i = 0; i < 200; ++i) {
            const double t0 = wallSeconds();
            renderer->render(q, kWidth, kHeight, {0, 0, 0, 255});
            renderer->finish();
            if (i >= 20) // the first frames upload the picture
                times.push_back(wallSeconds() - t0);
        }
        return median(times);
    }
};

/// The peak resident size in MB of `quibbet-drive` playing the game, or -1 when it cannot be run.
double peakMegabytes(int game, const std::filesystem::path& dir) {
    std::error_code ec;
    const auto drive = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "quibbet-drive";
    if (ec || !std::filesystem::exists(drive))
        return -1;
    std::filesystem::remove_all(dir);
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return -1;
    const std::string data = dir.string();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        for (int fd : {in[0], in[1], out[0], out[1], null})
            close(fd);
        execl(drive.c_str(), "quibbet-drive", "--data", data.c_str(), "--seed", "7", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    std::FILE* to = fdopen(in[1], "w");
    std::FILE* from = fdopen(out[0], "r");
    std::string buffer;
    auto command = [&](const std::string& line) {
        std::fputs(line.c_str(), to);
        std::fputc('\n', to);
        std::fflush(to);
        buffer.clear();
        for (int c; (c = std::fgetc(from)) != EOF && c != '\n';)
            buffer.push_back(char(c));
        return buffer;
    };
    Seat seat{command, [&] { return command(R"({"do":"frames","count":1})"); }, command};
    playGame(game, seat);
    // The high-water mark of the program's own memory (a child's rusage would also count what it shared with
    // this process before it started the program).
    double peak = -1;
    if (std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (long kb = 0; std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
                peak = double(kb) / 1024.0;
        std::fclose(status);
    }
    std::fclose(to);
    std::fclose(from);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return peak;
}

/// One whole game in this process: with `gl`, every sixth frame is drawn and timed whole; without it the
/// steps are timed.
struct Pass {
    std::vector<double> steps, frames;
    double worst = 0;
    int drawCalls = 0, played = 0;
};

Pass playHere(int game, const std::filesystem::path& dir, Gl* gl) {
    Pass pass;
    std::filesystem::remove_all(dir);
    drive::Options o;
    o.data = dir.string();
    o.builtAssets = QB_ASSETS_DIR;
    o.seeded = true;
    o.seed = 7;
    o.width = kWidth;
    o.height = kHeight;
    drive::Driver d(o);
    eng::RenderQueue queue;
    int n = 0;
    Seat seat;
    seat.command = [&](const std::string& line) { return d.handle(line); };
    seat.start = [&](const std::string& line) {
        const double t0 = threadSeconds();
        std::string reply = d.handle(line);
        pass.worst = std::max(pass.worst, threadSeconds() - t0);
        return reply;
    };
    seat.step = [&] {
        const double w0 = wallSeconds(), t0 = threadSeconds();
        d.frames(1);
        eng::Director::get().draw(queue);
        const double cpu = threadSeconds() - t0;
        pass.steps.push_back(cpu);
        pass.worst = std::max(pass.worst, cpu);
        if (gl && ++n % kDrawEvery == 0) {
            gl->window->makeCurrent();
            gl->renderer->render(queue, kWidth, kHeight, {0, 0, 0, 255});
            gl->renderer->finish();
            pass.frames.push_back(wallSeconds() - w0);
            pass.drawCalls = std::max(pass.drawCalls, gl->renderer->drawCalls());
        }
        // The step's host calls come with the next reply.
        return d.handle(R"({"do":"frames","count":0})");
    };
    pass.played = playGame(game, seat);
    return pass;
}

void PlayGame(benchmark::State& state, int game) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qb-bench-game-" + std::to_string(game));
    Gl gl;
    Pass timed, drawn;
    double plain = 0;
    for (auto _ : state) {
        // The steps are timed in a game of their own, so that no GL work on this thread disturbs them; the
        // same seed and player play the same game again with drawing.
        timed = playHere(game, dir, nullptr);
        if (gl.renderer) {
            plain = gl.plainFrame();
            drawn = playHere(game, dir, &gl);
        }
    }
    if (gl.renderer && drawn.played != timed.played)
        state.SetLabel("the drawn game went otherwise");
    state.counters["stepMedianUs"] = median(timed.steps) * 1e6;
    state.counters["stepP99Us"] = percentile99(timed.steps) * 1e6;
    state.counters["stepWorstMs"] = timed.worst * 1e3;
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["frameRatio"] = plain > 0 ? median(drawn.frames) / plain : 0;
    state.counters["seconds"] = double(timed.played) / 60.0;
    state.counters["peakMB"] = peakMegabytes(game, dir);
    std::filesystem::remove_all(dir);
}

} // namespace

// One row per game that the build has a scene for; called from main, once every game has registered.
void registerGameBenchmarks() {
    for (int game : kGames) {
        if (!quibbet::games::hasScene(quibbet::games::sceneName(game)))
            continue;
        benchmark::RegisterBenchmark(("Game/" + std::to_string(game)).c_str(),
                                     [game](benchmark::State& s) { PlayGame(s, game); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}
