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
    const std::vector<int> levels = pool.servable(entry.levels);
    if (levels.empty())
        return std::nullopt;
    Grow_Period period{entry.letters, drawFrom(levels), {}};
    const std::vector<std::string>& seeds = *pool.level(period.level);
    size_t at = static_cast<size_t>(positions.position(familyOf(entry.letters), period.level));
    if (at >= seeds.size())
        at = 0;
    period.seed = seeds[at];
    return period;
}

bool Grow_Round::compose(const Grow_Content& content, int segment) {
    if (unservable(content, segment))
        return false;
    std::string first;
    for (int p = 0; p < 2; ++p) {
        const Grow_PeriodEntry& e = *content.period(segment, p);
        letters.push_back(e.letters);
        const Grow_Pool& pool = content.pool(e.letters);
        const int level = drawFrom(pool.servable(e.levels));
        levels.push_back(level);
        const std::string seed = drawSeed(*pool.level(level), e.letters == 2 ? first : std::string());
        if (e.letters == 3) {
            three.push_back(seed);
        } else {
            two.push_back(seed);
            if (first.empty())
                first = seed;
        }
    }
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

    if (at < levels.size() && pool.level(levels[at])) {
        out.level = levels[at];
    } else {
        std::vector<int> candidates = entry ? pool.servable(entry->levels) : std::vector<int>{};
        if (candidates.empty())
            candidates = pool.allServable();
        if (candidates.empty())
            return std::nullopt;
        out.level = drawFrom(candidates);
    }

    // The seed is the next one of its letter count after the earlier periods'.
    size_t index = 0;
    for (size_t q = 0; q < at && q < letters.size(); ++q)
        index += letters[q] == out.letters;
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

bool createMultiplayerGameDataForGro(int game, std::string text) {
    eng::debugLog("\n CREATING MULL DATA");
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    std::optional<Grow_Content> content = Grow_Content::load(&failed, true);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    Grow_Round round;
    if (!round.compose(*content, segment))
        return false;
    me_estrCurrentMulData = round.document();
    return true;
}

} // namespace quibbet::grow
