// How-to-play pages of the number games.

#include "howtoplay/widgets/PageData.h"
#include "howtoplay/widgets/WidgetClasses.h"

namespace quibbet::howto {
using namespace data;

// Its caption hangs on the widget, beside a picture on the card; 576 × sY is its demonstration area.
const WidgetClass QB_INSWidgSM{
    .name = "QB_INSWidgSM",
    .card = anchorCard(230.4f, Card::Paper, kClear),
    .pages =
        {
            {{"SM_InsScreen1.png", uniform(0.9f), onCard(-10, 85)},
             {"7_InsText", kText, kFit, onWidgetSY(330, 0.06f * 576), kGrey, k1, 3, Caption::System}},
        },
};

const WidgetClass QB_INSWidgLargest{
    .name = "QB_INSWidgLargest",
    .card = anchorCard(44, Card::Untinted, kClear),
    .pages =
        {
            {{"Largest_instruction.png", uniform(1), onCard(20, 250), 5},
             {"8_Instr", 32, {510, 150}, onCard(0, -25), kGrey, k1, 6}},
        },
};

// 608 × sY is its demonstration area.
const WidgetClass QB_INSWidgConversions{
    .name = "QB_INSWidgConversions",
    .card = placeholder(304, 9.5f, Card::Untinted),
    .pages =
        {
            {{"Conversion_ins.png", bySY(0.95f, 0.95f), onWidgetSY(320, 304)},
             {"9_InsText", kText, kFit, onWidgetSY(320, 0.06f * 608, -55), kGrey, k1, 1}},
        },
};

} // namespace quibbet::howto
