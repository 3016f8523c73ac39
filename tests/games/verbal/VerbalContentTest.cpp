// The item layouts of the verbal content scheme: each game keeps its fields at other positions, and a
// series keeps its terms and options in arrays of their own.

#include "games/verbal/VerbalContent.h"

#include "engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace quibbet::verbal;

namespace {

// Gives each test a folder of its own as the only search path, so a scheme's relative names such
// as J/V.json resolve to what the test wrote. The score and segment files are there from the
// start; the content files are left to the tests.
class VerbalContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests running at the same time out of each other's
        // folder.
        dir =
            std::filesystem::temp_directory_path() / ("qb-verbal-content-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "J");
        // The search paths outlive the test, so the old ones are kept before they are replaced and
        // put back in TearDown.
        saved = eng::files::searchPaths();
        eng::files::setSearchPaths({dir.string()});
        // One score per kind, for level 1 only: this is where the 20 and the 0 expected from
        // basePoints come from.
        write("S.json", R"({"V":[10],"N":[20],"VBonus":[[1,0.5]],"NBonus":[]})");
        write("G.json", R"({"1":{"Difficulty":["V1","N1"]}})");
    }
    void TearDown() override {
        eng::files::setSearchPaths(saved);
        std::filesystem::remove_all(dir);
    }
    // Writing a name again replaces the file, which is how a test swaps in its own segments or the
    // next row's content.
    void write(const std::string& name, const std::string& text) {
        eng::files::writeAtomic((dir / "J" / name).string(), text);
    }
    std::filesystem::path dir;
    std::vector<std::string> saved;
};

// One game's two layouts, a raw item for each, and the fields that should be read from them. The
// answer is that of the verbal item; the picture item has answer 1 in every row.
struct LayoutCase {
    const char* name;
    // The numbers are indices into the item's array, whose entry 0 is the id. In the analogy row,
    // [7,2,"A : B :: C : ?","x","y","z"] gives id 7, answer 2, the question from index 2, and
    // options from index 3 to the end.
    ItemLayout verbal, picture;
    const char* verbalItem;
    const char* pictureItem;
    std::vector<std::string> question, options, pictureOptions;
    int answer;
};

TEST_F(VerbalContentTest, EachLayoutTakesItsFieldsFromItsOwnPositions) {
    // Designated initialisers must follow the order in which ItemLayout declares its members, not
    // the order of the positions. With optionArray the options are the array at that index, so the
    // "extra" after it in the series item is not an option.
    const std::vector<LayoutCase> cases{
        {"analogy",
         {.answer = 1, .question = 2, .options = 3},
         {.answer = 2, .question = 3, .note = 1, .options = 4},
         R"([7,2,"A : B :: C : ?","x","y","z"])",
         R"([9,"note",1,"Q","P1","P2"])",
         {"A : B :: C : ?"},
         {"x", "y", "z"},
         {"P1", "P2"},
         2},
        {"series",
         {.answer = 2, .question = 1, .options = 3, .optionArray = true},
         {.answer = 2, .question = 3, .note = 1, .options = 4},
         R"([7,["2","4","?"],2,["5","6","8"],"extra"])",
         R"([9,"",1,"Q","P1","P2"])",
         {"2", "4", "?"},
         {"5", "6", "8"},
         {"P1", "P2"},
         2},
        {"odd one out",
         {.answer = 1, .options = 2},
         {.answer = 2, .options = 3},
         R"([7,2,"x","y","z"])",
         R"([9,0,1,"P1","P2"])",
         {},
         {"x", "y", "z"},
         {"P1", "P2"},
         2},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both content files are rewritten for each row, with a single item in the level 1 pool.
        write("V.json", std::string(R"({"Total Questions":[1],"AttemptTime":[2],"V1":[)") + c.verbalItem + "]}");
        write("N.json", std::string(R"({"Total Questions":[1],"AttemptTime":[3],"N1":[)") + c.pictureItem + "]}");
        const Scheme scheme{"J/V.json", "J/N.json", "J/S.json", "J/G.json", c.verbal, c.picture};
        std::string failed;
        std::optional<Content> content = Content::load(scheme, &failed);
        // Stops the test here on a failed load, before the empty optional is dereferenced below.
        ASSERT_TRUE(content) << failed;
        const Item& v = content->verbal.pool(1)->at(0);
        EXPECT_EQ(v.id, 7);
        EXPECT_EQ(v.answer, c.answer);
        EXPECT_EQ(v.question, c.question);
        EXPECT_EQ(v.options, c.options);
        EXPECT_TRUE(v.usable(c.verbal));
        const Item& n = content->picture.pool(1)->at(0);
        EXPECT_EQ(n.id, 9);
        EXPECT_EQ(n.answer, 1);
        EXPECT_EQ(n.options, c.pictureOptions);
        EXPECT_TRUE(n.usable(c.picture));
        EXPECT_EQ(content->basePoints('N', 1), 20);
        // The score list for N has one entry, so level 2 lies past its end and scores 0.
        EXPECT_EQ(content->basePoints('N', 2), 0);
    }
}

