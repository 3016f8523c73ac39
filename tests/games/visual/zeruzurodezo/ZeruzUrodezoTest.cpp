// Zeruz Urodezo played through the scripted host on a small fixture: three pools of three, two and two
// pyramids, two short sets (so that batches run out and are refilled within a game of 20 s), one arrangement
// of sizes per stack count.

#include "games/kit/GameFixture.h"

#include "games/visual/zeruzurodezo/BP_GameManager.h"
#include "games/visual/zeruzurodezo/BP_GameScene.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/support/TestSupport.h"
#include "frame/QB_HudLayer.h"
#include "progress/ReadPositions.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include <unistd.h>

using namespace quibbet::zeruzurodezo;

namespace gametest {

const std::string kPyramidFixture = std::string(QB_TESTS_DIR) + "/games/visual/zeruzurodezo/fixture";

class ZeruzUrodezoTest : public GameTest {
protected:
    static BP_GameManager* manager() { return runningManager<BP_GameManager>(); }
    /// The view with this tag (0 the right one), or null.
    static BP_GameObject* view(int tag) {
        for (const auto& v : manager()->options())
            if (v->m_iOptionIndex == tag)
                return v.get();
        return nullptr;
    }
    /// Runs frames until the views take taps; false when the game ended first.
    bool waitForTaps() {
        return framesUntil([] { return view(0) && view(0)->m_pButton->isEnabled(); },
                           [this] { return !manager() || calls("onGameOver").size() > games_; }, 900);
    }
    /// Taps a view where it stands on screen.
    void tapView(int tag) {
        CMenuItemImage* b = view(tag)->m_pButton;
        const eng::Size s = b->contentSize();
        const eng::Vec2 at = b->convertToWorldSpace({s.width / 2, s.height / 2});
        tap(at.x, at.y);
    }
    /// Picks views until the game is over: the right one, or a wrong one while `misses` lasts.
    void play(int misses = 0) {
        while (waitForTaps())
            tapView(misses-- > 0 ? 1 : 0);
        seconds(2);
        ++games_;
    }
    std::string progressDocument() {
        return eng::files::read(dir.string() + "/BlockPyramid_GameData.json").value_or("");
    }
    size_t games_ = 0;
};

TEST_F(ZeruzUrodezoTest, APlayerWhoMissesOnceScoresTheRestAndTheBonusOfTwoLives) {
    open(kPyramidFixture);
    startGame(17);
    ASSERT_NE(manager(), nullptr);
    std::vector<int> ids;
    for (const BP_Question& q : manager()->batch())
        ids.push_back(q.contentId);
    // Set 0, levels 1, 2, 3, 3: pool 3's two pyramids one after the other.
    EXPECT_EQ(ids, (std::vector<int>{101, 201, 301, 302}));
    play(1);

    // Eight right answers in 20 s over three batches, each refill going on at its second question:
    // 20 + 30 + 30 | 20 + 30 + 30 | 10 + 20, and 10 for the two lives kept (the second entry: worst first).
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"200", "17", "9"}));
    const auto ev = events();
    const std::vector<std::string> expect{
        "game_started:game_id=17,attempt_no=0",
        "content_difficulty:game_id=17,attempt_no=0,content_id=101,success=0",
        "content_difficulty:game_id=17,attempt_no=0,content_id=201,success=1",
        "content_difficulty:game_id=17,attempt_no=0,content_id=301,success=1",
        "content_difficulty:game_id=17,attempt_no=0,content_id=302,success=1",
        "content_difficulty:game_id=17,attempt_no=0,content_id=202,success=1",
        "content_difficulty:game_id=17,attempt_no=0,content_id=301,success=1",
        "content_difficulty:game_id=17,attempt_no=0,content_id=302,success=1",
        "content_difficulty:game_id=17,attempt_no=0,content_id=102,success=1",
        "content_difficulty:game_id=17,attempt_no=0,content_id=201,success=1",
        "game_completed:game_id=17,attempt_no=0",
        // The last answer came on a batch's last question, so the index stood at the new batch's first.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one event split across two lines
        "content_progression:game_id=17,attempt_no=0,levels_played=1,group_id=2,set_id=0,time=20,lives_saved=2,"
        "success=1",
        "game_score:game_id=17,attempt_no=0,score=200,score_life_bonus=10,levels_played=1",
    };
    EXPECT_EQ(ev, expect);
    // Every pyramid shown moved its pool on; running off a pool's end starts it again with no pass counted.
    // With no host copy the stored lists keep their ten entries, though the content has three levels.
    EXPECT_EQ(progressDocument(), R"({"BlockPyramidStats":{"BlockPyramidReadData":{"Content":[2,1,0,0,0,0,0,0,0,0]}},)"
                                  R"("Counts":[0,0,0,0,0,0,0,0,0,0]})");
    EXPECT_EQ(calls("updateUserTracking").size(), 9u);
}

