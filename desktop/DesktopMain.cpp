// quibbet-desktop: the module in a window, on the same fixed-step frame loop as every host.

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"
#include "engine/Window.h"
#include "shell/Module.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/quibbet";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/quibbet";
    return "quibbet-data";
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quibbet on the desktop."};
    std::string data = defaultDataDir();
    std::string frame = "450x800";
    app.add_option("--data", data, "where settings and progress are kept");
    app.add_option("--frame", frame, "window size in pixels, WxH");
    CLI11_PARSE(app, argc, argv);
    int w = 0, h = 0;
    if (std::sscanf(frame.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
        std::fprintf(stderr, "--frame takes WxH, such as 450x800\n");
        return 2;
    }

    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    eng::files::setSearchPaths({((ec ? std::filesystem::path(argv[0]) : exe).parent_path() / "assets").string()});
    eng::files::setWritableDir(data);
    eng::settings::open(eng::files::writableDir() + "/settings.json");

    auto window = eng::Window::open("Quibbet", w, h);
    if (!window)
        return 1;
    auto renderer = eng::Renderer::create();
    if (!renderer) {
        std::fprintf(stderr, "quibbet: no OpenGL ES 2 context could be made\n");
        return 1;
    }
    eng::audio::init();
    auto& director = eng::Director::get();
    director.setFrameSize(window->pixelSize());
    quibbet::launch();

    // Fixed steps of 1/60 s whatever the display does; a long stall is dropped, not made up.
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    double owed = 0;
    eng::RenderQueue queue;
    while (window->pumpEvents()) {
        auto now = clock::now();
        owed = std::min(owed + std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
        while (owed >= eng::Director::kStep) {
            director.step();
            owed -= eng::Director::kStep;
        }
        director.setFrameSize(window->pixelSize());
        director.draw(queue);
        eng::Size px = window->pixelSize();
        renderer->render(queue, int(px.width), int(px.height), {0, 0, 0, 255});
        window->swap();
    }
    eng::settings::flush();
    eng::audio::shutdown();
    return 0;
}
