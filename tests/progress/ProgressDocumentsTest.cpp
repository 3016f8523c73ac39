// Progress documents: the exact text of every shape, the order of the steps around the file, and what an
// unwritable folder leaves undone.

#include "progress/ProgressFixture.h"

#include "progress/StatsManager.h"

namespace {

using Writer = void (StatsManager::*)();

// Joins count copies of an already serialised row with commas inside square brackets, so rows(4,
// zeros(15)) is a list of four 15-zero lists and a count of 0 gives "[]".
std::string rows(int count, const std::string& row) {
    std::string s = "[";
    for (int i = 0; i < count; ++i)
        s += (i ? "," : "") + row;
    return s + "]";
}

// The reference is bound while the fixture is being constructed, before SetUp installs the
// recording host and points the engine at the scratch folder. Tests should therefore touch stats
// only in their bodies, when the base class has finished its setup.
class ProgressDocumentsTest : public ProgressTest {
protected:
    StatsManager& stats = *StatsManager::getInstance();
};

} // namespace

// Runs each initializer through a member pointer and compares the file it leaves, byte for byte,
// with the expected text. The two Series Completion rows call the same method and expect 10 zeros
// for game 35 but 50 for game 32, which shows that the length follows the game id and not the
// method.
TEST_F(ProgressDocumentsTest, FirstLaunchWritesZerosSizedByTheGameIdAndTellsNobody) {
    const std::string z10 = zeros(10);
    const struct {
        Writer write;
        int game;
        const char* file;
        std::string text;
    } cases[] = {
        {&StatsManager::InitializeDataForAnalogy, 33, "Analogy_GameData.json",
         R"({"AnalogyStats":{"VerbalData":)" + zeros(30) + R"(,"VerbalCount":)" + zeros(30) + R"(,"NonVerbalData":)" +
             zeros(30) + R"(,"NonVerbalCount":)" + zeros(30) + "}}"},
        {&StatsManager::InitializeDataForSeriesCompletion, 35, "SC_GameData.json",
         R"({"SeriesCompletionStats":{"VerbalData":)" + z10 + R"(,"VerbalCount":)" + z10 + R"(,"NonVerbalData":)" +
             z10 + R"(,"NonVerbalCount":)" + z10 + "}}"},
        {&StatsManager::InitializeDataForSeriesCompletion, 32, "SC_GameData.json",
         R"({"SeriesCompletionStats":{"VerbalData":)" + zeros(50) + R"(,"VerbalCount":)" + zeros(50) +
             R"(,"NonVerbalData":)" + zeros(50) + R"(,"NonVerbalCount":)" + zeros(50) + "}}"},
        // Fixed at 10 whatever the game.
        {&StatsManager::InitializeDataForSequence, 33, "LP_GameData.json", R"({"SequenceStats":{"Data":)" + z10 + "}}"},
        {&StatsManager::InitializeDataSizeCount, 32, "SizeCounts.json",
         R"({"Data":{"Numbers":)" + z10 + R"(,"SimpleMath":)" + z10 + R"(,"Fractions":)" + z10 + "}}"},
        {&StatsManager::InitializeDataForDazoZuz, 3, "WD_GameData.json",
         R"({"DazoZuzStats":{"DazoZuzReadData":{"Similar":)" + z10 + R"(,"Opposite":)" + z10 +
             R"(}},"SimilarCounts":)" + z10 + R"(,"OppositeCounts":)" + z10 + "}"},
        {&StatsManager::InitializeDataForSimpleMaths, 7, "SM_GameData.json",
         R"({"SimpleMathsStats":{"AdditionData":)" + zeros(20) + R"(,"AddCount":)" + zeros(20) +
             R"(,"SubtractionData":)" + zeros(20) + R"(,"SubCount":)" + zeros(20) + R"(,"MultiplicationData":)" +
             zeros(20) + R"(,"MulCount":)" + zeros(20) + R"(,"DivisionData":)" + zeros(20) + R"(,"DivCount":)" +
             zeros(20) + "}}"},
        {&StatsManager::InitializeDataForConversions, 9, "CON_GameData.json",
         R"({"CON_Stats":{"CON_ReadData":{"Content":)" + rows(4, zeros(15)) + R"(,"ContentCount":)" +
             rows(4, zeros(15)) + "}}}"},
        {&StatsManager::InitializeDataForBlockPyramid, 17, "BlockPyramid_GameData.json",
         R"({"BlockPyramidStats":{"BlockPyramidReadData":{"Content":)" + z10 + R"(}},"Counts":)" + z10 + "}"},
        {&StatsManager::InitializeDataForRotatinGrids, 22, "RG_GameData.json",
         R"({"RGStats":{"Content":)" + z10 + R"(,"ContentCount":)" + z10 + "}}"},
        {&StatsManager::InitializeDataZuvaraZud, 16, "CS_GameData.json",
         R"({"CSStats":{"CSReadData":{"Content":)" + zeros(11) + R"(,"ContentCount":)" + zeros(11) + "}}}"},
        {&StatsManager::InitializeDataForClockWise, 24, "CW_GameData.json",
         R"({"ClockWiseStats":{"ClockWiseReadData":{"Similar":[],"Opposite":[]}}})"},
        {&StatsManager::InitializeDataForWRf, 5, "WordFresh_GameData.json", R"({"WordFreshStats":{}})"},
        // Documents that no game here writes, kept as stored files and hosts know them.
        {&StatsManager::InitializeDataForIV, 14, "VI_GameData.json", R"({"ImageVortexStats":{"Data":)" + z10 + "}}"},
        {&StatsManager::InitializeDataForNumberSeries, 1, "NS_GameData.json",
         R"({"NumberSeriesStats":{"NumberSeries":{"IncDec":)" + z10 + R"(,"MiddleNumbers":)" + z10 + R"(,"Patterns":)" +
             z10 + "}}}"},
        {&StatsManager::InitializeDataForColorCrazy, 16, "CC_GameData.json",
         R"({"ColorCrazeStats":{"Data":)" + zeros(11) + "}}"},
        {&StatsManager::InitializeDataForMissingPieces, 7, "MS_GameData.json",
         R"({"MissingPiecesStats":{"Data":)" + zeros(20) + "}}"},
        {&StatsManager::InitializeDataForOddoneOut, 9, "OOT_GameData.json",
         R"({"OddOneOutStats":{"OddOneOutReadData":{"Data":)" + zeros(15) + "}}}"},
        {&StatsManager::InitializeDataTapTheSign, 24, "TapTheSign.json",
         R"({"Data":{"Addition":)" + z10 + R"(,"Substraction":)" + z10 + R"(,"Multiplication":)" + z10 +
             R"(,"Division":)" + z10 + "}}"},
        {&StatsManager::InitializeDataForGro, 0, "Grow_GameData.json",
         R"({"GrowStats":{"2Letters":[],"2LCount":[],"3Letters":[],"3LCount":[]}})"},
    };
    StatsManager* manager = StatsManager::getInstance();
    for (const auto& c : cases) {
        // Must be set before the call: the initializers take no arguments, so this global is the
        // only way a row can choose its list length.
        me_eiGame = c.game;
        (manager->*c.write)();
        // Read back straight after the write, because rows may share a file: game 32 overwrites
        // the SC_GameData.json that game 35 has just left.
        EXPECT_EQ(stored(c.file), c.text) << c.file << " as game " << c.game;
        EXPECT_FALSE(eng::settings::has("DATATRACK_JSON_" + std::to_string(c.game))) << c.file;
    }
    // Checked once after the loop, since nothing clears these records between rows and a single
    // call from one of them would remain. The asked list covers tracking reads and colour lookups
    // only; the host does not record requests for the attempt number or average score.
    EXPECT_TRUE(host.updates.empty());
    EXPECT_TRUE(host.asked.empty());
}

