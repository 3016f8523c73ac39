// Reading Analogy's four files.

#include "games/verbal/analogy/AN_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include <cctype>
#include <cstdlib>

namespace quibbet::analogy {

namespace {

// The leading decimal integer of a text, as the C library reads it; 0 when there is none.
int leadingInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

// "V12" -> 12; only members made of the letter and digits count as pools.
std::optional<int> poolLevel(const std::string& name, char letter) {
    // A bare letter has no level and is refused here; a member such as "V1a" fails the digit test
    // below.
    if (name.size() < 2 || name[0] != letter)
        return std::nullopt;
    // The cast matters: std::isdigit is undefined for a negative char, which a non-ASCII byte can
    // be.
    for (size_t i = 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return std::nullopt;
    // Leading zeros vanish, so "V03" and "V3" both give 3, and readFamily has to deal with the
    // repeated level.
    return leadingInt(name.substr(1));
}

// A value that is not an array gives an empty list.
std::vector<float> floats(const json::Value& v) {
    std::vector<float> out;
    for (size_t i = 0; i < v.size() && v.isArray(); ++i)
        out.push_back(static_cast<float>(v[i].asDouble()));
    return out;
}

AN_Item verbalItem(const json::Value& v) {
    AN_Item item;
    item.id = v[0].asInt();
    item.answer = v[1].asInt();
    item.question = v[2].asString();
    for (size_t i = 3; i < v.size(); ++i)
        item.options.push_back(v[i].asString());
    return item;
}

// The note at index 1 moves the answer, question and options one place further on than in a verbal
// item, so the two readers cannot be swapped.
AN_Item pictureItem(const json::Value& v) {
    AN_Item item;
    item.id = v[0].asInt();
    item.note = v[1].asString();
    item.answer = v[2].asInt();
    item.question = v[3].asString();
    for (size_t i = 4; i < v.size(); ++i)
        item.options.push_back(v[i].asString());
    return item;
}

// Fills `f` from one content file and returns false when the file cannot be read or its root is
// not an object. `letter` picks both the members that count as pools and the item layout.
bool readFamily(const char* file, char letter, AN_Family& f, int* totalRounds) {
    auto doc = json::readPackaged(file, true);
    if (!doc || !doc->root().isObject())
        return false;
    f.totalQuestions = (*doc)["Total Questions"].intList();
    f.attemptTime = floats((*doc)["AttemptTime"]);
    // The caller passes null for the picture file, so the number of rounds comes from the verbal
    // file alone.
    if (totalRounds && (*doc)["TotalRounds"].isInt())
        *totalRounds = (*doc)["TotalRounds"].asInt();
    for (const auto& [name, value] : doc->root().members()) {
        std::optional<int> level = poolLevel(name, letter);
        // The first array for a level wins; a later member with the same level is skipped, not
        // appended.
        if (!level || !value.isArray() || f.pools.count(*level))
            continue;
        auto& pool = f.pools[*level];
        for (size_t i = 0; i < value.size(); ++i)
            pool.push_back(letter == 'V' ? verbalItem(value[i]) : pictureItem(value[i]));
    }
    // Without an integer "TotalDiffObjects", the length of "Total Questions" says how many levels
    // there are.
    const int n = (*doc)["TotalDiffObjects"].isInt() ? (*doc)["TotalDiffObjects"].asInt()
                                                     : static_cast<int>(f.totalQuestions.size());
    // Levels count from 1 but lists from 0. With n = 3 and pools 1 and 3 loaded, the sizes are
    // pool 1's length, the second "Total Questions" entry and pool 3's length. The count test also
    // keeps `pools[k]` from creating an empty pool, which `pool()` would then report as present.
    for (int k = 1; k <= n; ++k)
        f.poolSizes.push_back(f.pools.count(k) ? static_cast<int>(f.pools[k].size())
                                               : kit::tableAt(f.totalQuestions, k - 1));
    return true;
}

std::vector<std::vector<float>> rows(const json::Value& v) {
    std::vector<std::vector<float>> out;
    for (size_t i = 0; i < v.size() && v.isArray(); ++i)
        out.push_back(floats(v[i]));
    return out;
}

} // namespace

// "V12" becomes type 'V' and level 12, and a letter alone gets level 0. An empty text keeps the
// default type and level.
AN_Code AN_Code::parse(const std::string& text) {
    AN_Code c;
    c.text = text;
    if (!text.empty()) {
        c.type = text[0];
        c.level = leadingInt(text.substr(1));
    }
    return c;
}

// The pointer leads into this family's own map, so it must not outlive the family. Null means the
// level has no pool.
const std::vector<AN_Item>* AN_Family::pool(int level) const {
    auto it = pools.find(level);
    return it == pools.end() ? nullptr : &it->second;
}

float AN_Family::timeLimit(int level) const { return kit::tableAt(attemptTime, level - 1); }

// Reads the verbal, picture, score and segment files in that order and stops at the first that
// fails, putting its name in `failed` if given. The partly filled content is then dropped, so a
// caller gets all four files or nothing.
std::optional<AN_Content> AN_Content::load(std::string* failed) {
    AN_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    if (!readFamily(kVerbalFile, 'V', c.verbal, &c.totalRounds))
        return fail(kVerbalFile);
    if (!readFamily(kPictureFile, 'N', c.picture, nullptr))
        return fail(kPictureFile);
    auto score = json::readPackaged(kScoreFile, true);
    if (!score || !score->root().isObject())
        return fail(kScoreFile);
    c.baseVerbal = (*score)["V"].intList();
    c.basePicture = (*score)["N"].intList();
    c.bonusVerbal = rows((*score)["VBonus"]);
    c.bonusPicture = rows((*score)["NBonus"]);
    auto segments = json::readPackaged(kSegmentFile, true);
    if (!segments || !segments->root().isObject())
        return fail(kSegmentFile);
    // A member name with no leading number is filed under segment 0.
    for (const auto& [name, value] : segments->root().members()) {
        std::vector<AN_Code> codes;
        for (const std::string& code : value["Difficulty"].stringList())
            codes.push_back(AN_Code::parse(code));
        c.segments.emplace(leadingInt(name), std::move(codes));
    }
    return c;
}

// A type other than 'V' or 'N' gives null, so callers must test the result.
const AN_Family* AN_Content::family(char type) const {
    return type == 'V' ? &verbal : type == 'N' ? &picture : nullptr;
}

// An unknown segment gets one shared empty list, which keeps the returned reference valid after
// the call.
const std::vector<AN_Code>& AN_Content::codes(int segment) const {
    static const std::vector<AN_Code> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

// Here, unlike in `family`, each type but 'V' reads the picture table. Level 1 is entry 0.
int AN_Content::basePoints(char type, int level) const {
    return kit::tableAt(type == 'V' ? baseVerbal : basePicture, level - 1);
}

const std::vector<std::vector<float>>& AN_Content::bonusRows(char type) const {
    return type == 'V' ? bonusVerbal : bonusPicture;
}

} // namespace quibbet::analogy
