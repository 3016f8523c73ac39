// Catalogues, host colours, score keys and the named progress writers.

#include "progress/StatsManager.h"

#include "progress/ProgressDocuments.h"

#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Json.h"
#include "shell/Seams.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

using quibbet::progress::Document;
namespace progress = quibbet::progress;

// Null until the first getInstance call, and null again after the reset hook below has run.
StatsManager* StatsManager::m_PtrStatsManager = nullptr;

namespace {

// The launch appends the skills catalogue once more; the manager is made on that first use.
const bool kSeamFilled = (
    seams::parseSkillData = [] { StatsManager::getInstance()->parseSkillData(); }, true);

// A fresh start of the module in the same process reads the catalogues again.
const bool kResetRegistered = (seams::addResetHook([] {
                                   // Deleting a null pointer does nothing, so the hook may also
                                   // run before the manager was ever made.
                                   delete StatsManager::m_PtrStatsManager;
                                   // Without this the next getInstance would return the deleted
                                   // object; with it, a new manager is built and its constructor
                                   // reads both catalogues.
                                   StatsManager::m_PtrStatsManager = nullptr;
                               }),
                               true);

constexpr const char* kSkillsCatalogue = "Jsons/Quibbet/Skils/SKILLS.json";
constexpr const char* kGamesCatalogue = "Jsons/Quibbet/Games/GameData.json";

// The interface is looked up on each call and not kept, so no pointer to it is held here between
// calls.
InterfaceManager* hostInterface() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

// A catalogue, parsed, after its text has gone to the debug stream; a missing file reads as empty text.
json::Document readCatalogue(const char* name) {
    // Empty text is still handed to the parser, and the callers then decide by ok() whether there
    // is anything to read.
    const std::string text = eng::files::readPackaged(name).value_or("");
    json::Document doc(text);
    // The text is passed as an argument and not as the format, so percent signs inside the JSON
    // are printed as they are.
    eng::debugLog("'\n BUFFER = %s\n", text.c_str());
    return doc;
}

// Builds the settings key, for example "Score_Game_12" for prefix "Score_Game_" and game 12.
// Readers and writers of a score must use the same prefix and id to meet at the same entry.
std::string scoreKey(const char* prefix, int gameId) { return prefix + std::to_string(gameId); }

// Records are counted from 1; anything else is out of range.
template <class T> const T* record(const std::vector<eng::Ptr<T>>& list, int n) {
    // The lower bound is tested before the cast, since a negative number would turn into a huge
    // index. With nine records, 1 gives index 0, 9 gives index 8, and 0 or 10 gives null. The
    // pointer is borrowed from the list, so callers here use it at once and do not keep it.
    return n >= 1 && static_cast<size_t>(n) <= list.size() ? list[static_cast<size_t>(n - 1)].get() : nullptr;
}

// A value for skills 2 to 9, or the fall-back.
template <class T> T bySkill(int n, const std::array<T, 8>& values, T fallback) {
    // Skill 2 reads the first entry and skill 9 the eighth. Skill 1 takes the fall-back just like
    // a number out of range.
    return n >= 2 && n <= 9 ? values[static_cast<size_t>(n - 2)] : fallback;
}

} // namespace

StatsManager* StatsManager::getInstance() {
    // The constructor already reads the skills once. If the launch hook makes this first call, its
    // own parse then appends a second copy: nine skills give 18 records, and numbers 1 to 9 still
    // find the first copy.
    if (!m_PtrStatsManager)
        m_PtrStatsManager = new StatsManager(); // lives as long as the process
    return m_PtrStatsManager;
}

// The void casts count as uses of the two constants, which exist only for the registration done in
// their initialisers.
StatsManager::StatsManager() {
    (void)kSeamFilled;
    (void)kResetRegistered;
    parseSkillData();
    parseGameData();
}

// --- Catalogues -------------------------------------------------------------------------------------------

