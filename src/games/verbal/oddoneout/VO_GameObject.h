#pragma once
/// One answer option of a Verbal Odd One Out question: the verbal games' option button in this game's
/// style. Words are upper-cased at one size; a picture is an image file of its own, in the folder its name
/// numbers. Options wait a moment, grow and fade in; a right tap is handed on 0.1 s after it shows green.

#include "games/verbal/VerbalOption.h"

#include <string>

namespace quibbet::oddoneout {

class VO_GameLayer;

inline constexpr const char* kWordOption = "VERBAL";
inline constexpr const char* kPictureOption = "NON-VERBAL";

/// The image file of a picture option: "OddOneOut_Nimgs/<folder>/<name>.png", the folder being the name
/// from its fifth character to its first "_", without a leading zero ("VON_07_A" is in folder 7). A name
/// that numbers no folder is looked for in "OddOneOut_Nimgs/" itself.
std::string pictureFile(const std::string& name);

float optionWordSize(size_t bytes);

inline constexpr verbal::OptionStyle kOptionStyle{
    .upperCase = true,
    .wordSize = &optionWordSize,
    .wordMenuZ = 3,
    .pictureMenuZ = 3,
    .pictureScale = 0.8f,
    .pictureZ = 4,
    .pulse = 1.2f,
    .pictureFile = &pictureFile,
    .pictureMoves = true,
    .pictureFadesIn = true,
    .picturePulse = 1.3f,
    .pulseFollowsScaleY = true,
    .appearWait = 0.1f,
    .appearGrow = 0.2f,
    .appearFade = 0.7f,
    .appearSettle = 1.2f,
    .lastSettle = 1.2f,
    .rightWait = 0.1f,
};

class VO_GameObject : public verbal::VerbalOption {
public:
    /// A word option; `type` is kWordOption.
    VO_GameObject(VO_GameLayer* layer, eng::Vec2 position, std::string optionText, std::string type);
    /// A picture option; `type` is kPictureOption.
    VO_GameObject(VO_GameLayer* layer, std::string name, eng::Vec2 position, std::string type);

    const std::string& optionType() const { return m_strOptionType; }

private:
    std::string m_strOptionType;
};

} // namespace quibbet::oddoneout
