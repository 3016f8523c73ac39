// Choosing Zuzi Raro's round.

#include "games/focus/zuziraro/ZR_Round.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"
#include "shell/Json.h"

#include "engine/Platform.h"

namespace quibbet::zuziraro {

namespace {

// Picks which image set and stack sets a game uses, turns them into question lists and writes the
// choice as a round document. Indexes are chosen first, by drawSets and drawImageSet or by follow,
// and expand then reads them to fill the questions. The document carries indexes alone, so both
// sides need the same content file for it to mean the same round.
const char* const kDocumentKeys[kPhases] = {"2ImageSet", "3ImageSet", "4ImageSet"};

} // namespace

ZR_Round ZR_Round::drawSets(const ZR_Content& content) {
    ZR_Round r;
    for (int p = 0; p < kPhases; ++p) {
        const auto& sets = content.phases[p].sets;
        // A phase without sets keeps index 0 and id 0, and expand then finds no set there and
        // leaves its questions empty.
        if (sets.empty())
            continue;
        r.setIndex[p] = kit::drawPosition(static_cast<int>(sets.size()));
        r.setId[p] = sets[static_cast<size_t>(r.setIndex[p])].id;
    }
    return r;
}

void ZR_Round::drawImageSet(const ZR_Content& content) {
    imageSet = content.imageSets.empty() ? 0 : eng::random::range(0, static_cast<int>(content.imageSets.size()) - 1);
    eng::debugLog("\n m_randumImgSet = %d", imageSet);
}

void ZR_Round::follow(const ZR_Content& content, const kit::RoundDocument& doc) {
    // No image set named means the first; one that names no set of ours is drawn as if composing.
    const std::optional<int> used = doc.lastInt("Used_Images_set");
    if (doc.length("Used_Images_set") == 0)
        imageSet = 0;
    else if (used && *used >= 0 && *used < static_cast<int>(content.imageSets.size()))
        imageSet = *used;
    else
        drawImageSet(content);
    for (int p = 0; p < kPhases; ++p) {
        const int count = static_cast<int>(content.phases[p].sets.size());
        // An index is overwritten just when the document gives a usable one, so drawSets has to
        // run before this for the fallback to be a drawn set.
        if (std::optional<int> i = doc.entry(kDocumentKeys[p], 0, count))
            setIndex[p] = *i;
    }
}

void ZR_Round::expand(const ZR_Content& content) {
    for (int p = 0; p < kPhases; ++p) {
        questions[p].clear();
        const ZR_Phase& phase = content.phases[p];
        if (setIndex[p] < 0 || setIndex[p] >= static_cast<int>(phase.sets.size()))
            continue;
        const int first = content.firstStackId(p);
        for (int id : phase.sets[static_cast<size_t>(setIndex[p])].stackIds) {
            // Stack ids run across the phases while stacks are stored by phase: if this phase
            // starts at id 41, id 43 is entry 2.
            const int entry = id - first;
            if (entry >= 0 && entry < static_cast<int>(phase.stacks.size()))
                for (int n : phase.stacks[static_cast<size_t>(entry)])
                    questions[p].push_back(n);
        }
    }
}

std::string ZR_Round::document() const {
    json::ObjectBuilder b;
    b.intArray("Used_Images_set", {imageSet});
    for (int p = 0; p < kPhases; ++p)
        b.intArray(kDocumentKeys[p], {setIndex[p]});
    return b.text();
}

// Neither argument affects the draw. The questions are not expanded, as the document needs just
// the indexes, and a failed load leaves me_estrCurrentMulData as it was.
bool createMultiplayerDataForMostSort(int, std::string) {
    std::optional<ZR_Content> content = ZR_Content::loadContent();
    if (!content) {
        eng::warn("no round can be composed: %s is missing or damaged", kContentFile);
        return false;
    }
    ZR_Round round = ZR_Round::drawSets(*content);
    round.drawImageSet(*content);
    me_estrCurrentMulData = round.document();
    return true;
}

} // namespace quibbet::zuziraro
