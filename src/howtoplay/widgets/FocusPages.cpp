// How-to-play pages of the focus games.

#include "howtoplay/widgets/PageData.h"
#include "howtoplay/widgets/WidgetClasses.h"

namespace quibbet::howto {
using namespace data;

// Holds page tables that QB_INSWidg reads to build a card with one picture and one caption.
// Everything here hangs on a small solid card whose height follows sY, so vertical offsets and
// picture heights stretch with it. An index outside a table leaves the card alone.
const WidgetClass QB_INSWidgCS{
    .name = "QB_INSWidgCS",
    .card = anchorCard(268.8f, Card::Paper, kSolid),
    .pages =
        {
            {{"CS_InsScreen_1.png", uniform(0.9f), onCard(-20, 70)},
             {"16_InsText1", kLargeText, kFit, onCard(17, -215), kBlack}},
            {{"CS_InsScreen_2.png", uniform(0.9f), onCard(-20, 70)},
             {"16_InsText2", kLargeText, kFit, onCard(15, -215), kBlack}},
        },
    .topButtonGrey = 220,
};

// With sY at 1.2 the pictures stand 300 × 1.2 = 360 above the card's centre, while their -10
// sideways stays as it is.
const WidgetClass QB_INSWidgTP{
    .name = "QB_INSWidgTP",
    .card = anchorCard(55, Card::Paper, kSolid),
    .pages =
        {
            {{"TP_Instr_Img1.png", uniform(0.44f), onCard(-10, 300), 3}, {"15_Ins1", kText, {480, 150}, onCard(0, 10)}},
            {{"TP_Instr_Img2.png", uniform(0.44f), onCard(-10, 300), 3}, {"15_Ins2", kText, {500, 150}, onCard(0, 25)}},
        },
};

// Three pages, so indices 0 to 2 have content and index 3 shows the bare card.
const WidgetClass QB_INSWidgZuziRaro{
    .name = "QB_INSWidgZuziRaro",
    .card = anchorCard(38, Card::Paper, kSolid),
    .pages =
        {
            {{"zuziRaro_INS1.png", uniform(1), onCard(0, 300), 2}, {"23_instr1", kText, {460, 150}, onCard(0, -15)}},
            {{"zuziRaro_INS2.png", uniform(1), onCard(0, 300), 2}, {"23_instr2", kText, {460, 150}, onCard(0, -15)}},
            {{"zuziRaro_INS3.png", uniform(1), onCard(0, 300), 2}, {"23_instr3", kText, {460, 150}, onCard(0, -15)}},
        },
    .topButtonGrey = 200,
};

} // namespace quibbet::howto
