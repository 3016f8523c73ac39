// Sequence's content and rounds.

#include "games/memory/sequence/SQ_Round.h"

#include "games/memory/sequence/NumberGrid.h"

#include "games/kit/Draw.h"
#include "games/kit/Score.h"

#include "progress/DataMapping.h"
#include "shell/Globals.h"
#include "shell/Json.h"
#include "shell/ShufflingClass.h"

#include "engine/Platform.h"

namespace quibbet::sequence {

namespace {

// Turns the packaged files into a fixed list of rounds. Loading keeps segments and number sets by
// their numeric member names. Composing then walks a segment's difficulties, draws one set for
// each that has any, and takes the numbers from another device's document or from fresh draws. The
// same list can be written out as a document and composed again from one, so the keys used on both
// sides must match.
std::vector<int> drawNumbers(const SQ_Set& set, bool shuffled) {
    std::vector<int> numbers;
    for (const auto& [count, a, b] : set.draws) {
        std::vector<int> drawn = ShufflingClass::getInstance()->shuffleForRange(a, b, count);
        if (shuffled)
            drawn = ShufflingClass::getInstance()->randomShuffle(drawn);
        numbers.insert(numbers.end(), drawn.begin(), drawn.end());
    }
    // The grid's limit is applied to the joined list, so it covers the whole round and not each
    // draw separately.
    numbergrid::keepToGrid(numbers);
    return numbers;
}

} // namespace

std::optional<SQ_Content> SQ_Content::load(std::string* failed, bool withScores, bool scoresFirst) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    std::optional<json::Document> scores;
    // The score file is read here or after the segment file, never twice: the two conditions
    // differ in scoresFirst. With several bad files, this order decides which name lands in
    // failed.
    if (scoresFirst && withScores && !(scores = json::readPackaged(kScoreFile)))
        return fail(kScoreFile);
    // A file that parses but holds no object only lacks its members: a segment without a member composes
    // no rounds (the game then names the file it needs; the round creator still answers).
    std::optional<json::Document> segments = json::readPackaged(kSegmentFile);
    if (!segments)
        return fail(kSegmentFile);
    if (!scoresFirst && withScores && !(scores = json::readPackaged(kScoreFile)))
        return fail(kScoreFile);
    std::optional<json::Document> content = json::readPackaged(kContentFile);
    if (!content)
        return fail(kContentFile);

    SQ_Content c;
    for (const auto& [name, value] : segments->root().members()) {
        // Members whose names are not numbers are skipped. When two names give the same number,
        // the first one stays.
        if (std::optional<int> s = json::memberNumber(name); s && !c.segments.count(*s))
            c.segments[*s] = {value["SwitchFreq"].intList(), value["Difficulty"].intList()};
    }
    if (scores && scores->root().isArray())
        c.points = scores->root().intList();
    const json::Value root = content->root();
    c.lives = root["TotalLifes"][0].asInt();
    c.gameTime = static_cast<float>(root["GameTime"][0].asInt());
    c.lifeBonus = root["LifeBonus"].intList();
    for (const auto& [name, value] : root.members()) {
        const std::optional<int> d = json::memberNumber(name);
        if (!d || c.sets.count(*d) || !value.isArray())
            continue;
        std::vector<SQ_Set> sets;
        for (size_t i = 0; i < value.size(); ++i) {
            const json::Value set = value[i];
            // Element 0 is the set's id and each later element is one draw, so [4, [3, 1, 9]] is
            // set 4 with three numbers from 1 to 9.
            SQ_Set s{set[0].asInt(), {}};
            for (size_t p = 1; p < set.size(); ++p)
                s.draws.push_back({set[p][0].asInt(), set[p][1].asInt(), set[p][2].asInt()});
            sets.push_back(std::move(s));
        }
        // Empty lists are left out, so a difficulty found in the map has at least one set, and
        // compose can index the drawn position directly.
        if (!sets.empty())
            c.sets[*d] = std::move(sets);
    }
    return c;
}

const SQ_Segment* SQ_Content::segment(int s) const {
    auto it = segments.find(s);
    return it == segments.end() ? nullptr : &it->second;
}

