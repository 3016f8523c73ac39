// Reading Vizu Dizo's three files.

#include "games/visual/vizudizo/MT_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quibbet::vizudizo {

namespace {

// A pool's member name: a level written plainly in decimal ("7", not "07" or "+7"), as a number.
std::optional<int> number(const std::string& name) {
    // Nine digits at most keep the value within an int (999999999), so the conversion below cannot
    // overflow. A lone "0" still passes.
    if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == '0'))
        return std::nullopt;
    // The cast matters because isdigit is undefined for a negative char. A sign is not a digit, so
    // "-1" is refused here.
    for (char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return static_cast<int>(std::strtol(name.c_str(), nullptr, 10));
}

// Clamps before narrowing, so 300 becomes 255 and does not wrap to 44.
uint8_t component(const json::Value& v) { return static_cast<uint8_t>(std::clamp(v.asInt(), 0, 255)); }

} // namespace

std::optional<MT_Content> MT_Content::loadContent() {
    auto content = json::readPackaged(kContentFile, true);
    if (!content || !content->root().isObject())
        return std::nullopt;
    MT_Content c;
    const std::vector<int> totals = (*content)["TotalQuestions"].intList();
    // The index is spelled size_t(0) because a bare 0 could also be taken for a null pointer, and
    // values are indexed by name as well.
    c.lives = (*content)["Lives"][size_t(0)].asInt();
    c.gameTime = static_cast<float>((*content)["Time"][size_t(0)].asDouble());
    // Without an integer here the default of 10 stays; a negative count becomes 0.
    if ((*content)["TotalDifficulties"].isInt())
        c.difficulties = std::max(0, (*content)["TotalDifficulties"].asInt());
    const json::Value sets = (*content)["GroupSets"];
    for (size_t s = 0; sets.isArray() && s < sets.size(); ++s) {
        MT_GroupSet set;
        set.id = sets[s][size_t(0)].asInt();
        // Position 0 holds the id, so groups start at 1: [7, [1, 1], [2, 3]] gives id 7 and levels
        // 1, 1, 2, 3.
        for (size_t g = 1; sets[s].isArray() && g < sets[s].size(); ++g)
            for (int level : sets[s][g].intList())
                set.levels.push_back(level);
        c.groupSets.push_back(std::move(set));
    }
    for (const auto& [name, value] : content->root().members()) {
        std::optional<int> d = number(name);
        // Skips members that are not levels, such as "GroupSets"; a level met twice keeps its
        // first pool.
        if (!d || !value.isArray() || c.pools.count(*d))
            continue;
        auto& pool = c.pools[*d];
        for (size_t i = 0; i < value.size(); ++i) {
            MT_Entry e;
            e.id = value[i][size_t(0)].asInt();
            // [12, "a", "b"] gives id 12 and names a and b; anything that is not a string is left
            // out.
            for (size_t k = 1; value[i].isArray() && k < value[i].size(); ++k)
                if (value[i][k].isString())
                    e.names.push_back(value[i][k].asString());
            pool.push_back(std::move(e));
        }
    }
    // Testing with count first keeps operator[] from adding empty pools. A pool that is present
    // but empty counts as 0 and does not fall back to the totals.
    for (int d = 1; d <= c.difficulties; ++d)
        c.poolSizes.push_back(c.pools.count(d) ? static_cast<int>(c.pools[d].size()) : kit::tableAt(totals, d - 1));
    return c;
}

std::optional<MT_Content> MT_Content::load(std::string* failed) {
    // Reports the file that stopped the load; callers may pass null for `failed`.
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    std::optional<MT_Content> c = loadContent();
    if (!c)
        return fail(kContentFile);

    auto score = json::readPackaged(kScoreFile, true);
    if (!score || !score->root().isObject())
        return fail(kScoreFile);
    c->lifeBonus = (*score)["LifeBonus"].intList();
    c->scores = (*score)["Scores"].intList();

    auto data = json::readPackaged(kGameDataFile, true);
    if (!data || !data->root().isObject())
        return fail(kGameDataFile);
    const json::Value codes = (*data)["ColourCodes"];
    for (size_t i = 0; codes.isArray() && i < codes.size(); ++i)
        c->colours.push_back(
            {component(codes[i][size_t(0)]), component(codes[i][size_t(1)]), component(codes[i][size_t(2)])});
    for (const auto& [name, value] : (*data)["Contents"].members()) {
        MT_Pattern p;
        p.side = value[size_t(0)].asInt();
        p.cells = value[size_t(1)].intList();
        c->patterns.emplace(name, std::move(p));
    }
    return c;
}

// A missing and an empty pool both give null, so one test serves the caller. The pointer is valid
// while this content and its pools stay unchanged.
const std::vector<MT_Entry>* MT_Content::pool(int level) const {
    auto it = pools.find(level);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

int MT_Content::points(int level) const { return kit::tableAt(scores, level - 1); }

} // namespace quibbet::vizudizo
