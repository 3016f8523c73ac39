// Choosing Voroduve Zevev rounds.

#include "games/visual/voroduvezevev/RG_Round.h"

#include "games/kit/Draw.h"
#include "games/kit/Score.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <algorithm>
#include <functional>

namespace quibbet::voroduvezevev {

namespace {

constexpr const char* kSetKey = "SetId";
constexpr const char* kPositionsKey = "Cid";
constexpr size_t kRepeatedEntries = 3; // the last three entries of a set play again and again

int setCount(const RG_Content& c) { return static_cast<int>(c.sets.size()); }

// A set index from the engine's shared generator, as both composers draw it.
int drawSet(const RG_Content& c) {
    // Both bounds belong to the draw, so callers turn an empty set list away first; it would ask
    // for a number from 0 to -1.
    const int r = eng::random::range(0, setCount(c) - 1);
    eng::debugLog("\nrandom Value ->%d", r);
    return r;
}

// The round's frame for set `index`; the questions follow, each at the position `positionOf(level, u)` gives
// (u counts the questions from 0). Nothing, naming the file, when the files cannot make a round of it.
std::optional<RG_Round> build(const RG_Content& content, int index, const std::function<int(int, int)>& positionOf,
                              std::string* failed) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    // This also covers fromDocument, which does not test for an empty file itself and then arrives
    // here with index 0 or -1.
    if (index < 0 || index >= setCount(content))
        return fail(kSetsFile);
    const RG_Set& set = content.sets[static_cast<size_t>(index)];
    RG_Round r;
    r.setIndex = index;
    r.setId = set.id;
    if (!set.levels.empty())
        eng::debugLog("\n t_iDifficultyArray::%lu \n", static_cast<unsigned long>(set.levels.size()));
    // With counts 2, 3, 4, 5, 6 the loop adds the first two and the base is 5. Three entries or
    // fewer leave it at 0. The condition adds to k instead of subtracting from the size, which is
    // unsigned and would wrap on a short list.
    if (set.counts.size() > kRepeatedEntries)
        for (size_t k = 0; k + kRepeatedEntries < set.counts.size(); ++k)
            r.repeatBase += set.counts[k];

    int u = 0;
    for (int level : set.levels) {
        const int count = set.countOf(level);
        eng::debugLog("\nNumOf Quetions ->%d", count);
        // A level that asks for no questions is passed over before its pool is looked at, so a
        // missing pool fails the round only when a question needs it.
        if (count <= 0)
            continue;
        const std::vector<RG_Record>* pool = content.pool(level);
        // Levels count from 1 and the tables from 0. The test below is written as a negated
        // comparison so that a time that is not a number is refused along with zero and negative
        // ones.
        const float seconds = kit::tableAt(content.attemptTimes, static_cast<long>(level) - 1);
        // A question needs a record to show and a time to answer in.
        if (!pool || pool->empty() || !(seconds > 0))
            return fail(kContentFile);
        const int size = static_cast<int>(pool->size());
        // k starts again with each level but u runs through the whole round: with counts 2 and 3
        // the second level's questions have u 2, 3 and 4. That makes u the index into a round
        // document's position list.
        for (int k = 0; k < count; ++k, ++u) {
            RG_Question q;
            q.level = level;
            // The pool is known to hold a record here, so the upper bound is at least 0. A
            // position past the end plays the last record, and the clamped value is the one
            // stored, so document() writes what is really played.
            q.position = std::clamp(positionOf(level, u), 0, size - 1);
            q.record = (*pool)[static_cast<size_t>(q.position)];
            q.points = kit::tableAt(content.scores, static_cast<long>(level) - 1);
            q.attemptTime = seconds;
            r.questions.push_back(std::move(q));
        }
    }
    // A set without levels, or with no positive count, ends here; a round handed back therefore
    // has at least one question.
    if (r.questions.empty())
        return fail(kSetsFile);
    return r;
}

void printLengths(const RG_Round& r) {
    const auto n = static_cast<unsigned long>(r.questions.size());
    if (n == 0)
        return;
    eng::debugLog("\n m_fTimeArray::%lu \n", n);
    eng::debugLog("\n m_vContentIds::%lu \n", n);
    eng::debugLog("\n m_iDifficultyArray::%lu \n", n);
    eng::debugLog("\n m_iScoreArray::%lu \n", n);
}

} // namespace

// The read positions are taken by value, so composing, even when it fails, leaves the caller's
// copy where it was.
std::optional<RG_Round> RG_Round::fromReadPositions(const RG_Content& content, progress::ReadPositions positions,
                                                    std::string* failed) {
    // This has to come before the draw, as the level check below indexes the sets with the drawn
    // number before build can test it.
    if (content.sets.empty()) {
        if (failed)
            *failed = kSetsFile;
        return std::nullopt;
    }
    const int index = drawSet(content);
    // Levels beyond the document's count have no read position to continue.
    for (int level : content.sets[static_cast<size_t>(index)].levels)
        if (level < 1 || level > content.levelCount) {
            if (failed)
                *failed = kContentFile;
            return std::nullopt;
        }
    // The start positions move on within the composition only; the document moves as questions are shown.
    std::optional<RG_Round> r = build(
        content, index,
        [&](int level, int) {
            // The position is read before it moves on, so a level's first question uses the stored
            // position itself and its next question the one that follows. This works because build
            // asks exactly once per question, in play order.
            const int p = positions.position(0, level);
            positions.advance(0, level);
            return p;
        },
        failed);
    if (r)
        printLengths(*r);
    return r;
}

