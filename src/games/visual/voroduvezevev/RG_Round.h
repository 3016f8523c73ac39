#pragma once
/// Choosing a Voroduve Zevev round: a content set gives the levels in order and the number of questions of
/// each; every question is a record of its level's pool. A single player continues each pool at the read
/// positions of the progress document; a two-player round takes the record positions from the round
/// document, or draws them. After the last question play goes round again from the repeat base.
/// The game's two-player composer and the host's round creator both draw here.
///
///     {"SetId":[3],"Cid":[12,40,7,...]}   (the set's index in the file; record positions in play order)

#include "games/visual/voroduvezevev/RG_Content.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::voroduvezevev {

/// One question as it is played.
struct RG_Question {
    int level = 0;
    int position = 0; ///< of the record in its level's pool
    RG_Record record;
    int points = 0;        ///< the level's base points
    float attemptTime = 0; ///< the level's seconds to answer
};

struct RG_Round {
    int setIndex = 0; ///< in the sets file
    int setId = 0;
    /// The repeat base: with k entries in the set, the counts of all but its last three.
    int repeatBase = 0;
    std::vector<RG_Question> questions;

    /// The set drawn at random (the engine's shared generator), each level continuing its pool at `positions`.
    static std::optional<RG_Round> fromReadPositions(const RG_Content& content, progress::ReadPositions positions,
                                                     std::string* failed);
    /// Another device's document, checked: a set index outside the file, and a position that is missing or
    /// outside its pool, is drawn afresh; a document without a set plays set 0.
    static std::optional<RG_Round> fromDocument(const RG_Content& content, const kit::RoundDocument& doc,
                                                std::string* failed);
    /// The set from the engine's shared generator, the positions drawn at random.
    static std::optional<RG_Round> atRandom(const RG_Content& content, std::string* failed);

    /// Where play goes after question q: the next one, and after the last the one after the repeat base.
    int nextIndex(int q) const;
    /// The document that gives another device the same round.
    std::string document() const;
};

/// The progress document's one family of pools: levels 1 to the content's level count.
progress::ReadPositions::Family readFamily(const RG_Content& content);

/// The host's request for a two-player round of Voroduve Zevev: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForRotatingGrids(int game, const std::string& text);

} // namespace quibbet::voroduvezevev
