// How-to-play pages of the verbal reasoning games. Their pictures hang on the widget itself, centred at half
// of a 610 × sY demonstration area; the cards are see-through.

#include "howtoplay/widgets/PageData.h"
#include "howtoplay/widgets/WidgetClasses.h"

namespace quibbet::howto {
using namespace data;

const WidgetClass QB_INSWidgAnalogy{
    .name = "QB_INSWidgAnalogy",
    .card = placeholder(305, 9.53125f),
    .pages =
        {
            {{"AN_INS_IMAGE1.png", bySY(0.9f, 0.9f), onWidgetSY(307, 305), 4},
             {"33_InsText1", kText, kFit, onWidget(330, 10), kGrey, kSY, 4}},
            {{"AN_INS_IMAGE2.png", bySY(0.9f, 0.9f), onWidgetSY(333, 305), 4},
             {"33_InsText2", kText, kFit, onWidget(310, 10), kGrey, kSY, 4}},
        },
};

// One caption on all three pages; it serves ids 32 and 35.
const WidgetClass QB_INSWidgSeriesCompletion{
    .name = "QB_INSWidgSeriesCompletion",
    .card = placeholder(305, 9.53125f),
    .pages =
        {
            {{"SC_Ins0.png", bySY(0.9f, 0.9f), onWidgetSY(311, 305), 4},
             {"32_InsText", kText, kFit, onWidget(330, -30), kGrey, kSY, 3}},
            {{"SC_Ins1.png", bySY(0.9f, 0.9f), onWidgetSY(311, 305), 0},
             {"32_InsText", kText, kFit, onWidget(330, -40), kGrey, kSY, 3}},
            {{"SC_Ins2.png", bySY(0.9f, 0.9f), onWidgetSY(329, 305), 0},
             {"32_InsText", kText, kFit, onWidget(310, -40), kGrey, kSY, 3}},
        },
    .lastPageForOtherIndices = true,
};

// One caption on both pages; it serves ids 31 and 36. The picture's place does not follow sY, its scale does.
const WidgetClass QB_INSWidgVO{
    .name = "QB_INSWidgVO",
    .card = placeholder(305, 9.53125f),
    .pages =
        {
            {{"VO_INS_1.png", bySY(0.9f, 0.9f), onWidget(310, 290), 0},
             {"31_InsText", kText, {480, 150}, onWidget(320, -5), kGrey, kSY, 0}},
            {{"VO_INS_2.png", bySY(0.9f, 0.9f), onWidget(310, 290), 0},
             {"31_InsText", kText, {480, 150}, onWidget(318, -5), kGrey, kSY, 0}},
        },
};

} // namespace quibbet::howto
