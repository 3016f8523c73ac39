// Reading Spelling's three files.

#include "games/word/spelling/SPL_Content.h"

#include "shell/Json.h"

#include "engine/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quibbet::spelling {

namespace {

std::optional<int> number(const std::string& name) {
    if (name.empty() || name.size() > 9)
        return std::nullopt;
    for (char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return static_cast<int>(std::strtol(name.c_str(), nullptr, 10));
}

// Element 0 the id, 2 the answer type, 3 the words; every other element is a text, in order.
SPL_Item item(const json::Value& v) {
    SPL_Item it;
    if (!v.isArray())
        return it;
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

std::optional<json::Document> read(const char* file, bool print, const char* label) {
    auto doc = json::readPackaged(file, true);
    if (doc && print)
        eng::debugLog("\n %s DATA===  (%s)\n", label, file);
    return doc;
}

} // namespace

std::optional<SPL_Content> SPL_Content::load(std::string* failed, bool withScores) {
    SPL_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };

    auto content = read(kContentFile, true, "CONTENT");
    if (!content || !content->root().isObject())
        return fail(kContentFile);
    c.lives = std::max(0, (*content)["TotalLifes"].asInt());
    c.lifeBonus = (*content)["LifeBonus"].intList();
    c.difficulties = std::max(0, (*content)["TotalDifficulties"].asInt());
    c.gameTime = (*content)["GameTime"].asInt();
    for (const auto& [name, value] : content->root().members()) {
        std::optional<int> d = number(name);
        if (!d || !value.isArray() || c.pools.count(*d))
            continue;
        auto& pool = c.pools[*d];
        for (size_t i = 0; i < value.size(); ++i)
            pool.push_back(item(value[i]));
    }
    for (int d = 1; d <= c.difficulties; ++d)
        c.poolSizes.push_back(c.pools.count(d) ? static_cast<int>(c.pools[d].size()) : 0);

    auto segments = read(kSegmentFile, true, "SEGMENT");
    if (!segments || !segments->root().isObject())
        return fail(kSegmentFile);
    for (const auto& [name, value] : segments->root().members())
        if (std::optional<int> s = number(name); s && value.isObject())
            c.segments.emplace(*s, value["Difficulty"].intList());

    if (withScores) {
        auto scores = read(kScoreFile, true, "SCORE");
        if (!scores || !scores->root().isArray())
            return fail(kScoreFile);
        c.points = scores->root().intList();
    }
    return c;
}

const std::vector<SPL_Item>* SPL_Content::pool(int difficulty) const {
    auto it = pools.find(difficulty);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

const std::vector<int>& SPL_Content::difficultyList(int segment) const {
    static const std::vector<int> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

} // namespace quibbet::spelling
