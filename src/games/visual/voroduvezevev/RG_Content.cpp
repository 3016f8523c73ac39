// Reading Voroduve Zevev's three packaged files.

#include "games/visual/voroduvezevev/RG_Content.h"

#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <string>

namespace quibbet::voroduvezevev {

namespace {

// Loads the sets, then the game data, then the scores, stopping at the first file it rejects and
// naming that file through `failed`. Digit-named arrays in the game data become pools of records
// keyed by level, and one bad record fails the whole load. Afterwards pool and poolSize answer by
// level from what was read, with the listed totals standing in where a level has no pool.
constexpr size_t kRecordLength = 5;
constexpr size_t kRotationSpeeds = 5;

// Anything but an array gives an empty list, so a RotationSpeed of the wrong type is caught by the
// size check in load.
std::vector<float> floats(const json::Value& v) {
    std::vector<float> out;
    for (size_t i = 0; i < v.size() && v.isArray(); ++i)
        out.push_back(static_cast<float>(v[i].asDouble()));
    return out;
}

// A record, read by position; nothing when play could not show it.
std::optional<RG_Record> record(const json::Value& v) {
    // The length is tested first, which makes the fixed positions 0 to 3 valid to read.
    if (!v.isArray() || v.size() < kRecordLength || !v[0].isInt() || !v[1].isNumber() || !v[2].isInt() || !v[3].isInt())
        return std::nullopt;
    RG_Record r;
    r.contentId = v[0].asInt();
    r.flipTime = static_cast<float>(v[1].asDouble());
    r.gridSide = v[2].asInt();
    r.litCount = v[3].asInt();
    // The first array after the lit count is the turn; a record has exactly one.
    for (size_t i = 4; i < v.size() && r.rotation.empty(); ++i)
        if (v[i].isArray())
            r.rotation = v[i].intList();
    // The lit cells must fit the grid: a side of 3 allows 1 to 9. A record without a turn array
    // leaves rotation empty and is rejected here too.
    if (r.gridSide < 1 || r.litCount < 1 || r.litCount > r.gridSide * r.gridSide || r.rotation.size() < 2)
        return std::nullopt;
    return r;
}

} // namespace

// Levels count from 1, so level 1 reads counts[0]; a level outside the list gives 0.
int RG_Set::countOf(int level) const {
    return level >= 1 && static_cast<size_t>(level) <= counts.size() ? counts[static_cast<size_t>(level - 1)] : 0;
}

const std::vector<RG_Record>* RG_Content::pool(int level) const {
    auto it = pools.find(level);
    return it == pools.end() ? nullptr : &it->second;
}

int RG_Content::poolSize(int level) const {
    // An existing pool decides, even an empty one. Without it the listed total is used: totals of
    // 30 and 20 give 20 for level 2, and a level beyond the list gives 0.
    if (const std::vector<RG_Record>* p = pool(level))
        return static_cast<int>(p->size());
    return level >= 1 && static_cast<size_t>(level) <= totalQuestions.size()
               ? totalQuestions[static_cast<size_t>(level - 1)]
               : 0;
}

std::optional<RG_Content> RG_Content::load(std::string* failed) {
    RG_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };

    auto sets = json::readPackaged(kSetsFile, true);
    if (!sets)
        return fail(kSetsFile);
    const json::Value root = sets->root();
    // A root that is not an array does not fail the load: the flag turns false, the loop is
    // skipped and sets stays empty.
    c.setsReadable = root.isArray();
    for (size_t s = 0; s < root.size() && root.isArray(); ++s) {
        const json::Value set = root[s];
        if (!set.isArray() || set.size() == 0)
            return fail(kSetsFile);
        RG_Set entry;
        entry.id = set[0].asInt();
        for (size_t e = 1; e < set.size(); ++e) {
            const std::vector<int> numbers = set[e].intList();
            if (!set[e].isArray() || numbers.empty() || !set[e][0].isInt())
                return fail(kSetsFile);
            entry.levels.push_back(numbers[0]);
            // The first number is a level and the rest join one flat list for the set: [4, 10, 6,
            // 2] adds level 4 and the counts 10, 6 and 2.
            entry.counts.insert(entry.counts.end(), numbers.begin() + 1, numbers.end());
        }
        c.sets.push_back(std::move(entry));
    }

    auto content = json::readPackaged(kContentFile, true);
    if (!content || !content->root().isObject()) {
        eng::debugLog(" EXCLUSION DATA===  %s\n", eng::files::readPackaged(kContentFile).value_or("").c_str());
        return fail(kContentFile);
    }
    const json::Value data = content->root();
    c.totalQuestions = data["TotalQuestions"].intList();
    if (data.has("StartFliptime"))
        c.startFlipTime = static_cast<float>(data["StartFliptime"].asDouble());
    c.rotationSpeed = floats(data["RotationSpeed"]);
    if (data.has("GameLife"))
        c.lives = data["GameLife"].asInt();
    c.attemptTimes = floats(data["AttemptTime"]);
    c.levelCount =
        data.has("TotalDiffObjects") ? data["TotalDiffObjects"].asInt() : static_cast<int>(c.totalQuestions.size());
    if (c.rotationSpeed.size() < kRotationSpeeds || c.lives < 1)
        return fail(kContentFile);
    for (const auto& [name, value] : data.members()) {
        // Other keys of the object are passed over. At most nine digits keeps the number within a
        // 32-bit int, so stoi cannot throw, and names such as 7 and 07 would share one pool.
        if (!value.isArray() || name.empty() || name.size() > 9 ||
            name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::vector<RG_Record>& pool = c.pools[std::stoi(name)];
        for (size_t i = 0; i < value.size(); ++i) {
            std::optional<RG_Record> r = record(value[i]);
            if (!r)
                return fail(kContentFile);
            pool.push_back(std::move(*r));
        }
    }

    auto score = json::readPackaged(kScoreFile, true);
    if (!score || !score->root().isObject())
        return fail(kScoreFile);
    const json::Value bonus = score->root()["Bonus"];
    // A Bonus that is not an array leaves bonusRows empty without failing the load.
    for (size_t i = 0; i < bonus.size() && bonus.isArray(); ++i)
        c.bonusRows.push_back(floats(bonus[i]));
    c.scores = score->root()["Score"].intList();
    return c;
}

} // namespace quibbet::voroduvezevev
