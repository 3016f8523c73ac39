#pragma once
/// Choosing Grow's seeds. A game has two periods; each period's segment entry gives its letter count and
/// the levels its seed may come from. A single-player period draws one of those levels and takes the seed at
/// the player's read position in that level's pool. A two-player round is a round document naming, per
/// period, the level, the letter count and the seed:
///
///     {"DifId":[4,7],"Lettersize":[2,3],"2L":["AB"],"3L":["STR"]}
///
/// "2L" and "3L" list the seeds of the two- and three-letter periods in period order, so a period's seed is the
/// entry of its letter count's list after those of the earlier periods of that count. The game's two-player
/// composer and the host's round creator both draw rounds here; a document from another device is checked
/// before it is played.

#include "games/word/grow/Grow_Content.h"

#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::grow {

/// What a period plays.
struct Grow_Period {
    int letters = 2;
    int level = 0;
    std::string seed; ///< as the pool or the document gives it
};

/// The pools of the progress document: two-letter positions and passes in lists 0 and 1, three-letter in
/// lists 2 and 3.
inline constexpr size_t kTwoLetterFamily = 0, kThreeLetterFamily = 1;
std::vector<progress::ReadPositions::Family> readFamilies(const Grow_Content& content);
inline size_t familyOf(int letters) { return letters == 3 ? kThreeLetterFamily : kTwoLetterFamily; }

/// Whether both periods of a segment can be served: each has a letter count of 2 or 3 and at least one
/// listed level with seeds. Otherwise the file to blame.
std::optional<std::string> unservable(const Grow_Content& content, int segment);

/// A single-player period: one of the entry's levels with seeds, drawn at random, and the seed at the level's
/// read position. Nothing when the entry has no such level.
std::optional<Grow_Period> singlePlayerPeriod(const Grow_Content& content, const Grow_PeriodEntry& entry,
                                              const progress::ReadPositions& positions);

/// The four lists of a round document, as they are read and appended to.
struct Grow_Round {
    std::vector<int> levels;        ///< "DifId"
    std::vector<int> letters;       ///< "Lettersize"
    std::vector<std::string> two;   ///< "2L"
    std::vector<std::string> three; ///< "3L"

    /// Draws one round for a segment and appends it to the lists: for each period a level of its entry, then
    /// a seed of that level from the pool of the period's letter count (a second two-letter seed differs from
    /// the first while the level has another). False when the segment cannot be served.
    bool compose(const Grow_Content& content, int segment);
    /// Reads a document: the letter counts are replaced, the other lists appended to. Elements of the wrong
    /// type are kept as gaps (0 or an empty text), so that positions still match. False when the text is not a
    /// JSON object.
    bool read(const std::string& text);
    /// Period `p` as the lists give it ("DifId" entry p), checked: a letter count other than 2 or 3 is the
    /// segment's own (else 2); a level without seeds of that letter count is drawn from the segment's entry
    /// (else from any level with seeds); a seed that is not that many letters is drawn from the level's pool,
    /// unlike `firstSeed` where it can be. Nothing when no seed of that letter count exists at all.
    std::optional<Grow_Period> period(int p, const Grow_Content& content, int segment,
                                      const std::string& firstSeed) const;

    std::string document() const;
};

/// The host's request for a two-player round of Grow: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForGro(int game, std::string text);

} // namespace quibbet::grow
