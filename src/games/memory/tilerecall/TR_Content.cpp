// Reading Daza Rarozo's three files.

#include "games/memory/tilerecall/TR_Content.h"

#include "games/kit/Score.h"

#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

namespace quibbet::tilerecall {

namespace {

// Reads the content, sets and score files in that order into one plain value, stopping at the
// first that fails. Lenient readers skip malformed members or fall back to defaults, so a loaded
// board is not necessarily a playable one; playableBoard makes that check separately. The small
// lookups at the end answer from the loaded value.
constexpr int kLargestBoard = 16;

// A pool's member name: a difficulty written plainly in decimal ("7", not "07" or "+7"), as a number.
std::optional<int> number(const std::string& name) {
    // Nine digits at most keep the value within int, so the conversion below cannot overflow. A
    // lone "0" is accepted.
    if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == '0'))
        return std::nullopt;
    for (char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return static_cast<int>(std::strtol(name.c_str(), nullptr, 10));
}

// A value that is not an array gives an item without variants, and a variant without a board list
// keeps an empty board.
TR_Item item(const json::Value& v) {
    TR_Item out;
    for (size_t i = 0; v.isArray() && i < v.size(); ++i) {
        const json::Value variant = v[i];
        TR_Variant one;
        one.id = variant[size_t(0)].asInt();
        if (variant[size_t(1)].isArray())
            one.board = variant[size_t(1)].intList();
        out.push_back(std::move(one));
    }
    return out;
}

} // namespace

bool playableBoard(const std::vector<int>& board) {
    if (board.size() < 2)
        return false;
    const int n = board[0];
    // The side is checked before it is squared or cast: a negative one would become a huge size_t,
    // and the limit keeps n * n at 256 or less.
    if (n < 2 || n > kLargestBoard)
        return false;
    const size_t tiles = board.size() - 1;
    // At least one tile must stay unlit. For [3, 1, 5, 9], three tiles on nine cells pass; [2, 1,
    // 2, 3, 4] fills the board and fails.
    if (tiles >= static_cast<size_t>(n) * static_cast<size_t>(n))
        return false;
    std::set<int> seen;
    for (size_t i = 1; i < board.size(); ++i)
        if (board[i] < 1 || board[i] > n * n || !seen.insert(board[i]).second)
            return false;
    return true;
}

std::optional<TR_Content> TR_Content::load(std::string* failed,
                                           const std::function<void(const TR_Content&)>& afterContent) {
    TR_Content c;
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };

    auto content = json::readPackaged(kContentFile, true);
    if (!content || !content->root().isObject()) {
        eng::debugLog(" EXCLUSION DATA===  %s\n", eng::files::readPackaged(kContentFile).value_or("").c_str());
        return fail(kContentFile);
    }
    const std::vector<int> totals = (*content)["TotalQuestions"].intList();
    // Without an int here the default of 10 stands; a negative count becomes 0.
    if ((*content)["TotalDifficulties"].isInt())
        c.difficulties = std::max(0, (*content)["TotalDifficulties"].asInt());
    c.lives = (*content)["Lives"][size_t(0)].asInt();
    if ((*content)["StartFliptime"].isNumber())
        c.startFlipTime = static_cast<float>((*content)["StartFliptime"].asDouble());
    const json::Value flips = (*content)["FilpTime"];
    for (size_t i = 0; flips.isArray() && i < flips.size(); ++i)
        if (flips[i][size_t(0)].isInt() && flips[i][size_t(1)].isNumber())
            c.flipTimes.emplace_back(flips[i][size_t(0)].asInt(), static_cast<float>(flips[i][size_t(1)].asDouble()));
    for (const auto& [name, value] : content->root().members()) {
        std::optional<int> d = number(name);
        if (!d || !value.isArray() || c.pools.count(*d))
            continue;
        auto& pool = c.pools[*d];
        // Items are added even when they hold no variants, so the pool's size matches the file's
        // list.
        for (size_t i = 0; i < value.size(); ++i)
            pool.push_back(item(value[i]));
    }
    // Entry d - 1 belongs to difficulty d. With three difficulties, totals [5, 8, 6] and pools of
    // 4 and 7 items for 1 and 3, the sizes are [4, 8, 7].
    for (int d = 1; d <= c.difficulties; ++d)
        c.poolSizes.push_back(c.pools.count(d) ? static_cast<int>(c.pools[d].size()) : kit::tableAt(totals, d - 1));
    // The callback has already run if the sets or score file then fails.
    if (afterContent)
        afterContent(c);

    auto sets = json::readPackaged(kSetsFile, true);
    if (!sets || !sets->root().isArray())
        return fail(kSetsFile);
    const json::Value root = sets->root();
    for (size_t s = 0; s < root.size(); ++s) {
        TR_Set set;
        set.id = root[s][size_t(0)].asInt();
        // Levels are flattened in file order: [7, [1, 1], [2]] becomes set 7 with difficulties 1,
        // 1, 2.
        for (size_t e = 1; e < root[s].size() && root[s].isArray(); ++e)
            for (int d : root[s][e].intList())
                set.difficulties.push_back(d);
        c.sets.push_back(std::move(set));
    }

    auto score = json::readPackaged(kScoreFile, true);
    if (!score || !score->root().isObject())
        return fail(kScoreFile);
    c.lifeBonus = (*score)["LifeBonus"].intList();
    c.scores = (*score)["Scores"].intList();
    c.gameTime = static_cast<float>((*score)["Time"].asDouble());
    return c;
}

// The pointer leads into this object's map, so it must not outlive the content.
const std::vector<TR_Item>* TR_Content::pool(int difficulty) const {
    auto it = pools.find(difficulty);
    return it == pools.end() || it->second.empty() ? nullptr : &it->second;
}

std::optional<float> TR_Content::flipTime(int tiles) const {
    for (const auto& [k, seconds] : flipTimes)
        if (k == tiles)
            return seconds;
    return std::nullopt;
}

int TR_Content::points(int difficulty) const { return kit::tableAt(scores, difficulty - 1); }

} // namespace quibbet::tilerecall