std::optional<RG_Round> RG_Round::fromDocument(const RG_Content& content, const kit::RoundDocument& doc,
                                               std::string* failed) {
    const int sets = setCount(content);
    // Index 0 stands for a document that names no set, and -1 for one that names an unusable set.
    // With 10 sets, a 3 is kept, while a 12 becomes -1 and is replaced by a draw below.
    int index = 0;
    if (doc.length(kSetKey) > 0) {
        std::optional<int> s = doc.lastInt(kSetKey);
        index = s && *s >= 0 && *s < sets ? *s : -1;
    }
    if (index < 0 && sets > 0) {
        index = kit::drawPosition(sets);
        eng::debugLog("\nrandom Value ->%d", index);
    }
    std::optional<RG_Round> r = build(
        content, index,
        [&](int level, int u) {
            // build has already refused an empty pool, so there is a record to draw. Each position
            // is checked by itself: with two entries in the document, questions 0 and 1 use them
            // and question 2 gets a drawn one.
            const int size = content.poolSize(level);
            std::optional<int> p = doc.entry(kPositionsKey, static_cast<size_t>(u), size);
            return p ? *p : kit::drawPosition(size);
        },
        failed);
    if (r)
        printLengths(*r);
    return r;
}

std::optional<RG_Round> RG_Round::atRandom(const RG_Content& content, std::string* failed) {
    if (content.sets.empty()) {
        if (failed)
            *failed = kSetsFile;
        return std::nullopt;
    }
    // Nothing here keeps two questions of the same level from drawing the same record.
    std::optional<RG_Round> r = build(
        content, drawSet(content), [&](int level, int) { return kit::drawPosition(content.poolSize(level)); }, failed);
    if (r)
        printLengths(*r);
    return r;
}

int RG_Round::nextIndex(int q) const {
    // With 20 questions and a repeat base of 5, question 18 leads to 19 and 19 leads to 6. A
    // single question with base 0 gives 1, clamped back to 0. The inner max keeps the clamp's
    // bounds in order when there are no questions at all.
    const int n = static_cast<int>(questions.size());
    if (q < n - 1)
        return q + 1;
    // The round has no last question. A set too short for its repeat base plays its own last one again.
    return std::clamp(repeatBase + 1, 0, std::max(0, n - 1));
}

// The set goes out as its index in the file, not its id, because fromDocument looks it up by
// index. The other device needs the same packaged files to arrive at the same round.
std::string RG_Round::document() const {
    std::vector<int> positions;
    for (const RG_Question& q : questions)
        positions.push_back(q.position);
    json::ObjectBuilder b;
    b.intArray(kSetKey, {setIndex});
    b.intArray(kPositionsKey, positions);
    return b.text();
}

progress::ReadPositions::Family readFamily(const RG_Content& content) {
    std::vector<int> sizes;
    // Every level adds its size, in order and without gaps, because a level is found only by its
    // place: level 1 at index 0.
    for (int level = 1; level <= content.levelCount; ++level)
        sizes.push_back(content.poolSize(level));
    return {.positions = 0, .passes = 1, .poolSizes = sizes};
}

// The result is written only at the end, so a failure leaves me_estrCurrentMulData as it was. A
// sets file whose root is not a filled array still succeeds, with set 0 and no positions.
bool createMultiplayerGameDataForRotatingGrids(int, const std::string&) {
    auto sets = json::readPackaged(kSetsFile, true);
    if (!sets)
        return false;
    int g = 0;
    std::vector<int> levels, counts;
    const json::Value root = sets->root();
    if (root.isArray() && root.size() > 0) {
        g = kit::drawPosition(static_cast<int>(root.size()));
        eng::debugLog("\nrandom Value ->%d", g);
        const json::Value set = root[static_cast<size_t>(g)];
        // Entry 0 of a set is not a level and is skipped. Each later entry gives a level and then
        // its counts, which all go into one list: [1,2] and [2,3] make levels 1, 2 and counts 2,
        // 3. The loop further down looks a count up by level number, not by the entry's place.
        for (size_t e = 1; e < set.size() && set.isArray(); ++e) {
            const std::vector<int> numbers = set[e].intList();
            if (numbers.empty())
                continue;
            levels.push_back(numbers[0]);
            counts.insert(counts.end(), numbers.begin() + 1, numbers.end());
        }
    }
    auto content = json::readPackaged(kContentFile, true);
    if (!content) {
        eng::debugLog(" EXCLUSION DATA===  %s\n", eng::files::readPackaged(kContentFile).value_or("").c_str());
        return false;
    }
    std::vector<int> positions;
    for (int level : levels) {
        // A level beyond the count list asks for nothing, and an empty or missing pool adds nothing.
        const int n = kit::tableAt(counts, static_cast<long>(level) - 1);
        eng::debugLog("\nNumOf Quetions ->%d", n);
        const json::Value pool = content->root()[std::to_string(level)];
        // The pool tests sit in the loop condition, so no draw is ever made from an empty pool.
        for (int k = 0; k < n && pool.isArray() && pool.size() > 0; ++k)
            positions.push_back(kit::drawPosition(static_cast<int>(pool.size())));
    }
    json::ObjectBuilder b;
    b.intArray(kSetKey, {g});
    b.intArray(kPositionsKey, positions);
    me_estrCurrentMulData = b.text();
    return true;
}

} // namespace quibbet::voroduvezevev
