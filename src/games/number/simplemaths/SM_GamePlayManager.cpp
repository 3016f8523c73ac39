// Zarade Verid's play: composing the round, laying the questions out, typing, checking, scoring, the clock
// and the end.

#include "games/number/simplemaths/SM_GamePlayManager.h"

#include "games/number/simplemaths/SM_GameScene.h"
#include "games/number/simplemaths/SM_KeyBoard.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "progress/DataMapping.h"
#include "progress/StatsManager.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <algorithm>

namespace quibbet::simplemaths {

namespace {

constexpr const char* kRightSound = "Sound/Grow_RightWord.mp3";
constexpr const char* kWrongSound = "Sound/Grow_WrongWord.mp3";
constexpr const char* kAnswerFont = "fonts/Lato-Bold.ttf";
constexpr float kAnswerSize = 44, kStruckSize = 38, kCorrectSize = 50, kScoreSize = 42.24f;
constexpr float kWarnAbove = 85;
constexpr int kAnswerZ = 3, kFeedbackZ = 3, kStrikeZ = 2, kScoreZ = 2, kBurstZ = 1, kTimeBarZ = 1, kRuleZ = 3;
constexpr eng::Color3B kRuleColour{198, 203, 211};

// The static sprites of the play screen: the rule, the panel behind the keypad and the answer box.
struct Backdrop {
    eng::Vec2 at;
    float scaleX, scaleY;
    eng::Color3B colour;
    int z;
};
// Scales count in sprite sizes, and the strike through a wrong answer takes this sprite as 64
// units wide. So 10 gives 640 and 6.90625 gives 442, which around y 221 reaches from 0 to 442.
constexpr Backdrop kLowerPanel{{320, 221}, 10, 6.90625f, {247, 247, 247}, 0};
constexpr Backdrop kAnswerFrame{{320, 497}, 10, 1.71875f, {198, 203, 211}, 1};
constexpr Backdrop kAnswerField{{320, 497}, 9.125f, 1.40625f, {255, 255, 255}, 2};
constexpr eng::Vec2 kRuleAt{320, 662}, kRemainderRuleAt{320, 782};
constexpr float kRuleWidth = 9.125f, kRuleHeight = 0.046875f, kRuleWait = 0.25f, kRuleStep = 0.15f,
                kRuleShrinkWait = 0.15f;

// The layouts.
constexpr eng::Vec2 kLineAt{320, 794}, kRemainderAt{320, 842};
// The rule at y 662 lies between these two rows. Rows above them are placed upwards from 705 in
// steps of kRowStep.
constexpr eng::Vec2 kSecondLastRow{584, 705}, kLastRow{584, 620};
constexpr float kRowStep = 60;

// The answer's feedback.
constexpr float kShakeStep = 0.12f, kShakeLeft = 569, kShakeRight = 599;
constexpr size_t kShakeFrom = 7;
constexpr eng::Vec2 kTickAt{90.5f, 497}, kCrossAt{85.5f, 497};
constexpr float kScaleStep = 0.15f, kCrossScale = 0.55f, kCorrectGap = 20, kStrikeDrop = 3.5f;
// A right answer's line fade starts at 1.1 seconds and the question is removed at 1.9. The entry
// itself has shrunk away by 1.4 (three steps of 0.15, the hold of 0.8, one more step).
constexpr float kRightHold = 0.8f, kRightClear = 1.1f, kRightRemove = 0.8f;
// A wrong answer stays longer: the lines start to fade at 1.7 seconds, the struck entry is gone at
// 2.12 and the question is removed at 2.7. Changing one hold means checking it against the clear
// and remove times.
constexpr float kCrossHold = 1.51f, kStruckHold = 1.52f, kCorrectHold = 1.53f, kWrongClear = 1.7f, kWrongRemove = 1.0f;
constexpr float kKeysBack = 0.2f, kGameOverDelay = 0.5f;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

void play(const char* sound) {
    if (!me_bSound)
        return;
    // Effects still sounding are cut off first, so quick answers do not pile their sounds up.
    eng::audio::stopAllEffects();
    eng::audio::playEffect(sound);
}

// Overshoots to 1.2, settles over 1.1 to 1, holds, then shrinks to nothing. The vertical scale
// carries me_fScaleY throughout. The optional action runs last, once the node has shrunk out of
// sight.
eng::Ptr<eng::Action> popIn(float hold, eng::Ptr<eng::Action> then = nullptr) {
    std::vector<eng::Ptr<eng::Action>> steps{
        eng::scaleTo(kScaleStep, 1.2f, 1.2f * me_fScaleY), eng::scaleTo(kScaleStep, 1.1f, 1.1f * me_fScaleY),
        eng::scaleTo(kScaleStep, 1, me_fScaleY), eng::delay(hold), eng::scaleTo(kScaleStep, 0)};
    if (then)
        steps.push_back(std::move(then));
    return eng::sequence(std::move(steps));
}

} // namespace

SM_GamePlayManager::SM_GamePlayManager(SM_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    m_lSecondsElapsed = 0;
    // The default comes before composing, which replaces it only when the content could be read.
    m_fGameTime = kDefaultGameSeconds;
    m_fDisplayedScore = 0;
    CreateGamePlayElements();
    if (me_bIsMultiplayer)
        ComposeDataForMultiplayer();
    else
        ComposeData();
    CreateAnswerWord(m_strAnswerWord);
    // Without a composed round no question is laid out and the state is not set to playing, but
    // the score label and time bar are still created.
    if (composed())
        LoadGameData();
    CreateTimerLabel();
    if (composed())
        gameState().SetGameState(GameStatePlaying);
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_pTimerBar = m_TimeBar.bar();
}

// Only the line objects are dropped here; their labels are children of the game layer.
SM_GamePlayManager::~SM_GamePlayManager() { m_pGameObjects.clear(); }

// --- Composition -----------------------------------------------------------------------------------------------

void SM_GamePlayManager::CreateGamePlayElements() {
    auto rule = eng::Sprite::create("particle.png");
    rule->setPosition(kRuleAt);
    // The rule starts at no size and stays unseen until a column or remainder layout calls
    // showRule(); a one-line question never does.
    rule->setScale(0);
    rule->setColor(kRuleColour);
    m_pLineSprite = rule.get();
    m_pGameLayer->addChild(rule, kRuleZ);
    // The z values 0, 1 and 2 stack the white field on the grey frame, which shows as a border
    // around it. The typed answer lies above them at 3.
    for (const Backdrop& b : {kLowerPanel, kAnswerFrame, kAnswerField}) {
        auto sprite = eng::Sprite::create("particle.png");
        sprite->setPosition(b.at);
        sprite->setScale(b.scaleX, b.scaleY);
        sprite->setColor(b.colour);
        m_pGameLayer->addChild(sprite, b.z);
    }
}

// Spreads the round over parallel arrays. m_iQuestionIndex selects the same question in each of
// them, so every array read by that index must gain one element per question here.
void SM_GamePlayManager::takeRound(const SM_Round& round) {
    for (size_t i = 0; i < round.questions.size(); ++i) {
        const SM_RoundQuestion& q = round.questions[i];
        m_iCurrentDifficulty = q.code.level;
        // These two arrays are only handed to the summary popup, and they stay empty in a
        // multiplayer round.
        if (!me_bIsMultiplayer) {
            m_iQuestionIndexArray.push_back(static_cast<int>(i));
            // One list {position} for each element of the question's array.
            m_iContentPositionArray.push_back(
                std::vector<std::vector<int>>(q.question.elements, std::vector<int>{q.position}));
        }
        m_iDifficultyArray.push_back(q.code.level);
        m_strOperationArray.push_back(q.code.letter);
        m_strDifficultyCodeArray.push_back(q.code.code);
        UID_Array.push_back(q.question.id);
        m_iFormatArray.push_back(q.question.layout);
        m_strQuestionArray.push_back(q.question.text);
        m_strAnswerArray.push_back(q.question.answer);
        m_iScoreArray.push_back(q.points);
    }
    // A round without questions is reported as a failure of the segment file, even though that
    // file was read.
    if (round.questions.empty())
        failComposition(kSegmentFile);
}

void SM_GamePlayManager::ComposeData() {
    std::string failed;
    m_Content = SM_Content::readAheadResult(&failed);
    if (!m_Content) {
        failComposition(failed);
        return;
    }
    m_fGameTime = m_Content->gameSeconds;
    // This must come before the round is composed: it fills m_Positions, which the next line
    // dereferences.
    ParseDataTrackingJson();
    const SM_Round round = SM_Round::singlePlayer(*m_Content, m_iSegment, *m_Positions);
    if (round.entries > 0)
        eng::debugLog("\n _iDifficultyArr SIZE %lu\n", static_cast<unsigned long>(round.entries));
    takeRound(round);
}

void SM_GamePlayManager::ComposeDataForMultiplayer() {
    std::string failed;
    m_Content = SM_Content::readAheadResult(&failed);
    auto askHost = [] {
        return InterfaceManagerInstance::getInstance()->getInterfaceManager()->getCurrentRoundGameData();
    };
    if (!m_Content) {
        // The host is asked for its round once the score and segment files are read, before the pools.
        if (failed != kScoreFile && failed != kSegmentFile)
            askHost();
        failComposition(failed);
        return;
    }
    m_fGameTime = m_Content->gameSeconds;
    // The settled order is content first, then the host's round, since the sent text is
    // interpreted against this device's own pools and segments.
    const std::string host = askHost();
    // A text that cannot be read at all is answered with a round of this device's own, which is kept here.
    const std::optional<kit::RoundDocument> sent = kit::RoundDocument::read(host);
    const bool fromHost = sent.has_value();
    if (fromHost) {
        // The round is played in the segment it was made in; one this device does not know gives way to the
        // player's own.
        if (const std::optional<int> s = sent->lastInt("SegId"))
            m_iSegment = *s;
        if (!m_Content->segments.count(m_iSegment))
            m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    }
    SM_Round round =
        fromHost ? SM_Round::fromDocument(*m_Content, host, m_iSegment) : SM_Round::atRandom(*m_Content, m_iSegment);
    // The round has the last word on its segment, which is later stored and used for the summary.
    m_iSegment = round.segment;
    if (!fromHost && round.entries > 0)
        eng::debugLog("\n _iDifficultyArr SIZE %lu\n", static_cast<unsigned long>(round.entries));
    takeRound(round);
    // The round is kept for this device's own use; it is not handed to the host.
    if (!fromHost && host.empty())
        me_estrCurrentMulData = round.document();
    else if (fromHost && !SM_Round::hasPositions(host))
        me_estrCurrentMulData = round.positionsDocument();
    // Every entry of the list counts here, also one that gave no question.
    if (round.entries > 0)
        eng::debugLog("\n m_iDifficultyArray SIZE %lu\n", static_cast<unsigned long>(round.entries));
    if (!UID_Array.empty())
        eng::debugLog("\n UID_Array SIZE %lu\n", static_cast<unsigned long>(UID_Array.size()));
}

void SM_GamePlayManager::ParseDataTrackingJson() {
    if (m_Content)
        m_Positions = SM_Round::readPositions(*m_Content);
}

// Moves the saved position on when a question is shown, not when it is answered, so a question
// left unanswered still counts as used. Multiplayer rounds leave the positions untouched.
void SM_GamePlayManager::updateData() {
    if (me_bIsMultiplayer || !m_Positions)
        return;
    const size_t i = static_cast<size_t>(m_iQuestionIndex);
    if (i >= m_strOperationArray.size() || i >= m_iDifficultyArray.size())
        return;
    m_iCurrentDifficulty = m_iDifficultyArray[i];
    // An unknown letter gives -1 and moves nothing, though the positions are still saved.
    if (const int op = operationIndex(m_strOperationArray[i]); op >= 0)
        m_Positions->advance(static_cast<size_t>(op), m_iCurrentDifficulty);
    m_Positions->save();
}

// --- The question on screen ----------------------------------------------------------------------------------------

void SM_GamePlayManager::CreateAnswerWord(std::string text) {
    // The old label is replaced, not reused: after an answer it has been recoloured, scaled to
    // nothing and perhaps struck through. This also runs as the last step of that label's own pop
    // sequence.
    if (m_pAnswerLabel) {
        m_pAnswerLabel->stopAllActions();
        m_pAnswerLabel->removeFromParent(true);
        m_pAnswerLabel = nullptr;
    }
    // The text is taken by value because the constructor passes m_strAnswerWord itself. Setting it
    // here keeps the typed text and the label equal, so an empty text also clears the entry.
    m_strAnswerWord = std::move(text);
    auto label =
        eng::Label::create(m_strAnswerWord, kAnswerFont, kAnswerSize, {}, eng::HAlign::Right, eng::VAlign::Center);
    label->setAnchor({1, 0.5f});
    label->setPosition(kAnswerAt);
    label->setBold(true);
    label->setColor(m_TextColor);
    m_pAnswerLabel = label.get();
    m_pGameLayer->addChild(label, kAnswerZ);
}

void SM_GamePlayManager::addLine(eng::Ptr<SM_GameObject> line) { m_pGameObjects.push_back(std::move(line)); }

void SM_GamePlayManager::showRule(float y) {
    // A shrink left over from the previous question would work against the growth started below.
    m_pLineSprite->stopAllActions();
    m_pLineSprite->setPosition(kRuleAt.x, y);
    // Grows the height at zero width, then the width. It is complete after 0.25 + 0.15 + 0.15 =
    // 0.55 seconds, together with the last operator's fade.
    m_pLineSprite->runAction(eng::sequence(eng::delay(kRuleWait), eng::scaleTo(kRuleStep, 0, kRuleHeight),
                                           eng::scaleTo(kRuleStep, kRuleWidth, kRuleHeight)));
}

// Adds to the line list without emptying it, so clearQuestion() must have run since the previous
// question; otherwise the old lines would fade in again.
void SM_GamePlayManager::LoadGameData() {
    const size_t i = static_cast<size_t>(m_iQuestionIndex);
    if (i >= m_strQuestionArray.size())
        return;
    m_strAnswer = m_strAnswerArray[i];
    switch (m_iFormatArray[i]) {
    case RemainderLayout:
        LoadFromformatThree();
        break;
    case ColumnLayout:
        LoadFromformatOne();
        break;
    // Any layout number without a case of its own ends here, and the text is shown as stored.
    default:
        addLine(eng::make<SM_GameObject>(m_pGameLayer, kLineAt, m_strQuestionArray[i],
                                         static_cast<int>(SM_GameObject::kFontSize)));
        break;
    }
    // The labels are created transparent, so a line that misses this call stays invisible.
    for (const auto& line : m_pGameObjects)
        line->fadeInObject();
    if (!me_bIsMultiplayer)
        updateData();
}

// "12 + 7 =" becomes "12+7=" and is cut into the lines "12", "7" and "" with the operators "+" and
// "=". There is one line more than there are operators, and an operator at either end, or two in a
// row, leaves an empty line.
void SM_GamePlayManager::columnLines(std::string text, std::vector<std::string>& lines,
                                     std::vector<std::string>& operators) {
    for (size_t round = 0; !text.empty() && round < text.size(); ++round)
        replaceFirstOccurrence(text, " ", "");
    // The division sign takes two bytes in UTF-8, and the loop below compares single ones, so it
    // is turned into "/" first.
    for (size_t round = 0; !text.empty() && round < text.size(); ++round)
        replaceFirstOccurrence(text, "\xC3\xB7", "/");
    std::string line;
    for (char c : text) {
        if (c == '*' || c == '+' || c == '-' || c == '/' || c == '=') {
            lines.push_back(line);
            operators.emplace_back(1, c);
            line.clear();
        } else {
            line += c;
        }
    }
    // What follows the last operator is added even when empty, which guarantees at least one line.
    lines.push_back(line);
}

void SM_GamePlayManager::LoadFromformatOne() {
    const size_t i = static_cast<size_t>(m_iQuestionIndex);
    m_strAnswer = m_strAnswerArray[i];
    std::vector<std::string> lines, operators;
    columnLines(m_strQuestionArray[i], lines, operators);
    // A text without any operator has no column to build: it is shown whole, as stored, on one line.
    if (operators.empty()) {
        addLine(eng::make<SM_GameObject>(m_pGameLayer, kLineAt, m_strQuestionArray[i],
                                         static_cast<int>(SM_GameObject::kFontSize)));
        return;
    }
    const size_t n = lines.size();
    const eng::Vec2 first = getStartingObjPosition(n);
    // The longest line sets the offset for the whole column, so the operators stand in one
    // vertical line, left of the widest number.
    const float offset = getStartingOperatorPosition(max_line_length(lines));
    // The last two lines have fixed rows, so this loop takes the ones above. For "12+7=" it places
    // only "12" at y 765; its "+" drops by 60 to 705, beside the "7".
    if (n != 2)
        for (size_t k = 0; k + 2 < n; ++k)
            addLine(eng::make<SM_GameObject>(m_pGameLayer,
                                             eng::Vec2{first.x, first.y - kRowStep * static_cast<float>(k)}, lines[k],
                                             operators[k], offset));
    // These two rows get no operator; the rule drawn between them takes the place of the sign that
    // separated them.
    addLine(eng::make<SM_GameObject>(m_pGameLayer, kSecondLastRow, lines[n - 2], "", 0.0f));
    addLine(eng::make<SM_GameObject>(m_pGameLayer, kLastRow, lines[n - 1], "", 0.0f));
    eng::debugLog("\nString Array ->%s", lines[n - 1].c_str());
    showRule(kRuleAt.y);
}

// Cuts the question at its comma, or puts one before the word first. "17/5=remainder" turns into
// "17/5=,Remainder" and gives "17/5=" and "Remainder". A text that already has a comma is not
// reworded.
std::vector<std::string> SM_GamePlayManager::remainderLines(std::string text) {
    if (text.find(',') == std::string::npos) {
        eng::debugLog("\n not Found ");
        bool replaced = true;
        if (text.find("remainder") != std::string::npos)
            replaceFirstOccurrence(text, "remainder", ",Remainder");
        else if (text.find("Remainder") != std::string::npos)
            replaceFirstOccurrence(text, "Remainder", ",Remainder");
        else
            replaced = false;
        if (replaced)
            eng::debugLog("\nTempStr -> %s", text.c_str());
    }
    std::vector<std::string> parts = split(text, ',');
    // The caller reads two parts without testing, while split() gives none for an empty text and
    // one for a text without a comma. Parts after the second are not shown.
    while (parts.size() < 2)
        parts.emplace_back();
    return parts;
}

void SM_GamePlayManager::LoadFromformatThree() {
    const size_t i = static_cast<size_t>(m_iQuestionIndex);
    m_strAnswer = m_strAnswerArray[i];
    const std::vector<std::string> parts = remainderLines(m_strQuestionArray[i]);
    addLine(eng::make<SM_GameObject>(m_pGameLayer, kRemainderAt, parts[0], parts[1],
                                     static_cast<int>(SM_GameObject::kFontSize), m_TextColor));
    showRule(kRemainderRuleAt.y);
}

void SM_GamePlayManager::CreateTimerLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_Score.setTenthsInDouble(true);
    m_pScoreLabel = m_Score.label();
    // OnUpdateFrame() leaves the clock standing until this is set.
    m_bIsTimerLabelCreated = true;
}

