// Reading Zuvara Zud's three files.

#include "games/focus/zuvarazud/CS_Content.h"

#include "shell/Json.h"

#include "engine/Files.h"

#include <algorithm>

namespace quibbet::zuvarazud {

namespace {

// A board as the file gives it: [id, n, [tiles], [tiles], ...]. Tile numbers off the grid are dropped, so
// that no group paints a tile that does not exist.
std::optional<CS_Board> readBoard(const json::Value& item) {
    // The shortest usable board has an id, a size and one group, which makes three entries.
    if (!item.isArray() || item.size() < 3)
        return std::nullopt;
    CS_Board b;
    b.id = item[size_t(0)].asInt();
    b.n = item[size_t(1)].asInt();
    if (b.n < 1)
        return std::nullopt;
    // A group that loses tiles keeps its place, even when it ends up empty, so the groups after it
    // do not move up. With n = 3 the numbers 1 to 9 stay and a 10 is dropped.
    for (size_t g = 2; g < item.size(); ++g) {
        std::vector<int> tiles;
        for (int t : item[g].intList())
            if (t >= 1 && t <= b.n * b.n)
                tiles.push_back(t);
        b.groups.push_back(std::move(tiles));
    }
    return b;
}

} // namespace

std::optional<CS_Content> CS_Content::load(std::string* failed) {
    CS_Content c;
    // Gives the caller the name of the file at fault, when it asked for one, along with the empty
    // result.
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    auto group = json::readPackaged(kGroupFile, true);
    if (!group || !group->root().isObject())
        return fail(kGroupFile);
    const json::Value root = group->root();
    const json::Value codes = root["ColourCodes"];
    for (size_t i = 0; i < codes.size(); ++i) {
        std::vector<int> rgb = codes[i].intList();
        // CS_GamePlay::AssignColors reads the first three numbers of a code without checking, so
        // one short code refuses the whole file.
        if (rgb.size() < 3)
            return fail(kGroupFile);
        c.colourCodes.push_back(std::move(rgb));
    }
    if (c.colourCodes.empty())
        return fail(kGroupFile);
    c.lives = root["Lives"][size_t(0)].asInt();
    c.gameTime = static_cast<float>(root["Time"][size_t(0)].asDouble());
    if (root.has("TotalDifficulties"))
        c.difficulties = std::max(0, root["TotalDifficulties"].asInt());
    const std::vector<int> totals = root["TotalQuestions"].intList();
    for (int d = 1; d <= c.difficulties; ++d) {
        const json::Value pool = root[std::to_string(d)];
        // The pool's own length wins over the declared total, which counts only where the pool is
        // not an array. With totals [40, 50], no array for \"2\" gives 50, and no array for \"3\"
        // gives 0.
        const int total = d - 1 < static_cast<int>(totals.size()) ? totals[size_t(d - 1)] : 0;
        c.poolSizes.push_back(pool.isArray() ? static_cast<int>(pool.size()) : std::max(0, total));
    }
    // The document is moved out last, because root and codes were taken from it and are not used
    // past this point.
    c.groupData = std::make_shared<const json::Document>(std::move(*group));

    auto sets = json::readPackaged(kSetFile, true);
    if (!sets || !sets->root().isArray())
        return fail(kSetFile);
    for (size_t i = 0; i < sets->root().size(); ++i) {
        const json::Value s = sets->root()[i];
        CS_Set set;
        // An item that is not an array still adds a set with id 0, so the later sets keep their
        // positions in the file.
        if (s.isArray() && s.size() > 0) {
            set.id = s[size_t(0)].asInt();
            for (size_t e = 1; e < s.size(); ++e) {
                const std::vector<int> entry = s[e].intList();
                if (entry.empty())
                    continue;
                // An entry [4, 2, 1] adds 4 to the difficulties and 2 and 1 to the counts; an
                // empty entry adds nothing to either.
                set.difficulties.push_back(entry[0]);
                set.counts.insert(set.counts.end(), entry.begin() + 1, entry.end());
            }
        }
        c.sets.push_back(std::move(set));
    }
    if (c.sets.empty())
        return fail(kSetFile);

    // The file is read twice: as raw text to be printed unchanged, and parsed for its numbers.
    std::optional<std::string> scoreText = eng::files::readPackaged(kScoreFile);
    auto score = json::readPackaged(kScoreFile, true);
    if (!scoreText || !score || !score->root().isObject())
        return fail(kScoreFile);
    c.scoreText = *scoreText;
    c.lifeBonus = score->root()["LifeBonus"].intList();
    c.scores = score->root()["Scores"].intList();
    return c;
}

int CS_Content::poolSize(int difficulty) const {
    // A pool given in memory hides the file's pool of the same difficulty, here and in board().
    // Unlike poolSizes, this count does not fall back on the declared total.
    if (auto it = pools.find(difficulty); it != pools.end())
        return static_cast<int>(it->second.size());
    if (!groupData)
        return 0;
    const json::Value pool = groupData->root()[std::to_string(difficulty)];
    return pool.isArray() ? static_cast<int>(pool.size()) : 0;
}

std::optional<CS_Board> CS_Content::board(int difficulty, int position) const {
    if (position < 0)
        return std::nullopt;
    if (auto it = pools.find(difficulty); it != pools.end()) {
        if (position >= static_cast<int>(it->second.size()))
            return std::nullopt;
        return it->second[static_cast<size_t>(position)];
    }
    if (!groupData)
        return std::nullopt;
    const json::Value pool = groupData->root()[std::to_string(difficulty)];
    if (!pool.isArray() || position >= static_cast<int>(pool.size()))
        return std::nullopt;
    // Positions count from 0, and only the one board asked for is converted.
    return readBoard(pool[static_cast<size_t>(position)]);
}

} // namespace quibbet::zuvarazud
