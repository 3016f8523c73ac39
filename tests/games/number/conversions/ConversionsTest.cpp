// Conversions played through the scripted host: on a small fixture (lengths at two levels and masses at one,
// ten seconds a round, five rounds of two to six quantities) and on the shipped content. The player drags the
// waiting tile up from the bottom bar in short moves, as a finger would, and lets go over a slot.

#include "games/kit/GameFixture.h"

#include "games/number/conversions/CON_GamePlay.h"
#include "games/number/conversions/CON_GameScene.h"
#include "games/number/conversions/CON_Round.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "frame/QB_HudLayer.h"
#include "games/kit/Draw.h"
#include "shell/CMenuItemImage.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/ShufflingClass.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

using namespace quibbet::conversions;

namespace gametest {

const std::string kConversionsFixture = std::string(QB_TESTS_DIR) + "/games/number/conversions/fixture";

class ConversionsTest : public GameTest {
protected:
    static CON_GameLayer* layer() { return runningLayer<CON_GameLayer>(); }
    static CON_GamePlay* manager() { return layer() ? layer()->getGamePlayMngr() : nullptr; }
    void touch(const char* phase, eng::Vec2 at) {
        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(at.x) + R"(,"y":)" +
             std::to_string(at.y) + "}");
    }
    bool over() { return !calls("onGameOver").empty() || !manager(); }
    /// Waits until a tile can be dragged, or a tap continues, or the game is over.
    bool waitForTile(float limit = 12) {
        return framesUntil([] { return manager()->m_bTouchEnabled; }, [this] { return over(); },
                           static_cast<int>(limit * 60));
    }
    static float tileTop() { return manager()->waitingTile()->boundingBox().maxY(); }
    /// Carries the waiting tile up from the bar until its top reaches `top`, moving 10 units a step; lets go
    /// there unless told not to. Returns where the finger is.
    eng::Vec2 carry(float top, bool letGo = true) {
        eng::Vec2 p{320, 90};
        touch("began", p);
        frames(1);
        for (int i = 0; i < 200 && manager() && manager()->m_bDragging && tileTop() < top; ++i) {
            p.y += std::max(1.0f, std::min(10.0f, top - tileTop()));
            touch("moved", p);
            frames(1);
        }
        if (letGo) {
            touch("ended", p);
            frames(1);
        }
        return p;
    }
    /// Where the tile's top must be to land in slot k of a column of n tiles.
    static float topFor(int k, int n) {
        const float y = CON_GamePlay::kFirstSlotY + CON_GamePlay::kSlotStep * static_cast<float>(k);
        if (k == 0)
            return 260;
        return k == n ? y + 60 : y + 54.75f;
    }
    void place(int k) { carry(topFor(k, static_cast<int>(manager()->stack().size()))); }
    /// The slot where the waiting quantity belongs.
    static int rightSlot() {
        const CON_GamePlay* m = manager();
        const double v = StrToDbl(
            m->m_vecRoundQuantities[static_cast<size_t>(m->m_iRoundIndex)][static_cast<size_t>(m->m_iNextQuantity)][1]);
        int k = 0;
        for (const auto& tile : m->stack())
            k += tile->m_dValue < v ? 1 : 0;
        return k;
    }
    /// Plays right tiles, or drops every tile on top of the column, and taps on after a wrong one.
    void playOut(bool well) {
        for (int i = 0; i < 80 && waitForTile(); ++i) {
            if (manager()->m_bTapPending) {
                tap(320, 600);
                continue;
            }
            place(well ? rightSlot() : static_cast<int>(manager()->stack().size()));
        }
        seconds(1);
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/CON_GameData.json").value_or(""); }
};

TEST_F(ConversionsTest, AGoodPlayerFillsEveryColumnAndScoresTheTimeBonus) {
    open(kConversionsFixture);
    host("getGameAttemptNumber", "3");
    startGame(9);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->m_vecRoundKeys, (std::vector<std::string>{"L1", "M1", "L2", "L1", "L2"}));
    EXPECT_EQ(manager()->m_vecContentIds, (std::vector<int>{101, 301, 201, 102, 202}));
    EXPECT_EQ(eng::settings::getInt("CONVERSION_SKILLNO", 0), 1); // written at the first launch
    // Labels keep the number as written and take the unit's name by the number; values are in millimetres.
    auto round3 = manager()->m_vecRoundQuantities[2];
    std::sort(round3.begin(), round3.end());
    EXPECT_EQ(round3,
              (std::vector<std::vector<std::string>>{
                  {"1,000 millimetres", "1000.000000"}, {"1.5 metres", "1500.000000"}, {"2 metres", "2000.000000"}}));

