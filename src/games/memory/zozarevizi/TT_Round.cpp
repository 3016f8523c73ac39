// Drawing and reading Zozar Evizi's groups and rows.

#include "games/memory/zozarevizi/TT_Round.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include <optional>

namespace quibbet::zozarevizi {

namespace {

constexpr const char* kGroupKey = "ContentSet_GroupIndex";
constexpr const char* kRowsKey = "ContentIds";

int groupCount(const TT_Content& c) { return static_cast<int>(c.groups.size()); }

// The level at a row of a content id, with its own draw of the move count.
TT_Level level(const TT_Content& c, int contentId, int rowIndex) {
    TT_Level l;
    l.contentId = contentId;
    l.rowIndex = rowIndex;
    l.row = c.rows(contentId)->at(static_cast<size_t>(rowIndex));
    const std::vector<int>& counts = l.row.moveCounts;
    l.moveCount = counts[static_cast<size_t>(kit::drawPosition(static_cast<int>(counts.size())))];
    return l;
}

int rowCount(const TT_Content& c, int contentId) { return static_cast<int>(c.rows(contentId)->size()); }

} // namespace

TT_Round TT_Round::atRandom(const TT_Content& content) {
    TT_Round r;
    r.groupIndex = kit::drawPosition(groupCount(content));
    for (int id : content.groups[static_cast<size_t>(r.groupIndex)])
        r.levels.push_back(level(content, id, kit::drawPosition(rowCount(content, id))));
    return r;
}

TT_Round TT_Round::fromDocument(const TT_Content& content, const kit::RoundDocument& doc) {
    TT_Round r;
    if (doc.length(kGroupKey) > 0) {
        std::optional<int> g = doc.lastInt(kGroupKey);
        r.groupIndex = g && *g >= 0 && *g < groupCount(content) ? *g : -1;
    }
    if (r.groupIndex < 0)
        r.groupIndex = kit::drawPosition(groupCount(content));
    const std::vector<int>& ids = content.groups[static_cast<size_t>(r.groupIndex)];
    for (size_t i = 0; i < ids.size(); ++i) {
        const int rows = rowCount(content, ids[i]);
        std::optional<int> row = doc.entry(kRowsKey, i, rows);
        r.levels.push_back(level(content, ids[i], row ? *row : kit::drawPosition(rows)));
    }
    return r;
}

std::string TT_Round::document() const {
    std::vector<int> rows;
    for (const TT_Level& l : levels)
        rows.push_back(l.rowIndex);
    json::ObjectBuilder b;
    b.intArray(kGroupKey, {groupIndex});
    b.intArray(kRowsKey, rows);
    return b.text();
}

bool createMultiplayerDataForZozarEvizi(int, const std::string&) {
    // The host's request needs only the groups and how many rows each level has: the group file is read
    // and its group drawn first, then the level table, of which nothing else is looked at.
    std::optional<json::Document> groupFile = json::readPackaged(kGroupFile, true);
    if (!groupFile)
        return false;
    const json::Value groups = groupFile->root();
    if (!groups.isArray() || groups.size() == 0)
        return false;
    const int g = kit::drawPosition(static_cast<int>(groups.size()));
    std::optional<json::Document> content = json::readPackaged(kContentFile, true);
    if (!content)
        return false;
    std::vector<int> rows;
    const json::Value ids = groups[static_cast<size_t>(g)][1];
    for (size_t i = 0; i < ids.size() && ids.isArray(); ++i) {
        // A level the table lacks, or one without rows, has only position 0 to give.
        const json::Value level = content->root()[std::to_string(ids[i].asInt())];
        rows.push_back(kit::drawPosition(level.isArray() ? static_cast<int>(level.size()) : 0));
    }
    json::ObjectBuilder b;
    b.intArray(kGroupKey, {g});
    b.intArray(kRowsKey, rows);
    me_estrCurrentMulData = b.text();
    return true;
}

} // namespace quibbet::zozarevizi
