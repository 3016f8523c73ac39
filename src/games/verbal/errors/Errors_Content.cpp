// Reading the sentence-error game's three files.

#include "games/verbal/errors/Errors_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include <algorithm>

namespace quibbet::errors {

namespace {

// Turns the three packaged JSON files into plain vectors and maps. `load` calls `read` once per
// file and gives up at the first failure; a composer may call `read` itself in another order.
// Number-named members become the pools and the segment lists, which `pool`, `difficultyList` and
// `basePoints` then look up by difficulty or segment. `read` appends to `bonus` and `poolSizes`,
// so one content object must take each file only once.
Errors_Item item(const json::Value& v) {
    Errors_Item it;
    if (!v.isArray() || v.size() < 4)
        return it;
    it.id = v[0].asInt();
    it.sentence = v[2].asString();
    const json::Value& options = v[3];
    for (size_t i = 0; options.isArray() && i < options.size(); ++i)
        if (options[i].isString())
            it.options.push_back(options[i].asString());
    return it;
}

} // namespace

std::optional<Errors_Content> Errors_Content::load(std::string* failed, bool withScores) {
    Errors_Content c;
    for (File file : {File::Score, File::Content, File::Segment}) {
        if (file == File::Score && !withScores)
            continue;
        if (!c.read(file)) {
            if (failed)
                *failed = fileName(file);
            return std::nullopt;
        }
    }
    return c;
}

const char* Errors_Content::fileName(File file) {
    switch (file) {
    case File::Score:
        return kScoreFile;
    case File::Content:
        return kContentFile;
    case File::Segment:
        break;
    }
    return kSegmentFile;
}

bool Errors_Content::read(File file) {
    auto doc = json::readPackaged(fileName(file), true);
    // This test comes before any field is touched, so a failed read leaves the content as it was.
    if (!doc || !doc->root().isObject())
        return false;
    switch (file) {
    case File::Score: {
        points = (*doc)["Score"].intList();
        const json::Value& row = (*doc)["Bonus"];
        for (size_t i = 0; row.isArray() && i < row.size(); ++i)
            bonus.push_back(static_cast<float>(row[i].asDouble()));
        return true;
    }
    case File::Content: {
        const std::vector<int> totals = (*doc)["TotalQuestions"].intList();
        // An absent or non-integer value keeps the default of 10; a negative one becomes 0, which
        // leaves `poolSizes` empty.
        if ((*doc)["TotalDifficulties"].isInt())
            difficulties = std::max(0, (*doc)["TotalDifficulties"].asInt());
        // Without a usable array the time stays 0, which the play manager rejects as less than one
        // second.
        if (const json::Value& t = (*doc)["AttemptTime"]; t.isArray() && t.size() > 0)
            attemptTime = static_cast<float>(t[0].asInt());
        if (const json::Value& r = (*doc)["Rounds"]; r.isArray() && r.size() > 0)
            rounds = r[0].asInt();
        for (const auto& [name, value] : doc->root().members()) {
            // A member whose name is no number, such as "Rounds", is passed over here; for a
            // repeated number the first array is kept.
            std::optional<int> d = json::memberNumber(name);
            if (!d || !value.isArray() || pools.count(*d))
                continue;
            auto& pool = pools[*d];
            // A malformed row still adds a blank, unusable item, so an item's position in the pool
            // equals its row in the file.
            for (size_t i = 0; i < value.size(); ++i)
                pool.push_back(item(value[i]));
        }
        // Must follow the pool loop, whose lengths it reads. With 3 difficulties, pools of 40 and
        // 25 rows for 1 and 3, and totals 50, 60, 70, the sizes come out as 40, 60, 25. An empty
        // pool that is present counts as 0 and does not take the total.
        for (int d = 1; d <= difficulties; ++d)
            poolSizes.push_back(pools.count(d) ? static_cast<int>(pools[d].size()) : kit::tableAt(totals, d - 1));
        return true;
    }
    case File::Segment:
        break;
    }
    for (const auto& [name, value] : doc->root().members())
        if (std::optional<int> s = json::memberNumber(name); s && value.isObject())
            segments.emplace(*s, value["Difficultly"].intList());
    return true;
}

// The pointer leads into `pools`, so it is good only while this content lives and the pool stays
// in place.
const std::vector<Errors_Item>* Errors_Content::pool(int difficulty) const {
    auto it = pools.find(difficulty);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

const std::vector<int>& Errors_Content::difficultyList(int segment) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<int> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

int Errors_Content::basePoints(int difficulty) const { return kit::tableAt(points, difficulty - 1); }

} // namespace quibbet::errors
