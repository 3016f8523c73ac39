#pragma once
/// Zarade Verid's packaged files, read once into plain values: the points of a right answer per operation and
/// level, the segments with their difficulty lists and the game time, and one question pool file per
/// operation ("A" addition, "S" subtraction, "M" multiplication, "D" division), each divided into levels.
/// Levels count from 1; times are seconds.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::simplemaths {

inline constexpr const char* kScoreFile = "Jsons/SimpleMaths/Score.json";
inline constexpr const char* kSegmentFile = "Jsons/SimpleMaths/Segment.json";
inline constexpr const char* kPoolFiles[4] = {
    "Jsons/SimpleMaths/SimpleMath_AJSON.json", "Jsons/SimpleMaths/SimpleMath_SJSON.json",
    "Jsons/SimpleMaths/SimpleMath_MJSON.json", "Jsons/SimpleMaths/SimpleMath_DJSON.json"};
/// The operations in file order; an operation's index is its place here.
inline constexpr const char* kOperations = "ASMD";

inline constexpr float kDefaultGameSeconds = 120;

/// The layouts of a question.
enum Layout { ColumnLayout = 1, RemainderLayout = 3 };

struct SM_Question {
    int id = 0;
    int layout = 0;
    std::string text;
    std::string answer;
    /// How many elements the question's array holds in its file.
    size_t elements = 5;
};

/// The index of an operation letter in kOperations, or -1.
int operationIndex(const std::string& letter);

/// One entry of a difficulty list, such as "A3": the operation letter and the level read as atoi reads it.
struct SM_Code {
    std::string code;
    std::string letter;
    int level = 0;
    static SM_Code parse(const std::string& code);
};

struct SM_Content {
    /// "GameTime" of the segment file, any JSON number above zero; 120 otherwise.
    float gameSeconds = kDefaultGameSeconds;
    /// Points by operation index, element level - 1.
    std::array<std::vector<int>, 4> points;
    /// The difficulty lists of each segment.
    std::map<int, std::vector<std::vector<std::string>>> segments;
    /// Pools by operation index and level.
    std::array<std::map<int, std::vector<SM_Question>>, 4> pools;
    /// "TotalQuestions" of each pool file, and the pool size of each level as a single-player round counts
    /// it: the real length of a level's group, "TotalQuestions" only where the file lacks the group.
    std::array<std::vector<int>, 4> totalQuestions, poolSizes;

    /// Reads the score file (unless `withScore` is false), the segment file, then the four pool files.
    /// Nothing when one of them is missing or damaged (its name in `failed`).
    static std::optional<SM_Content> load(std::string* failed, bool withScore = true);

    /// Starts reading every file on a worker (the scene does, under its countdown), so that the step that
    /// composes the round does not carry the reading.
    static void readAhead();
    /// The reading started by readAhead(), waited for; without one, the files are read now.
    static std::optional<SM_Content> readAheadResult(std::string* failed);

    /// The pool of an operation and level; null when the file has no such group or it is empty.
    const std::vector<SM_Question>* pool(int operation, int level) const;
    const std::vector<std::vector<std::string>>* lists(int segment) const;
    /// The points of a right answer; 0 outside the table.
    int pointsFor(int operation, int level) const;
};

} // namespace quibbet::simplemaths