// Changes the given text in place; the result is a copy of it, which the callers here do not use.
// A text without a match stays as it is.
std::string SM_GamePlayManager::replaceFirstOccurrence(std::string& text, const std::string& from,
                                                       const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A separator at the end adds no empty part, but one at the start does: "a," gives "a" alone, and
// ",a" gives "" and "a".
std::vector<std::string> SM_GamePlayManager::split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < text.size()) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return parts;
}

eng::Vec2 SM_GamePlayManager::getStartingObjPosition(size_t lineCount) {
    if (lineCount < 3 || lineCount > 7)
        return {0, 0};
    // Three lines start at 765 and four at 825. The row above the fixed one at 705 is therefore at
    // 765 for each count from 3 to 7.
    return {584, 765 + kRowStep * static_cast<float>(lineCount - 3)};
}

size_t SM_GamePlayManager::max_line_length(std::vector<std::string>& lines) {
    size_t longest = 0;
    for (const std::string& l : lines)
        longest = std::max(longest, l.size());
    return longest;
}

float SM_GamePlayManager::getStartingOperatorPosition(size_t maxLength) {
    if (maxLength < 1 || maxLength > 6)
        return 220;
    // One character gives 70, two give 95 and six give 195. The fixed 220 above is what this
    // formula would give for seven.
    return 70 + 25 * static_cast<float>(maxLength - 1);
}

