#pragma once
/// Spelling's packaged files, read once into plain values: the content file (lives, life bonus, the game's
/// seconds and one pool of sentences per difficulty), the segment file (the difficulty of each question, per
/// segment) and the score file (points of a right answer per difficulty). Difficulties count from 1.

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::spelling {

inline constexpr const char* kContentFile = "Jsons/Spelling/Content.json";
inline constexpr const char* kSegmentFile = "Jsons/Spelling/Segment.json";
inline constexpr const char* kScoreFile = "Jsons/Spelling/Score.json";

/// Answer type of an item whose first word is the right spelling.
inline constexpr int kFirstIsRight = 2;

/// One sentence of a pool.
struct SPL_Item {
    int id = 0;
    int answerType = 0;
    std::vector<std::string> options; ///< one or two words
    /// [0] the sentence with "_" for the blank, [1] the tip ("" for none), then any further texts.
    std::vector<std::string> texts;
    /// A sentence with a blank and at least one word.
    bool usable() const { return texts.size() >= 2 && !texts[0].empty() && !options.empty(); }
};

struct SPL_Content {
    int lives = 0;
    std::vector<int> lifeBonus;
    int difficulties = 0;
    int gameTime = 0; ///< seconds
    std::map<int, std::vector<SPL_Item>> pools;
    std::vector<int> poolSizes; ///< by difficulty - 1, for 1 to `difficulties`
    std::map<int, std::vector<int>> segments;
    std::vector<int> points; ///< by difficulty - 1

    enum class File { Content, Segment, Score };

    /// Reads `files` in the order given, each printed on the debug output as it is read; nothing when one of
    /// them is missing or damaged, with its name in `failed` (the files after it are not read).
    static std::optional<SPL_Content> load(std::string* failed, std::initializer_list<File> files);
    /// Reads one more file into this content; false, with its name in `failed`, when it is missing or damaged.
    bool read(File file, std::string* failed);

    const std::vector<SPL_Item>* pool(int difficulty) const;
    const std::vector<int>& difficultyList(int segment) const;
};

} // namespace quibbet::spelling
