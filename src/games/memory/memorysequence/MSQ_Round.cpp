// Memory Sequence's content and rounds.

#include "games/memory/memorysequence/MSQ_Round.h"

#include "games/memory/sequence/NumberGrid.h"

#include "games/kit/Score.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

#include <algorithm>
#include <cstdlib>

namespace quibbet::memorysequence {

namespace {

/// One round of a level: a range drawn at every position, k of its values in random order.
MSQ_Row drawRow(int l, const MSQ_Level& level) {
    MSQ_Row row;
    row.level = l;
    row.flipFactor = level.flipFactor;
    // The list keeps the level followed by the two ends of each range drawn: level 3 with 1 to 9
    // and 10 to 20 becomes {3, 1, 9, 10, 20}.
    row.levelAndRanges.push_back(l);
    for (const auto& ranges : level.positions) {
        if (ranges.empty())
            continue;
        const auto [a, b] = ranges[static_cast<size_t>(eng::random::range(0, static_cast<int>(ranges.size()) - 1))];
        row.levelAndRanges.push_back(a);
        row.levelAndRanges.push_back(b);
        // Asking for |b - a| values is one fewer than the range holds: 1 to 9 gives 8 of its 9
        // numbers in random order, and the level's count then keeps the first few.
        const std::vector<int> draws = randomShuffle(shuffleForRange(a, b, std::abs(b - a)));
        // A negative count is raised to 0 first, as it would turn into a huge size_t.
        const size_t keep = std::min(draws.size(), static_cast<size_t>(std::max(level.count, 0)));
        row.numbers.insert(row.numbers.end(), draws.begin(), draws.begin() + static_cast<long>(keep));
    }
    numbergrid::keepToGrid(row.numbers);
    return row;
}

int drawSet(const MSQ_Content& content) { return eng::random::range(0, static_cast<int>(content.sets.size()) - 1); }

/// The rounds a set draws: entry after entry, a level's round count taken from the entry at its own place.
std::vector<MSQ_Row> drawRounds(const MSQ_Content& content, const MSQ_Set& set) {
    std::vector<MSQ_Row> rows;
    const std::vector<int> levels = set.levels();
    const std::vector<int> counts = set.roundCounts();
    for (size_t e = 0; e < levels.size(); ++e) {
        const int l = levels[e];
        // For the entries {2, 3} and {1, 4} the counts are {3, 4}. Level 2 reads place 1 and gets
        // 4 rounds, level 1 reads place 0 and gets 3.
        const int rounds = kit::tableAt(counts, static_cast<long>(l) - 1);
        const MSQ_Level* level = content.level(l);
        if (!level)
            continue;
        for (int r = 0; r < rounds; ++r) {
            MSQ_Row row = drawRow(l, *level);
            row.points = content.pointsList ? kit::tableAt(content.points, static_cast<long>(e)) : 0;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace

std::vector<int> MSQ_Set::levels() const {
    std::vector<int> out;
    // An empty entry still yields a 0, so that index e here stays entry e of the set, on which the
    // points lookup in drawRounds relies.
    for (const auto& entry : entries)
        out.push_back(entry.empty() ? 0 : entry[0]);
    return out;
}

// The counts go into one flat list: {1, 2, 5} and {2, 3} give {2, 5, 3}, so an entry with two
// counts shifts those after it.
std::vector<int> MSQ_Set::roundCounts() const {
    std::vector<int> out;
    for (const auto& entry : entries)
        for (size_t i = 1; i < entry.size(); ++i)
            out.push_back(entry[i]);
    return out;
}

std::optional<MSQ_Content> MSQ_Content::load(std::string* failed, bool withScores) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    std::optional<json::Document> scores;
    // A missing score file fails the load, but one that is not a list only leaves pointsList
    // false, and the rounds then bring 0 points.
    if (withScores && !(scores = json::readPackaged(kScoreFile)))
        return fail(kScoreFile);
    std::optional<json::Document> sets = json::readPackaged(kSetsFile);
    if (!sets || !sets->root().isArray())
        return fail(kSetsFile);
    std::optional<json::Document> content = json::readPackaged(kContentFile);
    if (!content || !content->root().isObject())
        return fail(kContentFile);

    MSQ_Content c;
    if (scores && scores->root().isArray()) {
        c.pointsList = true;
        c.points = scores->root().intList();
    }
    for (size_t i = 0; i < sets->root().size(); ++i) {
        const json::Value set = sets->root()[i];
        MSQ_Set s{set[0].asInt(), {}};
        for (size_t e = 0; e < set[1].size() && set[1].isArray(); ++e)
            s.entries.push_back(set[1][e].intList());
        c.sets.push_back(std::move(s));
    }
    const json::Value root = content->root();
    c.lives = root["TotalLifes"].asInt();
    c.gameTime = static_cast<float>(root["GameTime"].asInt());
    c.flipTime = static_cast<float>(root["FlipTimeStart"].asDouble());
    c.lifeBonus = root["LifeBonus"].intList();
    for (const auto& [name, value] : root.members()) {
        const std::optional<int> l = json::memberNumber(name);
        // Level members are those with a number for a name. The first of two with the same number
        // is kept, and one that is not a list is passed over.
        if (!l || c.levels.count(*l) || !value.isArray())
            continue;
        MSQ_Level level;
        // A level lists its count, its show-time factor and, from place 2 on, the positions, each
        // with its candidate ranges.
        level.count = value[0].asInt();
        level.flipFactor = static_cast<float>(value[1].asDouble());
        for (size_t j = 2; j < value.size(); ++j) {
            std::vector<std::pair<int, int>> ranges;
            for (size_t q = 0; q < value[j].size() && value[j].isArray(); ++q)
                ranges.emplace_back(value[j][q][0].asInt(), value[j][q][1].asInt());
            level.positions.push_back(std::move(ranges));
        }
        c.levels[*l] = std::move(level);
    }
    return c;
}

const MSQ_Level* MSQ_Content::level(int l) const {
    auto it = levels.find(l);
    return it == levels.end() ? nullptr : &it->second;
}

MSQ_Game MSQ_Game::compose(const MSQ_Content& content) {
    MSQ_Game game;
    if (content.sets.empty())
        return game;
    game.setPosition = drawSet(content);
    const MSQ_Set& set = content.sets[static_cast<size_t>(game.setPosition)];
    game.setId = set.id;
    game.levels = set.levels();
    game.rows = drawRounds(content, set);
    return game;
}

MSQ_Game MSQ_Game::composeForTwo(const MSQ_Content& content, const kit::RoundDocument* document) {
    MSQ_Game game;
    if (content.sets.empty())
        return game;
    const int sets = static_cast<int>(content.sets.size());
    // The set comes from the document if its index fits; with 4 sets, an index of 4 or -1 falls
    // back to a drawn one.
    std::optional<int> given = document ? document->lastInt("Cont_Set_Index") : std::nullopt;
    // A document that names no set means the first one.
    if (document && !given && document->length("Cont_Set_Index") == 0)
        given = 0;
    game.setPosition = given && *given >= 0 && *given < sets ? *given : drawSet(content);
    const MSQ_Set& set = content.sets[static_cast<size_t>(game.setPosition)];
    // The level list belongs to a set drawn here; a document's round leaves it empty.
    if (!document)
        game.levels = set.levels();

    // Each entry's rounds, counted by the entry itself, with the entry's level, show-time factor and points.
    struct Planned {
        int level;
        float factor;
        int points;
    };
    // Here an entry's own second value gives its rounds, while drawRounds looks them up by level
    // number. The two agree when a set lists levels 1, 2, 3 and so on in order, with one count
    // each.
    std::vector<Planned> plan;
    for (size_t e = 0; e < set.entries.size(); ++e) {
        const int l = kit::tableAt(set.entries[e], 0);
        const MSQ_Level* level = content.level(l);
        const int rounds = kit::tableAt(set.entries[e], 1);
        for (int r = 0; r < rounds && level; ++r)
            plan.push_back(
                {l, level->flipFactor, content.pointsList ? kit::tableAt(content.points, static_cast<long>(e)) : 0});
    }

    if (document) {
        // The plan sets the number of rounds: rows the document has beyond it are not read, and
        // missing ones are drawn here.
        for (size_t r = 0; r < plan.size(); ++r) {
            MSQ_Row row;
            if (std::optional<std::vector<int>> numbers = document->intRow("m_Random_Data_Array", r)) {
                row.numbers = *numbers;
                numbergrid::keepToGrid(row.numbers);
            } else {
                // The plan holds only levels found in the content, so this pointer is not null.
                row = drawRow(plan[r].level, *content.level(plan[r].level));
            }
            game.rows.push_back(std::move(row));
        }
    } else {
        game.rows = drawRounds(content, set);
    }
    for (size_t r = 0; r < game.rows.size(); ++r) {
        MSQ_Row& row = game.rows[r];
        if (r < plan.size()) {
            row.level = plan[r].level;
            row.flipFactor = plan[r].factor;
            row.points = plan[r].points;
        }
        row.levelAndRanges.clear();
    }
    return game;
}

// Writes the two keys composeForTwo reads. Level, factor and points are not written; the reading
// side rebuilds them from its own content through the set's index.
std::string MSQ_Game::document() const {
    std::vector<std::vector<int>> numbers;
    for (const MSQ_Row& r : rows)
        numbers.push_back(r.numbers);
    json::ObjectBuilder b;
    b.intArray("Cont_Set_Index", {setPosition});
    b.intArrays("m_Random_Data_Array", numbers);
    return b.text();
}

std::vector<int> shuffleForRange(int a, int b, int count) {
    // The ends may come in either order. One number is then drawn and dropped, which moves the
    // generator on, so taking that line out changes the numbers drawn after it.
    const int lo = std::min(a, b), hi = std::max(a, b);
    (void)eng::random::range(lo, hi);
    // More values than the range holds could never be drawn distinct.
    const long long available = static_cast<long long>(hi) - lo + 1;
    // 1 to 3 with a count of 5 gives 3, and a negative count gives 0. The size is worked out as
    // long long because that of a very wide range would not fit an int.
    const int wanted = static_cast<int>(std::clamp<long long>(count, 0, available));
    std::vector<int> out;
    while (static_cast<int>(out.size()) < wanted) {
        const int d = eng::random::range(lo, hi);
        if (std::find(out.begin(), out.end(), d) == out.end())
            out.push_back(d);
    }
    return out;
}

void randomShuffle(const std::vector<int>& in, std::vector<int>& out) {
    const size_t n = in.size();
    if (n == 0)
        return;
    // Shuffles places, not values, by n x n random swaps: 8 values get 64. The result is appended
    // to out, which is not cleared.
    std::vector<size_t> index(n);
    for (size_t i = 0; i < n; ++i)
        index[i] = i;
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t s = 0; s < n; ++s) {
            const size_t r1 = eng::random::next32() % n;
            const size_t r2 = eng::random::next32() % n;
            std::swap(index[r1], index[r2]);
        }
    for (size_t i : index)
        out.push_back(in[i]);
}

std::vector<int> randomShuffle(const std::vector<int>& in) {
    std::vector<int> out;
    randomShuffle(in, out);
    return out;
}

bool createMultiplayerGameDataForPopAll(int, const std::string&) {
    std::string failed;
    // Scores are not loaded here, since the document carries no points.
    std::optional<MSQ_Content> content = MSQ_Content::load(&failed, false);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    if (content->sets.empty())
        return false;
    const MSQ_Game game = MSQ_Game::composeForTwo(*content, nullptr);
    for (int level : game.levels)
        eng::debugLog("\n_currentDifficultyLevel = %d\n", level);
    // Reached only with a composed game, so a failure leaves the earlier text in place.
    me_estrCurrentMulData = game.document();
    return true;
}

} // namespace quibbet::memorysequence