// Scales the distance from the top edge at 1136, so that edge stays in place: with a factor of
// 0.5, y 936 becomes 1036.
float SM_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

void SM_GamePlayManager::createViewPopup() {
    // The round summary: no step of the game asks for it.
    gameState().SetGameState(GameStateIdle);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->createPopup(m_iSegment, m_iScoreArray, m_iContentPositionArray, m_iQuestionIndexArray);
}

// --- Typing and answering ------------------------------------------------------------------------------------------

void SM_GamePlayManager::GetEnteredNumber(const std::string& digit) {
    // Once the limit is reached a further digit is ignored, but the steps below still run, so the
    // entry shakes.
    if (m_strAnswerWord.size() < kMaxDigits)
        m_strAnswerWord += digit;
    // Drops a leading zero as soon as a second character follows: "05" becomes "5" and "00"
    // becomes "0". The check at length two is enough because every digit passes through here.
    if (m_strAnswerWord.size() == 2 && m_strAnswerWord[0] == '0')
        m_strAnswerWord.erase(0, 1);
    if (!m_pAnswerLabel)
        return;
    // The shake ends on kAnswerAt, so the label comes back to its place whatever its position was
    // when it began.
    if (m_strAnswerWord.size() >= kShakeFrom)
        m_pAnswerLabel->runAction(eng::sequence(eng::moveTo(kShakeStep, {kShakeLeft, kAnswerAt.y}),
                                                eng::moveTo(kShakeStep, {kShakeRight, kAnswerAt.y}),
                                                eng::moveTo(kShakeStep, kAnswerAt)));
    m_pAnswerLabel->setString(m_strAnswerWord);
}

