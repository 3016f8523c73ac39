// Choosing Daza Rarozo rounds.

#include "games/memory/tilerecall/TR_Round.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <algorithm>
#include <set>

namespace quibbet::tilerecall {

namespace {

// Level d from item `position` of its pool and board `variant` of that item (drawn when not given); nothing
// when the content cannot show it.
std::optional<TR_Level> makeLevel(const TR_Content& content, int d, int position, std::optional<int> variant) {
    const std::vector<TR_Item>* pool = content.pool(d);
    if (!pool || position < 0 || position >= static_cast<int>(pool->size()))
        return std::nullopt;
    const TR_Item& item = (*pool)[static_cast<size_t>(position)];
    if (item.empty())
        return std::nullopt;
    TR_Level l;
    l.difficulty = d;
    l.position = position;
    l.variant = variant ? *variant : kit::drawPosition(static_cast<int>(item.size()));
    const TR_Variant& v = item[static_cast<size_t>(l.variant)];
    if (!playableBoard(v.board))
        return std::nullopt;
    const std::optional<float> shown = content.flipTime(static_cast<int>(v.board.size()) - 1);
    if (!shown)
        return std::nullopt;
    l.contentId = v.id;
    l.board = v.board;
    l.flipTime = *shown;
    l.points = content.points(d);
    return l;
}

// The set at `position` with its levels to come; nothing (naming the file) when the files cannot make a game.
std::optional<TR_Round> begin(const TR_Content& content, int position, std::string* failed) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    if (position < 0 || position >= static_cast<int>(content.sets.size()) ||
        content.sets[static_cast<size_t>(position)].difficulties.empty())
        return fail(kSetsFile);
    if (content.lives < 1)
        return fail(kContentFile);
    if (!(content.gameTime > 0))
        return fail(kScoreFile);
    TR_Round r;
    r.setPosition = position;
    r.setId = content.sets[static_cast<size_t>(position)].id;
    r.restartLevel =
        static_cast<int>(static_cast<double>(content.sets[static_cast<size_t>(position)].difficulties.size()) / 1.5);
    return r;
}

int itemSize(const TR_Content& content, int d, int position) {
    const std::vector<TR_Item>* pool = content.pool(d);
    return pool ? static_cast<int>((*pool)[static_cast<size_t>(position)].size()) : 0;
}

int poolSize(const TR_Content& content, int d) {
    const std::vector<TR_Item>* pool = content.pool(d);
    return pool ? static_cast<int>(pool->size()) : 0;
}

// The single-player composer's report of the tables it filled.
void printSizes(const TR_Round& r) {
    const auto n = static_cast<unsigned long>(r.levels.size());
    if (n == 0)
        return;
    eng::debugLog("\n UID_Array::%lu\n", n);
    eng::debugLog("\n QuesArray::%lu\n", n);
    eng::debugLog("\n m_iDifficultyArray::%lu\n", n);
    eng::debugLog("\n m_iScoreArray::%lu\n", n);
    eng::debugLog("\n m_iRotationArray::%lu\n", 4UL);
}

} // namespace

std::optional<TR_Round> TR_Round::fromReadPositions(const TR_Content& content, progress::ReadPositions positions,
                                                    std::string* failed) {
    std::optional<TR_Round> r = begin(content, kit::drawPosition(static_cast<int>(content.sets.size())), failed);
    if (!r)
        return r;
    for (int d : content.sets[static_cast<size_t>(r->setPosition)].difficulties) {
        std::optional<TR_Level> l = makeLevel(content, d, positions.position(0, d), std::nullopt);
        if (!l) {
            if (failed)
                *failed = kContentFile;
            return std::nullopt;
        }
        r->levels.push_back(std::move(*l));
        positions.advance(0, d);
    }
    printSizes(*r);
    return r;
}

std::optional<TR_Round> TR_Round::fromDocument(const TR_Content& content, const kit::RoundDocument& doc,
                                               std::string* failed) {
    const int sets = static_cast<int>(content.sets.size());
    std::optional<int> s = doc.lastInt("SetID");
    std::optional<TR_Round> r = begin(content, s && *s >= 0 && *s < sets ? *s : kit::drawPosition(sets), failed);
    if (!r)
        return r;
    const std::vector<int>& ds = content.sets[static_cast<size_t>(r->setPosition)].difficulties;
    for (size_t j = 0; j < ds.size(); ++j) {
        const int n = poolSize(content, ds[j]);
        std::optional<int> position = doc.entry("C_IN", j, n);
        const int p = position ? *position : kit::drawPosition(n);
        std::optional<TR_Level> l =
            n > 0 ? makeLevel(content, ds[j], p, doc.entry("C_ID", j, itemSize(content, ds[j], p))) : std::nullopt;
        if (!l) {
            if (failed)
                *failed = kContentFile;
            return std::nullopt;
        }
        r->levels.push_back(std::move(*l));
    }
    return r;
}

