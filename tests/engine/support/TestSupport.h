#pragma once
/// Small fixtures for the engine's service tests: a scratch folder that cleans up after itself, a trace that
/// records what the engine reported, and what a block of code wrote to standard error
/// or to the debug stream.

#include "engine/Platform.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    /// Writes `bytes` to `name` inside the folder, making the folders on the way.
    std::string write(const std::string& name, const std::string& bytes) const;
    /// The names of the entries directly inside `folder` (the whole folder by default), sorted.
    std::vector<std::string> list(const std::string& folder = "") const;

private:
    std::string path_;
};

/// Records the trace while it lives and puts the previous one back afterwards.
class RecordingTrace : public eng::Trace {
public:
    RecordingTrace() : previous_(eng::trace()) { eng::setTrace(this); }
    ~RecordingTrace() override { eng::setTrace(previous_); }

    void sound(const std::string& name) override { add("sound " + name); }
    void stopSounds() override { add("stopSounds"); }
    void vibrate(float seconds) override { add("vibrate " + std::to_string(seconds)); }
    void missing(const std::string& what) override { add("missing " + what); }

    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }

private:
    void add(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }

    eng::Trace* previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

/// "`stem`-N`extension`" with an N new to this process, for names the engine remembers (reported-once files).
std::string freshName(const std::string& stem, const std::string& extension);
/// What `body` wrote to standard error.
std::string stderrOf(const std::function<void()>& body);
/// What `body` wrote to the engine's debug stream, which goes back to its default afterwards.
std::string debugOf(const std::function<void()>& body);
/// The number of lines in `text`.
int lineCount(const std::string& text);

} // namespace testsupport
