// The verbal games' play: composing the round, showing questions, the clock, the answer and the end.

#include "games/verbal/VerbalQuiz.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "progress/DataMapping.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

#include <cctype>
#include <cstdio>

namespace quibbet::verbal {

namespace {

constexpr const char* kCounterFont = "fonts/RobotoCondensed-Bold.ttf";
constexpr float kOptionStagger = 0.17f;
constexpr int kTimeBarZ = 1, kCounterZ = 2, kScoreZ = 2, kBurstZ = 1;
// The right option and at most three wrong ones, unless the rules ask for the whole list.
constexpr int kShownOptions = 4;

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

std::string counterText(int n, int total) {
    // Two ints of at most 11 characters, the slash and the closing zero need 24 bytes, so the text
    // always fits.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", n, total);
    return text;
}

} // namespace

// The score is a global that outlives a game, so it is set back to 0 here. The segment fetched now
// is the one asked for; composeFrom replaces it with the segment of the round it accepts.
VerbalQuiz::VerbalQuiz(kit::GameLayer* layer, const QuizRules& rules) : m_pGameLayer(layer), m_Rules(rules) {
    me_eiCurrentScore = 0;
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
}

void VerbalQuiz::begin() {
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        ComposeDataForMultiplayer();
    else
        ComposeData();
    // Everything below indexes the composed questions, so a failed composition has to stop here,
    // before loadData reads the first one.
    if (!composed())
        return;
    CreateTimerLabel();
    loadData();

    auto counter = eng::Label::create(counterText(m_iQuestionNumber, m_iTotalRounds), kCounterFont, m_Rules.counterSize,
                                      {}, eng::HAlign::Center, eng::VAlign::Center);
    counter->setColor(eng::Color3B::WHITE);
    counter->setPosition(_SetPos);
    counter->setScaleY(me_fScaleY);
    m_pQuestionCounterLabel = counter.get();
    m_pGameLayer->addChild(counter, kCounterZ);

    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
}

VerbalQuiz::~VerbalQuiz() {
    removeAllChildren(true);
    m_pOptionObjects.clear();
}

// --- Composition -------------------------------------------------------------------------------------------

void VerbalQuiz::addQuestion(const Content& content, const Pick& pick) {
    // The pick must name a type with a family and a level with a pool, since neither pointer is
    // tested; a position past the pool makes at() throw.
    const Family* family = content.family(pick.code.type);
    const Item& item = family->pool(pick.code.level)->at(static_cast<size_t>(pick.position));
    Question q;
    q.code = pick.code.text;
    q.type = std::string(1, pick.code.type);
    q.level = pick.code.level;
    q.contentId = item.id;
    q.answerIndex = item.answer;
    q.question = item.question;
    q.options = item.options;
    q.note = item.note;
    q.timeLimit = family->timeLimit(pick.code.level);
    q.basePoints = content.basePoints(pick.code.type, pick.code.level);
    // These four lists run in parallel and are all read with m_iQuestionIndex, so a question has
    // to be added to all of them or to none.
    m_vQuestions.push_back(q);
    m_fTimeArray.push_back(q.timeLimit);
    m_iScoreArray.push_back(q.basePoints);
    m_iDifficultyArray.push_back(q.level);
}

bool VerbalQuiz::composeFrom(const Content& content, const std::optional<Round>& round, const DebugLines& lines) {
    if (!round) {
        failComposition(content.scheme->segmentFile);
        return false;
    }
    m_iSegment = round->segment;
    // The clamp keeps at least one question in the game, even if the file says 0, and no more than
    // are composed.
    m_iTotalRounds = std::clamp(content.totalRounds, 1, kQuestionsComposed);
    // Too few picks are put down to the segment file, since the list of codes comes from there.
    if (static_cast<int>(round->picks.size()) < m_iTotalRounds) {
        failComposition(content.scheme->segmentFile);
        return false;
    }
    for (size_t i = 0; i < round->picks.size(); ++i) {
        const Pick& pick = round->picks[i];
        const Family* family = content.family(pick.code.type);
        const Item& item = family->pool(pick.code.level)->at(static_cast<size_t>(pick.position));
        // A missing base-points list ends the composition just when the rules say so; otherwise
        // the question is composed with whatever basePoints() gives. With 15 rounds, a pick at
        // index 14 without a list fails the round, while one at index 15 merely ends the loop, as
        // the 15 played questions are already there.
        if (m_Rules.scoresEndComposition && pick.code.level >= 1 && !content.hasBasePoints(pick.code.type)) {
            if (static_cast<int>(i) >= m_iTotalRounds)
                break;
            failComposition(content.scheme->scoreFile);
            return false;
        }
        if (!item.usable(content.layout(pick.code.type)) || family->timeLimit(pick.code.level) <= 0) {
            // Past the questions that are played, a bad item is simply never composed; among them, an
            // item that cannot be asked or a level without a time limit leaves the round unplayable.
            if (static_cast<int>(i) >= m_iTotalRounds)
                break;
            failComposition(content.file(pick.code.type));
            return false;
        }
        addQuestion(content, pick);
    }
    // The content is a local of the caller and gone once composing ends, so the bonus rows are
    // copied for getBonusScorePoints to use during play.
    m_fVerbalBonusRows = content.bonusVerbal;
    m_fNonVerbalBonusRows = content.bonusPicture;
    if (lines.times)
        eng::debugLog("\n m_fTimeArray %lu\n", static_cast<unsigned long>(m_fTimeArray.size()));
    if (lines.sizes) {
        eng::debugLog("\n_ansIndex = %lu \n", static_cast<unsigned long>(m_vQuestions.size()));
        eng::debugLog("\no_GameData = %lu \n", static_cast<unsigned long>(m_vQuestions.size()));
    }
    return true;
}

// The order of the steps decides which bad file is reported first and how much of the content is
// filled when ask is called. A file whose step is left out keeps the defaults of an empty Content,
// and the first failed read ends the whole run.
std::optional<Content> VerbalQuiz::readInOrder(const Scheme& scheme, const Steps& steps,
                                               const std::function<void(const Content&)>& ask) {
    Content content;
    content.scheme = &scheme;
    for (Step step : steps) {
        if (step == Step::Ask) {
            ask(content);
            continue;
        }
        const Content::File file = step == Step::Verbal    ? Content::File::Verbal
                                   : step == Step::Picture ? Content::File::Picture
                                   : step == Step::Score   ? Content::File::Score
                                                           : Content::File::Segment;
        if (!content.read(file)) {
            failComposition(content.fileName(file));
            return std::nullopt;
        }
    }
    return content;
}

void VerbalQuiz::ComposeData() {
    // The ask step sets m_ReadPositions, which singlePlayerRound dereferences, so the
    // single-player steps have to include it. readFamilies sees just the files read before that
    // step.
    std::optional<Content> content = readInOrder(*m_Rules.scheme, m_Rules.singleSteps, [this](const Content& c) {
        m_Families = readFamilies(c);
        ParseDataTrackingJson();
    });
    if (!content)
        return;
    printSegmentLines(*content, m_iSegment, m_Rules.singleLines);
    std::optional<Round> round = singlePlayerRound(*content);
    if (!composeFrom(*content, round, m_Rules.singleLines))
        return;
    // One record per pick: an item of 6 elements at pool position 12 becomes {6, {12}}. The
    // records go to the popups later, and two-player rounds leave the list empty.
    for (const Pick& pick : round->picks) {
        const Family* family = content->family(pick.code.type);
        const size_t elements = family->pool(pick.code.level)->at(static_cast<size_t>(pick.position)).elements;
        m_iPositionRecords.emplace_back(elements, std::vector<int>{pick.position});
    }
}

void VerbalQuiz::ComposeDataForMultiplayer() {
    std::string text;
    std::optional<Content> content =
        readInOrder(m_Rules.multiplayerScheme ? *m_Rules.multiplayerScheme : *m_Rules.scheme, m_Rules.twoPlayerSteps,
                    [&text](const Content&) {
                        // The host's text is fetched in the middle of the reads, at the place the
                        // rules give it. It is captured by reference because it is needed again
                        // after the reads.
                        text =
                            InterfaceManagerInstance::getInstance()->getInterfaceManager()->getCurrentRoundGameData();
                    });
    if (!content)
        return;
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        // The result is not looked at here, as begin() asks composed() afterwards. A null or short
        // round reports its own failure inside composeFrom.
        composeFrom(*content, Round::fromDocument(*content, *doc, m_iSegment, m_Rules.hostRoundLines),
                    m_Rules.hostRoundLines);
        return;
    }
    // No round from the host (or one that cannot be read): this player composes, and only an empty answer
    // makes the composed round the current one.
    std::optional<Round> round = Round::atRandom(*content, m_iSegment, false, m_Rules.ownRoundLines);
    // The round is published after it has composed without failure, so a failed one never becomes
    // the current round. A text that was present but unreadable leaves the global untouched.
    if (composeFrom(*content, round, m_Rules.ownRoundLines) && text.empty())
        me_estrCurrentMulData = round->document();
}