void StatsManager::parseSkillData() {
    const json::Document doc = readCatalogue(kSkillsCatalogue);
    // A catalogue that does not parse leaves both the record list and the total as they were.
    if (!doc.ok())
        return;
    const json::Value root = doc.root();
    // Without an integer here the global keeps its earlier value, and the loop below runs to that
    // value.
    if (root["Total Skills"].isInt()) {
        me_eiTotalSkills = root["Total Skills"].asInt();
        eng::debugLog("\n  TOTAL SKILLS =  %d\n", me_eiTotalSkills);
    }
    // The catalogue's keys are the numbers written as text, starting at "1". A total of 0 or less
    // appends nothing.
    for (int n = 1; n <= me_eiTotalSkills; ++n) {
        // A record is made for every number, even when its entry is absent, so that record n of
        // this pass stays at its place. If "3" is absent, a blank record holds index 2 and skill 4
        // is still found at index 3.
        auto skill = eng::make<QB_ThemeData>();
        const json::Value entry = root["Skills"][std::to_string(n)];
        if (entry.isObject()) {
            skill->m_strSkillName = entry["SKILL NAME"].asString();
            skill->m_strIconName = entry["ICON NAME"].asString();
            skill->m_vUnlockedGameIds = entry["UNLOCKED GAME IDS"].intList();
            skill->m_vLockedGameIds = entry["LOCKED GAME IDS"].intList();
            // The colours are kept as the integer lists of the catalogue; the FetchTheme methods
            // ask the record for an eng::Color3B when one is wanted.
            const json::Value theme = entry["THEME COLOR"];
            skill->m_vPrimaryColor = theme["PRIMARY COLOR"].intList();
            skill->m_vPrimaryEndColor = theme["PRIMARY END COLOR"].intList();
            skill->m_vDPrimaryColor = theme["DARK PRIMARY COLOR"].intList();
            skill->m_vLPrimaryColor = theme["LIGHT PRIMARY COLOR"].intList();
            skill->m_vTextIconColor = theme["TEXT ICONS"].intList();
            skill->m_vAccentColor = theme["ACCENT COLOR"].intList();
            skill->m_vPrimaryTextColor = theme["PRIMARY TEXT COLOR"].intList();
            skill->m_vSecondaryTextColor = theme["SECONDARY TEXT COLOR"].intList();
            skill->m_vDividerColor = theme["DIVIDER COLOR"].intList();
        }
        m_vSkills.push_back(skill);
    }
}

void StatsManager::parseGameData() {
    const json::Document doc = readCatalogue(kGamesCatalogue);
    if (!doc.ok())
        return;
    const json::Value root = doc.root();
    // The total is stored before the "GAMES" object is checked, so it can be set while no record
    // is added.
    if (root["Total Games"].isInt()) {
        me_eiTotalGames = root["Total Games"].asInt();
        eng::debugLog("\n  Total Games =  %d\n", me_eiTotalGames);
    }
    const json::Value games = root["GAMES"];
    // Here an absent object ends the parse with no records at all, whereas the skills parse would
    // append blank ones up to its total.
    if (!games.isObject())
        return;
    for (int n = 1; n <= me_eiTotalGames; ++n) {
        // As with the skills, a blank record fills the place of an absent entry, so the lookup by
        // game id does not shift.
        auto game = eng::make<QB_IConData>();
        const json::Value entry = games[std::to_string(n)];
        if (entry.isObject()) {
            game->m_iSkillNo = entry["SKILL NO"].asInt();
            game->m_strSkill = entry["SKILL"].asString();
            game->m_strName = entry["NAME"].asString();
            game->m_strIconName = entry["ICON NAME"].asString();
            // The game's number is its key in the catalogue and not a field of the entry. A blank
            // record keeps the default number it was made with.
            game->m_iGameNumber = n;
        }
        m_vGames.push_back(game);
    }
}

int StatsManager::fetchSkillId(int gameId) const {
    const QB_IConData* game = record(m_vGames, gameId);
    // The 1 stands in only when there is no record. For a blank record the skill number is
    // whatever the record was made with.
    return game ? game->m_iSkillNo : 1;
}

std::string StatsManager::fetchGameName(int gameId) const {
    const QB_IConData* game = record(m_vGames, gameId);
    return game ? game->m_strName : "";
}

std::string StatsManager::fetchIconName(int gameId) const {
    // Ids go through record(), so 0, negative ids and ids past the end give an empty name and
    // never reach the vector.
    const QB_IConData* game = record(m_vGames, gameId);
    return game ? game->m_strIconName : "";
}

