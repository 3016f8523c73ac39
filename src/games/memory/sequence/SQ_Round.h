#pragma once
/// Sequence's packaged files and its list of rounds. A game is a fixed list of rounds composed at the start:
/// the segment names a difficulty per round and the run lengths of each direction; every round draws one
/// number set of its difficulty and fresh numbers from the set's ranges. The single-player game, the
/// two-player game (from another device's document or drawn here) and the round creator all compose here.

#include "games/kit/RoundDocument.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::sequence {

inline constexpr const char* kSegmentFile = "Jsons/Sequence/Segment.json";
inline constexpr const char* kScoreFile = "Jsons/Sequence/Score.json";
inline constexpr const char* kContentFile = "Jsons/Sequence/Content.json";
inline constexpr const char* kAscending = "ASCENDING";
inline constexpr const char* kDescending = "DESCENDING";

/// A number set: its id and its draws, each [count, a, b]: count distinct numbers between a and b.
struct SQ_Set {
    int id = 0;
    std::vector<std::array<int, 3>> draws;
};

struct SQ_Segment {
    std::vector<int> switchFrequency; ///< rounds of each direction in turn
    std::vector<int> difficulties;    ///< one per round
};

struct SQ_Content {
    std::map<int, SQ_Segment> segments;
    std::vector<int> points; ///< by difficulty - 1 (empty unless the score file is a list)
    int lives = 0;
    float gameTime = 0;
    std::vector<int> lifeBonus;
    std::map<int, std::vector<SQ_Set>> sets; ///< by difficulty; only non-empty lists

    /// Reads the three files (with `withScores` false, the score file is not read); nothing when one is
    /// missing or damaged, with its name in `failed`. The segment file is read first, or, with `scoresFirst`
    /// (the two-player game), after the score file; the content file comes last.
    static std::optional<SQ_Content> load(std::string* failed, bool withScores = true, bool scoresFirst = false);
    const SQ_Segment* segment(int s) const;
};

/// One round: its numbers in the order the circles are filled, its points, difficulty, set and direction.
struct SQ_Row {
    std::vector<int> numbers;
    int points = 0;
    int difficulty = 0;
    int setId = 0;
    bool descending = false;
};

struct SQ_Game {
    int segment = 0;
    int startDirection = 0; ///< 0 ascending, 1 descending
    std::vector<SQ_Row> rows;

    /// Composes the segment's rounds. The start direction is drawn unless given. With `document` (another
    /// device's round), each round takes its numbers from there where they can be used, and draws them
    /// otherwise. `shuffled`: each draw's numbers are put in random order once more (the two-player way).
    static SQ_Game compose(const SQ_Content& content, int segment, std::optional<int> startDirection = std::nullopt,
                           const kit::RoundDocument* document = nullptr, bool shuffled = false);
    /// The game another device's document fixes: its segment where the segment file has it (a document
    /// without one names segment 0; else `segment`), its start direction where it is an int (else drawn),
    /// its numbers round by round.
    static SQ_Game fromDocument(const SQ_Content& content, const kit::RoundDocument& document, int segment);

    /// {"segment_Index":[s],"Switch_State":[d],"m_iRangeData_Array":[[...],...]}.
    std::string document() const;
};

/// The direction of each round from the start direction and the run lengths (the runs' ends act in turn; the
/// last run lasts to the end). `rounds` rounds.
std::vector<bool> directions(const std::vector<int>& switchFrequency, const std::vector<bool>& hasSets,
                             bool startDescending);

/// The host's request for a two-player round of Sequence: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForSequence(int game, const std::string& text);

} // namespace quibbet::sequence
