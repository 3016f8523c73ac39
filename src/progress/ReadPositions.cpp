// Reading, merging and moving on the read positions of a progress document.

#include "progress/ReadPositions.h"

#include "shell/InterfaceManager.h"
#include "shell/Json.h"

#include "engine/Files.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace quibbet::progress {
namespace {

// A stored entry: negative numbers and anything but an integer count as 0.
std::vector<int> entries(const json::Value& v) {
    // Takes the stored numbers first and clamps them afterwards, so a stored list of 4, -2, 7
    // comes back as 4, 0, 7 with its length unchanged.
    std::vector<int> out = v.intList();
    for (int& e : out)
        e = std::max(0, e);
    return out;
}

// Walks the document's shape and the stored text side by side; `leaf` gets each array's list index and
// what the text holds there (nothing when it lacks it or has something else in its place).
void walk(const json::Value& shape, const json::Value& stored, const std::function<void(int, json::Value)>& leaf) {
    // A node of the shape that is not an object is a leaf, and its integer is the index of a list.
    // For a shape {"a":{"b":2}} the leaf call gets 2 and whatever the text holds under a, then b.
    if (!shape.isObject()) {
        leaf(shape.asInt(), stored);
        return;
    }
    // The recursion follows the shape's names, so stored members that the shape does not know are
    // never visited.
    for (const auto& [name, value] : shape.members())
        walk(value, stored[name], leaf);
}

// The lists of a stored text; all empty when the text is empty or is not a JSON object.
RowLists parse(Document doc, const std::string& text, bool* parsed) {
    // Sized from the document table before the walk, because the leaf function writes by index and
    // does not grow the outer vector.
    RowLists data(static_cast<size_t>(listCount(doc)));
    const json::Document stored(text, true); // what follows the first complete value is ignored
    *parsed = stored.root().isObject();
    const json::Document shape(kind(doc).shape);
    const bool rows = kind(doc).rows > 0;
    // A document of plain arrays gets exactly one row per list, even where the text lacks that
    // list. A document of rows gets one row per stored element, and none where the value is not an
    // array.
    walk(shape.root(), stored.root(), [&](int i, json::Value v) {
        auto& lists = data[static_cast<size_t>(i)];
        if (!rows) {
            lists = {entries(v)};
            return;
        }
        for (size_t r = 0; r < v.size() && v.isArray(); ++r)
            lists.push_back(entries(v[r]));
    });
    return data;
}

} // namespace

// Leaves data_ empty. The accessors index into data_ without checking that it is filled, so
// fromTexts has to parse and fit the lists before the object is handed out.
ReadPositions::ReadPositions(Document doc, int gameId, std::vector<Family> families)
    : doc_(doc), gameId_(gameId), families_(std::move(families)) {}

ReadPositions ReadPositions::read(Document doc, int gameId, std::vector<Family> families) {
    // A file that cannot be read becomes an empty text, which fromTexts parses to empty lists and
    // then pads with zeros.
    const std::string local = eng::files::read(documentPath(doc)).value_or("");
    return fromTexts(doc, gameId, std::move(families), local,
                     InterfaceManagerInstance::getInstance()->getInterfaceManager()->getUserTrackingData(gameId));
}

ReadPositions ReadPositions::fromTexts(Document doc, int gameId, std::vector<Family> families, const std::string& local,
                                       const std::string& hostCopy) {
    ReadPositions r(doc, gameId, std::move(families));
    bool parsed = false;
    r.data_ = parse(doc, local, &parsed);
    // This second call overwrites the flag from the first, so from here on `parsed` speaks only of
    // the host's copy.
    RowLists theirs = parse(doc, hostCopy, &parsed);
    // Local lists are fitted even when there is nothing to merge, since position, passes and step
    // rely on every family's rows existing at full length.
    for (const Family& f : r.families_)
        r.fit(f, r.data_, parsed || !f.keepStoredLength);
    if (!parsed)
        return r;
    for (size_t fi = 0; fi < r.families_.size(); ++fi) {
        const Family& f = r.families_[fi];
        // Both sides are fitted before they are compared, because wrapping can add a pass. With a
        // pool of 10, a local position 10 in pass 1 becomes 0 in pass 2 and beats a host position
        // 9 in pass 1.
        r.fit(f, theirs);
        auto& pos = r.list(f.positions, f.row);
        auto& pass = r.list(f.passes, f.row);
        const auto& theirPos = theirs[static_cast<size_t>(f.positions)][static_cast<size_t>(f.row)];
        const auto& theirPass = theirs[static_cast<size_t>(f.passes)][static_cast<size_t>(f.row)];
        for (size_t k = 0; k < f.poolSizes.size(); ++k) {
            // Position and pass count move together when the host is ahead, since a position means
            // something only within its own pass.
            if (pass[k] < theirPass[k]) {
                pos[k] = theirPos[k];
                pass[k] = theirPass[k];
            } else if (pass[k] == theirPass[k]) {
                pos[k] = std::max(pos[k], theirPos[k]);
            }
        }
    }
    return r;
}