std::string StatsManager::fetchSkillUnderGameName(int gameId) const {
    const QB_IConData* game = record(m_vGames, gameId);
    return game ? game->m_strSkill : "";
}

eng::Color3B StatsManager::FetchThemePrimaryColor(int skill) const {
    // Skill numbers are positions in m_vSkills, counted from 1. White is the answer when the
    // catalogue could not be read or the number is out of range, and the three colour lookups
    // below follow the same rule.
    const QB_ThemeData* s = record(m_vSkills, skill);
    return s ? s->_fetchPrimaryColor() : eng::Color3B::WHITE;
}

eng::Color3B StatsManager::FetchThemePrimaryEndColor(int skill) const {
    const QB_ThemeData* s = record(m_vSkills, skill);
    return s ? s->_fetchPrimaryEndColor() : eng::Color3B::WHITE;
}

eng::Color3B StatsManager::FetchThemeDPrimaryColor(int skill) const {
    const QB_ThemeData* s = record(m_vSkills, skill);
    return s ? s->_fetchDPrimaryColor() : eng::Color3B::WHITE;
}

eng::Color3B StatsManager::FetchThemeLPrimaryColor(int skill) const {
    const QB_ThemeData* s = record(m_vSkills, skill);
    return s ? s->_fetchLPrimaryColor() : eng::Color3B::WHITE;
}

std::string StatsManager::FetchThemeName(int skill) const {
    const QB_ThemeData* s = record(m_vSkills, skill);
    return s ? s->m_strSkillName : "";
}

std::vector<int> StatsManager::FetchUnLockedGameIdsArray(int skill) const {
    // The caller gets a vector of its own, empty for an unknown skill, so changing it does not
    // touch the record.
    const QB_ThemeData* s = record(m_vSkills, skill);
    return s ? s->getUnlockedGameIds() : std::vector<int>{};
}

std::vector<int> StatsManager::FetchLockedGameIdsArray(int skill) const {
    const QB_ThemeData* s = record(m_vSkills, skill);
    return s ? s->getlockedGameIds() : std::vector<int>{};
}

// --- Theme colours -----------------------------------------------------------------------------------------

eng::Color3B StatsManager::colorFromHostText(const std::string& text) {
    // Starts at zero in all three channels, which is what a group that is not there leaves behind.
    std::array<uint8_t, 3> channel{};
    // Groups start at offsets 0, 3 and 6, so "255128064" gives 255, 128 and 64; atoi reads
    // decimal, so leading zeros are harmless. The size test keeps substr from throwing on a short
    // text, and characters after the ninth are not read. A group such as "300" keeps its low eight
    // bits and gives 44.
    for (size_t i = 0; i < channel.size() && i * 3 < text.size(); ++i)
        channel[i] = static_cast<uint8_t>(std::atoi(text.substr(i * 3, 3).c_str()));
    return {channel[0], channel[1], channel[2]};
}

// This and the getters below ask the host and convert its text anew on every call. Only
// fetchGameColorUnderSkill stores the results.
eng::Color3B StatsManager::getThemePrimaryColor() { return colorFromHostText(hostInterface()->getColorPrimary()); }
eng::Color3B StatsManager::getThemePrimaryColorLight() {
    return colorFromHostText(hostInterface()->getColorPrimaryLight());
}
eng::Color3B StatsManager::getThemePrimaryColorDark() {
    return colorFromHostText(hostInterface()->getColorPrimaryDark());
}
eng::Color3B StatsManager::getRightAnsColor() { return colorFromHostText(hostInterface()->getRightAnsColor()); }
eng::Color3B StatsManager::getWrongAnsColor() { return colorFromHostText(hostInterface()->getWrongAnsColor()); }
eng::Color3B StatsManager::getWDSynonymColor() { return colorFromHostText(hostInterface()->getSynonymColor()); }
eng::Color3B StatsManager::getWDAntoNymColor() { return colorFromHostText(hostInterface()->getAntonymColor()); }
eng::Color3B StatsManager::getSQDescendingColor() { return colorFromHostText(hostInterface()->getDescendingColor()); }
eng::Color3B StatsManager::getSQAscendingColor() { return colorFromHostText(hostInterface()->getAscendingColor()); }

