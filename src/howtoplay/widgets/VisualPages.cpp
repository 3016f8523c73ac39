// How-to-play pages of the visual and spatial games.

#include "howtoplay/widgets/PageData.h"
#include "howtoplay/widgets/WidgetClasses.h"

namespace quibbet::howto {
using namespace data;

// Lays out the visual and spatial games, with each picture and caption placed from the centre of a
// small card. The card's vertical scale is sY, so it stretches the offsets and the pictures
// together. Two of the cards are solid and two see-through, which does not change the layout. Each
// class also sets the grey that lets getMenuItemForTop return a button.
const WidgetClass QB_INSWidgMT{
    .name = "QB_INSWidgMT",
    .card = anchorCard(268.8f, Card::Paper, kSolid),
    .pages =
        {
            {{"MT_InsScreen_1.png", uniform(0.875f), onCard(-30, 70)},
             {"18_InsText1", kLargeText, kFit, onCard(17, -275), kBlack}},
            {{"MT_InsScreen_2.png", uniform(0.875f), onCard(-35, 70)},
             {"18_InsText2", kLargeText, kFit, onCard(19, -265), kBlack}},
        },
    .topButtonGrey = 220,
};

// The card takes the primary colour but stays see-through.
const WidgetClass QB_INSWidgBP{
    .name = "QB_INSWidgBP",
    .card = anchorCard(40, Card::Primary, kClear),
    .pages =
        {
            {{"BP_INS1.png", uniform(1), onCard(-40, 300), 2}, {"17_Instr1", kText, {440, 150}, onCard(0, 330)}},
            {{"BP_INS2.png", uniform(1), onCard(-40, 300), 2}, {"17_Instr2", kText, {440, 150}, onCard(0, 425)}},
        },
    .topButtonGrey = 200,
};

// The third page moves its picture to (0, 350) and sets its caption exactly on the card's centre.
// Index 3 shows the card alone.
const WidgetClass QB_INSWidgClockWise{
    .name = "QB_INSWidgClockWise",
    .card = anchorCard(28, Card::Paper, kSolid),
    .pages =
        {
            {{"CW_INS1.png", uniform(0.44f), onCard(-20, 300)}, {"24_Ins1", kText, {380, 150}, onCard(0, 20)}},
            {{"CW_INS2.png", uniform(0.44f), onCard(-20, 300)}, {"24_Ins2", kText, {360, 150}, onCard(0, -5)}},
            {{"CW_INS3.png", uniform(0.44f), onCard(0, 350)}, {"24_Ins3", kText, {480, 150}, onCard(0, 0)}},
        },
    .topButtonGrey = 200,
};

// Index 3 or -1 shows the third page here, because pageToShow falls back to the last one. The
// video flag makes OnVideoButtonPressed pass the current game id to the host.
const WidgetClass QB_INSWidgRG{
    .name = "QB_INSWidgRG",
    .card = anchorCard(268.8f, Card::Paper, kClear),
    .pages =
        {
            {{"RG_InsScreen1.png", uniform(0.9f), onCard(0, 0)}, {"22_InsText1", kText, kFit, onCard(0, -300)}},
            {{"RG_InsScreen2.png", uniform(1), onCard(0, 10)}, {"22_InsText2", kText, kFit, onCard(0, -300)}},
            {{"RG_InsScreen3.png", uniform(0.9f), onCard(0, 0)}, {"22_InsText3", kText, kFit, onCard(0, -300)}},
        },
    .lastPageForOtherIndices = true,
    .topButtonGrey = 220,
    .videoOpensInstruction = true,
};

} // namespace quibbet::howto
