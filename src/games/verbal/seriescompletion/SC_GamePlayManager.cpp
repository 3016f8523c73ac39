// Series Completion's play: its values on the shared play, its segment rule and its question display.

#include "games/verbal/seriescompletion/SC_GamePlayManager.h"

#include "games/verbal/seriescompletion/SC_GameScene.h"

#include "games/kit/GameScene.h"

#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

namespace quibbet::seriescompletion {

namespace {

// Picks the segment from the skill table, lets the shared quiz compose and run the round, and
// draws the question as a line of terms or a picture. ComposeData has to settle the segment before
// the shared composition starts. Both question methods clear the old node before adding their own,
// so at most one of the label and sprite pointers is set, and hideQuestion relies on that.
constexpr const char* kQuestionFont = "fonts/Lato-Medium.ttf";
constexpr eng::Color3B kQuestionColour{33, 33, 33};
constexpr eng::Vec2 kQuestionBox{576, 100};
constexpr float kQuestionY = 870, kPictureY = 850, kPanelY = 970;
constexpr float kWrappedSize = 26.64f;
constexpr int kQuestionZ = 3, kPictureQuestionZ = 1000;

} // namespace

const verbal::QuizRules SC_GamePlayManager::kRules{
    .scheme = &kScheme,
    .multiplayerScheme = &kTwoPlayerScheme,
    .document = progress::Document::SeriesCompletion,
    .rightSound = "Sound/SC_RightAnswer.mp3",
    .wrongSound = "Sound/SC_WrongAnswer.mp3",
    .option = kOptionStyle,
    .upperRight = false,
    .shuffleWords = false,
    .allWords = false,
    .wordOptionsDelay = 0.2f,
    .counterSize = 42.624f,
    .soundAfterEvent = true,
    .singleLines = {.segment = true, .codes = true, .times = true},
    .ownRoundLines = {.segment = true, .codes = true, .verbalRejects = false},
    .hostRoundLines = {.segment = true, .codes = true, .verbalRejects = false},
    // The score and segment files come first; a two-player round asks the host before its series and pictures.
    .singleSteps = {verbal::Step::Score, verbal::Step::Segment, verbal::Step::Verbal, verbal::Step::Picture,
                    verbal::Step::Ask},
    .twoPlayerSteps = {verbal::Step::Score, verbal::Step::Segment, verbal::Step::Ask, verbal::Step::Verbal,
                       verbal::Step::Picture},
    .answerLine = "\n ANSWER IS RIGHT \n",
    .reloadClearsAnswer = true,
    .wordX = 320,
    .wordTop = 517,
    .wordStep = 130,
    .pictureStart = {200, 485},
};

SC_GamePlayManager::SC_GamePlayManager(SC_GameLayer* layer) : VerbalQuiz(layer, kRules) {
    // Runs in this body so that virtual calls reach this class's overrides, ComposeData among
    // them; from a base constructor they would not.
    begin();
    if (composed())
        kit::enterPlay(layer->getHudLayerPtr());
}

void SC_GamePlayManager::ComposeData() {
    // An unreadable table is passed on as empty text, leaving chooseSegment alone to decide
    // whether there is a choice.
    const std::optional<std::string> table = eng::files::readPackaged(kSkillTableFile);
    const std::optional<SegmentChoice> choice =
        chooseSegment(table.value_or(""), eng::settings::getInt(kNextSegmentKey), m_iSegment);
    // Leaves before any setting is written, so a failed choice changes neither the saved level nor
    // the saved next segment.
    if (!choice) {
        failComposition(kSkillTableFile);
        return;
    }
    eng::settings::setInt("SKILL_NO", choice->startLevel);
    // The next segment is optional; without one the saved value stays and is read again next time.
    if (choice->next)
        eng::settings::setInt(kNextSegmentKey, *choice->next);
    // Must precede the base call, so that the shared composition finds the chosen segment and not
    // the earlier one.
    m_iSegment = choice->segment;
    VerbalQuiz::ComposeData();
}

// The separator goes before each term but the first: "2", "4", "8" become "2 ,  4 ,  8", 11 bytes
// long. No terms give an empty text.
std::string SC_GamePlayManager::seriesText(const std::vector<std::string>& terms) {
    std::string text;
    for (size_t i = 0; i < terms.size(); ++i)
        text += (i ? " ,  " : "") + terms[i];
    return text;
}

// Here n is the byte length of the joined text, separators included. Upper bounds are inclusive:
// 14 gives 31.968, 15 gives 39.96, 25 still 39.96 and 26 gives 37.296.
float SC_GamePlayManager::seriesSize(size_t n) {
    return n <= 14 ? 31.968f : n <= 25 ? 39.96f : n <= 35 ? 37.296f : n <= 45 ? 35.52f : 31.968f;
}

eng::Ptr<verbal::VerbalOption> SC_GamePlayManager::makeWordOption(eng::Vec2 position, const std::string& text) {
    // The closing 1 only fills the constructor's ignored parameter.
    return eng::make<SC_GameObject>(static_cast<SC_GameLayer*>(m_pGameLayer), position, text, 1);
}

eng::Ptr<verbal::VerbalOption> SC_GamePlayManager::makePictureOption(const std::string& name, eng::Vec2 position,
                                                                     int tag) {
    // Here the tag is passed on to the button; only the last argument is ignored.
    return eng::make<SC_GameObject>(static_cast<SC_GameLayer*>(m_pGameLayer), name, position, tag, 1);
}

void SC_GamePlayManager::createBackdrops() {
    auto panel = eng::Sprite::create("particle_big.png");
    panel->setPosition(320, kPanelY);
    panel->setScale(2, 1.4f * me_fScaleY);
    panel->setColor(eng::Color3B::WHITE);
    // The negative z keeps the panel behind the question, which is added at 3 or 1000.
    m_pGameLayer->addChild(panel, -10);
}

// Clears whichever question node is shown, and does nothing if there is none. The pointers own
// nothing, so they must be nulled with the removal; otherwise hideQuestion could run an action on
// a node that is gone.
void SC_GamePlayManager::removeQuestionNodes() {
    if (m_pQuestionSprite) {
        m_pQuestionSprite->removeFromParent(true);
        m_pQuestionSprite = nullptr;
    }
    if (m_pQuestionLabel) {
        m_pQuestionLabel->removeFromParent(true);
        m_pQuestionLabel = nullptr;
    }
}

void SC_GamePlayManager::CreateQuestion(const verbal::Question& question) {
    removeQuestionNodes();
    const std::string text = seriesText(question.question);
    eng::debugLog("\nQUESTION STR SIZE ->%lu", static_cast<unsigned long>(text.size()));
    auto label = eng::Label::create(text, kQuestionFont, seriesSize(text.size()), {kQuestionBox.x, kQuestionBox.y},
                                    eng::HAlign::Center, eng::VAlign::Center);
    // Wrapping is known only once the label is laid out in its 576-wide box. A text that needs a
    // second line drops to 26.64, whatever size its length gave.
    if (label->lineCount() > 1)
        label->setFontSize(kWrappedSize);
    label->setColor(kQuestionColour);
    label->setScaleY(me_fScaleY);
    // Starts invisible so the fade has something to do: after 0.4 s of waiting and 0.3 s of fading
    // the text is full at 0.7 s.
    label->setOpacity(0);
    label->setPosition(320, kQuestionY);
    m_pQuestionLabel = label.get();
    m_pGameLayer->addChild(label, kQuestionZ);
    label->runAction(eng::sequence(eng::delay(0.4f), eng::fadeTo(0.3f, 255)));
}

void SC_GamePlayManager::CreateQuestionForNonVerbal(const std::string& name) {
    removeQuestionNodes();
    const std::string frame = name + ".png";
    eng::Ptr<eng::Sprite> sprite;
    if (eng::sheets::hasFrame(frame)) {
        sprite = eng::Sprite::createWithFrame(frame);
    } else {
        // A frame missing from the sheets is reported and replaced by a plain image, so the round
        // goes on with a sprite in place.
        eng::reportMissing(frame);
        sprite = eng::Sprite::create("particle.png");
    }
    sprite->setPosition(320, kPictureY);
    sprite->setScaleY(me_fScaleY);
    sprite->setColor(eng::Color3B::BLACK);
    m_pQuestionSprite = sprite.get();
    m_pGameLayer->addChild(sprite, kPictureQuestionZ);
    sprite->runAction(eng::sequence(eng::delay(0.4f), eng::fadeTo(0.3f, 255)));
}

void SC_GamePlayManager::hideQuestion() {
    // A lambda builds a fresh action for the node that needs it. The node is at scale 0 after 0.4
    // s but stays in the layer, its pointer still set, until removeQuestionNodes runs for the next
    // question.
    auto shrink = [] { return eng::sequence(eng::delay(0.1f), eng::scaleTo(0.3f, 0)); };
    if (m_pQuestionLabel)
        m_pQuestionLabel->runAction(shrink());
    else if (m_pQuestionSprite)
        m_pQuestionSprite->runAction(shrink());
}

} // namespace quibbet::seriescompletion