// ParseDataTrackingJson must have run, since the positions are dereferenced without a test. The
// stored positions move on later, in updateData, as questions are shown.
std::optional<Round> VerbalQuiz::singlePlayerRound(const Content& content) {
    return Round::fromReadPositions(content, m_iSegment, *m_ReadPositions);
}

void VerbalQuiz::ParseDataTrackingJson() {
    // Reads against m_Families, which ComposeData therefore fills just before this call.
    m_ReadPositions = progress::ReadPositions::read(m_Rules.document, me_eiGame, m_Families);
}

// Called by loadData in a single-player game, so a position moves on when its question is shown,
// not when it is answered. Saving straight away keeps that progress even if the player leaves in
// the middle of the round.
void VerbalQuiz::updateData() {
    const Question& q = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    m_iLevel = q.level;
    if (!m_ReadPositions)
        return;
    if (q.type == "V")
        m_ReadPositions->advance(kVerbalFamily, q.level);
    else if (q.type == "N")
        m_ReadPositions->advance(kPictureFamily, q.level);
    m_ReadPositions->save();
}

// --- The screen ----------------------------------------------------------------------------------------------

void VerbalQuiz::CreateTimerLabel() {
    // OnUpdateFrame does nothing for the clock until this flag is set.
    m_bTimerRunning = true;
    createBackdrops();
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, m_Rules.counterSize);
}

