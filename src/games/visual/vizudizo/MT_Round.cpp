// Choosing Vizu Dizo rounds.

#include "games/visual/vizudizo/MT_Round.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

#include <set>

namespace quibbet::vizudizo {

namespace {

// Question of level d from entry `position` of its pool; flagged when the content cannot show it.
MT_Question makeQuestion(const MT_Content& content, int d, int position) {
    MT_Question q;
    q.level = d;
    q.position = position;
    q.points = content.points(d);
    const std::vector<MT_Entry>* pool = content.pool(d);
    // Returning here leaves tooFew at its default of true, so a level without a pool or a position
    // outside it still yields a question, which keeps its place in the round but does not count as
    // playable.
    if (!pool || position < 0 || position >= static_cast<int>(pool->size()))
        return q;
    const MT_Entry& e = (*pool)[static_cast<size_t>(position)];
    q.contentId = e.id;
    for (size_t k = 0; k < e.names.size(); ++k) {
        auto it = content.patterns.find(e.names[k]);
        // A name without a pattern is passed over and later ones move up: if the second of five
        // names is unknown, the patterns come from names one, three, four and five.
        if (it == content.patterns.end())
            continue;
        if (q.patterns.size() < kOptionCount)
            q.patterns.push_back(it->second.cells);
        // Tested for every name, even once four patterns are held. If the last name is unknown,
        // gridSize stays 0 and the question is flagged below.
        if (k + 1 == e.names.size())
            q.gridSize = it->second.side;
    }
    bool empty = false;
    for (const auto& p : q.patterns)
        empty = empty || p.empty();
    q.tooFew = q.patterns.size() < kOptionCount || empty || q.gridSize < 1;
    return q;
}

int poolSize(const MT_Content& content, int d) {
    const std::vector<MT_Entry>* pool = content.pool(d);
    return pool ? static_cast<int>(pool->size()) : 0;
}

// Indexes without a check, so setPosition must have passed the range test in begin against this
// same content.
const std::vector<int>& levelsOf(const MT_Content& content, const MT_Round& r) {
    return content.groupSets[static_cast<size_t>(r.setPosition)].levels;
}

} // namespace

std::optional<MT_Round> MT_Round::begin(const MT_Content& content, int position, std::string* failed) {
    auto fail = [&](const char* file) {
        if (failed)
            *failed = file;
        return std::nullopt;
    };
    if (position < 0 || position >= static_cast<int>(content.groupSets.size()))
        return fail(kContentFile);
    MT_Round r;
    r.setPosition = position;
    r.setId = content.groupSets[static_cast<size_t>(position)].id;
    // The cast drops the fraction: 20 levels give 13, 10 give 6 and a single level gives 0.
    r.repeatFromIndex =
        static_cast<int>(static_cast<double>(content.groupSets[static_cast<size_t>(position)].levels.size()) / 1.5);
    return r;
}

std::optional<MT_Round> MT_Round::beginAtRandom(const MT_Content& content, std::string* failed) {
    // With no group sets, whatever position is drawn fails the range test in begin, so the result
    // is nothing.
    return begin(content, kit::drawPosition(static_cast<int>(content.groupSets.size())), failed);
}

std::optional<MT_Round> MT_Round::beginFrom(const MT_Content& content, const kit::RoundDocument& doc,
                                            std::string* failed) {
    const int sets = static_cast<int>(content.groupSets.size());
    // Despite its key, the number is a position in groupSets and not the set's id, matching what
    // document() writes.
    std::optional<int> s = doc.lastInt("SetId");
    return begin(content, s && *s >= 0 && *s < sets ? *s : kit::drawPosition(sets), failed);
}

void MT_Round::fromReadPositions(const MT_Content& content, progress::ReadPositions positions) {
    for (int d : levelsOf(content, *this)) {
        questions.push_back(makeQuestion(content, d, positions.position(0, d)));
        // Moving on after each question gives a level that occurs twice in the set its next entry
        // the second time.
        positions.advance(0, d);
    }
}

void MT_Round::fromDocument(const MT_Content& content, const kit::RoundDocument& doc) {
    const std::vector<int>& levels = levelsOf(content, *this);
    for (size_t j = 0; j < levels.size(); ++j) {
        const int n = poolSize(content, levels[j]);
        // C_ID is matched to the levels by index, so entry j must belong to question j.
        std::optional<int> e = doc.entry("C_ID", j, n);
        questions.push_back(makeQuestion(content, levels[j], e ? *e : kit::drawPosition(n)));
    }
}

void MT_Round::atRandom(const MT_Content& content) {
    std::set<int> used; // content ids of the round, whatever their level
    int position = 0;   // a level without a pool repeats the previous position
    for (int d : levelsOf(content, *this)) {
        if (const std::vector<MT_Entry>* pool = content.pool(d)) {
            auto id = [&](int p) { return (*pool)[static_cast<size_t>(p)].id; };
            // Positions are drawn but ids are compared, so an entry also counts as taken when
            // another level has already used its content id.
            position = kit::drawUntaken(static_cast<int>(pool->size()), [&](int p) { return used.count(id(p)) > 0; });
            used.insert(id(position));
        }
        questions.push_back(makeQuestion(content, d, position));
    }
}

bool MT_Round::playable() const {
    for (const MT_Question& q : questions)
        if (!q.tooFew)
            return true;
    return false;
}

std::string MT_Round::document() const {
    std::vector<int> positions;
    // Unshowable questions are written too; leaving one out would shift every later position onto
    // the wrong level.
    for (const MT_Question& q : questions)
        positions.push_back(q.position);
    json::ObjectBuilder b;
    b.intArray("SetId", {setPosition});
    b.intArray("C_ID", positions);
    return b.text();
}

progress::ReadPositions::Family readFamily(const MT_Content& content) {
    return {.positions = 0, .passes = 1, .poolSizes = content.poolSizes};
}

bool createMultiplayerDataForMindTurn(int, const std::string&) {
    std::optional<MT_Content> content = MT_Content::loadContent();
    std::string failed = kContentFile;
    std::optional<MT_Round> round = content ? MT_Round::beginAtRandom(*content, &failed) : std::nullopt;
    if (!round) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    // beginAtRandom only picks the set. The questions must be drawn before document() is called,
    // or C_ID would be empty. On failure me_estrCurrentMulData is left as it was.
    round->atRandom(*content);
    me_estrCurrentMulData = round->document();
    return true;
}

} // namespace quibbet::vizudizo
