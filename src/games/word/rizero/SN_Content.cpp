// Reading RizEro's three files.

#include "games/word/rizero/SN_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

namespace quibbet::rizero {

namespace {

// Element 0 the id, 2 the span; every other element is a text, in order.
SN_Item item(const json::Value& v) {
    SN_Item it;
    // An element that is not an array yields an item with default values instead of being dropped;
    // usable() later turns it down because it has no texts.
    for (size_t i = 0; v.isArray() && i < v.size(); ++i) {
        if (i == 0)
            it.id = v[i].asInt();
        else if (i == 2)
            it.span = v[i].intList();
        else
            it.texts.push_back(v[i].asString());
    }
    return it;
}

} // namespace

bool SN_Item::usable() const {
    if (texts.size() < 3 || texts[0].empty() || span.size() < 2)
        return false;
    // Both ends count: in a sentence of 10 characters the span 3 to 9 passes and 3 to 10 does not.
    // The first two tests rule out a negative end before the cast to size_t could turn it into a
    // huge number.
    return span[0] >= 0 && span[0] <= span[1] && static_cast<size_t>(span[1]) < texts[0].size();
}

std::optional<SN_Content> SN_Content::load(std::string* failed, const std::function<void()>& afterScores) {
    SN_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };

    auto scores = json::readPackaged(kScoreFile, true);
    if (!scores)
        return fail(kScoreFile);
    c.pointsTable = scores->root().isArray();
    c.points = scores->root().intList();
    if (afterScores)
        afterScores();

    auto segments = json::readPackaged(kSegmentFile, true);
    if (!segments || !segments->root().isObject())
        return fail(kSegmentFile);
    // Names that are not numbers and values that are not objects are passed over. When two names
    // give the same number, emplace keeps the first.
    for (const auto& [name, value] : segments->root().members())
        if (std::optional<int> s = json::memberNumber(name); s && value.isObject())
            c.segments.emplace(*s, value["Difficulty"].intList());

    auto content = json::readPackaged(kContentFile, true);
    if (!content || !content->root().isObject())
        return fail(kContentFile);
    c.totalQuestions = (*content)["TotalQuestions"].intList();
    for (const auto& [name, value] : content->root().members()) {
        std::optional<int> d = json::memberNumber(name);
        // The count test keeps the first pool of a number; without it the sentences of a second
        // one would be appended to the first.
        if (!d || !value.isArray() || c.pools.count(*d))
            continue;
        auto& pool = c.pools[*d];
        // Unusable elements are stored too, so a position in the pool stays the element's place in
        // the file's list.
        for (size_t i = 0; i < value.size(); ++i)
            pool.push_back(item(value[i]));
    }
    return c;
}

const std::vector<SN_Item>* SN_Content::pool(int difficulty) const {
    auto it = pools.find(difficulty);
    // An empty pool answers null just as an absent one does, so a caller that gets a pointer has
    // at least one sentence.
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

const std::vector<int>& SN_Content::difficultyList(int segment) const {
    static const std::vector<int> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

int SN_Content::poolSize(int difficulty) const {
    const std::vector<SN_Item>* p = pool(difficulty);
    const int n = p ? static_cast<int>(p->size()) : 0;
    const int total = kit::tableAt(totalQuestions, difficulty - 1);
    // With 50 sentences in the pool, a total of 40 gives 40, while 60 or 0 gives 50.
    return total >= 1 && total <= n ? total : n;
}

} // namespace quibbet::rizero
