// Packaged lookups stay inside their folders, stored files are replaced whole, and missing or unwritable
// places are reported once.
#include "engine/Files.h"
#include "engine/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace eng;
using testsupport::lineCount;
using testsupport::stderrOf;

namespace {

// The search folders are state of the whole process, so the fixture saves them before each test
// and puts them back after it. Tests build their files in a temporary folder, point the search or
// writable folder into it, and then compare what the calls return with what is on disk. Reports on
// standard error are captured and counted by line.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = files::searchPaths(); }
    void TearDown() override { files::setSearchPaths(saved_); }

    testsupport::TempDir dir;

private:
    std::vector<std::string> saved_;
};

} // namespace

TEST_F(FilesTest, SearchFoldersInOrderAndNoClimbingOut) {
    const std::string inFirst = dir.write("first/Pictures/a.png", "first");
    dir.write("second/Pictures/a.png", "second");
    dir.write("second/only.txt", "only");
    const std::string outside = dir.write("secret.txt", "secret");
    // One folder ends in a slash and the other does not. The exact comparison below fails if
    // joining leaves a doubled slash.
    files::setSearchPaths({dir / "first/", dir / "second"});

    EXPECT_EQ(files::fullPath("Pictures/a.png"), inFirst);
    // The first folder has no such file, so the lookup must fall through to the second.
    EXPECT_EQ(files::readPackaged("only.txt"), "only");
    EXPECT_TRUE(files::packagedExists("only.txt"));
    EXPECT_EQ(files::fullPath("Pictures"), "") << "a folder is not a packaged file";
    // secret.txt does exist one level above the search folders, so the empty answers for the first
    // two names come from refusing to climb, not from a missing file.
    for (const char* name : {"../secret.txt", "Pictures/../../secret.txt", "..", ""})
        EXPECT_EQ(files::fullPath(name), "") << name;
    EXPECT_EQ(files::fullPath(outside), outside) << "an absolute path that exists is itself";
    EXPECT_EQ(files::fullPath(dir / "nothing.txt"), "");

    // The same name was looked up before this change, so an answer remembered from then would
    // wrongly still be "first".
    files::addSearchPathFront(dir / "second");
    EXPECT_EQ(files::readPackaged("Pictures/a.png"), "second");
}

TEST_F(FilesTest, MissingPackagedFileIsReportedOnceAndTracedEachTime) {
    files::setSearchPaths({dir.path()});
    // A file is reported only once, so the test needs a name that has not been reported before.
    const std::string name = testsupport::freshName("Pictures/NotThere", ".png");
    testsupport::RecordingTrace trace;
    const std::string err = stderrOf([&] {
        EXPECT_FALSE(files::readPackaged(name));
        EXPECT_FALSE(files::readPackaged(name));
    });
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find(name), std::string::npos);
    // The trace holds two equal entries, one for each read, although standard error got a single
    // line.
    EXPECT_EQ(trace.events(), (std::vector<std::string>(2, "missing " + name)));
}

TEST_F(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const std::string path = dir / "progress.json";
    ASSERT_TRUE(files::writeAtomic(path, std::string(10000, 'a')));
    // Five bytes over ten thousand: writing in place without cutting the file would leave the old
    // tail behind.
    ASSERT_TRUE(files::writeAtomic(path, "short"));
    EXPECT_EQ(files::read(path), "short");
    EXPECT_EQ(dir.list(), std::vector<std::string>{"progress.json"});
    EXPECT_TRUE(files::remove(path));
    EXPECT_FALSE(files::exists(path));
    EXPECT_FALSE(files::read(path));
}

TEST_F(FilesTest, WritableFolderIsMadeWithItsParents) {
    files::setWritableDir(dir / "a/b/c/");
    // The trailing slash is dropped, so callers can append "/name" themselves.
    EXPECT_EQ(files::writableDir(), dir / "a/b/c");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    EXPECT_TRUE(files::writeAtomic(files::writableDir() + "/x", "1"));
}

