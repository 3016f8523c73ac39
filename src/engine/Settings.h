#pragma once
/// The persistent key-value store (bool, int, text). Values live in memory, since games poll them every
/// frame; a changed store is written at most once a step and when the app leaves. A damaged file reads as
/// an empty store.

#include <cstdint>
#include <string>

namespace eng::settings {

/// Loads the store from `path` (replacing what is in memory); a missing file is an empty store.
void open(const std::string& path);
/// The store's file in the writable folder (settings.json); opened on first use when not opened before.
const std::string& path();

bool getBool(const std::string& key, bool fallback = false);
int getInt(const std::string& key, int fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = "");
bool has(const std::string& key);
enum class Kind { None, Bool, Int, Text };
/// What type of value the key holds (None when absent).
Kind kind(const std::string& key);

void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);
void setString(const std::string& key, const std::string& value);
void erase(const std::string& key);

/// Writes the store when it changed since the last write.
void flush();
/// Forgets everything in memory and the path (tests, a fresh process).
void reset();

} // namespace eng::settings
