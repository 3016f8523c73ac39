// The engine's seams to the world outside it: the one debug log, warnings and missing-file reports on standard
// error, the trace that hosts watch, the wall clock (the system's, or a fixed one that a host moves), and the two
// random sources. The quick 32-bit source is a xoshiro128** of our own; the other is the shared mt19937 that
// game code draws ranges from. Both start from the platform's random device unless a host seeds them.

#include "engine/Platform.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <mutex>
#include <set>
#include <utility>

namespace eng {

namespace {

std::atomic<std::FILE*> debugStream{nullptr};

// Prints one line: the formatted text and a newline unless it already ends with one.
void printLine(std::FILE* out, const char* prefix, const char* format, va_list args) {
    char small[512];
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    std::string large;
    const char* text = small;
    if (n >= int(sizeof small)) {
        large.resize(size_t(n) + 1);
        std::vsnprintf(large.data(), large.size(), format, again);
        text = large.c_str();
    }
    va_end(again);
    if (n < 0)
        return;
    const bool newline = n > 0 && text[n - 1] == '\n';
    std::fprintf(out, "%s%s%s", prefix, text, newline ? "" : "\n");
    std::fflush(out);
}

Trace nullTrace;
std::atomic<Trace*> currentTrace{&nullTrace};

std::mutex missingMutex;
std::set<std::string, std::less<>> reported;

} // namespace

void setDebugStream(std::FILE* stream) { debugStream = stream; }

void debugLog(const char* format, ...) {
    std::FILE* out = debugStream.load();
    va_list args;
    va_start(args, format);
    printLine(out ? out : stdout, "", format, args);
    va_end(args);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    printLine(stderr, "quibbet: ", format, args);
    va_end(args);
}

void reportMissing(std::string_view what) {
    const std::string name(what);
    bool first = false;
    {
        std::lock_guard lock(missingMutex);
        first = reported.insert(name).second;
    }
    if (first)
        warn("missing: %s", name.c_str());
    trace()->missing(name);
}

void setTrace(Trace* t) { currentTrace = t ? t : &nullTrace; }
Trace* trace() { return currentTrace.load(); }

namespace clock {

namespace {
std::atomic<bool> fixed{false};
std::atomic<int64_t> fixedMicros{0};
} // namespace

int64_t nowMicros() {
    if (fixed)
        return fixedMicros;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void setFixed(int64_t micros) {
    fixedMicros = micros;
    fixed = true;
}

void advanceMicros(int64_t micros) { fixedMicros += micros; }

void useSystem() { fixed = false; }

} // namespace clock

namespace random {

namespace {

// xoshiro128**: four words of state, seeded through splitmix32 so that any seed (0 too) gives a good state.
struct Quick {
    uint32_t s[4];

    void seed(uint32_t value) {
        for (uint32_t& word : s) {
            value += 0x9e3779b9u;
            uint32_t z = value;
            z = (z ^ (z >> 16)) * 0x85ebca6bu;
            z = (z ^ (z >> 13)) * 0xc2b2ae35u;
            word = z ^ (z >> 16);
        }
    }

    static uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    uint32_t next() {
        const uint32_t result = rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 11);
        return result;
    }
};

struct Sources {
    Quick quick;
    std::mt19937 twister;

    Sources() {
        std::random_device device;
        quick.seed(device());
        twister.seed(device());
    }
};

// Game code draws from the main thread only; the sources are not locked.
Sources& sources() {
    static Sources s;
    return s;
}

} // namespace

uint32_t next32() { return sources().quick.next(); }

std::mt19937& engine() { return sources().twister; }

int range(int lo, int hi) {
    if (hi < lo)
        std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine());
}

void seed(uint32_t value) {
    sources().quick.seed(value);
    sources().twister.seed(value);
}

} // namespace random

} // namespace eng
