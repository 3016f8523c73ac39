// Choosing verbal rounds.

#include "games/verbal/VerbalRound.h"

#include "games/kit/Draw.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"

#include "engine/Platform.h"

#include <algorithm>
#include <set>

namespace quibbet::verbal {

namespace {

// Gives null alike for an unknown type, a level without a pool and an empty pool, so one test in
// the callers covers all three. A pool that is returned holds at least one item, which the draws
// and the reset to position 0 below rely on.
const std::vector<Item>* servablePool(const Content& content, const Code& code) {
    const Family* f = content.family(code.type);
    const std::vector<Item>* pool = f ? f->pool(code.level) : nullptr;
    return pool && !pool->empty() ? pool : nullptr;
}

// Draws positions that keep content ids unique within a type.
struct Taken {
    // Changes only what is printed: a rejected verbal item is still drawn again when this is
    // false, and picture rejections are printed either way.
    bool verbalRejects = true;
    std::set<int> verbal, picture;
    // Two sets, because a verbal and a picture item may carry the same id without being the same
    // question. Every type other than 'V' counts as picture.
    std::set<int>& of(char type) { return type == 'V' ? verbal : picture; }
    void rejected(const Item& item, char type) const {
        if (type != 'V' || verbalRejects)
            eng::debugLog("\nElement found at position : %d", item.id);
    }
    // Draws a position but compares ids, so two positions holding the same id count as one item.
    // The result is not recorded here; the caller must pass it to `take` before the next draw.
    int draw(const std::vector<Item>& pool, char type) {
        std::set<int>& ids = of(type);
        return kit::drawUntaken(
            static_cast<int>(pool.size()), [&](int p) { return ids.count(pool[static_cast<size_t>(p)].id) > 0; },
            [&](int p) { rejected(pool[static_cast<size_t>(p)], type); });
    }
    void take(const std::vector<Item>& pool, char type, int p) { of(type).insert(pool[static_cast<size_t>(p)].id); }
    bool anyUnused(const std::vector<Item>& pool, char type) {
        const std::set<int>& ids = of(type);
        return std::any_of(pool.begin(), pool.end(), [&](const Item& item) { return !ids.count(item.id); });
    }
};

} // namespace

// Repeats the segment's codes in order until the round is full: codes A, B, C give A, B, C, A and
// so on. A segment without codes gives an empty list, and the emptiness test also keeps the modulo
// from dividing by zero.
std::vector<Code> Round::cycle(const Content& content, int segment) {
    const std::vector<Code>& codes = content.codes(segment);
    std::vector<Code> out;
    for (size_t q = 0; !codes.empty() && q < kQuestionsComposed; ++q)
        out.push_back(codes[q % codes.size()]);
    return out;
}

// Works on its own copy of the read positions, so composing a round does not move the caller's on.
// One code without a servable pool gives up the whole round.
std::optional<Round> Round::fromReadPositions(const Content& content, int segment, progress::ReadPositions positions) {
    Round r;
    r.segment = segment;
    for (const Code& code : cycle(content, segment)) {
        const std::vector<Item>* pool = servablePool(content, code);
        if (!pool)
            return std::nullopt;
        const size_t family = code.type == 'V' ? kVerbalFamily : kPictureFamily;
        int p = positions.position(family, code.level);
        // With 10 items, a stored position of 12 restarts at 0 instead of indexing past the end.
        if (p >= static_cast<int>(pool->size()))
            p = 0; // the pool is shorter than its stated length
        r.picks.push_back({code, p});
        // Without this step, a second question of the same type and level would repeat the first
        // one's item.
        positions.advance(family, code.level);
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

void printSegmentLines(const Content& content, int segment, const DebugLines& lines) {
    if (lines.segment)
        eng::debugLog("\n Skill No == %d = %s\n", segment, std::to_string(segment).c_str());
    if (lines.codes && !content.codes(segment).empty())
        eng::debugLog("\n m_iDifficultyArray %lu\n", static_cast<unsigned long>(content.codes(segment).size()));
}

std::optional<Round> Round::fromDocument(const Content& content, const kit::RoundDocument& doc, int segment,
                                         const DebugLines& lines) {
    Round r;
    r.segment = segment;
    // The document's segment replaces the argument only if this content has codes for it;
    // otherwise the round stays on the argument's segment.
    if (std::optional<int> s = doc.lastInt("SegId"); s && !content.codes(*s).empty())
        r.segment = *s;
    printSegmentLines(content, r.segment, lines);
    Taken taken;
    taken.verbalRejects = lines.verbalRejects;
    const std::vector<Code> codes = cycle(content, r.segment);
    for (size_t q = 0; q < codes.size(); ++q) {
        const std::vector<Item>* pool = servablePool(content, codes[q]);
        if (!pool)
            return std::nullopt;
        // The pool differs from question to question, so each entry is read against the size of
        // its own pool.
        std::optional<int> p = doc.entry("Cid", q, static_cast<int>(pool->size()));
        // A repeated id is drawn again while the pool still has one unused; once it has none, the
        // document's repeat stands, so that both players keep the same question.
        if (p && taken.of(codes[q].type).count((*pool)[static_cast<size_t>(*p)].id) &&
            taken.anyUnused(*pool, codes[q].type)) {
            taken.rejected((*pool)[static_cast<size_t>(*p)], codes[q].type);
            p.reset();
        }
        const int pos = p ? *p : taken.draw(*pool, codes[q].type);
        // Positions from the document are recorded like drawn ones, so a later draw avoids them
        // too.
        taken.take(*pool, codes[q].type, pos);
        r.picks.push_back({codes[q], pos});
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

// With `skipUnservable`, a code without a servable pool is left out and the round comes back
// shorter, even with no picks at all; without it, the first such code or an empty result gives
// nothing.
std::optional<Round> Round::atRandom(const Content& content, int segment, bool skipUnservable,
                                     const DebugLines& lines) {
    Round r;
    r.segment = segment;
    printSegmentLines(content, segment, lines);
    Taken taken;
    taken.verbalRejects = lines.verbalRejects;
    for (const Code& code : cycle(content, segment)) {
        const std::vector<Item>* pool = servablePool(content, code);
        if (!pool) {
            if (skipUnservable)
                continue;
            return std::nullopt;
        }
        const int p = taken.draw(*pool, code.type);
        taken.take(*pool, code.type, p);
        r.picks.push_back({code, p});
    }
    if (r.picks.empty() && !skipUnservable)
        return std::nullopt;
    return r;
}

// Writes the positions in question order but not the codes, so a reader has to derive those again
// from the segment with `cycle`.
std::string Round::document() const {
    std::vector<int> positions;
    for (const Pick& p : picks)
        positions.push_back(p.position);
    return kit::segmentAndPositions(segment, positions);
}

// Each family has its own pair of indexes, 0 and 1 for verbal, 2 and 3 for picture, so their
// positions and passes never share a place.
std::vector<progress::ReadPositions::Family> readFamilies(const Content& content) {
    return {{.positions = 0, .passes = 1, .poolSizes = content.verbal.poolSizes},
            {.positions = 2, .passes = 3, .poolSizes = content.picture.poolSizes}};
}

bool createMultiplayerRound(const Scheme& scheme, int game, const std::string& text, const DebugLines& lines) {
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    std::optional<Content> content = Content::load(scheme, &failed, false);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    std::optional<Round> round = Round::atRandom(*content, segment, true, lines);
    if (!round)
        return false;
    // Reached only once a round exists; on a failure the earlier text stays as it was and the
    // caller learns of it from the false result.
    me_estrCurrentMulData = round->document();
    return true;
}

} // namespace quibbet::verbal
