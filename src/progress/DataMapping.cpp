// Difficulty segments from a game's skill table.

#include "progress/DataMapping.h"

#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Json.h"
#include "shell/Seams.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <sstream>
#include <utility>
#include <vector>

// Turns a game id and a score text into a segment number. The id selects a packaged JSON table,
// and the host's attempt count then decides the route: attempt 0 looks up the start level by name,
// later attempts walk the levels by position and compare score ranges. Either route draws a random
// segment from the level found, and falls back to the table's last level, then to 1, when it has
// none. The routes also write SKILL_NO as a side effect, and the single instance remembers the
// last table path, so earlier calls can influence later ones.
DataMapping* DataMapping::m_PtrDataMapping = nullptr;

namespace {

// One row lets several ids share a table, as 12 and 14 do. The path points at a string literal, so
// nothing has to free it.
struct SkillTablePath {
    std::vector<int> ids;
    const char* path;
};

// Skill tables by game id, with the packaged names as they stand.
const std::vector<SkillTablePath> kPaths{
    {{1}, "Jsons/Grow/SkillTableNew.json"},
    {{2}, "Jsons/Anagrams/SkillTableNew.json"},
    {{3}, "Jsons/DazoZuz/SkillTable.json"},
    {{4}, "Jsons/Spelling/SkillTableNew.json"},
    {{5}, "Jsons/WordClass/WC_SkillTable.json"},
    {{6}, "Jsons/Sequence/SkillTableNew.json"},
    {{7}, "Jsons/SimpleMaths/SkillTableNew.json"},
    {{8}, "Jsons/Largest/SkillTable.json"},
    {{9}, "Jsons/Conversions/SkillTable.json"},
    {{11}, "Jsons/TileRecall/SkillTable.json"},
    {{12, 14, 23, 26, 27, 28, 34}, "Jsons/Grow/SkillTable.json"},
    {{13}, "Jsons/MemorySequence/SkillTableNew.json"},
    {{15}, "Jsons/VuzovediRuve/TH_SkillJSON.json"},
    {{16}, "Jsons/ZuvaraZud/SkillTableNew.json"},
    {{17}, "Jsons/BlockPyramid/SkillTable.json"},
    {{18}, "Jsons/MindTurn/SkillTable.json"},
    {{22}, "Jsons/RotatingGrids/SkillTable.json"},
    {{31, 36}, "Jsons/VerbalOddOneOut/SkillTableNew.json"},
    {{32, 35}, "Jsons/SeriesCompletion/SkillTableNew.json"},
    {{33}, "Jsons/VerbalAnology/SkillTable.json"},
};

// The integer elements of "Segments"; anything else in the list reads as missing.
std::vector<int> segmentsOf(const json::Value& level) {
    // A list such as [1, "x", 3] yields 1 and 3. When "Segments" is not an array the loop body
    // never runs and the result is empty, which callers must test for.
    std::vector<int> out;
    const json::Value segments = level["Segments"];
    for (size_t i = 0; i < segments.size() && segments.isArray(); ++i)
        if (segments[i].isInt())
            out.push_back(segments[i].asInt());
    return out;
}

// The list must not be empty, since its size is the divisor; the callers check that first. With
// four segments a random 10 gives index 2, and a segment listed twice is twice as likely to be
// drawn.
int randomElement(const std::vector<int>& segments) {
    const uint32_t index = eng::random::next32() % static_cast<uint32_t>(segments.size());
    eng::debugLog("\n _rand = %d\n", static_cast<int>(index));
    return segments[index];
}

// The last level of the table serves when nothing else does; without segments there, segment 1.
int fallBack(const std::vector<std::pair<std::string, json::Value>>& members) {
    // Leaves SKILL_NO alone, so the stored level can differ from the level whose segment is served
    // here.
    if (!members.empty() && members.back().second.isObject()) {
        const std::vector<int> segments = segmentsOf(members.back().second);
        if (!segments.empty())
            return randomElement(segments);
    }
    return 1;
}

void setSkillNo(int level) { eng::settings::setInt("SKILL_NO", level); }

// A fresh start of the module in the same process has chosen no table yet.
const bool kResetRegistered = (seams::addResetHook([] {
                                   if (DataMapping::m_PtrDataMapping)
                                       DataMapping::m_PtrDataMapping->release();
                                   // Clearing the pointer makes the next getInstance build a new
                                   // object with an empty path. A pointer obtained before a reset
                                   // must not be used after it.
                                   DataMapping::m_PtrDataMapping = nullptr;
                               }),
                               true);

} // namespace

