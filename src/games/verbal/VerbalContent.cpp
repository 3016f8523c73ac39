// Reading a verbal game's four files.

#include "games/verbal/VerbalContent.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include <cstdlib>

namespace quibbet::verbal {

namespace {

// The leading decimal integer of a text, as the C library reads it; 0 when there is none.
int leadingInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

// "V12" -> 12: a pool is named by its letter and its level written plainly.
std::optional<int> poolLevel(const std::string& name, char letter) {
    // The length test turns away a bare letter before anything is cut off, and the letter test
    // skips members such as "Total Questions".
    if (name.size() < 2 || name[0] != letter)
        return std::nullopt;
    return json::memberNumber(name.substr(1));
}

// A value that is not an array gives an empty list, because the loop condition tests for an array
// as well as for the end.
std::vector<float> floats(const json::Value& v) {
    std::vector<float> out;
    for (size_t i = 0; i < v.size() && v.isArray(); ++i)
        out.push_back(static_cast<float>(v[i].asDouble()));
    return out;
}

// A text, or the texts of an array.
std::vector<std::string> texts(const json::Value& v) {
    if (v.isArray())
        return v.stringList();
    // A single text still becomes a list of one, even when it is empty, which is why usable()
    // looks inside the first entry as well as at the list's size.
    return {v.asString()};
}

// With the default layout, [7, 2, "cat", "dog"] becomes id 7, answer 2, options {"cat", "dog"} and
// elements 4, so the right option is "dog". The id is element 0 in both option layouts.
Item readItem(const json::Value& v, const ItemLayout& layout) {
    Item item;
    item.elements = v.size();
    item.id = v[0].asInt();
    item.answer = v[static_cast<size_t>(layout.answer)].asInt();
    if (layout.question >= 0)
        item.question = texts(v[static_cast<size_t>(layout.question)]);
    if (layout.note >= 0)
        item.note = v[static_cast<size_t>(layout.note)].asString();
    // Without an option array, everything from the first option to the end of the item is an
    // option, so a question or note has to stand before that index or it would be offered as an
    // answer too.
    if (layout.optionArray)
        item.options = v[static_cast<size_t>(layout.options)].stringList();
    else
        for (size_t i = static_cast<size_t>(layout.options); i < v.size(); ++i)
            item.options.push_back(v[i].asString());
    return item;
}

// Expects a family that has not been filled yet, since the pool sizes are appended. A missing
// "TotalRounds", or one that is not an integer, leaves the caller's number as it was; the picture
// file is read with null and so has no say in it.
bool readFamily(const char* file, char letter, const ItemLayout& layout, Family& f, int* totalRounds) {
    auto doc = json::readPackaged(file, true);
    if (!doc || !doc->root().isObject())
        return false;
    f.totalQuestions = (*doc)["Total Questions"].intList();
    f.attemptTime = floats((*doc)["AttemptTime"]);
    if (totalRounds && (*doc)["TotalRounds"].isInt())
        *totalRounds = (*doc)["TotalRounds"].asInt();
    for (const auto& [name, value] : doc->root().members()) {
        std::optional<int> level = poolLevel(name, letter);
        // When two member names give the same level, the first one met is kept and the later one
        // is skipped.
        if (!level || !value.isArray() || f.pools.count(*level))
            continue;
        auto& pool = f.pools[*level];
        for (size_t i = 0; i < value.size(); ++i)
            pool.push_back(readItem(value[i], layout));
    }
    // With three levels, "Total Questions" [20, 18, 5] and no pool for level 2, the sizes are the
    // length of pool 1, then 18, then the length of pool 3. Testing count() first keeps the []
    // from creating an empty pool for the missing level.
    const int n = (*doc)["TotalDiffObjects"].isInt() ? (*doc)["TotalDiffObjects"].asInt()
                                                     : static_cast<int>(f.totalQuestions.size());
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

// VerbalQuiz::loadData reads options[answer - 1] unchecked and relies on this range test. An empty
// option list fails it for any answer. Of a series, just the first term is looked at.
bool Item::usable(const ItemLayout& layout) const {
    if (layout.question >= 0 && (question.empty() || question.front().empty()))
        return false;
    return answer >= 1 && answer <= static_cast<int>(options.size());
}

// "V3" gives type 'V' and level 3, "V" alone gives level 0, and an empty text leaves both type and
// level at 0.
Code Code::parse(const std::string& text) {
    Code c;
    c.text = text;
    if (!text.empty()) {
        c.type = text[0];
        c.level = leadingInt(text.substr(1));
    }
    return c;
}

const std::vector<Item>* Family::pool(int level) const {
    auto it = pools.find(level);
    return it == pools.end() ? nullptr : &it->second;
}

float Family::timeLimit(int level) const { return kit::tableAt(attemptTime, level - 1); }

std::optional<Content> Content::load(const Scheme& scheme, std::string* failed, bool withScores) {
    Content c;
    // The scheme has to be set before the first read, which takes its file names from there.
    c.scheme = &scheme;
    for (File file : {File::Verbal, File::Picture, File::Score, File::Segment}) {
        if (file == File::Score && !withScores)
            continue;
        if (!c.read(file)) {
            if (failed)
                *failed = c.fileName(file);
            return std::nullopt;
        }
    }
    return c;
}

const char* Content::fileName(File file) const {
    switch (file) {
    case File::Verbal:
        return scheme->verbalFile;
    case File::Picture:
        return scheme->pictureFile;
    case File::Score:
        return scheme->scoreFile;
    case File::Segment:
        break;
    }
    return scheme->segmentFile;
}

bool Content::read(File file) {
    switch (file) {
    case File::Verbal:
        return readFamily(scheme->verbalFile, 'V', scheme->verbalItem, verbal, &totalRounds);
    case File::Picture:
        return readFamily(scheme->pictureFile, 'N', scheme->pictureItem, picture, nullptr);
    case File::Score: {
        auto score = json::readPackaged(scheme->scoreFile, true);
        if (!score || !score->root().isObject())
            return false;
        baseVerbal = (*score)["V"].intList();
        basePicture = (*score)["N"].intList();
        // Presence is kept apart from the values because basePoints() alone can't tell a missing
        // list from a level outside it.
        verbalScores = score->root().has("V");
        pictureScores = score->root().has("N");
        bonusVerbal = rows((*score)["VBonus"]);
        bonusPicture = rows((*score)["NBonus"]);
        return true;
    }
    case File::Segment:
        break;
    }
    auto doc = json::readPackaged(scheme->segmentFile, true);
    if (!doc || !doc->root().isObject())
        return false;
    for (const auto& [name, value] : doc->root().members()) {
        const std::optional<int> segment = json::memberNumber(name);
        if (!segment)
            continue;
        std::vector<Code> codes;
        for (const std::string& code : value["Difficulty"].stringList())
            codes.push_back(Code::parse(code));
        // If two names give the same segment number, emplace keeps the codes of the first.
        segments.emplace(*segment, std::move(codes));
    }
    return true;
}

// Null for a type other than 'V' or 'N', whereas basePoints() and bonusRows() treat whatever is
// not 'V' as a picture.
const Family* Content::family(char type) const { return type == 'V' ? &verbal : type == 'N' ? &picture : nullptr; }

const std::vector<Code>& Content::codes(int segment) const {
    // One shared empty list, so that the returned reference stays valid for an unknown segment.
    static const std::vector<Code> none;
    auto it = segments.find(segment);
    return it == segments.end() ? none : it->second;
}

int Content::basePoints(char type, int level) const {
    return kit::tableAt(type == 'V' ? baseVerbal : basePicture, level - 1);
}

const std::vector<std::vector<float>>& Content::bonusRows(char type) const {
    return type == 'V' ? bonusVerbal : bonusPicture;
}

} // namespace quibbet::verbal
