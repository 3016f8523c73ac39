#pragma once
/// Sound effects. Effects overlap; each play returns an id that can stop it. Without a sound device
/// everything works and nothing is heard.

#include <string>

namespace eng::audio {

/// Opens the device when there is one; harmless to call again.
void init();
void shutdown();
/// Plays a packaged mp3 once (or looping). Returns an id, or 0 when it could not play.
int playEffect(const std::string& name, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
void preloadEffect(const std::string& name);
void stopEffect(int id);
void stopAllEffects();

} // namespace eng::audio

namespace eng::device {

/// Vibrates for a while where the device can.
void vibrate(float seconds);

} // namespace eng::device