void VerbalQuiz::loadData() {
    const Question& q = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    m_iAnswerIndex = q.answerIndex;
    std::vector<std::string> options = q.options;
    // The right text is taken before any shuffle, because the answer index counts in the order of
    // the file. Composition has checked with usable() that the index lies within the options.
    const std::string right = options[static_cast<size_t>(m_iAnswerIndex - 1)];
    if (q.type == "V") {
        if (m_Rules.shuffleWords)
            options = ShufflingClass::getInstance()->randomShuffle(options);
        if (m_Rules.wordOptionsDelay > 0) {
            CreateQuestion(q);
            // The question is shown first and the words follow. The action outlives this call, so
            // it captures copies of the options and the right text. It runs on the game layer, one
            // of the nodes that a pause freezes.
            m_pGameLayer->runAction(
                eng::sequence(eng::delay(m_Rules.wordOptionsDelay),
                              eng::call([this, options, right] { CreateMultipleOptionObjects(options, right); })));
        } else {
            CreateOptionObjects(options, right, q);
        }
    } else if (q.type == "N") {
        CreateMultipleOptionObjects(options, right);
        // Picture questions without a question entry pass an empty name, so front() is never
        // called on an empty list.
        CreateQuestionForNonVerbal(q.question.empty() ? std::string() : q.question.front());
    }
    // A two-player round leaves the player's own read positions alone.
    if (!me_bIsMultiplayer)
        updateData();
}

