#pragma once
// One row per game for the tests that every game passes alike: its id, its small content folder, and what
// fixes its round on one device.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {

struct GameRow {
    int id;
    std::string fixture; // a content folder, relative to the tests
    /// What fixes the round on one device: the same text on both means the same questions.
    std::function<std::string()> questions;
    /// The game builds its layer, and posts its start event, under the countdown.
    bool startsUnderCountdown = false;
    /// Seconds of play before the clock first runs (a game that opens with a screen of its own).
    float clockStartsAfter = 0;
    /// How far the game's own clock has run, for a game without a time bar.
    std::function<float()> clock = {};
};

/// Every game, in the order the tests run them.
const std::vector<GameRow>& gameRows();

/// How a failing case names its row.
inline void PrintTo(const GameRow& row, std::ostream* os) { *os << "game " << row.id; }

} // namespace gametest
