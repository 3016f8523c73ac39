#pragma once
/// The content scheme of the verbal question games: a verbal and a picture content file (level pools of
/// items, pool lengths, time limits), a score file (base points and bonus rows) and a segment file (the
/// difficulty codes of each segment), read once into plain values. The games differ only in their file
/// names and in where an item keeps its fields; both are values of a `Scheme`. Levels count from 1; times
/// are seconds.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::verbal {

/// Where a pool item keeps its fields: array positions, -1 for a field the game's items lack.
struct ItemLayout {
    int answer = 1;    ///< the 1-based answer index
    int question = -1; ///< a text, or an array of texts (the terms of a series)
    int note = -1;     ///< a text kept with the round and never shown
    int options = 2;   ///< the first option; with `optionArray`, the array that holds them all
    bool optionArray = false;
};

/// A game's four files and its two item layouts.
struct Scheme {
    const char* verbalFile;
    const char* pictureFile;
    const char* scoreFile;
    const char* segmentFile;
    ItemLayout verbalItem, pictureItem;
};

/// One question of a pool. A verbal item's question is its text; a picture item's is a sheet frame name
/// without ".png", and so are its options.
struct Item {
    int id = 0;
    int answer = 0;                    ///< 1-based position of the right option
    std::vector<std::string> question; ///< one text, or the terms of a series; empty when the game has none
    std::vector<std::string> options;
    std::string note;
    size_t elements = 0; ///< the item's element count in its file
    /// Whether the item can be asked: its question when the layout has one, at least one option and an
    /// answer among them.
    bool usable(const ItemLayout& layout) const;
};

/// A difficulty code of a segment: "V3" is a verbal question of level 3, "N1" a picture question of level 1.
struct Code {
    std::string text;
    char type = 0; ///< 'V', 'N' or whatever the file holds
    int level = 0;
    static Code parse(const std::string& text);
};

/// The verbal or the picture half of the content.
struct Family {
    std::vector<int> totalQuestions;
    std::vector<float> attemptTime;         ///< per level
    std::map<int, std::vector<Item>> pools; ///< by level, for every pool member of the file
    /// Per level 1 to n: the pool's length, or "Total Questions" where the pool is absent.
    std::vector<int> poolSizes;

    const std::vector<Item>* pool(int level) const;
    /// The time limit of a level; 0 when there is none.
    float timeLimit(int level) const;
};

struct Content {
    const Scheme* scheme = nullptr;
    Family verbal, picture;
    int totalRounds = 15;
    std::vector<int> baseVerbal, basePicture;
    bool verbalScores = false, pictureScores = false; ///< whether the score file has "V", "N"
    std::vector<std::vector<float>> bonusVerbal, bonusPicture;
    std::map<int, std::vector<Code>> segments;

    /// The four files of a scheme.
    enum class File { Verbal, Picture, Score, Segment };

    /// Reads the four files (verbal, picture, score, segment); nothing when one of them is missing or damaged,
    /// with its name in `failed`. With `withScores` false (a round creator) the score file is not read: a round
    /// needs only the pools and the segments.
    static std::optional<Content> load(const Scheme& scheme, std::string* failed, bool withScores = true);
    /// Reads one of the scheme's files into this content, so that a composer can take them in an order of its
    /// own; false when the file is missing or damaged.
    bool read(File file);
    const char* fileName(File file) const;

    const Family* family(char type) const;
    const ItemLayout& layout(char type) const { return type == 'V' ? scheme->verbalItem : scheme->pictureItem; }
    /// The file a type's items come from.
    const char* file(char type) const { return type == 'V' ? scheme->verbalFile : scheme->pictureFile; }
    /// The segment's codes in file order (empty when the segment is not there).
    const std::vector<Code>& codes(int segment) const;
    /// Base points of a type and level; 0 outside the table.
    int basePoints(char type, int level) const;
    /// Whether the score file has a base-points list for the type at all.
    bool hasBasePoints(char type) const { return type == 'V' ? verbalScores : type == 'N' && pictureScores; }
    const std::vector<std::vector<float>>& bonusRows(char type) const;
};

} // namespace quibbet::verbal
