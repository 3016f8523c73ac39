// Series Completion's segment rule and round creator.

#include "games/verbal/seriescompletion/SC_Round.h"

#include "shell/Json.h"

namespace quibbet::seriescompletion {

std::optional<SegmentChoice> chooseSegment(const std::string& skillTable, int stored, int fallback) {
    const json::Document doc(skillTable, true);
    if (!doc.root().isObject())
        return std::nullopt;
    SegmentChoice choice;
    choice.startLevel = doc["StartSkill"].asInt(1);
    choice.segment = fallback;
    const json::Value segments = doc[std::to_string(choice.startLevel)]["Segments"];
    const int n = segments.isArray() ? static_cast<int>(segments.size()) : 0;
    if (n == 0)
        return choice;
    // A place at or past the end, or below it, starts the cycle again.
    const int p = stored >= 0 && stored < n ? stored : 0;
    choice.segment = segments[p].asInt();
    choice.next = p + 1;
    return choice;
}

bool createMultiplayerGameDataForSeries(int game, const std::string& text) {
    return verbal::createMultiplayerRound(kTwoPlayerScheme, game, text, {.codes = true});
}

} // namespace quibbet::seriescompletion
