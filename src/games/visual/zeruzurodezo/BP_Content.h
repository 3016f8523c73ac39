#pragma once
/// Zeruz Urodezo's packaged files, read once into plain values: the content file (the colour table, lives,
/// life bonus, game time and a pool of pyramids per level), the stack sizes by stack count, the sets of
/// levels and the points per level. Levels count from 1; times are seconds.
///
/// A pyramid shows n stacks. Its right view colours them with the colour ids 1 ... n from the top down; its
/// three wrong views list n colour ids each the same way. A colour id k names entry k − 1 of the colour
/// table as play finds it after shuffling the table for the question.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quibbet::zeruzurodezo {

inline constexpr const char* kContentFile = "Jsons/BlockPyramid/BlockPyramid_ContentJSON.json";
inline constexpr const char* kStackSizesFile = "Jsons/BlockPyramid/Pyramids_StackSizesJSON.json";
inline constexpr const char* kSetsFile = "Jsons/BlockPyramid/sets.json";
inline constexpr const char* kScoreFile = "Jsons/BlockPyramid/Score.json";

/// The views from above that play offers: one right, three wrong.
inline constexpr int kViews = 4;

struct BP_Pyramid {
    int id = 0;
    int stacks = 0;
    std::vector<std::vector<int>> wrongViews; ///< three lists of colour ids, top stack first
};

struct BP_Content {
    std::vector<std::vector<int>> colourCodes; ///< [red, green, blue] each
    int lives = 0;
    std::vector<int> lifeBonus; ///< element lives − 1 is paid with that many lives left
    int gameTime = 0;           ///< seconds
    int levels = 0;
    std::map<int, std::vector<BP_Pyramid>> pools;            ///< by level
    std::vector<int> poolSizes;                              ///< levels 1 to `levels`, 0 where a pool is missing
    std::map<int, std::vector<std::vector<int>>> stackSizes; ///< by stack count: sizes from the bottom up
    std::vector<std::vector<int>> sets;                      ///< each set's levels, in question order
    std::vector<int> scores;                                 ///< points by level − 1

    /// The texts of the content, stack-size and sets files as read; each composition prints them.
    std::string contentText, stackSizesText, setsText;

    /// Reads the four files; nothing when one of them is missing or cannot make a game, with its name in
    /// `failed`. Every pyramid must be drawable: its views within the colour table, its stack count with an
    /// arrangement of sizes; every set must name levels that have pools.
    static std::optional<BP_Content> load(std::string* failed);

    const std::vector<BP_Pyramid>* pool(int level) const;
    /// Prints a file's text the way the composers show what they read.
    static void print(const std::string& text);
    /// Points of a question of a level; 0 outside the table.
    int points(int level) const;
};

} // namespace quibbet::zeruzurodezo