void SM_GamePlayManager::ClearLastString() {
    // pop_back() on an empty string is undefined.
    if (m_strAnswerWord.empty())
        return;
    m_strAnswerWord.pop_back();
    if (m_pAnswerLabel)
        m_pAnswerLabel->setString(m_strAnswerWord);
}

std::string SM_GamePlayManager::getEnteredStringLabel() const {
    return m_pAnswerLabel ? m_pAnswerLabel->string() : std::string();
}

void SM_GamePlayManager::ValidateEnteredNumber() {
    // The flag stays set until the next question is loaded, so a second press during the animation
    // cannot score or count twice.
    if (m_bIsAnswered || static_cast<size_t>(m_iQuestionIndex) >= questionCount())
        return;
    if (SM_KeyBoardManager* keys = m_pGameLayer->getKeyboardManagerPtr())
        keys->SetEnableKeyBoardObject(false);
    m_bIsAnswered = true;
    // Texts are compared, not numbers, so the entry must match the stored answer character for
    // character; "5" does not match "5.0".
    const bool right = m_strAnswerWord == m_strAnswer;
    if (right) {
        play(kRightSound);
        // Points and analytics look the question up by m_iQuestionIndex, so both must run before
        // it is moved on at the end of this method.
        SetScore(0);
        postEventAnalyticsForContentDifficulty(1);
    } else {
        play(kWrongSound);
        postEventAnalyticsForContentDifficulty(0);
    }
    AnswerAnimation(right);
    // From here the index equals the number of questions answered, which is what the completion
    // events report as levels played.
    ++m_iQuestionIndex;
}

