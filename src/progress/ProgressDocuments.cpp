// The table of progress documents and the one writer behind every first-launch writer and updater.

#include "progress/ProgressDocuments.h"

#include "shell/InterfaceManager.h"
#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace quibbet::progress {
namespace {

using enum Then;
using Alloc = rapidjson::Document::AllocatorType;

// In the order of `Document`. Shapes are as stored files and hosts know them, names and nesting included.
constexpr std::array<DocumentKind, 29> kDocuments{{
    {"Grow_GameData.json",
     R"({"GrowStats":{"2Letters":0,"2LCount":1,"3Letters":2,"3LCount":3}})",
     kLevelsOfGame,
     0,
     {},
     {TrackingCopy, TellHost},
     nullptr},
    {"ANG_GameData.json", R"({"AnagramsStats":{"Letters":0},"Counts":1})", kLevelsOfGame, 0, {}, {TellHost}, nullptr},
    // The updater's arguments run Similar, SimilarCounts, Opposite, OppositeCounts; the members do not.
    {"WD_GameData.json",
     R"({"DazoZuzStats":{"DazoZuzReadData":{"Similar":0,"Opposite":2}},"SimilarCounts":1,"OppositeCounts":3})",
     kLevelsOfGame,
     0,
     {},
     {TellHost, Print},
     "\n DazoZuz STATS strbuf = %s \n"},
    {"Spelling_GameData.json",
     R"({"SpellingStats":{"SpellingReadData":{"Content":0,"ContentCount":1}}})",
     kLevelsOfGame,
     0,
     {},
     {TrackingCopy, TellHost},
     nullptr},
    {"SN_GameData.json",
     R"({"RizeroStats":{"RizeroReadData":{"Content":0,"ContentCount":1}}})",
     kLevelsOfGame,
     0,
     {},
     {TellHost},
     nullptr},
    {"LP_GameData.json",
     R"({"SequenceStats":{"Data":0}})",
     10,
     0,
     {},
     {Print},
     "\n AFTER UPDATING JSON DATA LP = %s\n"},
    {"TR_GameData.json",
     R"({"TRStats":{"TRReadData":{"Content":0,"ContentCount":1}}})",
     kLevelsOfGame,
     0,
     {},
     {TellHost},
     nullptr},
    {"SS_GameData.json", R"({"MemorySequenceStats":{"Data":0}})", kLevelsOfGame, 0, {}, {}, nullptr},
    {"VI_GameData.json", R"({"ImageVortexStats":{"Data":0}})", kLevelsOfGame, 0, {}, {}, nullptr},
    {"TT_GameData.json", R"({"ZozarEviziStats":{"Data":0}})", kLevelsOfGame, 0, {}, {}, nullptr},
    {"VO_GameData.json",
     R"({"VerbalOddOneOutStats":{"VerbalData":0,"VerbalCount":1,"NonVerbalData":2,"NonVerbalCount":3}})",
     kLevelsOfGame,
     0,
     {},
     {TrackingCopy, TellHost},
     nullptr},
    {"SC_GameData.json",
     R"({"SeriesCompletionStats":{"VerbalData":0,"VerbalCount":1,"NonVerbalData":2,"NonVerbalCount":3}})",
     kLevelsOfGame,
     0,
     {},
     {TrackingCopy, TellHost},
     nullptr},
    {"Analogy_GameData.json",
     R"({"AnalogyStats":{"VerbalData":0,"VerbalCount":1,"NonVerbalData":2,"NonVerbalCount":3}})",
     kLevelsOfGame,
     0,
     {},
     {TrackingCopy, TellHost},
     nullptr},

    {"SM_GameData.json",
     R"({"SimpleMathsStats":{"AdditionData":0,"AddCount":1,"SubtractionData":2,"SubCount":3,)"
     R"("MultiplicationData":4,"MulCount":5,"DivisionData":6,"DivCount":7}})",
     kLevelsOfGame,
     0,
     {},
     {TrackingCopy, TellHost},
     nullptr},
    // Conversions keeps its settings copy after the host's, and prints its first text.
    {"CON_GameData.json",
     R"({"CON_Stats":{"CON_ReadData":{"Content":0,"ContentCount":1}}})",
     kLevelsOfGame,
     4,
     {ConversionsCopy, Print},
     {TellHost, ConversionsCopy},
     "\n %s \n"},
    {"Largest_GameData.json",
     R"({"LargestStats":{"LargestReadData":{"Content":0}},"Counts":1})",
     kLevelsOfGame,
     0,
     {},
     {TellHost},
     nullptr},
    {"MT_GameData.json",
     R"({"MTStats":{"MTReadData":{"Content":0,"ContentCount":1}}})",
     kLevelsOfGame,
     0,
     {},
     {TellHost},
     nullptr},
    {"BlockPyramid_GameData.json",
     R"({"BlockPyramidStats":{"BlockPyramidReadData":{"Content":0}},"Counts":1})",
     kLevelsOfGame,
     0,
     {},
     {TellHost},
     nullptr},
    {"RG_GameData.json",
     R"({"RGStats":{"Content":0,"ContentCount":1}})",
     kLevelsOfGame,
     0,
     {},
     {TrackingCopy, TellHost},
     nullptr},
    {"CW_GameData.json",
     R"({"ClockWiseStats":{"ClockWiseReadData":{"Similar":0,"Opposite":1}}})",
     kLevelsOfGame,
     0,
     {},
     {},
     nullptr},
    {"CS_GameData.json",
     R"({"CSStats":{"CSReadData":{"Content":0,"ContentCount":1}}})",
     kLevelsOfGame,
     0,
     {},
     {TellHost},
     nullptr},

    {"NS_GameData.json",
     R"({"NumberSeriesStats":{"NumberSeries":{"IncDec":0,"MiddleNumbers":1,"Patterns":2}}})",
     kLevelsOfGame,
     0,
     {},
     {},
     nullptr},
    {"SizeCounts.json", R"({"Data":{"Numbers":0,"SimpleMath":1,"Fractions":2}})", 10, 0, {}, {}, nullptr},
    {"TapTheSign.json",
     R"({"Data":{"Addition":0,"Substraction":1,"Multiplication":2,"Division":3}})",
     10,
     0,
     {},
     {},
     nullptr},
    {"CC_GameData.json", R"({"ColorCrazeStats":{"Data":0}})", kLevelsOfGame, 0, {}, {}, nullptr},
    {"MS_GameData.json", R"({"MissingPiecesStats":{"Data":0}})", kLevelsOfGame, 0, {}, {}, nullptr},
    {"NonVerbalSeries_GameData.json",
     R"({"NonVerbalSeriesStats":{"NonVerbalSeriesReadData":{"Content":0}}})",
     kLevelsOfGame,
     0,
     {},
     {Print},
     "\n _statsbuffer::%s \n"},
    {"WordFresh_GameData.json", R"({"WordFreshStats":{}})", kLevelsOfGame, 0, {}, {}, nullptr},
    {"OOT_GameData.json", R"({"OddOneOutStats":{"OddOneOutReadData":{"Data":0}}})", kLevelsOfGame, 0, {}, {}, nullptr},
}};

// Levels per game id, 1 to 36.
constexpr std::array<int, 37> kLevels{0, 10, 10, 10, 10, 10, 10, 20, 10, 15, 0, 10, 10, 10, 10, 10, 11, 10, 10,
                                      0, 0,  10, 10, 22, 0,  0,  10, 0,  0,  0, 0,  30, 50, 30, 10, 10, 10};

// Parses the shape afresh on each call. The callers use the result without checking it, so a shape
// in the table must be valid JSON.
json::Document parseShape(Document doc) { return json::Document(kind(doc).shape); }

// The array's memory comes from the given allocator, so it has to be the one of the document that
// will hold the array. An empty list gives [].
rapidjson::Value ints(const std::vector<int>& list, Alloc& a) {
    rapidjson::Value out(rapidjson::kArrayType);
    for (int v : list)
        out.PushBack(v, a);
    return out;
}

// Copies the shape's objects and member order; each index becomes the array that `fill` makes for it.
template <class Fill> rapidjson::Value build(const json::Value& shape, Alloc& a, const Fill& fill) {
    // Whatever is not an object counts as a leaf and is read as a list index, which ends the
    // recursion. With the Anagrams shape and the lists {1,2} and {0,0}, "Letters" becomes [1,2]
    // and "Counts" becomes [0,0].
    if (!shape.isObject())
        return fill(shape.asInt(), a);
    rapidjson::Value out(rapidjson::kObjectType);
    // Passing the allocator makes rapidjson copy the member name, so the built value does not
    // point into the shape, which is a separate, short-lived document.
    for (const auto& [name, value] : shape.members())
        out.AddMember(rapidjson::Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), a),
                      build(value, a, fill), a);
    return out;
}