TEST_F(FilesTest, FirstUseOfTheWritableFolderClearsTemporariesThatAKilledWriterLeft) {
    // What a writer killed between making its temporary and renaming it leaves, beside files that only look alike.
    for (const char* name : {"settings.json.tmp.Qs2GeY", "Analogy_GameData.json.tmp.a1B2c3"})
        dir.write(std::string("data/") + name, "{\"half\":");
    // The names removed above have exactly six characters after ".tmp."; these have three, none,
    // five and seven. They are listed in name order because the comparison below depends on order.
    const std::vector<std::string> kept = {"notes.tmp.txt", "settings.json", "x.tmp.12345", "x.tmp.1234567"};
    for (const auto& name : kept)
        dir.write("data/" + name, "kept");
    files::setWritableDir(dir / "data");
    (void)files::writableDir();
    EXPECT_EQ(dir.list(dir / "data"), kept);
    files::setWritableDir(dir / "ok");
}

TEST_F(FilesTest, UnwritableFolderIsOneLineAndWritesFailQuietly) {
    // A plain file where a parent folder is needed makes creating the folder fail whatever rights
    // the user has.
    dir.write("plain-file", "not a folder");
    files::setWritableDir(dir / "plain-file/data");
    const std::string err = stderrOf([] {
        const std::string& folder = files::writableDir();
        EXPECT_FALSE(files::writeAtomic(folder + "/settings.json", "{}"));
        // This is a different file from the one before, yet no second line is allowed: the report
        // is for the folder, not for each file in it.
        EXPECT_FALSE(files::writeAtomic(folder + "/progress.json", "{}"));
    });
    EXPECT_EQ(lineCount(err), 1) << err;

    // Outside the data folder, each path that cannot be written is said once.
    const std::string elsewhere = stderrOf([&] {
        // Writing does not create missing parent folders.
        EXPECT_FALSE(files::writeAtomic(dir / "no-such-folder/x.json", "{}"));
        EXPECT_FALSE(files::writeAtomic(dir / "no-such-folder/x.json", "{}"));
    });
    EXPECT_EQ(lineCount(elsewhere), 1) << elsewhere;
    // The writable folder is kept for the whole process, so it is moved off the unusable path
    // before the test ends.
    files::setWritableDir(dir / "ok");
}

TEST_F(FilesTest, SavesFinishedLaterLandInOrderAndReadsWaitForThem) {
    const std::string path = dir / "settings.json";
    std::vector<int> outcomes;
    // The texts grow from 1 byte to 4902, each ending in its own number, so no two saves are
    // alike.
    for (int i = 0; i < 50; ++i) {
        std::string text(size_t(i) * 100, 'x');
        text.append(std::to_string(i));
        files::writeLater(path, std::move(text), [&outcomes](bool ok) { outcomes.push_back(ok); });
    }
    // A save made now, on this thread, lands over the ones handed over before it, never under.
    ASSERT_TRUE(files::writeAtomic(path, "last"));
    EXPECT_EQ(files::read(path), "last");
    files::writeLater(path, "later");
    EXPECT_TRUE(files::exists(path));
    // Nothing has called finishWrites() yet, so the read itself must wait for the save just handed
    // over.
    EXPECT_EQ(files::read(path), "later");
    // The callbacks hold a reference to outcomes, so they must all have run before it is compared
    // and before the test returns.
    files::finishWrites();
    EXPECT_EQ(outcomes, std::vector<int>(50, 1));
    EXPECT_EQ(dir.list(), std::vector<std::string>{"settings.json"});

    // A save that cannot be finished says so, once, and leaves the file as it was.
    std::filesystem::create_directory(dir / "folder.json");
    bool failed = false;
    const std::string err = stderrOf([&] {
        // A file cannot be renamed over a folder, so this save fails at its last step. The second
        // one, to the same path, must add no line.
        files::writeLater(dir / "folder.json", "x", [&failed](bool ok) { failed = !ok; });
        files::writeLater(dir / "folder.json", "y");
        files::finishWrites();
    });
    EXPECT_TRUE(failed);
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.json"));
}
