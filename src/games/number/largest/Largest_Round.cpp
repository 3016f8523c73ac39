// Choosing Largest rounds.

#include "games/number/largest/Largest_Round.h"

#include "games/kit/Draw.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"
#include "shell/ShufflingClass.h"

#include "engine/Platform.h"

#include <set>

namespace quibbet::largest {

namespace {

// The segment's entries that can be played, each with its option count drawn; nothing (naming the file)
// when the segment has none.
std::optional<std::vector<std::pair<int, int>>> entries(const Largest_Content& content, int segment,
                                                        std::string* failed) {
    // A segment number outside the list ends up like a segment with nothing playable: an empty
    // result and a failure. Entries without counts are skipped, so the n-th question belongs to
    // the n-th playable entry, which need not be the n-th in the segment.
    std::vector<std::pair<int, int>> out; // (level, option count)
    if (segment >= 1 && segment <= static_cast<int>(content.segments.size()))
        for (const Largest_Entry& e : content.segments[static_cast<size_t>(segment - 1)])
            if (!e.counts.empty())
                out.emplace_back(e.level,
                                 e.counts[static_cast<size_t>(kit::drawPosition(static_cast<int>(e.counts.size())))]);
    if (out.empty()) {
        if (failed)
            *failed = kSegmentFile;
        return std::nullopt;
    }
    eng::debugLog("\n m_iDifficultyArray %lu\n", static_cast<unsigned long>(out.size()));
    return out;
}

// Question `level`/`count` on item `position`, showing `shown` (drawn when not given); nothing when the
// content cannot show it.
std::optional<Largest_Question> makeQuestion(const Largest_Content& content, int level, int count, int position,
                                             std::optional<std::vector<int>> shown) {
    // Positions can come from outside, such as saved progress, so they are checked against the
    // pool. Callers give up the whole round when one question cannot be made.
    const std::vector<Largest_Item>* pool = content.pool(level);
    if (!pool || position < 0 || position >= static_cast<int>(pool->size()))
        return std::nullopt;
    const Largest_Item& item = (*pool)[static_cast<size_t>(position)];
    Largest_Question q;
    q.level = level;
    q.position = position;
    q.contentId = item.id;
    q.count = count;
    q.shown = shown ? *shown : chooseShown(static_cast<int>(item.texts.size()), count);
    // Also catches an item with too few texts of its own, since chooseShown() then returns fewer
    // than the count.
    if (q.shown.size() < static_cast<size_t>(kFewestOptions) || q.shown.size() > static_cast<size_t>(kMostOptions))
        return std::nullopt;
    // The indexes are not checked here: chooseShown() stays within the item, and a document's list
    // has to pass showable() first.
    for (int k : q.shown)
        q.texts.push_back(item.texts[static_cast<size_t>(k)]);
    // Points follow the drawn count, not the number shown: an item of 3 texts drawn with count 5
    // shows 3 options and is scored as 5.
    q.points = content.pointsFor(level, count);
    return q;
}

// A document's list of texts for an item of `texts` texts, when every index names one of them and the
// options have places.
bool showable(const std::vector<int>& shown, int texts) {
    if (shown.size() < static_cast<size_t>(kFewestOptions) || shown.size() > static_cast<size_t>(kMostOptions))
        return false;
    for (int k : shown)
        if (k < 0 || k >= texts)
            return false;
    return true;
}

// Lets callers report the content file and return in one statement; entries() names the segment
// file instead.
std::optional<Largest_Round> failWith(std::string* failed) {
    if (failed)
        *failed = kContentFile;
    return std::nullopt;
}

} // namespace

// With 6 texts and a count of 4, `left` lies between -1 and 4. If it is 2, the shuffle yields the
// other five indexes and the loop drops one more; if it is -1, all six come back and the loop
// drops two.
std::vector<int> chooseShown(int texts, int count) {
    std::vector<int> shown;
    if (texts > count) {
        const int left = kit::drawPosition(texts) - 1; // -1 leaves none out
        shown = ShufflingClass::getInstance()->shuffleForRangeWithExclusionNum(0, texts - 1, left);
    } else {
        // Never past the item: an item of three or four texts shows those it has.
        for (int k = 0; k < std::min(texts, kMostOptions); ++k)
            shown.push_back(k);
    }
    // Only the shuffled branch can still be over the count here. Each pass leaves out the current
    // first index and shuffles the rest, so the indexes stay distinct.
    while (static_cast<int>(shown.size()) > count && !shown.empty())
        shown = ShufflingClass::getInstance()->shuffleArrayWithExclusionNum(shown, shown.front());
    return shown;
}

std::optional<Largest_Round> Largest_Round::fromReadPositions(const Largest_Content& content, int segment,
                                                              progress::ReadPositions positions, std::string* failed) {
    auto es = entries(content, segment, failed);
    if (!es)
        return std::nullopt;
    Largest_Round r;
    r.segment = segment;
    for (const auto& [level, count] : *es) {
        std::optional<Largest_Question> q = makeQuestion(content, level, count, positions.position(0, level), {});
        if (!q)
            return failWith(failed);
        r.questions.push_back(std::move(*q));
        // Moves the working copy on, so a later question of the same level takes the next item
        // instead of repeating this one.
        positions.advance(0, level);
    }
    return r;
}

std::optional<Largest_Round> Largest_Round::fromDocument(const Largest_Content& content, const kit::RoundDocument& doc,
                                                         std::string* failed) {
    // A document without a segment, or with one this content does not have, plays segment 1.
    int segment = doc.firstInt("SEG_NO").value_or(1);
    if (segment < 1 || segment > static_cast<int>(content.segments.size()))
        segment = 1;
    auto es = entries(content, segment, failed);
    if (!es)
        return std::nullopt;
    Largest_Round r;
    r.segment = segment;
    // Row i of the document is matched with playable entry i, the same order in which document()
    // writes the questions.
    for (size_t i = 0; i < es->size(); ++i) {
        const auto [level, count] = (*es)[i];
        const std::vector<Largest_Item>* pool = content.pool(level);
        if (!pool)
            return failWith(failed);
        const int n = static_cast<int>(pool->size());
        // The pool size is passed as the limit, so a position the pool does not have counts as not
        // given and one is drawn.
        const std::optional<int> given = doc.entry("Index_no", i, n);
        const int position = given ? *given : kit::drawPosition(n);
        std::optional<std::vector<int>> shown = doc.intRow("Options", i);
        const int texts = static_cast<int>((*pool)[static_cast<size_t>(position)].texts.size());
        // One bad index discards the whole list: for an item of 4 texts, [0,2,4] fails on the 4,
        // and makeQuestion() then draws all the texts anew.
        if (shown && !showable(*shown, texts))
            shown.reset();
        std::optional<Largest_Question> q = makeQuestion(content, level, count, position, shown);
        if (!q)
            return failWith(failed);
        r.questions.push_back(std::move(*q));
    }
    return r;
}

std::optional<Largest_Round> Largest_Round::atRandom(const Largest_Content& content, int segment, std::string* failed) {
    auto es = entries(content, segment, failed);
    if (!es)
        return std::nullopt;
    Largest_Round r;
    r.segment = segment;
    // Every item is drawn before any question's texts are, so that one seed gives one round.
    std::set<int> used; // content ids taken, whatever their level
    std::vector<int> positions;
    for (const auto& [level, count] : *es) {
        const std::vector<Largest_Item>* pool = content.pool(level);
        if (!pool)
            return failWith(failed);
        // Items are compared by content id, not by position, because the same id may turn up in
        // the pools of different levels.
        const int position = kit::drawUntaken(
            static_cast<int>(pool->size()), [&](int p) { return used.count((*pool)[static_cast<size_t>(p)].id) > 0; });
        used.insert((*pool)[static_cast<size_t>(position)].id);
        positions.push_back(position);
    }
    // The counts in `es` and the positions were filled in the same order, so index i joins the two
    // halves of one question.
    for (size_t i = 0; i < es->size(); ++i) {
        const auto [level, count] = (*es)[i];
        std::optional<Largest_Question> q = makeQuestion(content, level, count, positions[i], {});
        if (!q)
            return failWith(failed);
        r.questions.push_back(std::move(*q));
    }
    return r;
}

// The drawn option counts are not written, so a reader draws its own from the segment; the texts
// shown are fixed by their indexes.
std::string Largest_Round::document() const {
    std::vector<int> positions;
    std::vector<std::vector<int>> options;
    for (const Largest_Question& q : questions) {
        positions.push_back(q.position);
        options.push_back(q.shown);
    }
    json::ObjectBuilder b;
    b.intArray("SEG_NO", {segment});
    b.intArray("Index_no", positions);
    b.intArrays("Options", options);
    return b.text();
}

// The only family handed to ReadPositions::read(), hence the 0 passed to position() and advance()
// for this game.
progress::ReadPositions::Family readFamily(const Largest_Content& content) {
    return {.positions = 0, .passes = 1, .poolSizes = content.poolSizes};
}

bool createMultiplayerDataForLargest(int game, const std::string& text) {
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    // The document names items and texts only: the points and the value table are not read.
    std::optional<Largest_Content> content = Largest_Content::load(&failed, false);
    // When loading fails, `failed` already names the file and no draw is attempted; the warning
    // below covers both failures.
    std::optional<Largest_Round> round = content ? Largest_Round::atRandom(*content, segment, &failed) : std::nullopt;
    if (!round) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    // Only the text outlives this function. The questions, whose points were never loaded, are
    // dropped with the round. On failure the earlier text stays as it was.
    me_estrCurrentMulData = round->document();
    return true;
}

} // namespace quibbet::largest
