#pragma once
/// Verbal Odd One Out's packaged files in the verbal content scheme. A question has no text of its own: a
/// verbal item is [id, answer, options...], a picture item [id, anything, answer, option pictures...]; the
/// answer is the 1-based place of the odd one among the options.

#include "games/verbal/VerbalContent.h"

namespace quibbet::oddoneout {

inline constexpr const char* kVerbalFile = "Jsons/VerbalOddOneOut/VO_content.json";
inline constexpr const char* kPictureFile = "Jsons/VerbalOddOneOut/VO_Ncontent.json";
inline constexpr const char* kScoreFile = "Jsons/VerbalOddOneOut/Score.json";
inline constexpr const char* kSegmentFile = "Jsons/VerbalOddOneOut/Segment.json";

inline constexpr verbal::Scheme kScheme{
    kVerbalFile, kPictureFile, kScoreFile, kSegmentFile, {.answer = 1, .options = 2}, {.answer = 2, .options = 3},
};

} // namespace quibbet::oddoneout