    playOut(true);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    // Per round, P0 for each right tile before the last, and (P0 + P1) x (1 + bonus of the round's seconds)
    // for the tile that completes the column: 45 + 67 + (20 + 84) + (10 + 45) + (80 + 66). The time bonus adds
    // up bonus x points of each completing tile: 22.5, 33.5, 33.6, 22.5 and 6.6, each sum cut to a whole number.
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"417", "9", "9"}));
    // The manager leaves the state idle after the heads-up layer's game over, as the other games do.
    EXPECT_EQ(GameStateManager::getInstance()->getGameState(), GameStateIdle);
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "game_started:game_id=9,attempt_no=3",
                            "content_difficulty:game_id=9,attempt_no=3,content_id=101,group_id=L1,time=1,success=1",
                            "content_difficulty:game_id=9,attempt_no=3,content_id=301,group_id=M1,time=1,success=1",
                            "content_difficulty:game_id=9,attempt_no=3,content_id=201,group_id=L2,time=2,success=1",
                            "content_difficulty:game_id=9,attempt_no=3,content_id=102,group_id=L1,time=1,success=1",
                            "content_difficulty:game_id=9,attempt_no=3,content_id=202,group_id=L2,time=5,success=1",
                            "game_completed:game_id=9,attempt_no=3",
                            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one event split across two lines
                            "content_progression:game_id=9,attempt_no=3,skill_id=1,segment_id=1,right_attempts=5,"
                            "time=8,success=1",
                            "game_score:game_id=9,attempt_no=3,skill_id=1,segment_id=1,score=417,score_time_bonus=116",
                        }));
    // Every round reads one question on; the second pass through the lengths of level 2 has begun.
    const std::string zeros = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
    EXPECT_EQ(progressDocument(), R"({"CON_Stats":{"CON_ReadData":{"Content":[[2,0],[1],)" + zeros + "," + zeros +
                                      R"(],"ContentCount":[[0,1],[0],)" + zeros + "," + zeros + "]}}}");
    EXPECT_EQ(calls("updateUserTracking").size(), 5u);
    EXPECT_EQ(eng::settings::getString("CON_Data", ""), progressDocument());
}

