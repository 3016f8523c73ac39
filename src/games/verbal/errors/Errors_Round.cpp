// Choosing rounds of the sentence-error game.

#include "games/verbal/errors/Errors_Round.h"

#include "games/kit/Draw.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"

#include "engine/Platform.h"

#include <set>

namespace quibbet::errors {

// Turns a segment's difficulty list into picks, one pool position for each round, by one of three
// routes: read positions, a round document or a random draw. The routes share this walk over the
// list, so the same segment and content give the same difficulties in the same order. That is why
// document() writes only the segment and positions: fromDocument works the difficulties out again.
// An empty result means the round cannot be composed.
std::vector<int> Errors_Round::difficulties(const std::vector<int>& list, int rounds) {
    return kit::walkList(list, rounds);
}

std::optional<Errors_Round> Errors_Round::fromReadPositions(const Errors_Content& content, int segment,
                                                            progress::ReadPositions positions) {
    Errors_Round r;
    r.segment = segment;
    for (int d : difficulties(content.difficultyList(segment), content.rounds)) {
        const std::vector<Errors_Item>* pool = content.pool(d);
        if (!pool)
            return std::nullopt;
        int p = positions.position(0, d);
        // A position at or past the pool's end starts again at the front: with 40 sentences, 40
        // becomes 0 and 39 stays.
        if (p >= static_cast<int>(pool->size()))
            p = 0;
        r.picks.push_back({d, p});
        // Moves the by-value copy on, so a difficulty that comes up again in this round takes its
        // next sentence.
        positions.advance(0, d);
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::optional<Errors_Round> Errors_Round::fromDocument(const Errors_Content& content, const kit::RoundDocument& doc,
                                                       int segment) {
    Errors_Round r;
    r.segment = segment;
    // The segment must be settled before the difficulties are worked out, since the positions in
    // "Cid" count within the pools of that segment's list.
    if (std::optional<int> s = doc.firstInt("SegId"); s && !content.difficultyList(*s).empty())
        r.segment = *s;
    const std::vector<int> ds = difficulties(content.difficultyList(r.segment), content.rounds);
    for (size_t i = 0; i < ds.size(); ++i) {
        const std::vector<Errors_Item>* pool = content.pool(ds[i]);
        if (!pool)
            return std::nullopt;
        const int n = static_cast<int>(pool->size());
        // Entry i belongs to round i, in the order document() writes them. A bad entry changes
        // only its own round; the others keep their positions.
        std::optional<int> p = doc.entry("Cid", i, n);
        r.picks.push_back({ds[i], p ? *p : kit::drawPosition(n)});
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::optional<Errors_Round> Errors_Round::atRandom(const Errors_Content& content, int segment, bool skipUnservable) {
    Errors_Round r;
    r.segment = segment;
    std::set<int> used; // content ids of every difficulty
    int last = 0;
    for (int d : difficulties(content.difficultyList(segment), content.rounds)) {
        const std::vector<Errors_Item>* pool = content.pool(d);
        if (!pool) {
            if (!skipUnservable)
                return std::nullopt;
            // Keeps the round count whole: if difficulties 1, 9, 2 are asked for, 9 has no pool
            // and the first draw was 12, the second pick is {9, 12}. Before any draw the position
            // is 0.
            r.picks.push_back({d, last});
            continue;
        }
        // The test compares content ids, not positions, because a position counts only within its
        // own pool and says nothing about a sentence in another.
        last = kit::drawUntaken(static_cast<int>(pool->size()),
                                [&](int p) { return used.count((*pool)[static_cast<size_t>(p)].id) > 0; });
        used.insert((*pool)[static_cast<size_t>(last)].id);
        r.picks.push_back({d, last});
    }
    if (r.picks.empty() && !skipUnservable)
        return std::nullopt;
    return r;
}

std::string Errors_Round::document() const {
    std::vector<int> positions;
    for (const Errors_Pick& p : picks)
        positions.push_back(p.position);
    return kit::segmentAndPositions(segment, positions);
}

progress::ReadPositions::Family readFamily(const Errors_Content& content) {
    return {.positions = 0, .passes = 1, .poolSizes = content.poolSizes};
}

bool createMultiplayerDataForErrors(int game, const std::string& text) {
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    std::optional<Errors_Content> content = Errors_Content::load(&failed, false);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    // Passing true lets a difficulty without a pool repeat a position instead of refusing the
    // whole round.
    std::optional<Errors_Round> round = Errors_Round::atRandom(*content, segment, true);
    if (!round)
        return false;
    // Written only on success; when the content fails to load, the global keeps what it held
    // before.
    me_estrCurrentMulData = round->document();
    return true;
}

} // namespace quibbet::errors