// Items are built directly, without files. Answers count from 1, so with three options 1 to 3 are
// in range, while 4 and 0 are refused.
TEST_F(VerbalContentTest, AnItemWithoutItsQuestionOrAnAnswerAmongItsOptionsCannotBeAsked) {
    const ItemLayout withQuestion{.answer = 1, .question = 2, .options = 3};
    const ItemLayout without{.answer = 1, .options = 2};
    // Answer 3 is valid here, so the first check can fail only for the empty question, and the
    // layout that names no question accepts the same item.
    Item item{.id = 1, .answer = 3, .question = {}, .options = {"a", "b", "c"}};
    EXPECT_FALSE(item.usable(withQuestion));
    EXPECT_TRUE(item.usable(without));
    item.answer = 4;
    EXPECT_FALSE(item.usable(without));
    item.answer = 0;
    EXPECT_FALSE(item.usable(without));
}

TEST_F(VerbalContentTest, APoolOrASegmentIsTheMemberNamedByItsNumberWrittenPlainly) {
    // "V03" and "N1x" are not the pools of levels 3 and 1, and "04" is not segment 4, wherever they stand.
    write("V.json", R"({"V03":[[1,1,"q","a"]],"V3":[[2,1,"q","a"],[3,1,"q","a"]],"V4x":[[4,1,"q","a"]]})");
    write("N.json", R"({"N1x":[[5,"",1,"Q","P"]],"N01":[[6,"",1,"Q","P"]]})");
    write("G.json", R"({"04":{"Difficulty":["N1"]},"4":{"Difficulty":["V03","V3"]},"4 ":{"Difficulty":["N2"]}})");
    const Scheme scheme{"J/V.json",
                        "J/N.json",
                        "J/S.json",
                        "J/G.json",
                        {.answer = 1, .question = 2, .options = 3},
                        {.answer = 2, .question = 3, .options = 4}};
    std::optional<Content> content = Content::load(scheme, nullptr);
    ASSERT_TRUE(content);
    // A null pool is checked first because the next line dereferences it.
    ASSERT_NE(content->verbal.pool(3), nullptr);
    // Two items can only be those of "V3": "V03" holds one, and both together would make three.
    EXPECT_EQ(content->verbal.pool(3)->size(), 2u);
    EXPECT_EQ(content->verbal.pool(4), nullptr);
    EXPECT_EQ(content->picture.pool(1), nullptr);
    // Of "04", "4" and "4 " only the plain one is kept as a segment.
    EXPECT_EQ(content->segments.size(), 1u);
    ASSERT_EQ(content->codes(4).size(), 2u);
    // A code's level is read as a number, so "V03" asks for the pool "V3".
    EXPECT_EQ(content->codes(4)[0].level, 3);
}

TEST_F(VerbalContentTest, AMissingFileNamesItself) {
    // This file must exist, since SetUp writes no V.json; the picture file is then the only one
    // missing.
    write("V.json", R"({"V1":[]})");
    const Scheme scheme{"J/V.json", "J/missing.json", "J/S.json", "J/G.json", {}, {}};
    std::string failed;
    EXPECT_FALSE(Content::load(scheme, &failed));
    // The name comes back as the scheme spells it, without the folder it was searched in.
    EXPECT_EQ(failed, "J/missing.json");
}

} // namespace
