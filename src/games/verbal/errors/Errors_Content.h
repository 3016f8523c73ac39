#pragma once
/// The sentence-error game's packaged files, read once into plain values: the score file (base points per
/// difficulty and the time-bonus row), the content file (difficulty pools of sentences, the seconds allowed per
/// round and the number of rounds) and the segment file (the difficulty of each round, per segment).
/// Difficulties count from 1; times are seconds.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::errors {

inline constexpr const char* kScoreFile = "Jsons/WordClass/WC_Scores.json";
inline constexpr const char* kContentFile = "Jsons/WordClass/WC_Content.json";
inline constexpr const char* kSegmentFile = "Jsons/WordClass/WC_Segment.json";

/// One sentence of a pool: its id, the sentence and its options, the right one first.
struct Errors_Item {
    int id = 0;
    std::string sentence;
    std::vector<std::string> options;
    /// Whether it can be asked: a sentence and at least one option.
    bool usable() const { return !sentence.empty() && !options.empty(); }
};

struct Errors_Content {
    std::vector<int> points;  ///< base points, by difficulty - 1
    std::vector<float> bonus; ///< time-bonus factor, by whole seconds - 1
    int difficulties = 10;
    float attemptTime = 0; ///< seconds per round
    int rounds = 0;
    std::map<int, std::vector<Errors_Item>> pools; ///< by difficulty, for every pool member of the file
    /// For difficulties 1 to `difficulties`: the pool's length, or "TotalQuestions" where the pool is absent.
    std::vector<int> poolSizes;
    std::map<int, std::vector<int>> segments; ///< the round difficulties of each segment

    enum class File { Score, Content, Segment };

    /// Reads the three files (score, content, segment); nothing when one of them is missing or damaged, with its
    /// name in `failed`. With `withScores` false (the round creator) the score file is not read.
    static std::optional<Errors_Content> load(std::string* failed, bool withScores = true);
    /// Reads one of the files into this content, so that a composer can take them in an order of its own;
    /// false when it is missing or damaged.
    bool read(File file);
    static const char* fileName(File file);

    /// The pool of a difficulty when it is present and not empty.
    const std::vector<Errors_Item>* pool(int difficulty) const;
    /// The segment's difficulty list (empty when the segment is not there).
    const std::vector<int>& difficultyList(int segment) const;
    /// Base points of a difficulty; 0 outside the table.
    int basePoints(int difficulty) const;
};

} // namespace quibbet::errors
