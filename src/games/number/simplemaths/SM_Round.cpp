// Choosing Zarade Verid's rounds.

#include "games/number/simplemaths/SM_Round.h"

#include "games/kit/Draw.h"
#include "games/kit/RoundDocument.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"

#include "engine/Platform.h"

#include <algorithm>
#include <array>

namespace quibbet::simplemaths {

namespace {

using Entries = std::vector<std::string>;

// Chooses the questions of a round: a list is taken from the segment, each of its entries is
// parsed into an operation and a level, and a position in the matching pool gives the question.
// The shared loop is walk(), and the ways of composing a round differ in the placing function they
// hand it: saved read positions, random draws that avoid used ids, or positions from a received
// document. What document() writes under "DifIndex" and "Cid" is what fromDocument() reads, so the
// two must change together. A segment without lists gives a round with no questions.
const Entries* list(const SM_Content& content, int segment, int index) {
    const auto* lists = content.lists(segment);
    if (!lists || index < 0 || static_cast<size_t>(index) >= lists->size())
        return nullptr;
    return &(*lists)[static_cast<size_t>(index)];
}

// The questions of a list in order, each placed by `place` (operation, level, pool, question number), which
// returns the position to take.
template <class Place>
std::vector<SM_RoundQuestion> walk(const SM_Content& content, const Entries& entries, Place place) {
    std::vector<SM_RoundQuestion> out;
    for (const std::string& e : entries) {
        SM_RoundQuestion q;
        q.code = SM_Code::parse(e);
        q.operation = operationIndex(q.code.letter);
        const std::vector<SM_Question>* pool = content.pool(q.operation, q.code.level);
        // An entry whose operation and level have no pool is dropped, so a round can hold fewer
        // questions than its `entries` count says.
        if (!pool)
            continue;
        // The number passed is the count of questions taken so far, not the entry's index: if the
        // third entry is dropped, the fourth is still placed as number 2. The result is used as an
        // index unchecked, so `place` must return a position inside the pool.
        q.position = place(q.operation, q.code.level, *pool, out.size());
        q.question = (*pool)[static_cast<size_t>(q.position)];
        q.points = content.pointsFor(q.operation, q.code.level);
        out.push_back(std::move(q));
    }
    return out;
}

// Content ids already taken in this round, one list per operation.
struct TakenIds {
    // Holds content ids, not pool positions, and is shared by all levels of an operation, so an id
    // met at one level also counts as taken at another.
    std::array<std::vector<int>, 4> ids;
    bool tellRepeats = false; ///< the round creator names each repeated multiplication id
    bool has(int operation, int id) const {
        const auto& l = ids[static_cast<size_t>(operation)];
        return std::find(l.begin(), l.end(), id) != l.end();
    }
    void add(int operation, int id) { ids[static_cast<size_t>(operation)].push_back(id); }
    bool anyFree(int operation, const std::vector<SM_Question>& pool) const {
        return std::any_of(pool.begin(), pool.end(), [&](const SM_Question& q) { return !has(operation, q.id); });
    }
    // Returns a pool position but records the id found there, so later draws for the same
    // operation see it as taken. The second callback only logs.
    int draw(int operation, const std::vector<SM_Question>& pool) {
        const int p = kit::drawUntaken(
            static_cast<int>(pool.size()), [&](int i) { return has(operation, pool[static_cast<size_t>(i)].id); },
            [&](int i) {
                if (tellRepeats && operation == 2)
                    eng::debugLog("\nElement found at position : %d", pool[static_cast<size_t>(i)].id);
            });
        add(operation, pool[static_cast<size_t>(p)].id);
        return p;
    }
};

// Positions 4, 0 and 7 give "[4,0,7]", and a round without questions gives "[]".
std::string positionsText(const std::vector<SM_RoundQuestion>& questions) {
    std::string out = "[";
    for (size_t i = 0; i < questions.size(); ++i) {
        if (i)
            out += ',';
        out += std::to_string(questions[i].position);
    }
    return out + "]";
}

} // namespace

progress::ReadPositions SM_Round::readPositions(const SM_Content& content) {
    std::vector<progress::ReadPositions::Family> families;
    families.reserve(4);
    // Each operation gets a pair of consecutive numbers next to its pool sizes: 0 and 1 for the
    // first, up to 6 and 7 for the fourth.
    for (int op = 0; op < 4; ++op)
        families.push_back({2 * op, 2 * op + 1, content.poolSizes[static_cast<size_t>(op)]});
    return progress::ReadPositions::read(progress::Document::SimpleMaths, me_eiGame, families);
}

SM_Round SM_Round::singlePlayer(const SM_Content& content, int segment, progress::ReadPositions positions) {
    SM_Round r;
    r.segment = segment;
    const auto* lists = content.lists(segment);
    if (!lists)
        return r;
    r.listIndex = kit::drawPosition(static_cast<int>(lists->size()));
    r.entries = (*lists)[static_cast<size_t>(r.listIndex)].size();
    r.questions = walk(content, (*lists)[static_cast<size_t>(r.listIndex)],
                       [&](int op, int level, const std::vector<SM_Question>& pool, size_t) {
                           const size_t o = static_cast<size_t>(op);
                           int p = positions.position(o, level);
                           // A level past the positions' lists, or a pool longer than the file said, still
                           // gives a question of the pool.
                           if (p < 0 || static_cast<size_t>(p) >= pool.size())
                               p = 0;
                           // Advanced even when the fallback to 0 was used, so that a later entry
                           // of the same operation and level reads on from here. Only this
                           // function's by-value parameter is advanced, not the caller's object
                           // directly.
                           positions.advance(o, level);
                           return p;
                       });
    return r;
}

// Draws both the list and the questions by chance. `tellRepeats` affects logging only, not which
// questions are chosen.
SM_Round SM_Round::atRandom(const SM_Content& content, int segment, bool tellRepeats) {
    SM_Round r;
    r.segment = segment;
    const auto* lists = content.lists(segment);
    if (!lists)
        return r;
    r.listIndex = kit::drawPosition(static_cast<int>(lists->size()));
    r.entries = (*lists)[static_cast<size_t>(r.listIndex)].size();
    TakenIds taken;
    taken.tellRepeats = tellRepeats;
    r.questions = walk(content, (*lists)[static_cast<size_t>(r.listIndex)],
                       [&](int op, int, const std::vector<SM_Question>& pool, size_t) { return taken.draw(op, pool); });
    return r;
}

// Rebuilds a round from its document and fills whatever cannot be used with random draws. Text
// that cannot be read therefore still gives a round, from list 0 with drawn questions.
SM_Round SM_Round::fromDocument(const SM_Content& content, const std::string& text, int segment) {
    SM_Round r;
    const std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text);
    r.segment = segment;
    const auto* lists = content.lists(r.segment);
    if (!lists)
        return r;
    const int n = static_cast<int>(lists->size());
    const std::optional<int> index = doc ? doc->lastInt("DifIndex") : std::nullopt;
    // A missing index means list 0, while one out of range leads to a random list: with 3 lists,
    // no index gives 0 but an index of 3 is replaced by a draw.
    r.listIndex = index.value_or(0);
    if (r.listIndex < 0 || r.listIndex >= n)
        r.listIndex = kit::drawPosition(n);
    r.entries = list(content, r.segment, r.listIndex)->size();
    TakenIds taken;
    r.questions = walk(content, *list(content, r.segment, r.listIndex),
                       [&](int op, int, const std::vector<SM_Question>& pool, size_t i) {
                           // Question number i matches the i-th written position, because dropped
                           // entries add neither a question here nor a position in document(). The
                           // pool size is passed along as the bound for the value.
                           const std::optional<int> c =
                               doc ? doc->entry("Cid", i, static_cast<int>(pool.size())) : std::nullopt;
                           // Once the pool has no unused question left a repeat stands, as it did where the
                           // round was drawn.
                           if (c && (!taken.has(op, pool[static_cast<size_t>(*c)].id) || !taken.anyFree(op, pool))) {
                               // Given positions are recorded too, so that a later draw in this
                               // round avoids their ids.
                               taken.add(op, pool[static_cast<size_t>(*c)].id);
                               return *c;
                           }
                           // Reached when the position is absent, or repeats a used id while the
                           // pool still has a free one.
                           return taken.draw(op, pool);
                       });
    return r;
}

