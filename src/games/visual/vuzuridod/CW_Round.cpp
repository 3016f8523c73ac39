// Drawing and reading Vuzur Idod's sets.

#include "games/visual/vuzuridod/CW_Round.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include <optional>

namespace quibbet::vuzuridod {

namespace {

// Turns a choice of sets into round text and back. Drawing, reading and the host's request all
// work level by level in content order, so position l of the list belongs to level l + 1, and both
// writers share setsDocument to keep the format the same.
constexpr const char* kSetsKey = "t_sets";

int setCount(const CW_Content& c, size_t level) { return static_cast<int>(c.levels[level].sets.size()); }

std::string setsDocument(const std::vector<int>& sets) {
    json::ObjectBuilder b;
    b.intArray(kSetsKey, sets);
    return b.text();
}

} // namespace

CW_Round CW_Round::atRandom(const CW_Content& content) {
    CW_Round r;
    for (size_t l = 0; l < content.levels.size(); ++l)
        r.sets.push_back(kit::drawPosition(setCount(content, l)));
    return r;
}

CW_Round CW_Round::fromDocument(const CW_Content& content, const kit::RoundDocument& doc) {
    CW_Round r;
    for (size_t l = 0; l < content.levels.size(); ++l) {
        const int count = setCount(content, l);
        std::optional<int> s = doc.entry(kSetsKey, l, count);
        // Only the entry that failed is drawn again; good entries beside it are kept, so [9,0]
        // with four sets in level "1" redraws just the 9.
        r.sets.push_back(s ? *s : kit::drawPosition(count));
    }
    return r;
}

std::string CW_Round::document() const { return setsDocument(sets); }

bool createMultiplayerGameDataForClockWise(int, const std::string&) {
    std::optional<std::vector<int>> counts = CW_Content::setCounts();
    if (!counts)
        return false;
    std::vector<int> sets;
    for (int n : *counts)
        sets.push_back(kit::drawPosition(n));
    me_estrCurrentMulData = setsDocument(sets);
    return true;
}

} // namespace quibbet::vuzuridod