void VerbalQuiz::CreateOptionObjects(const std::vector<std::string>& options, std::string right,
                                     const Question& question) {
    CreateMultipleOptionObjects(options, std::move(right));
    CreateQuestion(question);
}

eng::Ptr<VerbalOption> VerbalQuiz::makeWordOption(eng::Vec2 position, const std::string& text) {
    return eng::make<VerbalOption>(m_pGameLayer, m_Rules.option, position, text);
}

eng::Ptr<VerbalOption> VerbalQuiz::makePictureOption(const std::string& name, eng::Vec2 position, int tag) {
    return eng::make<VerbalOption>(m_pGameLayer, m_Rules.option, name, position, tag);
}

void VerbalQuiz::CreateMultipleOptionObjects(const std::vector<std::string>& options, std::string right) {
    // This is the string that taps and the later reveal compare with the options' texts. For word
    // options, upperRight has to agree with the option style's upperCase, or the right word would
    // never match.
    m_strRightAnswer = m_Rules.upperRight ? upper(std::move(right)) : std::move(right);
    const int n = static_cast<int>(options.size());
    if (m_Rules.showEveryOption) {
        showEvery(options);
        return;
    }
    ShufflingClass* shuffle = ShufflingClass::getInstance();
    // Asks for the indices 0 to n - 1 without the right one, and then shortens the list until at
    // most three remain. With six options and answer 2, three of the indices 0, 2, 3, 4 and 5 stay
    // and index 1 joins them, making four.
    std::vector<int> shown = shuffle->shuffleForRangeWithExclusionNum(0, n - 1, m_iAnswerIndex - 1);
    while (n > kShownOptions - 1 && static_cast<int>(shown.size()) > kShownOptions - 1)
        shown = shuffle->shuffleArrayWithExclusionNum(shown, shown.front());
    shown.push_back(m_iAnswerIndex - 1);
    // The right index was just added at the end, so without this second shuffle it would always be
    // the last one.
    shown = shuffle->randomShuffle(shown);

    if (m_vQuestions[static_cast<size_t>(m_iQuestionIndex)].type == "V") {
        const int k = m_Rules.allWords ? n : static_cast<int>(shown.size());
        for (int i = 0; i < k; ++i) {
            // With allWords the list is shown whole in the order received, and the drawn indices
            // are not used. The words go down the screen: with a top of 600 and a step of 90, the
            // third stands at 420.
            const std::string& text = options[size_t(m_Rules.allWords ? i : shown[size_t(i)])];
            m_pOptionObjects.push_back(makeWordOption(
                eng::Vec2{m_Rules.wordX, m_Rules.wordTop - m_Rules.wordStep * static_cast<float>(i)}, text));
        }
    } else {
        const int k = static_cast<int>(shown.size());
        // The places have to exist before the loop reads them by index. They come back shuffled,
        // so an option's tag is its place in the drawn order, not its spot on the screen.
        createPositionsForNonVerbal(k);
        for (int i = 0; i < k; ++i)
            m_pOptionObjects.push_back(
                makePictureOption(options[size_t(shown[size_t(i)])], m_vOptionPositions[size_t(i)], i));
    }
    // A separate pass after all the options are made, because the last one settles differently and
    // has to be told so.
    for (size_t i = 0; i < m_pOptionObjects.size(); ++i)
        m_pOptionObjects[i]->fadeInObj(i + 1 == m_pOptionObjects.size(), kOptionStagger * static_cast<float>(i));
}

// Shows the options in the order received and the pictures in unshuffled places. The places are
// appended and read from index 0, so the list must be empty on entry; it is emptied again once the
// buttons stand.
void VerbalQuiz::showEvery(const std::vector<std::string>& options) {
    const bool words = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)].type == "V";
    const int n = static_cast<int>(options.size());
    if (!words)
        for (eng::Vec2 p : picturePlaces(n))
            m_vOptionPositions.push_back(p);
    for (int i = 0; i < n; ++i) {
        const std::string& option = options[static_cast<size_t>(i)];
        m_pOptionObjects.push_back(
            words ? makeWordOption({m_Rules.wordX, m_Rules.wordTop - m_Rules.wordStep * static_cast<float>(i)}, option)
                  : makePictureOption(option, m_vOptionPositions[static_cast<size_t>(i)], i));
    }
    m_vOptionPositions.clear();
    for (size_t i = 0; i < m_pOptionObjects.size(); ++i)
        m_pOptionObjects[i]->fadeInObj(i + 1 == m_pOptionObjects.size(), kOptionStagger * static_cast<float>(i));
}