TEST_F(ConversionsTest, APoorPlayerSeesTheOrderExplainedAndTheClockRunsOut) {
    open(kConversionsFixture);
    startGame(9);
    // Round 1 holds 200 millimetres and 1 metre: the smaller one dropped on top is wrong.
    ASSERT_TRUE(waitForTile());
    const bool smallerWaits = manager()->m_vecRoundQuantities[0][1][0] == "200 millimetres";
    place(1);
    if (!smallerWaits) { // the right tile on top; the column is complete and the next round begins
        ASSERT_TRUE(waitForTile());
        EXPECT_EQ(manager()->m_iRoundNumber, 2);
    } else {
        seconds(0.3f);
        EXPECT_EQ(manager()->stack()[1]->m_pSprite->color(), CON_GamePlay::kWrongColour);
        ASSERT_TRUE(waitForTile());
        EXPECT_TRUE(manager()->m_bTapPending);
        // The column sorts itself, the wrong tile turns brown and the sentence converts its unit.
        EXPECT_EQ(manager()->stack()[1]->m_pSprite->color(), CON_GamePlay::kSettledWrongColour);
        auto* text = layer()->childByTag<eng::Label>(CON_GamePlay::kExplanationTag);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->string(), "1 millimetre = 0.001 metre");
        EXPECT_EQ(me_eiCurrentScore, 0);
        tap(320, 600);
        ASSERT_TRUE(waitForTile());
        EXPECT_EQ(manager()->m_iRoundNumber, 2);
        EXPECT_EQ(layer()->childByTag(CON_GamePlay::kExplanationTag), nullptr);
    }
    // Round 2: the player holds the tile and lets the clock run out. Nothing more is placed.
    carry(150, false);
    seconds(10.5f);
    EXPECT_TRUE(manager()->m_bTimedOut);
    EXPECT_NE(layer()->childByTag(CON_GamePlay::kTimeUpTextTag), nullptr);
    EXPECT_EQ(manager()->stack().size(), 1u);
    seconds(1);
    EXPECT_TRUE(manager()->m_bTapPending);
    const int score = me_eiCurrentScore;
    tap(320, 600);
    playOut(false);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_LT(std::stoi(calls("onGameOver")[0].args.at(0)), 100);
    EXPECT_GE(std::stoi(calls("onGameOver")[0].args.at(0)), score);
    const auto ev = events();
    ASSERT_EQ(ev.size(), 9u);
    EXPECT_NE(ev[2].find("content_id=301,group_id=M1,time=1"), std::string::npos) << ev[2];
    EXPECT_NE(ev[2].find(",success=0"), std::string::npos) << ev[2];
    EXPECT_NE(ev[7].find("right_attempts="), std::string::npos) << ev[7];
}

TEST_F(ConversionsTest, TheExplanationConvertsTheWrongUnitIntoItsNeighbours) {
    open(kConversionsFixture);
    startGame(9);
    ASSERT_NE(manager(), nullptr);
    struct Case {
        const char *wrong, *neighbour;
        bool neighbourLarger;
        const char* text;
    } cases[] = {
        {"3 metres", "4 metres", true, "4 metres > 3 metres"},
        {"4 metres", "3 metres", false, "4 metres > 3 metres"},
        {"2 metres", "1,000 millimetres", false, "1 metre = 1000 millimetres"},
        {"0.5 metre", "700 millimetres", true, "1 metre = 1000 millimetres"},
        {"700 millimetres", "1 metre", true, "1 millimetre = 0.001 metre"},
        {"1,500 grams", "2 kilograms", true, "1 gram = 0.001 kilogram"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager()->explanation(c.wrong, c.neighbour, c.neighbourLarger), c.text) << c.wrong;
}

TEST_F(ConversionsTest, AThemeColourLikeTheWrongRedStillScoresRightTiles) {
    open(kConversionsFixture);
    host("getColorPrimary", "254066057"); // the theme colour is the red of a wrong tile
    startGame(9);
    ASSERT_EQ(me_eColorStartPagesPrim, CON_GamePlay::kWrongColour);
    playOut(true);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "417");
}

TEST_F(ConversionsTest, ATimeOutWhileTheNextTileIsOnItsWayOffersNoMore) {
    open(kConversionsFixture);
    setting("IS_CONVERSION_FIRSTLAUNCH", true);
    host("getCurrentRoundGameData", R"({"DiffId":["L2"],"C_ID":[1,0,0,0,0]})"); // six quantities in round 1
    startGame(9, true);
    ASSERT_TRUE(waitForTile());
    // Hold a right tile over its slot until the bar is nearly full, and let go just before the whole second
    // that ends the round: the next quantity is then still on its way.
    const eng::Vec2 p = carry(topFor(rightSlot(), 1), false);
    for (int i = 0; i < 900 && manager()->timeBar().percentage() < 99.75f; ++i)
        frames(1);
    touch("ended", p);
    frames(1);
    ASSERT_FALSE(manager()->m_bTimedOut);
    ASSERT_EQ(manager()->stack().size(), 2u);
    seconds(2);
    EXPECT_TRUE(manager()->m_bTimedOut);
    EXPECT_EQ(manager()->stack().size(), 2u);
    EXPECT_TRUE(manager()->waitingTile() == nullptr || !manager()->waitingTile()->isVisible() ||
                manager()->waitingTile()->position().y < 0);
    EXPECT_TRUE(manager()->m_bTapPending);
    EXPECT_TRUE(manager()->m_bTimerHeld);
}

