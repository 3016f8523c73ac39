// The page before a game, through the scripted host: shown once, skipped after, paged by Continue and swipes,
// left by the back button, the back key or a request from outside, and Continue on the last page starting the
// game's scene through the switch.

#include "HowToPlayFixture.h"

#include "howtoplay/QB_InstructionSceneLayer.h"

#include <algorithm>
#include <cmath>

using namespace howtoplaytest;
using quibbet::howto::QB_InstructionSceneLayer;

namespace {

// The first list is taken by value, so appending changes a copy and the call can be nested, as the
// check on the second start below does.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Matches whole strings, so a call logged with arguments is found only when they are given too, as
// in "method:arg".
bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

} // namespace

// The seen flag decides between the two starts. The first shows the pages and sets it, the second
// finds it set and runs the game without a tap.
TEST_F(HowToPlayTest, FirstStartShowsThePagesAndTheNextStartGoesStraightToTheGame) {
    stubGame("AN_GameScene");
    launch();
    // Compares the complete list in order, so an extra, missing or reordered host call fails as
    // well.
    EXPECT_EQ(startGame(33, 5),
              concat(themeCalls(), {"getGameTitle", "getGameTitle", "postFirebaseAnalyticsScreen:T_Help"}));
    ASSERT_NE(pager(), nullptr);
    // Read before Continue is tapped: the flag is already written once the pages are on show, so
    // leaving halfway still counts as seen.
    EXPECT_TRUE(setting("ISPLAYED33"));
    EXPECT_TRUE(has(labels(), "Next"));

    tapContinue();
    // Thirty steps let the slide finish. A tap sent during a slide would not turn the page, and
    // the second tap below would then not start the game.
    frames(30);
    EXPECT_EQ(pager()->currentPage(), 1);
    EXPECT_TRUE(has(labels(), "Done"));
    tapContinue();
    EXPECT_EQ(frames(1), themeCalls());
    EXPECT_TRUE(gameIsRunning());

    // Seen: the page skips itself, and asks the host whether to show it anyway.
    EXPECT_EQ(startGame(33, 5), concat(concat(themeCalls(), {"getGameTitle", "isShowHowtoPlay"}), themeCalls()));
    EXPECT_TRUE(gameIsRunning());

    // A scripted answer of true overrides the seen flag, so the pages come back although
    // ISPLAYED33 is still set.
    send(R"({"do":"host","answers":{"isShowHowtoPlay":true}})");
    startGame(33, 5);
    EXPECT_NE(pager(), nullptr);
    EXPECT_FALSE(gameIsRunning());
}

TEST_F(HowToPlayTest, ASkippedPageStillClearsTheBackgroundFlag) {
    stubGame("AN_GameScene");
    launch();
    // Set before the start so that the page takes its skipping path, which has to clear the
    // background flag just as a shown page does.
    send(R"({"do":"setting","key":"ISPLAYED33","value":true})");
    send(R"({"do":"setting","key":"APP_IN_BACKGROUND","value":true})");
    startGame(33, 5);
    EXPECT_TRUE(gameIsRunning());
    EXPECT_FALSE(setting("APP_IN_BACKGROUND"));
}

TEST_F(HowToPlayTest, AOnePageGameHasNoDotsSaysDoneAndStartsOnTheFirstTap) {
    stubGame("Largest_GameScene");
    launch();
    startGame(8, 5);
    ASSERT_NE(pager(), nullptr);
    EXPECT_TRUE(pager()->dots().empty());
    EXPECT_TRUE(has(labels(), "Done"));
    // With a single page, the first page is also the last, so this tap starts the game. There is
    // no slide to wait for and one step is enough.
    tapContinue();
    frames(1);
    EXPECT_TRUE(gameIsRunning());
}

TEST_F(HowToPlayTest, ContinuePagesForwardAndASwipeRightPagesBack) {
    stubGame("AN_GameScene");
    launch();
    startGame(33, 5);
    tapContinue();
    frames(30);
    ASSERT_EQ(pager()->currentPage(), 1);
    // Pages move by the frame's width: with page 1 in view, page 0 stands 640 to the left, and it
    // returns to 0 after the swipe back.
    EXPECT_FLOAT_EQ(pager()->pages()[0]->position().x, -640);

    // A swipe to the left on the last page starts nothing; only a tap does.
    touch("began", 500, 600);
    touch("moved", 300, 600);
    touch("ended", 300, 600);
    frames(30);
    EXPECT_FALSE(gameIsRunning());
    EXPECT_EQ(pager()->currentPage(), 1);

    // A move of 60 to the right is enough for a page back. It starts at height 600, far from
    // Continue at 70, so it cannot be taken for a press on the button.
    touch("began", 200, 600);
    touch("moved", 260, 600);
    touch("ended", 260, 600);
    frames(30);
    EXPECT_EQ(pager()->currentPage(), 0);
    EXPECT_FLOAT_EQ(pager()->pages()[0]->position().x, 0);
    EXPECT_TRUE(has(labels(), "Next"));
}

