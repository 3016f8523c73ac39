// Reading Vuzovedi Ruve's two packaged files.

#include "games/focus/vuzovediruve/TP_Content.h"

#include "games/kit/Score.h"
#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

namespace quibbet::vuzovediruve {

namespace {

// A path needs at least two dots; more than this could not be placed apart on the board.
constexpr int kLeastDots = 2, kMostDots = 64;

// The echo to the debug output comes before the parse, so text that does not parse still shows up
// there. `format` must hold exactly one %s. A missing file and one that does not parse give the
// same empty result.
std::optional<json::Document> printedDocument(const char* file, const char* format) {
    std::optional<std::string> text = eng::files::readPackaged(file);
    if (!text)
        return std::nullopt;
    eng::debugLog(format, text->c_str());
    json::Document doc(*text, true);
    if (!doc.ok())
        return std::nullopt;
    return doc;
}

std::optional<json::Document> segmentDocument() { return printedDocument(kSegmentFile, "\n SEGMENT DATA===  %s\n"); }

// A set is an array of an id and a list of dot counts: [3, [4, 5, 6]] gives id 3 and three levels.
// One count that is no integer or lies outside 2 to 64 rejects the whole set, and load() then
// rejects the file.
std::optional<TP_Set> contentSet(const json::Value& v) {
    if (!v.isArray() || v.size() < 2 || !v[1].isArray() || v[1].size() == 0)
        return std::nullopt;
    TP_Set set;
    set.id = v[0].isInt() ? v[0].asInt() : 0;
    for (size_t j = 0; j < v[1].size(); ++j) {
        const json::Value dots = v[1][j];
        if (!dots.isInt() || dots.asInt() < kLeastDots || dots.asInt() > kMostDots)
            return std::nullopt;
        set.levels.push_back(dots.asInt());
    }
    return set;
}

} // namespace

// The segment file is checked to its end before the score file is opened, so `failed` names the
// segment file when both are bad. `failed` may be null.
std::optional<TP_Content> TP_Content::load(std::string* failed) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    std::optional<json::Document> segment = segmentDocument();
    if (!segment || !segment->root().isObject())
        return fail(kSegmentFile);
    const json::Value root = segment->root();
    TP_Content c;
    if (!root["TotalLifes"][0].isInt() || root["TotalLifes"][0].asInt() < 1)
        return fail(kSegmentFile);
    c.lives = root["TotalLifes"][0].asInt();
    const json::Value sets = root["ContentSets"];
    if (!sets.isArray() || sets.size() == 0)
        return fail(kSegmentFile);
    for (size_t s = 0; s < sets.size(); ++s) {
        std::optional<TP_Set> one = contentSet(sets[s]);
        if (!one)
            return fail(kSegmentFile);
        c.sets.push_back(std::move(*one));
    }
    std::optional<json::Document> score = printedDocument(kScoreFile, "\n SCORE DATA===  %s\n");
    if (!score || !score->root().isArray())
        return fail(kScoreFile);
    for (size_t k = 0; k < score->root().size(); ++k) {
        const json::Value p = score->root()[k];
        if (!p.isInt())
            return fail(kScoreFile);
        c.points.push_back(p.asInt());
    }
    return c;
}

// Counts the sets without checking them, so a number here does not mean that load() will accept
// the file.
std::optional<int> TP_Content::setCount() {
    std::optional<json::Document> segment = segmentDocument();
    if (!segment)
        return std::nullopt;
    const json::Value sets = segment->root()["ContentSets"];
    return sets.isArray() ? static_cast<int>(sets.size()) : -1;
}

// Row 0 belongs to 4 dots, so 6 dots read row 2. Levels of 2 or 3 dots pass contentSet() but give
// a negative row, which counts as outside the table.
int TP_Content::pointsFor(int dots) const { return kit::tableAt(points, dots - kFewestDots); }

} // namespace quibbet::vuzovediruve
