// Reading Spelling's three files.

#include "games/word/spelling/SPL_Content.h"

#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <algorithm>

namespace quibbet::spelling {

namespace {

// Element 0 the id, 2 the answer type, 3 the words; every other element is a text, in order.
SPL_Item item(const json::Value& v) {
    // A value that is not an array still yields a default item, which the caller adds to the pool,
    // so later items keep the positions they have in the file.
    SPL_Item it;
    if (!v.isArray())
        return it;
    // The texts close up around the special elements: element 1 becomes texts[0] and element 4
    // becomes texts[1]. Element 3 gives at most two options, and none if it is not an array.
    for (size_t i = 0; i < v.size(); ++i) {
        if (i == 0)
            it.id = v[i].asInt();
        else if (i == 2)
            it.answerType = v[i].asInt();
        else if (i == 3)
            for (size_t w = 0; w < v[i].size() && v[i].isArray() && it.options.size() < 2; ++w)
                it.options.push_back(v[i][w].asString());
        else
            it.texts.push_back(v[i].asString());
    }
    return it;
}

// The file's whole text goes to the debug output before it is parsed.
std::optional<json::Document> readFile(const char* file, const char* label) {
    std::optional<std::string> text = eng::files::readPackaged(file);
    if (!text)
        return std::nullopt;
    eng::debugLog("\n %s DATA===  %s\n", label, text->c_str());
    std::optional<json::Document> doc(std::in_place);
    if (!doc->parse(*text, true))
        return std::nullopt;
    return doc;
}

} // namespace

// Stops at the first file that fails, names it in `failed` and drops what was read before it.
// Fields of files not asked for keep their defaults.
std::optional<SPL_Content> SPL_Content::load(std::string* failed, std::initializer_list<File> files) {
    SPL_Content c;
    for (File f : files)
        if (!c.read(f, failed))
            return std::nullopt;
    return c;
}

// Each case checks its document's root before it assigns a field, so a failed read leaves the
// earlier content as it was.
bool SPL_Content::read(File file, std::string* failed) {
    auto fail = [&](const char* name) {
        if (failed)
            *failed = name;
        return false;
    };
    switch (file) {
    case File::Content: {
        auto content = readFile(kContentFile, "CONTENT");
        if (!content || !content->root().isObject())
            return fail(kContentFile);
        // A negative count becomes 0; with no difficulties, poolSizes stays empty.
        lives = std::max(0, (*content)["TotalLifes"].asInt());
        lifeBonus = (*content)["LifeBonus"].intList();
        difficulties = std::max(0, (*content)["TotalDifficulties"].asInt());
        gameTime = (*content)["GameTime"].asInt();
        pools.clear();
        // Pools sit beside the settings in the same object and are told apart by their numeric
        // names. If two names give the same number, the first array is kept.
        for (const auto& [name, value] : content->root().members()) {
            std::optional<int> d = json::memberNumber(name);
            if (!d || !value.isArray() || pools.count(*d))
                continue;
            auto& pool = pools[*d];
            for (size_t i = 0; i < value.size(); ++i)
                pool.push_back(item(value[i]));
        }
        poolSizes.clear();
        // Sizes are stored at difficulty - 1, with 0 for a gap: three difficulties with pools of
        // 10 and 8 for 1 and 3 give {10, 0, 8}. A pool numbered above the total stays in the map
        // but gets no size here.
        for (int d = 1; d <= difficulties; ++d)
            poolSizes.push_back(pools.count(d) ? static_cast<int>(pools[d].size()) : 0);
        return true;
    }
    case File::Segment: {
        auto doc = readFile(kSegmentFile, "SEGMENT");
        if (!doc || !doc->root().isObject())
            return fail(kSegmentFile);
        segments.clear();
        // emplace keeps the first list when a segment number comes twice.
        for (const auto& [name, value] : doc->root().members())
            if (std::optional<int> s = json::memberNumber(name); s && value.isObject())
                segments.emplace(*s, value["Difficulty"].intList());
        return true;
    }
    case File::Score: {
        auto doc = readFile(kScoreFile, "SCORE");
        if (!doc || !doc->root().isArray())
            return fail(kScoreFile);
        points = doc->root().intList();
        return true;
    }
    }
    return false;
}

// An empty pool is reported like a missing one, so a non-null result has at least one item. The
// pointer refers into the map and does not outlast a new read of the content file.
const std::vector<SPL_Item>* SPL_Content::pool(int difficulty) const {
    auto it = pools.find(difficulty);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

// The static empty list lets an unknown segment return a valid reference; callers cannot tell it
// from a segment whose list is empty.
const std::vector<int>& SPL_Content::difficultyList(int segment) const {
    static const std::vector<int> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

} // namespace quibbet::spelling
