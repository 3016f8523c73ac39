#pragma once
/// Choosing Grow's seeds. A game has two periods; each period's segment entry gives its letter count and
/// the levels its seed may come from. A single-player period draws one of those levels and takes the seed at
/// the player's read position in that level's pool. A two-player round is a round document naming, per
/// period, the level, the letter count and the seed:
///
///     {"DifId":[4,7],"Lettersize":[2,3],"2L":["AB"],"3L":["STR"]}
///
/// The first seed is always a two-letter one, in "2L"; the second period's seed is the one of "3L" when it has
/// three letters, else the second of "2L". A three-letter period plays the second level. The game's two-player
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

/// A single-player period: one of the entry's levels, drawn at random, and the seed at the level's read
/// position. A drawn level without seeds is replaced by one of the listed levels that has some; nothing when
/// none has.
std::optional<Grow_Period> singlePlayerPeriod(const Grow_Content& content, const Grow_PeriodEntry& entry,
                                              const progress::ReadPositions& positions);

/// The four lists of a round document, as they are read and appended to.
struct Grow_Round {
    std::vector<int> levels;        ///< "DifId"
    std::vector<int> letters;       ///< "Lettersize"
    std::vector<std::string> two;   ///< "2L"
    std::vector<std::string> three; ///< "3L"

    /// Draws one round for a segment and appends it to the lists: a level of the first entry and a two-letter
    /// seed of it, then a level of the second entry and a seed of the second letter count (a second two-letter
    /// seed differs from the first while the level has another). A level whose pool has no seeds is listed
    /// without a seed. `drawBeforeLooking`: a draw is spent on such a level too, as the host's creator does.
    /// False when the segment or one of its level lists is missing.
    bool compose(const Grow_Content& content, int segment, bool drawBeforeLooking = false);
    /// Reads a document: the letter counts are replaced, the other lists appended to. Elements of the wrong
    /// type are kept as gaps (0 or an empty text), so that positions still match. False when the text is not a
    /// JSON object.
    bool read(const std::string& text);
    /// Period `p` as the lists give it: letter count p; for two letters level p and "2L" entry p, for three
    /// level 1 and "3L" entry 0. Checked: a letter count other than 2 or 3 is the segment's own (else 2); a
    /// missing level or one without seeds of that letter count is drawn from the segment's entry (else from any
    /// level with seeds); a missing seed or one that is not that many letters is drawn from the level's pool,
    /// unlike `firstSeed` where it can be. Nothing when no seed of that letter count exists at all.
    std::optional<Grow_Period> period(int p, const Grow_Content& content, int segment,
                                      const std::string& firstSeed) const;

    std::string document() const;
};

/// The host's request for a two-player round of Grow: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForGro(int game, const std::string& text);

} // namespace quibbet::grow
