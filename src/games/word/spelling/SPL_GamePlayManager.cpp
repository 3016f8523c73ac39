// Spelling's play: composing the round, showing questions, judging taps, the tips, the clock and the end.

#include "games/word/spelling/SPL_GamePlayManager.h"

#include "games/word/spelling/SPL_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "progress/DataMapping.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

namespace quibbet::spelling {

namespace {

// The constructor composes the whole round into parallel vectors, one entry per question, and
// m_iQuestionIndex selects the current entry in all of them. From there the game is a chain of
// timed steps run on the layer: loadData shows a question, Answer judges the tap, the options
// fade, and on_AnswerRemoveObjects either loads the next question or ends the game. Separately,
// the frame update drives the clock, which can end the game at any whole second of play. Both
// routes to the end meet in gameOver, and pausing freezes the layer together with the option
// menus.
constexpr const char* kPromptTag = "4_GamePLayText";
constexpr const char* kPromptFont = "fonts/Lato-Regular.ttf";
constexpr float kPromptSize = 28.16f, kScoreSize = 42.624f;
constexpr eng::Vec2 kPromptAt{320, 930};
constexpr eng::Color3B kPromptColour{117, 117, 117};
constexpr const char* kRightSound = "Sound/SpellOn/Select 3_RightAttempt.mp3";
constexpr const char* kWrongSound = "Sound/SpellOn/Soft Error_WrongAttempt.mp3";
constexpr float kOptionX = 260, kOptionTop = 778.8f, kOptionStep = 150;
constexpr int kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 10, kHeartZ = 200, kHeartSlots = 10;
constexpr int kBuiltLives = 3; // the hearts that a wrong answer updates, and the life bonus's count
constexpr int kStepBack = 4;   // past the last question the last four repeat
// Used as both first and last letter when a sentence has no filled word. The colouring loop then
// starts past the end of a sentence of up to 520 letters and does nothing.
constexpr int kNoBlank = 520;
constexpr float kPopIn = 0.18f, kStagger = 0.1f, kSettle = 0.1f;
constexpr float kFadeOut = 0.08f, kShrink = 0.12f;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

void play(const char* sound) {
    if (me_bSound)
        eng::audio::playEffect(sound);
}

} // namespace

SPL_GamePlayManager::SPL_GamePlayManager(SPL_GameLayer* layer) : m_pLayer(layer) {
    me_eiCurrentScore = 0;

    auto prompt =
        eng::Label::createWithSystemFont(LanguageTranslator::getInstance()->getTranslatorStringWithTag(kPromptTag),
                                         kPromptFont, kPromptSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    prompt->setPosition(kPromptAt);
    prompt->setColor(kPromptColour);
    m_pLayer->addChild(prompt);

    // The segment has to be known before composing, because both compose methods choose their
    // questions by it. composeFrom may replace it with the segment of the round it accepts.
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    eng::debugLog("\n NEWLY FETCHED SEGMENT NO = %d\n", m_iSegment);
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();

    create_ConstantVariables();
    CreateTimerLabel();
    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        composeData();
    // After a failed composition the question vectors are empty, so loadData must not be
    // scheduled: it would index into them.
    if (!composed())
        return;
    runOnLayer({eng::delay(kFirstQuestion), eng::call([this] { loadData(); })});
}

SPL_GamePlayManager::~SPL_GamePlayManager() {
    // The layer lets the manager go before it removes its children; the options take their own nodes down, the
    // rest goes with the layer.
    for (const auto& o : m_vObjects)
        o->removeNodes();
    m_vObjects.clear();
}

// The steps passed here capture the manager by plain pointer, so they must not run after it is
// destroyed. Since they run on the layer, freezing the layer also holds their delays.
void SPL_GamePlayManager::runOnLayer(std::vector<eng::Ptr<eng::Action>> steps) {
    m_pLayer->runAction(eng::sequence(std::move(steps)));
}

// --- Building ------------------------------------------------------------------------------------------------

void SPL_GamePlayManager::create_ConstantVariables() {
    // Depth 7 places the panel over the option labels at 5 and the button menus at 3.
    m_Tips.create(m_pLayer, {.z = 7,
                             .backdropZ = 7,
                             .textDx = 13,
                             .textScaleX = 0.61f,
                             .continueStartY = -110,
                             .backdropAtCreate = true,
                             .backdropFadesIn = true});
}

void SPL_GamePlayManager::CreateTimerLabel() {
    m_Score.create(m_pLayer, kScoreZ, kBurstZ, kScoreSize);
    m_Score.setTenthsInDouble(true);
    m_TimeBar.create(m_pLayer, kTimeBarZ);
}

void SPL_GamePlayManager::CreateLife() { m_Hearts.create(m_pLayer, m_iLives, kHeartSlots, me_lifeColor, kHeartZ); }

// --- Composition ---------------------------------------------------------------------------------------------

void SPL_GamePlayManager::takeNumbers(const SPL_Content& content) {
    m_iLives = content.lives;
    m_vLifeBonus = content.lifeBonus;
    m_iGameTime = content.gameTime;
    m_fGameTime = static_cast<float>(m_iGameTime);
}

// Every check comes before the first write to a member other than the failure report, so a
// rejected round leaves no partly filled vectors. The return value tells the multiplayer path
// whether the round may be kept.
bool SPL_GamePlayManager::composeFrom(const SPL_Content& content, const std::optional<SPL_Round>& round) {
    if (!round) {
        // No round can come from a segment without difficulties, so that case names the segment
        // file; otherwise the content file is named.
        failComposition(content.difficultyList(m_iSegment).empty() ? kSegmentFile : kContentFile);
        return false;
    }
    // A game without a life would never end on answers, and one that cannot be paused; a negative game time
    // never fills the bar, so a player who never misses would play for ever.
    if (content.lives < 1 || content.gameTime < 0) {
        failComposition(kContentFile);
        return false;
    }
    // loadData later reads the sentence, the tip and the first word without checking that they
    // exist, so each picked item has to prove usable here.
    for (const SPL_Pick& pick : round->picks)
        if (!content.pool(pick.difficulty)->at(static_cast<size_t>(pick.position)).usable()) {
            failComposition(kContentFile);
            return false;
        }
    // The lives must be copied before CreateLife below, which builds the hearts from m_iLives.
    takeNumbers(content);
    m_iSegment = round->segment;
    // All these vectors grow together, so one index reads the same question in each. Points are
    // stored by difficulty counted from 1: a pick of difficulty 2 takes entry 1 of the points
    // table.
    for (const SPL_Pick& pick : round->picks) {
        const SPL_Item& item = content.pool(pick.difficulty)->at(static_cast<size_t>(pick.position));
        m_vDifficulties.push_back(pick.difficulty);
        m_vQuestionIds.push_back(item.id);
        m_vAnswerTypes.push_back(item.answerType);
        m_vOptions.push_back(item.options);
        m_vSentences.push_back(item.texts);
        m_vPoints.push_back(kit::tableAt(content.points, pick.difficulty - 1));
    }
    CreateLife();
    return true;
}

// Solo play picks its questions from the player's saved read positions. The content file is read
// first because the read positions need the family derived from it; the segment and score files
// follow, and any failure stops the composition with that file's name.
void SPL_GamePlayManager::composeData() {
    using File = SPL_Content::File;
    std::string failed;
    SPL_Content content;
    if (!content.read(File::Content, &failed)) {
        failComposition(failed);
        return;
    }
    m_ReadPositions = progress::ReadPositions::read(progress::Document::Spelling, me_eiGame, {readFamily(content)});
    if (!content.poolSizes.empty())
        eng::debugLog("\n L ARR =%zd \n", content.poolSizes.size());
    if (!content.read(File::Segment, &failed) || !content.read(File::Score, &failed)) {
        failComposition(failed);
        return;
    }
    composeFrom(content, SPL_Round::fromReadPositions(content, m_iSegment, *m_ReadPositions));
}

// A readable round document decides the questions, so the player gets the round it describes
// instead of a random one. The packaged files are still needed in that case, since the picks are
// looked up in their pools.
void SPL_GamePlayManager::composeDataForMultiPlayer() {
    using File = SPL_Content::File;
    const std::string text = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getCurrentRoundGameData();
    std::string failed;
    std::optional<SPL_Content> content = SPL_Content::load(&failed, {File::Segment, File::Content, File::Score});
    if (!content) {
        failComposition(failed);
        return;
    }
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(*content, SPL_Round::fromDocument(*content, *doc, m_iSegment));
        return;
    }
    // This player composes. The round is kept here and not handed to the host; a text that could not be read
    // is not answered with a round of our own.
    std::optional<SPL_Round> round = SPL_Round::atRandom(*content, m_iSegment);
    // composeFrom runs whatever the text was; only an empty text lets the new round be stored as
    // the current multiplayer data.
    if (composeFrom(*content, round) && text.empty())
        me_estrCurrentMulData = round->document();
}

// Only composeData fills m_ReadPositions, so this does nothing in multiplayer. The position is
// saved when the question appears, not when it is answered, so leaving the game before a tap still
// counts the question as read.
void SPL_GamePlayManager::updateData() {
    if (!m_ReadPositions)
        return;
    m_ReadPositions->advance(0, m_vDifficulties[static_cast<size_t>(m_iQuestionIndex)]);
    m_ReadPositions->save();
}

// --- One question --------------------------------------------------------------------------------------------

std::string SPL_GamePlayManager::string_Extract(const std::string& text) {
    // Resetting both bounds keeps the previous text's blank from leaking into a sentence without
    // brackets.
    m_iBlankFirst = m_iBlankLast = kNoBlank;
    std::string out = text;
    // Positions refer to the text with its brackets removed. For "I [receive] it" the opening
    // bracket gives first = 2; after its removal the closing one stands at 9, so last = 8. With
    // several bracketed words the last one found wins.
    for (size_t i = 0; i < out.size(); ++i) {
        // The letter that moves into a removed bracket's place is passed over.
        if (out[i] == '[') {
            m_iBlankFirst = static_cast<int>(i);
            out.erase(i, 1);
        } else if (out[i] == ']') {
            m_iBlankLast = static_cast<int>(i) - 1;
            out.erase(i, 1);
        }
    }
    return out;
}

void SPL_GamePlayManager::loadData() {
    QB_HudLayer* hud = m_pLayer->getHudLayerPtr();
    // Entering play lets OnUpdateFrameMini run the clock. The pause button, turned off by
    // createViewPopup, becomes usable again just below.
    kit::enterPlay(hud);
    if (hud && hud->m_pPauseBtn)
        hud->m_pPauseBtn->setEnabled(true);
    m_bInputEnabled = true;
    m_bHasTip = true;

    const int count = static_cast<int>(m_vQuestionIds.size());
    // With 10 questions, index 10 falls back to 6, so questions 6 to 9 come round again until the
    // lives or the time run out. With 3 questions the maximum keeps the index at 0 instead of -1.
    if (m_iQuestionIndex >= count)
        m_iQuestionIndex = std::max(0, m_iQuestionIndex - kStepBack);
    const size_t i = static_cast<size_t>(m_iQuestionIndex);

    const std::string& sentence = m_vSentences[i][0];
    m_strTip = m_vSentences[i][1];
    const std::vector<std::string>& words = m_vOptions[i];
    const bool two = words.size() >= 2;
    // This flag decides how a wrong answer goes on: with a tip the game waits for the panel to be
    // dismissed, without one showCorrect_Answer schedules the next question itself.
    if (m_strTip.empty())
        m_bHasTip = false;
    else
        m_strTip = "\n\n" + m_strTip;

    // Both copies are built with the word in brackets, so string_Extract can report where it sits.
    // Each "_" is filled; an item with a single word leaves the blank out of the second copy.
    std::string a1, a2;
    for (char c : sentence) {
        if (c != '_') {
            a1 += c;
            a2 += c;
            continue;
        }
        a1 += "[" + words[0] + "]";
        if (two)
            a2 += "[" + words[1] + "]";
    }
    // The right sentence is taken before the shuffle, while a1 still stands for the first word. It
    // is stored without brackets so that it can be compared with a label's text.
    m_strRightSentence = string_Extract(m_vAnswerTypes[i] == kFirstIsRight ? a1 : a2);

    const std::vector<std::string> shuffled = ShufflingClass::getInstance()->randomShuffle(std::vector{a1, a2});
    for (size_t j = 0; j < shuffled.size(); ++j) {
        // string_Extract rewrites the blank bounds on every call, so each option must be made
        // straight after its own extraction. The bounds left in the members belong to the lower
        // option.
        const std::string shown = string_Extract(shuffled[j]);
        // The tag equals the option's index in m_vObjects, which Answer and showCorrect_Answer
        // rely on. The first option is placed at height 778.8 and the second at 628.8.
        m_vObjects.push_back(eng::make<SPL_GameObject>(m_pLayer, static_cast<int>(j),
                                                       eng::Vec2{kOptionX, kOptionTop - kOptionStep * float(j)}, shown,
                                                       m_iBlankFirst, m_iBlankLast));
    }
    if (!me_bIsMultiplayer)
        updateData();
    fadeIn_Objects();
    EventManager::getInstance()->startTimer();
}

// Each later option takes 0.1 s longer to grow, so the first settles after 0.38 s and the second
// after 0.48 s. Labels end at scale 1 and buttons at 1.1, with the height also multiplied by
// me_fScaleY.
void SPL_GamePlayManager::fadeIn_Objects() {
    for (size_t j = 0; j < m_vObjects.size(); ++j) {
        const float t = kPopIn + kStagger * static_cast<float>(j);
        const float s = me_fScaleY;
        m_vObjects[j]->label()->runAction(eng::sequence(
            eng::scaleTo(t, 1.03f, 1.03f * s), eng::scaleTo(kSettle, 0.97f, 0.97f * s), eng::scaleTo(kSettle, 1, s)));
        m_vObjects[j]->button()->runAction(eng::sequence(eng::scaleTo(t, 1.13f, 1.13f * s),
                                                         eng::scaleTo(kSettle, 1.07f, 1.07f * s),
                                                         eng::scaleTo(kSettle, 1.1f, 1.1f * s)));
    }
}

void SPL_GamePlayManager::Answer(int tag) {
    if (tag < 0 || static_cast<size_t>(tag) >= m_vObjects.size())
        return;
    // Input closes before anything is scheduled, so a second tap cannot cost another life or start
    // a second chain. loadData opens it again.
    m_bInputEnabled = false;
    SPL_GameObject* tapped = m_vObjects[static_cast<size_t>(tag)].get();
    // The shuffle makes the tag useless for judging, so the shown text itself is compared with the
    // right sentence.
    if (tapped->label()->string() == m_strRightSentence) {
        rightAnswerSound();
        tapped->button()->setColor(me_eRightAnsColor);
        tapped->whiteLetters();
        // The options go 0.75 s after a right tap: 0.6 s of hold and 0.15 s of fade. The score and
        // the event below still use the current index, which moves on only in
        // on_AnswerRemoveObjects.
        runOnLayer({eng::delay(kRightHold), eng::call([this] { fadeOutAllFun(); }), eng::delay(kRightFade),
                    eng::call([this] { on_AnswerRemoveObjects(); })});
        setScore();
        postEventAnalyticsForContent(1);
    } else {
        // The life goes first, because the hearts, the pause lock and the later end check all read
        // the new count.
        --m_iLives;
        wrongAnswerSoud();
        changeLifecolor();
        postEventAnalyticsForContent(0);
        if (m_iLives == 0)
            m_pLayer->lockPauseButton();
        tapped->button()->setColor(me_eWrongAnsColor);
        tapped->whiteLetters();
        // The right copy lights up after 0.4 s and the tip is raised 0.4 s later. No step here
        // leads to the next question; that comes from showCorrect_Answer without a tip, or from
        // on_ContinuePressed with one.
        runOnLayer({eng::delay(kWrongReveal), eng::call([this, tag] { showCorrect_Answer(tag); }),
                    eng::delay(kTipDelay), eng::call([this] { create_TipsAnimation(); })});
    }
    for (const auto& o : m_vObjects)
        o->button()->setEnabled(false);
}

void SPL_GamePlayManager::rightAnswerSound() { play(kRightSound); }

void SPL_GamePlayManager::wrongAnswerSoud() { play(kWrongSound); }

// Redraws all the hearts from the count instead of changing just one: with 2 lives left, hearts 0
// and 1 keep their colour and heart 2 is dimmed. Slots without a heart are skipped.
void SPL_GamePlayManager::changeLifecolor() {
    for (int i = 0; i < kBuiltLives; ++i) {
        eng::Sprite* heart = m_Hearts.heart(static_cast<size_t>(i));
        if (!heart)
            continue;
        if (m_iLives > i)
            heart->setColor(me_lifeColor);
        else
            heart->setOpacity(kit::Hearts::kLostOpacity);
    }
}

void SPL_GamePlayManager::showCorrect_Answer(int tag) {
    // Reached only after a wrong tap, and with two options the untapped one must then be the right
    // one.
    const size_t other = tag == 0 ? 1 : 0;
    if (other >= m_vObjects.size())
        return;
    SPL_GameObject* right = m_vObjects[other].get();
    const float s = me_fScaleY;
    right->button()->setColor(me_eRightAnsColor);
    right->button()->runAction(
        eng::sequence(eng::scaleTo(kPopIn, 1.13f, 1.13f * s), eng::scaleTo(kSettle, 1.1f, 1.1f * s)));
    right->label()->runAction(eng::sequence(eng::scaleTo(kPopIn, 1.03f, 1.03f * s), eng::scaleTo(kSettle, 1, s)));
    right->whiteLetters();
    if (m_bHasTip)
        return;
    // Without a tip the question ends by itself, 1.3 s after the tap: 0.4 to the reveal, 0.75 of
    // hold and 0.15 of fade.
    runOnLayer({eng::delay(kNoTipHold), eng::call([this] { fadeOutAllFun(); }), eng::delay(kNoTipFade),
                eng::call([this] { on_AnswerRemoveObjects(); })});
}

void SPL_GamePlayManager::create_TipsAnimation() {
    if (m_bHasTip)
        m_Tips.raise(m_strTip);
}

void SPL_GamePlayManager::touchStartPoint(eng::Vec2 point) { on_ContinuePressed(point); }

void SPL_GamePlayManager::on_ContinuePressed(eng::Vec2 point) {
    // The panel takes one touch per raise, whatever the game state.
    if (!m_Tips.lower(point))
        return;
    runOnLayer({eng::call([this] { fadeOutAllFun(); }), eng::delay(kContinueFade),
                eng::call([this] { on_AnswerRemoveObjects(); })});
}

void SPL_GamePlayManager::fadeOutAllFun() {
    for (size_t j = 0; j < m_vObjects.size(); ++j) {
        // The shrink lasts 0.12 s for the first option and 0.22 s for the second. The fade takes
        // just 0.08 s, so removal after 0.15 s does not cut off anything still visible.
        const float t = kShrink + kStagger * static_cast<float>(j);
        m_vObjects[j]->label()->runAction(eng::together(eng::fadeOut(kFadeOut), eng::scaleTo(t, 0)));
        m_vObjects[j]->button()->runAction(eng::together(eng::fadeOut(kFadeOut), eng::scaleTo(t, 0)));
    }
}

void SPL_GamePlayManager::on_AnswerRemoveObjects() {
    for (const auto& o : m_vObjects)
        o->removeNodes();
    m_vObjects.clear();
    // Lives are checked before the index moves, so the completion events count the question that
    // cost the last life. Setting the idle state stops the clock.
    if (m_iLives == 0) {
        gameOver();
        gameState().SetGameState(GameStateIdle);
        return;
    }
    ++m_iQuestionIndex;
    loadData();
}

// Must run before the index advances, as the points belong to the question just answered.
void SPL_GamePlayManager::setScore() { m_Score.award(kit::tableAt(m_vPoints, m_iQuestionIndex)); }

void SPL_GamePlayManager::gameOver() {
    // Both the full time bar and the loss of the last life lead here, possibly in the same game.
    // The guard keeps the bonus, the events and the end screen from being repeated.
    if (!m_Ending.begin())
        return;
    kit::payLifeBonus(m_vLifeBonus, kBuiltLives, m_iLives);
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- The clock and pausing -------------------------------------------------------------------------------------

std::vector<eng::Node*> SPL_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& o : m_vObjects)
        nodes.push_back(o->menu());
    // The layer is included because the timed steps between tap and next question run on it.
    nodes.push_back(m_pLayer);
    return nodes;
}

