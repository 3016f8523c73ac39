// The host's request for a two-player round of every game, on the shipped content, for a player at the bottom
// and one at the top of the skill tables: each answer is a round document of the game's own shape, and two
// devices that are handed it get the same questions.

#include "games/kit/GameFixture.h"
#include "games/kit/GameRows.h"

#include <map>
#include <set>

namespace gametest {
namespace {

struct Reference {
    const char* score; // the host's text
    int skill;         // the skill level it falls in, in every game's skill table
};
constexpr Reference kReferences[] = {{"0", 1}, {"99999", 10}};

// The members of each game's round document, in writing order.
const std::map<int, std::vector<std::string>> kShapes{
    {1, {"DifId", "Lettersize", "2L", "3L"}},
    {2, {"ContentData"}},
    {3, {"Index_Num", "SEG_NO"}},
    {4, {"SegId", "ContentData"}},
    {5, {"SegId", "Cid"}},
    {6, {"segment_Index", "Switch_State", "m_iRangeData_Array"}},
    {7, {"SegId", "DifIndex", "Cid"}},
    {8, {"SEG_NO", "Index_no", "Options"}},
    {9, {"DiffId", "C_ID"}},
    {11, {"SetID", "C_IN", "C_ID"}},
    {13, {"Cont_Set_Index", "m_Random_Data_Array"}},
    {14, {"SetId"}},
    {15, {"SegId"}},
    {16, {"SetId", "C_ID"}},
    {17, {"SetsID", "INDEX"}},
    {18, {"SetId", "C_ID"}},
    {21, {"ContentSet_GroupIndex", "ContentIds"}},
    {22, {"SetId", "Cid"}},
    {23, {"Used_Images_set", "2ImageSet", "3ImageSet", "4ImageSet"}},
    {24, {"t_sets"}},
    {31, {"SegId", "Cid"}},
    {32, {"SegId", "Cid"}},
    {33, {"SegId", "Cid"}},
};
// The games whose creator picks a segment from the player's reference score.
const std::set<int> kBySkill{1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 32, 33};

class ShippedRoundsTest : public GameTest, public ::testing::WithParamInterface<GameRow> {
protected:
    /// The round the host gets for a player of `score`, on a device that has played the game before.
    std::string request(const Reference& r) {
        open("", 5);
        host("getGameAttemptNumber", "3");
        send(R"({"do":"launch"})");
        auto reply = send(R"({"do":"retrieveMultiplayerGameData","game":)" + std::to_string(GetParam().id) +
                          R"(,"text":")" + r.score + "\"}");
        if (kBySkill.count(GetParam().id)) {
            auto skill = send(R"({"do":"setting","key":"SKILL_NO"})");
            EXPECT_TRUE(skill["value"].IsInt() && skill["value"].GetInt() == r.skill);
        }
        return reply.HasMember("result") && reply["result"].IsString() ? reply["result"].GetString() : "";
    }
    /// What a fresh device, with its own random draws and its own player, plays from `round`.
    std::string play(const std::string& round, uint32_t seed, const Reference& player) {
        driver.reset();
        log.clear();
        open("", seed);
        host("getGameAttemptNumber", "5");
        host("getAverageScore", player.score);
        host("getCurrentRoundGameData", round);
        startGame(GetParam().id, true);
        EXPECT_EQ(state(), 1);
        // It plays the round it was handed and composes none of its own.
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
        return GetParam().questions();
    }
};

void expectShape(const std::string& round, const std::vector<std::string>& keys) {
    rapidjson::Document d;
    d.Parse(round.c_str());
    ASSERT_FALSE(d.HasParseError()) << round;
    ASSERT_TRUE(d.IsObject()) << round;
    std::vector<std::string> names;
    size_t entries = 0;
    for (const auto& m : d.GetObject()) {
        names.emplace_back(m.name.GetString());
        ASSERT_TRUE(m.value.IsArray()) << m.name.GetString();
        entries += m.value.Size();
    }
    EXPECT_EQ(names, keys) << round;
    EXPECT_GT(entries, 0u) << round;
    EXPECT_EQ(round.find_first_of(" \n"), std::string::npos) << round; // compact
}

TEST_P(ShippedRoundsTest, EachSkillGetsARoundThatTwoDevicesPlayAlike) {
    const int id = GetParam().id;
    ASSERT_TRUE(kShapes.count(id)) << id;
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(std::string("reference score ") + r.score);
        const std::string round = request(r);
        ASSERT_NO_FATAL_FAILURE(expectShape(round, kShapes.at(id)));
        // Two players far apart in skill: whatever a game took from its own player instead of the round
        // would differ.
        const std::string first = play(round, 11, kReferences[0]);
        const std::string second = play(round, 12, kReferences[1]);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, second) << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ShippedRoundsTest, ::testing::ValuesIn(gameRows()),
                         [](const auto& info) { return "Game" + std::to_string(info.param.id); });

} // namespace
} // namespace gametest
