// The catalogues (fixture ones and the shipped ones), host colours, score keys and the level table.

#include "progress/ProgressFixture.h"

#include "progress/StatsManager.h"

#include <set>

namespace {

// A manager of its own for one test, made from whatever catalogues the search folders hold then.
class FreshStats {
public:
    // Remembers the shared instance pointer and both totals, then clears them, so that
    // getInstance() finds no manager and builds one from the current catalogues. The totals are
    // zeroed as well because a catalogue that can't be read leaves them alone, and the tests
    // expect 0 then.
    FreshStats() : saved_(StatsManager::m_PtrStatsManager), skills_(me_eiTotalSkills), games_(me_eiTotalGames) {
        StatsManager::m_PtrStatsManager = nullptr;
        me_eiTotalSkills = 0;
        me_eiTotalGames = 0;
        stats_ = StatsManager::getInstance();
    }
    // Deletes the private manager before putting back the saved pointer and totals. Two of these
    // in one scope work because C++ destroys them in reverse order: the later one restores the
    // earlier one's pointer, and that one then restores the original.
    ~FreshStats() {
        delete stats_;
        StatsManager::m_PtrStatsManager = saved_;
        me_eiTotalSkills = skills_;
        me_eiTotalGames = games_;
    }
    StatsManager* operator->() const { return stats_; }

private:
    // The manager that was current before, or null; it is only put back and never deleted here.
    StatsManager* saved_;
    StatsManager* stats_ = nullptr;
    int skills_, games_;
};

constexpr const char* kSkills = "Jsons/Quibbet/Skils/SKILLS.json";
constexpr const char* kGames = "Jsons/Quibbet/Games/GameData.json";

using StatsManagerTest = ProgressTest;

} // namespace

// Both catalogues announce more entries than they hold: skill 4 and game 2 are missing. Each still
// gets a record, so the record of number n stays at index n - 1.
TEST_F(StatsManagerTest, CataloguesGiveOneRecordPerNumberWithEmptyFieldsWhereAnEntryIsMissing) {
    package(kSkills, R"({"Total Skills": 4, "Skills": {
        "1": {"SKILL NAME": "Focus", "ICON NAME": "f.png", "UNLOCKED GAME IDS": [15, 16], "LOCKED GAME IDS": [23],
              "THEME COLOR": {"PRIMARY COLOR": [0, 121, 107], "DARK PRIMARY COLOR": [1, 2, 3, 4],
                              "LIGHT PRIMARY COLOR": [300]}},
        "2": {"SKILL NAME": "Number"},
        "3": {"SKILL NAME": "Speed"}}})");
    package(kGames, R"({"Total Games": 3, "GAMES": {
        "1": {"SKILL NO": 8, "SKILL": "Language", "NAME": "Grow", "ICON NAME": "g.png"},
        "3": {"SKILL NO": 8, "NAME": "DazoZuz"}}})");
    // Built only after both package() calls, because the catalogues are read while the manager is
    // being made.
    FreshStats stats;

    EXPECT_EQ(me_eiTotalSkills, 4);
    ASSERT_EQ(stats->skills().size(), 4u);
    EXPECT_EQ(stats->FetchThemeName(1), "Focus");
    EXPECT_EQ(stats->FetchUnLockedGameIdsArray(1), (std::vector<int>{15, 16}));
    EXPECT_EQ(stats->FetchLockedGameIdsArray(1), (std::vector<int>{23}));
    EXPECT_EQ(stats->FetchThemePrimaryColor(1), (eng::Color3B{0, 121, 107}));
    // Only the first three elements make the colour; the fourth one, 4, is dropped.
    EXPECT_EQ(stats->FetchThemeDPrimaryColor(1), (eng::Color3B{1, 2, 3}));
    // Channels are bytes, so 300 wraps to 300 - 256 = 44, and the two channels missing from the
    // list become 0.
    EXPECT_EQ(stats->FetchThemeLPrimaryColor(1), (eng::Color3B{44, 0, 0}));
    EXPECT_EQ(stats->FetchThemePrimaryEndColor(1), eng::Color3B::BLACK) << "an empty list is black";
    EXPECT_EQ(stats->FetchThemeName(4), "");
    // Index 3 is skill 4, which has no entry: the record exists, but its colour list is empty.
    EXPECT_TRUE(stats->skills()[3]->m_vPrimaryColor.empty());
    // A number with no record at all gives white, while a record with an empty list gives black.
    // The valid numbers here are 1 to 4, so 0 and 5 lie just outside.
    for (int outside : {0, 5})
        EXPECT_EQ(stats->FetchThemePrimaryColor(outside), eng::Color3B::WHITE) << outside;

    EXPECT_EQ(me_eiTotalGames, 3);
    ASSERT_EQ(stats->games().size(), 3u);
    EXPECT_EQ(stats->fetchGameName(1), "Grow");
    EXPECT_EQ(stats->fetchIconName(1), "g.png");
    EXPECT_EQ(stats->fetchSkillUnderGameName(1), "Language");
    EXPECT_EQ(stats->fetchSkillId(3), 8);
    // Game 3 sits at index 2 even though game 2 has no entry; without the filler record every
    // later lookup would shift by one.
    EXPECT_EQ(stats->games()[2]->m_iGameNumber, 3);
    EXPECT_EQ(stats->fetchSkillId(2), 0) << "an empty record has skill 0";
    EXPECT_EQ(stats->games()[1]->m_iGameNumber, 0);
    // Outside numbers fall back to skill 1, unlike the gap at number 2, which answers 0. Callers
    // can't tell an outside number from a real game of skill 1.
    for (int outside : {0, 4}) {
        EXPECT_EQ(stats->fetchSkillId(outside), 1) << outside;
        EXPECT_EQ(stats->fetchGameName(outside), "") << outside;
    }

    // A second reading appends a second copy; lookups still read the first.
    package(kSkills, R"({"Total Skills": 1, "Skills": {"1": {"SKILL NAME": "Other"}}})");
    // The four old records stay and one is added, which makes five. Number 1 is still index 0, so
    // it reads "Focus" and not "Other".
    stats->parseSkillData();
    EXPECT_EQ(stats->skills().size(), 5u);
    EXPECT_EQ(stats->FetchThemeName(1), "Focus");
}