// One touch stays down from "began" to "ended". Leftward moves may turn several pages, one for
// each finished slide, while rightward moves turn one page back at most.
TEST_F(HowToPlayTest, AFingerHeldLeftSlidesOnePagePerFinishedSlideUpToTheLast) {
    launch();
    startGame(21, 5);
    touch("began", 500, 600);
    touch("moved", 450, 600);
    frames(1);
    EXPECT_EQ(pager()->currentPage(), 1);
    touch("moved", 440, 600); // mid-slide: dropped
    frames(30);
    EXPECT_EQ(pager()->currentPage(), 1);
    // Starting from page 1, the first two moves reach pages 2 and 3. The other two find the last
    // page and change nothing.
    for (int i = 0; i < 4; ++i) {
        touch("moved", 430.0f - float(i), 600);
        frames(30);
    }
    EXPECT_EQ(pager()->currentPage(), 3);
    // Back at most once per touch.
    touch("moved", 600, 600);
    frames(30);
    // The move to 600 has already gone back from page 3 to page 2. This one goes further right in
    // the same touch and must not reach page 1.
    touch("moved", 610, 600);
    frames(30);
    touch("ended", 610, 600);
    frames(1);
    EXPECT_EQ(pager()->currentPage(), 2);
}

// The cases share one screen. Each must leave page 0 in place, or the next would start from
// another page.
TEST_F(HowToPlayTest, OnlyAStillPressOnContinueIsATap) {
    launch();
    startGame(21, 5);
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
    };
    // The first case moves 6, one beyond the 5 a tap allows. The second travels 120 to the left,
    // which would be a swipe had it not begun on the button.
    for (const Case& c : {Case{"moved more than 5 before release", 320, 70, 326, 70},
                          Case{"began on Continue and dragged left", 320, 70, 200, 70},
                          Case{"began elsewhere, released on Continue", 320, 400, 320, 70}}) {
        touch("began", c.x0, c.y0);
        touch("moved", c.x1, c.y1);
        touch("ended", c.x1, c.y1);
        frames(30);
        EXPECT_EQ(pager()->currentPage(), 0) << c.what;
    }
}

TEST_F(HowToPlayTest, ATapDuringASlidePlaysItsSoundAndMovesNothing) {
    launch();
    startGame(21, 5);
    tapContinue();
    // Sent directly rather than through frames(), which returns only host calls, because the
    // sounds are read from the reply itself.
    auto first = send(R"({"do":"frames","count":1})");
    tapContinue();
    auto second = send(R"({"do":"frames","count":30})");
    EXPECT_EQ(sounds(first), std::vector<std::string>{"Sound/Button_Tap.mp3"});
    EXPECT_EQ(sounds(second), std::vector<std::string>{"Sound/Button_Tap.mp3"});
    // Page 1, not 2: the second tap came one step into the slide and was heard but not acted on.
    EXPECT_EQ(pager()->currentPage(), 1);
}

TEST_F(HowToPlayTest, ACancelledPressOnContinueLeavesNothingPressed) {
    launch();
    startGame(21, 5);
    touch("began", 320, 70);
    touch("cancelled", 320, 70);
    frames(1);
    // This tap is well above the button. If the cancelled press were still remembered, its release
    // could turn the page.
    tap(320, 500);
    frames(30);
    EXPECT_EQ(pager()->currentPage(), 0);
}

TEST_F(HowToPlayTest, TheBackButtonAndARequestFromOutsideGoBackToTheHost) {
    launch();
    startGame(33, 5);
    tap(50, 1136 - 53);
    EXPECT_TRUE(has(frames(2), "goBack"));

    startGame(22, 5); // a game whose pages have not been seen, so that they show
    send(R"({"do":"setting","key":"APP_IN_BACKGROUND","value":true})");
    send(R"({"do":"setting","key":"FROM_LINKS","value":true})");
    // Three steps give a request that stayed set the chance to act again, so the count of one
    // shows it is used up, and both flags must read false afterwards.
    auto calls = frames(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "goBack"), 1);
    EXPECT_FALSE(setting("FROM_LINKS"));
    EXPECT_FALSE(setting("APP_IN_BACKGROUND"));
}