// Walks the top level itself because the builder supplies the outer object; build handles
// everything below. All values use the builder's allocator, as they end up in its document.
template <class Fill> std::string textOf(Document doc, const Fill& fill) {
    const json::Document shape = parseShape(doc);
    json::ObjectBuilder b;
    for (const auto& [name, value] : shape.root().members())
        b.add(name, build(value, b.alloc(), fill));
    return b.text();
}

// An object without members gives -1, so that adding one yields a count of 0; the WordFresh shape
// is such a case.
int maxIndex(const json::Value& shape) {
    if (!shape.isObject())
        return shape.asInt();
    int most = -1;
    for (const auto& [name, value] : shape.members())
        most = std::max(most, maxIndex(value));
    return most;
}

// Steps run in array order. A row that names fewer than three has the rest zero-initialised to
// None, which is skipped without ending the loop.
void runSteps(Document doc, int gameId, const Then (&steps)[3], const std::string& text) {
    const DocumentKind& k = kind(doc);
    for (Then step : steps) {
        switch (step) {
        case None:
            break;
        case TrackingCopy: {
            // The prefix takes 15 characters, an int at most 11 and the terminator 1, so 27 of the
            // 32 bytes are the most this can fill.
            char key[32];
            std::snprintf(key, sizeof key, "DATATRACK_JSON_%d", gameId);
            eng::settings::setString(key, text);
            break;
        }
        // This key carries no game id, so a write under any id replaces the same settings text.
        case ConversionsCopy:
            eng::settings::setString("CON_Data", text);
            break;
        case TellHost:
            InterfaceManagerInstance::getInstance()->getInterfaceManager()->updateUserTracking(gameId, text);
            break;
        case Print:
            // The row's text serves as the format string, so a row that lists Print must also
            // supply a format with one %s; a null there would reach the log call.
            eng::debugLog(k.print, text.c_str());
            break;
        }
    }
}

