// The dispatch of two-player round requests to the round creators of the games.

#include "shell/MultiPlayerDataCreator.h"

#include "engine/Platform.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
// The table is a function-local static, so it is built on first use. RoundCreatorRegistration
// objects in other source files may run before this file's own statics are initialised, and a
// plain global could then be used before its construction.
std::array<MultiPlayerDataCreator::Creator, MultiPlayerDataCreator::kLastGame>& table() {
    static std::array<MultiPlayerDataCreator::Creator, MultiPlayerDataCreator::kLastGame> slots;
    return slots;
}
// Guards the index game - kFirstGame: ids 1 to 33 become slots 0 to 32.
bool inTable(int game) {
    return game >= MultiPlayerDataCreator::kFirstGame && game <= MultiPlayerDataCreator::kLastGame;
}
} // namespace

MultiPlayerDataCreator* MultiPlayerDataCreator::m_PtrMultiPlayerDataCreator = nullptr;

MultiPlayerDataCreator* MultiPlayerDataCreator::getInstance() {
    if (!m_PtrMultiPlayerDataCreator) {
        static MultiPlayerDataCreator instance;
        m_PtrMultiPlayerDataCreator = &instance;
    }
    return m_PtrMultiPlayerDataCreator;
}

void MultiPlayerDataCreator::registerCreator(int game, Creator creator) {
    // The ids that have games; the table's other slots stay empty.
    const bool hasGame = (game >= 1 && game <= 9) || game == 11 || (game >= 13 && game <= 18) ||
                         (game >= 21 && game <= 24) || (game >= 31 && game <= 33);
    // Ids 10, 12, 19, 20 and 25 to 30 lie inside the table but are refused here too. An accepted
    // id overwrites whatever creator its slot held.
    if (!inTable(game) || !hasGame) {
        eng::warn("no two-player round slot for game %d", game);
        return;
    }
    table()[size_t(game - kFirstGame)] = std::move(creator);
}

// inTable must be tested first: it keeps an id outside the table from indexing the array.
bool MultiPlayerDataCreator::hasCreator(int game) { return inTable(game) && table()[size_t(game - kFirstGame)]; }

MultiPlayerDataCreator::Creator MultiPlayerDataCreator::creatorFor(int game) {
    return hasCreator(game) ? table()[size_t(game - kFirstGame)] : Creator();
}

MultiPlayerDataCreator::Outcome MultiPlayerDataCreator::getMultiplayerData(int game, std::string text) {
    if (!hasCreator(game))
        return Outcome::NoCreator;
    // The creator may register or replace creators; call a copy.
    Creator creator = table()[size_t(game - kFirstGame)];
    // The creator's bool is the only sign of success; retrieveMultiplayerGameData turns Failed
    // into an empty answer, while NoCreator lets the previous document through.
    return creator(game, std::move(text)) ? Outcome::Composed : Outcome::Failed;
}

std::vector<int> MultiPlayerDataCreator::shuffleForRange(int a, int b, int count) {
    const int lo = std::min(a, b), hi = std::max(a, b);
    (void)eng::random::range(lo, hi); // the first draw is thrown away
    // Computed in long long because the width of a wide int range does not fit in an int.
    const long long available = (long long)hi - lo + 1;
    // A negative count gives an empty list. The upper cap lets the loop below end: for 3 to 5 and
    // a count of 10, only 3 distinct values exist.
    const size_t wanted = size_t(std::clamp<long long>(count, 0, available));
    std::vector<int> result;
    // Draws again whenever a value is already in the list, so the last few values of a nearly
    // exhausted range take the most draws.
    while (result.size() < wanted) {
        int v = eng::random::range(lo, hi);
        if (std::find(result.begin(), result.end(), v) == result.end())
            result.push_back(v);
    }
    return result;
}

void MultiPlayerDataCreator::randomShuffle(const std::vector<int>& input, std::vector<int>& out) {
    const size_t n = input.size();
    if (n == 0)
        return;
    // Positions are shuffled rather than elements, so the input stays untouched and each element
    // is copied once.
    std::vector<size_t> index(n);
    for (size_t i = 0; i < n; ++i)
        index[i] = i;
    // Makes n * n random swaps, 16 for four elements. Both draws may name the same position, which
    // leaves the order as it was.
    for (size_t round = 0; round < n * n; ++round) {
        uint32_t h = eng::random::next32();
        uint32_t m = eng::random::next32();
        std::swap(index[m % n], index[h % n]);
    }
    for (size_t i = 0; i < n; ++i)
        out.push_back(input[index[i]]);
}

std::vector<int> MultiPlayerDataCreator::randomShuffle(const std::vector<int>& input) {
    std::vector<int> out;
    randomShuffle(input, out);
    return out;
}
