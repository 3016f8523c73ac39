// How-to-play pages of the word games, and the still keyboard picture of the Anagrams page.

#include "howtoplay/widgets/PageData.h"
#include "howtoplay/widgets/WidgetClasses.h"
#include "shell/Globals.h"

#include "engine/Label.h"

namespace quibbet::howto {
using namespace data;

// Supplies the word games' how-to-play demonstrations as data: a constant sets a card and its
// pages, and a page pairs a picture with a text entry, both placed through onCard. The text is
// either fitted with kFit and drawn in black, or held in a box of fixed width and height. The
// Anagrams widget alone adds code, a hook that builds a still keyboard from sprites and labels on
// the widget node it is given. That hook reads the shared scale and colour globals when it runs,
// so their values at that moment decide its look.
const WidgetClass QB_INSWidgGrow{
    .name = "QB_INSWidgGrow",
    .card = anchorCard(201.6f, Card::Paper, kClear),
    .pages =
        {
            {{"Grow_Ins.png", uniform(1), onCard(0, 110)}, {"1_InsText1", kText, kFit, onCard(0, -110), kBlack}},
            {{"Grow_Ins_2.png", uniform(1), onCard(0, 140)}, {"1_InsText2", kText, kFit, onCard(0, -125), kBlack}},
        },
    .topButtonGrey = 220,
};

// The text keeps one box and one spot on all three pages, so paging shifts only the picture, by 5
// units from -20 to -25. The 3 that starts the text keys equals the id under which kPaths lists
// the DazoZuz skill table.
const WidgetClass QB_INSWidgDazoZuz{
    .name = "QB_INSWidgDazoZuz",
    .card = anchorCard(28, Card::Paper, kSolid),
    .pages =
        {
            {{"WD_INS1.png", uniform(1), onCard(-20, 300), 2}, {"3_instr1", kText, {440, 150}, onCard(0, -25)}},
            {{"WD_INS2.png", uniform(1), onCard(-25, 300), 2}, {"3_instr2", kText, {440, 150}, onCard(0, -25)}},
            {{"WD_INS3.png", uniform(1), onCard(-25, 300), 2}, {"3_instr3", kText, {440, 150}, onCard(0, -25)}},
        },
    .topButtonGrey = 200,
};

// Both pages share the picture's scale and place; only the text box changes, from 400 to 420 wide,
// which leaves room for longer lines on the second page.
const WidgetClass QB_INSWidgSpelling{
    .name = "QB_INSWidgSpelling",
    .card = anchorCard(40, Card::Paper, kSolid),
    .pages =
        {
            {{"SPL_INS1.png", uniform(0.44f), onCard(-10, 300)}, {"4_Ins1", kText, {400, 150}, onCard(0, 60)}},
            {{"SPL_INS2.png", uniform(0.44f), onCard(-10, 300)}, {"4_Ins2", kText, {420, 150}, onCard(0, 60)}},
        },
    .topButtonGrey = 200,
};

// The sentence game's pages; the switch opens the sentence-error game for their id.
const WidgetClass QB_INSWidgRizEro{
    .name = "QB_INSWidgRizEro",
    .card = anchorCard(268.8f, Card::Paper, kSolid),
    .pages =
        {
            {{"Rizero_Ins_01.png", uniform(0.875f), onCard(-20, 70)},
             {"5_InsText1", kLargeText, kFit, onCard(15, -235), kBlack}},
            {{"Rizero_Ins_02.png", uniform(0.875f), onCard(-20, 70)},
             {"5_InsText2", kLargeText, kFit, onCard(15, -215), kBlack}},
        },
    .topButtonGrey = 220,
};

namespace {

// The Anagrams keyboard as a still picture: keys, the word strip, found words and a pressing hand. `kind`
// chose a list of numbers that nothing reads.
void anagramsKeyboard(eng::Node* widget, int /*kind*/) {
    using eng::Label;
    using eng::Sprite;
    // Only scales take this factor. The positions below are fixed numbers, and the key letters and
    // word labels set no scale at all, so a change of the factor stretches pictures without moving
    // them.
    const float sY = me_fScaleY;
    // Half of each side of the parent's content size, the spot for a child that should sit in the
    // parent's middle. The node is only read, never kept.
    auto centreOf = [](eng::Node* n) { return eng::Vec2{n->contentSize().width / 2, n->contentSize().height / 2}; };

    constexpr const char* kLetters[] = {"N", "S", "T", "W", "E", "I"};
    // The key centres run 106, 191.5, 277, 362.5, 448 and 533.5. The loop bound has to match the
    // number of letters, because it indexes kLetters directly.
    constexpr float kFirstKeyX = 106, kKeyStep = 85.5f, kKeyY = 270;
    for (int i = 0; i < 6; ++i) {
        auto key = Sprite::create("ANG_keyboardbutton.png");
        key->setPosition(kFirstKeyX + kKeyStep * float(i), kKeyY);
        key->setScale(0.88f, 0.88f * sY);
        key->setColor({239, 103, 10});
        auto letter = Label::createWithSystemFont(kLetters[i], "fonts/Lato-Bold.ttf", 34.848f);
        letter->setColor(eng::Color3B::WHITE);
        letter->setPosition(centreOf(key.get()));
        key->addChild(letter);
        if (i == 3 || i == 5)
            key->setColor(me_eColorStartPagesPrim);
        widget->addChild(key, 3);
    }

    auto shuffle = Sprite::create("Ang_Ins_shuffle_icon.png");
    shuffle->setPosition(110, 163);
    shuffle->setScale(1.2f, 1.2f * sY);
    widget->addChild(shuffle, 2);

    auto submit = Sprite::create("Pause_PopUp_Btns.png");
    submit->setPosition(378, 163);
    submit->setScale(0.9f, 0.8f * sY);
    submit->setColor(me_eColorStartPagesThrd);
    auto submitText = Label::create("SUBMIT", "fonts/Lato-Medium.ttf", 25.52f);
    submitText->setColor(eng::Color3B::WHITE);
    submitText->setScale(1.2f, 1.25f * sY);
    submitText->setPosition(centreOf(submit.get()));
    submit->addChild(submitText);
    widget->addChild(submit);

    auto clear = Sprite::create("Gr_ClearBtn2.png");
    clear->setPosition(535, 360);
    clear->setScale(0.9f, 0.9f * sY);
    clear->setColor(me_eColorStartPagesPrim);
    auto backSpace = Sprite::create("Back_Space2.png");
    backSpace->setPosition(centreOf(clear.get()) + eng::Vec2{4, 0});
    clear->addChild(backSpace);
    widget->addChild(clear, 5);

    auto strip = Sprite::create("Gr_LettersBg1.png");
    strip->setPosition(320, 360);
    strip->setScale(0.85f, 0.9f * sY);
    strip->setColor(me_eColorStartPagesPrim);
    widget->addChild(strip, 1);
    // Shares the strip's centre at slightly smaller scales, 0.843 by 0.86 against 0.85 by 0.9, and
    // goes in one order higher so that it covers the strip's inside.
    auto stripFace = Sprite::create("Gr_LettersBg2.png");
    stripFace->setPosition(320, 360);
    stripFace->setScale(0.843f, 0.86f * sY);
    widget->addChild(stripFace, 2);

    auto hand = Sprite::create("Hand_Press.png");
    hand->setPosition(475, 150);
    hand->setScale(0.4f, 0.4f * sY);
    hand->setColor(eng::Color3B::WHITE);
    widget->addChild(hand, 5);

    struct Word {
        const char* text;
        float size, x, y;
        eng::Color3B color;
        eng::HAlign align;
    };
    constexpr eng::Color3B kFound{66, 166, 66}, kWrong{238, 2, 0};
    // The three found words step down by 50 from y 540 to 440. NEST_ shares y 360 with the strip
    // and so reads as the word being typed, and the red TSNW stands apart on the right.
    constexpr Word kWords[] = {
        {"NEW", 28.688f, 110, 540, kFound, eng::HAlign::Left},   {"TWIN", 28.688f, 110, 490, kFound, eng::HAlign::Left},
        {" NEST", 28.688f, 110, 440, kFound, eng::HAlign::Left}, {"NEST_", 31.68f, 122, 360, kFound, eng::HAlign::Left},
        {"TSNW", 28.688f, 530, 440, kWrong, eng::HAlign::Left},
    };
    for (const Word& w : kWords) {
        auto label = Label::createWithSystemFont(w.text, "fonts/Lato-Medium.ttf", w.size, {}, w.align);
        label->setColor(w.color);
        label->setPosition(w.x, w.y);
        widget->addChild(label, 3);
    }
}

} // namespace

// Defined after the unnamed namespace because it refers to anagramsKeyboard. The keyboard's fixed
// coordinates rely on the 640 width given here: the strip at x 320 is centred only in that width.
const WidgetClass QB_INSWidgAnagrams{
    .name = "QB_INSWidgAnagrams",
    .card = anchorCard(50, Card::Paper, kClear),
    .pages =
        {
            {{"ANG_INS1.png", uniform(1), onCard(-10, 240)}, {"2_instr1", kText, {520, 150}, onCard(0, 0)}},
            {{"ANG_INS2.png", uniform(1), onCard(-10, 230)}, {"2_instr2", kText, {400, 150}, onCard(0, -20)}},
            {{"ANG_INS3.png", uniform(1), onCard(-5, 260)}, {"2_instr3", kText, {460, 150}, onCard(0, -20)}},
        },
    .topButtonGrey = 200,
    .contentSize = {640, 520},
    .extra = anagramsKeyboard,
};

} // namespace quibbet::howto
