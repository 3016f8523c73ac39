/*
 * Reads two packaged JSON files into a list of skills with their colours and games, and answers
 * look-ups on it. The games are read first, because each skill's id list is then cut down to games
 * that have a name. Missing or malformed data never stops the load: a bad file, entry or field
 * becomes an empty default or is left out. The look-ups return pointers into the catalogue's own
 * storage, so they must not outlive it.
 */
#include "Catalogue.h"

#include "engine/Files.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

namespace desktop {

namespace {

constexpr const char* kSkills = "Jsons/Quibbet/Skils/SKILLS.json";
constexpr const char* kGames = "Jsons/Quibbet/Games/GameData.json";

// Accepts a value of any type and gives null for a non-object, so the readers below need no checks
// of their own. The pointer leads into the parsed document and dies with it.
const rapidjson::Value* member(const rapidjson::Value& v, const char* name) {
    if (!v.IsObject())
        return nullptr;
    auto it = v.FindMember(name);
    return it == v.MemberEnd() ? nullptr : &it->value;
}

std::string text(const rapidjson::Value& v, const char* name) {
    const auto* m = member(v, name);
    return m && m->IsString() ? m->GetString() : "";
}

// A number written as a string or with a fraction also gives 0, the same as a missing one.
int integer(const rapidjson::Value& v, const char* name) {
    const auto* m = member(v, name);
    return m && m->IsInt() ? m->GetInt() : 0;
}

// All or nothing: one entry that is not an integer discards the colour. Out-of-range entries are
// clamped, so [300, -5, 20] becomes 255, 0, 20, and entries past the third are ignored.
std::optional<eng::Color3B> colour(const rapidjson::Value& theme, const char* name) {
    const auto* m = member(theme, name);
    if (!m || !m->IsArray() || m->Size() < 3)
        return std::nullopt;
    uint8_t c[3];
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        if (!(*m)[i].IsInt())
            return std::nullopt;
        c[i] = uint8_t(std::clamp((*m)[i].GetInt(), 0, 255));
    }
    return eng::Color3B{c[0], c[1], c[2]};
}

// Keeps the order of first appearance and skips ids already in the output, so a game listed as
// both unlocked and locked appears once.
void appendIds(const rapidjson::Value& entry, const char* name, std::vector<int>& out) {
    const auto* m = member(entry, name);
    if (!m || !m->IsArray())
        return;
    for (const auto& id : m->GetArray())
        if (id.IsInt() && std::find(out.begin(), out.end(), id.GetInt()) == out.end())
            out.push_back(id.GetInt());
}

std::optional<rapidjson::Document> parse(const char* name) {
    auto bytes = eng::files::readPackaged(name);
    if (!bytes)
        return std::nullopt;
    rapidjson::Document d;
    d.Parse(bytes->c_str(), bytes->size());
    if (d.HasParseError() || !d.IsObject())
        return std::nullopt;
    return d;
}

} // namespace

Catalogue Catalogue::load() {
    Catalogue c;
    if (auto games = parse(kGames)) {
        if (const auto* all = member(*games, "GAMES"); all && all->IsObject()) {
            for (const auto& m : all->GetObject()) {
                // A key that does not start with a number turns into 0 and is skipped with the
                // negative ones.
                const int id = std::atoi(m.name.GetString());
                if (id <= 0)
                    continue;
                c.games_[id] = {id, integer(m.value, "SKILL NO"), text(m.value, "NAME")};
            }
        }
    }
    if (auto skills = parse(kSkills)) {
        const int total = integer(*skills, "Total Skills");
        const auto* all = member(*skills, "Skills");
        // Counting up, instead of walking the object, puts the skills in numeric order whatever
        // the file's order. Gaps are passed over, and a missing total reads as 0 and yields no
        // skills.
        for (int n = 1; all && n <= total; ++n) {
            const auto* entry = member(*all, std::to_string(n).c_str());
            if (!entry)
                continue;
            SkillEntry s;
            s.number = n;
            s.name = text(*entry, "SKILL NAME");
            if (const auto* theme = member(*entry, "THEME COLOR")) {
                s.primary = colour(*theme, "PRIMARY COLOR");
                s.light = colour(*theme, "LIGHT PRIMARY COLOR");
                s.dark = colour(*theme, "DARK PRIMARY COLOR");
                s.accent = colour(*theme, "ACCENT COLOR");
            }
            appendIds(*entry, "UNLOCKED GAME IDS", s.games);
            appendIds(*entry, "LOCKED GAME IDS", s.games);
            // A game the games catalogue does not name cannot be offered.
            std::erase_if(s.games, [&](int id) { return !c.games_.count(id) || c.games_[id].name.empty(); });
            if (!s.games.empty())
                c.skills_.push_back(std::move(s));
        }
    }
    return c;
}

// When several skills list the game, the one with the lowest number wins.
const SkillEntry* Catalogue::skillOf(int game) const {
    for (const auto& s : skills_)
        if (std::find(s.games.begin(), s.games.end(), game) != s.games.end())
            return &s;
    return nullptr;
}

// A game that no skill lists is treated as unknown, even if the games file names it.
const GameEntry* Catalogue::game(int id) const {
    if (!skillOf(id))
        return nullptr;
    auto it = games_.find(id);
    return it == games_.end() ? nullptr : &it->second;
}

// Goes skill by skill, so a game shared by two skills comes out twice. The at() finds every id
// because load() has already dropped those missing from games_.
std::vector<const GameEntry*> Catalogue::playable() const {
    std::vector<const GameEntry*> out;
    for (const auto& s : skills_)
        for (int id : s.games)
            out.push_back(&games_.at(id));
    return out;
}

} // namespace desktop
