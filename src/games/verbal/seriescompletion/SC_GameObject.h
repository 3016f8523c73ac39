#pragma once
/// One answer option of a Series Completion question: the verbal games' option button in this game's style.
/// Terms keep their case and one size; a tap on a full time bar is ignored; a picture button starts a little
/// large and settles as it appears, and a picture missing from the sheets shows a plain square.

#include "games/verbal/VerbalOption.h"

namespace quibbet::seriescompletion {

class SC_GameLayer;

inline constexpr float kOptionWordSize = 31.968f;
float optionWordSize(size_t bytes);

inline constexpr verbal::OptionStyle kOptionStyle{.upperCase = false,
                                                  .wordSize = &optionWordSize,
                                                  .labelHeight = 50,
                                                  .pictureStartScale = 1.2f,
                                                  .missingPicture = "particle.png",
                                                  .timeBarBlocksTap = true,
                                                  .wrongMarksAnswered = false,
                                                  .printsPress = true,
                                                  .blinks = true,
                                                  .topItemOneImage = true};

class SC_GameObject : public verbal::VerbalOption {
public:
    /// A word option at `position`.
    SC_GameObject(SC_GameLayer* layer, eng::Vec2 position, std::string optionText, int unused);
    /// A picture option: the sheet frame `name` + ".png".
    SC_GameObject(SC_GameLayer* layer, std::string name, eng::Vec2 position, int tag, int unused);
};

} // namespace quibbet::seriescompletion
