// Score-mode data: twenty Sequence rounds worked out and scored without being played, the file of them for
// a segment, and the Grow operation that resets its progress and gathers its segments' difficulties.

#include "shell/MultiPlayerDataCreator.h"

#include "progress/StatsManager.h"
#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Serves twice: as the rounds of one simulated run and as the number of runs ParsePendingGames
// writes.
constexpr int kRounds = 20;
constexpr int kLevels = 10;
constexpr int kFirstOptionCount = 3;
constexpr const char* kScoreFile = "Jsons/Sequence/Score.json";
constexpr const char* kSegmentFile = "Jsons/Sequence/Segment.json";
constexpr const char* kContentFile = "Jsons/Sequence/Content.json";

std::string decimal(int v) { return std::to_string(v); }

// Running totals of the first `count` steps; true at the first that equals `stage`.
bool reachesStage(const std::vector<int>& steps, size_t count, int stage) {
    // With steps {4, 3, 5} and a count of 2 the totals are 4 and 7: stage 7 is reached, stage 12
    // is not, as the third step is not counted yet. The wide total keeps the sum from overflowing.
    long long total = 0;
    for (size_t i = 0; i < count && i < steps.size(); ++i) {
        total += steps[i];
        if (total == stage)
            return true;
    }
    return false;
}

} // namespace

rapidjson::Value
MultiPlayerDataCreator::createMultiplayerGameDataOfLpForScore(int segment, int multiplied,
                                                              rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value result(rapidjson::kObjectType);
    auto score = json::readPackaged(kScoreFile);
    // A packaged file that cannot be read ends the work with an empty object, so callers may get a
    // result without its three members.
    if (!score)
        return result;
    const std::vector<int> multipliers = (*score)["RoundMultiplication"].intList();

    std::array<int, kLevels> positions{}; // level L at L - 1
    int options = kFirstOptionCount;

    auto segments = json::readPackaged(kSegmentFile);
    if (!segments)
        return result;
    const json::Value member = (*segments)[decimal(segment)];
    const std::vector<int> tiles = member["Tiles"].intList();
    // Tiles of {0, 1, 1} add 1 + 2, giving 6 options to start with. The same list is read again
    // below as steps between option switches.
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i] == 1)
            options += int(i); // the position, not the value
    const std::vector<int> switchFreq = member["SwitchFreq"].intList();
    const std::vector<int> difficulty = member["Difficulty"].intList();

    auto content = json::readPackaged(kContentFile);
    if (!content)
        return result;
    const std::vector<int> totalSets = (*content)["TotalSets"].intList();

    const int order = eng::random::range(0, 1);
    // The order drawn is kept in the settings and is not part of the result. Later flips change
    // only the local flag.
    eng::settings::setInt("RANDOMORDER", order);
    bool descending = order == 1;
    eng::debugLog("\n State = %s\n", descending ? "Descending" : "Ascending");

    // j and k count the leading steps in use, and m is the place in the multipliers, which moves
    // on only in multiplied rounds.
    size_t j = 1, k = 1, m = 0;
    long long sum = 0;
    std::vector<std::vector<int>> ranges;
    std::vector<int> optionSizes;
    for (int r = 0; r < kRounds; ++r) {
        const int stage = r + 1;
        eng::debugLog("\n i=%d\n", r);

        // Level and read position. A level outside 1 to 10 has no read position of its own.
        const int level = difficulty.empty() ? 0 : difficulty[eng::random::next32() % difficulty.size()];
        const bool known = level >= 1 && level <= kLevels;
        const int p = known ? positions[size_t(level - 1)] : 0;

        // One alternative of set p of the level; without the level's sets the round shows nothing.
        const json::Value sets = (*content)[decimal(level)];
        // Both lists grow together, so entry n of one belongs to entry n of the other. A round
        // without a set adds to neither, and they can end shorter than 20.
        if (sets.exists()) {
            const json::Value set = sets[p];
            if (set.size() > 0) {
                const json::Value alternative = set[size_t(eng::random::next32() % set.size())];
                ranges.push_back(alternative.intList());
                optionSizes.push_back(options);
            }
        }
        eng::debugLog("\n _icurrentDifficultyLevel =%d\n", level);
        eng::debugLog("\n_optionSize = %d\n", options);

        // The first column stands for 3 options, so 5 options read column 2. This comes before the
        // switch below, so a new option count pays from the next round on.
        const int points = (*score)[decimal(level)][options - kFirstOptionCount].asInt();

        int multiplier = 1;
        // The last multiplier repeats: {2, 3} with four multiplied rounds gives 2, 3, 3, 3 and
        // then 1 for the rest.
        if (r < multiplied && !multipliers.empty()) {
            multiplier = multipliers[m];
            if (m + 1 < multipliers.size())
                ++m;
        }

        if (known) {
            // The totals are indexed by the level itself, unlike the positions. A total of 5 makes
            // the read position run 0, 1, 2, 3 and back to 0.
            const int setCount = level < int(totalSets.size()) ? totalSets[size_t(level)] : 0;
            positions[size_t(level - 1)] = p + 1 < setCount - 1 ? p + 1 : 0;
        }

        // Tiles of {2, 3, 4} add an option after round 2 and another after round 5. Then j equals
        // the list's size and the switching stops.
        if (j < tiles.size() && reachesStage(tiles, j, stage)) {
            ++options;
            ++j;
            eng::debugLog("\n PROGRESS STAGE : %d\n", stage);
            eng::debugLog("\n OPTION  SWITCHED = %d\n", options);
        }
        if (k < switchFreq.size() && reachesStage(switchFreq, k, stage)) {
            ++k;
            descending = !descending;
            eng::debugLog("\n SwitchFreq : %d\n", stage);
            eng::debugLog("\n STATE SWITCHED = %s\n", descending ? "Descending" : "Ascending");
        }

        // Widened before multiplying, so the product cannot overflow an int.
        sum += (long long)points * multiplier;
    }

    rapidjson::Value rangeData(rapidjson::kArrayType);
    for (const auto& range : ranges) {
        rapidjson::Value pair(rapidjson::kArrayType);
        // Exactly two numbers are written for each round: a longer alternative is cut, a shorter
        // one filled with 0.
        for (size_t i = 0; i < 2; ++i)
            pair.PushBack(i < range.size() ? range[i] : 0, allocator); // an alternative is at least two numbers
        rangeData.PushBack(pair, allocator);
    }
    rapidjson::Value optionSize(rapidjson::kArrayType);
    for (int o : optionSizes)
        optionSize.PushBack(o, allocator);
    // RapidJSON moves the arrays in and leaves the locals null. The keys are literals, so they
    // need no copy.
    result.AddMember("Range Data", rangeData, allocator);
    result.AddMember("OptionSize", optionSize, allocator);
    result.AddMember("Score", rapidjson::Value(int64_t(sum)), allocator);
    return result;
}

