// Reading Largest's four files, and what an option text shows.

#include "games/number/largest/Largest_Content.h"

#include "games/kit/Score.h"

#include <cstdio>
#include <sstream>

namespace quibbet::largest {

namespace {

// Loads the packaged tables a game plays from and turns an option text into what it shows and the
// number it is compared by. load reads the play-only files first, then the pools and segments, and
// stops at the first file that fails, so a caller gets complete content or nothing. During play,
// face takes the first letter of the text as its kind and passes it with the text's member of the
// value table to readFace. Broken entries become blanks that keep their place, so indexes by
// level, segment and position still match the files.
std::string replaced(std::string s, char from, char to) {
    for (char& c : s)
        if (c == from)
            c = to;
    return s;
}

// The cast drops the fraction, so 7.9 prints as 7.
std::string printedInt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
    return buf;
}

// Six decimals cut to the first four characters: 0.25 shows as 0.25, 12.75 as 12.7, 100.5 as "100.".
std::string printedDecimal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return std::string(buf).substr(0, 4);
}

// `from` lets a pie skip its leading [slices, filled] list. A range with nothing in it passes.
bool allNumbers(const json::Value& v, size_t from) {
    for (size_t i = from; i < v.size(); ++i)
        if (!v[i].isNumber())
            return false;
    return true;
}

} // namespace

// Reading stops at the first character that cannot belong to the number, so "12.5%" gives 12.5. A
// number too large for a float fails the read and also gives 0.
float roundoff(const std::string& text) {
    std::istringstream in(text);
    float v = 0;
    if (!(in >> v))
        return 0;
    return v;
}

// The kind is set only after a branch has accepted the member, so an empty kind marks a face that
// could not be read.
Largest_Face readFace(const std::string& kind, const json::Value& m) {
    Largest_Face f;
    if (!m.isArray() || m.size() == 0)
        return f;
    const size_t n = m.size();
    if (kind == "P") {
        const json::Value pie = m[size_t(0)];
        // Requiring two members keeps the value apart from the pie list: [[8, 3], 0.375] gives 8
        // slices, 3 filled and the value 0.375.
        if (!pie.isArray() || pie.size() == 0 || !pie[size_t(0)].isInt() || !pie[pie.size() - 1].isInt() || n < 2 ||
            !allNumbers(m, 1))
            return f;
        f.slices = pie[size_t(0)].asInt();
        // In a list of one number the first is also the last; without this test the pie would
        // count as completely filled.
        f.filled = pie.size() > 1 ? pie[pie.size() - 1].asInt() : 0;
        f.value = static_cast<float>(m[n - 1].asDouble());
    } else if (kind == "F") {
        if (!allNumbers(m, 0))
            return f;
        // The line break puts the numerator above the rest: [3, 4] becomes "3", a break and "4",
        // with the value 0.75.
        f.text = printedInt(m[size_t(0)].asDouble()) + "\n";
        for (size_t i = 1; i < n; ++i)
            f.text += printedInt(m[i].asDouble());
        const float below = static_cast<float>(m[n - 1].asDouble());
        // A zero denominator is no quantity at all; it must not outweigh every other option.
        f.value = below != 0 ? static_cast<float>(m[size_t(0)].asDouble()) / below : 0;
    } else if (kind == "C") {
        for (size_t i = 0; i < n; ++i) {
            // Earlier texts may already have been appended here, so a fresh face is returned
            // instead of the half-filled one.
            if (!m[i].isString())
                return {};
            f.text += m[i].asString() + "%";
        }
        // The last text alone sets the value: "12.5" is compared as 0.125.
        f.value = roundoff(m[n - 1].asString()) / 100;
    } else if (kind == "D") {
        if (!allNumbers(m, 0))
            return f;
        for (size_t i = 0; i < n; ++i)
            f.text += printedDecimal(m[i].asDouble());
        f.value = static_cast<float>(m[n - 1].asDouble());
    } else if (kind == "E" || kind == "T") {
        if (n < 2 || !m[size_t(0)].isString() || !m[n - 1].isNumber())
            return f;
        // Two spaces become two breaks, so "25%  80" leaves an empty middle line, where the button
        // places its "OF" label.
        f.text = replaced(m[size_t(0)].asString(), ' ', '\n');
        // Commas must be replaced after the spaces; the other way round they would turn into line
        // breaks too.
        if (kind == "T")
            f.text = replaced(f.text, ',', ' ');
        f.value = static_cast<float>(m[n - 1].asDouble());
    } else {
        return f;
    }
    f.kind = kind;
    return f;
}

