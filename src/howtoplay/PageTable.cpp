// The page table. Id 5 shows the sentence game's pages while the switch opens the sentence-error game; ids
// 35 and 36 share the pages of 32 and 31.

#include "howtoplay/PageTable.h"

#include "howtoplay/widgets/WidgetClasses.h"

#include <array>

namespace quibbet::howto {

namespace {

// Ties game ids to their demonstration pages. A row gives a builder name, the widget that
// describes the pages, a page count and two page heights, of which the pager picks one by whether
// it was opened from a running game. findPageRow looks a row up by id, and the pager treats a
// missing row as zero pages. A separate list holds builder names that no row uses.
constexpr float kLow = 284, kMid = 261.28f, kHigh = 295.36f, kTall = 227.2f;
constexpr int kSeveral = 2; // an entry without pages still counts as more than one

// Ids are unique but have gaps, such as 10, 19 and 20, so an id is not an index into the array.
// Builder names are no key either, since 32 and 35 carry the same one. For a row with a null
// widget, such as 12, the pager builds no pages, yet its count of 2 gives Continue the Next
// caption. Row 7 is the only one whose two heights differ, 284 and 295.36.
const std::array kRows = {
    PageRow{1, "createHorizontalScrollWordBuilder", &QB_INSWidgGrow, 2, kLow, kLow},
    PageRow{2, "createHorizontalScrollAngram", &QB_INSWidgAnagrams, 3, kLow, kLow},
    PageRow{3, "createHorizontalScrollDazoZuz", &QB_INSWidgDazoZuz, 3, kLow, kLow},
    PageRow{4, "createHorizontalScrollSpelling", &QB_INSWidgSpelling, 2, kLow, kLow},
    PageRow{5, "createHorizontalScrollRizEro", &QB_INSWidgRizEro, 2, kLow, kLow},
    PageRow{6, "createHorizontalScrollSequence", &QB_INSWidgSQ, 2, kLow, kLow},
    PageRow{7, "CreateHorizontalScrollSimpleMaths", &QB_INSWidgSM, 1, kLow, kHigh},
    PageRow{8, "createHorizontalLargest", &QB_INSWidgLargest, 1, kLow, kLow},
    PageRow{9, "createHorizontalScrollConversions", &QB_INSWidgConversions, 1, kLow, kLow},
    PageRow{11, "createHorizontalScrollTileRecall", &QB_INSWidgTileRecall, 3, kLow, kLow},
    PageRow{12, nullptr, nullptr, kSeveral, kLow, kLow},
    PageRow{13, "createHorizontalScrollMemorySequence", &QB_INSWidgMSQ, 3, kTall, kTall},
    PageRow{14, "createHorizontalScrollImageVortex", &QB_INSWidgImageVortex, 2, kTall, kTall},
    PageRow{15, "createHorizontalScrollVuzovediRuve", &QB_INSWidgTP, 2, kMid, kMid},
    PageRow{16, "createHorizontalScrollColorGroup", &QB_INSWidgCS, 2, kLow, kLow},
    PageRow{17, "createHorizontalScrollBlockPyramid", &QB_INSWidgBP, 2, kLow, kLow},
    PageRow{18, "createHorizontalScrollMindTurn", &QB_INSWidgMT, 2, kLow, kLow},
    PageRow{21, "createHorizontalScrollZozarEvizi", &QB_INSWidgTT, 4, kLow, kLow},
    PageRow{22, "createHorizontalScrollRotatingGrids", &QB_INSWidgRG, 3, kLow, kLow},
    PageRow{23, "createHorizontalScrollZuziRaro", &QB_INSWidgZuziRaro, 3, kLow, kLow},
    PageRow{24, "createHorizontalScrollClockWise", &QB_INSWidgClockWise, 3, kLow, kLow},
    PageRow{26, nullptr, nullptr, kSeveral, kLow, kLow},
    PageRow{27, nullptr, nullptr, kSeveral, kLow, kLow},
    PageRow{28, nullptr, nullptr, kSeveral, kLow, kLow},
    PageRow{31, "createHorizontalScrollOddOneOut", &QB_INSWidgVO, 2, kHigh, kHigh},
    PageRow{32, "createHorizontalScrollLetterSeries", &QB_INSWidgSeriesCompletion, 3, kHigh, kHigh},
    PageRow{33, "createHorizontalScrollAnalogy", &QB_INSWidgAnalogy, 2, kMid, kMid},
    PageRow{34, nullptr, nullptr, kSeveral, kLow, kLow},
    PageRow{35, "createHorizontalScrollLetterSeries", &QB_INSWidgSeriesCompletion, 3, kHigh, kHigh},
    PageRow{36, "createHorizontalScrollVerbalOddOneOut", &QB_INSWidgVO, 2, kHigh, kHigh},
};

constexpr const char* kEmptyBuilders[] = {
    "createHorizontalScrollMissingPiece", "createHorizontalScrollColorCraze", "createHorizontalScrollDeepSpace",
    "createHorizontalScrollFormFever",    "createHorizontalScrollNonVerbal",  "createHorizontalScrollWordFresh",
    "createHorizontalScrollTapSign",      "createHorizontalScrollPaintDrop",  "createHorizontalScrollNumberSeries",
};

} // namespace

// Scans the rows in order and returns the first match, or null for an id such as 10. The pointer
// leads into the table itself, so it stays valid and the caller must not free it.
const PageRow* findPageRow(int gameId) {
    for (const PageRow& r : kRows)
        if (r.gameId == gameId)
            return &r;
    return nullptr;
}

// A view of the table, not a copy.
std::span<const PageRow> pageRows() { return kRows; }

std::span<const char* const> buildersWithoutGame() { return kEmptyBuilders; }

} // namespace quibbet::howto