TEST_F(ConversionsTest, AClosedColumnShowsNoGapToLandIn) {
    open(kConversionsFixture);
    setting("IS_CONVERSION_FIRSTLAUNCH", true);
    host("getCurrentRoundGameData", R"({"DiffId":["L2"],"C_ID":[1,0,0,0,0]})");
    startGame(9, true);
    ASSERT_TRUE(waitForTile());
    place(rightSlot());
    ASSERT_TRUE(waitForTile());
    ASSERT_EQ(manager()->stack().size(), 2u);
    // Into slot 0, which opens a gap there, and back down home: the column closes again.
    eng::Vec2 p = carry(260, false);
    EXPECT_FALSE(manager()->slotsFilled()[0]);
    for (int i = 0; i < 60 && tileTop() > 150; ++i) {
        p.y -= 10;
        touch("moved", p);
        frames(1);
    }
    touch("ended", p);
    seconds(0.3f);
    for (bool filled : std::vector<bool>(manager()->slotsFilled().begin(), manager()->slotsFilled().end() - 1))
        EXPECT_TRUE(filled);
    // A quick lift to the middle of the column, where no gap shows, and a release: it lands on top.
    touch("began", {320, 90});
    frames(1);
    touch("moved", {320, 90 + topFor(1, 2) - tileTop()});
    touch("ended", {320, 90 + topFor(1, 2) - tileTop()});
    frames(2);
    EXPECT_EQ(manager()->stack().size(), 3u);
    EXPECT_EQ(manager()->m_vecPlacedValues.size(), 3u);
    EXPECT_EQ(manager()->stack()[2]->m_dValue, manager()->m_vecPlacedValues[2]);
}

TEST_F(ConversionsTest, ACancelledDragLeavesTheTileWhereItIsAndTheNextTouchCarriesOn) {
    open(kConversionsFixture);
    startGame(9);
    ASSERT_TRUE(waitForTile());
    // The cancel is not handled: the tile stays mid-way, still in hand. The next touch anywhere lets it go
    // into the column, so the round goes on.
    const eng::Vec2 p = carry(400, false);
    touch("cancelled", p);
    frames(2);
    EXPECT_GT(manager()->waitingTile()->position().y, CON_GamePlay::kHomePos.y + 100);
    tap(600, 700);
    seconds(1);
    EXPECT_EQ(manager()->m_vecPlacedValues.size(), 2u);
}

TEST_F(ConversionsTest, AGameOfFewerRoundsEndsAfterItsLast) {
    open(std::string(QB_TESTS_DIR) + "/games/number/conversions/three-rounds");
    startGame(9);
    ASSERT_NE(manager(), nullptr);
    ASSERT_EQ(manager()->m_iTotalRounds, 3);
    playOut(true);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "216"); // the first three rounds of the good game
    EXPECT_EQ(eventNames().size(), 7u);
}

TEST_F(ConversionsTest, AGameOfMoreThanFiveRoundsStillEndsAfterTheFifthWithATap) {
    open(std::string(QB_TESTS_DIR) + "/games/number/conversions/seven-rounds");
    startGame(9);
    ASSERT_NE(manager(), nullptr);
    ASSERT_EQ(manager()->m_iTotalRounds, 7);
    for (int i = 0; i < 80 && waitForTile() && manager()->m_iRoundNumber < 5; ++i)
        place(rightSlot());
    ASSERT_EQ(manager()->m_iRoundNumber, 5);
    ASSERT_TRUE(waitForTile());
    // A wrong tile in round 5 of 7: the counter's total decides that this is not the last round, so the
    // pause button stays and a tap is asked for; the tap then ends the game.
    const int right = rightSlot();
    place(right == static_cast<int>(manager()->stack().size()) ? 0 : static_cast<int>(manager()->stack().size()));
    ASSERT_TRUE(waitForTile());
    EXPECT_TRUE(manager()->m_bTapPending);
    EXPECT_TRUE(calls("onGameOver").empty());
    EXPECT_TRUE(layer()->getHudLayerPtr()->m_pPauseBtn->isEnabled());
    tap(320, 600);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(eventNames().back(), "game_score");
}

