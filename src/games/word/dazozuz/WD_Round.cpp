// Choosing DazoZuz rounds.

#include "games/word/dazozuz/WD_Round.h"

#include "games/kit/Draw.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

#include <map>
#include <set>

namespace quibbet::dazozuz {

namespace {

// Chooses which pool item each question of a segment will use, and turns such a round into text
// and back. A pick pairs a question with a position in its pool; the positions come from the
// player's read positions, from a round document or from a random draw. For multiplayer, a random
// round is composed and its document stored in a shared global, in the form that fromDocument()
// reads.
void printCount(size_t n) {
    if (n > 0)
        eng::debugLog("\n m_iDifficultyArray %lu\n", static_cast<unsigned long>(n));
}

} // namespace

std::optional<WD_Round> WD_Round::fromReadPositions(const WD_Content& content, int segment,
                                                    const progress::ReadPositions& positions) {
    WD_Round r;
    r.segment = segment;
    const std::vector<WD_Question>& questions = content.questions(segment);
    printCount(questions.size());
    std::map<std::string, int> next; // the game's own copy, by pool
    for (const WD_Question& q : questions) {
        const std::vector<WD_Item>* pool = content.pool(q);
        // One question without a pool voids the whole round; no shorter round is returned.
        if (!pool)
            return std::nullopt;
        const int n = static_cast<int>(pool->size());
        // try_emplace inserts only at a pool's first question, so the stored position is read once
        // per pool and later questions carry on from the running one.
        auto [it, fresh] = next.try_emplace(q.poolName(), 0);
        if (fresh)
            it->second = positions.position(q.synonym() ? kSynonyms : kAntonyms, q.level);
        // A stored position can lie past the end of the pool; with 5 items, position 5 restarts at
        // 0.
        if (it->second >= n)
            it->second = 0;
        r.picks.push_back({q, it->second});
        // Steps on and wraps: in a pool of 3 with stored position 2, two questions get items 2 and
        // 0. The caller's positions aren't changed.
        it->second = it->second + 1 < n ? it->second + 1 : 0;
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::optional<WD_Round> WD_Round::fromDocument(const WD_Content& content, const kit::RoundDocument& doc, int segment) {
    WD_Round r;
    r.segment = segment;
    // The document's segment wins only if the content has questions for it; otherwise the caller's
    // segment stands.
    if (std::optional<int> s = doc.lastInt("SEG_NO"); s && !content.questions(*s).empty())
        r.segment = *s;
    const std::vector<WD_Question>& questions = content.questions(r.segment);
    printCount(questions.size());
    for (size_t i = 0; i < questions.size(); ++i) {
        const std::vector<WD_Item>* pool = content.pool(questions[i]);
        if (!pool)
            return std::nullopt;
        const int n = static_cast<int>(pool->size());
        // Entries are matched to questions by index, so the order of the questions must be the one
        // the document was written with. Where there is no usable entry, a position is drawn at
        // random.
        std::optional<int> p = doc.entry("Index_Num", i, n);
        r.picks.push_back({questions[i], p ? *p : kit::drawPosition(n)});
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::optional<WD_Round> WD_Round::atRandom(const WD_Content& content, int segment, bool skipUnservable) {
    WD_Round r;
    r.segment = segment;
    const std::vector<WD_Question>& questions = content.questions(segment);
    printCount(questions.size());
    std::set<int> used[2]; // item ids already chosen, synonyms and antonyms apart
    for (const WD_Question& q : questions) {
        const std::vector<WD_Item>* pool = content.pool(q);
        if (!pool) {
            if (!skipUnservable)
                return std::nullopt;
            continue;
        }
        std::set<int>& ids = used[q.synonym() ? 0 : 1];
        // Items are compared by id, not position, so one already picked from another pool of the
        // same kind also counts as taken.
        const int k = kit::drawUntaken(static_cast<int>(pool->size()),
                                       [&](int p) { return ids.count((*pool)[static_cast<size_t>(p)].id) > 0; });
        ids.insert((*pool)[static_cast<size_t>(k)].id);
        r.picks.push_back({q, k});
    }
    // With skipping on, an empty round is returned as a result; only the strict mode reports
    // failure.
    if (r.picks.empty() && !skipUnservable)
        return std::nullopt;
    return r;
}

std::string WD_Round::document() const {
    std::vector<int> positions;
    for (const WD_Pick& p : picks)
        positions.push_back(p.position);
    // Segment 3 with picks at 4 and 0 gives Index_Num [4, 0] and SEG_NO [3]; the segment is
    // written as a list of one.
    json::ObjectBuilder b;
    b.intArray("Index_Num", positions);
    b.intArray("SEG_NO", {segment});
    return b.text();
}

std::vector<progress::ReadPositions::Family> readFamilies(const WD_Content& content) {
    // The document's lists: 0 "Similar", 1 "SimilarCounts", 2 "Opposite", 3 "OppositeCounts".
    return {{.positions = 0, .passes = 1, .poolSizes = content.synonymCounts},
            {.positions = 2, .passes = 3, .poolSizes = content.antonymCounts}};
}

// The global is written only at the end, so a failed load returns false and leaves the previous
// document in place.
bool createMultiplayerDataForDazoZuz(int game, const std::string& text) {
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    std::optional<WD_Content> content = WD_Content::load(&failed, false);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    std::optional<WD_Round> round = WD_Round::atRandom(*content, segment, true);
    if (!round)
        return false;
    me_estrCurrentMulData = round->document();
    return true;
}

} // namespace quibbet::dazozuz
