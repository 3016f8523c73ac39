// Series Completion played through the scripted host on a small fixture: two series levels and one picture
// level of six items each, segments of three and four codes, and a start level that cycles segments 2 and 1.

#include "games/kit/GameFixture.h"

#include "games/verbal/seriescompletion/SC_GamePlayManager.h"
#include "games/verbal/seriescompletion/SC_GameScene.h"
#include "games/verbal/seriescompletion/SC_Round.h"

#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/support/TestSupport.h"
#include "shell/Globals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <unistd.h>

using namespace quibbet::seriescompletion;

namespace gametest {

const std::string kScFixture = std::string(QB_TESTS_DIR) + "/games/verbal/seriescompletion/fixture";

class SeriesCompletionTest : public GameTest {
protected:
    static SC_GamePlayManager* manager() { return runningManager<SC_GamePlayManager>(); }
    /// Waits for the options to appear, then taps the right one or a wrong one where its button stands.
    SC_Question answer(bool right) {
        seconds(0.7f);
        SC_GamePlayManager* m = manager();
        EXPECT_NE(m, nullptr);
        SC_Question q = m->questions()[static_cast<size_t>(m->questionIndex())];
        const std::string rightOption = q.options[static_cast<size_t>(q.answerIndex - 1)];
        EXPECT_EQ(m->m_pOptionObjects.size(), 4u);
        for (const auto& o : m->m_pOptionObjects)
            if ((o->text() == rightOption) == right) {
                tap(o->button()->position().x, o->button()->position().y);
                break;
            }
        seconds(1.7f);
        return q;
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/SC_GameData.json").value_or(""); }
};

TEST_F(SeriesCompletionTest, AGoodPlayerScoresEveryQuestionWithTheFirstSecondBonus) {
    open(kScFixture);
    startGame(32);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(state(), 1);
    // A fresh install takes the start level's first segment and keeps the place of the next.
    EXPECT_EQ(manager()->segment(), 2);
    std::vector<std::string> codes;
    codes.reserve(15);
    for (int q = 0; q < 15; ++q)
        codes.push_back(answer(true).code);
    seconds(1);
    // Seven V1 (10), four N1 (15) and four V2 (20) answers, each doubled by the first second's bonus.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"420", "32", "9"}));
    EXPECT_EQ(codes, (std::vector<std::string>{"V1", "N1", "V2", "V1", "V1", "N1", "V2", "V1", "V1", "N1", "V2", "V1",
                                               "V1", "N1", "V2"}));

    const auto ev = events();
    ASSERT_EQ(ev.size(), 19u);
    EXPECT_EQ(ev[0], "game_started:game_id=32,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=32,attempt_no=0,content_id=101,group_id=V1,success=1,"
                     "content_type=Verbal,attempt_time=0");
    EXPECT_EQ(ev[2].substr(0, ev[2].find(",attempt_time")),
              "content_difficulty:game_id=32,attempt_no=0,content_id=301,group_id=N1,success=1,content_type=NonVerbal");
    EXPECT_EQ(ev[16], "game_completed:game_id=32,attempt_no=0");
    EXPECT_EQ(ev[17].substr(0, ev[17].find(",time=")),
              "content_progression:game_id=32,attempt_no=0,skill_id=1,segment_id=2,right_attempts=15,success=1");
    EXPECT_EQ(ev[18], "game_score:game_id=32,attempt_no=0,skill_id=1,segment_id=2,score=420,score_time_bonus=210");

    // V1 was read seven times through its six items and wrapped once; V2 and N1 four times.
    EXPECT_EQ(progressDocument(), R"({"SeriesCompletionStats":{"VerbalData":[1,4],"VerbalCount":[1,0],)"
                                  R"("NonVerbalData":[4],"NonVerbalCount":[0]}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 15u);
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(SeriesCompletionTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(32);
    ASSERT_NE(manager(), nullptr);
    int pictures = 0;
    for (int q = 0; q < 15; ++q)
        pictures += answer(true).type == "N";
    seconds(1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 250);
    EXPECT_GT(pictures, 0);

    open("");
    startGame(35);
    for (int q = 0; q < 15 && manager(); ++q)
        answer(false);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(SeriesCompletionTest, APoorPlayerEndsWithNothingAndTheRightOptionIsShown) {
    open(kScFixture);
    startGame(35);
    ASSERT_NE(manager(), nullptr);
    // A wrong tap: the tapped option turns red, and 0.4 s later the right one green.
    seconds(0.7f);
    SC_GamePlayManager* m = manager();
    const SC_Question q = m->questions()[0];
    const std::string rightOption = q.options[static_cast<size_t>(q.answerIndex - 1)];
    quibbet::verbal::VerbalOption* wrong = nullptr;
    quibbet::verbal::VerbalOption* rightOne = nullptr;
    for (const auto& o : m->m_pOptionObjects)
        (o->text() == rightOption ? rightOne : wrong) = o.get();
    ASSERT_TRUE(wrong && rightOne);
    tap(wrong->button()->position().x, wrong->button()->position().y);
    EXPECT_EQ(wrong->button()->normalImage()->color(), me_eWrongAnsColor);
    seconds(0.5f);
    EXPECT_EQ(rightOne->button()->normalImage()->color(), me_eRightAnsColor);
    seconds(1.2f);
    for (int i = 1; i < 3; ++i)
        answer(false);
    for (int i = 3; i < 15 && manager(); ++i)
        seconds(manager()->questions()[static_cast<size_t>(manager()->questionIndex())].timeLimit + 2.7f);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"0", "35", "9"}));
    const auto names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "content_difficulty"), 15);
    EXPECT_EQ(std::count(names.begin(), names.end(), "game_completed"), 1);
    EXPECT_NE(events().back().find("score=0,score_time_bonus=0"), std::string::npos);
}