// A value of the wrong type is never converted: it counts as absent, and its entry still takes up
// a record so that the numbering holds.
TEST_F(StatsManagerTest, MembersOfTheWrongTypeReadAsMissing) {
    package(kSkills, R"({"Total Skills": 2, "Skills": {
        "1": {"SKILL NAME": 7, "ICON NAME": ["x"], "UNLOCKED GAME IDS": "15,16", "THEME COLOR": [1, 2, 3]},
        "2": ["SKILL NAME", "Number"]}})");
    package(kGames, R"({"Total Games": 2, "GAMES": {"1": {"SKILL NO": "9", "NAME": 33}, "2": 5}})");
    FreshStats stats;
    ASSERT_EQ(stats->skills().size(), 2u);
    EXPECT_EQ(stats->FetchThemeName(1), "");
    EXPECT_EQ(stats->skills()[0]->m_strIconName, "");
    EXPECT_TRUE(stats->FetchUnLockedGameIdsArray(1).empty());
    // The record exists but its theme is an array instead of an object, so no list is found and
    // the colour is black, not the white of an unknown number.
    EXPECT_EQ(stats->FetchThemePrimaryColor(1), eng::Color3B::BLACK);
    ASSERT_EQ(stats->games().size(), 2u);
    // The text "9" is not turned into the number 9; the field keeps its 0.
    EXPECT_EQ(stats->fetchSkillId(1), 0);
    EXPECT_EQ(stats->fetchGameName(1), "");
    EXPECT_EQ(stats->games()[1]->m_iGameNumber, 0);

    // Totals of the wrong type, or a games member that is no object, add nothing.
    package(kSkills, R"({"Total Skills": "2", "Skills": {"1": {"SKILL NAME": "Focus"}}})");
    package(kGames, R"({"Total Games": 2, "GAMES": [{"NAME": "Grow"}]})");
    // This second manager becomes the shared one while the first is still alive. From here the
    // global totals describe the second.
    FreshStats again;
    EXPECT_TRUE(again->skills().empty());
    // The total is the text "2", so it is not taken over and the 0 set by FreshStats remains.
    EXPECT_EQ(me_eiTotalSkills, 0);
    EXPECT_TRUE(again->games().empty());
    // The total is stored even though no record was added. The total and the size of games() can
    // therefore differ, and the total alone is no bound for indexing.
    EXPECT_EQ(me_eiTotalGames, 2);
}