// Plays the feedback and also drives the game on: the sequences started on the game layer clear
// the question and load the next one. They run on the layer because the answer label is replaced
// along the way.
void SM_GamePlayManager::AnswerAnimation(bool right) {
    auto tick = eng::Sprite::create("Tick.png");
    tick->setPosition(kTickAt);
    tick->setColor(kRight);
    tick->setScale(0);
    m_pResultSprite = tick.get();
    m_pGameLayer->addChild(tick, kFeedbackZ);
    eng::Label* entry = m_pAnswerLabel;
    // Runs when the entry has shrunk away, and puts an empty label in its place for the next
    // question.
    auto cleared = eng::call([this] { CreateAnswerWord(""); });
    if (right) {
        entry->setColor(kRight);
        tick->runAction(eng::sequence(eng::scaleTo(kScaleStep, 1, me_fScaleY), eng::delay(kRightHold),
                                      eng::scaleTo(kScaleStep, 0)));
        entry->runAction(popIn(kRightHold, cleared));
        m_pGameLayer->runAction(
            eng::sequence(eng::delay(kRightClear), eng::call([this] { onAnsweredDisappearObjects(); }),
                          eng::delay(kRightRemove), eng::call([this] { onAnsweredRemoveObjects(); })));
        return;
    }
    entry->setColor(kWrong);
    entry->setFontSize(kStruckSize);
    // Measured after the font size has been reduced, since both the strike and the place of the
    // correct answer depend on the struck size.
    const float w = entry->contentSize().width;
    auto strike = eng::Sprite::create("particle.png");
    // The strike is a little longer than the text: a width of 96 gives 96 / 64 + 0.1 = 1.6 sprite
    // widths, or 102.4 units.
    strike->setScale(w / 64 + 0.1f, 0.03125f);
    strike->setColor(kWrong);
    strike->setPosition(entry->contentSize().width * 0.5f, entry->contentSize().height * 0.5f - kStrikeDrop);
    // As a child of the entry, the strike shrinks and disappears with it and needs no pointer of
    // its own.
    entry->addChild(strike, kStrikeZ);

    auto correct =
        eng::Label::create(m_strAnswer, kAnswerFont, kCorrectSize, {}, eng::HAlign::Right, eng::VAlign::Center);
    correct->setBold(true);
    correct->setAnchor({1, 0.5f});
    // Both labels are anchored on their right edge, so going left by the entry's width and the gap
    // puts the correct answer just before it: a width of 96 moves it 116 units.
    correct->setPosition(entry->position().x - (w + kCorrectGap), kAnswerAt.y);
    correct->setScale(0);
    correct->setColor(m_TextColor);
    m_pCorrectAnswerLabel = correct.get();
    m_pGameLayer->addChild(correct, kFeedbackZ);

    // The tick sprite made above becomes the cross, so clearQuestion() has a single result sprite
    // to remove in either case.
    tick->setFile("Wrong_Tick.png");
    tick->setPosition(kCrossAt);
    tick->setColor(kWrong);
    tick->runAction(eng::sequence(eng::scaleTo(kScaleStep, kCrossScale, kCrossScale * me_fScaleY),
                                  eng::delay(kCrossHold), eng::scaleTo(kScaleStep, 0)));
    entry->runAction(popIn(kStruckHold, cleared));
    correct->runAction(
        eng::sequence(eng::scaleTo(kScaleStep, 1, me_fScaleY), eng::delay(kCorrectHold), eng::scaleTo(kScaleStep, 0)));
    m_pGameLayer->runAction(eng::sequence(eng::delay(kWrongClear), eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(kWrongRemove), eng::call([this] { onAnsweredRemoveObjects(); })));
}

