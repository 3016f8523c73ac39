// Verbal Odd One Out played through the scripted host on a small fixture: two word levels (four and five
// words) and one picture level (four and five pictures, one of them missing), five codes a segment.

#include "games/kit/GameFixture.h"

#include "games/verbal/oddoneout/VO_GameObject.h"
#include "games/verbal/oddoneout/VO_GamePlayManager.h"
#include "games/verbal/oddoneout/VO_GameScene.h"

#include "engine/Files.h"
#include "shell/Globals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

using namespace quibbet::oddoneout;

namespace gametest {

const std::string kOddFixture = std::string(QB_TESTS_DIR) + "/games/verbal/oddoneout/fixture";

class OddOneOutTest : public GameTest {
protected:
    static VO_GamePlayManager* manager() { return runningManager<VO_GamePlayManager>(); }
    static const VO_Question& current() { return manager()->questions()[size_t(manager()->questionIndex())]; }
    /// What the player sees of an option: its upper-cased word, or its picture's file.
    static std::string onScreen(const VO_Question& q, const std::string& option) {
        if (q.type == "N")
            return pictureFile(option);
        std::string s = option;
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
    /// Taps the odd one, or another option that shows; false when nothing could be tapped.
    bool tapOption(bool right) {
        const VO_Question q = current();
        const std::string odd = q.options[size_t(q.answerIndex - 1)];
        for (const std::string& o : q.options) {
            float x = 0, y = 0;
            if ((o == odd) == right && find(onScreen(q, o), x, y)) {
                tap(x, y);
                return true;
            }
        }
        return false;
    }
    /// Waits for the options to grow, answers, and waits for the next question. Returns the question.
    VO_Question answer(bool right) {
        seconds(0.4f);
        VO_Question q = current();
        EXPECT_TRUE(tapOption(right)) << q.code << " " << q.contentId;
        seconds(1.7f);
        return q;
    }
    float barPercent() {
        const rapidjson::Document look = send(R"({"do":"look"})"); // kept alive while its nodes are read
        for (const auto& n : look["nodes"].GetArray())
            if (std::string(n["kind"].GetString()) == "bar")
                return n["percent"].GetFloat();
        return -1;
    }
    /// The places of the option buttons on screen, in drawing order.
    std::vector<std::pair<int, int>> buttons() {
        std::vector<std::pair<int, int>> out;
        const rapidjson::Document look = send(R"({"do":"look"})");
        for (const auto& n : look["nodes"].GetArray())
            if (std::string(n["kind"].GetString()) == "button" && n["y"].GetFloat() < 1000)
                out.emplace_back(int(std::lround(n["x"].GetFloat())), int(std::lround(n["y"].GetFloat())));
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> difficultyEvents() const {
        std::vector<std::string> out;
        for (const std::string& e : events())
            if (e.rfind("content_difficulty:", 0) == 0)
                out.push_back(e);
        return out;
    }
    std::vector<std::string> missingFiles() const {
        std::vector<std::string> out;
        for (const HostCall& c : calls("missing"))
            out.push_back(c.args.at(0));
        return out;
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/VO_GameData.json").value_or(""); }
};

TEST_F(OddOneOutTest, AGoodPlayerScoresEveryQuestionWithTheFirstSecondBonus) {
    open(kOddFixture);
    startGame(31);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(state(), 1);
    float x, y;
    EXPECT_TRUE(find("Which one does not belong with the others?", x, y));
    for (int q = 0; q < 15; ++q)
        answer(true);
    seconds(1);
    // Every answer within its first second doubles its base points: six of 10 and 15, three of 20.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"420", "31", "9"}));

    const auto ev = events();
    ASSERT_EQ(ev.size(), 19u);
    EXPECT_EQ(ev[0], "game_started:game_id=31,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=31,attempt_no=0,content_id=101,group_id=V1,success=1,"
                     "content_type=Verbal,attempt_time=0");
    // The second's fraction carries over from question to question, so a later quick answer can count one.
    EXPECT_EQ(ev[2].substr(0, ev[2].find(",attempt_time=")),
              "content_difficulty:game_id=31,attempt_no=0,content_id=301,group_id=N1,success=1,"
              "content_type=NonVerbal");
    // Five codes serve fifteen questions; each question reports its own code and the next item of its pool.
    const char* codes[] = {"V1", "N1", "V2", "V1", "N1"};
    const int ids[] = {101, 301, 201, 102, 302, 103, 303, 202, 104, 301, 101, 302, 203, 102, 303};
    const auto difficulty = difficultyEvents();
    ASSERT_EQ(difficulty.size(), 15u);
    for (size_t q = 0; q < 15; ++q) {
        EXPECT_NE(difficulty[q].find("content_id=" + std::to_string(ids[q]) + ",group_id=" + codes[q % 5] + ","),
                  std::string::npos)
            << q << ": " << difficulty[q];
    }
    EXPECT_EQ(ev[16], "game_completed:game_id=31,attempt_no=0");
    EXPECT_EQ(ev[17].substr(0, ev[17].find("skill_id")), "content_progression:game_id=31,attempt_no=0,");
    EXPECT_NE(ev[17].find("right_attempts=15,success=1,time="), std::string::npos) << ev[17];
    EXPECT_NE(ev[18].find("score=420,score_time_bonus=210"), std::string::npos) << ev[18];

    // V1 read six of four items, V2 three of three, N1 six of three.
    EXPECT_EQ(progressDocument(), R"({"VerbalOddOneOutStats":{"VerbalData":[2,0],"VerbalCount":[1,1],)"
                                  R"("NonVerbalData":[0],"NonVerbalCount":[2]}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 15u);
    // Only the picture the fixture leaves out, and no text, is missing.
    for (const std::string& f : missingFiles()) {
        if (f.rfind("OddOneOut_Nimgs/", 0) == 0) {
            EXPECT_EQ(f, "OddOneOut_Nimgs/1/VON_01_GONE.png");
        }
        EXPECT_NE(f, VO_GamePlayManager::kPromptTag);
    }
}

TEST_F(OddOneOutTest, APoorPlayerEndsWithNothing) {
    open(kOddFixture);
    startGame(31);
    for (int q = 0; q < 3; ++q)
        answer(false);
    for (int q = 3; q < 15 && manager(); ++q)
        seconds(current().timeLimit + 2.7f);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto difficulty = difficultyEvents();
    ASSERT_EQ(difficulty.size(), 15u);
    for (const std::string& e : difficulty)
        EXPECT_NE(e.find("success=0"), std::string::npos) << e;
    EXPECT_NE(events().back().find("score=0,score_time_bonus=0"), std::string::npos);
}

TEST_F(OddOneOutTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    for (bool good : {true, false}) {
        SCOPED_TRACE(good ? "good" : "poor");
        open("");
        log.clear();
        startGame(31);
        ASSERT_NE(manager(), nullptr);
        int pictures = 0;
        for (int q = 0; q < 15 && manager(); ++q)
            pictures += answer(good).type == "N";
        seconds(1);
        ASSERT_EQ(calls("onGameOver").size(), 1u);
        const int score = std::stoi(calls("onGameOver")[0].args[0]);
        if (good)
            EXPECT_GT(score, 250);
        else
            EXPECT_EQ(score, 0);
        EXPECT_GT(pictures, 0);
        for (const std::string& f : missingFiles())
            EXPECT_EQ(f.find("OddOneOut_Nimgs/"), std::string::npos) << f;
        driver.reset();
    }
}

TEST_F(OddOneOutTest, ARightTapJustBeforeTheTimeOutIsScoredOnce) {
    open(kOddFixture);
    startGame(31);
    // The bar fills in five seconds and the time-out is tested on the fifth whole second; the tap lands
    // shortly before, and its answer 0.1 s after it.
    while (barPercent() < 98.6f)
        frames(1);
    ASSERT_TRUE(tapOption(true));
    seconds(2);
    const auto difficulty = difficultyEvents();
    ASSERT_EQ(difficulty.size(), 1u);
    EXPECT_NE(difficulty[0].find("success=1"), std::string::npos) << difficulty[0];
    // Five whole seconds had passed when the answer was handed on: the last factor of the row, 0.2.
    EXPECT_EQ(me_eiCurrentScore, 12);
}

TEST_F(OddOneOutTest, ARightTapHeldByAPauseIsScoredOnResume) {
    open(kOddFixture);
    startGame(31);
    seconds(0.7f);
    ASSERT_TRUE(tapOption(true));
    tap(50, 1136 - 52 * me_fScaleY); // the pause button, within the 0.1 s
    seconds(3);
    EXPECT_TRUE(difficultyEvents().empty());
    EXPECT_EQ(state(), 0);
    send(R"({"do":"key"})");
    seconds(1);
    ASSERT_EQ(difficultyEvents().size(), 1u);
    EXPECT_NE(difficultyEvents()[0].find("success=1"), std::string::npos);
}

TEST_F(OddOneOutTest, TheOptionsStandWhereTheGamePlacesThem) {
    open(kOddFixture);
    // Segment 2 asks N1, V2, V1: five pictures (one in folder 12), five words, then four pictures with one
    // picture missing.
    host("getCurrentRoundGameData", R"({"SegId":[2],"Cid":[1,0,0,2,1,1,0,2,2,0,1,0,0,2,1]})");
    startGame(31, true);
    ASSERT_NE(manager(), nullptr);
    seconds(0.7f);
    EXPECT_EQ(current().contentId, 302);
    EXPECT_EQ(buttons(),
              (std::vector<std::pair<int, int>>{{208, 270}, {208, 720}, {319, 495}, {433, 270}, {433, 720}}));
    float x, y;
    EXPECT_TRUE(find("OddOneOut_Nimgs/12/VOX_12_D.png", x, y));
    EXPECT_TRUE(find("OddOneOut_Nimgs/1/VON_01_C3.png", x, y));
    ASSERT_TRUE(tapOption(true));
    seconds(1.8f);

    seconds(0.7f);
    EXPECT_EQ(current().contentId, 201);
    EXPECT_EQ(buttons(),
              (std::vector<std::pair<int, int>>{{320, 248}, {320, 376}, {320, 504}, {320, 632}, {320, 760}}));
    EXPECT_TRUE(find("HAMMER", x, y));
    ASSERT_TRUE(tapOption(false));
    seconds(1.8f);
    answer(true);

    seconds(0.7f);
    EXPECT_EQ(current().contentId, 303);
    EXPECT_EQ(buttons(), (std::vector<std::pair<int, int>>{{208, 455}, {208, 680}, {433, 455}, {433, 680}}));
    const auto missing = missingFiles();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "OddOneOut_Nimgs/1/VON_01_GONE.png"), missing.end());
    // The button without a picture still takes its tap, as a wrong answer.
    const auto before = difficultyEvents().size();
    for (auto [bx, by] : buttons()) {
        bool pictured = false;
        const rapidjson::Document look = send(R"({"do":"look"})");
        for (const auto& n : look["nodes"].GetArray())
            pictured |= std::string(n["kind"].GetString()) == "sprite" && n.HasMember("image") &&
                        std::string(n["image"].GetString()).rfind("OddOneOut_Nimgs/", 0) == 0 &&
                        int(std::lround(n["x"].GetFloat())) == bx && int(std::lround(n["y"].GetFloat())) == by;
        if (!pictured) {
            tap(float(bx), float(by));
            break;
        }
    }
    seconds(0.5f);
    EXPECT_EQ(manager()->questionIndex(), 4);
    EXPECT_EQ(before, difficultyEvents().size()); // two-player rounds post no events
    EXPECT_EQ(progressDocument().find_first_of("123456789"), std::string::npos) << progressDocument();
}

TEST_F(OddOneOutTest, ARoundDocumentIsCheckedBeforeItIsPlayed) {
    open(kOddFixture);
    // Segment 9 does not exist, so 2 counts; a string, a negative entry and a position past the pool are
    // drawn instead; a repeated content id is drawn again; surplus entries are ignored.
    host("getCurrentRoundGameData", R"({"SegId":[9,2],"Cid":[2,1,"x",-1,40,1,0,3,4,5,2,5,1,2,3,4,5,6,7]})");
    me_estrCurrentMulData = "before";
    startGame(31, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->segment(), 2);
    const auto& q = manager()->questions();
    ASSERT_EQ(q.size(), 15u);
    EXPECT_EQ(q[0].code, "N1");
    EXPECT_EQ(q[0].contentId, 303);
    EXPECT_EQ(q[1].contentId, 202);
    std::set<int> ids;
    for (const auto& one : q)
        ids.insert(one.contentId);
    EXPECT_EQ(ids.size(), 10u); // every item once; a pool repeats only when it is used up
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

TEST_F(OddOneOutTest, WithNoRoundFromTheHostThisPlayerComposesOne) {
    for (const char* answerText : {"", "not json"}) {
        SCOPED_TRACE(answerText);
        open(kOddFixture);
        me_estrCurrentMulData = "before";
        host("getCurrentRoundGameData", answerText);
        startGame(31, true);
        ASSERT_NE(manager(), nullptr);
        EXPECT_EQ(manager()->questions().size(), 15u);
        // Only an empty answer makes the composed round the current one; it is never handed to the host.
        if (*answerText)
            EXPECT_EQ(me_estrCurrentMulData, "before");
        else
            EXPECT_EQ(me_estrCurrentMulData.rfind(R"({"SegId":[)", 0), 0u) << me_estrCurrentMulData;
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
        driver.reset();
        log.clear();
    }
}

TEST_F(OddOneOutTest, ADamagedSegmentFileLeavesForHomeWithNoScore) {
    expectDamagedFileLeavesHome(kOddFixture, "Jsons/VerbalOddOneOut/Segment.json", 31);
}

TEST_F(OddOneOutTest, AScoreFileWithoutPicturePointsCannotComposeARoundWithPictures) {
    const auto copy = std::filesystem::temp_directory_path() / ("qb-vo-scores-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(kOddFixture, copy, std::filesystem::copy_options::recursive);
    eng::files::writeAtomic((copy / "Jsons/VerbalOddOneOut/Score.json").string(),
                            R"({"V":[10,20],"VBonus":[[1,0.8,0.6,0.4,0.2]]})");
    open(copy.string());
    startGame(31); // its segment asks for N1 in the second question
    seconds(2);
    EXPECT_EQ(calls("onGameOver").size(), 0u);
    EXPECT_EQ(calls("gotoHome").size(), 1u);
    std::filesystem::remove_all(copy);
}

TEST_F(OddOneOutTest, TheSecondIdOpensTheSameGameAndWritesItsFirstLaunch) {
    open(kOddFixture);
    startGame(36);
    ASSERT_NE(manager(), nullptr);
    auto r = send(R"({"do":"setting","key":"IS_VO_FIRSTLAUNCH_NEW"})");
    EXPECT_TRUE(r["value"].GetBool());
    r = send(R"({"do":"setting","key":"VO_SKILLNO"})");
    EXPECT_EQ(r["value"].GetInt(), 1);
    answer(true);
    EXPECT_NE(events()[1].find("game_id=36"), std::string::npos);
}

TEST(OddOneOutPictures, AFolderIsNumberedByTheNameFromItsFifthCharacter) {
    const std::pair<const char*, const char*> cases[] = {
        {"VON_07_CIRCLE", "OddOneOut_Nimgs/7/VON_07_CIRCLE.png"},
        {"VON_12_A_B", "OddOneOut_Nimgs/12/VON_12_A_B.png"},
        {"VON_3", "OddOneOut_Nimgs/3/VON_3.png"},
        {"VON", "OddOneOut_Nimgs/VON.png"},
        {"VON__X", "OddOneOut_Nimgs/VON__X.png"},
        {"VON_0_X", "OddOneOut_Nimgs/VON_0_X.png"},
    };
    for (auto [name, file] : cases)
        EXPECT_EQ(pictureFile(name), file) << name;
}

} // namespace gametest

namespace gametest {
// The common table's view of a Verbal Odd One Out round: codes and content ids in question order.
std::string oddOneOutQuestions() {
    auto* scene = dynamic_cast<VO_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<VO_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string out;
    for (const auto& q : layer->getGameManagerPtr()->questions())
        out += q.code + ":" + std::to_string(q.contentId) + " ";
    return out;
}
} // namespace gametest
