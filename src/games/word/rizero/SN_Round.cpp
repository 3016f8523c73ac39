// Choosing RizEro rounds.

#include "games/word/rizero/SN_Round.h"

#include "games/kit/Draw.h"
#include "games/kit/Score.h"

#include "progress/ProgressDocuments.h"
#include "progress/ReadPositions.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Json.h"

#include "engine/Files.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quibbet::rizero {

namespace {

// The next position of a pool of n, back to the first after the last.
int next(int p, int n) { return p < n - 1 ? p + 1 : 0; }

std::optional<int> segmentNumber(const std::string& text) {
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

std::vector<int> SN_Round::difficulties(const std::vector<int>& list) {
    std::vector<int> out;
    if (list.empty())
        return out;
    size_t k = 0;
    for (int s = 0; s < kSentences; ++s) {
        out.push_back(list[k]);
        if (k + 1 < list.size())
            ++k;
        else if (list.size() >= 2)
            k = list.size() - 2;
    }
    return out;
}

std::optional<SN_Round> SN_Round::fromReadPositions(const SN_Content& content, int segment,
                                                    std::vector<int> positions) {
    SN_Round r;
    r.segment = segment;
    for (int d : difficulties(content.difficultyList(segment))) {
        const int n = content.poolSize(d);
        if (n < 1 || d < 1)
            return std::nullopt;
        if (positions.size() < static_cast<size_t>(d))
            positions.resize(static_cast<size_t>(d), 0);
        int& p = positions[static_cast<size_t>(d - 1)];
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

std::string SN_Round::document() const {
    std::vector<int> positions;
    for (const SN_Pick& p : picks)
        positions.push_back(p.position);
    json::ObjectBuilder b;
    b.stringArray("SegId", {std::to_string(segment)});
    b.intArray("Cid", positions);
    return b.text();
}

std::vector<int> readPositions(const SN_Content& content, int levels) {
    using progress::Document;
    using progress::ReadPositions;
    ReadPositions::Family family{.positions = 0, .passes = 1};
    for (int d = 1; d <= levels; ++d)
        family.poolSizes.push_back(content.poolSize(d));
    const std::string local = eng::files::read(progress::documentPath(Document::Rizero)).value_or("");
    const std::string host =
        InterfaceManagerInstance::getInstance()->getInterfaceManager()->getUserTrackingData(me_eiGame);
    // Each copy is read alone (a damaged one as zeros); the further position of the two counts.
    const ReadPositions mine = ReadPositions::fromTexts(Document::Rizero, me_eiGame, {family}, local, "");
    const ReadPositions theirs = ReadPositions::fromTexts(Document::Rizero, me_eiGame, {family}, host, "");
    std::vector<int> out;
    for (int d = 1; d <= levels; ++d)
        out.push_back(std::max(mine.position(0, d), theirs.position(0, d)));
    return out;
}

} // namespace quibbet::rizero
