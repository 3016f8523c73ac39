#pragma once
/// Choosing a round of Zarade Verid: one difficulty list of the round's segment, drawn at random, and one
/// question for each of its entries. A single-player round takes, entry by entry, the next unread question
/// of the entry's operation and level; a two-player round rebuilds another device's round from its segment,
/// list index and pool positions, or draws its own. The game's two-player composer and the host's round
/// creator both draw through here.
///
/// An entry whose operation is none of "A", "S", "M", "D", or whose level has no questions, is left out
/// whole, so that every question of a round has its text, answer, points and codes.

#include "games/number/simplemaths/SM_Content.h"

#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::simplemaths {

struct SM_RoundQuestion {
    SM_Code code;
    int operation = 0; ///< index into kOperations
    int position = 0;  ///< in the pool of its operation and level
    int points = 0;
    SM_Question question;
};

struct SM_Round {
    int segment = 0;
    int listIndex = 0;
    /// Entries of the list read, those that give no question included.
    size_t entries = 0;
    std::vector<SM_RoundQuestion> questions;

    /// The read positions of the four operations (one family each, in kOperations order).
    static progress::ReadPositions readPositions(const SM_Content& content);
    /// A single-player round: a list drawn from the segment's lists, each entry at its read position, walking
    /// on (a working copy of) the positions as the game will when it shows them.
    static SM_Round singlePlayer(const SM_Content& content, int segment, progress::ReadPositions positions);
    /// A two-player round drawn here: the segment's list at random, each question at a random position, no
    /// two of one operation with the same content id (while the pools allow).
    static SM_Round atRandom(const SM_Content& content, int segment, bool tellRepeats = false);
    /// Another device's round in `segment` (the caller has checked the document's segment), checked: a list
    /// index outside the segment's lists is replaced by a random draw, and so is a position that is missing
    /// or past its pool, or that repeats a content id of the same operation.
    static SM_Round fromDocument(const SM_Content& content, const std::string& text, int segment);
    /// Whether a document sent positions at all (a round without them writes its own positions).
    static bool hasPositions(const std::string& text);

    /// {"SegId":[s],"DifIndex":[i],"Cid":[positions...]}.
    std::string document() const;
    /// {"Cid":[positions...]}: a round whose segment and list came from another device.
    std::string positionsDocument() const;
};

/// The host's request for a two-player round of Zarade Verid: composes one into me_estrCurrentMulData.
bool createMultiplayerGameDataForSimpleMaths(int game, const std::string& text);

} // namespace quibbet::simplemaths
