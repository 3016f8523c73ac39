#pragma once
/// Analogy's packaged files, read once into plain values: the verbal and the picture content (level pools
/// of items, pool lengths, time limits), the score file (base points and bonus rows) and the segment file
/// (the difficulty codes of each segment). Levels count from 1; times are seconds.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::analogy {

inline constexpr const char* kVerbalFile = "Jsons/VerbalAnology/Content.json";
inline constexpr const char* kPictureFile = "Jsons/VerbalAnology/VA_Ncontent.json";
inline constexpr const char* kScoreFile = "Jsons/VerbalAnology/Score.json";
inline constexpr const char* kSegmentFile = "Jsons/VerbalAnology/Segment.json";

/// One question of a pool. A verbal item's question is its text ("CAT : KITTEN :: DOG : ?"); a picture
/// item's is a sheet frame name without ".png", and so are its options.
struct AN_Item {
    int id = 0;
    int answer = 0; ///< 1-based position of the right option
    std::string question;
    std::vector<std::string> options;
    std::string note; ///< picture items only; never shown
    /// Whether the item can be asked: a question, at least one option and an answer among them.
    bool usable() const { return !question.empty() && answer >= 1 && answer <= static_cast<int>(options.size()); }
};

/// A difficulty code of a segment: "V3" is a verbal question of level 3, "N1" a picture question of level 1.
struct AN_Code {
    std::string text;
    char type = 0; ///< 'V', 'N' or whatever the file holds
    int level = 0;
    static AN_Code parse(const std::string& text);
};

/// The verbal or the picture half of the content.
struct AN_Family {
    std::vector<int> totalQuestions;
    std::vector<float> attemptTime;            ///< per level
    std::map<int, std::vector<AN_Item>> pools; ///< by level, for every pool member of the file
    /// Per level 1 to n: the pool's length, or "Total Questions" where the pool is absent.
    std::vector<int> poolSizes;

    const std::vector<AN_Item>* pool(int level) const;
    /// The time limit of a level; 0 when there is none.
    float timeLimit(int level) const;
};

struct AN_Content {
    AN_Family verbal, picture;
    int totalRounds = 15;
    std::vector<int> baseVerbal, basePicture;
    std::vector<std::vector<float>> bonusVerbal, bonusPicture;
    std::map<int, std::vector<AN_Code>> segments;

    /// Reads the four files; nothing when one of them is missing or damaged, with its name in `failed`.
    static std::optional<AN_Content> load(std::string* failed);

    const AN_Family* family(char type) const;
    /// The segment's codes in file order (empty when the segment is not there).
    const std::vector<AN_Code>& codes(int segment) const;
    /// Base points of a type and level; 0 outside the table.
    int basePoints(char type, int level) const;
    const std::vector<std::vector<float>>& bonusRows(char type) const;
};

} // namespace quibbet::analogy
