// Choosing Conversions rounds.

#include "games/number/conversions/CON_Round.h"

#include "games/kit/Draw.h"
#include "games/kit/RoundDocument.h"
#include "games/kit/Score.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace quibbet::conversions {

namespace {

std::string withoutCommas(std::string s) {
    // std::remove only moves the kept characters forward; erase then cuts the leftover tail.
    // "1,500" becomes "1500", which can be read as one number.
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return s;
}

// The value travels as text and is read back when the tile lands, so quantities are compared to
// six decimals.
std::string sixDecimals(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%lf", v);
    return buffer;
}

// The key at round r: the list's own, or its last once the list is shorter.
const std::string* keyAt(const std::vector<std::string>& keys, size_t r) {
    // With three keys, round 4 (counted from 0) gets keys[2]. No keys at all gives null, which
    // callers must test.
    if (keys.empty())
        return nullptr;
    return &keys[std::min(r, keys.size() - 1)];
}

} // namespace

// Turns one question into a playable round, or gives nothing when the key has no pool, the
// position lies outside it or the question has no quantities. Each quantity becomes a pair: the
// text for the tile and its value in the type's common unit, which is what judging compares.
std::optional<CON_RoundData> buildRound(const CON_Content& content, const std::string& key, int position) {
    const std::vector<CON_Question>* pool = content.pool(key);
    if (!pool || position < 0 || static_cast<size_t>(position) >= pool->size())
        return std::nullopt;
    const CON_Question& q = (*pool)[static_cast<size_t>(position)];
    if (q.quantities.empty())
        return std::nullopt;
    CON_RoundData r;
    r.key = key;
    r.level = splitKey(key).second;
    r.type = content.typeIndex(splitKey(key).first);
    r.position = position;
    r.contentId = q.id;
    r.points = content.points(key);
    // The type index is used untested, so a key that has a pool must also belong to a listed type.
    const CON_Type& type = content.types[static_cast<size_t>(r.type)];
    for (const auto& [text, unit] : q.quantities) {
        const double number = StrToDbl(withoutCommas(text));
        // 1 and 0.5 take the singular name, 1.5 the plural. Unit numbers count from 1, hence the
        // -1 below; a number outside the list gives an empty name.
        const auto& names = number > 1.0 ? type.units2 : type.units1;
        const std::string name = unit >= 1 && static_cast<size_t>(unit) <= names.size()
                                     ? names[static_cast<size_t>(unit - 1)]
                                     : std::string();
        std::string quantity = text;
        quantity.append(" ").append(name);
        // The label keeps the commas of the original text while the value drops them: "1,500" with
        // a factor of 1000 is stored as "1500000.000000".
        r.quantities.push_back({std::move(quantity), sixDecimals(number * kit::tableAt(type.factors, unit - 1))});
    }
    return r;
}

// Picks a key and a question position for each round and reports each pick through `drawn`, if
// given, before the next is made. Two keys over five rounds give two keys but five positions, as
// the last key serves rounds 2 to 4.
CON_Draw drawRounds(const CON_Content& content, int segment,
                    const std::function<void(const std::string& key, int position)>& drawn) {
    CON_Draw d;
    const std::vector<std::string>& keys = content.keys(segment);
    for (size_t i = 0; i < keys.size() && i < static_cast<size_t>(std::max(0, content.rounds)); ++i)
        d.keys.push_back(keys[i]);
    std::vector<int> used;
    int p = 0;
    for (int r = 0; r < content.rounds; ++r) {
        const std::string* key = keyAt(d.keys, static_cast<size_t>(r));
        if (!key)
            break;
        if (const std::vector<CON_Question>* pool = content.pool(*key)) {
            // Questions are marked as used by id, not by position, since a position means
            // something else in another key's pool. This matters most when the last key repeats.
            p = kit::drawUntaken(static_cast<int>(pool->size()), [&](int i) {
                return std::find(used.begin(), used.end(), (*pool)[static_cast<size_t>(i)].id) != used.end();
            });
            used.push_back((*pool)[static_cast<size_t>(p)].id);
        }
        // A key without a pool still gets an entry, the previous round's position or 0 at first,
        // so that positions stay in step with the rounds.
        d.positions.push_back(p);
        if (drawn)
            drawn(*key, p);
    }
    return d;
}

// The field names must match those documentRounds reads. Keys may be fewer than positions; the
// reader repeats the last key in the same way.
std::string roundDocument(const CON_Draw& draw) {
    json::ObjectBuilder b;
    b.stringArray("DiffId", draw.keys);
    b.intArray("C_ID", draw.positions);
    return b.text();
}

progress::ReadPositions readProgress(const CON_Content& content) {
    std::vector<progress::ReadPositions::Family> families;
    // Families are added in the order of the types, so a type's index also serves as the family
    // index that singlePlayerRounds passes to position().
    for (size_t t = 0; t < content.types.size(); ++t)
        families.push_back({0, 1, content.types[t].poolSizes, static_cast<int>(t)});
    return progress::ReadPositions::read(progress::Document::Conversions, me_eiGame, std::move(families));
}

