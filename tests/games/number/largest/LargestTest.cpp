// Largest played through the scripted host on a small fixture: one segment of four questions over two
// levels, the level-2 pool holding an item of four texts and one with two options of the largest value.

#include "games/kit/GameFixture.h"

#include "games/number/largest/Largest_GamePlayManager.h"
#include "games/number/largest/Largest_GameScene.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <algorithm>
#include <filesystem>
#include <set>

using namespace quibbet::largest;

namespace gametest {

const std::string kLargestFixture = std::string(QB_TESTS_DIR) + "/games/number/largest/fixture";

class LargestTest : public GameTest {
protected:
    static Largest_GamePlayManager* manager() { return runningManager<Largest_GamePlayManager>(); }
    /// Runs frames until the options of a question have popped in and take taps; false when the game ended.
    bool waitForOptions() {
        const auto ready = [this] {
            const auto& os = manager()->options();
            return !os.empty() && state() == 1 && std::all_of(os.begin(), os.end(), [](const auto& o) {
                return o->button()->isEnabled() && o->button()->scaleX() > 0.95f && !o->highlight()->isVisible();
            });
        };
        return framesUntil(
            ready, [] { return !manager(); }, 600);
    }
    void tapOption(size_t i) {
        CMenuItemImage* b = manager()->options()[i]->button();
        tap(b->position().x, b->position().y);
    }
    size_t largest() const {
        const auto& os = manager()->options();
        size_t best = 0;
        for (size_t i = 1; i < os.size(); ++i)
            if (os[i]->value() > os[best]->value())
                best = i;
        return best;
    }
    size_t smallest() const {
        const auto& os = manager()->options();
        size_t low = 0;
        for (size_t i = 1; i < os.size(); ++i)
            if (os[i]->value() < os[low]->value())
                low = i;
        return low;
    }
    void playWell() {
        while (waitForOptions())
            tapOption(largest());
        seconds(1);
    }
    void playBadly() {
        while (waitForOptions())
            tapOption(smallest());
        seconds(1);
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/Largest_GameData.json").value_or(""); }
};

TEST_F(LargestTest, AGoodPlayerTapsTheLargestUntilTheTimeRunsOut) {
    open(kLargestFixture);
    startGame(8);
    ASSERT_NE(manager(), nullptr);
    std::vector<int> ids, counts;
    for (const Largest_Question& q : manager()->questions()) {
        ids.push_back(q.contentId);
        counts.push_back(static_cast<int>(q.texts.size()));
    }
    // Each level's pool goes on from its read position; the item of four texts shows all four.
    EXPECT_EQ(ids, (std::vector<int>{101, 201, 102, 202}));
    EXPECT_EQ(counts, (std::vector<int>{3, 4, 3, 5}));
    EXPECT_EQ(manager()->questions()[3].texts, (std::vector<std::string>{"D0.2", "C30", "F1/3", "D0.5", "C50"}));
    playWell();

    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const auto ev = events();
    ASSERT_GE(ev.size(), 6u);
    EXPECT_EQ(ev[0], "game_started:game_id=8,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=8,attempt_no=0,content_id=101,success=1");
    EXPECT_EQ(ev[2], "content_difficulty:game_id=8,attempt_no=0,content_id=201,success=1");
    EXPECT_EQ(ev[4], "content_difficulty:game_id=8,attempt_no=0,content_id=202,success=1");
    // After the last question the same one is built again until the time runs out.
    const size_t answers = ev.size() - 4;
    for (size_t i = 5; i < 1 + answers; ++i)
        EXPECT_EQ(ev[i], ev[4]);
    const int score = 10 + 25 + 10 + 30 * static_cast<int>(answers - 3);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{std::to_string(score + 20), "8", "9"}));
    EXPECT_EQ(ev[ev.size() - 3], "game_completed:game_id=8,attempt_no=0");
    EXPECT_EQ(ev[ev.size() - 2].substr(0, ev[ev.size() - 2].find(",time=")),
              "content_progression:game_id=8,attempt_no=0,skill_id=1,segment_id=1,levels_played=4,group_id=2");
    EXPECT_NE(ev[ev.size() - 2].find(",lives_saved=3,success=1"), std::string::npos) << ev[ev.size() - 2];
    EXPECT_EQ(ev.back(), "game_score:game_id=8,attempt_no=0,skill_id=1,segment_id=1,score=" +
                             std::to_string(score + 20) + ",score_life_bonus=20,levels_played=4");
    // Nine questions in 20 s: the four of the segment, then the last one five times more: 10 + 25 + 10 +
    // 6 x 30, and 20 for the three lives kept.
    EXPECT_EQ(answers, 9u);
    EXPECT_EQ(score, 225);
    // Every question shown moved its level on: level 1 once round its two items, level 2 seven times.
    EXPECT_EQ(progressDocument(), R"({"LargestStats":{"LargestReadData":{"Content":[0,1]}},"Counts":[1,3]})");
    EXPECT_EQ(calls("updateUserTracking").size(), 9u);
}

