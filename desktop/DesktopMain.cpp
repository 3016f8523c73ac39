// quibbet: the module in a desktop window, standing in for the phone app. It lists the games by skill,
// starts the one picked (or the one named on the command line), answers the module as the app would and
// shows the score when the game is over. The mouse is the finger, Escape the back key, and leaving the
// window (minimised or unfocused) sends the module to the background.

#include "Catalogue.h"
#include "DesktopInterfaceManager.h"
#include "DesktopScreens.h"
#include "HostStore.h"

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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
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

// The window keeps the design space's proportions and takes 90% of the display's height (less when the
// display is too narrow for that).
eng::Size windowSize() {
    const eng::Size d = eng::Window::displaySize();
    const float aspect = eng::Director::kDesignSize.width / eng::Director::kDesignSize.height;
    if (d.width <= 0 || d.height <= 0)
        return {450, 800};
    float h = d.height * 0.9f;
    h = std::min(h, d.width * 0.9f / aspect);
    return {std::round(h * aspect), std::round(h)};
}

void listGames(const desktop::Catalogue& catalogue, std::FILE* out) {
    for (const auto& skill : catalogue.skills()) {
        std::fprintf(out, "  %s\n", skill.name.c_str());
        for (int id : skill.games)
            if (const auto* g = catalogue.game(id))
                std::fprintf(out, "    %2d  %s\n", g->id, g->name.c_str());
    }
}

} // namespace

static int run(int argc, char** argv) {
    CLI::App app{"Quibbet on the desktop: pick a game from the list, or name one to start it at once."};
    int game = 0;
    bool twoPlayer = false, verbose = false;
    std::string data = defaultDataDir();
    std::string frame;
    app.add_option("game", game, "the id of a game to start at once");
    app.add_flag("--two-player", twoPlayer, "two people play the same round in turn (needs a game id)");
    app.add_flag("--verbose", verbose, "show the module's debug lines and every call it makes to the host");
    app.add_option("--data", data, "where settings, progress and scores are kept")->capture_default_str();
    app.add_option("--frame", frame, "window size in pixels, WxH (default: 90% of the display's height)");
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    eng::files::setSearchPaths({((ec ? std::filesystem::path(argv[0]) : exe).parent_path() / "assets").string()});
    const desktop::Catalogue catalogue = desktop::Catalogue::load();
    if (catalogue.skills().empty()) {
        std::fprintf(stderr, "quibbet: the games catalogue is missing from the assets (build the qb_assets target)\n");
        return 1;
    }
    if (game != 0 && !catalogue.game(game)) {
        std::fprintf(stderr, "quibbet: there is no game %d. The games are:\n", game);
        listGames(catalogue, stderr);
        return 2;
    }
    if (twoPlayer && game == 0) {
        std::fprintf(stderr, "quibbet: --two-player needs a game id, such as --two-player 33\n");
        return 2;
    }
    eng::Size size = windowSize();
    if (!frame.empty()) {
        int w = 0, h = 0;
        if (std::sscanf(frame.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "quibbet: --frame takes WxH, such as 450x800\n");
            return 2;
        }
        size = {float(w), float(h)};
    }

    // The module's debug lines are for developers.
    std::FILE* quiet = verbose ? nullptr : std::fopen("/dev/null", "w");
    if (quiet)
        eng::setDebugStream(quiet);

    eng::files::setWritableDir(data);
    eng::settings::open(eng::files::writableDir() + "/settings.json");
    desktop::HostStore store(eng::files::writableDir() + "/desktop-host.json");

    auto window = eng::Window::open(quibbet::kWindowTitle, int(size.width), int(size.height));
    if (!window)
        return 1;
    window->setResizable(false);
    window->focusIsForeground = true;
    auto renderer = eng::Renderer::create();
    if (!renderer) {
        std::fprintf(stderr, "quibbet: no OpenGL ES 2 context could be made\n");
        return 1;
    }
    eng::audio::init();

    bool running = true;
    desktop::DesktopInterfaceManager* host = nullptr;
    desktop::DesktopScreens screens(
        catalogue, [&host](int id) { host->play(id, false); }, [&running] { running = false; });
    desktop::DesktopInterfaceManager manager(catalogue, store, screens, verbose);
    host = &manager;
    if (game)
        manager.setFirstGame(game, twoPlayer);
    InterfaceManagerInstance::getInstance()->setInterfaceManager(&manager);

    window->onLifecycle = [](bool background) {
        if (background)
            quibbet::enterBackground();
        else
            quibbet::enterForeground();
    };

    auto& director = eng::Director::get();
    director.setFrameSize(window->pixelSize());
    quibbet::launch();

    // Fixed steps of 1/60 s whatever the display does; a long stall is dropped, not made up.
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    double owed = 0;
    eng::RenderQueue queue;
    while (running && window->pumpEvents()) {
        auto now = clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        owed = std::min(owed + elapsed, 4.0 * eng::Director::kStep); // a long stall is dropped, not made up
        last = now;
        while (owed >= eng::Director::kStep) {
            director.step();
            owed -= eng::Director::kStep;
        }
        director.setFrameSize(window->pixelSize());
        director.draw(queue);
        screens.drawOverlay(queue, float(elapsed));
        eng::Size px = window->pixelSize();
        renderer->render(queue, int(px.width), int(px.height), {0, 0, 0, 255});
        window->swap();
    }
    director.reset();
    InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
    eng::settings::flush();
    eng::audio::shutdown();
    if (quiet)
        std::fclose(quiet);
    return 0;
}

int main(int argc, char** argv) {
    // Whatever goes wrong past the arguments ends the program with a line saying what, not an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quibbet: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "quibbet: stopped by an unknown error\n");
    }
    return 1;
}