void SM_GamePlayManager::onAnsweredDisappearObjects() {
    for (const auto& line : m_pGameObjects)
        line->fadeOutObject();
    if (m_pLineSprite)
        m_pLineSprite->runAction(eng::sequence(eng::delay(kRuleShrinkWait), eng::scaleTo(kRuleStep, 0),
                                               eng::delay(kRuleShrinkWait), eng::scaleTo(kRuleStep, 0)));
}

// Takes the labels off the game layer first and drops the line objects afterwards, because only
// those objects know which labels are theirs.
void SM_GamePlayManager::clearQuestion() {
    for (const auto& line : m_pGameObjects)
        for (eng::Label* l : line->labels())
            l->removeFromParent(true);
    m_pGameObjects.clear();
    // The pointers are reset through their addresses. Both frozenNodes() and another clear at the
    // end of the game test them for null.
    for (eng::Node** n :
         {reinterpret_cast<eng::Node**>(&m_pResultSprite), reinterpret_cast<eng::Node**>(&m_pCorrectAnswerLabel)})
        if (*n) {
            (*n)->removeFromParent(true);
            *n = nullptr;
        }
}

void SM_GamePlayManager::onAnsweredRemoveObjects() {
    clearQuestion();
    reloadLoadLevelData();
}

void SM_GamePlayManager::reloadLoadLevelData() {
    // With every question answered the game ends as it does when the time is up.
    if (static_cast<size_t>(m_iQuestionIndex) >= questionCount()) {
        timeUp();
        return;
    }
    // Reset before the delayed Enablekeyboard() runs, which would otherwise leave the keys off.
    m_bIsAnswered = false;
    LoadGameData();
    if (m_pGameLayer->getKeyboardManagerPtr())
        m_pGameLayer->runAction(eng::sequence(eng::delay(kKeysBack), eng::call([this] { Enablekeyboard(); })));
    EventManager::getInstance()->startTimer();
}

