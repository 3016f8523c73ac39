// Choosing Grow's seeds, for one player and for two.

#include "games/word/grow/Grow_Round.h"

#include "games/kit/Draw.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

#include <cctype>

namespace quibbet::grow {

namespace {

bool isLetters(const std::string& seed, int letters) {
    if (seed.size() != static_cast<size_t>(letters))
        return false;
    for (char c : seed)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A level of the list, drawn the way the game has always drawn: a 32-bit draw modulo the list's length.
int drawFrom(const std::vector<int>& levels) {
    return levels[static_cast<size_t>(kit::drawPosition(static_cast<int>(levels.size())))];
}

// A seed of the level's pool, unlike `avoid` while the pool has another.
std::string drawSeed(const std::vector<std::string>& seeds, const std::string& avoid) {
    const int p = kit::drawUntaken(static_cast<int>(seeds.size()),
                                   [&](int i) { return !avoid.empty() && seeds[static_cast<size_t>(i)] == avoid; });
    return seeds[static_cast<size_t>(p)];
}

} // namespace

std::vector<progress::ReadPositions::Family> readFamilies(const Grow_Content& content) {
    return {{.positions = 0, .passes = 1, .poolSizes = content.two.sizes},
            {.positions = 2, .passes = 3, .poolSizes = content.three.sizes}};
}

std::optional<std::string> unservable(const Grow_Content& content, int segment) {
    for (int p = 0; p < 2; ++p) {
        const Grow_PeriodEntry* e = content.period(segment, p);
        if (!e || (e->letters != 2 && e->letters != 3) || e->levels.empty())
            return std::string(kSegmentFile);
        if (content.pool(e->letters).servable(e->levels).empty())
            return std::string(e->letters == 3 ? kThreeLetterFile : kTwoLetterFile);
    }
    return std::nullopt;
}

std::optional<Grow_Period> singlePlayerPeriod(const Grow_Content& content, const Grow_PeriodEntry& entry,
                                              const progress::ReadPositions& positions) {
    const Grow_Pool& pool = content.pool(entry.letters);
    if (entry.levels.empty())
        return std::nullopt;
    Grow_Period period{entry.letters, drawFrom(entry.levels), {}};
    if (!pool.level(period.level)) {
        // The drawn level has no seeds: one of the listed levels that has.
        const std::vector<int> levels = pool.servable(entry.levels);
        if (levels.empty())
            return std::nullopt;
        period.level = drawFrom(levels);
    }
    const std::vector<std::string>& seeds = *pool.level(period.level);
    size_t at = static_cast<size_t>(positions.position(familyOf(entry.letters), period.level));
    if (at >= seeds.size())
        at = 0;
    period.seed = seeds[at];
    return period;
}

bool Grow_Round::compose(const Grow_Content& content, int segment, bool drawBeforeLooking) {
    const Grow_PeriodEntry* e0 = content.period(segment, 0);
    const Grow_PeriodEntry* e1 = content.period(segment, 1);
    if (!e0 || !e1 || e0->levels.empty() || e1->levels.empty())
        return false;
    // The letter counts are every element of both entries but their level lists. The first seed is always a
    // two-letter one; the second follows the second letter count. A drawn level keeps its place in "DifId"
    // even when its pool has no seed for it.
    std::vector<int> counts = e0->counts;
    counts.insert(counts.end(), e1->counts.begin(), e1->counts.end());
    auto drawOne = [&](const Grow_Pool& pool, int level) -> std::optional<std::string> {
        const std::vector<std::string>* seeds = pool.level(level);
        if (!seeds) {
            if (drawBeforeLooking)
                eng::random::next32(); // the host's creator draws before it looks at the level
            return std::nullopt;
        }
        return (*seeds)[static_cast<size_t>(kit::drawPosition(static_cast<int>(seeds->size())))];
    };
    std::string first;
    for (size_t p = 0; p < counts.size() && p < 2; ++p) {
        if (p == 0) {
            const int level = drawFrom(e0->levels);
            levels.push_back(level);
            if (std::optional<std::string> seed = drawOne(content.two, level)) {
                first = *seed;
                two.push_back(*seed);
            }
        } else if (counts[p] == 3) {
            const int level = drawFrom(e1->levels);
            levels.push_back(level);
            if (std::optional<std::string> seed = drawOne(content.three, level))
                three.push_back(*seed);
        } else if (counts[p] == 2) {
            const int level = drawFrom(e1->levels);
            levels.push_back(level);
            if (const std::vector<std::string>* seeds = content.two.level(level))
                two.push_back(drawSeed(*seeds, first));
            else if (drawBeforeLooking)
                eng::random::next32(); // as above: the draw comes before the look
        }
    }
    letters.insert(letters.end(), counts.begin(), counts.end());
    return true;
}

bool Grow_Round::read(const std::string& text) {
    letters.clear();
    const json::Document doc(text, true);
    if (!doc.root().isObject())
        return false;
    for (size_t i = 0; i < doc["DifId"].size() && doc["DifId"].isArray(); ++i)
        levels.push_back(doc["DifId"][i].asInt());
    for (size_t i = 0; i < doc["Lettersize"].size() && doc["Lettersize"].isArray(); ++i)
        letters.push_back(doc["Lettersize"][i].asInt());
    for (size_t i = 0; i < doc["2L"].size() && doc["2L"].isArray(); ++i)
        two.push_back(doc["2L"][i].asString());
    for (size_t i = 0; i < doc["3L"].size() && doc["3L"].isArray(); ++i)
        three.push_back(doc["3L"][i].asString());
    return true;
}

std::optional<Grow_Period> Grow_Round::period(int p, const Grow_Content& content, int segment,
                                              const std::string& firstSeed) const {
    const size_t at = static_cast<size_t>(p);
    const Grow_PeriodEntry* entry = content.period(segment, p);
    Grow_Period out;
    if (at < letters.size() && (letters[at] == 2 || letters[at] == 3))
        out.letters = letters[at];
    else if (entry && (entry->letters == 2 || entry->letters == 3))
        out.letters = entry->letters;
    const Grow_Pool& pool = content.pool(out.letters);

    // A three-letter period takes the second level, as the round has it; a two-letter one its own.
    const size_t levelAt = out.letters == 3 ? 1 : at;
    if (levelAt < levels.size() && pool.level(levels[levelAt])) {
        out.level = levels[levelAt];
    } else {
        std::vector<int> candidates = entry ? pool.servable(entry->levels) : std::vector<int>{};
        if (candidates.empty())
            candidates = pool.allServable();
        if (candidates.empty())
            return std::nullopt;
        out.level = drawFrom(candidates);
    }

    // A three-letter seed is the round's only one; a two-letter seed stands at its period's place.
    const size_t index = out.letters == 3 ? 0 : at;
    const std::vector<std::string>& list = out.letters == 3 ? three : two;
    if (index < list.size() && isLetters(list[index], out.letters))
        out.seed = list[index];
    else
        out.seed = drawSeed(*pool.level(out.level), out.letters == 2 ? firstSeed : std::string());
    return out;
}

std::string Grow_Round::document() const {
    json::ObjectBuilder b;
    b.intArray("DifId", levels).intArray("Lettersize", letters).stringArray("2L", two).stringArray("3L", three);
    return b.text();
}

bool createMultiplayerGameDataForGro(int game, const std::string& text) {
    eng::debugLog("\n CREATING MULL DATA");
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    std::optional<Grow_Content> content = Grow_Content::load(&failed, true);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    Grow_Round round;
    if (!round.compose(*content, segment, true))
        return false;
    me_estrCurrentMulData = round.document();
    return true;
}

} // namespace quibbet::grow