TEST_F(ZeruzUrodezoTest, APoorPlayerLosesALifeAViewAndEndsWithNothing) {
    open(kPyramidFixture);
    startGame(17);
    ASSERT_TRUE(waitForTaps());
    tapView(2);
    seconds(0.5f);
    // Only the right view stays bright; the heart of the lost life is dimmed.
    for (const auto& v : manager()->options())
        for (eng::Sprite* layer : v->m_vLayers)
            EXPECT_EQ(layer->opacity(), v->m_iOptionIndex == 0 ? 255 : BP_GameObject::kDimmed);
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(calls("sound").back().args[0], "Sound/Soft Error_WrongAttempt_1.mp3");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(waitForTaps());
        tapView(3);
    }
    seconds(0.2f);
    // With no life left the pause button is dimmed and shut.
    auto* scene = dynamic_cast<BP_GameScene*>(eng::Director::get().runningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->hudLayer()->m_pPauseBtn->isEnabled());
    seconds(2);

    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 7u);
    EXPECT_EQ(ev[3], "content_difficulty:game_id=17,attempt_no=0,content_id=301,success=0");
    EXPECT_EQ(ev[5].substr(0, ev[5].find(",time=")),
              "content_progression:game_id=17,attempt_no=0,levels_played=3,group_id=3,set_id=0");
    EXPECT_NE(ev[5].find(",lives_saved=0,success=1"), std::string::npos) << ev[5];
    EXPECT_EQ(ev[6], "game_score:game_id=17,attempt_no=0,score=0,score_life_bonus=0,levels_played=3");
}

// The last question of a batch is on screen for more than a second: the next batch is composed under it.
// Its answer is still paid and reported as the question it is, the next one shown is the new batch's
// second, and the lives, hearts and clock go on untouched.
TEST_F(ZeruzUrodezoTest, ARefillUnderTheShownQuestionLeavesItAndTheGameAlone) {
    open(kPyramidFixture);
    startGame(17);
    ASSERT_TRUE(waitForTaps());
    tapView(1); // one life lost, so that a refill that gave lives back would show
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(waitForTaps());
        tapView(0);
    }
    ASSERT_TRUE(waitForTaps());
    seconds(1.1f);
    EXPECT_EQ(manager()->questionIndex(), 0); // the refill has come
    EXPECT_LT(manager()->timeLeft(), 14);     // and the clock ran on
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(manager()->shownQuestion().contentId, 302);
    const int before = me_eiCurrentScore;
    const int nextId = manager()->batch()[1].contentId;
    tapView(0);
    seconds(0.1f);
    EXPECT_EQ(me_eiCurrentScore, before + 30); // level 3's points, not those of the new batch's first question
    EXPECT_EQ(events().back(), "content_difficulty:game_id=17,attempt_no=0,content_id=302,success=1");
    ASSERT_TRUE(waitForTaps());
    EXPECT_EQ(manager()->questionIndex(), 1);
    EXPECT_EQ(manager()->shownQuestion().contentId, nextId);
    EXPECT_EQ(manager()->lives(), 2);
    auto* scene = dynamic_cast<BP_GameScene*>(eng::Director::get().runningScene());
    int bright = 0;
    for (const auto& c : scene->gameLayer()->children())
        if (auto* s = dynamic_cast<eng::Sprite*>(c.get()); s && s->imageName() == "Heart.png" && s->opacity() == 255)
            ++bright;
    EXPECT_EQ(bright, 2);
}