void MultiPlayerDataCreator::ParsePendingGames(int segment) {
    rapidjson::Document doc;
    doc.SetObject();
    for (int i = 0; i < kRounds; ++i) {
        // Values are built with the document's own allocator because they are moved into it and
        // must live as long. Run 0 multiplies one round and run 19 all twenty. Each run draws its
        // own random rounds, and the stored order is that of the last.
        rapidjson::Value value = createMultiplayerGameDataOfLpForScore(segment, i + 1, doc.GetAllocator());
        const std::string key = decimal(i);
        // The key is copied through the allocator, since the local string ends with this pass.
        doc.AddMember(rapidjson::Value(key.c_str(), rapidjson::SizeType(key.size()), doc.GetAllocator()), value,
                      doc.GetAllocator());
    }
    const std::string path = eng::files::writableDir() + "/LP_GameDataSCORE" + decimal(segment) + ".json";
    eng::files::writeAtomic(path, json::compact(doc)); // a file that cannot be written is left as it was
}

void MultiPlayerDataCreator::createMultiplayerGameDataForGroForScore(int, const std::string&) {
    eng::debugLog("\n CREATING MULL DATA\n"); // a line of its own
    // Comes before the files are read, so it takes effect even when one of them is missing.
    StatsManager::getInstance()->InitializeDataForGro();
    auto segments = json::readPackaged("Jsons/Grow/Segment.json");
    if (!segments)
        return;
    auto score = json::readPackaged("Jsons/Grow/Score.json");
    if (!score)
        return;
    std::vector<int> twoLetter, threeLetter;
    for (int level = 1; level <= 9; ++level) {
        const std::string name = decimal(level);
        eng::debugLog("\n Skill No == %d = %s\n", level, name.c_str());
        for (int d : (*segments)[name]["2LDifficulty"].intList())
            twoLetter.push_back(d);
        for (int d : (*segments)[name]["3LDifficulty"].intList())
            threeLetter.push_back(d);
    }
    // Nothing keeps them: the operation ends here.
}
