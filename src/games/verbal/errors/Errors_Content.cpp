// Reading the sentence-error game's three files.

#include "games/verbal/errors/Errors_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include <algorithm>

namespace quibbet::errors {

namespace {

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
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };

    if (withScores) {
        auto scores = json::readPackaged(kScoreFile, true);
        if (!scores || !scores->root().isObject())
            return fail(kScoreFile);
        c.points = (*scores)["Score"].intList();
        const json::Value& bonus = (*scores)["Bonus"];
        for (size_t i = 0; bonus.isArray() && i < bonus.size(); ++i)
            c.bonus.push_back(static_cast<float>(bonus[i].asDouble()));
    }

    auto content = json::readPackaged(kContentFile, true);
    if (!content || !content->root().isObject())
        return fail(kContentFile);
    const std::vector<int> totals = (*content)["TotalQuestions"].intList();
    if ((*content)["TotalDifficulties"].isInt())
        c.difficulties = std::max(0, (*content)["TotalDifficulties"].asInt());
    if (const json::Value& t = (*content)["AttemptTime"]; t.isArray() && t.size() > 0)
        c.attemptTime = static_cast<float>(t[0].asInt());
    if (const json::Value& r = (*content)["Rounds"]; r.isArray() && r.size() > 0)
        c.rounds = r[0].asInt();
    for (const auto& [name, value] : content->root().members()) {
        std::optional<int> d = json::memberNumber(name);
        if (!d || !value.isArray() || c.pools.count(*d))
            continue;
        auto& pool = c.pools[*d];
        for (size_t i = 0; i < value.size(); ++i)
            pool.push_back(item(value[i]));
    }
    for (int d = 1; d <= c.difficulties; ++d)
        c.poolSizes.push_back(c.pools.count(d) ? static_cast<int>(c.pools[d].size()) : kit::tableAt(totals, d - 1));

    auto segments = json::readPackaged(kSegmentFile, true);
    if (!segments || !segments->root().isObject())
        return fail(kSegmentFile);
    for (const auto& [name, value] : segments->root().members())
        if (std::optional<int> s = json::memberNumber(name); s && value.isObject())
            c.segments.emplace(*s, value["Difficultly"].intList());
    return c;
}

const std::vector<Errors_Item>* Errors_Content::pool(int difficulty) const {
    auto it = pools.find(difficulty);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

const std::vector<int>& Errors_Content::difficultyList(int segment) const {
    static const std::vector<int> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

int Errors_Content::basePoints(int difficulty) const { return kit::tableAt(points, difficulty - 1); }

} // namespace quibbet::errors