// Four pictures make a two by two block and any other count one row. From (100, 500) with a step
// of 200, four places are (100, 500), (300, 500), (100, 300) and (300, 300), while three are at x
// 100, 300 and 500. The step serves both directions.
std::vector<eng::Vec2> VerbalQuiz::picturePlaces(int count) const {
    std::vector<eng::Vec2> places;
    const float left = m_Rules.pictureStart.x, step = m_Rules.pictureStep;
    eng::Vec2 at = m_Rules.pictureStart;
    for (int i = 0; i < count; ++i) {
        places.push_back(at);
        at.x += step;
        if (count == 4 && (i == 1 || i == 3))
            at = {left, at.y - step};
    }
    return places;
}

// Appends to the list, which onAnsweredRemoveObjects clears between questions; leftovers would be
// shuffled in and hand out old places.
void VerbalQuiz::createPositionsForNonVerbal(int count) {
    for (eng::Vec2 p : picturePlaces(count))
        m_vOptionPositions.push_back(p);
    m_vOptionPositions = ShufflingClass::getInstance()->randomShuffle(m_vOptionPositions);
}

// --- The clock and pausing -------------------------------------------------------------------------------------

std::vector<eng::Node*> VerbalQuiz::pausedNodes() const {
    // The wait after a right tap runs on an option's menu, while the reveal, the fade and the
    // removal run on the layer. Both have to be held for a question to stand still during a pause.
    std::vector<eng::Node*> nodes;
    for (const auto& o : m_pOptionObjects)
        nodes.push_back(o->menu());
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void VerbalQuiz::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        // Repeated on each frame outside play, so nodes added after the pause began are handed to
        // the freezer too.
        m_Freezer.freeze(pausedNodes());
        return;
    }
    // Once an answer has closed the question, the bar and the counters stand still until the next
    // one opens.
    if (!m_bTimerRunning || !m_bQuestionOpen)
        return;
    // The bar moves on every frame, ahead of the clock's tick, so that setTimer judges it in its
    // present state.
    m_TimeBar.advance(m_fTimeArray[static_cast<size_t>(m_iQuestionIndex)]);
    if (!m_Clock.tick(dt))
        return;
    // Each tick counts as one second in three places: the time reported for the question, the time
    // of the whole game and the time that sets the bonus.
    ++m_lAttemptTime;
    ++m_lGameSeconds;
    m_fQuestionSeconds += 1;
    setTimer();
}

void VerbalQuiz::pauseActions() {
    // The state changes first, and the nodes are frozen here instead of waiting for the next
    // frame.
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes());
}

void VerbalQuiz::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // enterPlay may leave the game in another state. The nodes stay frozen then, as OnUpdateFrame
    // would freeze them again anyway.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

void VerbalQuiz::createViewPopup() {
    gameState().SetGameState(GameStateIdle);
    QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr();
    // An open popup is left in place, so a second request does not stack another on top. The game
    // goes idle in either case.
    if (hud && !(hud->popUpManager() && hud->popUpManager()->getPopUp()))
        hud->createPopup(m_iSegment, m_iScoreArray, m_iPositionRecords, m_iDifficultyArray);
}

// --- The answer --------------------------------------------------------------------------------------------------

