#pragma once
/// Choosing a verbal round: which item of which pool each of the 15 questions takes. A single-player round
/// continues each pool at the player's read positions; a two-player round follows a round document or is
/// drawn at random, never taking a content id twice within a type. A game's two-player composer and its
/// round creator both draw through here.

#include "games/verbal/VerbalContent.h"

#include "games/kit/RoundDocument.h"
#include "progress/ReadPositions.h"

#include <optional>
#include <string>
#include <vector>

namespace quibbet::verbal {

inline constexpr int kQuestionsComposed = 15;
/// Read-position families of the progress document: verbal, then picture.
inline constexpr size_t kVerbalFamily = 0, kPictureFamily = 1;

/// The debug lines of a composition or a round creator; each count is printed only when its list is not
/// empty. The games print different sets.
struct DebugLines {
    bool segment = false; ///< "\n Skill No == %d = %s\n": the round's segment
    bool codes = false;   ///< "\n m_iDifficultyArray %lu\n": the number of the segment's codes
    bool times = false;   ///< "\n m_fTimeArray %lu\n": the number of time limits
    bool sizes = false;   ///< "\n_ansIndex = %lu \n" and "\no_GameData = %lu \n": answers and questions
    /// "\nElement found at position : %d" for a draw that meets a verbal id already taken (picture ids
    /// always say so).
    bool verbalRejects = true;
};

struct Pick {
    Code code;
    int position = 0; ///< in the code's pool
};

struct Round {
    int segment = 0;
    std::vector<Pick> picks;

    /// The segment's codes for 15 questions, from the first again after the last.
    static std::vector<Code> cycle(const Content& content, int segment);

    /// Continues each pool at `positions` (a working copy, moved on as items are taken).
    static std::optional<Round> fromReadPositions(const Content& content, int segment,
                                                  progress::ReadPositions positions);
    /// The round a document fixes. Its segment counts when the segment file has it (else `segment`); a
    /// position that is missing, of the wrong type, outside its pool or whose content id repeats is drawn.
    /// Prints the segment and code lines of `lines` once the segment is known.
    static std::optional<Round> fromDocument(const Content& content, const kit::RoundDocument& doc, int segment,
                                             const DebugLines& lines = {});
    /// Drawn at random. With `skipUnservable`, a question whose pool is missing gets no pick (the round
    /// creator's way); otherwise the round cannot be composed. Prints as `fromDocument` does.
    static std::optional<Round> atRandom(const Content& content, int segment, bool skipUnservable = false,
                                         const DebugLines& lines = {});

    /// {"SegId":[segment],"Cid":[positions]}.
    std::string document() const;
};

/// The progress document's families for this content.
std::vector<progress::ReadPositions::Family> readFamilies(const Content& content);

/// Prints the segment and code lines of `lines` for the segment's codes.
void printSegmentLines(const Content& content, int segment, const DebugLines& lines);

/// A round creator's work for a verbal game: composes a two-player round of `scheme` at random into
/// me_estrCurrentMulData, printing the segment and code lines of `lines`.
bool createMultiplayerRound(const Scheme& scheme, int game, const std::string& text, const DebugLines& lines);

} // namespace quibbet::verbal
