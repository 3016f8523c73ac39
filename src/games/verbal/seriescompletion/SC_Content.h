#pragma once
/// Series Completion's packaged files in the verbal content scheme. A verbal item is [id, [terms...], answer,
/// [options...]]; a picture item is [id, note, answer, question picture, option pictures...]. A two-player
/// round takes its series from a file of its own; its pictures, scores and segments are the single player's.

#include "games/verbal/VerbalContent.h"

namespace quibbet::seriescompletion {

inline constexpr const char* kSkillTableFile = "Jsons/SeriesCompletion/SkillTableNew.json";
inline constexpr const char* kVerbalFile = "Jsons/SeriesCompletion/SC_content.json";
inline constexpr const char* kTwoPlayerVerbalFile = "Jsons/SeriesCompletion/SC_Mulcontent.json";
inline constexpr const char* kPictureFile = "Jsons/SeriesCompletion/SC_Ncontent.json";
inline constexpr const char* kScoreFile = "Jsons/SeriesCompletion/SC_ScoreJSON.json";
inline constexpr const char* kSegmentFile = "Jsons/SeriesCompletion/SC_SegmentJSON.json";

inline constexpr verbal::ItemLayout kSeriesItem{.answer = 2, .question = 1, .options = 3, .optionArray = true};
inline constexpr verbal::ItemLayout kPictureItem{.answer = 2, .question = 3, .note = 1, .options = 4};

inline constexpr verbal::Scheme kScheme{kVerbalFile, kPictureFile, kScoreFile, kSegmentFile, kSeriesItem, kPictureItem};
inline constexpr verbal::Scheme kTwoPlayerScheme{kTwoPlayerVerbalFile, kPictureFile, kScoreFile,
                                                 kSegmentFile,         kSeriesItem,  kPictureItem};

} // namespace quibbet::seriescompletion