// Takes no skill: it stores what the host answers at this moment. The globals keep these values
// until the next call, so a change on the host's side shows only after calling it again.
void StatsManager::fetchGameColorUnderSkill() {
    me_eColorStartPagesPrim = getThemePrimaryColor();
    me_eColorStartPagesSecnd = getThemePrimaryColorLight();
    me_eColorStartPagesThrd = getThemePrimaryColorDark();
    me_eRightAnsColor = getRightAnsColor();
    me_eWrongAnsColor = getWrongAnsColor();
    me_eSynonymclr = getWDSynonymColor();
    me_eAntonymclr = getWDAntoNymColor();
    me_eSequenceDescendingColor = getSQDescendingColor();
    me_eSequenceAscendingColor = getSQAscendingColor();
}

// --- Scores ------------------------------------------------------------------------------------------------

void StatsManager::updateScoreForEachGame(int /*points*/, int total) {
    // The global me_eiGame chooses the entry, so it must hold the right game id before any of the
    // score methods is called.
    eng::settings::setInt(scoreKey("Score_Game_", me_eiGame), total);
    const std::string previous = scoreKey("Previous_Score_", me_eiGame);
    eng::debugLog("\n GAME STR = %s\n", previous.c_str());
    // Logs the old value, so it has to come before the line that overwrites the same key.
    eng::debugLog("\n EXISTING SCORE = %d\n", eng::settings::getInt(previous));
    eng::settings::setInt(previous, total);
}

void StatsManager::updateScoreForEachGame(int points) {
    // Only the running score changes here; the "Previous_Score_" entry is left alone. A stored 40
    // with 5 points becomes 45, and with -5 points it becomes 35, since the unsigned sum wraps
    // back to the right value.
    const std::string key = scoreKey("Score_Game_", me_eiGame);
    // Wraps like the platform's ints rather than overflowing.
    eng::settings::setInt(
        key, static_cast<int>(static_cast<unsigned>(eng::settings::getInt(key)) + static_cast<unsigned>(points)));
}

int StatsManager::fetchOverAllScoreOfTheGame() const {
    return eng::settings::getInt(scoreKey("Score_Game_", me_eiGame));
}

int StatsManager::getRefenceScore() const {
    const int score = fetchOverAllScoreOfTheGame();
    // Scores of 0 and -3 both give 39, while 1 is returned as it is. The substitute is not written
    // back to the settings.
    return score < 1 ? 39 : score;
}

int StatsManager::fetchDifficultyLevelsForEachGame() const { return progress::difficultyLevels(me_eiGame); }

// --- Fixed tables ------------------------------------------------------------------------------------------

eng::Color3B StatsManager::fetchBarColor(int skill) const {
    // Entry 0 belongs to skill 1, so skill 3 reads {228, 61, 44}. The table is fixed in the code
    // and does not follow the colours in the skills catalogue.
    static constexpr std::array<eng::Color3B, 9> kBars{{{64, 185, 158},
                                                        {50, 97, 168},
                                                        {228, 61, 44},
                                                        {136, 20, 126},
                                                        {175, 8, 23},
                                                        {248, 121, 123},
                                                        {117, 17, 171},
                                                        {101, 170, 83},
                                                        {137, 3, 161}}};
    // The fall-back is black here, while the catalogue colour lookups fall back to white.
    return skill >= 1 && skill <= 9 ? kBars[static_cast<size_t>(skill - 1)] : eng::Color3B::BLACK;
}

std::string StatsManager::fetchSkillName(int skill) const {
    // These names are independent of the catalogue: FetchThemeName gives the catalogue's name for
    // a skill, and a change there does not alter this table.
    static constexpr std::array<const char*, 9> kNames{"Focus",         "Number",          "Speed",
                                                       "Visual",        "Problem Solving", "Memory",
                                                       "MentalAgility", "Language",        "Logical Reasoning"};
    return skill >= 1 && skill <= 9 ? kNames[static_cast<size_t>(skill - 1)] : "";
}

