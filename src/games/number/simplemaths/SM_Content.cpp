// Reading Zarade Verid's six files.

#include "games/number/simplemaths/SM_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include <cstdlib>
#include <cstring>
#include <future>
#include <utility>

namespace quibbet::simplemaths {

namespace {

// A question as the pool keeps it: [id, (unused), layout, text, answer]. A question whose text or answer
// is not a text is left out, so that every question kept can be shown and answered.
std::optional<SM_Question> question(const json::Value& v) {
    // A row is also dropped when its id is not an integer. The layout is not tested here: the play
    // manager shows any number other than 1 or 3 on one line.
    if (!v.isArray() || !v[0].isInt() || !v[3].isString() || !v[4].isString())
        return std::nullopt;
    // The row's own length is kept because a single-player round builds one position list for each
    // element.
    return SM_Question{v[0].asInt(), v[2].asInt(), v[3].asString(), v[4].asString(), v.size()};
}

// Carries the content and the failed file's name out of the worker together, so the worker never
// writes through a caller's pointer.
struct Reading {
    std::optional<SM_Content> content;
    std::string failed;
};

// The one future shared by readAhead() and readAheadResult(). It starts without a task, so valid()
// is false until a reading has been started.
std::future<Reading>& ahead() {
    static std::future<Reading> reading;
    return reading;
}

} // namespace

void SM_Content::readAhead() {
    // The async policy forces a thread of its own instead of a reading deferred to get().
    // Assigning over a future whose task still runs waits for that task first.
    ahead() = std::async(std::launch::async, [] {
        Reading r;
        r.content = load(&r.failed);
        return r;
    });
}

std::optional<SM_Content> SM_Content::readAheadResult(std::string* failed) {
    // This is also the way taken by a second call, since get() empties the future: the files are
    // then read again on the calling thread.
    if (!ahead().valid())
        return load(failed);
    Reading r = ahead().get();
    if (failed)
        *failed = r.failed;
    return std::move(r.content);
}

int operationIndex(const std::string& letter) {
    // strchr also finds the closing zero of kOperations, which would give index 4, one past the
    // four tables.
    if (letter.size() != 1 || letter[0] == '\0')
        return -1;
    const char* at = std::strchr(kOperations, letter[0]);
    return at ? static_cast<int>(at - kOperations) : -1;
}

SM_Code SM_Code::parse(const std::string& code) {
    SM_Code c;
    c.code = code;
    // "A3" gives letter "A" and level 3; "A" alone gives level 0, as atoi reads an empty text. An
    // empty code keeps the defaults.
    if (!code.empty()) {
        c.letter = code.substr(0, 1);
        c.level = std::atoi(code.c_str() + 1);
    }
    return c;
}

std::optional<SM_Content> SM_Content::load(std::string* failed, bool withScore) {
    SM_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    if (withScore) {
        auto score = json::readPackaged(kScoreFile, true);
        if (!score || !score->root().isObject())
            return fail(kScoreFile);
        for (int op = 0; op < 4; ++op)
            c.points[static_cast<size_t>(op)] = (*score)[std::string(1, kOperations[op])].intList();
    }

    auto segments = json::readPackaged(kSegmentFile, true);
    if (!segments || !segments->root().isObject())
        return fail(kSegmentFile);
    // A game time that is not above zero would never fill the bar: the default stands.
    if (const json::Value t = (*segments)["GameTime"]; t.isNumber() && t.asDouble() > 0)
        c.gameSeconds = static_cast<float>(t.asDouble());
    for (const auto& [name, value] : segments->root().members()) {
        // A segment is found by its number written as "%d" writes it: "03" names none.
        std::optional<int> s = json::memberNumber(name);
        // The first member with a given number wins; a later one is passed over.
        if (!s || !value.isObject() || c.segments.count(*s))
            continue;
        // The entry is made even when no list follows, so the segment counts as known while
        // lists() returns null for it.
        auto& lists = c.segments[*s];
        const json::Value difficulty = value["Difficulty"];
        for (size_t i = 0; i < difficulty.size() && difficulty.isArray(); ++i)
            lists.push_back(difficulty[i].stringList());
    }

    for (int op = 0; op < 4; ++op) {
        const size_t o = static_cast<size_t>(op);
        auto file = json::readPackaged(kPoolFiles[op], true);
        if (!file || !file->root().isObject())
            return fail(kPoolFiles[op]);
        c.totalQuestions[o] = (*file)["TotalQuestions"].intList();
        const json::Value levels = (*file)["TotalDiffObjects"];
        const int count = levels.isInt() ? levels.asInt() : static_cast<int>(c.totalQuestions[o].size());
        // Both branches add exactly one pool size per level, which keeps element level - 1 in step
        // with the level. The cap bounds the loop when the file states a huge count.
        for (int level = 1; level <= count && level <= 1000; ++level) {
            const json::Value group = (*file)[std::string(1, kOperations[op]) + std::to_string(level)];
            if (!group.isArray()) {
                c.poolSizes[o].push_back(kit::tableAt(c.totalQuestions[o], level - 1));
                continue;
            }
            auto& pool = c.pools[o][level];
            for (size_t i = 0; i < group.size(); ++i)
                if (std::optional<SM_Question> q = question(group[i]))
                    pool.push_back(*q);
            // Only the kept questions count: ten rows with two left out give 8.
            c.poolSizes[o].push_back(static_cast<int>(pool.size()));
        }
        // Groups past the level count are still there for a round from another device.
        for (const auto& [name, value] : file->root().members()) {
            // "A12" passes with level 12, while "TotalQuestions" falls out because T is no
            // operation letter.
            if (name.size() < 2 || name[0] != kOperations[op] || !value.isArray())
                continue;
            std::optional<int> level = json::memberNumber(name.substr(1));
            // Levels read above are not read twice. The pool sizes are left alone here, so these
            // extra groups do not change what a single-player round counts.
            if (!level || c.pools[o].count(*level))
                continue;
            auto& pool = c.pools[o][*level];
            for (size_t i = 0; i < value.size(); ++i)
                if (std::optional<SM_Question> q = question(value[i]))
                    pool.push_back(*q);
        }
    }
    return c;
}

const std::vector<SM_Question>* SM_Content::pool(int operation, int level) const {
    if (operation < 0 || operation > 3)
        return nullptr;
    const auto& pools = this->pools[static_cast<size_t>(operation)];
    auto it = pools.find(level);
    // The pointer leads into this object's map and must not outlive the content.
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

const std::vector<std::vector<std::string>>* SM_Content::lists(int segment) const {
    auto it = segments.find(segment);
    return it == segments.end() || it->second.empty() ? nullptr : &it->second;
}

int SM_Content::pointsFor(int operation, int level) const {
    if (operation < 0 || operation > 3)
        return 0;
    return kit::tableAt(points[static_cast<size_t>(operation)], level - 1);
}

} // namespace quibbet::simplemaths
