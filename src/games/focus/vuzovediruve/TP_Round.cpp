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
    // Without a set the round starts on the first one.
    const size_t length = doc.length(kSetKey);
    if (length == 0)
        return {0};
    // The last entry names the set; one that is not a set of this content (not an int, negative or too
    // large) is drawn here instead.
    if (std::optional<int> set = doc.entry(kSetKey, length - 1, setCount(content)))
        return {*set};
    return atRandom(content);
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
