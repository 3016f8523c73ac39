// Reading Anagrams' three files.

#include "games/word/anagrams/ANG_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <cctype>

namespace quibbet::anagrams {

namespace {

// Reads the packaged JSON files into plain maps and arrays, and answers questions about levels,
// pools and letter points from them. One array of a pool becomes one entry, its first element the
// id and the rest the letters. Malformed entries are kept as unusable ones instead of being
// dropped, so that an entry's position in the pool matches its position in the file. Loading
// returns no content on failure and names the file, while the points are loaded by a separate
// call.
ANG_Entry entry(const json::Value& v) {
    ANG_Entry e;
    if (!v.isArray())
        return e;
    e.id = v[0].asInt();
    for (size_t i = 1; i < v.size(); ++i)
        e.letters.push_back(v[i].isString() ? v[i].asString() : std::string());
    return e;
}

} // namespace

// The cast matters because isalpha is undefined for negative char values.
bool isLetter(const std::string& text) { return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])); }

// Letters after the sixth are not examined, so a longer set can still be dealt.
bool ANG_Entry::usable() const {
    if (letters.size() < static_cast<size_t>(kLetterCount))
        return false;
    for (int i = 0; i < kLetterCount; ++i)
        if (!isLetter(letters[static_cast<size_t>(i)]))
            return false;
    return true;
}

std::optional<ANG_Content> ANG_Content::load(std::string* failed, int segment, bool needSegments) {
    ANG_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    auto segments = json::readPackaged(kSegmentFile, true);
    if (segments && segments->root().isObject()) {
        eng::debugLog("\n Skill No == %d = %s\n", segment, std::to_string(segment).c_str());
        // When two members give the same number, the first one that holds an object wins.
        for (const auto& [name, value] : segments->root().members())
            if (std::optional<int> s = json::memberNumber(name); s && value.isObject() && !c.segments.count(*s))
                c.segments.emplace(*s, value["Difficultly"].intList());
    } else if (needSegments) {
        return fail(kSegmentFile);
    }

    const std::optional<std::string> text = eng::files::readPackaged(kContentFile);
    const json::Document content(text.value_or(""), true);
    if (!text || !content.root().isObject())
        return fail(kContentFile);
    eng::debugLog("\n  Content = %s \n", text->c_str());
    // A missing, zero or negative time leaves the default of 90 seconds in place.
    if (const json::Value t = content["GameTime"]; t.isInt() && t.asInt() > 0)
        c.gameSeconds = t.asInt();
    c.scoreFactor = content["ScoreFactor"].asInt();
    // A level deals from the member that bears its number, whatever "TotalObjects" says; that count only
    // bounds the pool sizes that the read positions are held to.
    for (const auto& [name, value] : content.root().members()) {
        const std::optional<int> level = json::memberNumber(name);
        // The name must be the plain spelling of its number, so "01" is not taken for level 1. A
        // repeated level keeps its first pool.
        if (!level || name != std::to_string(*level) || !value.isArray() || c.pools.count(*level))
            continue;
        auto& entries = c.pools[*level];
        for (size_t i = 0; i < value.size(); ++i)
            entries.push_back(entry(value[i]));
    }
    const int total = content["TotalObjects"].asInt();
    // With a total of 3 and pools for levels 1 and 3, the sizes are those of pool 1, then 0, then
    // those of pool 3. The bound of 1000 keeps a huge total from growing the list without end.
    for (int level = 1; level <= total && level <= 1000; ++level)
        c.poolSizes.push_back(c.pools.count(level) ? static_cast<int>(c.pools[level].size()) : 0);
    return c;
}

bool ANG_Content::loadPoints(std::string* failed) {
    auto table = json::readPackaged(kScoreFile, true);
    if (!table || !table->root().isObject()) {
        if (failed)
            *failed = kScoreFile;
        return false;
    }
    // The table's keys are the lower-case letters "a" to "z", stored at 0 to 25.
    for (int k = 0; k < 26; ++k)
        points[static_cast<size_t>(k)] = (*table)[std::string(1, static_cast<char>('a' + k))].asInt();
    hasPoints = true;
    return true;
}

const std::vector<ANG_Entry>* ANG_Content::pool(int level) const {
    auto it = pools.find(level);
    // A level with an empty pool is answered like a level with none, so a non-null result holds at
    // least one entry.
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

const std::vector<int>& ANG_Content::levels(int segment) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<int> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

// Levels count from 1 and the table from 0.
int ANG_Content::poolSize(int level) const { return kit::tableAt(poolSizes, level - 1); }

int ANG_Content::letterPoints(const std::string& letter) const {
    if (!isLetter(letter))
        return 0;
    // The letter test above keeps the index in range: 'C' becomes 'c' and gives 2.
    return points[static_cast<size_t>(std::tolower(static_cast<unsigned char>(letter[0])) - 'a')];
}

} // namespace quibbet::anagrams