void VerbalQuiz::AnsweredRight() {
    // One answer per question: a tap and the time-out never both end it.
    if (!m_bQuestionOpen)
        return;
    // Closed before anything else happens, so that a later call for the same question returns at
    // the test above.
    m_bQuestionOpen = false;
    // A tap has already disabled the buttons, but a time-out comes here without one.
    for (const auto& o : m_pOptionObjects)
        o->button()->setEnabled(false);
    const size_t q = static_cast<size_t>(m_iQuestionIndex);
    if (m_Rules.answerLine)
        eng::debugLog("%s", m_Rules.answerLine);
    if (m_bAnsweredRight) {
        SetScore(0);
        if (!m_Rules.soundAfterEvent)
            AnsweredSound(true);
        ++m_iRightAnswers;
        postEventAnalyticsForContentDifficulty(1);
        if (m_Rules.soundAfterEvent)
            AnsweredSound(true);
        m_iAnswerResults.push_back(1);
        // The base points alone are recorded; the time bonus goes into the score and
        // m_iTotalBonusPoints.
        m_iAnswerPoints.push_back(m_iScoreArray[q]);
    } else {
        AnsweredSound(false);
        postEventAnalyticsForContentDifficulty(0);
        m_pGameLayer->runAction(eng::sequence(eng::delay(kRevealDelay), eng::call([this] { delayMethod(); })));
        m_iAnswerResults.push_back(0);
        m_iAnswerPoints.push_back(0);
    }
    // The removal step also loads the next question or ends the game, so this sequence is what
    // carries the round forward after every answer.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kFadeDelay), eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(kRemoveDelay), eng::call([this] { onAnsweredRemoveObjects(); })));
    // The index moves now, but the question number not until the old options are removed. This has
    // to come after scoring and analytics, which read the answered question through the index.
    // After question 15 of 15 the index stays at 14 and remains valid.
    if (m_iQuestionNumber < m_iTotalRounds)
        ++m_iQuestionIndex;
}

void VerbalQuiz::AnsweredSound(bool right) {
    if (!me_bSound)
        return;
    // Stopping the effects still playing keeps the answer sound from mixing with them.
    eng::audio::stopAllEffects();
    eng::audio::playEffect(right ? m_Rules.rightSound : m_Rules.wrongSound);
}

float VerbalQuiz::getBonusScorePoints() const {
    const Question& question = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    const std::vector<std::vector<float>>* rows = question.type == "V"   ? &m_fVerbalBonusRows
                                                  : question.type == "N" ? &m_fNonVerbalBonusRows
                                                                         : nullptr;
    if (!rows)
        return 0;
    const float limit = m_fTimeArray[static_cast<size_t>(m_iQuestionIndex)];
    const float s = m_fQuestionSeconds;
    float factor = 0;
    for (const auto& row : *rows) {
        const float length = static_cast<float>(row.size());
        // A row applies when it has exactly as many entries as the limit has seconds. With a limit
        // of 20 and 7 seconds counted, entry 6 of the 20-entry row is the factor; 0 and 1 second
        // both take entry 0. If several rows have that length the last one wins, and with none the
        // factor stays 0.
        if (length == limit && s <= length)
            factor = kit::tableAt(row, std::max(0L, static_cast<long>(s) - 1));
    }
    return factor;
}

// Fractions are cut off: base 10 and factor 0.25 award 12 points and add 2 to the total bonus. The
// index must still be that of the answered question.
void VerbalQuiz::SetScore(int) {
    const float base = static_cast<float>(m_iScoreArray[static_cast<size_t>(m_iQuestionIndex)]);
    const float factor = getBonusScorePoints();
    m_iTotalBonusPoints = static_cast<int>(factor * base + static_cast<float>(m_iTotalBonusPoints));
    const int points = static_cast<int>(factor * base + base);
    m_Score.award(points);
}

// Finds the right option by its text, just as a tap is judged. If the options are already gone,
// the loop has nothing to do.
void VerbalQuiz::delayMethod() {
    for (const auto& o : m_pOptionObjects)
        if (o->text() == m_strRightAnswer)
            o->makeOptionGreen(o->button());
}

void VerbalQuiz::onAnsweredDisappearObjects() {
    for (const auto& o : m_pOptionObjects)
        o->fadeOutObject();
    hideQuestion();
}