// Conversions differs from a plain first write in two ways: it also stores its text under
// "CON_Data" and prints it. The host must still hear nothing, so the settings copy cannot be taken
// as a sign that an update was sent.
TEST_F(ProgressDocumentsTest, ConversionsFirstLaunchKeepsAndPrintsItsText) {
    me_eiGame = 9;
    const std::string out = testsupport::debugOf([&] { stats.InitializeDataForConversions(); });
    const std::string text = stored("CON_GameData.json");
    EXPECT_EQ(eng::settings::getString("CON_Data"), text);
    // The expected line is built from the stored file, so the printed text has to match it in
    // full, including the space on either side.
    EXPECT_NE(out.find("\n " + text + " \n"), std::string::npos) << out;
    EXPECT_TRUE(host.updates.empty());
}

// Every argument within a call holds different values, so two swapped lists would change the
// stored text. Whole files are compared, which pins member names, nesting and order together.
TEST_F(ProgressDocumentsTest, UpdatersFillMembersInArgumentOrder) {
    me_eiGame = 3;
    // Arguments come as data then count for each kind, but the document separates them: 1 and 3 go
    // into DazoZuzReadData, while 2 and 4 land in count members outside DazoZuzStats altogether.
    stats.UpdateDataForDazoZuz({1}, {2}, {3}, {4});
    EXPECT_EQ(stored("WD_GameData.json"),
              R"({"DazoZuzStats":{"DazoZuzReadData":{"Similar":[1],"Opposite":[3]}},"SimilarCounts":[2],)"
              R"("OppositeCounts":[4]})");
    me_eiGame = 17;
    // The negative entry is stored as given: the updater writes what it receives and leaves any
    // range check to the reader.
    stats.updateJsonForBlockPyramid({5, -2}, {7});
    EXPECT_EQ(stored("BlockPyramid_GameData.json"),
              R"({"BlockPyramidStats":{"BlockPyramidReadData":{"Content":[5,-2]}},"Counts":[7]})");
    me_eiGame = 8;
    // An empty list is still written, as [], so the member does not vanish from the document.
    stats.updateJsonForLargest({}, {1, 2, 3});
    EXPECT_EQ(stored("Largest_GameData.json"),
              R"({"LargestStats":{"LargestReadData":{"Content":[]}},"Counts":[1,2,3]})");
    me_eiGame = 7;
    // Eight lists in four pairs, data before count, in the order addition, subtraction,
    // multiplication, division.
    stats.updateJsonForSimpleMaths({1}, {2}, {3}, {4}, {5}, {6}, {7}, {8});
    EXPECT_EQ(stored("SM_GameData.json"),
              R"({"SimpleMathsStats":{"AdditionData":[1],"AddCount":[2],"SubtractionData":[3],"SubCount":[4],)"
              R"("MultiplicationData":[5],"MulCount":[6],"DivisionData":[7],"DivCount":[8]}})");
    me_eiGame = 9;
    // Rows may differ in length or be empty, and the count list need not match the content: three
    // content rows go out here beside no count rows.
    stats.updateJsonForConversions({{1, 2, 3}, {}, {4}}, {});
    EXPECT_EQ(stored("CON_GameData.json"),
              R"({"CON_Stats":{"CON_ReadData":{"Content":[[1,2,3],[],[4]],"ContentCount":[]}}})");

    // Each update hands the host exactly the stored text, under the current game id.
    ASSERT_EQ(host.updates.size(), 5u);
    // Entries 0 and 4 are the first and last of the five updates above. Comparing with the files
    // this late works because each update wrote a different file, so none has been overwritten
    // since.
    EXPECT_EQ(host.updates[0].game, 3);
    EXPECT_EQ(host.updates[0].text, stored("WD_GameData.json"));
    EXPECT_EQ(host.updates[4].game, 9);
    EXPECT_EQ(host.updates[4].text, stored("CON_GameData.json"));
}