TEST_F(LargestTest, APoorPlayerLosesALifeAQuestionAndSeesTheRightOption) {
    open(kLargestFixture);
    startGame(8);
    ASSERT_TRUE(waitForOptions());
    const size_t right = largest();
    tapOption(smallest());
    seconds(0.5f);
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_TRUE(manager()->options()[right]->highlight()->isVisible());
    tapOption(right); // the question is decided: taps are over
    EXPECT_EQ(manager()->lives(), 2);
    playBadly();

    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 7u);
    EXPECT_EQ(ev[1], "content_difficulty:game_id=8,attempt_no=0,content_id=101,success=0");
    EXPECT_EQ(ev[3], "content_difficulty:game_id=8,attempt_no=0,content_id=102,success=0");
    // The last life goes on the third question; the game ends before it is cleared.
    EXPECT_EQ(ev[5].substr(0, ev[5].find(",time=")),
              "content_progression:game_id=8,attempt_no=0,skill_id=1,segment_id=1,levels_played=4,group_id=2");
    EXPECT_NE(ev[5].find(",lives_saved=0,success=1"), std::string::npos) << ev[5];
    EXPECT_EQ(ev[6], "game_score:game_id=8,attempt_no=0,skill_id=1,segment_id=1,score=0,score_life_bonus=0,"
                     "levels_played=4");
}

TEST_F(LargestTest, TwoPressesInOneFrameAnswerOnce) {
    open(kLargestFixture);
    startGame(8);
    ASSERT_TRUE(waitForOptions());
    std::vector<size_t> wrong;
    for (size_t i = 0; i < manager()->options().size(); ++i)
        if (i != largest())
            wrong.push_back(i);
    for (size_t i : wrong) {
        CMenuItemImage* b = manager()->options()[i]->button();
        for (const char* phase : {"began", "ended"})
            send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(b->position().x) +
                 R"(,"y":)" + std::to_string(b->position().y) + "}");
    }
    seconds(0.2f);
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(manager()->questionIndex(), 1);
    EXPECT_EQ(eventNames().size(), 2u); // the start and one answer
}

// A resume gives back only what the pause took: the options of an answered question stay closed.
TEST_F(LargestTest, AResumeLeavesAnAnsweredQuestionClosed) {
    open(kLargestFixture);
    startGame(8);
    ASSERT_TRUE(waitForOptions());
    tapOption(smallest());
    tap(50, 1136 - 52 * me_fScaleY);
    seconds(0.6f);
    ASSERT_EQ(state(), 0);
    send(R"({"do":"key"})");
    for (int i = 0; i < 120 && state() != 1; ++i)
        frames(1);
    ASSERT_EQ(state(), 1);
    for (const auto& o : manager()->options())
        EXPECT_FALSE(o->button()->isEnabled());
    tapOption(largest());
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(eventNames().size(), 2u);
}

TEST_F(LargestTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(8);
    ASSERT_NE(manager(), nullptr);
    playWell();
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 150);

    open("");
    startGame(8);
    playBadly();
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
    EXPECT_TRUE(calls("missing").empty()) << calls("missing")[0].args[0];
}