void VerbalQuiz::onAnsweredRemoveObjects() {
    // The layer owns the menus, so clearing the option list alone would leave the buttons on the
    // screen. They go first because their callbacks point at the options that are about to be
    // released.
    for (const auto& o : m_pOptionObjects)
        if (eng::Menu* m = o->menu())
            m->removeFromParent(true);
    m_pOptionObjects.clear();
    m_vOptionPositions.clear();
    if (m_iQuestionNumber != m_iTotalRounds) {
        ++m_iQuestionNumber;
        m_pQuestionCounterLabel->setString(counterText(m_iQuestionNumber, m_iTotalRounds));
        // AnsweredRight has already moved the index on, so this loads the next question. The
        // resets below belong to it: a leftover m_bAnsweredRight would make its taps be ignored, a
        // leftover m_bTapAccepted would block its time-out, and leftover seconds would spoil its
        // bonus.
        loadData();
        m_bQuestionOpen = true;
        m_lAttemptTime = 0;
        EventManager::getInstance()->startTimer();
        m_TimeBar.setPercentage(0);
        m_bAnsweredRight = false;
        m_bTapAccepted = false;
        m_fQuestionSeconds = 0;
        return;
    }
    if (!m_Ending.begin())
        return;
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    // Reaching the end counts as success however many answers were right; the number of right
    // answers is sent along with the event.
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->createPopup(m_iSegment, m_iScoreArray, m_iPositionRecords, m_iDifficultyArray, m_iAnswerResults,
                         me_eiCurrentScore);
    gameState().SetGameState(GameStateIdle);
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void VerbalQuiz::postEventAnalyticsForContentDifficulty(int success) {
    // Has to run before the index moves on. The level is noted in two-player games too, although
    // these send no event.
    const Question& q = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    m_iLevel = q.level;
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, q.contentId),
               kit::text(E::PARAM_GROUP_ID, q.code), kit::success(success == 1),
               kit::text(E::PARAM_CONTENT_TYPE, q.type == "V"   ? "Verbal"
                                                : q.type == "N" ? "NonVerbal"
                                                                : ""),
               kit::number(E::PARAM_ATTEMPT_TIME, m_lAttemptTime)});
}

void VerbalQuiz::postEventAnalyticsForGameCompletion(int type) {
    // Two-player games and rounds that failed to compose send nothing, and they leave
    // m_iLastCompletionEvent unchanged.
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    m_iLastCompletionEvent = type;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    // Success and failure are the same event and differ in its success value.
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_RIGHT_ATTEMPTS, m_iRightAnswers), kit::success(type == ET_PROGRESSION_SUCCESS),
                   kit::number(E::PARAM_TIME, m_lGameSeconds)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                   kit::number(E::PARAM_SCORE_TIME_BONUS, m_iTotalBonusPoints)});
        break;
    default:
        break;
    }
}

// Scales the distance from the top edge at 1136, which itself stays put: with me_fScaleY at 0.9, a
// y of 136 becomes 236.
float VerbalQuiz::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

// --- Offered, off the paths of play ----------------------------------------------------------------------------------

void VerbalQuiz::reloadLoadLevelData() {
    loadData();
    m_bQuestionOpen = true;
    m_lAttemptTime = 0;
    EventManager::getInstance()->startTimer();
    // Without this rule the earlier answer's flags stay as they were, and a right answer still on
    // record makes further taps be ignored.
    if (m_Rules.reloadClearsAnswer) {
        m_bAnsweredRight = false;
        m_bTapAccepted = false;
    }
}

void VerbalQuiz::setTimer() {
    // Runs once per clock tick. A full bar ends the question as a wrong answer, except when a tap
    // has been accepted and is still waiting to be handed on; that tap keeps its own verdict.
    if (m_TimeBar.full() && m_bQuestionOpen && !m_bTapAccepted) {
        m_bAnsweredRight = false;
        AnsweredRight();
    }
}

} // namespace quibbet::verbal