// Plays one round for each key, up to the content's limit, without repeating the last key as the
// other ways of composing do. One round that cannot be built fails the whole set. The progress
// passed in is only read; moving on happens in the local map.
std::optional<std::vector<CON_RoundData>> singlePlayerRounds(const CON_Content& content, int segment,
                                                             const progress::ReadPositions& positions,
                                                             const CON_Order& order) {
    std::vector<CON_RoundData> rounds;
    std::map<std::pair<int, int>, int> next; // this game's own reading on, by type and level
    const std::vector<std::string>& keys = content.keys(segment);
    for (size_t r = 0; r < keys.size() && r < static_cast<size_t>(std::max(0, content.rounds)); ++r) {
        const auto [code, level] = splitKey(keys[r]);
        const int t = content.typeIndex(code);
        if (t < 0)
            return std::nullopt;
        // The saved position is stored only the first time a type and level occur. Later rounds
        // with the same pair continue from the entry: starting at 4 in a pool of 6, they play 4, 5
        // and then 0.
        auto at = next.try_emplace({t, level}, positions.position(static_cast<size_t>(t), level)).first;
        std::optional<CON_RoundData> round = buildRound(content, keys[r], at->second);
        if (!round)
            return std::nullopt;
        const int size = kit::tableAt(content.types[static_cast<size_t>(t)].poolSizes, level - 1);
        at->second = at->second < size - 1 ? at->second + 1 : 0;
        if (order)
            order(*round);
        rounds.push_back(std::move(*round));
    }
    return rounds;
}

// Rebuilds rounds from a document, mending single entries where it can: an unknown key gives way
// to the segment's own at that place, and an unusable position to a drawn one. Unreadable text, or
// a round that still cannot be built, gives nothing.
std::optional<std::vector<CON_RoundData>> documentRounds(const CON_Content& content, int segment,
                                                         const std::string& text, const CON_Order& order) {
    const std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text);
    if (!doc)
        return std::nullopt;
    std::vector<std::string> keys;
    const std::vector<std::string>& ours = content.keys(segment);
    const size_t listed = doc->length("DiffId");
    for (size_t i = 0; i < listed && i < static_cast<size_t>(std::max(0, content.rounds)); ++i) {
        std::optional<std::string> key = doc->textEntry("DiffId", i);
        if (!key || !content.pool(*key)) {
            const std::string* own = keyAt(ours, i);
            if (!own)
                return std::nullopt;
            key = *own;
        }
        keys.push_back(*key);
    }
    if (keys.empty()) // a document that names no key plays this segment's
        for (size_t i = 0; i < ours.size() && i < static_cast<size_t>(std::max(0, content.rounds)); ++i)
            keys.push_back(ours[i]);
    std::vector<CON_RoundData> rounds;
    for (int r = 0; r < content.rounds; ++r) {
        // The document may list fewer keys than there are rounds; the last one then serves the
        // rest.
        const std::string* key = keyAt(keys, static_cast<size_t>(r));
        const std::vector<CON_Question>* pool = key ? content.pool(*key) : nullptr;
        if (!pool)
            return std::nullopt;
        const int n = static_cast<int>(pool->size());
        // Only a position that cannot be played is drawn: a good one takes nothing from the random source.
        const std::optional<int> listed = doc->entry("C_ID", static_cast<size_t>(r), n);
        const int p = listed ? *listed : kit::drawPosition(n);
        std::optional<CON_RoundData> round = buildRound(content, *key, p);
        if (!round)
            return std::nullopt;
        if (order)
            order(*round);
        rounds.push_back(std::move(*round));
    }
    return rounds;
}

// Draws and builds together. Each round is built and ordered inside the callback, before the next
// position is drawn, so any random numbers `order` takes fall between the draws. `draw` is filled
// even when the result is empty because a round failed.
std::optional<std::vector<CON_RoundData>> drawnRounds(const CON_Content& content, int segment, const CON_Order& order,
                                                      CON_Draw& draw) {
    std::vector<CON_RoundData> rounds;
    bool built = true;
    draw = drawRounds(content, segment, [&](const std::string& key, int position) {
        // After one failure no further round is built, though the drawing itself runs to its end.
        std::optional<CON_RoundData> round = built ? buildRound(content, key, position) : std::nullopt;
        if (!round) {
            built = false;
            return;
        }
        if (order)
            order(*round);
        rounds.push_back(std::move(*round));
    });
    if (!built)
        return std::nullopt;
    return rounds;
}

bool createMultiplayerDataForMeasurements(int game, const std::string& text) {
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    const std::optional<CON_Content> content = CON_Content::load(&failed, false);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    // Only keys and positions are chosen here; no round is built. The shared text is replaced only
    // on success, so a failed load leaves the former one in place.
    me_estrCurrentMulData = roundDocument(drawRounds(*content, segment));
    return true;
}

} // namespace quibbet::conversions