int StatsManager::fetchSkillNumber(int skill) const {
    // Skill 2 gives 658 and skill 9 gives 777; skill 1 and anything outside the table give 352.
    return bySkill<int>(skill, {658, 700, 850, 100, 850, 850, 850, 777}, 352);
}

float StatsManager::fetchSkillPerformance(int skill) const {
    // The table holds thousandths, so skill 6 reads 550 and gives 0.55, and the fall-back gives
    // 0.352.
    return static_cast<float>(bySkill<int>(skill, {358, 500, 450, 100, 550, 350, 650, 754}, 352)) / 1000.0f;
}

int StatsManager::fetchTotalGamesUnderSkill(int /*skill*/) const { return 3; }

std::string StatsManager::fetchGameNameUnderSkill(int skill, int n) const {
    // The last name serves every n other than 1 and 2, including 0 and negative numbers, so no n
    // is rejected for these skills.
    if (skill >= 1 && skill <= 7)
        return n == 1 ? "Memory Sweep" : n == 2 ? "Spin Cycle" : "Memory Train";
    // Skill 8 has a name of its own for n = 3, and "Memory Train" moves on to 4 and every other
    // number.
    if (skill == 8)
        return n == 1 ? "Memory Sweep" : n == 2 ? "Word Builder" : n == 3 ? "Grow" : "Memory Train";
    // For skill 9 the first game is also the default: n = 1 and any n other than 2 or 3 give "Odd
    // One Out".
    if (skill == 9)
        return n == 2 ? "Number Series" : n == 3 ? "Analogy" : "Odd One Out";
    return "";
}

float StatsManager::fetchSkillProgressUnderSkill(int /*skill*/, int n) const {
    // The lookup goes by n and the skill plays no part: n = 1 gives the fall-back 892, n = 2 gives
    // 300 and n = 3 gives 700.
    return static_cast<float>(bySkill<int>(n, {300, 700, 500, 500, 500, 500, 500, 505}, 892));
}

int StatsManager::fetchNumberOfInstructionPages() const { return 0; }

// Only difficulty 1 gives 3; all other values, 0 and negative ones included, give 5.
int StatsManager::getTotalWordsForDifficultyLp(int difficulty) const { return difficulty == 1 ? 3 : 5; }

// --- Progress documents ------------------------------------------------------------------------------------