void SM_GamePlayManager::Enablekeyboard() {
    // The time can run out during the short delay before this call, and the keys must then stay
    // off.
    if (m_bIsAnswered || m_bTimeUp)
        return;
    if (SM_KeyBoardManager* keys = m_pGameLayer->getKeyboardManagerPtr())
        keys->SetEnableKeyBoardObject(true);
}

void SM_GamePlayManager::SetScore(int) {
    // The argument plays no part: the points come from the table entry of the question being
    // answered.
    const int p = kit::tableAt(m_iScoreArray, m_iQuestionIndex);
    m_Score.award(p);
}

// --- The clock, pausing and the end --------------------------------------------------------------------------------

std::vector<eng::Node*> SM_GamePlayManager::frozenNodes() const {
    std::vector<eng::Node*> nodes;
    for (eng::Node* n : {static_cast<eng::Node*>(m_pResultSprite), static_cast<eng::Node*>(m_pAnswerLabel),
                         static_cast<eng::Node*>(m_pCorrectAnswerLabel), static_cast<eng::Node*>(m_pLineSprite)})
        if (n)
            nodes.push_back(n);
    for (const auto& line : m_pGameObjects)
        for (eng::Label* l : line->labels())
            nodes.push_back(l);
    // The layer is included because the delayed steps of an answer and of the game's end run on
    // it; freezing only the labels would let the game move on during a pause.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

std::vector<eng::MenuItem*> SM_GamePlayManager::keys() const {
    SM_KeyBoardManager* k = m_pGameLayer->getKeyboardManagerPtr();
    return k ? k->buttons() : std::vector<eng::MenuItem*>{};
}

void SM_GamePlayManager::OnUpdateFrame(float dt) {
    // Any switch to the idle state takes effect here, whoever made it. The freeze is repeated each
    // idle frame with a newly gathered list of nodes.
    if (gameState().getGameState() == GameStateIdle) {
        m_Freezer.freeze(frozenNodes(), keys());
        return;
    }
    if (!m_bIsTimerLabelCreated || m_bTimeUp)
        return;
    m_TimeBar.advance(m_fGameTime);
    // The seconds counted here go to analytics and set the pace of setTimer(). The end is judged
    // by the time bar, which is looked at once per counted second, not on every frame.
    m_fElapsedTime += dt;
    if (m_fElapsedTime >= 1) {
        m_fElapsedTime = 0;
        ++m_lSecondsElapsed;
        setTimer();
    }
}

void SM_GamePlayManager::setTimer() {
    m_TimeBar.warn(true, false, kWarnAbove);
    if (m_TimeBar.full())
        timeUp();
}

void SM_GamePlayManager::timeUp() {
    // Reached from the clock and from the last answer; whichever comes first ends the round, and
    // the other does nothing.
    if (m_bTimeUp)
        return;
    m_bTimeUp = true;
    if (SM_KeyBoardManager* k = m_pGameLayer->getKeyboardManagerPtr())
        k->SetEnableKeyBoardObject(false);
    m_TimeBar.stopBlink();
    if (me_bSound)
        eng::audio::stopAllEffects();
    // The delay runs on the game layer, so a pause holds the end back as well.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kGameOverDelay), eng::call([this] { OnGameOver(); })));
}

void SM_GamePlayManager::pauseActions() {
    // The state is set first, so the clock stops too; freezing at once avoids waiting for the next
    // frame.
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(frozenNodes(), keys());
}

void SM_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // The nodes are thawed only when the state really became playing; otherwise they stay frozen.
    if (gameState().getGameState() != GameStatePlaying)
        return;
    m_Freezer.thaw();
}