// Brings a family's two lists to its level count and wraps positions that lie outside their pools.
void ReadPositions::fit(const Family& f, RowLists& data, bool cut) const {
    const size_t levels = f.poolSizes.size();
    const size_t row = static_cast<size_t>(f.row);
    // Every list and row first, so that the references below stay valid.
    const size_t lists = static_cast<size_t>(std::max(f.positions, f.passes)) + 1;
    // Grows the outer vector only when needed: positions in list 2 and passes in list 3 need four
    // lists.
    if (data.size() < lists)
        data.resize(lists);
    for (int index : {f.positions, f.passes}) {
        auto& rows = data[static_cast<size_t>(index)];
        if (rows.size() <= row)
            rows.resize(row + 1);
        // With five levels, a stored list of three is padded to five either way, while one of
        // seven is cut to five only when `cut` is set.
        if (cut || rows[row].size() < levels)
            rows[row].resize(levels, 0);
    }
    auto& pos = data[static_cast<size_t>(f.positions)][row];
    auto& pass = data[static_cast<size_t>(f.passes)][row];
    for (size_t k = 0; k < levels; ++k) {
        const int n = f.poolSizes[k];
        // An empty pool has no item to point at, so its position is 0 and its pass count stays as
        // stored.
        if (n <= 0) {
            pos[k] = 0;
        } else if (pos[k] >= n) {
            // However far outside the pool a position lies, it counts as one finished pass: 25 in
            // a pool of 10 becomes 0 with one more pass.
            pos[k] = 0;
            if (pass[k] < INT_MAX)
                ++pass[k];
        }
    }
}

// Does no range check; it relies on fit having created this list and row for the family.
std::vector<int>& ReadPositions::list(int index, int row) {
    return data_[static_cast<size_t>(index)][static_cast<size_t>(row)];
}

int ReadPositions::at(size_t family, int level, bool positions) const {
    if (family >= families_.size())
        return 0;
    const Family& f = families_[family];
    if (level < 1 || static_cast<size_t>(level) > f.poolSizes.size())
        return 0;
    return data_[static_cast<size_t>(positions ? f.positions : f.passes)][static_cast<size_t>(f.row)]
                [static_cast<size_t>(level - 1)];
}

// The writable form leaves the range checks to its caller; step makes them before calling it.
int& ReadPositions::at(size_t family, int level, bool positions) {
    const Family& f = families_[family];
    return list(positions ? f.positions : f.passes, f.row)[static_cast<size_t>(level - 1)];
}

int ReadPositions::position(size_t family, int level) const { return at(family, level, true); }
int ReadPositions::passes(size_t family, int level) const { return at(family, level, false); }

void ReadPositions::step(size_t family, int level, bool countPass) {
    if (family >= families_.size())
        return;
    const Family& f = families_[family];
    if (level < 1 || static_cast<size_t>(level) > f.poolSizes.size())
        return;
    const int n = f.poolSizes[static_cast<size_t>(level - 1)];
    int& pos = at(family, level, true);
    // A pool of three goes 0, 1, 2 and then falls through to the wrap below. An empty pool falls
    // through at once and, failing the n > 0 test, gains no pass.
    if (pos + 1 < n) {
        ++pos;
        return;
    }
    pos = 0;
    int& pass = at(family, level, false);
    if (countPass && n > 0 && pass < INT_MAX)
        ++pass;
}

void ReadPositions::advance(size_t family, int level) { step(family, level, true); }
void ReadPositions::advanceWithoutPass(size_t family, int level) { step(family, level, false); }

Lists ReadPositions::lists() const {
    Lists out;
    // A list without rows still contributes an empty vector, so the later lists keep their
    // indices.
    for (const auto& rows : data_)
        out.push_back(rows.empty() ? std::vector<int>{} : rows.front());
    return out;
}

void ReadPositions::save() const {
    if (kind(doc_).rows > 0)
        writeUpdate(doc_, gameId_, data_);
    else
        writeUpdate(doc_, gameId_, lists());
}

} // namespace quibbet::progress
