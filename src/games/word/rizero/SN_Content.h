#pragma once
/// RizEro's packaged files, read once into plain values: the score file (points per difficulty), the segment
/// file (the difficulty of each sentence, per segment) and the content file (pools of sentences, each with
/// its judged span, whether it is correct, its correction and, for some, an explanation). Difficulties count
/// from 1; spans are character positions, both ends included.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::rizero {

inline constexpr const char* kScoreFile = "Jsons/RizEro/Score.json";
inline constexpr const char* kSegmentFile = "Jsons/RizEro/Segment.json";
inline constexpr const char* kContentFile = "Jsons/RizEro/Content.json";

struct SN_Item {
    int id = 0;
    std::vector<int> span;
    /// [0] the sentence, [1] "true" or "false", [2] the correction, [3] the explanation (when there is one).
    std::vector<std::string> texts;
    /// A sentence, an answer and a correction, and a span of at least one character inside the sentence.
    bool usable() const;
};

struct SN_Content {
    /// Points by difficulty - 1; `pointsTable` is false when the score file's root is not a list.
    std::vector<int> points;
    bool pointsTable = false;
    std::vector<int> totalQuestions; ///< "TotalQuestions", by difficulty - 1
    std::map<int, std::vector<SN_Item>> pools;
    std::map<int, std::vector<int>> segments;

    /// Reads the three files; nothing when one is missing or does not parse, with its name in `failed`.
    /// `afterScores` runs once the score file has read, before the segment and content files are read (the
    /// game asks the host for its copy there).
    static std::optional<SN_Content> load(std::string* failed, const std::function<void()>& afterScores = {});

    const std::vector<SN_Item>* pool(int difficulty) const;
    const std::vector<int>& difficultyList(int segment) const;
    /// The number of sentences a difficulty's pool is read through: "TotalQuestions" where it fits the pool,
    /// else the pool's length.
    int poolSize(int difficulty) const;
};

} // namespace quibbet::rizero