TEST_F(SeriesCompletionTest, RoundsCycleTheStartLevelsSegmentsAndContinueTheReadPositions) {
    open(kScFixture);
    // A damaged local progress file reads as zeros; the host's copy still counts, a bad entry as 0.
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/SC_GameData.json", "{\"SeriesComp");
    host(
        "getUserTrackingData",
        R"({"SeriesCompletionStats":{"VerbalData":[5,"x"],"VerbalCount":[0,0],"NonVerbalData":[9],"NonVerbalCount":[0]}})");
    setting("IS_SERIES_COMPLETION_FIRSTLAUNCH", true);
    // Not the app's first launch, which would set the place back to 0: the second segment comes next.
    setting("IsNotFristTimeLaunch", true);
    send(R"({"do":"setting","key":"PREV_SEGMENT_NUM","value":1})");
    startGame(32);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->segment(), 1);
    const auto& q = manager()->questions();
    EXPECT_EQ(q[0].contentId, 106); // V1 at the host's position 5, then from the start
    EXPECT_EQ(q[3].contentId, 101);
    EXPECT_EQ(q[1].contentId, 201); // a text is 0
    EXPECT_EQ(q[2].contentId, 301); // a position past the pool is 0
    EXPECT_EQ(q[2].question, (std::vector<std::string>{"SC_Q_0"}));
    EXPECT_EQ(q[1].question, (std::vector<std::string>{"10", "15", "20", "25", "?"}));
    EXPECT_EQ(q[1].options.size(), 5u);
    EXPECT_EQ(eng::settings::getInt("PREV_SEGMENT_NUM"), 2);
    EXPECT_EQ(eng::settings::getInt("SKILL_NO"), 1);
    // A five-option series shows four of them, the right one among them, in the column from y 517.
    seconds(0.7f);
    tap(320, 517);
    ASSERT_EQ(manager()->questionIndex(), 1);
    seconds(1.7f + 0.7f);
    ASSERT_EQ(manager()->m_pOptionObjects.size(), 4u);
    std::set<float> ys;
    bool hasRight = false;
    for (const auto& o : manager()->m_pOptionObjects) {
        ys.insert(o->button()->position().y);
        hasRight |= o->text() == "30";
    }
    EXPECT_EQ(ys, (std::set<float>{517, 387, 257, 127}));
    EXPECT_TRUE(hasRight);
}

