// Reading Vuzur Idod's two packaged files.

#include "games/visual/vuzuridod/CW_Content.h"

#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

namespace quibbet::vuzuridod {

namespace {

// These are the shortest rows accepted. CW_GamePlayManager::setLevelTimings indexes into the rows
// without checking their length, so lowering either number means checking there.
constexpr size_t kHandValues = 3, kDialValues = 4;
constexpr int kFewestDots = 3; // a leap needs a dot to skip and one to land on
constexpr const char* kScoreKeys[kLevels] = {"OneDial_Base_Score", "TwoDial_Base_Score"};

// One row of numbers per dial, each at least `width` long; nothing when a row is short or not numbers.
std::optional<std::vector<std::vector<float>>> rows(const json::Value& v, size_t dials, size_t width) {
    // Extra rows and extra values are kept, but they have to be numbers too: one bad value
    // anywhere refuses the whole table.
    if (!v.isArray() || v.size() < dials)
        return std::nullopt;
    std::vector<std::vector<float>> out;
    for (size_t d = 0; d < v.size(); ++d) {
        const json::Value row = v[d];
        if (!row.isArray() || row.size() < width)
            return std::nullopt;
        std::vector<float> values;
        for (size_t i = 0; i < row.size(); ++i) {
            if (!row[i].isNumber())
                return std::nullopt;
            values.push_back(static_cast<float>(row[i].asDouble()));
        }
        out.push_back(std::move(values));
    }
    return out;
}

std::optional<CW_Level> level(const json::Value& v) {
    if (!v.isObject())
        return std::nullopt;
    CW_Level l;
    const json::Value dots = v["Dots"];
    // The dots come first because their number is the number of dials, and the hand and dial
    // tables below must have a row for each.
    if (!dots.isArray() || dots.size() < 1 || dots.size() > 2)
        return std::nullopt;
    for (size_t d = 0; d < dots.size(); ++d) {
        if (!dots[d].isInt() || dots[d].asInt() < kFewestDots)
            return std::nullopt;
        l.dots.push_back(dots[d].asInt());
    }
    // Lives is a list of which only the first value counts. Zero is accepted, since the level adds
    // its lives to the game's.
    if (!v["Lives"][0].isInt() || v["Lives"][0].asInt() < 0)
        return std::nullopt;
    l.lives = v["Lives"][0].asInt();
    auto hand = rows(v["HandRotation"], l.dots.size(), kHandValues);
    auto dial = rows(v["DialRotation"], l.dots.size(), kDialValues);
    if (!hand || !dial)
        return std::nullopt;
    l.hand = std::move(*hand);
    l.dial = std::move(*dial);
    const json::Value sets = v["Sets"];
    // A set is an id followed by its list of runs: [7,[3,2]] becomes id 7 with runs 3 and 2. One
    // malformed set refuses the level instead of being dropped, and a value that is no array falls
    // through to the empty check below.
    for (size_t s = 0; s < sets.size() && sets.isArray(); ++s) {
        const json::Value runs = sets[s][1];
        if (!sets[s][0].isInt() || !runs.isArray() || runs.size() == 0)
            return std::nullopt;
        CW_Set set{sets[s][0].asInt(), {}};
        for (size_t i = 0; i < runs.size(); ++i) {
            if (!runs[i].isInt())
                return std::nullopt;
            set.runs.push_back(runs[i].asInt());
        }
        l.sets.push_back(std::move(set));
    }
    if (l.sets.empty())
        return std::nullopt;
    return l;
}

// The content file, printed as it is read; nothing when it is missing or does not parse.
std::optional<json::Document> contentDocument() {
    // The text is logged before it is parsed, so a file that does not parse can still be read in
    // the log.
    std::optional<std::string> text = eng::files::readPackaged(kContentFile);
    if (!text)
        return std::nullopt;
    eng::debugLog("\n SEGMENT DATA===  %s\n", text->c_str());
    json::Document doc(*text, true);
    if (!doc.ok())
        return std::nullopt;
    return doc;
}

} // namespace

std::optional<CW_Content> CW_Content::load(std::string* failed) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    std::optional<json::Document> content = contentDocument();
    if (!content || !content->root().isObject())
        return fail(kContentFile);
    CW_Content c;
    // Levels are keyed from "1" in the file but stored from index 0. Both must be present and
    // valid, or the load fails as a whole.
    for (int l = 1; l <= kLevels; ++l) {
        std::optional<CW_Level> one = level(content->root()[std::to_string(l)]);
        if (!one)
            return fail(kContentFile);
        c.levels.push_back(std::move(*one));
    }
    auto score = json::readPackaged(kScoreFile, true);
    if (!score || !score->root().isObject())
        return fail(kScoreFile);
    // The keys stand in level order, so baseScores[i] belongs to levels[i].
    for (const char* key : kScoreKeys) {
        const json::Value first = score->root()[key][0];
        if (!first.isInt())
            return fail(kScoreFile);
        c.baseScores.push_back(first.asInt());
    }
    return c;
}

// Unlike load, this neither checks the sets themselves nor touches the score file. An empty "Sets"
// counts as 0 but a level left out takes no place: if level 1 has none, the first entry returned
// is level 2's.
std::optional<std::vector<int>> CW_Content::setCounts() {
    std::optional<json::Document> content = contentDocument();
    if (!content)
        return std::nullopt;
    std::vector<int> counts;
    for (int l = 1; l <= kLevels; ++l) {
        const json::Value sets = content->root()[std::to_string(l)]["Sets"];
        if (sets.isArray())
            counts.push_back(static_cast<int>(sets.size()));
    }
    return counts;
}

} // namespace quibbet::vuzuridod
