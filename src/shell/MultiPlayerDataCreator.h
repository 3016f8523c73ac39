#pragma once
/// The answer to the host's request for a two-player round: a table from game id to the round creator of
/// that game, which composes the round's question set and leaves it as compact JSON in
/// me_estrCurrentMulData. The table starts empty; each game's creator registers itself.

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

class MultiPlayerDataCreator {
public:
    /// Composes one round for the game id from the host's text (which begins with the reference score) and
    /// replaces me_estrCurrentMulData with it. Returns false, having written nothing, when it could not.
    using Creator = std::function<bool(int game, std::string text)>;

    /// Game ids with a slot in the table.
    static constexpr int kFirstGame = 1, kLastGame = 33;

    static MultiPlayerDataCreator* getInstance();
    /// Puts a creator in the slot of a game id (1 to 33; others are refused with a warning). Safe to call
    /// from static initialisers.
    static void registerCreator(int game, Creator creator);
    static bool hasCreator(int game);
    /// The creator in a game id's slot (empty when none).
    static Creator creatorFor(int game);

    enum class Outcome { NoCreator, Composed, Failed };
    /// Runs the game's creator with a copy of the text; an id without one changes nothing.
    Outcome getMultiplayerData(int game, std::string text);

    /// `count` distinct values of the closed range between a and b, after one draw that is thrown away.
    /// Asked for more than the range holds, it gives the whole range.
    std::vector<int> shuffleForRange(int a, int b, int count);
    /// Appends the input's elements to `out` in a random order.
    void randomShuffle(const std::vector<int>& input, std::vector<int>& out);
    std::vector<int> randomShuffle(const std::vector<int>& input);
    void DecideMultiplayerGame() {}

    // Score-mode data of two games, worked out without playing; nothing in the game flow calls them. They
    // stand with the two-player code (src/twoplayer/ScoreModeGenerators.cpp).

    /// Twenty Sequence rounds of a segment as they would be shown and scored: {"Range Data", "OptionSize",
    /// "Score"}, built in the caller's allocator; the first `multiplied` rounds take the round multipliers.
    /// An empty object when a file does not parse. Stores the starting order under "RANDOMORDER".
    rapidjson::Value createMultiplayerGameDataOfLpForScore(int segment, int multiplied,
                                                           rapidjson::Document::AllocatorType& allocator);
    /// The generator run twenty times (1 to 20 multiplied rounds), kept under the keys "0" to "19" in
    /// "LP_GameDataSCORE<segment>.json" in the writable folder.
    void ParsePendingGames(int segment);
    /// Resets Grow's progress document and gathers the difficulty lists of Grow's segments 1 to 9.
    void createMultiplayerGameDataForGroForScore(int unused, const std::string& unusedText);

    static MultiPlayerDataCreator* m_PtrMultiPlayerDataCreator;

private:
    MultiPlayerDataCreator() = default;
};

/// Registers a creator when the program starts: `static RoundCreatorRegistration reg(16, &createForZuvara);`
struct RoundCreatorRegistration {
    RoundCreatorRegistration(int game, MultiPlayerDataCreator::Creator creator) {
        MultiPlayerDataCreator::registerCreator(game, std::move(creator));
    }
};
