#pragma once
/// What the desktop host knows of the games, read from the module's two packaged catalogues: the skills
/// (name, theme colours and the games under each) and the games (name and skill number).

#include "engine/Types.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct SkillEntry {
    int number = 0;
    std::string name;
    // Each colour is empty when the catalogue gives none.
    std::optional<eng::Color3B> primary, light, dark, accent;
    std::vector<int> games; // unlocked, then locked, as listed
};

struct GameEntry {
    int id = 0;
    int skill = 0; // the skill's number
    std::string name;
};

class Catalogue {
public:
    /// Reads both catalogues through the engine's packaged files; what is missing stays empty.
    static Catalogue load();

    const std::vector<SkillEntry>& skills() const { return skills_; }
    /// The game by id when some skill lists it; those are the games that can be played.
    const GameEntry* game(int id) const;
    const SkillEntry* skillOf(int game) const;
    /// Every playable game in list order.
    std::vector<const GameEntry*> playable() const;

private:
    std::vector<SkillEntry> skills_;
    std::map<int, GameEntry> games_;
};

} // namespace desktop
