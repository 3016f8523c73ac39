// The settings store: typed values (bool, int, text) kept in memory and saved as one JSON object, written only
// when something changed and only through the atomic writer. The reader is strict: a file that is not an object
// of bools, ints and strings is damaged, said so in one line, and read as an empty store; it is left on disk as
// it is until the store changes, so a file that a newer build wrote is not lost to a quick look by an older one.

#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <atomic>
#include <map>
#include <optional>
#include <variant>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace eng::settings {

namespace {

using Value = std::variant<bool, int, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct State {
    std::string path;
    bool opened = false;
    bool dirty = false;
    Store values;
};

State& state() {
    static State s;
    return s;
}

// Set on the writer thread when a save failed, so that the next flush tries again.
std::atomic<bool> saveFailed{false};

// The store in `text`, or nothing (with the reason) when the text is not a flat object of our three types.
std::optional<Store> parse(const std::string& text, std::string& why) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        why = std::string(rapidjson::GetParseError_En(doc.GetParseError())) + " at byte " +
              std::to_string(doc.GetErrorOffset());
        return std::nullopt;
    }
    if (!doc.IsObject()) {
        why = "not an object";
        return std::nullopt;
    }
    Store store;
    for (const auto& member : doc.GetObject()) {
        std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& v = member.value;
        if (v.IsBool())
            store[key] = v.GetBool();
        else if (v.IsInt())
            store[key] = v.GetInt();
        else if (v.IsString())
            store[key] = std::string(v.GetString(), v.GetStringLength());
        else {
            why = "\"" + key + "\" is neither a bool, an int nor a string";
            return std::nullopt;
        }
    }
    return store;
}

std::string serialise(const Store& store) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : store) {
        writer.Key(key.data(), rapidjson::SizeType(key.size()));
        if (const bool* b = std::get_if<bool>(&value))
            writer.Bool(*b);
        else if (const int* i = std::get_if<int>(&value))
            writer.Int(*i);
        else {
            const auto& s = std::get<std::string>(value);
            writer.String(s.data(), rapidjson::SizeType(s.size()));
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

State& opened() {
    State& s = state();
    if (!s.opened)
        open(files::writableDir() + "/settings.json");
    return s;
}

template <class T> T get(const std::string& key, T fallback) {
    const Store& values = opened().values;
    const auto it = values.find(key);
    if (it == values.end())
        return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

void set(const std::string& key, Value value) {
    State& s = opened();
    auto [it, added] = s.values.try_emplace(key, value);
    if (!added) {
        if (it->second == value)
            return;
        it->second = std::move(value);
    }
    s.dirty = true;
}

} // namespace

void open(const std::string& file) {
    State& s = state();
    s.path = file;
    s.opened = true;
    s.dirty = false;
    s.values.clear();
    if (!files::exists(file))
        return;
    const auto text = files::read(file);
    std::string why = "cannot be read";
    std::optional<Store> store = text ? parse(*text, why) : std::nullopt;
    if (!store) {
        warn("settings file %s is damaged (%s); starting from empty settings", file.c_str(), why.c_str());
        return;
    }
    s.values = std::move(*store);
}

const std::string& path() { return opened().path; }

bool getBool(const std::string& key, bool fallback) { return get<bool>(key, fallback); }
int getInt(const std::string& key, int fallback) { return get<int>(key, fallback); }
std::string getString(const std::string& key, const std::string& fallback) { return get<std::string>(key, fallback); }
bool has(const std::string& key) { return opened().values.count(key) != 0; }

Kind kind(const std::string& key) {
    const auto& values = opened().values;
    auto it = values.find(key);
    if (it == values.end())
        return Kind::None;
    if (std::holds_alternative<bool>(it->second))
        return Kind::Bool;
    return std::holds_alternative<int>(it->second) ? Kind::Int : Kind::Text;
}

void setBool(const std::string& key, bool value) { set(key, value); }
void setInt(const std::string& key, int value) { set(key, value); }
void setString(const std::string& key, const std::string& value) { set(key, value); }

void erase(const std::string& key) {
    State& s = opened();
    if (s.values.erase(key) != 0)
        s.dirty = true;
}

void flush() {
    State& s = state();
    if (saveFailed.exchange(false) && s.opened)
        s.dirty = true;
    if (!s.opened || !s.dirty)
        return;
    // The save is finished on the writer thread. A failed one leaves the store dirty again, to be tried at
    // the next flush; the writer reports it only once.
    s.dirty = false;
    files::writeLater(s.path, serialise(s.values), [](bool ok) {
        if (!ok)
            saveFailed = true;
    });
}

void reset() {
    files::finishWrites();
    saveFailed = false;
    state() = State{};
}

} // namespace eng::settings
