#pragma once
/// Choosing a round of Anagrams: one letter set. A single-player round takes the next set of a level that the
/// segment names, at the player's read position; a two-player round plays the letters of a round document, or
/// a set drawn at random. The game's two-player composer and the host's round creator both draw through here.
///
/// Read positions come from the progress document and the host's copy of it. They are brought to the number
/// of pools, wrapped at the pools' ends and merged only when the host has a copy; without one they are used
/// as stored, except that a position that is missing, negative or past its pool reads as 0.

#include "games/word/anagrams/ANG_Content.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::anagrams {

struct ANG_Round {
    int level = 0; ///< 0 when the round came from a document
    int position = 0;
    std::optional<int> contentId;
    std::vector<std::string> letters;

    /// The set at `position` of the level's pool, when there is one and it can be dealt.
    static std::optional<ANG_Round> dealt(const ANG_Content& content, int level, int position);
    /// A level drawn from the segment's list, then a set drawn from its pool (two draws, in that order).
    /// `level` is 0 when the segment has no list; `letters` stay empty when the level has no pool.
    static ANG_Round atRandom(const ANG_Content& content, int segment);

    /// {"ContentData":[letters]}.
    std::string document() const;
};

/// What a round document from another device gives.
struct ANG_Document {
    enum Kind { None, Unusable, Letters, Bad } kind = None;
    std::vector<std::string> letters;

    /// None for an empty text; Unusable for one that is no JSON object; Letters when "ContentData" opens
    /// with six single letters (what follows them is ignored); Bad otherwise.
    static ANG_Document read(const std::string& text);
};

/// The player's read positions and passes, one entry per level (index level - 1).
class ANG_Progress {
public:
    /// The local document and the host's copy; `poolSizes` as the content gives them.
    static ANG_Progress read(const std::vector<int>& poolSizes);
    static ANG_Progress fromTexts(const std::vector<int>& poolSizes, const std::string& local,
                                  const std::string& hostCopy);

    /// The position to deal from in a level: the stored one when it lies inside the pool, else 0.
    int position(int level) const;
    /// The level's set has been dealt: the next position, or 0 with one more pass at the pool's end.
    void advance(int level);
    /// Rewrites the progress document and hands it to the host.
    void save() const;

    const std::vector<int>& positions() const { return positions_; }
    const std::vector<int>& passes() const { return passes_; }

private:
    std::vector<int> poolSizes_, positions_, passes_;
};

/// The host's request for a two-player round of Anagrams: composes one into me_estrCurrentMulData.
bool createMultiplayerDataForAnagram(int game, const std::string& text);

} // namespace quibbet::anagrams
