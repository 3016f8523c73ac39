// The order in which each verbal game reads its packaged files while it composes a round, and where in it the
// host is asked (for its copy of the progress with one player, for its round with two): each case damages
// every file from one place in that order on, so the first of them is the one named, and the host has been
// asked only when its turn came before it.

#include "games/kit/GameFixture.h"

#include "engine/Files.h"
#include "engine/support/TestSupport.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace gametest {

namespace {

const std::string kTests = std::string(QB_TESTS_DIR) + "/games/verbal/";

struct OrderCase {
    const char* name;
    int game;
    const char* fixture;
    bool multiplayer;
    std::vector<std::string> files; ///< in the order they are read
    size_t askedAfter;              ///< how many of them are read before the host is asked
};

class ComposeOrderTest : public GameTest {};

TEST_F(ComposeOrderTest, EachCompositionReadsItsFilesAndAsksTheHostInItsOwnOrder) {
    const std::string an = "Jsons/VerbalAnology/", sc = "Jsons/SeriesCompletion/", vo = "Jsons/VerbalOddOneOut/",
                      wc = "Jsons/WordClass/";
    const std::vector<OrderCase> cases{
        {"analogy, one player",
         33,
         "analogy/fixture",
         false,
         {an + "Content.json", an + "VA_Ncontent.json", an + "Score.json", an + "Segment.json"},
         3},
        {"analogy, two players",
         33,
         "analogy/fixture",
         true,
         {an + "Content.json", an + "VA_Ncontent.json", an + "Score.json", an + "Segment.json"},
         4},
        {"series, one player",
         32,
         "seriescompletion/fixture",
         false,
         {sc + "SC_ScoreJSON.json", sc + "SC_SegmentJSON.json", sc + "SC_content.json", sc + "SC_Ncontent.json"},
         4},
        {"series, two players",
         32,
         "seriescompletion/fixture",
         true,
         {sc + "SC_ScoreJSON.json", sc + "SC_SegmentJSON.json", sc + "SC_Mulcontent.json", sc + "SC_Ncontent.json"},
         2},
        {"odd one out, one player",
         31,
         "oddoneout/fixture",
         false,
         {vo + "Score.json", vo + "Segment.json", vo + "VO_content.json", vo + "VO_Ncontent.json"},
         4},
        {"odd one out, two players",
         31,
         "oddoneout/fixture",
         true,
         {vo + "Score.json", vo + "VO_content.json", vo + "VO_Ncontent.json", vo + "Segment.json"},
         4},
        {"errors, one player",
         5,
         "errors/fixture",
         false,
         {wc + "WC_Scores.json", wc + "WC_Content.json", wc + "WC_Segment.json"},
         2},
        {"errors, two players",
         5,
         "errors/fixture",
         true,
         {wc + "WC_Scores.json", wc + "WC_Segment.json", wc + "WC_Content.json"},
         1},
    };
    const std::filesystem::path broken =
        std::filesystem::temp_directory_path() / ("qb-verbal-order-" + std::to_string(::getpid()));
    for (const OrderCase& c : cases)
        for (size_t first = 0; first < c.files.size(); ++first) {
            SCOPED_TRACE(std::string(c.name) + ", damaged from " + c.files[first]);
            std::filesystem::remove_all(broken);
            std::filesystem::copy(kTests + c.fixture, broken, std::filesystem::copy_options::recursive);
            for (size_t i = first; i < c.files.size(); ++i) {
                ASSERT_TRUE(std::filesystem::exists(broken / c.files[i]));
                eng::files::writeAtomic((broken / c.files[i]).string(), "[");
            }
            driver.reset();
            log.clear();
            open(broken.string());
            if (c.multiplayer)
                host("getCurrentRoundGameData", "");
            const std::string err = testsupport::stderrOf([&] {
                startGame(c.game, c.multiplayer);
                seconds(1);
            });
            EXPECT_NE(err.find("no round can be composed: " + c.files[first] + " is missing or damaged"),
                      std::string::npos)
                << err;
            EXPECT_EQ(calls(c.multiplayer ? "getCurrentRoundGameData" : "getUserTrackingData").size(),
                      c.askedAfter <= first ? 1u : 0u);
            EXPECT_EQ(calls("gotoHome").size(), 1u);
            EXPECT_TRUE(calls("onGameOver").empty());
        }
    std::filesystem::remove_all(broken);
}

} // namespace

} // namespace gametest