// The layout follows the pyramid: 28 units a size step up to a bottom of 7, 22 for 8 or 9, 16 beyond; side
// bars 40 units a step and (60 − 4.5 n) / 60 of the bar's height; the four views take the four places.
TEST_F(ZeruzUrodezoTest, ThePyramidAndItsViewsAreDrawnToItsSizes) {
    for (auto [bottom, unit] :
         std::vector<std::pair<int, float>>{{1, 28}, {7, 28}, {8, 22}, {9, 22}, {10, 16}, {14, 16}})
        EXPECT_EQ(BP_GameObject::stepUnit(bottom), unit) << bottom;

    open(kPyramidFixture);
    startGame(17);
    ASSERT_TRUE(waitForTaps());
    tapView(0);
    ASSERT_TRUE(waitForTaps()); // pyramid 201: four stacks of 2, 4, 7 and 9 from the top
    seconds(0.2f);              // the top layer has settled
    std::set<std::pair<float, float>> places;
    for (const auto& v : manager()->options()) {
        places.insert({v->m_pButton->position().x, v->m_pButton->position().y});
        ASSERT_EQ(v->m_vLayers.size(), 4u);
        EXPECT_FLOAT_EQ(v->m_vLayers[0]->scaleX(), 22.0f * 9 / 270); // the bottom layer
        EXPECT_FLOAT_EQ(v->m_vLayers[3]->scaleX(), 22.0f * 2 / 270);
    }
    EXPECT_EQ(places, (std::set<std::pair<float, float>>{{180, 470}, {460, 470}, {180, 200}, {460, 200}}));
    eng::Sprite* side = manager()->sideView();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->position(), (eng::Vec2{320, 886.08f}));
    int bars = 0;
    for (const auto& c : side->children()) {
        auto* bar = dynamic_cast<eng::Sprite*>(c.get());
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->scaleY(), 0.7f, 1e-5f);
        if (bar->tag() == 3) {
            EXPECT_NEAR(bar->scaleX(), 9 * 40.0f / 520, 1e-5f);
        }
        ++bars;
    }
    EXPECT_EQ(bars, 4);
}

// A pause gives back only what it took: views not yet answerable, or already answered, stay shut.
TEST_F(ZeruzUrodezoTest, AResumeEnablesOnlyTheViewsThatWereEnabled) {
    open(kPyramidFixture);
    startGame(17);
    auto pauseAndResume = [&] {
        tap(50, 1136 - 52 * me_fScaleY);
        seconds(0.6f);
        ASSERT_EQ(state(), 0);
        send(R"({"do":"key"})");
        for (int i = 0; i < 120 && state() != 1; ++i)
            frames(1);
        ASSERT_EQ(state(), 1);
    };
    ASSERT_TRUE(waitForTaps());
    tapView(0);
    seconds(2); // the second question is built but not yet answerable
    ASSERT_NE(view(0), nullptr);
    ASSERT_FALSE(view(0)->m_pButton->isEnabled());
    pauseAndResume();
    EXPECT_FALSE(view(0)->m_pButton->isEnabled());
    ASSERT_TRUE(waitForTaps());
    tapView(0);
    pauseAndResume();
    for (const auto& v : manager()->options())
        EXPECT_FALSE(v->m_pButton->isEnabled());
    EXPECT_EQ(me_eiCurrentScore, 30);
}

TEST_F(ZeruzUrodezoTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(17);
    ASSERT_NE(manager(), nullptr);
    play();
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 300);

    open("");
    startGame(17);
    play(3);
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
    EXPECT_TRUE(calls("missing").empty()) << calls("missing")[0].args[0];
}

TEST_F(ZeruzUrodezoTest, ADamagedFileLeavesForHomeWithNoScore) {
    for (const char* file : {kContentFile, kStackSizesFile, kSetsFile, kScoreFile}) {
        log.clear();
        expectDamagedFileLeavesHome(kPyramidFixture, file, 17);
    }
}

