#pragma once
/// Vazer Aduzuz's packaged content: the picture sets, the picture names and the score file, and the choice
/// of the one set a game plays. Single player draws a set at random; a two-player round takes the set that
/// the host's round document names (its position in the sets file) or draws one and writes the document.
/// The host's round creator draws through here too.

#include <optional>
#include <string>
#include <vector>

namespace quibbet::imagevortex {

inline constexpr const char* kSetsFile = "Jsons/ImageVortex/ImageVortexSetsJson.json";
inline constexpr const char* kAssetsFile = "Jsons/ImageVortex/ImageVortex_AssetsJSON.json";
inline constexpr const char* kScoreFile = "Jsons/ImageVortex/ImageVortex_ScoreJSON.json";

/// One set: its own id and its picture ids (counted from 1), groups run together in order.
struct IV_Set {
    int id = 0;
    std::vector<int> pictures;
};

/// What the score file holds; members it lacks keep these values.
struct IV_Scores {
    std::vector<int> points;    ///< by board size minus one
    std::vector<int> lifeBonus; ///< by its length minus the lives left
    int lives = 3;
    int minImages = 0; ///< bursts stop at or below this board size
    int maxImages = 0; ///< bursts start at or above this board size
    float seconds = 10;
};

/// The game's round: the chosen set with the names of its pictures, and the tables.
struct IV_Round {
    int setIndex = 0; ///< position in the sets file
    int setId = 0;
    std::vector<int> ids;
    std::vector<std::string> names;
    IV_Scores scores;
};

/// The sets file's sets; nothing when it is missing or is not an array.
std::optional<std::vector<IV_Set>> readSets();

/// The round of the set at `index`; nothing when a file is missing or damaged, or the set cannot make a
/// board (fewer than two pictures, or a picture id that names no picture). `failed` then names the file.
std::optional<IV_Round> roundOf(const std::vector<IV_Set>& sets, int index, std::string* failed);

/// A random set index below `count`.
int drawSet(int count);

/// The set index a host's round document names: the last element of "SetId" when it is an int naming a
/// set; a random index otherwise (no "SetId", an empty one, or one past the sets). Nothing when the text is
/// not a JSON object.
std::optional<int> setFromDocument(const std::string& text, int count);

/// {"SetId":[index]}.
std::string roundDocument(int index);

/// The host's request for a two-player round: a random set index into me_estrCurrentMulData.
bool createMultiplayerDataForSpotNew(int game, const std::string& text);

} // namespace quibbet::imagevortex