// One catalogue is cut off in the middle of its object and the other does not exist; the Games
// folder holds only a file of another name.
TEST_F(StatsManagerTest, MissingOrDamagedCataloguesAddNothing) {
    package(kSkills, R"({"Total Skills": 2, "Skills": {)");
    package("Jsons/Quibbet/Games/elsewhere.json", "{}");
    // Restricts the search to the test's own folder, so that a catalogue from another search
    // folder can't stand in for the missing one.
    eng::files::setSearchPaths({packaged.path()});
    // The captured error text is dropped; only the state of the manager matters here.
    testsupport::stderrOf([] {
        FreshStats stats;
        EXPECT_TRUE(stats->skills().empty());
        EXPECT_TRUE(stats->games().empty());
        EXPECT_EQ(me_eiTotalSkills, 0);
        EXPECT_EQ(me_eiTotalGames, 0);
        // With no records every number is an outside one, so even 33, a real id in the shipped
        // catalogue, gives the fallback skill 1.
        EXPECT_EQ(stats->fetchSkillId(33), 1);
    });
}

// Nothing is packaged here, so the manager reads the shipped catalogues. The two must agree in
// both directions: the skill lists the game, and the game names the skill.
TEST_F(StatsManagerTest, ShippedCataloguesPlaceEveryGameUnderItsSkill) {
    FreshStats stats;
    // Skill number to the ids of its games, in catalogue order, since the lists are compared as
    // vectors. Together they hold 25 of the 36 ids; skills 3, 5 and 7 are not in the table.
    const std::map<int, std::vector<int>> bySkill{
        {1, {15, 16, 23}},        {2, {7, 8, 9}},       {4, {17, 18, 22, 24}},
        {6, {6, 11, 13, 14, 21}}, {8, {1, 2, 3, 4, 5}}, {9, {31, 32, 33, 35, 36}},
    };
    EXPECT_EQ(me_eiTotalGames, 36);
    EXPECT_EQ(stats->games().size(), 36u);
    std::set<int> placed;
    for (const auto& [skill, ids] : bySkill) {
        EXPECT_EQ(stats->FetchUnLockedGameIdsArray(skill), ids) << skill;
        // The skill's name is reached by two lookups, and they must give the same text.
        EXPECT_EQ(stats->FetchThemeName(skill), stats->fetchSkillName(skill)) << skill;
        for (int id : ids) {
            EXPECT_EQ(stats->fetchSkillId(id), skill) << id;
            EXPECT_EQ(stats->fetchSkillUnderGameName(id), stats->FetchThemeName(skill)) << id;
            EXPECT_NE(stats->fetchGameName(id), "") << id;
            placed.insert(id);
        }
    }
    // The 11 ids not placed above, such as 10, 12 and 25 to 30, must be nameless. A game added to
    // the catalogue without a place in the table fails here.
    for (int id = 1; id <= 36; ++id)
        if (!placed.contains(id)) {
            EXPECT_EQ(stats->fetchGameName(id), "") << "no game has id " << id;
        }
    // Every shipped skill has to fill all nine colour lists with exactly three channels, since a
    // shorter list would silently read its missing channels as 0.
    for (const auto& skill : stats->skills())
        for (const auto& colour : {skill->m_vPrimaryColor, skill->m_vPrimaryEndColor, skill->m_vDPrimaryColor,
                                   skill->m_vLPrimaryColor, skill->m_vTextIconColor, skill->m_vAccentColor,
                                   skill->m_vPrimaryTextColor, skill->m_vSecondaryTextColor, skill->m_vDividerColor})
            EXPECT_EQ(colour.size(), 3u) << skill->m_strSkillName;
}

