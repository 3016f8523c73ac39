// Zuvara Zud's rounds.

#include "games/focus/zuvarazud/CS_Round.h"

#include "games/kit/Draw.h"
#include "games/kit/Score.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

#include <algorithm>

namespace quibbet::zuvarazud {

namespace {

int poolSize(const CS_Content& c, int d) { return c.poolSize(d); }

} // namespace

progress::ReadPositions::Family readFamily(const CS_Content& content) {
    return {.positions = 0, .passes = 1, .poolSizes = content.poolSizes};
}

// Walks the set's difficulties in order and asks `next` for a position once per board, before the
// board is looked up, so a board left out still uses up a position. An index outside the sets
// gives a round with no levels.
CS_Round CS_Round::compose(const CS_Content& content, int setIndex, const std::function<int(int)>& next) {
    CS_Round r;
    if (setIndex < 0 || setIndex >= static_cast<int>(content.sets.size()))
        return r;
    const CS_Set& set = content.sets[static_cast<size_t>(setIndex)];
    r.setIndex = setIndex;
    r.setId = set.id;
    // Sums every count of the set, whether or not its difficulty is listed or its boards can be
    // shown; only the wrap index uses it.
    int sum = 0;
    for (int n : set.counts)
        sum += n;
    if (!set.difficulties.empty())
        eng::debugLog("\n m_iDifficultyArray::%lu \n", static_cast<unsigned long>(set.difficulties.size()));
    // With difficulties {2, 1} and counts {3, 5}, the first entry plays counts[1], five boards of
    // difficulty 2, and the second plays counts[0], three boards of difficulty 1.
    for (int d : set.difficulties) {
        // An entry plays the d-th count of the set, not the one written beside it.
        const int count = kit::tableAt(set.counts, d - 1);
        const int size = content.poolSize(d);
        // An empty pool adds no level and never calls `next`; the test also keeps the clamp's
        // upper bound from falling below zero.
        for (int k = 0; k < count && size > 0; ++k) {
            // A position past the end of the pool shows the last board instead of failing.
            const int pos = std::clamp(next(d), 0, size - 1);
            // A board that cannot be shown is left out of the round.
            const std::optional<CS_Board> board = content.board(d, pos);
            if (!board)
                continue;
            const CS_Board& b = *board;
            CS_Level level;
            level.data.push_back({b.id});
            level.data.push_back({b.n});
            for (const auto& g : b.groups) {
                level.data.push_back(g);
                level.targetSize = std::max(level.targetSize, static_cast<int>(g.size()));
            }
            level.difficulty = d;
            level.points = kit::tableAt(content.scores, d - 1);
            level.contentId = b.id;
            // The clamped position is kept, so document() writes the one really shown.
            level.poolPosition = pos;
            r.levels.push_back(std::move(level));
        }
    }
    // The fraction is cut off: a sum of 30 gives 20, so after level 29 play goes on from level 20,
    // and a sum of 10 gives 6. If only six levels were built from that 10, index 6 is past the end
    // and becomes 0. A round with no levels also gets 0.
    r.wrapIndex = static_cast<int>(static_cast<double>(sum) / 1.5);
    // A wrap past the end of a shorter list would leave the levels; start again from the first.
    if (r.wrapIndex < 0 || r.wrapIndex >= static_cast<int>(r.levels.size()))
        r.wrapIndex = 0;
    return r;
}

// Reads on in a local copy, so composing a round leaves the stored positions as they were.
CS_Round CS_Round::fromReadPositions(const CS_Content& content, const progress::ReadPositions& read) {
    std::vector<int> copy;
    for (int d = 1; d <= content.difficulties; ++d)
        copy.push_back(read.position(0, d));
    const int setIndex = kit::drawPosition(static_cast<int>(content.sets.size()));
    return compose(content, setIndex, [&](int d) {
        if (d < 1 || d > static_cast<int>(copy.size()))
            return 0;
        int& pos = copy[static_cast<size_t>(d - 1)];
        const int shown = pos;
        // In a pool of five, a stored 3 gives 3, 4, 0, 1. A stored 9 is returned as it is, clamped
        // to 4 by compose, and followed by 0.
        pos = pos < poolSize(content, d) - 1 ? pos + 1 : 0;
        return shown;
    });
}

// The document's positions form one flat list, matched to boards purely by the order in which
// compose asks for them. If the set had to be drawn, they are still used in that order against the
// new set's pools.
CS_Round CS_Round::fromDocument(const CS_Content& content, const kit::RoundDocument& doc) {
    const int sets = static_cast<int>(content.sets.size());
    std::optional<int> setIndex = doc.lastInt("SetId");
    if (!setIndex || *setIndex < 0 || *setIndex >= sets)
        setIndex = kit::drawPosition(sets);
    size_t c = 0;
    return compose(content, *setIndex, [&](int d) {
        // A position is drawn for every board, as when composing; the document's own replaces it, and one
        // that is off the pool or not a position is drawn afresh.
        const int size = poolSize(content, d);
        (void)kit::drawPosition(size);
        // The entry counter moves on even when the entry is rejected, so one bad value does not
        // shift the positions of the boards after it.
        if (const std::optional<int> pos = doc.entry("C_ID", c++, size))
            return *pos;
        return kit::drawPosition(size);
    });
}

CS_Round CS_Round::atRandom(const CS_Content& content) {
    const int setIndex = kit::drawPosition(static_cast<int>(content.sets.size()));
    return compose(content, setIndex, [&](int d) { return kit::drawPosition(poolSize(content, d)); });
}

// SetId holds the index of the set, not its id, because fromDocument uses the value as an index.
std::string CS_Round::document() const {
    std::vector<int> positions;
    for (const CS_Level& l : levels)
        positions.push_back(l.poolPosition);
    json::ObjectBuilder b;
    b.intArray("SetId", {setIndex});
    b.intArray("C_ID", positions);
    return b.text();
}

} // namespace quibbet::zuvarazud