// The fixture's last question shows 0.2, 30%, 1/3, 0.5 and 50%: options 3 and 4 share the largest value.
TEST_F(LargestTest, EitherOfTwoEqualLargestIsRightAndTheLaterIsShown) {
    for (size_t pressed : {size_t(3), size_t(0)}) {
        log.clear();
        open(kLargestFixture);
        startGame(8);
        while (waitForOptions() && manager()->questionIndex() < 3)
            tapOption(largest());
        ASSERT_EQ(manager()->questionIndex(), 3);
        ASSERT_EQ(manager()->options().size(), 5u);
        ASSERT_EQ(manager()->options()[3]->value(), manager()->options()[4]->value());
        tapOption(pressed);
        seconds(0.5f);
        const auto ev = events();
        if (pressed == 3) {
            EXPECT_EQ(ev.back(), "content_difficulty:game_id=8,attempt_no=0,content_id=202,success=1");
            EXPECT_TRUE(manager()->options()[3]->highlight()->isVisible());
            EXPECT_FALSE(manager()->options()[4]->highlight()->isVisible());
        } else {
            EXPECT_EQ(ev.back(), "content_difficulty:game_id=8,attempt_no=0,content_id=202,success=0");
            EXPECT_FALSE(manager()->options()[3]->highlight()->isVisible());
            EXPECT_TRUE(manager()->options()[4]->highlight()->isVisible());
        }
    }
}

