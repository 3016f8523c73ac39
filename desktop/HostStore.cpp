/*
 * Keeps finished-game counts, score sums and tracking text by game id in memory and mirrors them
 * to one JSON file. The constructor fills the map from that file, the getters answer from the map
 * alone, and each setter changes the map and then calls save, which writes the whole map out.
 * Whatever the constructor skipped is therefore dropped from the file by the next successful save.
 */
#include "HostStore.h"

#include "engine/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdlib>

namespace desktop {

HostStore::HostStore(std::string path) : path_(std::move(path)) {
    auto bytes = eng::files::read(path_);
    if (!bytes)
        return;
    rapidjson::Document d;
    d.Parse<rapidjson::kParseIterativeFlag>(bytes->c_str(), bytes->size());
    // The order matters: HasMember and the index may be used only once the root is known to be an
    // object.
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("games") || !d["games"].IsObject())
        return;
    for (const auto& m : d["games"].GetObject()) {
        // A key that does not start with a number gives 0 and is skipped below.
        const int id = std::atoi(m.name.GetString());
        if (id <= 0 || !m.value.IsObject())
            continue;
        Game g;
        if (auto it = m.value.FindMember("attempts"); it != m.value.MemberEnd() && it->value.IsInt64())
            g.attempts = it->value.GetInt64();
        if (auto it = m.value.FindMember("scoreTotal"); it != m.value.MemberEnd() && it->value.IsInt64())
            g.scoreTotal = it->value.GetInt64();
        if (auto it = m.value.FindMember("tracking"); it != m.value.MemberEnd() && it->value.IsString())
            g.tracking = it->value.GetString();
        games_[id] = std::move(g);
    }
}

int64_t HostStore::attempts(int game) const {
    auto it = games_.find(game);
    return it == games_.end() ? 0 : it->second.attempts;
}

int64_t HostStore::averageScore(int game) const {
    auto it = games_.find(game);
    // setTracking can create a record with no attempts, so this also guards the division.
    if (it == games_.end() || it->second.attempts <= 0)
        return 0;
    return it->second.scoreTotal / it->second.attempts;
}

void HostStore::addScore(int game, int score) {
    Game& g = games_[game];
    ++g.attempts;
    g.scoreTotal += score;
    save();
}

std::string HostStore::tracking(int game) const {
    auto it = games_.find(game);
    return it == games_.end() ? "" : it->second.tracking;
}

void HostStore::setTracking(int game, const std::string& json) {
    games_[game].tracking = json;
    save();
}

void HostStore::save() const {
    rapidjson::StringBuffer b;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(b);
    w.StartObject();
    w.Key("games");
    w.StartObject();
    for (const auto& [id, g] : games_) {
        w.Key(std::to_string(id).c_str());
        w.StartObject();
        w.Key("attempts");
        w.Int64(g.attempts);
        w.Key("scoreTotal");
        w.Int64(g.scoreTotal);
        w.Key("tracking");
        // The tracking JSON is stored as an escaped string, not as nested objects, and comes back
        // unchanged.
        w.String(g.tracking.c_str(), rapidjson::SizeType(g.tracking.size()));
        w.EndObject();
    }
    w.EndObject();
    w.EndObject();
    eng::files::writeAtomic(path_, std::string_view(b.GetString(), b.GetSize()));
}

} // namespace desktop