std::vector<eng::MenuItem*> SPL_GamePlayManager::pausedButtons() const {
    std::vector<eng::MenuItem*> items;
    for (const auto& o : m_vObjects)
        items.push_back(o->button());
    return items;
}

void SPL_GamePlayManager::OnUpdateFrameMini(float dt) {
    // Leaving before the tick keeps paused time out of both the bar and the elapsed seconds.
    if (gameState().getGameState() != GameStatePlaying) {
        m_Freezer.freeze(pausedNodes(), pausedButtons());
        return;
    }
    // The bar moves every frame, but the end is tested only when a whole second completes, so a
    // bar that fills in between ends the game at the next second.
    const bool second = m_Clock.tick(dt);
    if (m_fGameTime > 0)
        m_TimeBar.advance(m_fGameTime);
    else
        m_TimeBar.setPercentage(100); // no game time: the bar is full at once and the first second ends the game
    if (!second)
        return;
    ++m_iElapsedSeconds;
    setTimerMini();
}

void SPL_GamePlayManager::setTimerMini() {
    m_TimeBar.warn(true);
    if (m_TimeBar.full())
        gameOver();
}

void SPL_GamePlayManager::doBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B first, eng::Color3B second) {
    kit::TimeBar::blink(bar, first, second);
}

void SPL_GamePlayManager::StopBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B colour) {
    if (bar == m_TimeBar.bar())
        m_TimeBar.stopBlink(colour);
}

