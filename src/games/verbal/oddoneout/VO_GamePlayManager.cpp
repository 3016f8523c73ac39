// Verbal Odd One Out's play: its values on the shared play, the prompt and the places of its options.

#include "games/verbal/oddoneout/VO_GamePlayManager.h"

#include "games/verbal/oddoneout/VO_GameScene.h"

#include "games/kit/GameScene.h"

#include "shell/Globals.h"
#include "shell/LanguageTranslator.h"
#include "shell/ShufflingClass.h"

#include <cctype>

namespace quibbet::oddoneout {

namespace {

// Runs the shared quiz with this game's values and adds a prompt that stays the same for each
// question. The constructor composes the round and, if that works, enters play and places the
// prompt. loadData then takes the question at the current index, notes the right answer, shuffles
// the options and has their buttons made; the make methods supply this game's button type and
// picturePlaces the picture layout.
constexpr const char* kPromptFont = "fonts/Lato-Regular.ttf";
constexpr float kPromptSize = 22;
constexpr eng::Color3B kPromptColour{117, 117, 117};
constexpr int kPromptZ = 3;

// Picture options stand 225 apart from x 208.
constexpr float kPictureLeft = 208, kPictureMiddle = 319, kPictureStep = 225;

} // namespace

// The option style is the same constant that VO_GameObject hands to its base, so a change to it
// reaches both the play and the buttons.
const verbal::QuizRules VO_GamePlayManager::kRules{
    .scheme = &kScheme,
    .document = progress::Document::VerbalOddOneOut,
    .rightSound = "Sound/VO_RightAnswer.mp3",
    .wrongSound = "Sound/VO_WrongAnswer.mp3",
    .option = kOptionStyle,
    .showEveryOption = true,
    .soundAfterEvent = true,
    .singleLines = {.times = true},
    .ownRoundLines = {},
    .hostRoundLines = {.codes = true},
    // The score file comes first; one player reads the segments before the content, two players after it.
    .singleSteps = {verbal::Step::Score, verbal::Step::Segment, verbal::Step::Verbal, verbal::Step::Picture,
                    verbal::Step::Ask},
    .twoPlayerSteps = {verbal::Step::Score, verbal::Step::Verbal, verbal::Step::Picture, verbal::Step::Segment,
                       verbal::Step::Ask},
    .scoresEndComposition = true,
    .reloadClearsAnswer = true,
    .wordX = 320,
    .wordTop = 760,
    .wordStep = 128,
};

VO_GamePlayManager::VO_GamePlayManager(VO_GameLayer* layer) : VerbalQuiz(layer, kRules) {
    // Called from this body rather than a base constructor, so that virtual calls reach this
    // class's overrides.
    begin();
    // On a failed composition play is not entered and no prompt is made, so promptLabel() stays
    // null.
    if (!composed())
        return;
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    auto prompt = eng::Label::create(LanguageTranslator::getInstance()->getTranslatorStringWithTag(kPromptTag),
                                     kPromptFont, kPromptSize, {530, 300}, eng::HAlign::Center, eng::VAlign::Center);
    prompt->setColor(kPromptColour);
    prompt->setScaleY(me_fScaleY);
    prompt->setPosition(320, 900);
    // A plain pointer that owns nothing; the label lives on as a child of the layer.
    m_pPromptLabel = prompt.get();
    m_pGameLayer->addChild(prompt, kPromptZ);
}

void VO_GamePlayManager::loadData() {
    const VO_Question& q = questions()[static_cast<size_t>(m_iQuestionIndex)];
    m_strCurrentOptions = q.options;
    // Must be read before the shuffle, because the answer is a place in the original order:
    // answerIndex 3 means options[2], which may hold another word afterwards.
    std::string right = m_strCurrentOptions[static_cast<size_t>(q.answerIndex - 1)];
    // Upper case matches the option style, which upper-cases words. The cast to unsigned char is
    // needed because toupper is undefined for negative char values.
    for (char& c : right)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    m_strCurrentOptions = ShufflingClass::getInstance()->randomShuffle(m_strCurrentOptions);
    CreateMultipleOptionObjects(m_strCurrentOptions, right);
    if (!me_bIsMultiplayer)
        updateData();
}

// Four pictures stand at (208, 680), (433, 680), (208, 455) and (433, 455). Five stand at (208,
// 720), (433, 720), then (319, 495) alone, then (208, 270) and (433, 270).
std::vector<eng::Vec2> VO_GamePlayManager::picturePlaces(int count) const {
    std::vector<eng::Vec2> places;
    eng::Vec2 at{kPictureLeft, count == 4 ? 680.f : 720.f};
    for (int i = 0; i < count; ++i) {
        places.push_back(at);
        // The third of five has its row to itself; continue skips the step to the right, so the
        // fourth starts at the left edge.
        if (count != 4 && i == 2) {
            at = {kPictureLeft, at.y - kPictureStep};
            continue;
        }
        at.x += kPictureStep;
        // Replaces the x just stepped: the second row starts at the left for four pictures, and
        // about midway between the columns for five.
        if (i == 1)
            at = {count == 4 ? kPictureLeft : kPictureMiddle, at.y - kPictureStep};
    }
    return places;
}

// Adds to the list without clearing it, so a second call leaves both sets of places.
void VO_GamePlayManager::createPositionsNV(int count) {
    for (eng::Vec2 p : picturePlaces(count))
        optionPositions().push_back(p);
}

eng::Ptr<verbal::VerbalOption> VO_GamePlayManager::makeWordOption(eng::Vec2 position, const std::string& text) {
    return eng::make<VO_GameObject>(static_cast<VO_GameLayer*>(m_pGameLayer), position, text, kWordOption);
}

// The tag is dropped: this game's picture button is built with kNoTag.
eng::Ptr<verbal::VerbalOption> VO_GamePlayManager::makePictureOption(const std::string& name, eng::Vec2 position, int) {
    return eng::make<VO_GameObject>(static_cast<VO_GameLayer*>(m_pGameLayer), name, position, kPictureOption);
}

} // namespace quibbet::oddoneout
