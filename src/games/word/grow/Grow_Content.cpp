// Reading Grow's packaged files.

#include "games/word/grow/Grow_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include <algorithm>

namespace quibbet::grow {

namespace {

// Gives an empty list for anything but an array and skips elements that are not integers, so [1,
// "x", 3] becomes {1, 3}.
std::vector<int> ints(const json::Value& v) {
    std::vector<int> out;
    for (size_t i = 0; i < v.size() && v.isArray(); ++i)
        if (v[i].isInt())
            out.push_back(v[i].asInt());
    return out;
}

// Element 1 holds the levels; every other element is the letter count, the last one counting.
Grow_PeriodEntry periodEntry(const json::Value& v) {
    Grow_PeriodEntry e;
    // Since each count overwrites `letters`, [2, [1, 2], 3] gives letters 3, levels {1, 2} and
    // counts {2, 3}.
    for (size_t i = 0; i < v.size() && v.isArray(); ++i) {
        if (i == 1)
            e.levels = ints(v[i]);
        else
            e.counts.push_back(e.letters = v[i].asInt());
    }
    return e;
}

Grow_Pool readPool(const json::Document& doc) {
    Grow_Pool p;
    const std::vector<int> totals = doc["TotalWords"].intList();
    // Without a usable level count the length of the totals stands in for it, and a negative count
    // becomes 0, which leaves `sizes` empty.
    const int levels = doc["TotalDiffObjects"].isInt() ? std::max(0, doc["TotalDiffObjects"].asInt())
                                                       : static_cast<int>(totals.size());
    // Members whose names are not numbers, such as the totals, are passed over here. If a level
    // number occurs twice, the first array is kept.
    for (const auto& [name, value] : doc.root().members())
        if (std::optional<int> d = json::memberNumber(name); d && value.isArray() && !p.seeds.count(*d))
            p.seeds.emplace(*d, value.stringList());
    // An array, even an empty one, outranks the total. With 3 levels, totals [50, 30, 20] and
    // arrays of 40 and 10 seeds for levels 1 and 3, the sizes are {40, 30, 10}. A level above the
    // count keeps its seeds but gets no size.
    for (int d = 1; d <= levels; ++d) {
        auto it = p.seeds.find(d);
        p.sizes.push_back(it != p.seeds.end() ? static_cast<int>(it->second.size()) : kit::tableAt(totals, d - 1));
    }
    return p;
}

// A row that is not an array is kept as an empty one. Dropping it would shift the later rows, and
// bonusFactor finds a row by its index.
std::vector<std::vector<float>> rows(const json::Value& v) {
    std::vector<std::vector<float>> out;
    for (size_t r = 0; r < v.size() && v.isArray(); ++r) {
        std::vector<float> row;
        for (size_t i = 0; i < v[r].size() && v[r].isArray(); ++i)
            row.push_back(static_cast<float>(v[r][i].asDouble()));
        out.push_back(std::move(row));
    }
    return out;
}

} // namespace

// A missing level and an empty one both give null, so a non-null result has at least one seed. The
// pointer leads into this pool's map and must not outlive it.
const std::vector<std::string>* Grow_Pool::level(int level) const {
    auto it = seeds.find(level);
    return it == seeds.end() || it->second.empty() ? nullptr : &it->second;
}

// A level listed twice comes out twice, so repeats in a segment's list survive the filter.
std::vector<int> Grow_Pool::servable(const std::vector<int>& levels) const {
    std::vector<int> out;
    for (int d : levels)
        if (level(d))
            out.push_back(d);
    return out;
}

std::vector<int> Grow_Pool::allServable() const {
    std::vector<int> out;
    for (const auto& [d, list] : seeds)
        if (!list.empty())
            out.push_back(d);
    return out;
}

std::optional<Grow_Content> Grow_Content::load(std::string* failed, bool forCreator) {
    Grow_Content c;
    // Each caller returns the result at once, so the name handed back is that of the first file
    // that failed.
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    auto object = [](const char* file) -> std::optional<json::Document> {
        auto doc = json::readPackaged(file, true);
        if (!doc || !doc->root().isObject())
            return std::nullopt;
        return doc;
    };

    // For the creator the points and bonus tables stay empty, so basePoints and bonusFactor give
    // 0, and the dictionary pointer stays null.
    if (!forCreator) {
        auto score = object(kScoreFile);
        if (!score)
            return fail(kScoreFile);
        c.bonusTwo = rows((*score)["2LBonus"]);
        c.bonusThree = rows((*score)["3LBonus"]);
        // The has-flags tell a level without points for a letter count from one whose points are
        // 0. The first of two members with the same number is kept.
        for (const auto& [name, value] : score->root().members())
            if (std::optional<int> d = json::memberNumber(name); d && value.isObject() && !c.points.count(*d))
                c.points[*d] = {value["2Letter"].isInt(), value["3Letter"].isInt(), value["2Letter"].asInt(),
                                value["3Letter"].asInt()};
    }

    auto segments = object(kSegmentFile);
    if (!segments)
        return fail(kSegmentFile);
    // Without a numeric GameTime the length stays 0, which ComposeData refuses as a failure of
    // this file.
    if ((*segments)["GameTime"].isNumber())
        c.periodSeconds = static_cast<float>((*segments)["GameTime"].asDouble());
    for (const auto& [name, value] : segments->root().members()) {
        std::optional<int> s = json::memberNumber(name);
        if (!s || !value.isArray() || c.segments.count(*s))
            continue;
        // Indexing creates the segment even when its array is empty; period() then finds no entry
        // in it and returns null.
        auto& periods = c.segments[*s];
        for (size_t p = 0; p < value.size(); ++p)
            periods.push_back(periodEntry(value[p]));
    }

    if (!forCreator) {
        c.dictionary = word::Dictionary::packaged();
        if (!c.dictionary)
            return fail(word::Dictionary::kFile);
    }

    auto two = object(kTwoLetterFile);
    if (!two)
        return fail(kTwoLetterFile);
    c.two = readPool(*two);
    auto three = object(kThreeLetterFile);
    if (!three)
        return fail(kThreeLetterFile);
    c.three = readPool(*three);
    return c;
}

const Grow_PeriodEntry* Grow_Content::period(int segment, int p) const {
    auto it = segments.find(segment);
    if (it == segments.end() || p < 0 || static_cast<size_t>(p) >= it->second.size())
        return nullptr;
    return &it->second[static_cast<size_t>(p)];
}

// A letter count other than 3 is treated as two letters, the same rule that pool() and bonusFactor
// follow.
int Grow_Content::basePoints(int level, int letters) const {
    auto it = points.find(level);
    if (it == points.end())
        return 0;
    if (letters == 3)
        return it->second.hasThree ? it->second.three : 0;
    return it->second.hasTwo ? it->second.two : 0;
}

// The length test has to come first: n is unsigned, so n - 3 would wrap to a huge number for a
// shorter word. A word of 5 characters reads row 2.
float Grow_Content::bonusFactor(size_t n, int letters) const {
    const auto& table = letters == 3 ? bonusThree : bonusTwo;
    if (n < 3 || table.size() <= n - 3)
        return 0;
    return kit::tableAt(table[n - 3], 1);
}

} // namespace quibbet::grow