void SPL_GamePlayManager::pauseActions() {
    // After the last life the chain that leads to gameOver is already running on the layer, and
    // freezing it here would hold up the end.
    if (m_iLives == 0)
        return;
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes(), pausedButtons());
}

void SPL_GamePlayManager::resumeActions() {
    QB_HudLayer* hud = m_pLayer->getHudLayerPtr();
    // The lives check keeps the button locked once Answer has locked it for the last life.
    if (hud && hud->m_pPauseBtn && m_iLives > 0)
        hud->m_pPauseBtn->setEnabled(true);
    kit::enterPlay(hud);
    // Nodes thaw only if play has really resumed; otherwise the next frame update would freeze
    // them again.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

// The idle state holds the clock while the popup is up, until loadData or resumeActions enters
// play. The question vectors must be filled by then, since they are handed to the popup.
void SPL_GamePlayManager::createViewPopup() {
    QB_HudLayer* hud = m_pLayer->getHudLayerPtr();
    if (!hud)
        return;
    // The pause button waits for the first question.
    if (hud->m_pPauseBtn)
        hud->m_pPauseBtn->setEnabled(false);
    gameState().SetGameState(GameStateIdle);
    hud->createPopup(m_iSegment, m_vPoints, m_vQuestionIds, m_vDifficulties);
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void SPL_GamePlayManager::postEventAnalyticsForContent(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    // Reads the current index, so it has to be called before on_AnswerRemoveObjects moves on.
    const size_t i = static_cast<size_t>(m_iQuestionIndex);
    const kit::Param id = kit::number(E::PARAM_CONTENT_ID, m_vQuestionIds[i]);
    const kit::Param group = kit::number(E::PARAM_GROUP_ID, m_vDifficulties[i]);
    if (success == 0 || success == 1)
        kit::post(E::EVENT_CONTENT_DIFFICULTY,
                  {kit::gameId(), kit::attemptNo(), id, group, kit::success(success == 1)});
    else
        kit::post(E::EVENT_CONTENT_DIFFICULTY, {kit::gameId(), kit::attemptNo(), id, group});
}

void SPL_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    // The bonus table is read by lives lost: 3 lives left take entry 0 and 1 life takes entry 2.
    // No lives or no score reports a bonus of 0.
    const int bonus = (m_iLives < 1 || me_eiCurrentScore < 1) ? 0 : kit::tableAt(m_vLifeBonus, kBuiltLives - m_iLives);
    const kit::Param levels = kit::number(E::PARAM_LEVELS_PLAYED, m_iQuestionIndex + 1);
    const kit::Param segment = kit::number(E::PARAM_SEGMENT_ID, m_iSegment);
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), segment, levels,
                   kit::number(E::PARAM_TIME, m_iElapsedSeconds), kit::number(E::PARAM_LIVES_SAVED, m_iLives),
                   kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), kit::attemptNo(), kit::skillId(), segment,
                                        kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                                        kit::number(E::PARAM_SCORE_LIFE_BONUS, bonus), levels});
        break;
    default:
        break;
    }
}

} // namespace quibbet::spelling
