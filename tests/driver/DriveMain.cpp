// quibbet-drive: the scripted host on standard input and output, one JSON object a line.

#include "driver/Driver.h"

#include "engine/Platform.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

static int run(int argc, char** argv) {
    CLI::App app{"Runs the module under a scripted host: JSON commands in, JSON replies out."};
    quibbet::drive::Options o;
    std::string frame = "640x1136";
    uint32_t seed = 0;
    app.add_option("--data", o.data, "the writable folder")->required();
    app.add_option("--assets", o.assets, "a folder searched before the built assets");
    auto* seedOpt = app.add_option("--seed", seed, "seeds both random sources");
    app.add_option("--frame", frame, "frame size in pixels, WxH");
    app.add_flag("--log-stores", o.logStores, "log every stored file with its new text");
    CLI11_PARSE(app, argc, argv);
    o.seeded = seedOpt->count() > 0;
    o.seed = seed;
    if (std::sscanf(frame.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) {
        std::cerr << "--frame takes WxH, such as 720x1600\n";
        return 2;
    }
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    o.builtAssets = ((ec ? std::filesystem::path(argv[0]) : exe).parent_path() / "assets").string();

    // The module's debug lines go to standard error, so that standard output holds only replies.
    eng::setDebugStream(stderr);
    quibbet::drive::Driver driver(o);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::string reply = driver.handle(line);
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    return 0;
}

int main(int argc, char** argv) {
    // Whatever goes wrong past the arguments ends the program with a line saying what, not an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quibbet-drive: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "quibbet-drive: stopped by an unknown error\n");
    }
    return 1;
}
