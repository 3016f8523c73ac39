// Reading Zuzi Raro's two files.

#include "games/focus/zuziraro/ZR_Content.h"

#include "shell/Json.h"

namespace quibbet::zuziraro {

namespace {

// Turns the two packaged JSON files into plain vectors and maps that the round and the play read.
// The content read builds phase p from the p-th name of these tables. It appends to its lists, so
// it is meant to fill a fresh object, as loadContent does. firstStackId depends on the stack
// counts and so needs the content file read first.
const char* const kSetMembers[kPhases] = {"2ImageStackSets", "3ImageStackSets", "4ImageStackSets"};
const char* const kStackMembers[kPhases] = {"2ImageStack", "3ImageStack", "4ImageStack"};
const char* const kBonusMembers[kPhases] = {"2", "3", "4"};

} // namespace

std::optional<ZR_Content> ZR_Content::loadContent() {
    ZR_Content c;
    if (!c.readContent())
        return std::nullopt;
    return c;
}

bool ZR_Content::readContent() {
    auto doc = json::readPackaged(kContentFile, true);
    if (!doc || !doc->root().isObject())
        return false;
    newCategoryTimes = (*doc)["NewImageTimeFrequency"].intList();
    const json::Value sets = (*doc)["ImagesIDSets"];
    for (size_t i = 0; sets.isArray() && i < sets.size(); ++i)
        imageSets.push_back(sets[i].stringList());
    for (int p = 0; p < kPhases; ++p) {
        const json::Value stackSets = (*doc)[kSetMembers[p]];
        for (size_t i = 0; stackSets.isArray() && i < stackSets.size(); ++i) {
            ZR_StackSet set;
            // A row holds its id first and then arrays of stack ids, which are flattened in order:
            // [7, [1, 2], [3]] gives id 7 and stackIds 1, 2, 3.
            set.id = stackSets[i][size_t(0)].asInt();
            for (size_t k = 1; stackSets[i].isArray() && k < stackSets[i].size(); ++k)
                for (int id : stackSets[i][k].intList())
                    set.stackIds.push_back(id);
            phases[p].sets.push_back(std::move(set));
        }
        const json::Value stacks = (*doc)[kStackMembers[p]];
        // A row without numbers still adds an empty list, because a stack is found by its position
        // here.
        for (size_t i = 0; stacks.isArray() && i < stacks.size(); ++i)
            phases[p].stacks.push_back(stacks[i][size_t(1)].intList());
    }
    for (const auto& [name, value] : doc->root().members())
        if (value.isString())
            pictures[name] = value.asString();
    lives = (*doc)["Life"].asInt();
    gameTime = static_cast<float>((*doc)["GameTime"].asInt());
    return true;
}

bool ZR_Content::readScores() {
    auto score = json::readPackaged(kScoreFile, true);
    if (!score || !score->root().isObject())
        return false;
    scores = (*score)["Scores"].intList();
    for (int p = 0; p < kPhases; ++p)
        bonus[p] = (*score)["Bonus"][kBonusMembers[p]].intList();
    bonusAttempts = (*score)["Bonus Attempts"].intList();
    lifeBonus = (*score)["LifeBonus"].intList();
    return true;
}

// With 40 stacks in phase 0 and 30 in phase 1, the phases start at ids 1, 41 and 71.
int ZR_Content::firstStackId(int phase) const {
    int first = 1;
    for (int p = 0; p < phase && p < kPhases; ++p)
        first += static_cast<int>(phases[p].stacks.size());
    return first;
}

} // namespace quibbet::zuziraro
