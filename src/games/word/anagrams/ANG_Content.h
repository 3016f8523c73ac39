#pragma once
/// Anagrams' packaged files, read once into plain values: the content file (the length of a game, the score
/// factor and one pool of letter sets per level), the segment file (the levels each segment deals from) and
/// the letter points. Levels count from 1; times are seconds.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::anagrams {

inline constexpr const char* kContentFile = "Jsons/Anagrams/Content.json";
inline constexpr const char* kSegmentFile = "Jsons/Anagrams/Segment.json";
inline constexpr const char* kScoreFile = "Jsons/Anagrams/Score.json";

/// The keyboard has this many keys, and a round this many letters.
inline constexpr int kLetterCount = 6;
/// The length of a game when the content file does not say.
inline constexpr int kDefaultGameSeconds = 90;

/// One letter set of a pool: its content id and its letters, one per text, in the keyboard's order.
struct ANG_Entry {
    int id = 0;
    std::vector<std::string> letters;
    /// Whether it can be dealt: at least six letters, each one letter of the alphabet.
    bool usable() const;
};

/// A text that is a single letter of the alphabet, either case.
bool isLetter(const std::string& text);

struct ANG_Content {
    int gameSeconds = kDefaultGameSeconds;
    int scoreFactor = 0;
    /// Pools by level, every member named by a level number; `poolSizes` holds the size of each level's pool
    /// from 1 to "TotalObjects" (0 where the file has none), so that a level's size always stands at its own
    /// place.
    std::map<int, std::vector<ANG_Entry>> pools;
    std::vector<int> poolSizes;
    /// The levels each segment deals from; empty when the segment file was missing or damaged.
    std::map<int, std::vector<int>> segments;
    /// Points by lower-case letter; 0 for a letter the table does not name.
    std::array<int, 26> points{};
    bool hasPoints = false;

    /// Reads the segment file and then the content file, reporting each on the debug output as it is read
    /// (the segment number that is played, and the content's whole text). Nothing when the content file is
    /// missing or damaged (its name in `failed`); a damaged segment file leaves the segments empty, or, with
    /// `needSegments`, ends the reading there.
    static std::optional<ANG_Content> load(std::string* failed, int segment, bool needSegments = false);
    /// The letter points; false when that file is missing or damaged (its name in `failed`).
    bool loadPoints(std::string* failed);

    const std::vector<ANG_Entry>* pool(int level) const;
    const std::vector<int>& levels(int segment) const;
    int poolSize(int level) const;
    /// The points of a letter (either case); 0 for anything else.
    int letterPoints(const std::string& letter) const;
};

} // namespace quibbet::anagrams