DataMapping* DataMapping::getInstance() {
    if (!m_PtrDataMapping) {
        (void)kResetRegistered;
        m_PtrDataMapping = new DataMapping();
        m_PtrDataMapping->retain(); // the one reference, held for the life of the process
    }
    return m_PtrDataMapping;
}

int DataMapping::fetchTheSegment() {
    return fetchTheSegment(me_eiGame,
                           InterfaceManagerInstance::getInstance()->getInterfaceManager()->getAverageScore());
}

int DataMapping::fetchTheSegment(int gameId, const std::string& scoreText) {
    const int64_t attempt = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getGameAttemptNumber();
    const std::string path = getGamePath(gameId);
    const int ref = roundoff(scoreText);

    // The path is empty only if no id with a table has been asked for yet. An unreadable file
    // becomes empty text, fails the check below and gives segment 1 with SKILL_NO untouched.
    const std::string text = path.empty() ? "" : eng::files::readPackaged(path).value_or("");
    const json::Document table(text);
    if (!table.ok())
        return 1;
    const auto members = table.root().members();

    if (attempt == 0) {
        int start = 1;
        if (table["StartSkill"].isInt()) {
            start = table["StartSkill"].asInt();
            eng::debugLog("\n skill =%d\n", start);
        }
        // Stored before the segments are looked up, so the start level stands even if the fallback
        // supplies the segment. A StartSkill of 3 stores 3 and then reads the member named "3".
        setSkillNo(start);
        const std::vector<int> segments = segmentsOf(table[std::to_string(start)]);
        return segments.empty() ? fallBack(members) : randomElement(segments);
    }

    if (members.size() == 1)
        return fallBack(members);
    // The first member is the start level, whatever its name; level k is the member after it at place k.
    for (size_t k = 1; k < members.size(); ++k) {
        // A level whose "Ref Score" is not exactly two integers is passed over but still counts as
        // a place, so later levels keep their numbers.
        const json::Value score = members[k].second["Ref Score"];
        if (score.size() != 2 || !score.isArray() || !score[0].isInt() || !score[1].isInt())
            continue;
        const int min = score[0].asInt();
        const int max = score[1].asInt();
        eng::debugLog("\n COUNT =%d\n", static_cast<int>(k));
        eng::debugLog("\n MIN SCORE = %d\n", min);
        eng::debugLog("\n MAX SCORE = %d\n", max);
        // Unsigned on purpose: a negative score or bound lies above every range.
        const auto u = [](int v) { return static_cast<uint32_t>(v); };
        // Both ends belong to the range: with [40, 60], a score text of 45.9 becomes 45 and
        // matches, as would 60. Where ranges overlap, the earlier level wins.
        if (u(min) <= u(ref) && u(ref) <= u(max)) {
            setSkillNo(static_cast<int>(k));
            const std::vector<int> segments = segmentsOf(members[k].second);
            eng::debugLog("\n _sz = %d\n", static_cast<int>(segments.size()));
            return segments.empty() ? fallBack(members) : randomElement(segments);
        }
        // A score above the tenth level's range stores 10, yet the search goes on: a later
        // matching level overwrites it, and without one the last level supplies the segment.
        if (k == 10 && ref > max)
            setSkillNo(10);
    }
    return fallBack(members);
}

std::string DataMapping::getGamePath(int gameId) {
    // The search does not stop at a match, so a later row would win if an id were listed twice. An
    // unknown id assigns nothing and leaves the earlier path in place.
    for (const auto& row : kPaths)
        for (int id : row.ids)
            if (id == gameId)
                m_strPath = row.path;
    return m_strPath;
}

int DataMapping::roundoff(const std::string& text) const {
    // Extraction stops at the first character that cannot belong to an integer, so this truncates
    // instead of rounding. A number too large for int gives the largest int.
    std::istringstream in(text);
    int value = 0;
    in >> value;
    return value;
}

// Scores of 57, 570, 5700 and 57000 all give 5, and those from 0 to 9 give 0. The last step has no
// ceiling: 250000 gives 25.
int DataMapping::GetInitialUserExp() const {
    const int score = eng::settings::getInt("Score_Game_" + std::to_string(me_eiGame));
    if (score < 100)
        return score / 10;
    if (score < 1000)
        return score / 100;
    if (score < 10000)
        return score / 1000;
    return score / 10000;
}

// Both bounds are included, and a min above max matches nothing. A negative int passed in converts
// to a huge unsigned value.
bool DataMapping::inRange(unsigned min, unsigned max, unsigned value) const { return min <= value && value <= max; }