// A pie of n slices: n copies of the 1/n sector, each turned to its place, the unfilled ones dimmed; a
// single slice is the whole round picture, centred.
TEST_F(LargestTest, APieOptionLaysOutItsSlices) {
    open(kLargestFixture);
    startGame(8);
    auto* scene = dynamic_cast<Largest_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<Largest_GameLayer*>(scene->gameLayer()) : nullptr;
    ASSERT_NE(layer, nullptr);
    struct Case {
        int slices, filled;
        std::string picture;
        std::vector<float> rotations;
        std::vector<int> opacities;
        eng::Vec2 anchor;
    };
    const std::vector<Case> cases{
        {3, 2, "Angles/one3rd.png", {60, 180, 300}, {255, 255, 100}, {0.5f, 0}},
        {1, 1, "Angles/one1th.png", {180}, {255}, {0.5f, 0.5f}},
        {4, 1, "Angles/one4th.png", {45, 135, 225, 315}, {255, 100, 100, 100}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        auto option = eng::make<Largest_GameObject>(layer, eng::Vec2{320, 530}, "", 0.5f, c.slices, c.filled, 0, "P");
        for (int i = 0; i < c.slices; ++i) {
            auto* slice = option->button()->childByTag<eng::Sprite>(i);
            ASSERT_NE(slice, nullptr) << c.picture << " " << i;
            EXPECT_EQ(slice->imageName(), c.picture);
            EXPECT_FLOAT_EQ(slice->rotation(), c.rotations[static_cast<size_t>(i)]) << c.picture << " " << i;
            EXPECT_EQ(slice->opacity(), c.opacities[static_cast<size_t>(i)]) << c.picture << " " << i;
            EXPECT_FLOAT_EQ(slice->anchor().x, c.anchor.x);
            EXPECT_FLOAT_EQ(slice->anchor().y, c.anchor.y);
            EXPECT_FLOAT_EQ(slice->scaleX(), 0.3f);
        }
        // Shown right: white slices on the primary colour, the dimmed ones still dimmed.
        option->makeOptionGreen(option->button());
        EXPECT_TRUE(option->highlight()->isVisible());
        EXPECT_EQ(option->highlight()->color(), me_eColorStartPagesPrim);
        auto* last = option->button()->childByTag<eng::Sprite>(c.slices - 1);
        EXPECT_EQ(last->color(), eng::Color3B::WHITE);
        EXPECT_EQ(last->opacity(), c.opacities.back());
    }
}

TEST(LargestFaces, EachKindShowsAndWeighsItsMember) {
    struct Case {
        std::string text, member, shown;
        float value;
        int slices = 0, filled = 0;
    };
    const std::vector<Case> cases{
        {"D", "[12.75]", "12.7", 12.75f},
        {"D", "[0.5]", "0.50", 0.5f},
        {"D", "[100.5]", "100.", 100.5f},
        {"C", R"(["12.5"])", "12.5%", 0.125f},
        {"C", R"(["about"])", "about%", 0},
        {"F", "[3, 4]", "3\n4", 0.75f},
        {"F", "[3, 0]", "3\n0", 0}, // no quantity at all, not an infinite one
        {"E", R"(["25%  80", 20])", "25%\n\n80", 20},
        {"T", R"(["a,quarter  8", 2])", "a quarter\n\n8", 2},
        {"P", "[[3, 2], 0.666667]", "", 0.666667f, 3, 2},
        {"P", R"(["3", 0.5])", "", 0}, // not a pie
        {"X", "[1]", "", 0},           // no such kind
        {"D", R"(["0.5"])", "", 0},    // not a number
    };
    for (const Case& c : cases) {
        json::Document doc(c.member);
        const Largest_Face f = readFace(c.text, doc.root());
        EXPECT_EQ(f.text, c.shown) << c.text << " " << c.member;
        EXPECT_FLOAT_EQ(f.value, c.value) << c.text << " " << c.member;
        EXPECT_EQ(f.slices, c.slices) << c.member;
        EXPECT_EQ(f.filled, c.filled) << c.member;
    }
}

// Three questions on a pool of two items: once both ids are taken the third may repeat one, and the draw
// ends.
TEST(LargestRound, AComposedRoundOnASmallPoolEnds) {
    Largest_Content content;
    content.pools[1] = {{7, {"D1", "D2", "D3"}}, {8, {"D4", "D5", "D6"}}};
    content.poolSizes = {2};
    content.segments = {{{1, {3}}, {1, {3}}, {1, {3}}}};
    content.points = {{10, 0, 0}};
    std::string failed;
    const std::optional<Largest_Round> round = Largest_Round::atRandom(content, 1, &failed);
    ASSERT_TRUE(round);
    ASSERT_EQ(round->questions.size(), 3u);
    EXPECT_NE(round->questions[0].contentId, round->questions[1].contentId);
    EXPECT_EQ(round->questions[2].points, 10);
}

TEST(LargestShown, AnItemShowsOnlyTextsItHas) {
    for (int run = 0; run < 20; ++run) {
        const std::vector<int> four = chooseShown(6, 4);
        ASSERT_EQ(four.size(), 4u);
        EXPECT_EQ(std::set<int>(four.begin(), four.end()).size(), 4u);
        for (int k : four)
            EXPECT_TRUE(k >= 0 && k < 6);
    }
    EXPECT_EQ(chooseShown(5, 5), (std::vector<int>{0, 1, 2, 3, 4}));
    // Four or three texts with as many options or more: the item's own texts, none past its end.
    EXPECT_EQ(chooseShown(4, 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(chooseShown(3, 4), (std::vector<int>{0, 1, 2}));
}

TEST_F(LargestTest, ATwoPlayerRoundIsSentAndAnotherDevicesDocumentIsChecked) {
    open(kLargestFixture);
    startGame(8, true);
    ASSERT_NE(manager(), nullptr);
    ASSERT_EQ(calls("setCurrentRoundGameData").size(), 1u);
    json::Document doc(calls("setCurrentRoundGameData")[0].args[0]);
    EXPECT_EQ(doc["SEG_NO"].intList(), std::vector<int>{1});
    const std::vector<int> items = doc["Index_no"].intList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NE(items[0], items[2]); // no content id twice while the pool has another
    EXPECT_NE(items[1], items[3]);
    // Question 1 has four options: item 201 shows its four texts in order, item 202 four of its five.
    const std::vector<int> second = doc["Options"][size_t(1)].intList();
    if (items[1] == 0) {
        EXPECT_EQ(second, (std::vector<int>{0, 1, 2, 3}));
    } else {
        ASSERT_EQ(second.size(), 4u);
        EXPECT_EQ(std::set<int>(second.begin(), second.end()).size(), 4u);
        EXPECT_LT(*std::max_element(second.begin(), second.end()), 5);
    }
    EXPECT_EQ(me_estrCurrentMulData, calls("setCurrentRoundGameData")[0].args[0]);

    // No segment, an item past its pool, texts the item does not have, too few texts, a missing question:
    // each bad entry is drawn afresh and nothing is sent.
    log.clear();
    open(kLargestFixture);
    host("getCurrentRoundGameData", R"({"Index_no":[1,7,0],"Options":[[4,3,0],[0,1,2,9],[0,1]]})");
    const std::string before = me_estrCurrentMulData;
    startGame(8, true);
    ASSERT_NE(manager(), nullptr);
    const auto& qs = manager()->questions();
    ASSERT_EQ(qs.size(), 4u);
    EXPECT_EQ(qs[0].contentId, 102);
    EXPECT_EQ(qs[0].texts, (std::vector<std::string>{"D1.5", "Ta_quarterof8", "D0.1"}));
    EXPECT_EQ(qs[1].texts.size(), 4u);
    EXPECT_EQ(qs[2].contentId, 101);
    EXPECT_EQ(qs[2].texts.size(), 3u);
    EXPECT_GE(qs[3].texts.size(), 4u); // item 201 has four texts
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    EXPECT_EQ(me_estrCurrentMulData, before);

    // A text that is no document at all: this device composes and sends nothing.
    log.clear();
    open(kLargestFixture);
    host("getCurrentRoundGameData", "{not json");
    startGame(8, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->questions().size(), 4u);
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

// A composed round draws every option count, then every item, then each question's texts, so that two
// builds of one seed agree. Replayed here from the quick generator alone: the counts (one candidate each),
// then the item positions (distinct ids per level's two items), then one draw per question with more
// texts than options, naming the text it leaves out.
TEST_F(LargestTest, AComposedRoundDrawsItsItemsBeforeItsTexts) {
    open(kLargestFixture);
    std::string failed;
    const std::optional<Largest_Content> content = Largest_Content::load(&failed);
    ASSERT_TRUE(content) << failed;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        eng::random::seed(seed);
        const std::optional<Largest_Round> round = Largest_Round::atRandom(*content, 1, &failed);
        ASSERT_TRUE(round);
        ASSERT_EQ(round->questions.size(), 4u);

        eng::random::seed(seed);
        for (int i = 0; i < 4; ++i)
            eng::random::next32();
        std::vector<int> positions;
        for (size_t q = 0; q < 4; ++q) {
            int p = static_cast<int>(eng::random::next32() % 2);
            while (q >= 2 && p == positions[q - 2])
                p = static_cast<int>(eng::random::next32() % 2);
            positions.push_back(p);
        }
        for (size_t q = 0; q < 4; ++q) {
            const Largest_Question& got = round->questions[q];
            ASSERT_EQ(got.position, positions[q]) << "seed " << seed << ", question " << q;
            const int texts =
                static_cast<int>(content->pool(got.level)->at(static_cast<size_t>(got.position)).texts.size());
            if (texts <= got.count)
                continue;
            const int left = static_cast<int>(eng::random::next32() % static_cast<uint32_t>(texts)) - 1;
            EXPECT_EQ(std::count(got.shown.begin(), got.shown.end(), left), 0) << "seed " << seed << ", question " << q;
        }
    }
}

// The host's round creator writes items and texts only, so a damaged points file or value table does not
// stop it; a damaged content file does.
TEST_F(LargestTest, TheRoundCreatorReadsOnlyThePoolsAndTheSegments) {
    const auto broken = std::filesystem::temp_directory_path() / ("qb-largest-creator-" + std::to_string(::getpid()));
    auto request = [&](const std::string& damaged) {
        std::filesystem::remove_all(broken);
        std::filesystem::create_directories(broken);
        std::filesystem::copy(kLargestFixture, broken, std::filesystem::copy_options::recursive);
        const std::string path = (broken / damaged).string();
        eng::files::writeAtomic(path, eng::files::read(path)->substr(0, 5));
        open(broken.string());
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":8,"text":"100"})");
        return r.HasMember("result") && r["result"].IsString() ? std::string(r["result"].GetString()) : "";
    };
    for (const char* damaged : {kScoreFile, kGameDataFile}) {
        json::Document doc(request(damaged));
        EXPECT_EQ(doc["Index_no"].intList().size(), 4u) << damaged;
        EXPECT_EQ(doc["Options"].size(), 4u) << damaged;
    }
    EXPECT_EQ(request(kContentFile), "");
    std::filesystem::remove_all(broken);
}

TEST_F(LargestTest, ADamagedFileLeavesForHome) {
    for (const char* file : {kScoreFile, kGameDataFile, kContentFile, kSegmentFile}) {
        log.clear();
        expectDamagedFileLeavesHome(kLargestFixture, file, 8);
    }
}

} // namespace gametest

namespace gametest {
// The common table's view of a Largest round: each question's item and the texts it shows.
std::string largestQuestions() {
    auto* scene = dynamic_cast<Largest_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<Largest_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGamePlayManager())
        return "";
    std::string out;
    for (const Largest_Question& q : layer->getGamePlayManager()->questions()) {
        out += std::to_string(q.level) + ":" + std::to_string(q.contentId) + ":";
        for (const std::string& t : q.texts)
            out += t + ",";
        out += " ";
    }
    return out;
}
} // namespace gametest
