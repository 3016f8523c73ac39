#pragma once
/// Analogy's packaged files in the verbal content scheme: a verbal and a picture content file, the score
/// file and the segment file. A verbal item is [id, answer, question text, options...]; a picture item is
/// [id, note, answer, question picture, option pictures...].

#include "games/verbal/VerbalContent.h"

namespace quibbet::analogy {

inline constexpr const char* kVerbalFile = "Jsons/VerbalAnology/Content.json";
inline constexpr const char* kPictureFile = "Jsons/VerbalAnology/VA_Ncontent.json";
inline constexpr const char* kScoreFile = "Jsons/VerbalAnology/Score.json";
inline constexpr const char* kSegmentFile = "Jsons/VerbalAnology/Segment.json";

inline constexpr verbal::Scheme kScheme{
    kVerbalFile,
    kPictureFile,
    kScoreFile,
    kSegmentFile,
    {.answer = 1, .question = 2, .options = 3},
    {.answer = 2, .question = 3, .note = 1, .options = 4},
};

using AN_Item = verbal::Item;
using AN_Code = verbal::Code;
using AN_Family = verbal::Family;
using AN_Content = verbal::Content;

} // namespace quibbet::analogy
