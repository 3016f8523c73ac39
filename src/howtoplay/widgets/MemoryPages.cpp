// How-to-play pages of the memory games.

#include "howtoplay/widgets/PageData.h"
#include "howtoplay/widgets/WidgetClasses.h"

namespace quibbet::howto {
using namespace data;

// Describes the memory games' pages in two layouts, both of which follow sY. The first three
// classes hang picture and caption on a small card that is itself scaled by sY, so their pictures
// use a plain uniform scale. The last two place both on the widget and carry sY in the picture's
// scale and in the heights. Mixing the two would apply sY twice: 0.44 on a card at sY 1.25 is
// already 0.55 high, and a bySY scale there would make it 0.6875.
const WidgetClass QB_INSWidgTT{
    .name = "QB_INSWidgTT",
    .card = anchorCard(44, Card::Paper, kSolid),
    .pages =
        {
            {{"TT_INS1.png", uniform(0.44f), onCard(-20, 300)}, {"21_Ins1", kText, {520, 150}, onCard(0, 35)}},
            {{"TT_INS2.png", uniform(0.44f), onCard(-20, 300)}, {"21_Ins2", kText, {480, 150}, onCard(0, 20)}},
            {{"TT_INS3.png", uniform(0.44f), onCard(-20, 280)}, {"21_Ins3", kText, {420, 150}, onCard(0, 25)}},
            {{"TT_INS4.png", uniform(0.44f), onCard(-20, 300)}, {"21_Ins4", kText, {400, 150}, onCard(0, 25)}},
        },
    .topButtonGrey = 200,
};

// The card has opacity 0 but is still needed, since picture and caption take their places from its
// centre and their vertical stretch from its scale. Index 2 has no page and leaves just this
// unseen card.
const WidgetClass QB_INSWidgSQ{
    .name = "QB_INSWidgSQ",
    .card = anchorCard(44, Card::Paper, kClear),
    .pages =
        {
            {{"SQ_Ins_1.png", uniform(0.5f), onCard(-30, 290), 3}, {"6_Ins1", kText, {510, 150}, onCard(-10, -45)}},
            {{"SQ_Ins_2.png", uniform(0.5f), onCard(-30, 290), 3}, {"6_Ins2", kText, {510, 150}, onCard(-10, -45)}},
        },
};

// Offsets are in card units, so the first caption, 15 lower than the other two, sits 18 lower on
// the widget at sY 1.2. The box widths differ by page, which changes where each text wraps.
const WidgetClass QB_INSWidgMSQ{
    .name = "QB_INSWidgMSQ",
    .card = anchorCard(40, Card::Paper, kClear),
    .pages =
        {
            {{"SS_instruction1.png", uniform(0.44f), onCard(-10, 360), 3},
             {"13_Ins1", kText, {360, 150}, onCard(0, 75)}},
            {{"SS_instruction2.png", uniform(0.44f), onCard(-10, 360), 3},
             {"13_Ins2", kText, {510, 150}, onCard(0, 90)}},
            {{"SS_instruction3.png", uniform(0.44f), onCard(-50, 360), 3},
             {"13_Ins3", kText, {420, 150}, onCard(0, 90)}},
        },
};

// Places from a 608 × sY demonstration area: the picture at 0.54 of it, the caption at 0.0225.
const WidgetClass QB_INSWidgTileRecall{
    .name = "QB_INSWidgTileRecall",
    .card = placeholder(304, 9.5f),
    .pages =
        {
            {{"TR_inScreen1.png", bySY(0.95f, 0.95f), onWidgetSY(320, 0.54f * 608)},
             {"11_InsText1", kText, {510, 150}, onWidgetSY(320, 0.0225f * 608)}},
            {{"TR_inScreen2.png", bySY(0.95f, 0.95f), onWidgetSY(320, 0.54f * 608)},
             {"11_InsText2", kText, {510, 150}, onWidgetSY(300, 0.0225f * 608)}},
            {{"TR_inScreen3.png", bySY(0.95f, 0.95f), onWidgetSY(320, 0.54f * 608)},
             {"11_InsText3", kText, {510, 150}, onWidgetSY(320, 0.0225f * 608)}},
        },
    .lastPageForOtherIndices = true,
};

// Places from a 600 × sY demonstration area: the picture at 0.7 of it, the caption at 0.18 and 15 higher.
const WidgetClass QB_INSWidgImageVortex{
    .name = "QB_INSWidgImageVortex",
    .card = placeholder(360, 9.375f),
    .pages =
        {
            {{"IV_Ins_1.png", bySY(0.95f, 0.95f), onWidgetSY(320, 0.7f * 600), 5},
             {"14_Ins1", kText, {510, 150}, onWidgetSY(320, 0.18f * 600, 15), kGrey, kSY, 3, Caption::System}},
            {{"IV_ins_2.png", bySY(0.95f, 0.95f), onWidgetSY(320, 0.7f * 600), 5},
             {"14_Ins2", kText, {510, 150}, onWidgetSY(320, 0.18f * 600, 15), kGrey, kSY, 3, Caption::System}},
        },
};

} // namespace quibbet::howto