void StatsManager::InitializeDataForGro() { progress::writeFirstLaunch(Document::Grow, me_eiGame); }
// In these writers the Document constant is fixed by the method, while the game id comes from the
// global me_eiGame. The caller must therefore have set me_eiGame to the game that the method
// belongs to.
void StatsManager::InitializeDataForANg() { progress::writeFirstLaunch(Document::Anagrams, me_eiGame); }
void StatsManager::InitializeDataForDazoZuz() { progress::writeFirstLaunch(Document::DazoZuz, me_eiGame); }
void StatsManager::InitializeDataForSpelling() { progress::writeFirstLaunch(Document::Spelling, me_eiGame); }
void StatsManager::InitializeDataRizero() { progress::writeFirstLaunch(Document::Rizero, me_eiGame); }
// The updater that goes with this document is UpdateDataForLP.
void StatsManager::InitializeDataForSequence() { progress::writeFirstLaunch(Document::Sequence, me_eiGame); }
void StatsManager::InitializeDataForTileRecall() { progress::writeFirstLaunch(Document::TileRecall, me_eiGame); }
void StatsManager::InitializeDataForMemorySequence() {
    progress::writeFirstLaunch(Document::MemorySequence, me_eiGame);
}
// This document has no named updater in the class; the same holds for ImageVortex, ClockWise,
// ColorCraze, MissingPieces, WordFresh and OddOneOut.
void StatsManager::InitializeDataForZozarEvizi() { progress::writeFirstLaunch(Document::ZozarEvizi, me_eiGame); }
void StatsManager::InitializeDataVerbalOddOneOut() { progress::writeFirstLaunch(Document::VerbalOddOneOut, me_eiGame); }
void StatsManager::InitializeDataForSeriesCompletion() {
    progress::writeFirstLaunch(Document::SeriesCompletion, me_eiGame);
}
void StatsManager::InitializeDataForAnalogy() { progress::writeFirstLaunch(Document::Analogy, me_eiGame); }
void StatsManager::InitializeDataForIV() { progress::writeFirstLaunch(Document::ImageVortex, me_eiGame); }
void StatsManager::InitializeDataForSimpleMaths() { progress::writeFirstLaunch(Document::SimpleMaths, me_eiGame); }
// Conversions is updated with rows of lists, unlike the other documents with a named updater here,
// which take plain lists.
void StatsManager::InitializeDataForConversions() { progress::writeFirstLaunch(Document::Conversions, me_eiGame); }
void StatsManager::InitializeDataForLargest() { progress::writeFirstLaunch(Document::Largest, me_eiGame); }
void StatsManager::InitializeDataForMindTurn() { progress::writeFirstLaunch(Document::MindTurn, me_eiGame); }
void StatsManager::InitializeDataForBlockPyramid() { progress::writeFirstLaunch(Document::BlockPyramid, me_eiGame); }
void StatsManager::InitializeDataForRotatinGrids() { progress::writeFirstLaunch(Document::RotatingGrids, me_eiGame); }
void StatsManager::InitializeDataForClockWise() { progress::writeFirstLaunch(Document::ClockWise, me_eiGame); }
// Its counterpart is updateJsonForDorudUza, which writes the same ZuvaraZud document under another
// name.
void StatsManager::InitializeDataZuvaraZud() { progress::writeFirstLaunch(Document::ZuvaraZud, me_eiGame); }
void StatsManager::InitializeDataForNumberSeries() { progress::writeFirstLaunch(Document::NumberSeries, me_eiGame); }
void StatsManager::InitializeDataSizeCount() { progress::writeFirstLaunch(Document::SizeCount, me_eiGame); }
void StatsManager::InitializeDataTapTheSign() { progress::writeFirstLaunch(Document::TapTheSign, me_eiGame); }
void StatsManager::InitializeDataForColorCrazy() { progress::writeFirstLaunch(Document::ColorCraze, me_eiGame); }
void StatsManager::InitializeDataForMissingPieces() { progress::writeFirstLaunch(Document::MissingPieces, me_eiGame); }
void StatsManager::InitializeDataForNonVerbalSeries() {
    progress::writeFirstLaunch(Document::NonVerbalSeries, me_eiGame);
}
void StatsManager::InitializeDataForWRf() { progress::writeFirstLaunch(Document::WordFresh, me_eiGame); }
void StatsManager::InitializeDataForOddoneOut() { progress::writeFirstLaunch(Document::OddOneOut, me_eiGame); }