TEST_F(SeriesCompletionTest, TheSegmentRule) {
    const std::string table = R"({"StartSkill":3,"3":{"Segments":[4,7,9]}})";
    struct Case {
        std::string table;
        int stored;
        int level, segment;
        std::optional<int> next;
    } cases[] = {
        {table, 0, 3, 4, 1},
        {table, 2, 3, 9, 3},
        {table, 3, 3, 4, 1},                                    // past the end: the first again
        {table, -2, 3, 4, 1},                                   // and below it
        {R"({"1":{"Segments":[5]}})", 0, 1, 5, 1},              // no start level: 1
        {R"({"StartSkill":2,"2":{}})", 4, 2, 77, std::nullopt}, // no segments: the chosen one stays
        {R"({"StartSkill":2,"2":{"Segments":[]}})", 0, 2, 77, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto choice = chooseSegment(c.table, c.stored, 77);
        ASSERT_TRUE(choice) << c.table;
        EXPECT_EQ(choice->startLevel, c.level) << c.table << " " << c.stored;
        EXPECT_EQ(choice->segment, c.segment) << c.table << " " << c.stored;
        EXPECT_EQ(choice->next, c.next) << c.table << " " << c.stored;
    }
    EXPECT_FALSE(chooseSegment("{\"StartSkill\":", 0, 77));
    EXPECT_FALSE(chooseSegment("", 0, 77));
    // Four fresh rounds of [4, 7, 9].
    int stored = 0;
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) {
        const auto choice = chooseSegment(table, stored, 77);
        got.push_back(choice->segment);
        stored = *choice->next;
    }
    EXPECT_EQ(got, (std::vector<int>{4, 7, 9, 4}));
    EXPECT_EQ(stored, 1);
}

TEST_F(SeriesCompletionTest, ADamagedSkillTableLeavesForHomeWithNoScore) {
    expectDamagedFileLeavesHome(kScFixture, "Jsons/SeriesCompletion/SkillTableNew.json", 32);
}

TEST_F(SeriesCompletionTest, ATwoPlayerRoundTakesItsSeriesFromItsOwnFileAndChecksTheDocument) {
    open(kScFixture);
    // Segment 1 exists: V1, V2, N1. A string, a negative entry and a position past the pool are drawn; a
    // repeated content id is drawn again; surplus entries are ignored.
    host("getCurrentRoundGameData", R"({"SegId":[9,1],"Cid":[1,2,3,"x",-1,40,1,0,3,4,5,2,5,1,2,3,4,5,6]})");
    me_estrCurrentMulData = "before";
    startGame(32, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->segment(), 1);
    const auto& q = manager()->questions();
    ASSERT_EQ(q.size(), 15u);
    EXPECT_EQ(q[0].contentId, 502);
    EXPECT_EQ(q[1].contentId, 603);
    EXPECT_EQ(q[2].contentId, 304);
    std::set<int> verbal, picture;
    for (const auto& one : q)
        (one.type == "V" ? verbal : picture).insert(one.contentId);
    EXPECT_EQ(verbal.size(), 10u); // no repeat while a pool has unused items
    EXPECT_EQ(picture.size(), 5u);
    for (int id : verbal)
        EXPECT_GE(id, 500);
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

TEST_F(SeriesCompletionTest, AnOwnTwoPlayerRoundIsLeftForTheHost) {
    open(kScFixture);
    me_estrCurrentMulData.clear();
    startGame(32, true);
    ASSERT_NE(manager(), nullptr);
    const std::string doc = me_estrCurrentMulData;
    EXPECT_EQ(doc.rfind("{\"SegId\":[", 0), 0u) << doc;
    EXPECT_NE(doc.find("],\"Cid\":["), std::string::npos) << doc;
    EXPECT_EQ(std::count(doc.begin(), doc.end(), ','), 15) << doc; // one segment and fifteen positions
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());
}

} // namespace gametest

