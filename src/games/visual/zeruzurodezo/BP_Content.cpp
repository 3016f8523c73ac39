// Reading Zeruz Urodezo's four files.

#include "games/visual/zeruzurodezo/BP_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <algorithm>

namespace quibbet::zeruzurodezo {

namespace {

// Reads the packaged files in an order that lets each check lean on what is already loaded:
// colours and stack sizes come before the pyramids that need them, and pools before the sets that
// name them. The first failure abandons the whole load and reports the file, so callers get either
// complete content or nothing. Later code indexes these tables without checking again, which makes
// the checks here its preconditions.
constexpr int kHeartSlots = 5;

// Reads a file and keeps its text, which the composers print each time they compose.
std::optional<json::Document> readAndKeep(const char* file, std::string* kept) {
    std::optional<std::string> text = eng::files::readPackaged(file);
    if (!text)
        return std::nullopt;
    *kept = *text;
    // The text is stored before it is parsed, so it is filled in even when parsing fails.
    json::Document doc(*text, true);
    if (!doc.ok())
        return std::nullopt;
    return doc;
}

bool drawable(const BP_Pyramid& p, const BP_Content& c) {
    if (p.stacks < 1 || p.wrongViews.size() != kViews - 1)
        return false;
    // The right view uses the ids 1 to stacks, so the table needs at least that many colours.
    const int colours = static_cast<int>(c.colourCodes.size());
    if (p.stacks > colours)
        return false;
    for (const auto& view : p.wrongViews) {
        // A view may list more ids than there are stacks, but the extra ones must also pass the
        // range check below.
        if (view.size() < static_cast<size_t>(p.stacks))
            return false;
        // Ids count from 1 and are later used as id − 1 without another check: with 8 colours, 1
        // to 8 reach entries 0 to 7, while 0 or 9 would read outside the table.
        for (int id : view)
            if (id < 1 || id > colours)
                return false;
    }
    // The list can exist and still be empty, because load makes it before filtering its rows.
    auto sizes = c.stackSizes.find(p.stacks);
    return sizes != c.stackSizes.end() && !sizes->second.empty();
}

} // namespace

std::optional<BP_Content> BP_Content::load(std::string* failed) {
    BP_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };

    auto score = json::readPackaged(kScoreFile, true);
    if (!score || !score->root().isArray())
        return fail(kScoreFile);
    c.scores = score->root().intList();

    auto content = readAndKeep(kContentFile, &c.contentText);
    if (!content || !content->root().isObject())
        return fail(kContentFile);
    const json::Value codes = (*content)["Color Codes"];
    for (size_t i = 0; i < codes.size(); ++i) {
        std::vector<int> rgb = codes[i].intList();
        if (rgb.size() < 3)
            return fail(kContentFile);
        // Play narrows these values to bytes; without the clamp 300 would wrap to 44 instead of
        // becoming 255.
        for (int& v : rgb)
            v = std::clamp(v, 0, 255);
        c.colourCodes.push_back(rgb);
    }
    c.lives = (*content)["Life"].asInt();
    c.lifeBonus = (*content)["LifeBonus"].intList();
    c.gameTime = (*content)["GameTime"].asInt();
    c.levels = std::max(0, (*content)["TotalObjects"].asInt());
    // The hearts have five places, and a game needs a life and some time to play in.
    if (c.lives < 1 || c.lives > kHeartSlots || c.gameTime < 1 || c.colourCodes.empty())
        return fail(kContentFile);

    auto sizes = readAndKeep(kStackSizesFile, &c.stackSizesText);
    if (!sizes || !sizes->root().isObject())
        return fail(kStackSizesFile);
    for (const auto& [name, rows] : sizes->root().members()) {
        const int n = std::atoi(name.c_str());
        // Converting back and comparing accepts only plain numbers: "3" passes, while "03" and
        // "3x" both parse as 3 but differ from "3" and are skipped.
        if (n < 1 || std::to_string(n) != name)
            continue;
        auto& list = c.stackSizes[n];
        for (size_t i = 0; i < rows.size(); ++i) {
            std::vector<int> row = rows[i].intList();
            // For n = 3 the row [2,4,5] is kept, while [2,4] and [2,0,5] are dropped without
            // failing the file.
            if (row.size() == static_cast<size_t>(n) &&
                std::all_of(row.begin(), row.end(), [](int s) { return s >= 1; }))
                list.push_back(std::move(row));
        }
    }

    for (int level = 1; level <= c.levels; ++level) {
        const json::Value pool = (*content)[std::to_string(level)];
        if (!pool.isArray()) {
            // The zero holds the level's place, so that entry level − 1 still belongs to that
            // level.
            c.poolSizes.push_back(0);
            continue;
        }
        auto& out = c.pools[level];
        for (size_t i = 0; i < pool.size(); ++i) {
            const json::Value item = pool[i];
            // An item is [id, [stacks, view, view, view]]: the body's element 0 is the stack count
            // and the views start at 1.
            const json::Value body = item[size_t(1)];
            BP_Pyramid p;
            p.id = item[size_t(0)].asInt();
            p.stacks = body[size_t(0)].asInt();
            for (size_t v = 1; v < body.size(); ++v)
                p.wrongViews.push_back(body[v].intList());
            // One pyramid that cannot be drawn rejects the whole content file rather than being
            // left out of its pool.
            if (!drawable(p, c))
                return fail(kContentFile);
            out.push_back(std::move(p));
        }
        c.poolSizes.push_back(static_cast<int>(out.size()));
    }

    auto sets = readAndKeep(kSetsFile, &c.setsText);
    if (!sets || !sets->root().isArray() || sets->root().size() == 0)
        return fail(kSetsFile);
    for (size_t s = 0; s < sets->root().size(); ++s) {
        std::vector<int> levels = sets->root()[s][size_t(1)].intList();
        // A refilled batch starts at its second question, so a set names two levels at least.
        if (levels.size() < 2)
            return fail(kSetsFile);
        // pool() gives null for an empty pool as well as for a missing one, so a level named here
        // has at least one pyramid.
        for (int level : levels)
            if (!c.pool(level))
                return fail(kSetsFile);
        c.sets.push_back(std::move(levels));
    }
    return c;
}

// The pointer leads into this object's own map, so it must not outlive the content.
const std::vector<BP_Pyramid>* BP_Content::pool(int level) const {
    auto it = pools.find(level);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

void BP_Content::print(const std::string& text) { eng::debugLog("\n NU<BERS = %s  \n", text.c_str()); }

int BP_Content::points(int level) const { return kit::tableAt(scores, level - 1); }

} // namespace quibbet::zeruzurodezo
