// Choosing Spelling rounds.

#include "games/word/spelling/SPL_Round.h"

#include "games/kit/Draw.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

#include <set>

namespace quibbet::spelling {

// Turns a segment's difficulty list into picks, each a difficulty and an index into that
// difficulty's pool. The three factories differ in where the index comes from: read positions, a
// round document or a random draw. Each returns nullopt rather than a round without picks. The
// host's request loads the content, draws at random and leaves the text of document() in a global;
// fromDocument reads the same two keys back.
std::vector<int> SPL_Round::twoPlayerDifficulties(const std::vector<int>& list) {
    return kit::walkList(list, kTwoPlayerQuestions);
}

std::optional<SPL_Round> SPL_Round::fromReadPositions(const SPL_Content& content, int segment,
                                                      progress::ReadPositions positions) {
    SPL_Round r;
    r.segment = segment;
    for (int d : content.difficultyList(segment)) {
        const std::vector<SPL_Item>* pool = content.pool(d);
        if (!pool)
            return std::nullopt;
        int p = positions.position(0, d);
        // A position at or past the pool's end starts over: in a pool of 40 items, 39 stands and
        // 40 becomes 0.
        if (p >= static_cast<int>(pool->size()))
            p = 0;
        r.picks.push_back({d, p});
        // Moves the copy on, so a difficulty listed twice does not read the same position again
        // within this round.
        positions.advance(0, d);
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::optional<SPL_Round> SPL_Round::fromDocument(const SPL_Content& content, const kit::RoundDocument& doc,
                                                 int segment) {
    SPL_Round r;
    r.segment = segment;
    if (std::optional<int> s = doc.firstInt("SegId"); s && !content.difficultyList(*s).empty())
        r.segment = *s;
    const std::vector<int> ds = twoPlayerDifficulties(content.difficultyList(r.segment));
    for (size_t k = 0; k < ds.size(); ++k) {
        const std::vector<SPL_Item>* pool = content.pool(ds[k]);
        if (!pool)
            return std::nullopt;
        const int n = static_cast<int>(pool->size());
        // Entries are matched by question index, so entry k belongs to the k-th difficulty of the
        // walked list.
        std::optional<int> p = doc.entry("ContentData", k, n);
        r.picks.push_back({ds[k], p ? *p : kit::drawPosition(n)});
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::optional<SPL_Round> SPL_Round::atRandom(const SPL_Content& content, int segment, bool skipUnservable) {
    SPL_Round r;
    r.segment = segment;
    std::set<int> used; // content ids of the whole round
    for (int d : twoPlayerDifficulties(content.difficultyList(segment))) {
        const std::vector<SPL_Item>* pool = content.pool(d);
        if (!pool) {
            if (!skipUnservable)
                return std::nullopt;
            continue;
        }
        // Ids are compared, not positions, because the same position in two pools means two
        // different items. An item that sits in two pools counts as used in both.
        const int p = kit::drawUntaken(static_cast<int>(pool->size()),
                                       [&](int q) { return used.count((*pool)[static_cast<size_t>(q)].id) > 0; });
        used.insert((*pool)[static_cast<size_t>(p)].id);
        r.picks.push_back({d, p});
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::string SPL_Round::document() const {
    std::vector<int> positions;
    for (const SPL_Pick& p : picks)
        positions.push_back(p.position);
    json::ObjectBuilder b;
    b.intArray("SegId", {segment});
    // Difficulties are not written. A reader works them out again from the segment's list, so the
    // order of the positions carries meaning.
    b.intArray("ContentData", positions);
    return b.text();
}

progress::ReadPositions::Family readFamily(const SPL_Content& content) {
    return {.positions = 0, .passes = 1, .poolSizes = content.poolSizes};
}

bool createMultiplayerDataForSpellOn(int game, const std::string& text) {
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    using File = SPL_Content::File;
    std::string failed;
    std::optional<SPL_Content> content = SPL_Content::load(&failed, {File::Segment, File::Content});
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    // A segment without a list gives no questions to walk; one whose pools are all missing still names
    // its segment, with fewer positions (none at all) than questions.
    if (content->difficultyList(segment).empty())
        return false;
    std::optional<SPL_Round> round = SPL_Round::atRandom(*content, segment, true);
    // Stands in when no question could be drawn: it has no picks but keeps the segment, and the
    // request still succeeds.
    SPL_Round none;
    none.segment = segment;
    me_estrCurrentMulData = (round ? *round : none).document();
    return true;
}

} // namespace quibbet::spelling
