#pragma once
/// Progress documents: one small JSON file per game in the writable folder, recording per difficulty level
/// how far the player has read into that level's content pool ("positions") and how many times the pool
/// has been gone through ("passes"). Every document is one row of a table: its file name, its shape and
/// what else happens when it is written (a settings copy, the host's tracking copy, a debug line). One
/// writer serves them all; the named operations of `StatsManager` are one line each on top of it.

#include <string>
#include <string_view>
#include <vector>

namespace quibbet::progress {

enum class Document {
    // Verbal, memory and word games.
    Grow,
    Anagrams,
    DazoZuz,
    Spelling,
    Rizero, // shared by the sentence-error game and RizEro
    Sequence,
    TileRecall,
    MemorySequence,
    ImageVortex,
    ZozarEvizi,
    VerbalOddOneOut,
    SeriesCompletion,
    Analogy,
    // Number, visual and focus games.
    SimpleMaths,
    Conversions,
    Largest,
    MindTurn,
    BlockPyramid,
    RotatingGrids,
    ClockWise,
    ZuvaraZud,
    // Documents of games that the module does not have; kept for stored files and hosts that know them.
    NumberSeries,
    SizeCount,
    TapTheSign,
    ColorCraze,
    MissingPieces,
    NonVerbalSeries,
    WordFresh,
    OddOneOut,
};

/// One list of ints per array of a document, in the order of the updater's arguments.
using Lists = std::vector<std::vector<int>>;
/// For documents whose arrays hold rows (Conversions): one list of rows per array.
using RowLists = std::vector<Lists>;

/// A step that follows a successful opening of the file, in the order a document lists them; all but the
/// last kind come before the text is written.
enum class Then {
    None,
    TrackingCopy,    // settings text "DATATRACK_JSON_<game id>"
    ConversionsCopy, // settings text "CON_Data"
    TellHost,        // updateUserTracking(game id, text)
    Print,           // the document's debug line, with the text
    PrintWritten,    // the same line once the text has gone to the file
};

struct DocumentKind {
    const char* file;
    /// The document's members in writing order; each array is written as the index of the list that fills
    /// it (an index into `Lists`). Objects and their order are copied as they stand.
    const char* shape;
    /// Entries per array at first launch: a fixed count, or `kLevelsOfGame`.
    int length;
    /// 0 for arrays of ints; otherwise the arrays hold rows, this many at first launch.
    int rows;
    Then firstLaunch[3];
    Then update[3];
    /// printf format with one %s, for `Then::Print` and `Then::PrintWritten`.
    const char* print;
};

inline constexpr int kLevelsOfGame = -1;

const DocumentKind& kind(Document doc);
/// How many lists the document's updater takes.
int listCount(Document doc);

/// The number of difficulty levels of a game id (0 outside 1 to 36); it sizes the arrays of a first launch.
int difficultyLevels(int gameId);

/// The full path of a document's file.
std::string documentPath(Document doc);

/// The compact text of a document filled from lists (or rows); a missing list writes an empty array.
std::string documentText(Document doc, const Lists& lists);
std::string documentText(Document doc, const RowLists& rows);
/// The text that a first launch writes for `gameId`: every entry 0.
std::string firstLaunchText(Document doc, int gameId);

/// Creates the document with every entry 0, sized for `gameId`, and runs its first-launch steps.
void writeFirstLaunch(Document doc, int gameId);
/// Rewrites the document from the game's figures and runs its update steps (host copy and so on).
void writeUpdate(Document doc, int gameId, const Lists& lists);
void writeUpdate(Document doc, int gameId, const RowLists& rows);

} // namespace quibbet::progress