namespace quibbet::zuvarazud {

namespace {
constexpr int kCreatorSteps = 17;
}

// Works on the packaged files directly and sets me_estrCurrentMulData only at the end, so a false
// return leaves its earlier text in place.
bool createMultiplayerDataForDorudUza(int, std::string) {
    auto sets = json::readPackaged(kSetFile, true);
    if (!sets)
        return false;
    int s = 0;
    std::vector<int> difficulties, counts;
    const json::Value root = sets->root();
    if (root.isArray() && root.size() > 0) {
        s = kit::drawPosition(static_cast<int>(root.size()));
        const json::Value set = root[static_cast<size_t>(s)];
        // Starts at 1 because element 0 is not a difficulty entry. An entry [2, 5] adds 2 to the
        // difficulties and 5 to the counts.
        for (size_t e = 1; set.isArray() && e < set.size(); ++e) {
            const std::vector<int> numbers = set[e].intList();
            if (numbers.empty())
                continue;
            difficulties.push_back(numbers[0]);
            counts.insert(counts.end(), numbers.begin() + 1, numbers.end());
        }
        if (!difficulties.empty())
            eng::debugLog("\n m_iDifficultyArray::%lu \n", static_cast<unsigned long>(difficulties.size()));
    }
    auto group = json::readPackaged(kGroupFile, true);
    if (!group)
        return false;
    std::vector<int> positions;
    const int last = static_cast<int>(difficulties.size()) - 1;
    // With ten difficulties the steps visit indexes 0 to 9, then 7, 8, 9, 7, 8, 9, 7; with two
    // they alternate 0, 1. An empty list makes `last` -1, so no step runs and the document is
    // written with no positions.
    for (int step = 0, p = 0; step < kCreatorSteps && last >= 0; ++step) {
        const int v = difficulties[static_cast<size_t>(p)];
        const int n = kit::tableAt(counts, static_cast<long>(v) - 1);
        const json::Value pool = group->root()[std::to_string(v)];
        // A missing or empty pool adds nothing.
        for (int k = 0; k < n && pool.isArray() && pool.size() > 0; ++k)
            positions.push_back(kit::drawPosition(static_cast<int>(pool.size())));
        // Past the end the last three repeat; a shorter list repeats from its first.
        p = p < last ? p + 1 : std::max(0, last - 2);
    }
    json::ObjectBuilder b;
    b.intArray("SetId", {s});
    b.intArray("C_ID", positions);
    me_estrCurrentMulData = b.text();
    return true;
}

} // namespace quibbet::zuvarazud
