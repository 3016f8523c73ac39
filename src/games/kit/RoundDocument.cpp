// Checked reading of two-player round documents.

#include "games/kit/RoundDocument.h"

#include "shell/Json.h"

namespace quibbet::kit {

namespace {
// Reads round documents by key and hands out only values that pass a type check, and writes the
// segment-and-positions form. A `RoundDocument` keeps just the text, so every reader parses it
// anew and no parsed state is shared between calls. Callers come in through `read`, which lets
// through only texts whose root is an object.
json::Document parse(const std::string& text) { return json::Document(text, true); }
} // namespace

bool RoundDocument::unusable(const std::string& text) { return !text.empty() && !parse(text).root().isObject(); }

std::optional<RoundDocument> RoundDocument::read(const std::string& text) {
    // Empty text needs its own test, since `unusable` answers false for it.
    if (text.empty() || unusable(text))
        return std::nullopt;
    RoundDocument d;
    d.text_ = text;
    return d;
}

std::optional<int> RoundDocument::lastInt(const std::string& key) const {
    const json::Document doc = parse(text_);
    const json::Value list = doc[key];
    std::optional<int> last;
    // Entries that are not ints are passed over, not treated as an error: [4,"x",7,null] gives 7.
    // A value that is no array ends the loop before its first turn.
    for (size_t i = 0; i < list.size() && list.isArray(); ++i)
        if (list[i].isInt())
            last = list[i].asInt();
    return last;
}

std::optional<std::vector<int>> RoundDocument::intRow(const std::string& key, size_t i) const {
    const json::Document doc = parse(text_);
    const json::Value row = doc[key][i];
    if (!row.isArray() || row.size() == 0)
        return std::nullopt;
    std::vector<int> values;
    for (size_t j = 0; j < row.size(); ++j) {
        // One wrong element rejects the whole row, so a caller never gets a shortened one.
        if (!row[j].isInt())
            return std::nullopt;
        values.push_back(row[j].asInt());
    }
    return values;
}

std::optional<int> RoundDocument::firstInt(const std::string& key) const {
    const json::Document doc = parse(text_);
    const json::Value first = doc[key][size_t(0)];
    return first.isInt() ? std::optional<int>(first.asInt()) : std::nullopt;
}

std::optional<std::string> RoundDocument::firstText(const std::string& key) const {
    const json::Document doc = parse(text_);
    const json::Value first = doc[key][size_t(0)];
    return first.isString() ? std::optional<std::string>(first.asString()) : std::nullopt;
}

std::optional<std::string> RoundDocument::textEntry(const std::string& key, size_t i) const {
    const json::Document doc = parse(text_);
    const json::Value v = doc[key][i];
    return v.isString() ? std::optional<std::string>(v.asString()) : std::nullopt;
}

std::optional<int> RoundDocument::entry(const std::string& key, size_t i, int below) const {
    const json::Document doc = parse(text_);
    const json::Value v = doc[key][i];
    // The type is tested before the value is read; with `below` 40, 0 to 39 pass and 40 does not.
    if (!v.isInt() || v.asInt() < 0 || v.asInt() >= below)
        return std::nullopt;
    return v.asInt();
}

size_t RoundDocument::length(const std::string& key) const {
    const json::Document doc = parse(text_);
    return doc[key].isArray() ? doc[key].size() : 0;
}

std::string segmentAndPositions(int segment, const std::vector<int>& positions) {
    json::ObjectBuilder b;
    // The segment is wrapped in an array of one so that `lastInt` and `firstInt` can read it back:
    // segment 4 with positions 12 and 3 gives {"SegId":[4],"Cid":[12,3]}.
    b.intArray("SegId", {segment});
    b.intArray("Cid", positions);
    return b.text();
}

} // namespace quibbet::kit
