#pragma once
/// The scripted host: runs the real module on the real frame loop without a window or a sound device, on
/// a clock that moves only when told to. It reads one JSON command and answers with one JSON reply, and the
/// C++ tests drive it in-process through the same class.

#include "engine/Platform.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quibbet::drive {

struct Options {
    std::string data;                // the writable folder
    std::vector<std::string> assets; // searched before the built assets
    std::string builtAssets;         // the build's assets folder
    bool seeded = false;
    uint32_t seed = 0;
    int width = 640, height = 1136; // frame size in pixels
    bool logStores = false;         // log each stored file with its new text
};

class Driver : public eng::Trace {
public:
    explicit Driver(Options options);
    ~Driver() override;

    /// One command line in, one reply line out (without the line break).
    std::string handle(const std::string& line);
    /// Runs n steps of 1/60 s, as the command "frames" does (for a caller that times the steps alone).
    void frames(int n);

    // What the host answers when the module asks (Java method name -> text or bool), and what it records.
    void setAnswer(const std::string& method, const std::string& value) { answers_[method] = value; }
    const std::string& answer(const std::string& method) const;
    /// A host call, logged by its Java method name with its arguments as JSON values.
    void recordHostCall(const std::string& method, const std::string& argsJson);

    // eng::Trace
    void sound(const std::string& name) override;
    void stopSounds() override;
    void vibrate(float seconds) override;
    void missing(const std::string& what) override;
    void stored(const std::string& path, std::string_view bytes) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::map<std::string, std::string> answers_;
};

/// The driver being run, for the module's host interface to reach (null when none).
Driver* current();

} // namespace quibbet::drive