// Separates three behaviours: a tracking copy saved before the host call, a Conversions copy saved
// after it, and no settings copy at all. RecordingHost reads both settings keys inside its
// callback, so each case can compare their values during the call with those left at the end.
TEST_F(ProgressDocumentsTest, SettingsCopiesFallBeforeOrAfterTheHostsCopyAsEachDocumentSays) {
    const struct {
        // Wrapped in std::function because the updaters take different numbers and types of lists,
        // which one member pointer type could not cover.
        std::function<void()> update;
        int game;
        bool trackingCopy;
        bool conversionsCopy;
    } cases[] = {
        {[&] { stats.updateJsonForAnalogy({1}, {0}, {2}, {0}); }, 33, true, false},
        {[&] { stats.updateJsonForSeriesCompletion({1}, {0}, {}, {}); }, 35, true, false},
        {[&] { stats.updateJsonForSimpleMaths({1}, {}, {}, {}, {}, {}, {}, {}); }, 7, true, false},
        {[&] { stats.updateJsonForRotatingGrids({1}, {0}); }, 22, true, false},
        {[&] { stats.UpdateDataForGro({1}, {}, {}, {}); }, 1, true, false},
        {[&] { stats.UpdateDataForANg({1}, {0}); }, 2, false, false},
        {[&] { stats.updateJsonForRizero({1}, {0}); }, 5, false, false},
        {[&] { stats.updateJsonForDorudUza({1}, {0}); }, 16, false, false},
        {[&] { stats.updateJsonForConversions({{1}}, {{0}}); }, 9, false, true},
    };
    for (const auto& c : cases) {
        // Settings and recorded updates both start empty for each case. A leftover "CON_Data"
        // would be mistaken for this case's copy, and an old update would break the count of one
        // and the use of entry 0.
        eng::settings::reset();
        host.updates.clear();
        me_eiGame = c.game;
        c.update();
        // An assertion that stops the test, because the next line indexes the first entry and
        // would be undefined on an empty vector.
        ASSERT_EQ(host.updates.size(), 1u) << c.game;
        const auto& u = host.updates[0];
        const std::string key = "DATATRACK_JSON_" + std::to_string(c.game);
        EXPECT_EQ(u.game, c.game);
        // The tracking copy is kept before the host hears; the Conversions copy only after.
        EXPECT_EQ(u.trackingCopyThen, c.trackingCopy ? u.text : "") << c.game;
        // Together with the check above this fixes the order: the value was already there during
        // the call and is unchanged afterwards. For a case without a tracking copy both reads must
        // be empty.
        EXPECT_EQ(eng::settings::getString(key), c.trackingCopy ? u.text : "") << c.game;
        // Expected empty for every case, Conversions included. There the next check finds the
        // text, so it can only have been saved after the host call began.
        EXPECT_EQ(u.conversionsCopyThen, "") << c.game;
        EXPECT_EQ(eng::settings::getString("CON_Data"), c.conversionsCopy ? u.text : "") << c.game;
    }
}

