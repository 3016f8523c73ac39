// Reading Zozar Evizi's three packaged files.

#include "games/memory/zozarevizi/TT_Content.h"

#include "shell/Json.h"

namespace quibbet::zozarevizi {

namespace {

// A variant row, read by position; nothing when it is too short to play.
std::optional<TT_Row> row(const json::Value& v) {
    // Positions 0 to 6 are read without further size checks below, hence seven elements at least.
    // The list of move counts must hold something because one of its values is drawn per level.
    if (!v.isArray() || v.size() < 7 || !v[5].isArray() || v[5].size() == 0)
        return std::nullopt;
    TT_Row r;
    r.difficulty = v[0].asInt();
    r.coloured = v[1].asInt();
    r.white = v[2].asInt();
    r.reveal = static_cast<float>(v[3].asDouble());
    r.moveTime = static_cast<float>(v[4].asDouble());
    r.moveCounts = v[5].intList();
    r.grid = v[6].asInt();
    for (size_t i = 7; i < v.size(); ++i)
        r.extra.push_back(v[i].asInt());
    // A round is completed by tapping its last coloured tile, so a row without any could not be
    // won.
    if (r.coloured < 1 || r.white < 0 || r.reveal < 0 || r.moveTime < 0)
        return std::nullopt;
    for (int m : r.moveCounts)
        if (m < 0)
            return std::nullopt;
    return r;
}

} // namespace

// An unknown id and an id with an empty list both give null, so a non-null result has at least one
// row to draw from.
const std::vector<TT_Row>* TT_Content::rows(int contentId) const {
    auto it = levels.find(contentId);
    return it == levels.end() || it->second.empty() ? nullptr : &it->second;
}

std::optional<TT_Content> TT_Content::load(std::string* failed, bool withScores) {
    TT_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };

    if (withScores) {
        auto scores = json::readPackaged(kScoreFile, true);
        if (!scores || !scores->root().isArray())
            return fail(kScoreFile);
        c.points = scores->root().intList();
    }

    auto content = json::readPackaged(kContentFile, true);
    if (!content || !content->root().isObject())
        return fail(kContentFile);
    const json::Value root = content->root();
    // The fallbacks −1 and 0 lie outside the accepted ranges, so a missing value is turned down by
    // the range check below instead of passing as a setting.
    c.lives = root["TotalLifes"][0].asInt(-1);
    c.gameTime = static_cast<float>(root["GameTime"][0].asInt(0));
    c.lifeBonus = root["LifeBonus"].intList();
    c.flipTimeStart = static_cast<float>(root["FlipTimeStart"][0].asDouble(-1));
    const json::Value shapes = root["GridSize"];
    for (size_t i = 0; i < shapes.size() && shapes.isArray(); ++i) {
        std::vector<int> shape = shapes[i].intList();
        if (shape.size() < 2 || shape[0] < 1 || shape[1] < 1)
            return fail(kContentFile);
        // Numbers after rows and columns are dropped: [5, 3, 9] is kept as [5, 3].
        shape.resize(2);
        c.gridShapes.push_back(shape);
    }
    if (c.lives < 1 || c.gameTime < 1 || c.flipTimeStart < 0 || c.gridShapes.empty())
        return fail(kContentFile);
    for (const auto& [name, value] : root.members()) {
        // A level is the member its id names as written in decimal ("12", not "012"); of two members with
        // the same name the first counts.
        std::optional<int> id = json::memberNumber(name);
        // The settings share this object with the levels, so members whose names are not numbers
        // are passed over. A numbered member that is no list is skipped too, and a group naming it
        // then fails below.
        if (!id || !value.isArray() || c.levels.count(*id))
            continue;
        std::vector<TT_Row>& rows = c.levels[*id];
        for (size_t i = 0; i < value.size(); ++i) {
            std::optional<TT_Row> r = row(value[i]);
            // The grid is 1-based: with three shapes, 1 to 3 pass, while 0 or 4 fails the whole
            // load. LoadData later indexes the shapes with grid − 1 and does no check of its own.
            if (!r || r->grid < 1 || r->grid > static_cast<int>(c.gridShapes.size()))
                return fail(kContentFile);
            rows.push_back(std::move(*r));
        }
    }

    auto groups = json::readPackaged(kGroupFile, true);
    if (!groups || !groups->root().isArray() || groups->root().size() == 0)
        return fail(kGroupFile);
    for (size_t g = 0; g < groups->root().size(); ++g) {
        const json::Value ids = groups->root()[g][1];
        if (!ids.isArray() || ids.size() == 0)
            return fail(kGroupFile);
        std::vector<int> group;
        for (size_t i = 0; i < ids.size(); ++i) {
            // This check needs the level table, so the groups are read last. It guarantees that
            // each id in a group has rows.
            if (!ids[i].isInt() || !c.rows(ids[i].asInt()))
                return fail(kGroupFile);
            group.push_back(ids[i].asInt());
        }
        c.groups.push_back(std::move(group));
    }
    return c;
}

} // namespace quibbet::zozarevizi
