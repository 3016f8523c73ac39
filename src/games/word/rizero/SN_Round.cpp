// Choosing RizEro rounds.

#include "games/word/rizero/SN_Round.h"

#include "games/kit/Draw.h"
#include "games/kit/Score.h"

#include "progress/ProgressDocuments.h"
#include "shell/Json.h"

#include "engine/Files.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quibbet::rizero {

namespace {

// The next position of a pool of n, back to the first after the last.
int next(int p, int n) { return p < n - 1 ? p + 1 : 0; }

// Takes plain digits only, so a sign, a space or a decimal point gives no number. The limit of
// nine digits keeps the largest value, 999999999, within a 32-bit int; "007" gives 7.
std::optional<int> segmentNumber(const std::string& text) {
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

std::vector<int> SN_Round::difficulties(const std::vector<int>& list) { return kit::walkList(list, kSentences); }

std::optional<SN_Round> SN_Round::fromReadPositions(const SN_Content& content, int segment,
                                                    std::vector<int> positions) {
    // `positions` is a private copy that serves as a cursor per difficulty. Each pick moves it on,
    // so a difficulty that comes up again gets the next sentence: in a pool of 10 read up to 9,
    // two picks take 9 and then 0. The caller's list does not change.
    SN_Round r;
    r.segment = segment;
    for (int d : difficulties(content.difficultyList(segment))) {
        const int n = content.poolSize(d);
        // One difficulty without sentences gives up the whole round. Testing d here also keeps the
        // index d - 1 below from going negative.
        if (n < 1 || d < 1)
            return std::nullopt;
        if (positions.size() < static_cast<size_t>(d))
            positions.resize(static_cast<size_t>(d), 0);
        // The reference is taken only after the resize, which may move the vector's storage.
        int& p = positions[static_cast<size_t>(d - 1)];
        // A position past the end restarts the pool rather than wrapping by remainder: 12 in a
        // pool of 10 becomes 0, not 2.
        if (p < 0 || p >= n)
            p = 0;
        r.picks.push_back({d, p});
        p = next(p, n);
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::optional<SN_Round> SN_Round::fromDocument(const SN_Content& content, const kit::RoundDocument& doc, int segment) {
    SN_Round r;
    r.segment = segment;
    // The number form is tried first and the text form only when there is none. A segment whose
    // list is empty is passed over, leaving the caller's.
    std::optional<int> s = doc.firstInt("SegId");
    if (!s)
        if (std::optional<std::string> t = doc.firstText("SegId"))
            s = segmentNumber(*t);
    if (s && !content.difficultyList(*s).empty())
        r.segment = *s;
    const std::vector<int> ds = difficulties(content.difficultyList(r.segment));
    for (size_t k = 0; k < ds.size(); ++k) {
        const std::vector<SN_Item>* pool = content.pool(ds[k]);
        if (!pool)
            return std::nullopt;
        const int n = static_cast<int>(pool->size());
        // Entry k belongs to sentence k, so positions match only if both sides walk the same
        // difficulty list.
        std::optional<int> p = doc.entry("Cid", k, n);
        r.picks.push_back({ds[k], p ? *p : kit::drawPosition(n)});
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

std::optional<SN_Round> SN_Round::atRandom(const SN_Content& content, int segment) {
    SN_Round r;
    r.segment = segment;
    for (int d : difficulties(content.difficultyList(segment))) {
        const std::vector<SN_Item>* pool = content.pool(d);
        if (!pool)
            return std::nullopt;
        r.picks.push_back({d, kit::drawPosition(static_cast<int>(pool->size()))});
    }
    if (r.picks.empty())
        return std::nullopt;
    return r;
}

// Difficulties are not written, since fromDocument derives them again from the segment's list; the
// positions must therefore stay in sentence order.
std::string SN_Round::document() const {
    std::vector<int> positions;
    for (const SN_Pick& p : picks)
        positions.push_back(p.position);
    json::ObjectBuilder b;
    b.stringArray("SegId", {std::to_string(segment)});
    b.intArray("Cid", positions);
    return b.text();
}

namespace {

// The positions a progress text holds, a negative or non-integer entry read as 0; none when it does not parse.
std::vector<int> storedPositions(const std::string& text) {
    json::Document doc;
    if (text.empty() || !doc.parse(text))
        return {};
    const json::Value list = doc["RizeroStats"]["RizeroReadData"]["Content"];
    std::vector<int> out;
    // The array test sits in the loop condition, so a list of another type yields no positions.
    for (size_t i = 0; list.isArray() && i < list.size(); ++i)
        out.push_back(list[i].isInt() ? std::max(0, list[i].asInt()) : 0);
    return out;
}

} // namespace

std::vector<int> readPositions(int levels, const std::string& hostCopy) {
    const std::vector<int> mine =
        storedPositions(eng::files::read(progress::documentPath(progress::Document::Rizero)).value_or(""));
    const std::vector<int> theirs = storedPositions(hostCopy);
    // The further of the two copies counts; a position past its pool starts the pool again when it is used.
    std::vector<int> out;
    // The maximum is taken for each difficulty separately, so the result can mix the copies: {3,
    // 5} and {7, 2} give {7, 5}. It has one entry per level, whatever the stored lengths.
    for (int d = 1; d <= levels; ++d)
        out.push_back(std::max(kit::tableAt(mine, d - 1), kit::tableAt(theirs, d - 1)));
    return out;
}

} // namespace quibbet::rizero
