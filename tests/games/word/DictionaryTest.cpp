// The shared word list: what counts as a word, damaged lists, and reading the packaged one once.

#include "games/word/Dictionary.h"

#include "engine/Files.h"

#include "../../engine/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using quibbet::word::Dictionary;

TEST(Dictionary, AWordCountsWhenItsLowerCaseFormIsListedUnderItsFirstLetter) {
    // The "B" list is out of order and repeats itself; "CC" is no letter; numbers are no words.
    const Dictionary d(R"({"A":["able","act","apple"],"B":["zebra","bee","bat","bee",7],"CC":["cat"],)"
                       R"("D":"dog","E":[["egg"]],"é":["été"]} trailing text is ignored)");
    ASSERT_TRUE(d.ok());
    struct Case {
        const char* word;
        bool listed;
    } cases[] = {
        {"able", true}, {"ABLE", true},   {"Apple", true}, {"ap", false}, {"apples", false}, {"bat", true},
        {"bee", true},  {"zebra", false}, // listed under "B", so a word beginning with z never finds it
        {"cat", false}, {"dog", false},   {"egg", false},  {"", false},   {"été", false},    {"xylophone", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.contains(c.word), c.listed) << c.word;
    EXPECT_EQ(d.size(), 6u); // able act apple bat bee zebra ("é" is two bytes, so no letter)
    EXPECT_TRUE(d.hasLetter('a'));
    EXPECT_FALSE(d.hasLetter('D'));
}

TEST(Dictionary, ATextThatIsNoObjectGivesAnEmptyList) {
    for (const char* text : {"", "[\"able\"]", "{\"A\":[\"able\"", "not json"}) {
        const Dictionary d(text);
        EXPECT_FALSE(d.ok()) << text;
        EXPECT_FALSE(d.contains("able")) << text;
    }
}

TEST(Dictionary, ThePackagedListIsReadOnceAndAgainWhenTheFileChanges) {
    const auto& saved = eng::files::searchPaths();
    testsupport::TempDir dir;
    dir.write(Dictionary::kFile, R"({"A":["able"]})");
    eng::files::setSearchPaths({dir.path()});

    auto first = Dictionary::packaged();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->contains("able"));
    EXPECT_EQ(Dictionary::packaged(), first);

    dir.write(Dictionary::kFile, R"({"A":["able","axe"]})");
    auto second = Dictionary::packaged();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->contains("axe"));
    EXPECT_TRUE(first->contains("able")); // a game still holding the old list keeps it whole

    dir.write(Dictionary::kFile, R"({"A":["ab)");
    EXPECT_EQ(Dictionary::packaged(), nullptr);
    std::filesystem::remove(dir / Dictionary::kFile);
    EXPECT_EQ(Dictionary::packaged(), nullptr);
    eng::files::setSearchPaths(saved);
}

} // namespace