namespace gametest {
// The common table's view of a Series Completion round: codes and content ids in question order.
std::string seriesQuestions() {
    auto* scene = dynamic_cast<SC_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<SC_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGamePlayManager())
        return "";
    std::string out;
    for (const auto& q : layer->getGamePlayManager()->questions())
        out += q.code + ":" + std::to_string(q.contentId) + " ";
    return out;
}
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(SeriesCompletionTest, EveryAnswerPrintsItsLineAndATapAlsoTheOption) {
    open(kScFixture);
    startGame(32);
    ASSERT_NE(manager(), nullptr);
    std::string right;
    const std::string tapped = testsupport::debugOf([&] {
        const SC_Question q = answer(true);
        right = q.options[static_cast<size_t>(q.answerIndex - 1)];
    });
    EXPECT_EQ(count(tapped, "\n Option ->" + right), 1u) << tapped;
    EXPECT_EQ(count(tapped, "\n ANSWER IS RIGHT \n"), 1u) << tapped;
    // A time-out is an answer too, with no option.
    const std::string timedOut = testsupport::debugOf(
        [&] { seconds(manager()->questions()[static_cast<size_t>(manager()->questionIndex())].timeLimit + 1.5f); });
    EXPECT_EQ(count(timedOut, "\n ANSWER IS RIGHT \n"), 1u) << timedOut;
    EXPECT_EQ(count(timedOut, "\n Option ->"), 0u) << timedOut;
}

TEST_F(SeriesCompletionTest, TheWrongAnswerBlinkWashesTheScreenOnceAndGoes) {
    open(kScFixture);
    startGame(32);
    ASSERT_NE(manager(), nullptr);
    seconds(0.7f);
    ASSERT_FALSE(manager()->m_pOptionObjects.empty());
    quibbet::verbal::VerbalOption* option = manager()->m_pOptionObjects.front().get();
    auto washes = [] {
        std::vector<eng::Sprite*> out;
        auto* scene = dynamic_cast<SC_GameScene*>(eng::Director::get().runningScene());
        for (const auto& child : scene->gameLayer()->children())
            if (auto* s = dynamic_cast<eng::Sprite*>(child.get()); s && s->imageName() == "redFadeOutImage.png")
                out.push_back(s);
        return out;
    };
    option->OnWrongAnswerBlinkAnimation();
    option->OnWrongAnswerBlinkAnimation(); // a second blink takes the place of the first
    ASSERT_EQ(washes().size(), 1u);
    EXPECT_EQ(washes()[0]->position(), (eng::Vec2{320, 568}));
    EXPECT_EQ(washes()[0]->opacity(), 50);
    seconds(0.6f);
    EXPECT_TRUE(washes().empty());
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(SeriesCompletionTest, ARightAnswersSoundFollowsItsEvent) {
    open(kScFixture);
    startGame(32);
    ASSERT_NE(manager(), nullptr);
    log.clear();
    answer(true);
    int event = -1, sound = -1;
    for (size_t i = 0; i < log.size(); ++i) {
        if (event < 0 && log[i].method == "postFirebaseAnalyticsEvents" &&
            log[i].args[0].find("content_difficulty") != std::string::npos)
            event = int(i);
        if (sound < 0 && log[i].method == "sound" && log[i].args[0] == "Sound/SC_RightAnswer.mp3")
            sound = int(i);
    }
    ASSERT_GE(event, 0);
    ASSERT_GE(sound, 0);
    EXPECT_LT(event, sound);
}

} // namespace gametest