// Walks the positions and flips the direction where a run ends, that is, where the position equals
// a sum of leading run lengths. With runs {2, 3, 2}, sets everywhere and an ascending start,
// positions 2 and 5 flip: two ascending, three descending, two ascending. The result has one entry
// per position, including those without sets.
std::vector<bool> directions(const std::vector<int>& switchFrequency, const std::vector<bool>& hasSets,
                             bool startDescending) {
    std::vector<bool> out;
    bool descending = startDescending;
    size_t c = 1;
    for (size_t i = 0; i < hasSets.size(); ++i) {
        // c counts the runs considered so far. Stopping at the list's size means the last run's
        // end never causes a flip.
        if (hasSets[i] && c < switchFrequency.size()) {
            long sum = 0;
            for (size_t j = 0; j < c; ++j) {
                sum += switchFrequency[j];
                if (sum == static_cast<long>(i)) {
                    ++c;
                    descending = !descending;
                    break;
                }
            }
        }
        out.push_back(descending);
    }
    return out;
}

SQ_Game SQ_Game::compose(const SQ_Content& content, int segment, std::optional<int> startDirection,
                         const kit::RoundDocument* document, bool shuffled) {
    SQ_Game game;
    game.segment = segment;
    // The start direction is drawn even for a segment the file lacks: the draw belongs to every composition.
    game.startDirection = startDirection ? *startDirection : eng::random::range(0, 1);
    const SQ_Segment* seg = content.segment(segment);
    if (!seg)
        return game;
    std::vector<bool> hasSets;
    for (int d : seg->difficulties)
        hasSets.push_back(content.sets.count(d) > 0);
    const std::vector<bool> dirs = directions(seg->switchFrequency, hasSets, game.startDirection == 1);

    for (size_t i = 0; i < seg->difficulties.size(); ++i) {
        const int d = seg->difficulties[i];
        auto it = content.sets.find(d);
        // A difficulty without sets has no round.
        if (it == content.sets.end())
            continue;
        const SQ_Set& set = it->second[static_cast<size_t>(kit::drawPosition(static_cast<int>(it->second.size())))];
        SQ_Row row;
        row.difficulty = d;
        row.setId = set.id;
        // Difficulties count from 1, so difficulty 3 reads points[2]; the test keeps 0 and below
        // from asking for a negative index.
        row.points = d > 0 ? kit::tableAt(content.points, d - 1) : 0;
        // Directions are indexed by the position in the segment, skipped difficulties included,
        // whereas the document's rows below are indexed by the rounds composed so far. With
        // difficulties {1, 9, 2} and no sets for 9, the second round uses dirs[2] but document row
        // 1.
        row.descending = dirs[i];
        std::optional<std::vector<int>> given =
            document ? document->intRow("m_iRangeData_Array", game.rows.size()) : std::nullopt;
        // Numbers from another device get the same grid limit as those drawn here.
        if (given)
            numbergrid::keepToGrid(*given);
        row.numbers = given ? *given : drawNumbers(set, shuffled);
        game.rows.push_back(std::move(row));
    }
    return game;
}

SQ_Game SQ_Game::fromDocument(const SQ_Content& content, const kit::RoundDocument& document, int segment) {
    // A document without a segment names segment 0; one the segment file lacks leaves this device's own.
    std::optional<int> s = document.firstInt("segment_Index");
    if (!s && document.length("segment_Index") == 0)
        s = 0;
    // An unknown segment, or an entry whose first value is not an int, keeps the caller's segment.
    if (s && content.segment(*s))
        segment = *s;
    std::optional<int> direction;
    if (std::optional<int> d = document.firstInt("Switch_State"))
        direction = *d == 1 ? 1 : 0;
    return compose(content, segment, direction, &document);
}

// Carries just the segment, the start direction and the numbers. The reader works out
// difficulties, points and directions from its own files.
std::string SQ_Game::document() const {
    std::vector<std::vector<int>> numbers;
    for (const SQ_Row& r : rows)
        numbers.push_back(r.numbers);
    json::ObjectBuilder b;
    b.intArray("segment_Index", {segment});
    b.intArray("Switch_State", {startDirection});
    b.intArrays("m_iRangeData_Array", numbers);
    return b.text();
}

bool createMultiplayerGameDataForSequence(int game, const std::string& text) {
    std::string failed;
    // Scores are not needed because the document holds no points.
    std::optional<SQ_Content> content = SQ_Content::load(&failed, false);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    me_estrCurrentMulData = SQ_Game::compose(*content, segment, std::nullopt, nullptr, true).document();
    return true;
}

} // namespace quibbet::sequence