std::optional<TR_Round> TR_Round::atRandom(const TR_Content& content, std::string* failed) {
    const int setPosition = kit::drawPosition(static_cast<int>(content.sets.size()));
    eng::debugLog("\n Rand_Value ->%d\n", setPosition);
    std::optional<TR_Round> r = begin(content, setPosition, failed);
    if (!r)
        return r;
    std::set<int> used; // the first board's id of every item taken, whatever its difficulty
    for (int d : content.sets[static_cast<size_t>(r->setPosition)].difficulties) {
        const std::vector<TR_Item>* pool = content.pool(d);
        std::optional<TR_Level> l;
        if (pool) {
            auto firstId = [&](int p) {
                const TR_Item& item = (*pool)[static_cast<size_t>(p)];
                return item.empty() ? 0 : item.front().id;
            };
            const int p =
                kit::drawUntaken(static_cast<int>(pool->size()), [&](int q) { return used.count(firstId(q)) > 0; });
            used.insert(firstId(p));
            l = makeLevel(content, d, p, std::nullopt);
        }
        if (!l) {
            if (failed)
                *failed = kContentFile;
            return std::nullopt;
        }
        r->levels.push_back(std::move(*l));
    }
    return r;
}

std::string TR_Round::document() const {
    std::vector<int> items, boards;
    for (const TR_Level& l : levels) {
        items.push_back(l.position);
        boards.push_back(l.variant);
    }
    json::ObjectBuilder b;
    b.intArray("SetID", {setPosition});
    b.intArray("C_IN", items);
    b.intArray("C_ID", boards);
    return b.text();
}

progress::ReadPositions::Family readFamily(const TR_Content& content) {
    return {.positions = 0, .passes = 1, .poolSizes = content.poolSizes};
}

bool createMultiplayerDataForTileRecall(int, const std::string&) {
    // The host's request reads only what the round document names: the sets (each set's difficulties), the
    // pools (each item's id and how many boards it has) and a score file that must parse. Whether the
    // boards can be played is the game's own check when it plays the round. Each file is read as one whole
    // document: text after its first value makes it a file that does not parse.
    std::optional<json::Document> setsFile = json::readPackaged(kSetsFile);
    if (!setsFile)
        return false;
    const json::Value sets = setsFile->root();
    if (!sets.isArray() || sets.size() == 0)
        return false;
    const int s = kit::drawPosition(static_cast<int>(sets.size()));
    eng::debugLog("\n Rand_Value ->%d\n", s);
    std::vector<int> difficulties;
    const json::Value set = sets[static_cast<size_t>(s)];
    for (size_t e = 1; e < set.size() && set.isArray(); ++e)
        for (int d : set[e].intList())
            difficulties.push_back(d);

    std::optional<json::Document> content = json::readPackaged(kContentFile);
    if (!content) {
        eng::debugLog(" EXCLUSION DATA===  %s\n", eng::files::readPackaged(kContentFile).value_or("").c_str());
        return false;
    }
    if (!json::readPackaged(kScoreFile))
        return false;

    std::set<int> used; // every item id the round has taken, whatever its difficulty
    std::vector<int> items, boards;
    for (int d : difficulties) {
        // A difficulty without a pool, or an item that is no list, has only position 0 to give.
        const json::Value pool = content->root()[std::to_string(d)];
        const int n = pool.isArray() ? static_cast<int>(pool.size()) : 0;
        auto id = [&](int i) { return pool[i][0][0].asInt(); };
        const int i = std::max(0, kit::drawUntaken(n, [&](int q) { return used.count(id(q)) > 0; }));
        if (n > 0)
            used.insert(id(i));
        items.push_back(i);
        const json::Value item = pool[i];
        boards.push_back(kit::drawPosition(item.isArray() ? static_cast<int>(item.size()) : 0));
    }
    json::ObjectBuilder b;
    b.intArray("SetID", {s});
    b.intArray("C_IN", items);
    b.intArray("C_ID", boards);
    me_estrCurrentMulData = b.text();
    return true;
}

} // namespace quibbet::tilerecall