// The two-player composers take one random source for the draws and the shuffles: each round's quantities
// are shuffled right after that round's position is drawn, and a position the document gives takes no draw.
TEST_F(ConversionsTest, EachTwoPlayerRoundIsShuffledRightAfterItsDraw) {
    open(kConversionsFixture);
    const std::optional<CON_Content> content = CON_Content::load(nullptr);
    ASSERT_TRUE(content);
    std::vector<std::vector<int>> orders;
    const CON_Order order = [&](CON_RoundData& r) {
        std::vector<int> index(r.quantities.size());
        std::iota(index.begin(), index.end(), 0);
        orders.push_back(ShufflingClass::getInstance()->randomShuffle(index));
    };
    auto shuffleOf = [](size_t n) {
        std::vector<int> index(n);
        std::iota(index.begin(), index.end(), 0);
        return ShufflingClass::getInstance()->randomShuffle(index);
    };

    // Another device's document; round 3's position lies outside its pool of two.
    eng::random::seed(11);
    const auto rounds =
        documentRounds(*content, 1, R"({"DiffId":["L1","M1","L2","L1","L2"],"C_ID":[2,0,9,1,1]})", order);
    ASSERT_TRUE(rounds);
    eng::random::seed(11);
    std::vector<std::vector<int>> expected;
    std::vector<int> positions;
    const std::vector<std::pair<int, std::string>> doc{{2, "L1"}, {0, "M1"}, {-1, "L2"}, {1, "L1"}, {1, "L2"}};
    for (const auto& [listed, key] : doc) {
        positions.push_back(listed >= 0 ? listed : static_cast<int>(eng::random::next32() % 2u));
        expected.push_back(shuffleOf((*content->pool(key))[static_cast<size_t>(positions.back())].quantities.size()));
    }
    ASSERT_EQ(rounds->size(), 5u);
    for (size_t r = 0; r < 5; ++r)
        EXPECT_EQ((*rounds)[r].position, positions[r]) << r;
    EXPECT_EQ(orders, expected);

    // A round this device draws itself.
    orders.clear();
    eng::random::seed(12);
    CON_Draw draw;
    const auto drawn = drawnRounds(*content, 1, order, draw);
    ASSERT_TRUE(drawn);
    eng::random::seed(12);
    expected.clear();
    std::vector<int> used;
    for (size_t r = 0; r < draw.keys.size(); ++r) {
        const std::vector<CON_Question>& pool = *content->pool(draw.keys[r]);
        const int p = quibbet::kit::drawUntaken(static_cast<int>(pool.size()), [&](int i) {
            return std::find(used.begin(), used.end(), pool[static_cast<size_t>(i)].id) != used.end();
        });
        used.push_back(pool[static_cast<size_t>(p)].id);
        EXPECT_EQ(draw.positions[r], p) << r;
        expected.push_back(shuffleOf(pool[static_cast<size_t>(p)].quantities.size()));
    }
    EXPECT_EQ(orders, expected);
}

TEST_F(ConversionsTest, TheCreatorNeedsNoScoreFile) {
    const auto broken = std::filesystem::temp_directory_path() / ("qb-con-noscore-" + std::to_string(::getpid()));
    std::filesystem::remove_all(broken);
    std::filesystem::copy(kConversionsFixture, broken, std::filesystem::copy_options::recursive);
    eng::files::writeAtomic((broken / "Jsons/Conversions/Score.json").string(), "{\"Bonus\":[");
    open(broken.string());
    host("getGameAttemptNumber", "0");
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":9,"text":"100"})");
    std::filesystem::remove_all(broken);
    ASSERT_TRUE(r.HasMember("result"));
    const std::string doc = r["result"].GetString();
    EXPECT_EQ(doc.rfind(R"({"DiffId":["L1","M1","L2","L1","L2"],"C_ID":[)", 0), 0u) << doc;
}