TEST_F(ProgressDocumentsTest, DocumentsWithoutAHostCopyOnlyWriteAndPrint) {
    me_eiGame = 6;
    std::string out = testsupport::debugOf([&] { stats.UpdateDataForLP({4, 5}); });
    EXPECT_EQ(stored("LP_GameData.json"), R"({"SequenceStats":{"Data":[4,5]}})");
    // The number printed is the length of the list passed in, 2 for {4, 5}.
    EXPECT_NE(out.find("\n  ARRAY = 2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n AFTER UPDATING JSON DATA LP = {\"SequenceStats\":{\"Data\":[4,5]}}\n"), std::string::npos);

    // This call has no check of its own; it matters for the assertion further down that the host
    // received nothing.
    stats.UpdateDataForMemorySequences({1});
    stats.UpdateDataTapTheSign({1}, {2}, {3}, {4});
    EXPECT_EQ(stored("TapTheSign.json"),
              R"({"Data":{"Addition":[1],"Substraction":[2],"Multiplication":[3],"Division":[4]}})");
    out = testsupport::debugOf([&] { stats.UpdateDataForNVS({9}); });
    EXPECT_NE(out.find(R"( _statsbuffer::{"NonVerbalSeriesStats":{"NonVerbalSeriesReadData":{"Content":[9]}}} )"),
              std::string::npos)
        << out;
    // Has to come before the DazoZuz update below, which does hand the host a copy and would make
    // this fail.
    EXPECT_TRUE(host.updates.empty());

    me_eiGame = 3;
    out = testsupport::debugOf([&] { stats.UpdateDataForDazoZuz({}, {}, {}, {}); });
    EXPECT_NE(out.find("\n DazoZuz STATS strbuf = " + stored("WD_GameData.json") + " \n"), std::string::npos);
}

// Each debug line of an update, with what its file held when the line was printed.
std::vector<std::pair<std::string, std::string>> linesWithFile(const std::function<std::string()>& file,
                                                               const std::function<void()>& body) {
    // Each call of the stream's write function becomes one entry, pairing the bytes with the file
    // as read at that moment. The pairing is only as exact as the flushing: text held in the
    // stream's buffer would be matched with a later state of the file.
    struct Sink {
        std::vector<std::pair<std::string, std::string>> lines;
        std::function<std::string()> file;
    } sink{{}, file};
    cookie_io_functions_t io{};
    // The lambda captures nothing because fopencookie takes plain function pointers; the sink
    // reaches it through the cookie argument instead. Returning the full size reports success, as
    // a smaller count would count as a write error.
    io.write = [](void* c, const char* buffer, size_t size) -> ssize_t {
        auto* s = static_cast<Sink*>(c);
        s->lines.emplace_back(std::string(buffer, size), s->file());
        return static_cast<ssize_t>(size);
    };
    std::FILE* stream = fopencookie(&sink, "w", io);
    eng::setDebugStream(stream);
    body();
    // Detach before closing, so that the engine never holds a closed stream. Closing must also
    // happen while sink is alive, since the final flush may still call the write function.
    eng::setDebugStream(nullptr);
    std::fclose(stream);
    return sink.lines;
}

