// Choosing Anagrams rounds and keeping the read positions.

#include "games/word/anagrams/ANG_Round.h"

#include "games/kit/Draw.h"
#include "games/kit/Score.h"

#include "progress/DataMapping.h"
#include "progress/ProgressDocuments.h"
#include "progress/StatsManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Json.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <algorithm>
#include <climits>
#include <sys/types.h>

namespace quibbet::anagrams {

// Picks the letter set for a round and keeps track of how far the player has read in each level. A
// set comes from a given position, from two random draws, or from the text of a round document,
// which is checked letter by letter. Progress is parsed from the local text and, when the host's
// text reads, merged with it level by level; the caller then deals at position(), calls advance()
// and finally save(). Levels count from 1 while the lists count from 0, so level 3 is entry 2.
std::optional<ANG_Round> ANG_Round::dealt(const ANG_Content& content, int level, int position) {
    const std::vector<ANG_Entry>* pool = content.pool(level);
    if (!pool || position < 0 || static_cast<size_t>(position) >= pool->size())
        return std::nullopt;
    const ANG_Entry& e = (*pool)[static_cast<size_t>(position)];
    if (!e.usable())
        return std::nullopt;
    return ANG_Round{level, position, e.id, e.letters};
}

// The level is drawn from the segment's list and the set from that level's pool. A segment without
// levels returns early with level 0, which createMultiplayerDataForAnagram takes as a failure.
ANG_Round ANG_Round::atRandom(const ANG_Content& content, int segment) {
    ANG_Round r;
    const std::vector<int>& levels = content.levels(segment);
    if (levels.empty())
        return r;
    r.level = levels[static_cast<size_t>(kit::drawPosition(static_cast<int>(levels.size())))];
    const std::vector<ANG_Entry>* pool = content.pool(r.level);
    r.position = kit::drawPosition(pool ? static_cast<int>(pool->size()) : 0);
    if (pool) {
        const ANG_Entry& e = (*pool)[static_cast<size_t>(r.position)];
        r.contentId = e.id;
        r.letters = e.letters;
    }
    return r;
}

std::string ANG_Round::document() const {
    json::ObjectBuilder b;
    b.stringArray("ContentData", letters);
    return b.text();
}

// Reading stops at the first entry that is not a letter and drops those already gathered, so
// letters holds either kLetterCount entries or none.
ANG_Document ANG_Document::read(const std::string& text) {
    ANG_Document d;
    if (text.empty())
        return d;
    const json::Document doc(text, true);
    if (!doc.root().isObject()) {
        d.kind = Unusable;
        return d;
    }
    const json::Value data = doc["ContentData"];
    for (int i = 0; i < kLetterCount; ++i) {
        if (!isLetter(data[i].asString())) {
            d.kind = Bad;
            d.letters.clear();
            return d;
        }
        d.letters.push_back(data[i].asString());
    }
    d.kind = Letters;
    return d;
}

// --- Read positions ----------------------------------------------------------------------------------------

namespace {

struct Lists {
    std::vector<int> positions, passes;
    bool parsed = false;
};

// A stored document's two lists; a negative or non-integer entry is 0.
Lists parse(const std::string& text) {
    Lists l;
    const json::Document doc(text, true);
    // Text that is no JSON object leaves this false, and fromTexts then ignores a host copy
    // altogether.
    l.parsed = doc.root().isObject();
    l.positions = doc["AnagramsStats"]["Letters"].intList();
    l.passes = doc["Counts"].intList();
    for (std::vector<int>* list : {&l.positions, &l.passes})
        for (int& e : *list)
            e = std::max(0, e);
    return l;
}

// Both lists must be at least as long as sizes, which the caller ensures by resizing. With a pool
// of 10, position 10 becomes 0 and the passes go up by one. In an empty pool the position becomes
// 0 without a pass being counted, and a count at INT_MAX stays there instead of overflowing.
void wrap(std::vector<int>& positions, std::vector<int>& passes, const std::vector<int>& sizes) {
    for (size_t j = 0; j < sizes.size(); ++j)
        if (positions[j] >= sizes[j]) {
            positions[j] = 0;
            if (sizes[j] > 0 && passes[j] < INT_MAX)
                ++passes[j];
        }
}

} // namespace

ANG_Progress ANG_Progress::read(const std::vector<int>& poolSizes) {
    const std::string local = eng::files::read(progress::documentPath(progress::Document::Anagrams)).value_or("");
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    return fromTexts(poolSizes, local, host->getUserTrackingData(me_eiGame));
}

ANG_Progress ANG_Progress::fromTexts(const std::vector<int>& poolSizes, const std::string& local,
                                     const std::string& hostCopy) {
    ANG_Progress p;
    p.poolSizes_ = poolSizes;
    Lists mine = parse(local); // a missing or damaged file reads as no entries, that is zeros
    p.positions_ = std::move(mine.positions);
    p.passes_ = std::move(mine.passes);

    // Only a host copy that reads brings the lists to the pools and merges.
    const Lists theirs = hostCopy.empty() ? Lists{} : parse(hostCopy);
    if (theirs.parsed) {
        const size_t n = poolSizes.size();
        std::vector<int> theirPositions = theirs.positions, theirPasses = theirs.passes;
        // All four lists get one entry per pool before wrap and the merge index them; missing
        // entries become 0 and surplus ones are cut off.
        for (std::vector<int>* list : {&p.positions_, &p.passes_, &theirPositions, &theirPasses})
            list->resize(n, 0);
        // Wrapping has to come before the merge, since it can raise a pass count. With a pool of
        // 10, local position 10 on pass 1 becomes position 0 on pass 2; a host copy at position 4
        // on pass 2 then ties on passes, and position 4 is kept.
        wrap(p.positions_, p.passes_, poolSizes);
        wrap(theirPositions, theirPasses, poolSizes);
        for (size_t j = 0; j < n; ++j) {
            // More passes means further on, whatever the position, so the host's pair is taken
            // whole. On equal passes the larger position wins, and with fewer passes the local
            // pair stays.
            if (theirPasses[j] > p.passes_[j]) {
                p.positions_[j] = theirPositions[j];
                p.passes_[j] = theirPasses[j];
            } else if (theirPasses[j] == p.passes_[j]) {
                p.positions_[j] = std::max(p.positions_[j], theirPositions[j]);
            }
        }
    }
    if (!p.positions_.empty())
        eng::debugLog("\n L ARR =%zd \n", static_cast<ssize_t>(p.positions_.size()));
    return p;
}

int ANG_Progress::position(int level) const {
    const int p = kit::tableAt(positions_, level - 1);
    return p >= 0 && p < kit::tableAt(poolSizes_, level - 1) ? p : 0;
}

void ANG_Progress::advance(int level) {
    if (level < 1)
        return;
    const size_t i = static_cast<size_t>(level - 1);
    // The lists grow to cover the pools and this level but are not shortened, so stored entries
    // beyond them survive a save.
    const size_t n = std::max(poolSizes_.size(), i + 1);
    if (positions_.size() < n)
        positions_.resize(n, 0);
    if (passes_.size() < n)
        passes_.resize(n, 0);
    // Starting from position() rather than the raw entry means that a stored value outside the
    // pool counts on from 0. In a pool of 10, position 8 goes to 9, and 9 goes to 0 with one more
    // pass.
    int p = position(level);
    if (p < kit::tableAt(poolSizes_, level - 1) - 1) {
        ++p;
    } else {
        if (passes_[i] < INT_MAX)
            ++passes_[i];
        p = 0;
    }
    positions_[i] = p;
}

void ANG_Progress::save() const { StatsManager::getInstance()->UpdateDataForANg(positions_, passes_); }

// --- The round creator ----------------------------------------------------------------------------------------

bool createMultiplayerDataForAnagram(int game, const std::string& text) {
    const int segment = DataMapping::getInstance()->fetchTheSegment(game, text);
    std::string failed;
    std::optional<ANG_Content> content = ANG_Content::load(&failed, segment, true);
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", failed.c_str());
        return false;
    }
    // The shared round text is written after both failure checks, so a failed request leaves its
    // former value in place.
    const ANG_Round round = ANG_Round::atRandom(*content, segment);
    if (round.level == 0)
        return false; // the segment names no level to draw from
    me_estrCurrentMulData = round.document();
    return true;
}

} // namespace quibbet::anagrams
