#pragma once
/// What the desktop host remembers of each game across runs, as the phone app does: how many games were
/// finished, their scores added up, and the module's tracking copy of the game's progress. Kept as JSON in
/// the user's data folder and rewritten whole (a temporary file renamed over) after every change.

#include <cstdint>
#include <map>
#include <string>

namespace desktop {

class HostStore {
public:
    /// Reads the file; a missing or damaged one is an empty store.
    explicit HostStore(std::string path);

    /// Finished games so far: the attempt number of the next one ("0" for a first game).
    int64_t attempts(int game) const;
    /// The mean of the finished games' scores, rounded down; 0 before any.
    int64_t averageScore(int game) const;
    void addScore(int game, int score);

    std::string tracking(int game) const;
    void setTracking(int game, const std::string& json);

private:
    struct Game {
        int64_t attempts = 0, scoreTotal = 0;
        std::string tracking;
    };
    void save() const;
    std::string path_;
    std::map<int, Game> games_;
};

} // namespace desktop