std::optional<Largest_Content> Largest_Content::load(std::string* failed, bool forPlay) {
    Largest_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };

    if (forPlay) {
        auto score = json::readPackaged(kScoreFile, true);
        if (!score || !score->root().isArray())
            return fail(kScoreFile);
        for (size_t r = 0; r < score->root().size(); ++r)
            c.points.push_back(score->root()[r].intList());

        auto values = json::readPackaged(kGameDataFile, true);
        if (!values || !values->root().isObject())
            return fail(kGameDataFile);
        // Copies of the content share this one parsed table.
        c.values = std::make_shared<json::Document>(std::move(*values));
    }

    auto content = json::readPackaged(kContentFile, true);
    if (!content || !content->root().isObject())
        return fail(kContentFile);
    const int levels = (*content)["TotalObjects"].asInt();
    for (int level = 1; level <= levels; ++level) {
        const json::Value pool = (*content)[std::to_string(level)];
        if (!pool.isArray()) {
            // The zero keeps poolSizes aligned with level − 1 when a level has no pool.
            c.poolSizes.push_back(0);
            continue;
        }
        // Read straight from the parsed values: the pools hold some thousands of texts.
        std::vector<Largest_Item>& items = c.pools[level];
        items.reserve(pool.size());
        for (const rapidjson::Value& entry : pool.raw()->GetArray()) {
            Largest_Item item;
            if (entry.IsArray() && !entry.Empty()) {
                item.id = entry[0].IsInt() ? entry[0].GetInt() : 0;
                item.texts.reserve(entry.Size() - 1);
                // A text that is not a string is stored empty, so the texts after it keep their
                // index; face shows it as blank.
                for (rapidjson::SizeType t = 1; t < entry.Size(); ++t)
                    item.texts.emplace_back(entry[t].IsString() ? entry[t].GetString() : "",
                                            entry[t].IsString() ? entry[t].GetStringLength() : 0);
            }
            // A malformed entry is still added, with id 0 and no texts, because skipping it would
            // shift later pool positions.
            items.push_back(std::move(item));
        }
        c.poolSizes.push_back(static_cast<int>(items.size()));
    }
    c.gameTime = static_cast<float>((*content)["GameTime"].asDouble());
    c.lives = (*content)["Life"].asInt();
    c.lifeBonus = (*content)["LifeBonus"].intList();

    auto segments = json::readPackaged(kSegmentFile, true);
    if (!segments || !segments->root().isArray())
        return fail(kSegmentFile);
    const json::Value root = segments->root();
    for (size_t s = 0; s < root.size(); ++s) {
        std::vector<Largest_Entry> entries;
        const json::Value list = root[s][size_t(1)];
        for (size_t e = 0; root[s].isArray() && list.isArray() && e < list.size(); ++e) {
            const std::vector<int> row = list[e].intList();
            // A row [4, 3, 5] becomes level 4 with the counts 3 and 5. Empty rows are dropped, so
            // later entries move up.
            if (row.empty())
                continue;
            entries.push_back({row[0], std::vector<int>(row.begin() + 1, row.end())});
        }
        // This also runs for a segment that is not a list, which keeps the index at segment − 1.
        c.segments.push_back(std::move(entries));
    }
    return c;
}

const std::vector<Largest_Item>* Largest_Content::pool(int level) const {
    auto it = pools.find(level);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

// Level 2 with 4 options reads row 1, column 1.
int Largest_Content::pointsFor(int level, int count) const {
    return kit::tableAt(kit::tableAt(points, level - 1), count - kFewestOptions);
}

// Content loaded without forPlay has no value table, so each text then gives a blank face.
Largest_Face Largest_Content::face(const std::string& text) const {
    if (text.empty() || !values)
        return {};
    return readFace(text.substr(0, 1), (*values)[text]);
}

} // namespace quibbet::largest
