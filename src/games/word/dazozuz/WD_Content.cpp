// Reading DazoZuz's four files.

#include "games/word/dazozuz/WD_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include <cstdlib>

namespace quibbet::dazozuz {

namespace {

// Turns the packaged JSON files into pools, score tables and question lists that the game can
// index without touching JSON again. Loading runs in a set order and stops at the first file that
// fails, whose name goes back to the caller. Pools are stored under names such as "S3", and a
// question rebuilds that name from its letter and level to find its pool. A malformed item still
// takes a place in its pool, with id 0 and no words, so positions match the file's order.
WD_Item item(const json::Value& v) {
    WD_Item it;
    if (!v.isArray() || v.size() == 0)
        return it;
    it.id = v[size_t{0}].asInt();
    for (size_t i = 1; i < v.size(); ++i)
        it.words.push_back(v[i].asString());
    return it;
}

// The pools of one file ("SYNONYM" with "S1", "S2", ...) and their sizes for levels 1 to "TotalObjects".
void readPools(const json::Document& doc, const char* group, const char* letter,
               std::map<std::string, std::vector<WD_Item>>& pools, std::vector<int>& counts) {
    const json::Value all = doc[group];
    for (const auto& [name, value] : all.members()) {
        // A member that is not an array is passed over, and of two members with the same name the
        // first is kept.
        if (!value.isArray() || pools.count(name))
            continue;
        auto& pool = pools[name];
        for (size_t i = 0; i < value.size(); ++i)
            pool.push_back(item(value[i]));
    }
    const int levels = doc["TotalObjects"].asInt();
    // Counts follow the level number, not the order in the file: with "TotalObjects" 3, 20 items
    // in S1, 15 in S3 and no S2, they are 20, 0, 15. The cap of 1000 bounds the loop when the file
    // gives a huge total.
    for (int level = 1; level <= levels && level <= 1000; ++level) {
        auto it = pools.find(letter + std::to_string(level));
        counts.push_back(it == pools.end() ? 0 : static_cast<int>(it->second.size()));
    }
}

// A segment's question list: the entry's second element when it is an array, its first member when it is
// an object.
std::vector<WD_Question> questionList(const json::Value& entry) {
    json::Value list;
    if (entry.isArray())
        list = entry[size_t{1}];
    else if (entry.isObject() && !entry.members().empty())
        list = entry.members().front().second;
    std::vector<WD_Question> out;
    for (size_t i = 0; list.isArray() && i < list.size(); ++i) {
        const std::string code = list[i].asString();
        // One empty code discards the whole list, including the questions already read.
        if (code.empty())
            return {};
        // "S12" becomes type "S" and level 12. A code without digits after its letter gets level
        // 0, because atoi yields 0 there.
        out.push_back({code.substr(0, 1), std::atoi(code.c_str() + 1)});
    }
    return out;
}

} // namespace

std::optional<WD_Content> WD_Content::load(std::string* failed, bool withScores, bool segmentsSecond) {
    WD_Content c;
    // Stores the file name when the caller wants it and returns the empty optional, so a check can
    // report and leave in one statement.
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    auto readSegments = [&c] {
        auto segments = json::readPackaged(kSegmentFile, true);
        if (!segments || !segments->root().isArray())
            return false;
        for (size_t s = 0; s < segments->root().size(); ++s)
            c.segments.push_back(questionList(segments->root()[s]));
        return true;
    };

    if (withScores) {
        auto score = json::readPackaged(kScoreFile, true);
        if (!score || !score->root().isObject())
            return fail(kScoreFile);
        c.lives = (*score)["GameLife"].asInt();
        c.gameTime = static_cast<float>((*score)["GameTime"].asDouble());
        c.lifeBonus = (*score)["LifeBonus"].intList();
        c.synonymPoints = (*score)["SynonymsScore"].intList();
        c.antonymPoints = (*score)["AntonymsScore"].intList();
    }
    if (segmentsSecond && !readSegments())
        return fail(kSegmentFile);

    auto synonyms = json::readPackaged(kSynonymFile, true);
    if (!synonyms || !synonyms->root().isObject())
        return fail(kSynonymFile);
    readPools(*synonyms, "SYNONYM", "S", c.synonyms, c.synonymCounts);

    auto antonyms = json::readPackaged(kAntonymFile, true);
    if (!antonyms || !antonyms->root().isObject())
        return fail(kAntonymFile);
    readPools(*antonyms, "ANTONYM", "A", c.antonyms, c.antonymCounts);

    if (!segmentsSecond && !readSegments())
        return fail(kSegmentFile);
    return c;
}

// An empty pool is reported as null just like a missing one, so callers need one test before
// drawing an item.
const std::vector<WD_Item>* WD_Content::pool(const WD_Question& q) const {
    const auto& pools = q.synonym() ? synonyms : antonyms;
    auto it = pools.find(q.poolName());
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

const std::vector<WD_Question>& WD_Content::questions(int segment) const {
    // The empty list is static because the function returns a reference, which must outlive the
    // call.
    static const std::vector<WD_Question> none;
    return segment >= 1 && static_cast<size_t>(segment) <= segments.size() ? segments[static_cast<size_t>(segment - 1)]
                                                                           : none;
}

// Level 1 reads entry 0 of the table that belongs to the question's type.
int WD_Content::points(const WD_Question& q) const {
    return kit::tableAt(q.synonym() ? synonymPoints : antonymPoints, q.level - 1);
}

} // namespace quibbet::dazozuz