// The text is cut every three characters and each piece is read as a leading number. "25512" gives
// "255" and "12", so 255, 12, 0; "ab1012" gives "ab1", which reads as 0, and "012", which is 12.
// In " 1 2 3" the pieces are " 1 " and "2 3", hence 1, 2, 0. A fourth piece is ignored, and 300
// wraps to 44.
TEST_F(StatsManagerTest, HostColourTextsAreCutIntoThreeDigitGroups) {
    const struct {
        const char* text;
        eng::Color3B colour;
    } cases[] = {
        {"033150229", {33, 150, 229}},
        {"255", {255, 0, 0}},
        {"25512", {255, 12, 0}},
        {"25525525", {255, 255, 25}},
        {"255255255255", {255, 255, 255}},
        {"300000000", {44, 0, 0}},
        {"", {0, 0, 0}},
        {"ab1012", {0, 12, 0}},
        {" 1 2 3", {1, 2, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatsManager::colorFromHostText(c.text), c.colour) << '"' << c.text << '"';
}

// The table pairs each host method with the global it fills, in the order in which the host must
// be asked.
TEST_F(StatsManagerTest, ThemeColoursAreAskedInOrderAndFillTheirGlobals) {
    const struct {
        const char* method;
        eng::Color3B* global;
    } order[] = {
        {"getColorPrimary", &me_eColorStartPagesPrim},
        {"getColorPrimaryLight", &me_eColorStartPagesSecnd},
        {"getColorPrimaryDark", &me_eColorStartPagesThrd},
        {"getRightAnsColor", &me_eRightAnsColor},
        {"getWrongAnsColor", &me_eWrongAnsColor},
        {"getSynonymColor", &me_eSynonymclr},
        {"getAntonymColor", &me_eAntonymclr},
        {"getDescendingColor", &me_eSequenceDescendingColor},
        {"getAscendingColor", &me_eSequenceAscendingColor},
    };
    std::vector<std::string> expected;
    for (size_t i = 0; i < std::size(order); ++i) {
        // Gives each method a colour of its own, so that a swapped global shows up: i = 0 makes
        // "001100200", which is 1, 100, 200. The two zeros suit a one-digit number only; a tenth
        // row would give ten characters and move the cuts.
        host.colours[order[i].method] = "00" + std::to_string(i + 1) + "100200";
        expected.push_back(order[i].method);
    }
    host.colours["getColorPrimary"] = ""; // an empty answer is black
    StatsManager::getInstance()->fetchGameColorUnderSkill();
    EXPECT_EQ(host.asked, expected);
    EXPECT_EQ(me_eColorStartPagesPrim, eng::Color3B::BLACK);
    // Starts at 1 because the first answer was replaced by an empty one and has been checked
    // already.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_EQ(*order[i].global, (eng::Color3B{uint8_t(i + 1), 100, 200})) << order[i].method;
}

TEST_F(StatsManagerTest, ScoreKeysHoldTheRunningTotalOfTheCurrentGame) {
    StatsManager& stats = *StatsManager::getInstance();
    // The current game selects the setting keys; every score call below works on those ending in
    // 33.
    me_eiGame = 33;
    EXPECT_EQ(stats.getRefenceScore(), 39) << "no score yet";
    eng::settings::setInt("Previous_Score_33", 80);
    // The second argument becomes the new total: the result is 120, with neither the 5 nor the
    // earlier 80 added.
    const std::string out = testsupport::debugOf([&] { stats.updateScoreForEachGame(5, 120); });
    EXPECT_EQ(eng::settings::getInt("Score_Game_33"), 120);
    EXPECT_EQ(eng::settings::getInt("Previous_Score_33"), 120);
    EXPECT_NE(out.find("\n GAME STR = Previous_Score_33\n"), std::string::npos) << out;
    // The 80 in the output shows that the old value is read before it is overwritten.
    EXPECT_NE(out.find("\n EXISTING SCORE = 80\n"), std::string::npos) << out;
    // Without a second argument the points are added to the stored total: 120 + 7 = 127.
    stats.updateScoreForEachGame(7);
    EXPECT_EQ(stats.fetchOverAllScoreOfTheGame(), 127);
    EXPECT_EQ(stats.getRefenceScore(), 127);
    // The score of a neighbouring game must not be created by the way.
    EXPECT_FALSE(eng::settings::has("Score_Game_32"));
}

// The count depends on the global current game, not on an argument. Ids outside 1 to 36 give 0,
// and so does 24, which is a real game, so callers must be ready for a count of 0.
TEST_F(StatsManagerTest, LevelCountsByGameId) {
    const std::pair<int, int> cases[] = {{32, 50}, {23, 22}, {24, 0}, {0, 0},  {37, 0},  {-1, 0},
                                         {31, 30}, {33, 30}, {7, 20}, {9, 15}, {16, 11}, {36, 10}};
    for (auto [id, levels] : cases) {
        me_eiGame = id;
        EXPECT_EQ(StatsManager::getInstance()->fetchDifficultyLevelsForEachGame(), levels) << id;
    }
}
