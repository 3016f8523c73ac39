#pragma once
/// Seams through which the hosts and tests see or set what the engine does outside itself: the wall clock,
/// random numbers, debug output and a trace of sounds, vibrations, missing files and stored ones.

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

namespace eng {

/// Where debug lines go: standard output unless a host says otherwise.
void setDebugStream(std::FILE* stream);
/// Printf-style debug line to the debug stream (the module's only log).
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Says once on standard error that a packaged picture, sound, font, frame or text is missing.
void reportMissing(std::string_view what);
/// A problem worth one line on standard error (damaged file, unwritable folder).
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// What the engine did that a host might want to see; the driver logs these. It may be told from any thread
/// (a file found missing by a read that runs ahead of the game, on a thread of its own).
class Trace {
public:
    virtual ~Trace() = default;
    virtual void sound(const std::string& /*name*/) {}
    virtual void stopSounds() {}
    virtual void vibrate(float /*seconds*/) {}
    virtual void missing(const std::string& /*what*/) {}
    /// A stored file has been replaced whole by `bytes`.
    virtual void stored(const std::string& /*path*/, std::string_view /*bytes*/) {}
};
void setTrace(Trace* trace);
Trace* trace();

namespace clock {
/// Microseconds since the epoch: the platform's clock, or one that a host sets.
int64_t nowMicros();
/// Replaces the clock with a fixed time that only `advanceMicros` moves.
void setFixed(int64_t micros);
void advanceMicros(int64_t micros);
void useSystem();
} // namespace clock

namespace random {
/// A uniform 32-bit draw (the platform's quick generator).
uint32_t next32();
/// The shared Mersenne Twister.
std::mt19937& engine();
/// A uniform integer in [lo, hi] from the shared Mersenne Twister.
int range(int lo, int hi);
/// Seeds both sources; by default they are seeded from the platform's random device.
void seed(uint32_t seed);
} // namespace random

} // namespace eng