// The place of a list in the braces is its index in the document. All four parameters have the
// same type, so the compiler does not notice two that are swapped, and the counts would land where
// the contents belong.
void StatsManager::UpdateDataForGro(List a, List b, List c, List d) {
    progress::writeUpdate(Document::Grow, me_eiGame, {std::move(a), std::move(b), std::move(c), std::move(d)});
}
void StatsManager::UpdateDataForANg(List letters, List counts) {
    progress::writeUpdate(Document::Anagrams, me_eiGame, {std::move(letters), std::move(counts)});
}
void StatsManager::UpdateDataForDazoZuz(List a, List b, List c, List d) {
    progress::writeUpdate(Document::DazoZuz, me_eiGame, {std::move(a), std::move(b), std::move(c), std::move(d)});
}
void StatsManager::UpdateDataForSpelling(List content, List count) {
    progress::writeUpdate(Document::Spelling, me_eiGame, {std::move(content), std::move(count)});
}
void StatsManager::updateJsonForRizero(List content, List count) {
    progress::writeUpdate(Document::Rizero, me_eiGame, {std::move(content), std::move(count)});
}
void StatsManager::updateJsonForTileRecall(List content, List count) {
    progress::writeUpdate(Document::TileRecall, me_eiGame, {std::move(content), std::move(count)});
}
// The lists go in pairs: verbal and its count are lists 0 and 1, non-verbal and its count are
// lists 2 and 3. The two updaters that follow use the same layout.
void StatsManager::updateJsonForVerbalOddOneOut(List a, List b, List c, List d) {
    progress::writeUpdate(Document::VerbalOddOneOut, me_eiGame,
                          {std::move(a), std::move(b), std::move(c), std::move(d)});
}
void StatsManager::updateJsonForSeriesCompletion(List a, List b, List c, List d) {
    progress::writeUpdate(Document::SeriesCompletion, me_eiGame,
                          {std::move(a), std::move(b), std::move(c), std::move(d)});
}
void StatsManager::updateJsonForAnalogy(List a, List b, List c, List d) {
    progress::writeUpdate(Document::Analogy, me_eiGame, {std::move(a), std::move(b), std::move(c), std::move(d)});
}
void StatsManager::UpdateDataForLP(const List& data) {
    // The cast makes the argument match %lu, because size_t is not unsigned long on every
    // platform.
    eng::debugLog("\n  ARRAY = %lu\n", static_cast<unsigned long>(data.size()));
    // The braces wrap the single list into a list of lists; the caller's vector is only read and
    // stays as it was.
    progress::writeUpdate(Document::Sequence, me_eiGame, {data});
}
void StatsManager::UpdateDataForMemorySequences(List data) {
    progress::writeUpdate(Document::MemorySequence, me_eiGame, {std::move(data)});
}
// Each operation takes two neighbouring lists, content before count: addition 0 and 1, subtraction
// 2 and 3, multiplication 4 and 5, division 6 and 7.
void StatsManager::updateJsonForSimpleMaths(List a, List b, List c, List d, List e, List f, List g, List h) {
    progress::writeUpdate(Document::SimpleMaths, me_eiGame,
                          {std::move(a), std::move(b), std::move(c), std::move(d), std::move(e), std::move(f),
                           std::move(g), std::move(h)});
}
void StatsManager::updateJsonForConversions(std::vector<List> content, std::vector<List> count) {
    // RowLists is spelled out to pick the form of writeUpdate for rows. Each argument becomes one
    // list of the document, and its inner vectors are that list's rows.
    progress::writeUpdate(Document::Conversions, me_eiGame, progress::RowLists{std::move(content), std::move(count)});
}
void StatsManager::updateJsonForLargest(List content, List counts) {
    progress::writeUpdate(Document::Largest, me_eiGame, {std::move(content), std::move(counts)});
}
void StatsManager::updateJsonForMindTurn(List content, List count) {
    progress::writeUpdate(Document::MindTurn, me_eiGame, {std::move(content), std::move(count)});
}
void StatsManager::updateJsonForBlockPyramid(List content, List counts) {
    progress::writeUpdate(Document::BlockPyramid, me_eiGame, {std::move(content), std::move(counts)});
}
void StatsManager::updateJsonForRotatingGrids(List content, List count) {
    progress::writeUpdate(Document::RotatingGrids, me_eiGame, {std::move(content), std::move(count)});
}
// Writes the document that InitializeDataZuvaraZud creates, so the two must keep naming the same
// Document constant.
void StatsManager::updateJsonForDorudUza(List content, List count) {
    progress::writeUpdate(Document::ZuvaraZud, me_eiGame, {std::move(content), std::move(count)});
}
// Three separate lists of equal standing, with no count list among them; SizeCount below is laid
// out the same way.
void StatsManager::UpdateDataForNumberSeries(List a, List b, List c) {
    progress::writeUpdate(Document::NumberSeries, me_eiGame, {std::move(a), std::move(b), std::move(c)});
}
void StatsManager::UpdateDataSizeCount(List a, List b, List c) {
    progress::writeUpdate(Document::SizeCount, me_eiGame, {std::move(a), std::move(b), std::move(c)});
}
// One list per operation, in the order addition, subtraction, multiplication, division. Unlike
// updateJsonForSimpleMaths, there are no counts in between.
void StatsManager::UpdateDataTapTheSign(List a, List b, List c, List d) {
    progress::writeUpdate(Document::TapTheSign, me_eiGame, {std::move(a), std::move(b), std::move(c), std::move(d)});
}
void StatsManager::UpdateDataForNVS(List content) {
    progress::writeUpdate(Document::NonVerbalSeries, me_eiGame, {std::move(content)});
}
