// Sound effects and vibration on SDL2_mixer and SDL's haptics. Each effect plays on a mixer channel of its own;
// its id carries a serial number so that stopping a finished effect never stops the one that took its channel.
// Without a sound device every call still works, traces what it would have played, and returns ids. Pitch is
// accepted and ignored: the mixer cannot change it. Vibration is traced always and felt where a rumble exists.

#include "engine/Audio.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace eng::audio {

namespace {

constexpr int kChannels = 32;

struct State {
    bool tried = false;  // init ran once
    bool device = false; // a mixer is open
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    std::vector<int> channelIds; // the id of the effect last started on each channel
    int nextId = 1;
};

State& state() {
    static State s;
    return s;
}

// The loaded chunk for a packaged name, or null (reported once) when the file is missing or unreadable.
Mix_Chunk* chunkFor(const std::string& name, const std::string& path) {
    State& s = state();
    if (auto it = s.chunks.find(name); it != s.chunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        warn("sound %s could not be loaded (%s)", name.c_str(), Mix_GetError());
    s.chunks.emplace(name, chunk); // a failed load is remembered, so it is reported once
    return chunk;
}

uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

void init() {
    State& s = state();
    if (s.tried)
        return;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        debugLog("no sound device (%s); playing silently", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        debugLog("no sound device (%s); playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    s.channelIds.assign(kChannels, 0);
    s.device = true;
    // Close the device when the process ends, so that its mixing thread stops before anything is torn down.
    static const bool closeAtExit = std::atexit(shutdown) == 0;
    (void)closeAtExit;
}

void shutdown() {
    State& s = state();
    if (s.device) {
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : s.chunks)
            if (chunk)
                Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s = State{};
}

int playEffect(const std::string& name, bool loop, float /*pitch*/, float pan, float gain) {
    init();
    const std::string path = files::fullPath(name);
    if (path.empty()) {
        reportMissing(name);
        return 0;
    }
    trace()->sound(name);
    State& s = state();
    const int id = s.nextId++;
    if (!s.device)
        return id;
    Mix_Chunk* chunk = chunkFor(name, path);
    if (!chunk)
        return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= int(s.channelIds.size()))
        return 0;
    s.channelIds[size_t(channel)] = id;
    Mix_Volume(channel, int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Full volume on both sides removes the panning effect, which a reused channel may still carry.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, toByte(1 - std::max(p, 0.0f)), toByte(1 + std::min(p, 0.0f)));
    return id;
}

void preloadEffect(const std::string& name) {
    init();
    const std::string path = files::fullPath(name);
    if (path.empty()) {
        reportMissing(name);
        return;
    }
    if (state().device)
        chunkFor(name, path);
}

void stopEffect(int id) {
    State& s = state();
    if (id <= 0 || !s.device)
        return;
    const auto it = std::find(s.channelIds.begin(), s.channelIds.end(), id);
    if (it != s.channelIds.end()) {
        Mix_HaltChannel(int(it - s.channelIds.begin()));
        *it = 0;
    }
}

void stopAllEffects() {
    State& s = state();
    if (s.device) {
        Mix_HaltChannel(-1);
        std::fill(s.channelIds.begin(), s.channelIds.end(), 0);
    }
    trace()->stopSounds();
}

} // namespace eng::audio

namespace eng::device {

void vibrate(float seconds) {
    trace()->vibrate(seconds);
    static SDL_Haptic* const haptic = []() -> SDL_Haptic* {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0)
            return nullptr;
        SDL_Haptic* h = SDL_HapticOpen(0);
        if (h && SDL_HapticRumbleInit(h) != 0) {
            SDL_HapticClose(h);
            h = nullptr;
        }
        return h;
    }();
    if (haptic && seconds > 0)
        SDL_HapticRumblePlay(haptic, 0.75f, Uint32(std::min(seconds, 10.0f) * 1000.0f));
}

} // namespace eng::device