// Each page listens for the key, yet the host must be sent home once. The key calls gotoHome,
// whereas the back button calls goBack.
TEST_F(HowToPlayTest, TheBackKeyGoesHomeOnceWhateverTheNumberOfPages) {
    launch();
    startGame(22, 5); // three pages, three listeners
    send(R"({"do":"key"})");
    auto calls = frames(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "gotoHome"), 1);
    EXPECT_FALSE(has(calls, "goBack"));
}

TEST_F(HowToPlayTest, AGameWithoutPagesOrSceneLocksOnContinueAndStillGoesBack) {
    launch();
    startGame(10, 5);
    ASSERT_NE(pager(), nullptr);
    EXPECT_TRUE(pager()->pages().empty());
    EXPECT_TRUE(has(labels(), "Done"));
    tapContinue();
    frames(2);
    // pager() returns the base type, so the cast is needed to reach the lock, and it also shows
    // which layer is running.
    auto* page = dynamic_cast<QB_InstructionSceneLayer*>(pager());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isTouchLocked());
    // The lock set by Continue must not cover the back button, which is the way out when there is
    // no scene to start.
    tap(50, 1136 - 53);
    EXPECT_TRUE(has(frames(2), "goBack"));
}

// Both scenes are registered, so whichever one Continue opens would run, and the name check at the
// end tells them apart.
TEST_F(HowToPlayTest, TheSentenceGameShowsItsPagesAndContinueOpensTheSentenceErrorGame) {
    stubGame("Errors_GameScene");
    stubGame("SN_GameScene");
    launch();
    startGame(5, 5);
    ASSERT_EQ(pager()->pages().size(), 2u);
    EXPECT_STREQ(pager()->pages()[0]->widgetClass().name, "QB_INSWidgRizEro");
    tapContinue();
    frames(30);
    tapContinue();
    frames(1);
    ASSERT_TRUE(gameIsRunning());
    EXPECT_EQ(runningGame()->name, "Errors_GameScene");
}

TEST_F(HowToPlayTest, TheFrameStandsWhereItBelongsOnATallScreen) {
    useFrame(720, 1600);
    launch();
    startGame(22, 5); // three pages
    // 720 / 1600 × 1.775 = 0.79875, while the usual 640 by 1136 frame gives about 1. Positions
    // still count from a height of 1136, so the title bar stands at 1136 - 50 × 0.79875, about
    // 1096.06.
    const float sY = 720.0f / 1600.0f * 1.775f;
    struct Place {
        std::string kind, image;
        float x, y, scaleY;
        int times = 1;
    };
    std::vector<Place> shown;
    auto r = send(R"({"do":"look"})");
    // A node without an image is stored with an empty name, which is how the back button's row
    // finds its match.
    for (const auto& n : r["nodes"].GetArray())
        shown.push_back({n["kind"].GetString(), n.HasMember("image") ? n["image"].GetString() : "", n["x"].GetFloat(),
                         n["y"].GetFloat(), n["scaleY"].GetFloat()});
    // Positions and scales pass through JSON as floats, so they are compared with small tolerances
    // instead of exactly.
    auto count = [&](const Place& want) {
        return std::count_if(shown.begin(), shown.end(), [&](const Place& p) {
            return p.kind == want.kind && p.image == want.image && std::abs(p.x - want.x) < 0.01f &&
                   std::abs(p.y - want.y) < 0.01f && std::abs(p.scaleY - want.scaleY) < 0.001f;
        });
    };
    const Place expected[] = {
        {"sprite", "particle.png", 384, 1136 - 50 * sY, 1.718f * sY}, // title bar
        {"button", "", 50, 1136 - 53 * sY, sY},                       // back
        {"sprite", "Continue_btn.png", 320, 70, sY, 2},               // and its press overlay
        // Three outer rings and three inner dots, 32 apart from 288, on the same unscaled height.
        {"sprite", "Ins_Circle_1.png", 288, 145, 0.8f * sY},
        {"sprite", "Ins_Circle_1.png", 352, 145, 0.8f * sY},
        {"sprite", "Ins_Circle_1.png", 320, 145, 0.62f * sY},
    };
    // The exact number is checked, so a sprite drawn twice fails just like a missing one.
    for (const Place& p : expected)
        EXPECT_EQ(count(p), p.times) << p.kind << " " << p.image << " at " << p.x << ", " << p.y;
    // The title's box starts at x 130.
    const auto title = std::find_if(shown.begin(), shown.end(), [&](const Place& p) {
        // Place holds no text, so the title is picked out by its height, 1136 - 52 × sY.
        return p.kind == "label" && std::abs(p.y - (1136 - 52 * sY)) < 0.01f;
    });
    ASSERT_NE(title, shown.end());
    // The reported x is the box's middle: half of the width 350 plus the start at 130 gives 305.
    EXPECT_FLOAT_EQ(title->x, 350 * 0.5f + 130);
}