// An empty "Cid" list counts as having no positions, just like unreadable text.
bool SM_Round::hasPositions(const std::string& text) {
    const std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text);
    return doc && doc->length("Cid") > 0;
}

// Segment 2, list 1 and positions 4 and 0 give {"SegId":[2],"DifIndex":[1],"Cid":[4,0]}. The
// single numbers are wrapped in arrays as well.
std::string SM_Round::document() const {
    return R"({"SegId":[)" + std::to_string(segment) + R"(],"DifIndex":[)" + std::to_string(listIndex) + R"(],"Cid":)" +
           positionsText(questions) + "}";
}

// Carries no list index, so fromDocument() would pair these positions with list 0.
std::string SM_Round::positionsDocument() const { return R"({"Cid":)" + positionsText(questions) + "}"; }

// Composes a random round and leaves its document in me_estrCurrentMulData. If the content cannot
// be loaded it returns false and does not touch that global, so the caller must check the result
// before using the text.
bool createMultiplayerGameDataForSimpleMaths(int game, const std::string& text) {
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    const std::optional<SM_Content> content = SM_Content::load(&failed, false);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    SM_Round round = SM_Round::atRandom(*content, segment, true);
    me_estrCurrentMulData = round.document();
    return true;
}

} // namespace quibbet::simplemaths