// The file is seeded with a marker, and the file content captured with each debug line then shows
// on which side of the write the line was printed: still "old" means before, the new text means
// after.
TEST_F(ProgressDocumentsTest, DebugLinesFallBeforeOrAfterTheWriteAsEachDocumentSays) {
    const struct {
        std::function<void()> update;
        int game;
        const char* file;
        const char* line; // the start of the document's line
        bool afterWrite;
    } cases[] = {
        {[&] { stats.UpdateDataForDazoZuz({1}, {}, {}, {}); }, 3, "WD_GameData.json", "\n DazoZuz STATS", false},
        {[&] { stats.UpdateDataForLP({1}); }, 6, "LP_GameData.json", "\n AFTER UPDATING", false},
        {[&] { stats.UpdateDataForNVS({1}); }, 6, "NonVerbalSeries_GameData.json", "\n _statsbuffer", true},
    };
    for (const auto& c : cases) {
        me_eiGame = c.game;
        data.write(c.file, "old");
        const auto lines = linesWithFile([&] { return stored(c.file); }, c.update);
        const std::string now = stored(c.file);
        // If the update wrote nothing, before and after would look alike and the order check would
        // mean nothing, so the test stops here.
        ASSERT_NE(now, "old") << c.file;
        int found = 0;
        for (const auto& [line, fileThen] : lines) {
            if (!line.starts_with(c.line))
                continue;
            ++found;
            EXPECT_NE(line.find(now), std::string::npos) << line;
            EXPECT_EQ(fileThen, c.afterWrite ? now : "old") << c.file;
        }
        // Guards against a loop that matched no line and so checked nothing, and against a line
        // printed twice.
        EXPECT_EQ(found, 1) << c.file;
    }
}

// Looks at the file from inside the host callback, the moment when other code could first react to
// an update.
TEST_F(ProgressDocumentsTest, AnUpdateReplacesTheWholeFileAndTheHostNeverSeesItHalfWritten) {
    me_eiGame = 33;
    stats.InitializeDataForAnalogy();
    const std::string before = stored("Analogy_GameData.json");
    std::string duringHost;
    host.duringUpdate = [&] { duringHost = stored("Analogy_GameData.json"); };
    stats.updateJsonForAnalogy({1}, {0}, {}, {});
    const std::string after = R"({"AnalogyStats":{"VerbalData":[1],"VerbalCount":[0],"NonVerbalData":[],)"
                              R"("NonVerbalCount":[]}})";
    EXPECT_EQ(stored("Analogy_GameData.json"), after);
    // Either complete text is accepted, so the order of file write and host call is left open
    // here. A mixture fails, and so does an empty string, which would mean that the callback never
    // ran.
    EXPECT_TRUE(duringHost == before || duringHost == after) << duringHost;
    // The folder may hold only the document and files whose names start with "settings", so a
    // temporary file left behind by the write would be caught.
    for (const auto& name : data.list())
        EXPECT_TRUE(name == "Analogy_GameData.json" || name.starts_with("settings")) << name;
}

TEST_F(ProgressDocumentsTest, AnUnwritableFolderSkipsTheSettingsAndHostCopies) {
    // A path below a plain file cannot be created as a folder, so writes fail whatever permissions
    // the test runs with.
    const std::string notAFolder = data.write("plain-file", "x");
    // Seeded so that an untouched value can be told from one that was overwritten or cleared.
    eng::settings::setString("CON_Data", "old");
    testsupport::stderrOf([&] {
        eng::files::setWritableDir(notAFolder + "/inside");
        me_eiGame = 33;
        stats.updateJsonForAnalogy({1}, {0}, {}, {});
        me_eiGame = 9;
        // Both Conversions paths are tried, because the initializer and the updater each save
        // "CON_Data" when their write succeeds.
        stats.InitializeDataForConversions();
        stats.updateJsonForConversions({{1}}, {{0}});
    });
    EXPECT_TRUE(host.updates.empty());
    EXPECT_FALSE(eng::settings::has("DATATRACK_JSON_33"));
    EXPECT_EQ(eng::settings::getString("CON_Data"), "old");
}