// Open, then the copies and the host, then the write, as the document has always been stored; the text
// goes to a temporary file that replaces the old one whole. A file that cannot be opened stops it all.
void write(Document doc, int gameId, const Then (&steps)[3], const std::string& text) {
    // The file is opened before any step so that a failure leaves the settings copies and the host
    // untouched as well. After a success the steps have run by the time this returns, while the
    // file itself may still hold the old text until the writer thread finishes.
    eng::files::AtomicWriter file(documentPath(doc));
    if (!file.opened())
        return;
    runSteps(doc, gameId, steps, text);
    file.commitLater(text); // finished on the writer thread: a step never waits for the storage
}

} // namespace

// The enum value is the row number, with no bounds check. A new document therefore needs its
// enumerator and its row at the same place in both lists, or every document after it would use the
// wrong file and shape.
const DocumentKind& kind(Document doc) { return kDocuments[static_cast<size_t>(doc)]; }

// The count follows from the highest index in the shape, not from the number of leaves:
// SimpleMaths uses 0 to 7 and so takes 8 lists. Indexes should run without gaps, since a gap would
// count as a list too.
int listCount(Document doc) {
    const json::Document shape = parseShape(doc);
    return maxIndex(shape.root()) + 1;
}

// Slot 0 only fills the place before id 1, so that ids index the table directly. Some ids inside
// the range, such as 10, also have 0 levels, and their level-sized arrays start empty.
int difficultyLevels(int gameId) {
    return gameId >= 1 && gameId < static_cast<int>(kLevels.size()) ? kLevels[static_cast<size_t>(gameId)] : 0;
}

std::string documentPath(Document doc) { return eng::files::writableDir() + "/" + kind(doc).file; }

std::string documentText(Document doc, const Lists& lists) {
    static const std::vector<int> kNone;
    // Lists are matched by index, not by the order in which members are written. DazoZuz writes
    // "Opposite" second but fills it from list 2, the third argument. Lists beyond the shape's
    // highest index are ignored.
    return textOf(doc, [&](int i, Alloc& a) {
        return ints(i < static_cast<int>(lists.size()) ? lists[static_cast<size_t>(i)] : kNone, a);
    });
}

// Adds one nesting level to the form above: the rows {1,2} and {3,4} for one index become
// [[1,2],[3,4]].
std::string documentText(Document doc, const RowLists& rows) {
    return textOf(doc, [&](int i, Alloc& a) {
        rapidjson::Value out(rapidjson::kArrayType);
        if (i < static_cast<int>(rows.size()))
            for (const auto& row : rows[static_cast<size_t>(i)])
                out.PushBack(ints(row, a), a);
        return out;
    });
}

std::string firstLaunchText(Document doc, int gameId) {
    const DocumentKind& k = kind(doc);
    // The marker kLevelsOfGame is -1 and must be replaced before the cast to size_t below, where
    // it would become an enormous length. Sequence has a fixed length of 10, so the game id does
    // not affect its size.
    const int length = k.length == kLevelsOfGame ? difficultyLevels(gameId) : k.length;
    const std::vector<int> zeros(static_cast<size_t>(length), 0);
    const int n = listCount(doc);
    // Conversions with game id 9 has 15 levels, 4 rows and 2 lists, so each of its two arrays
    // holds 4 rows of 15 zeros, 120 zeros in all.
    if (k.rows > 0)
        return documentText(doc, RowLists(static_cast<size_t>(n), Lists(static_cast<size_t>(k.rows), zeros)));
    return documentText(doc, Lists(static_cast<size_t>(n), zeros));
}

// Does not look for an existing document: calling this for a game already played replaces its
// progress with zeros, so the caller decides whether it is a first launch.
void writeFirstLaunch(Document doc, int gameId) {
    write(doc, gameId, kind(doc).firstLaunch, firstLaunchText(doc, gameId));
}

// Replaces the whole document and merges nothing from the stored one, so the caller must pass
// every list in full; one left out is stored as an empty array.
void writeUpdate(Document doc, int gameId, const Lists& lists) {
    write(doc, gameId, kind(doc).update, documentText(doc, lists));
}

// The argument type alone selects this overload and the row's `rows` value is not consulted, so it
// suits only documents whose arrays hold rows.
void writeUpdate(Document doc, int gameId, const RowLists& rows) {
    write(doc, gameId, kind(doc).update, documentText(doc, rows));
}

} // namespace quibbet::progress
