#pragma once
/// DazoZuz's packaged files, read once into plain values: the score file (lives, game time, life bonus and
/// points per level), the synonym and antonym pools by level, and the question list of every segment. A
/// question names its type by a letter ("S" asks a synonym, any other letter an antonym) and its level.
/// Levels count from 1; times are seconds.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::dazozuz {

inline constexpr const char* kScoreFile = "Jsons/DazoZuz/Score.json";
inline constexpr const char* kSynonymFile = "Jsons/DazoZuz/Synonyms.json";
inline constexpr const char* kAntonymFile = "Jsons/DazoZuz/Antonyms.json";
inline constexpr const char* kSegmentFile = "Jsons/DazoZuz/Segment.json";

/// One item of a pool: its id, then the shown word, the right answer and the wrong options.
struct WD_Item {
    int id = 0;
    std::vector<std::string> words;
    /// Whether it can be asked: at least the shown word and the right answer.
    bool usable() const { return words.size() >= 2; }
};

/// One entry of a segment's question list.
struct WD_Question {
    std::string type; ///< the letter: "S" synonym, anything else antonym
    int level = 0;
    bool synonym() const { return type == "S"; }
    /// The pool's member name: the letter followed by the level.
    std::string poolName() const { return type + std::to_string(level); }
};

struct WD_Content {
    int lives = 0;
    float gameTime = 0;
    std::vector<int> lifeBonus;                                     ///< by lives left - 1
    std::vector<int> synonymPoints, antonymPoints;                  ///< by level - 1
    std::map<std::string, std::vector<WD_Item>> synonyms, antonyms; ///< by member name ("S3", "A1")
    /// Pool sizes for levels 1 to "TotalObjects" of each file (0 where the member is missing).
    std::vector<int> synonymCounts, antonymCounts;
    /// The question list of segment s at s - 1; an entry without a usable list is empty.
    std::vector<std::vector<WD_Question>> segments;

    /// Reads the files; nothing when one of them is missing or damaged, with its name in `failed`. With
    /// `withScores` false (the round creator) the score file is not read. The segment file is read after
    /// the pools, or, with `segmentsSecond` (the one-player game), right after the score file.
    static std::optional<WD_Content> load(std::string* failed, bool withScores = true, bool segmentsSecond = false);

    /// The pool a question draws from, when it is there and not empty.
    const std::vector<WD_Item>* pool(const WD_Question& q) const;
    /// The questions of segment s (empty when there is no such segment).
    const std::vector<WD_Question>& questions(int segment) const;
    /// Points of a right answer to a question; 0 outside the table.
    int points(const WD_Question& q) const;
};

} // namespace quibbet::dazozuz
