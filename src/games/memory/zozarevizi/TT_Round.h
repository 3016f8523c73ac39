#pragma once
/// Choosing a Zozar Evizi game: a group of levels and, for each level, one variant row and one move count.
/// A single player draws it all; in a two-player round the group and the rows come from the round document
/// when the host holds one, while the move counts are always this device's own draws.
///
///     {"ContentSet_GroupIndex":[3],"ContentIds":[0,2,1,0]}   (row positions, despite the name)

#include "games/memory/zozarevizi/TT_Content.h"

#include "games/kit/RoundDocument.h"

#include <string>
#include <vector>

namespace quibbet::zozarevizi {

/// One level of the game as it is played.
struct TT_Level {
    int contentId = 0;
    int rowIndex = 0;
    TT_Row row;
    int moveCount = 0;
};

struct TT_Round {
    int groupIndex = 0;
    std::vector<TT_Level> levels;

    /// Everything drawn here: the group, then for each level its row and its move count.
    static TT_Round atRandom(const TT_Content& content);
    /// The group and rows of another device's document, checked: a group outside the list and a row
    /// outside its level, or missing, is drawn afresh. A document without a group plays group 0.
    static TT_Round fromDocument(const TT_Content& content, const kit::RoundDocument& doc);
    /// The document that gives another device the same group and rows.
    std::string document() const;
};

/// The host's request for a two-player round: a group and a row for each of its levels, into
/// me_estrCurrentMulData. Only the group list and the number of rows of each level are read. False (nothing
/// written) when a file does not parse or the group list holds no group.
bool createMultiplayerDataForZozarEvizi(int game, const std::string& text);

} // namespace quibbet::zozarevizi
