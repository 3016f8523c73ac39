// Drawing and reading Vuzovedi Ruve's content set.

#include "games/focus/vuzovediruve/TP_Round.h"

#include "games/kit/Draw.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <optional>

namespace quibbet::vuzovediruve {

namespace {

constexpr const char* kSetKey = "SegId";
constexpr int kSetWithoutSets = 1;

std::string setDocument(int set) {
    json::ObjectBuilder b;
    b.intArray(kSetKey, {set});
    return b.text();
}

int setCount(const TP_Content& c) { return static_cast<int>(c.sets.size()); }

} // namespace

TP_Round TP_Round::atRandom(const TP_Content& content) { return {kit::drawPosition(setCount(content))}; }

TP_Round TP_Round::fromDocument(const TP_Content& content, const kit::RoundDocument& doc) {
    std::optional<int> set = doc.lastInt(kSetKey);
    if (!set)
        return {0};
    // Compared unsigned, as the set is: a negative one counts as too large.
    if (static_cast<unsigned>(*set) >= static_cast<unsigned>(setCount(content)))
        return atRandom(content);
    return {*set};
}

std::string TP_Round::document() const { return setDocument(set); }

bool createMultiplayerGameDataForVuzovediruve(int, std::string) {
    std::optional<int> count = TP_Content::setCount();
    if (!count)
        return false;
    me_estrCurrentMulData = setDocument(*count >= 0 ? kit::drawPosition(*count) : kSetWithoutSets);
    return true;
}

} // namespace quibbet::vuzovediruve
