// Reading Conversions' three files.

#include "games/number/conversions/CON_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <cstdlib>
#include <sstream>

namespace quibbet::conversions {

namespace {

// A question: its id, then groups of [number text, unit number]; entries of any other shape are skipped
// and a question keeps at most as many quantities as the column has slots.
CON_Question question(const json::Value& v) {
    CON_Question q;
    q.id = v[0].asInt();
    // Groups are flattened into one list in file order, and a group that is not an array adds
    // nothing.
    for (size_t g = 1; g < v.size(); ++g)
        for (size_t e = 0; e < v[g].size() && v[g].isArray(); ++e) {
            const json::Value entry = v[g][e];
            if (!entry[0].isString() || !entry[1].isInt())
                continue;
            // Quantities past the limit are dropped while the question itself stays.
            if (q.quantities.size() < static_cast<size_t>(kSlotCount))
                q.quantities.emplace_back(entry[0].asString(), entry[1].asInt());
        }
    return q;
}

std::vector<double> doubles(const json::Value& v) {
    std::vector<double> out;
    for (size_t i = 0; i < v.size() && v.isArray(); ++i)
        out.push_back(v[i].asDouble());
    return out;
}

} // namespace

// "L12" gives "L" and 12, while "L" alone gives level 0, because atoi then sees just the
// terminator. The empty key is answered first, as stepping one character in would pass the end of
// its text.
std::pair<std::string, int> splitKey(const std::string& key) {
    if (key.empty())
        return {"", 0};
    return {key.substr(0, 1), std::atoi(key.c_str() + 1)};
}

double StrToDbl(const std::string& text) {
    std::istringstream in(text);
    double d = 0;
    // A number too large for a double also fails to read and so gives 0.
    if (!(in >> d))
        return 0;
    return d;
}

// Reads score, game data and segments in that order and stops at the first one that fails, so
// `failed` names the earliest bad file.
std::optional<CON_Content> CON_Content::load(std::string* failed, bool withScores,
                                             const std::function<void(const CON_Content&)>& beforeSegments) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    CON_Content c;
    std::optional<json::Document> score;
    // Without scores the optional stays empty, and the loop that fills the points further down
    // stops on that.
    if (withScores) {
        score = json::readPackaged(kScoreFile, true);
        if (!score || !score->root().isObject())
            return fail(kScoreFile);
        const json::Value bonus = (*score)["Bonus"];
        for (size_t i = 0; i < bonus.size() && bonus.isArray(); ++i)
            c.bonus.push_back(static_cast<float>(bonus[i].asDouble()));
    }

    const std::optional<std::string> text = eng::files::readPackaged(kGameDataFile);
    const json::Document data(text.value_or(""), true);
    c.gameDataText = text.value_or("");
    eng::debugLog("\n parseDataTrackingJson For CON_ =%s\n", c.gameDataText.c_str());
    if (!text || !data.root().isObject())
        return fail(kGameDataFile);
    // The order of the codes matters: a type's position here is its index in `types` and also its
    // entry in "TotalDifficulties".
    const std::vector<std::string> codes = data["MeaSurementTypes"].stringList();
    const bool counted = data["TotalDifficulties"].isArray();
    const std::vector<int> levels = data["TotalDifficulties"].intList();
    for (size_t t = 0; t < codes.size(); ++t) {
        CON_Type type;
        type.code = codes[t];
        const json::Value o = data[type.code];
        type.units1 = o["Units1"].stringList();
        type.units2 = o["Units2"].stringList();
        type.factors = doubles(o["Calculations"]);
        // Every array member of the type named by its code and more is a pool that a key may name.
        for (const auto& [name, value] : o.members())
            if (name.size() > type.code.size() && name.compare(0, type.code.size(), type.code) == 0 &&
                value.isArray()) {
                // For code "L", the array "L3" becomes a pool, but "L" itself and "Units1" do not.
                // An empty array still makes an entry, which pool() later reports as null.
                auto& questions = type.pools[name];
                for (size_t i = 0; i < value.size(); ++i)
                    questions.push_back(question(value[i]));
            }
        const std::vector<int> totals = o["TotalQuestions"].intList();
        const int n = counted ? kit::tableAt(levels, static_cast<long>(t)) : kDefaultLevels;
        // Level 1 goes to index 0. A pool that was read gives its real size; otherwise the
        // "TotalQuestions" entry counts, with negatives raised to 0. The limit of 1000 keeps a
        // huge level count in the file from growing the list without end.
        for (int level = 1; level <= n && level <= 1000; ++level) {
            auto pool = type.pools.find(type.code + std::to_string(level));
            type.poolSizes.push_back(pool != type.pools.end() ? static_cast<int>(pool->second.size())
                                                              : std::max(0, kit::tableAt(totals, level - 1)));
        }
        c.types.push_back(std::move(type));
    }
    c.attemptTime = static_cast<float>(data["AttemptTime"][0].asInt());
    c.rounds = data["Rounds"][0].asInt();
    for (const CON_Type& type : c.types) {
        if (!score)
            break;
        const json::Value table = (*score)[type.code];
        c.scores[type.code] = {table[0].intList(), table[1].intList()};
    }
    // The callback sees the content with `segments` still empty. It must not keep the reference,
    // since this local object is gone after the return.
    if (beforeSegments)
        beforeSegments(c);

    const auto segments = json::readPackaged(kSegmentFile, true);
    if (!segments || !segments->root().isObject())
        return fail(kSegmentFile);
    // Members whose names do not give a number are skipped, and emplace keeps the first list if
    // two names give the same number.
    for (const auto& [name, value] : segments->root().members())
        if (std::optional<int> s = json::memberNumber(name))
            c.segments.emplace(*s, value.stringList());
    return c;
}

int CON_Content::typeIndex(const std::string& code) const {
    for (size_t t = 0; t < types.size(); ++t)
        if (types[t].code == code)
            return static_cast<int>(t);
    return -1;
}

// The first character finds the type and the whole key finds the pool, so "L3" looks up "L3"
// inside type "L". The pointer leads into this content and is good only while that pool exists.
const std::vector<CON_Question>* CON_Content::pool(const std::string& key) const {
    const int t = typeIndex(splitKey(key).first);
    if (t < 0)
        return nullptr;
    const auto& pools = types[static_cast<size_t>(t)].pools;
    auto it = pools.find(key);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

const std::vector<std::string>& CON_Content::keys(int segment) const {
    // A shared empty list gives the returned reference something lasting to refer to when the
    // segment is absent.
    static const std::vector<std::string> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

std::array<int, 2> CON_Content::points(const std::string& key) const {
    const auto [code, level] = splitKey(key);
    auto it = scores.find(code);
    if (it == scores.end())
        return {0, 0};
    // Levels count from 1 and the tables from 0, so "L3" reads entry 2 of both lists.
    return {kit::tableAt(it->second[0], level - 1), kit::tableAt(it->second[1], level - 1)};
}

} // namespace quibbet::conversions
