#pragma once
/// Which demonstration pages each game id shows, and how high they stand on the pager.

#include "howtoplay/widgets/Widget.h"

#include <span>

namespace quibbet::howto {

struct PageRow {
    int gameId;
    /// The name the pages' builder goes by in the debug output; null when the entry has none.
    const char* builder;
    /// Null for an entry without pages.
    const WidgetClass* widget;
    /// Decides only the first caption of the Continue button ("Next" above 1, else "Done").
    int pageCount;
    /// Height of the pages on the pager before a game, and on the one opened from a running game.
    float pageY, inGamePageY;
};

/// The entry of a game id, or null for an id without one (no pages, page count 0).
const PageRow* findPageRow(int gameId);
std::span<const PageRow> pageRows();

/// Builders that have no game and no pages.
std::span<const char* const> buildersWithoutGame();

} // namespace quibbet::howto
