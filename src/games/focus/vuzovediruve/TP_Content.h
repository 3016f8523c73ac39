#pragma once
/// Vuzovedi Ruve's packaged files, read once into plain values: the lives of a game, the content sets (each
/// a list of levels given by their dot counts) and the points of a level by its dot count. A file that is
/// missing, does not parse or lacks what play needs names itself.

#include <optional>
#include <string>
#include <vector>

namespace quibbet::vuzovediruve {

inline constexpr const char* kSegmentFile = "Jsons/VuzovediRuve/TH_SegmentJSON.json";
inline constexpr const char* kScoreFile = "Jsons/VuzovediRuve/TH_ScoreJSON.json";
/// The points table starts at a level of this many dots.
inline constexpr int kFewestDots = 4;

struct TP_Set {
    int id = 0;              ///< read and kept, not used by play
    std::vector<int> levels; ///< the dot count of each level, in playing order
};

struct TP_Content {
    int lives = 0;
    std::vector<TP_Set> sets;
    std::vector<int> points; ///< element k: the points of a level of k + 4 dots

    /// Reads both files; on failure `failed` names the first file found wanting.
    static std::optional<TP_Content> load(std::string* failed);
    /// The number of content sets, from the segment file alone (what the round creator needs): nothing when
    /// the file does not parse, −1 when it has no "ContentSets" array.
    static std::optional<int> setCount();

    /// The points of a level of `dots` dots; 0 outside the table.
    int pointsFor(int dots) const;
};

} // namespace quibbet::vuzovediruve