TEST_F(ConversionsTest, ADocumentOfOneKeyPlaysItInEveryRound) {
    open(kConversionsFixture);
    setting("IS_CONVERSION_FIRSTLAUNCH", true);
    host("getCurrentRoundGameData", R"({"DiffId":["M1"],"C_ID":[0]})");
    startGame(9, true);
    ASSERT_NE(manager(), nullptr);
    // The document's one key stands for every round, its one position for the first; the rest are drawn.
    EXPECT_EQ(manager()->m_vecRoundKeys, (std::vector<std::string>(5, "M1")));
    EXPECT_EQ(manager()->m_vecContentIds[0], 301);
    playOut(true);
    EXPECT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

TEST_F(ConversionsTest, AnotherDevicesDocumentIsCheckedEntryByEntry) {
    open(kConversionsFixture);
    setting("IS_CONVERSION_FIRSTLAUNCH", true);
    // An unknown key takes this segment's key at its place; a position outside the pool is drawn; surplus
    // entries are ignored.
    host("getCurrentRoundGameData", R"({"DiffId":["L1","X9",7,"L2","M1","L1","L2"],"C_ID":[2,0,1,-1,"a",1,1]})");
    startGame(9, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->m_vecRoundKeys, (std::vector<std::string>{"L1", "M1", "L2", "L2", "M1"}));
    EXPECT_EQ(manager()->m_vecContentIds[0], 103);
    EXPECT_EQ(manager()->m_vecContentIds[1], 301);
    EXPECT_EQ(manager()->m_vecContentIds[2], 202);
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

TEST_F(ConversionsTest, AnUnusableDocumentIsAnsweredWithALocalRoundThatIsNotSent) {
    open(kConversionsFixture);
    setting("IS_CONVERSION_FIRSTLAUNCH", true);
    host("getCurrentRoundGameData", "[not a document");
    startGame(9, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->m_vecRoundKeys.size(), 5u);
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

TEST_F(ConversionsTest, TheCreatorDrawsTheSegmentsFirstKeysWithoutRepeatingAQuestion) {
    open(kConversionsFixture);
    host("getGameAttemptNumber", "0");
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":9,"text":"100"})");
    ASSERT_TRUE(r.HasMember("result"));
    const std::string doc = r["result"].GetString();
    ASSERT_EQ(doc.rfind(R"({"DiffId":["L1","M1","L2","L1","L2"],"C_ID":[)", 0), 0u) << doc;
    // Two rounds from each two-question pool of level 2 and of the masses take both of their questions.
    rapidjson::Document d;
    d.Parse(doc.c_str());
    const auto& c = d["C_ID"];
    ASSERT_EQ(c.Size(), 5u);
    EXPECT_NE(c[0].GetInt(), c[3].GetInt());
    EXPECT_NE(c[2].GetInt(), c[4].GetInt());
}

// A round key names its pool by the whole member name, also past the type's level count; a segment is the
// member named by its number as printed.
TEST_F(ConversionsTest, AKeyNamesItsPoolByTheWholeMemberName) {
    const auto dir = std::filesystem::temp_directory_path() / ("qb-con-keys-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(kConversionsFixture, dir, std::filesystem::copy_options::recursive);
    const std::string data = (dir / "Jsons/Conversions/Game_Data.json").string();
    std::string text = eng::files::read(data).value_or("");
    // Masses declare one level; a second pool stands beside it all the same.
    const std::string masses = R"("M1":[)";
    ASSERT_NE(text.find(masses), std::string::npos);
    text.insert(text.find(masses),
                R"("M2":[[401,[["5",2],["3",2]]],[402,[["7",2],["6",2]]],[403,[["9",2],["8",2]]]],)");
    eng::files::writeAtomic(data, text);
    eng::files::writeAtomic((dir / "Jsons/Conversions/Segment.json").string(),
                            R"({"01":["L2","L2","L2","L2","L2"],"1":["M2","L01","M2","L1","L2"]})");
    open(dir.string());
    host("getGameAttemptNumber", "0");
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":9,"text":"100"})");
    ASSERT_TRUE(r.HasMember("result"));
    const std::string doc = r["result"].GetString();
    ASSERT_EQ(doc.rfind(R"({"DiffId":["M2","L01","M2","L1","L2"],"C_ID":[)", 0), 0u) << doc;
    rapidjson::Document d;
    d.Parse(doc.c_str());
    const auto& c = d["C_ID"];
    ASSERT_EQ(c.Size(), 5u);
    // "L01" names no member: its round keeps the position before it. The two rounds of "M2" differ.
    EXPECT_EQ(c[1].GetInt(), c[0].GetInt());
    EXPECT_NE(c[2].GetInt(), c[0].GetInt());
    EXPECT_LT(c[0].GetInt(), 3);

    setting("IS_CONVERSION_FIRSTLAUNCH", true);
    host("getCurrentRoundGameData", R"({"DiffId":["M2","M2","L1","L1","L2"],"C_ID":[1,2,0,1,0]})");
    startGame(9, true);
    std::filesystem::remove_all(dir);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->m_vecRoundKeys, (std::vector<std::string>{"M2", "M2", "L1", "L1", "L2"}));
    EXPECT_EQ(manager()->m_vecContentIds, (std::vector<int>{402, 403, 101, 102, 201}));
}

TEST_F(ConversionsTest, ADamagedScoreFileLeavesForHome) {
    expectDamagedFileLeavesHome(kConversionsFixture, "Jsons/Conversions/Score.json", 9);
}

// The host is asked for its copy of the progress, or for its round, once the score and game data files have
// read and before the segments: a damaged score or game data file leaves it unasked, a damaged segment file
// does not.
TEST_F(ConversionsTest, TheHostIsAskedOnceTheGameDataHasRead) {
    struct Case {
        const char* file;
        bool multiplayer;
        size_t asked;
    };
    const std::vector<Case> cases{
        {"Jsons/Conversions/Score.json", false, 0},    {"Jsons/Conversions/Game_Data.json", false, 0},
        {"Jsons/Conversions/Segment.json", false, 1},  {"Jsons/Conversions/Score.json", true, 0},
        {"Jsons/Conversions/Game_Data.json", true, 0}, {"Jsons/Conversions/Segment.json", true, 1}};
    const auto broken = std::filesystem::temp_directory_path() / ("qb-con-order-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.multiplayer ? " two players" : " one player"));
        std::filesystem::remove_all(broken);
        std::filesystem::copy(kConversionsFixture, broken, std::filesystem::copy_options::recursive);
        eng::files::writeAtomic((broken / c.file).string(), "{");
        log.clear();
        open(broken.string());
        setting("IS_CONVERSION_FIRSTLAUNCH", true);
        startGame(9, c.multiplayer);
        seconds(1);
        EXPECT_EQ(calls(c.multiplayer ? "getCurrentRoundGameData" : "getUserTrackingData").size(), c.asked);
        EXPECT_EQ(calls("gotoHome").size(), 1u);
        EXPECT_TRUE(calls("onGameOver").empty());
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
        driver.reset();
    }
    std::filesystem::remove_all(broken);
}

// The rounds of a game as both players must have them: keys and questions (the order of the quantities is
// each device's own).
std::string conversionsQuestions() {
    auto* scene = dynamic_cast<CON_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<CON_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGamePlayMngr())
        return "";
    const CON_GamePlay* m = layer->getGamePlayMngr();
    std::string out;
    for (size_t r = 0; r < m->m_vecRoundKeys.size(); ++r)
        out += m->m_vecRoundKeys[r] + ":" + std::to_string(m->m_vecContentIds[r]) + " ";
    return out;
}

} // namespace gametest
