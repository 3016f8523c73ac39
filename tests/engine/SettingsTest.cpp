// The settings store: values survive a round trip with their types, the file is written only when something
// changed, and a damaged file or an unwritable folder costs one line on standard error and nothing else.
#include "engine/Settings.h"
#include "engine/Files.h"
#include "engine/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace eng;
using testsupport::lineCount;
using testsupport::stderrOf;

namespace {

// Exercises the settings store through its values in memory and the settings.json file behind
// them. Each test gets its own temporary folder, and the store is reset before and after, so no
// values carry over. Setters change memory and flush() saves; resetting and then reading makes the
// store load the file again. Failures are counted as lines captured from standard error.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings::reset();
        files::setWritableDir(dir / "data");
    }
    void TearDown() override { settings::reset(); }

    std::string file() const { return dir / "data/settings.json"; }

    testsupport::TempDir dir;
};

} // namespace

TEST_F(SettingsTest, RoundTripKeepsTypes) {
    EXPECT_EQ(settings::path(), file());
    settings::setBool("IS_FIRSTLAUNCH", true);
    settings::setInt("BEST", -42);
    settings::setString("NAME", "Zoë \"quoted\"\n");
    settings::setInt("GONE", 1);
    settings::erase("GONE");
    settings::flush();

    // Forgets the values in memory, so the reads below can only be answered from the file.
    settings::reset();
    files::setWritableDir(dir / "data");
    EXPECT_TRUE(settings::getBool("IS_FIRSTLAUNCH"));
    EXPECT_EQ(settings::getInt("BEST"), -42);
    EXPECT_EQ(settings::getString("NAME"), "Zoë \"quoted\"\n");
    EXPECT_FALSE(settings::has("GONE"));
    EXPECT_EQ(settings::getInt("IS_FIRSTLAUNCH", 7), 7) << "a value of another type reads as the fallback";
    EXPECT_EQ(settings::getString("MISSING", "x"), "x");
}

TEST_F(SettingsTest, WritesOnlyWhenChanged) {
    settings::setInt("A", 1);
    settings::flush();
    ASSERT_TRUE(files::exists(file()));

    // Deleting the file makes a write visible: if either flush below saved anything, the file
    // would be back.
    ASSERT_TRUE(files::remove(file()));
    settings::flush();
    settings::setInt("A", 1); // same value: no change
    settings::flush();
    EXPECT_FALSE(files::exists(file()));

    settings::setInt("A", 2);
    settings::flush();
    EXPECT_EQ(files::read(file()), "{\"A\":2}\n");
    // The file is alone in its folder, so saving leaves no temporary file beside it.
    EXPECT_EQ(dir.list(dir / "data"), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsTest, DamagedFileReadsEmptyAndIsKeptUntilChanged) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"bad JSON", "{\"A\": tru}"},
        {"cut short", "{\"A\":1,\"B\":\"abc"},
        {"wrong type of value", "{\"A\":1,\"B\":1.5}"},
        {"nested value", "{\"A\":{\"x\":1}}"},
        {"not an object", "[1,2]"},
        {"empty file", ""},
        {"trailing garbage", "{\"A\":1} x"},
        {"bad UTF-8", "{\"A\":\"\xff\xfe\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes before the file is planted, so the load happens inside the capture
        // below, where its message can be counted.
        settings::reset();
        dir.write("data/settings.json", c.text);
        const std::string err = stderrOf([] {
            // False even where the text holds a readable "A":1 before the damage, as in the cut
            // short case: a file is taken whole or not at all.
            EXPECT_FALSE(settings::has("A"));
            EXPECT_EQ(settings::getInt("A", -1), -1);
            settings::flush();
        });
        EXPECT_EQ(lineCount(err), 1) << err;
        EXPECT_EQ(files::read(file()), c.text) << "an unchanged store leaves the damaged file alone";

        settings::setInt("A", 3);
        settings::flush();
        EXPECT_EQ(files::read(file()), "{\"A\":3}\n");
    }
}

TEST_F(SettingsTest, UnwritableDataFolderIsOneLineAndValuesStillWork) {
    dir.write("plain-file", "x");
    // A folder cannot be created beneath a regular file, whatever the user's permissions, so this
    // fails for root too.
    files::setWritableDir(dir / "plain-file/data");
    const std::string err = stderrOf([] {
        settings::setBool("SOUND", true);
        settings::flush();
        settings::setInt("LEVEL", 4);
        settings::flush();
        settings::flush();
    });
    // Two changes and three flushes, but one line: the failure is not reported again for each
    // attempt.
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_TRUE(settings::getBool("SOUND"));
    EXPECT_EQ(settings::getInt("LEVEL"), 4);
}

TEST_F(SettingsTest, AFailedSaveIsTriedAgainAtTheNextFlush) {
    settings::setInt("A", 1);
    // A directory at the file's own path makes the save fail while the folder around it stays
    // writable.
    std::filesystem::create_directories(file()); // the store's file cannot be replaced for now
    const std::string err = stderrOf([] {
        settings::flush();
        // Lets the first attempt finish before the second flush, so there really are two failures
        // behind the single line expected below.
        files::finishWrites();
        settings::flush();
        files::finishWrites();
    });
    EXPECT_EQ(lineCount(err), 1) << err;
    // This call removes a directory only when it is empty, so it also shows that the failed saves
    // put nothing inside.
    std::filesystem::remove(file());
    settings::flush(); // nothing changed since, but the last save failed
    EXPECT_EQ(files::read(file()), "{\"A\":1}\n");
}
