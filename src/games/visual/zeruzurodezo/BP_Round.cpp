// Choosing Zeruz Urodezo batches.

#include "games/visual/zeruzurodezo/BP_Round.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <set>

namespace quibbet::zeruzurodezo {

namespace {

// The set is drawn from the shared Mersenne Twister, the pyramids and sizes from the quick source.
int drawSet(const BP_Content& content) { return eng::random::range(0, static_cast<int>(content.sets.size()) - 1); }

BP_Question makeQuestion(const BP_Content& content, int level, int position) {
    const BP_Pyramid& p = (*content.pool(level))[static_cast<size_t>(position)];
    BP_Question q;
    q.level = level;
    q.position = position;
    q.contentId = p.id;
    for (int k = 1; k <= p.stacks; ++k)
        q.colourIds[0].push_back(k);
    for (size_t v = 0; v < p.wrongViews.size(); ++v)
        q.colourIds[v + 1].assign(p.wrongViews[v].begin(), p.wrongViews[v].begin() + p.stacks);
    const auto& arrangements = content.stackSizes.at(p.stacks);
    const auto& sizes = arrangements[static_cast<size_t>(kit::drawPosition(static_cast<int>(arrangements.size())))];
    q.stackSizes.assign(sizes.rbegin(), sizes.rend());
    q.points = content.points(level);
    return q;
}

// A pyramid of the level whose id the round has not taken yet, while the pool has one; its id is taken.
int drawFreshPyramid(const BP_Content& content, int level, std::set<int>& used) {
    const auto& pool = *content.pool(level);
    const int p = kit::drawUntaken(static_cast<int>(pool.size()),
                                   [&](int q) { return used.count(pool[static_cast<size_t>(q)].id) > 0; });
    used.insert(pool[static_cast<size_t>(p)].id);
    return p;
}

int poolSize(const BP_Content& content, int level) {
    const auto* pool = content.pool(level);
    return pool ? static_cast<int>(pool->size()) : 0;
}

} // namespace

BP_Batch BP_Batch::fromReadPositions(const BP_Content& content, progress::ReadPositions positions) {
    BP_Batch b;
    b.setPosition = drawSet(content);
    for (int level : content.sets[static_cast<size_t>(b.setPosition)]) {
        b.questions.push_back(makeQuestion(content, level, positions.position(0, level)));
        positions.advance(0, level);
    }
    return b;
}

BP_Batch BP_Batch::fromDocument(const BP_Content& content, const kit::RoundDocument& doc) {
    BP_Batch b;
    // A set is drawn as for a round of our own before the document is read: the draw is spent whether or
    // not the document names a set, and it stands in for a set the document names badly.
    const int drawn = drawSet(content);
    const int sets = static_cast<int>(content.sets.size());
    std::optional<int> s = doc.firstInt("SetsID");
    // An absent set means the first one.
    if (doc.length("SetsID") == 0)
        b.setPosition = 0;
    else
        b.setPosition = s && *s >= 0 && *s < sets ? *s : drawn;
    const std::vector<int>& levels = content.sets[static_cast<size_t>(b.setPosition)];
    for (size_t i = 0; i < levels.size(); ++i) {
        const int n = poolSize(content, levels[i]);
        std::optional<int> p = doc.entry("INDEX", i, n);
        b.questions.push_back(makeQuestion(content, levels[i], p ? *p : kit::drawPosition(n)));
    }
    return b;
}

BP_Batch BP_Batch::atRandom(const BP_Content& content) {
    BP_Batch b;
    b.setPosition = drawSet(content);
    std::set<int> used; // ids taken in this round, whatever their level
    for (int level : content.sets[static_cast<size_t>(b.setPosition)]) {
        const int p = drawFreshPyramid(content, level, used);
        b.questions.push_back(makeQuestion(content, level, p));
    }
    return b;
}

std::string BP_Batch::document() const {
    std::vector<int> positions;
    for (const BP_Question& q : questions)
        positions.push_back(q.position);
    json::ObjectBuilder b;
    b.intArray("SetsID", {setPosition});
    b.intArray("INDEX", positions);
    return b.text();
}

progress::ReadPositions::Family readFamily(const BP_Content& content) {
    return {.positions = 0, .passes = 1, .poolSizes = content.poolSizes, .keepStoredLength = true};
}

bool createMultiplayerDataForBlockPyramid(int, const std::string&) {
    // The host's round names the set and the pyramids only, so only the content and sets files are read:
    // the sizes are drawn on each device when it plays, and the points do not travel. Each file's text is
    // shown as read, whether or not it parses.
    auto readShown = [](const char* file) {
        const std::string text = eng::files::readPackaged(file).value_or("");
        BP_Content::print(text);
        return json::Document(text, true);
    };
    const json::Document content = readShown(kContentFile);
    if (!content.ok()) {
        eng::warn("no round can be composed: %s is missing or damaged", kContentFile);
        return false;
    }
    const json::Document sets = readShown(kSetsFile);
    if (!sets.ok()) {
        eng::warn("no round can be composed: %s is missing or damaged", kSetsFile);
        return false;
    }
    // Sets that are no list give a round of no set and no pyramids.
    std::vector<int> setPosition, positions;
    if (sets.root().isArray() && sets.root().size() > 0) {
        const int k = eng::random::range(0, static_cast<int>(sets.root().size()) - 1);
        setPosition.push_back(k);
        std::set<int> used; // ids taken in this round, whatever their level
        for (int level : sets.root()[static_cast<size_t>(k)][size_t(1)].intList()) {
            // A level without a pool adds nothing.
            const json::Value pool = content.root()[std::to_string(level)];
            if (!pool.isArray() || pool.size() == 0)
                continue;
            auto id = [&](int p) { return pool[static_cast<size_t>(p)][size_t(0)].asInt(); };
            const int p = kit::drawUntaken(static_cast<int>(pool.size()), [&](int q) { return used.count(id(q)) > 0; });
            used.insert(id(p));
            positions.push_back(p);
        }
    }
    json::ObjectBuilder b;
    b.intArray("SetsID", setPosition);
    b.intArray("INDEX", positions);
    me_estrCurrentMulData = b.text();
    return true;
}

} // namespace quibbet::zeruzurodezo