TEST_F(ZeruzUrodezoTest, ARoundDocumentIsCheckedBeforeItIsPlayed) {
    struct Case {
        const char* text;
        int set;
        std::vector<int> knownIds; // 0: drawn afresh
    };
    const Case cases[] = {
        // Set 1 (levels 3, 1, 2): a text and a position past its pool are drawn afresh, the surplus ignored.
        {R"({"SetsID":[1,7],"INDEX":[1,"x",9,0,0]})", 1, {302, 0, 0}},
        // No set named: set 0.
        {R"({"INDEX":[2,0,1,0]})", 0, {103, 201, 302, 301}},
    };
    for (const Case& c : cases) {
        open(kPyramidFixture);
        me_estrCurrentMulData = "before";
        host("getCurrentRoundGameData", c.text);
        startGame(17, true);
        ASSERT_NE(manager(), nullptr) << c.text;
        EXPECT_EQ(manager()->setIndex(), c.set) << c.text;
        const auto& batch = manager()->batch();
        ASSERT_EQ(batch.size(), c.knownIds.size()) << c.text;
        for (size_t i = 0; i < batch.size(); ++i)
            if (c.knownIds[i]) {
                EXPECT_EQ(batch[i].contentId, c.knownIds[i]) << c.text << " " << i;
            }
        EXPECT_EQ(me_estrCurrentMulData, "before");
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    }

    // A text that is no document at all: the round is composed here and handed to no one.
    open(kPyramidFixture);
    host("getCurrentRoundGameData", "[1,2");
    startGame(17, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_FALSE(manager()->batch().empty());
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

// A self-composed round goes to the host once; the refills of a two-player game read the progress but
// hand nothing on and write nothing.
TEST_F(ZeruzUrodezoTest, ATwoPlayerGameSendsItsRoundOnceAndKeepsNoProgress) {
    open(kPyramidFixture);
    startGame(17, true);
    ASSERT_NE(manager(), nullptr);
    ASSERT_EQ(calls("setCurrentRoundGameData").size(), 1u);
    EXPECT_EQ(calls("setCurrentRoundGameData")[0].args[0], me_estrCurrentMulData);
    json::Document doc(me_estrCurrentMulData);
    EXPECT_EQ(doc["INDEX"].intList().size(), manager()->batch().size());
    play();
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 100);
    EXPECT_EQ(calls("setCurrentRoundGameData").size(), 1u);
    EXPECT_FALSE(calls("getUserTrackingData").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

// Pool 3 has two pyramids and set 0 asks it twice: every round takes both, and the draw always ends.
TEST_F(ZeruzUrodezoTest, TheCreatorsRoundNeverTakesAPyramidTwice) {
    open(kPyramidFixture);
    send(R"({"do":"launch"})");
    for (int i = 0; i < 12; ++i) {
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":17,"text":"100"})");
        json::Document doc(r["result"].GetString());
        const std::vector<int> set = doc["SetsID"].intList();
        const std::vector<int> index = doc["INDEX"].intList();
        ASSERT_EQ(set.size(), 1u);
        if (set[0] == 0) {
            ASSERT_EQ(index.size(), 4u);
            EXPECT_NE(index[2], index[3]);
        } else {
            ASSERT_EQ(index.size(), 3u);
        }
    }
}

// The host's round draws the set from the shared generator and then only the pyramids, each from the quick
// source and again while its id is taken: the same seed gives the same round as those draws alone.
TEST_F(ZeruzUrodezoTest, TheCreatorDrawsTheSetAndThePyramidsOnly) {
    open(kPyramidFixture);
    send(R"({"do":"launch"})");
    const std::vector<std::vector<int>> sets = {{1, 2, 3, 3}, {3, 1, 2}};
    const std::vector<std::vector<int>> ids = {{101, 102, 103}, {201, 202}, {301, 302}};
    for (uint32_t seed : {1u, 7u, 42u, 99u, 1234u}) {
        eng::random::seed(seed);
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":17,"text":"100"})");
        const std::string got = r["result"].GetString();

        eng::random::seed(seed);
        const int set = eng::random::range(0, 1);
        std::vector<int> index;
        std::set<int> used;
        for (int level : sets[static_cast<size_t>(set)]) {
            const auto& pool = ids[static_cast<size_t>(level - 1)];
            int p = 0;
            do
                p = static_cast<int>(eng::random::next32() % pool.size());
            while (used.count(pool[static_cast<size_t>(p)]));
            used.insert(pool[static_cast<size_t>(p)]);
            index.push_back(p);
        }
        std::string want = "{\"SetsID\":[" + std::to_string(set) + "],\"INDEX\":[";
        for (size_t i = 0; i < index.size(); ++i) {
            if (i > 0)
                want += ',';
            want += std::to_string(index[i]);
        }
        EXPECT_EQ(got, want + "]}") << "seed " << seed;
    }
}

// The host's round creator reads the content and sets files only, and shows each as it reads it: a damaged
// sizes or points file does not stop it, a damaged content or sets file does (nothing is written), and sets
// that are no list give a round of no set and no pyramids.
TEST_F(ZeruzUrodezoTest, TheCreatorReadsOnlyTheContentAndTheSets) {
    const auto broken = std::filesystem::temp_directory_path() / ("qb-pyramid-creator-" + std::to_string(::getpid()));
    auto request = [&](const std::string& file, const std::string& text) {
        std::filesystem::remove_all(broken);
        std::filesystem::create_directories(broken);
        std::filesystem::copy(kPyramidFixture, broken, std::filesystem::copy_options::recursive);
        eng::files::writeAtomic((broken / file).string(), text);
        open(broken.string());
        send(R"({"do":"launch"})");
        me_estrCurrentMulData = "before";
        std::FILE* out = std::tmpfile();
        eng::setDebugStream(out);
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":17,"text":"100"})");
        std::fflush(out);
        std::string shown(static_cast<size_t>(std::ftell(out)), '\0');
        std::rewind(out);
        shown.resize(std::fread(shown.data(), 1, shown.size(), out));
        eng::setDebugStream(nullptr);
        std::fclose(out);
        const std::string result = r.HasMember("result") && r["result"].IsString() ? r["result"].GetString() : "";
        return std::make_pair(result, shown);
    };
    for (const char* file : {kStackSizesFile, kScoreFile}) {
        json::Document doc(request(file, "[1,").first);
        EXPECT_EQ(doc["SetsID"].intList().size(), 1u) << file;
        EXPECT_GE(doc["INDEX"].intList().size(), 3u) << file;
    }
    // Content damaged: shown as read, and the sets file is not reached.
    auto [none, shown] = request(kContentFile, "{\"Life\":");
    EXPECT_EQ(none, "");
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_NE(shown.find("\n NU<BERS = {\"Life\":  \n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("NU<BERS = [[1,"), std::string::npos) << shown;
    // Sets damaged: both texts shown, nothing written.
    auto [none2, shown2] = request(kSetsFile, "[[1,");
    EXPECT_EQ(none2, "");
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_NE(shown2.find("\n NU<BERS = {"), std::string::npos) << shown2;
    EXPECT_NE(shown2.find("\n NU<BERS = [[1,  \n"), std::string::npos) << shown2;
    EXPECT_EQ(request(kSetsFile, "{\"1\":[1]}").first, R"({"SetsID":[],"INDEX":[]})");
    std::filesystem::remove_all(broken);
}

// Each batch resolves its colour ids against the table as the file lists it, shuffled once per question: a
// refill does not go on from the order the last question left.
TEST_F(ZeruzUrodezoTest, EveryBatchStartsFromTheFilesColourTable) {
    open(kPyramidFixture);
    startGame(17);
    ASSERT_NE(manager(), nullptr);
    const std::vector<std::vector<int>> file = {
        {230, 159, 0}, {90, 180, 255}, {0, 158, 115}, {230, 250, 70}, {15, 80, 165}};
    // Answer up to the batch's last question; its refill must hand the next question the file's order.
    const int last = static_cast<int>(manager()->batch().size()) - 1;
    for (int i = 0; i < 60 * 15 && manager()->questionIndex() != last; ++i) {
        if (view(0) && view(0)->m_pButton->isEnabled())
            tapView(0);
        frames(1);
    }
    ASSERT_EQ(manager()->questionIndex(), last);
    seconds(1.1f); // the once-a-second check composes the next batch under the shown question
    ASSERT_EQ(manager()->questionIndex(), 0);
    EXPECT_EQ(manager()->colourCodes(), file);
}

// Playing the other player's round spends the same draw of the shared generator as composing one, so what
// is drawn after it (the next batch's set) does not depend on who composed the round.
TEST_F(ZeruzUrodezoTest, PlayingAHostsRoundSpendsTheSetDrawOfARoundOfItsOwn) {
    std::vector<int> next;
    for (const char* text : {"", R"({"SetsID":[1],"INDEX":[0,0,0]})", R"({"SetsID":[5],"INDEX":[0,0,0]})"}) {
        open(kPyramidFixture);
        host("getCurrentRoundGameData", text);
        startGame(17, true);
        ASSERT_NE(manager(), nullptr) << text;
        next.push_back(eng::random::range(0, 1 << 30));
    }
    EXPECT_EQ(next[0], next[1]);
    EXPECT_EQ(next[0], next[2]);
}

// Each composition shows the files it composes from, in the order it reads them, the refills too: the
// content file, then how many read positions the stored progress holds, then the sizes and the sets.
TEST_F(ZeruzUrodezoTest, EachCompositionPrintsWhatItReads) {
    open(kPyramidFixture);
    const std::string text = testsupport::debugOf([&] { startGame(17); });

    const size_t content = text.find("\n NU<BERS = {");
    const size_t stored = text.find("\n m_iMissingOptionsArray 10\n");
    const size_t sizes = text.find("\n NU<BERS = ", content + 1);
    const size_t sets = text.find("\n NU<BERS = [[1,[1,2,3,3]]");
    ASSERT_NE(content, std::string::npos) << text;
    ASSERT_NE(sets, std::string::npos) << text;
    EXPECT_LT(content, stored);
    EXPECT_LT(stored, sizes);
    EXPECT_LT(sizes, sets);
}

// Without a host copy the stored lists stay as they stand (ten entries for three levels); a copy that does
// not parse counts as none; with one, both are brought to the level count and then compared.
TEST(ZeruzUrodezoProgress, TheStoredListsKeepTheirLengthUntilAHostCopyComes) {
    using quibbet::progress::Document;
    using quibbet::progress::ReadPositions;
    const ReadPositions::Family family{.positions = 0, .passes = 1, .poolSizes = {3, 2, 2}, .keepStoredLength = true};
    const std::string local = R"({"BlockPyramidStats":{"BlockPyramidReadData":{"Content":[1,0,1,0,0,0,0,0,0,7]}},)"
                              R"("Counts":[0,1,0,0,0,0,0,0,0,2]})";
    const quibbet::progress::Lists asStored = {{1, 0, 1, 0, 0, 0, 0, 0, 0, 7}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 2}};
    struct Case {
        std::string host;
        quibbet::progress::Lists want;
    };
    const Case cases[] = {
        {"", asStored},
        {"[1,2", asStored},
        {R"({"BlockPyramidStats":{"BlockPyramidReadData":{"Content":[2,1]}},"Counts":[0,1]})", {{2, 1, 1}, {0, 1, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadPositions::fromTexts(Document::BlockPyramid, 17, {family}, local, c.host).lists(), c.want)
            << c.host;
}

} // namespace gametest

namespace gametest {
// The common table's view of a Zeruz Urodezo round: each question's level, pyramid and colourings (the
// sizes are drawn on each device).
std::string zeruzUrodezoQuestions() {
    auto* scene = dynamic_cast<BP_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<BP_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGamePlayManager())
        return "";
    std::string out;
    for (const BP_Question& q : layer->getGamePlayManager()->batch()) {
        out += std::to_string(q.level) + ":" + std::to_string(q.contentId) + ":";
        for (const auto& view : q.colourIds) {
            for (int id : view)
                out += std::to_string(id) + ",";
            out += "/";
        }
        out += " ";
    }
    return out;
}
} // namespace gametest