void SM_GamePlayManager::OnGameOver() {
    // Everything below, the stored segment and the events included, depends on this gate letting
    // the ending through.
    if (!m_Ending.begin())
        return;
    clearQuestion();
    if (m_pAnswerLabel) {
        m_pAnswerLabel->stopAllActions();
        m_pAnswerLabel->removeFromParent(true);
        m_pAnswerLabel = nullptr;
    }
    // Stored per game number, for instance "PREV_SEGMENT_7" for game 7, with the segment actually
    // played, which a multiplayer round may have changed.
    eng::settings::setInt("PREV_SEGMENT_" + std::to_string(me_eiGame), m_iSegment);
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
    // The idle state makes the next OnUpdateFrame() freeze what is left on the play screen.
    gameState().SetGameState(GameStateIdle);
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void SM_GamePlayManager::postEventAnalyticsForContentDifficulty(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    // The index still points at the question just answered. Outside the array the operation is
    // empty, and so is the content type.
    const std::string op = m_iQuestionIndex < static_cast<int>(m_strOperationArray.size())
                               ? m_strOperationArray[static_cast<size_t>(m_iQuestionIndex)]
                               : std::string();
    const char* type = op == "A" ? "Add" : op == "S" ? "Sub" : op == "M" ? "Mul" : op == "D" ? "Div" : "";
    const std::string group = m_iQuestionIndex < static_cast<int>(m_strDifficultyCodeArray.size())
                                  ? m_strDifficultyCodeArray[static_cast<size_t>(m_iQuestionIndex)]
                                  : std::string();
    kit::post(E::EVENT_CONTENT_DIFFICULTY, {kit::gameId(), kit::attemptNo(),
                                            kit::number(E::PARAM_CONTENT_ID, kit::tableAt(UID_Array, m_iQuestionIndex)),
                                            kit::text(E::PARAM_GROUP_ID, group), kit::success(success == 1),
                                            kit::text(E::PARAM_CONTENT_TYPE, type)});
}

void SM_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    // Multiplayer rounds and rounds that could not be composed send no completion events.
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const auto segment = kit::number(E::PARAM_SEGMENT_ID, m_iSegment);
    const auto time = kit::number(E::PARAM_TIME, m_lSecondsElapsed);
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), segment,
                   kit::number(E::PARAM_LEVELS_PLAYED, m_iQuestionIndex), kit::success(true), time});
        break;
    case ET_PROGRESSION_FAILURE:
        // A failure also counts the question in progress: with four answered, success reports 4
        // levels and failure 5.
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), segment,
                   kit::number(E::PARAM_LEVELS_PLAYED, m_iQuestionIndex + 1), kit::success(false), time});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), kit::attemptNo(), kit::skillId(), segment,
                                        kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                                        kit::number(E::PARAM_LEVELS_PLAYED, m_iQuestionIndex)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::simplemaths
