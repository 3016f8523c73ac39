// Reading Vazer Aduzuz's files and choosing its set.

#include "games/memory/imagevortex/IV_Content.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

namespace quibbet::imagevortex {

namespace {

// Element 0 of an array member, when the member is an array that starts with a number.
template <class T> void firstOf(const json::Document& doc, const char* key, T& field) {
    const json::Value v = doc[key];
    // Leaving early keeps the value the field already had, so a missing or empty member does not
    // clear it.
    if (!v.isArray() || v.size() == 0)
        return;
    const json::Value first = v[size_t(0)];
    // Ints are tried first; a fractional number is converted to the field's type, so 2.5 becomes 2
    // in an int field.
    if (first.isInt())
        field = static_cast<T>(first.asInt());
    else if (first.isNumber())
        field = static_cast<T>(first.asDouble());
}

} // namespace

std::optional<std::vector<IV_Set>> readSets() {
    auto doc = json::readPackaged(kSetsFile, true);
    if (!doc || !doc->root().isArray())
        return std::nullopt;
    std::vector<IV_Set> sets;
    const json::Value root = doc->root();
    for (size_t s = 0; s < root.size(); ++s) {
        const json::Value set = root[s];
        IV_Set out;
        out.id = set[size_t(0)].asInt();
        // Element 0 is the id and the rest are groups, flattened in file order: [7,[1,2],[3]]
        // gives id 7 with pictures 1, 2, 3.
        for (size_t g = 1; g < set.size(); ++g) {
            const json::Value group = set[g];
            for (size_t i = 0; i < group.size(); ++i)
                if (group[i].isInt())
                    out.pictures.push_back(group[i].asInt());
        }
        // A set is kept even with no pictures, so that positions in the list match those in the
        // file, which is what drawn and received indices count.
        sets.push_back(std::move(out));
    }
    return sets;
}

std::optional<IV_Round> roundOf(const std::vector<IV_Set>& sets, int index, std::string* failed) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    // The range is tested before the set is touched, and a set with fewer than two pictures is
    // refused here rather than when the file is read.
    if (index < 0 || static_cast<size_t>(index) >= sets.size() || sets[size_t(index)].pictures.size() < 2)
        return fail(kSetsFile);
    IV_Round round;
    round.setIndex = index;
    round.setId = sets[size_t(index)].id;
    round.ids = sets[size_t(index)].pictures;

    auto assets = json::readPackaged(kAssetsFile, true);
    if (!assets || !assets->root().isArray())
        return fail(kAssetsFile);
    for (int id : round.ids) {
        // Picture ids count from 1, so id 1 is element 0. One missing name fails the whole round,
        // which keeps `names` in step with `ids`.
        const json::Value name = assets->root()[id - 1];
        if (!name.isString())
            return fail(kAssetsFile);
        round.names.push_back(name.asString());
    }

    auto scores = json::readPackaged(kScoreFile, true);
    if (!scores || !scores->root().isObject())
        return fail(kScoreFile);
    IV_Scores& t = round.scores;
    t.points = (*scores)["Scores"].intList();
    t.lifeBonus = (*scores)["LifeBonus"].intList();
    firstOf(*scores, "Lives", t.lives);
    firstOf(*scores, "MinImgCount", t.minImages);
    firstOf(*scores, "MaxImgCount", t.maxImages);
    firstOf(*scores, "Time", t.seconds);
    return round;
}

int drawSet(int count) { return kit::drawPosition(count); }

std::optional<int> setFromDocument(const std::string& text, int count) {
    const json::Document doc(text);
    if (!doc.ok() || !doc.root().isObject())
        return std::nullopt;
    const json::Value list = doc["SetId"];
    if (list.isArray() && list.size() > 0) {
        const json::Value last = list[list.size() - 1];
        // Only the last entry is considered: with a count of 10, [3,12] does not fall back to 3
        // but goes on to a fresh draw. Nothing is returned only when the text is not a JSON
        // object.
        if (last.isInt() && last.asInt() >= 0 && last.asInt() < count)
            return last.asInt();
    }
    return drawSet(count);
}

std::string roundDocument(int index) { return json::ObjectBuilder().intArray("SetId", {index}).text(); }

bool createMultiplayerDataForSpotNew(int, const std::string&) {
    auto doc = json::readPackaged(kSetsFile, true);
    // Only the list's shape and length are checked here; the chosen set's pictures are examined
    // later, in `roundOf`. On failure the current round text stays as it was.
    if (!doc || !doc->root().isArray() || doc->root().size() == 0) {
        eng::warn("no round can be composed: %s is missing or damaged", kSetsFile);
        return false;
    }
    me_estrCurrentMulData = roundDocument(drawSet(static_cast<int>(doc->root().size())));
    return true;
}

} // namespace quibbet::imagevortex
