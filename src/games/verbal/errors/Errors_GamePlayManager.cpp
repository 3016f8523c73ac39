// The sentence-error game's play: composing the game, showing rounds, the clock, the answer and the end.

#include "games/verbal/errors/Errors_GamePlayManager.h"

#include "games/verbal/errors/Errors_GameScene.h"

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
#include "engine/Platform.h"
#include "engine/Sprite.h"

#include <cstdio>

namespace quibbet::errors {

namespace {

// Runs the game from reading its files to the closing events. The constructor composes all rounds
// in advance into parallel lists, and `loadData` shows the one at `m_iRoundIndex`. A tap or a full
// time bar leads to `AnsweredRight`, which closes the round, scores it or reveals the right
// option, and schedules the clean-up on the layer. `onAnsweredRemoveObjects` then opens the next
// round or ends the game. `m_bRoundOpen` gates both the clock and the answer. Multiplayer takes
// its rounds from the host or at random, posts no events and leaves the read positions alone.
constexpr const char* kCounterFont = "fonts/RobotoCondensed-Bold.ttf";
constexpr const char* kSentenceFont = "fonts/Lato-Medium.ttf";
constexpr float kCounterSize = 42.624f, kSentenceSize = 37.296f;
constexpr eng::Color3B kSentenceColour{33, 33, 33};
constexpr eng::Vec2 kSentenceAt{320, 850}, kBackdropAt{320, 930};
constexpr eng::Size kSentenceBox{576, 300};
constexpr float kBackdropScale = 10, kOptionTop = 517, kOptionStep = 130, kOptionStagger = 0.17f;
constexpr int kBackdropZ = -1, kTimeBarZ = 1, kCounterZ = 2, kScoreZ = 3, kBurstZ = 2, kSentenceZ = 3;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

std::string counterText(int n, int total) {
    // Two ints of up to 11 characters, the slash and the terminator need 24 bytes at most, so 32
    // cannot truncate.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", n, total);
    return text;
}

} // namespace

Errors_GamePlayManager::Errors_GamePlayManager(Errors_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    // Both ways of composing read the segment, so it is fetched before them.
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        composeData();
    // Without rounds `loadData` would index empty lists, so nothing is put on the layer.
    if (!composed())
        return;
    CreateTimerLabel();
    loadData();

    auto counter = eng::Label::create(counterText(m_iRoundNumber, m_iTotalRounds), kCounterFont, kCounterSize, {},
                                      eng::HAlign::Center, eng::VAlign::Center);
    counter->setColor(eng::Color3B::WHITE);
    counter->setPosition(_SetPos);
    counter->setScaleY(me_fScaleY);
    // A bare pointer for later text changes; the label is a child of the layer.
    m_pRoundCounterLabel = counter.get();
    m_pGameLayer->addChild(counter, kCounterZ);

    auto backdrop = eng::Sprite::create("particle.png");
    backdrop->setScale(kBackdropScale, kBackdropScale);
    backdrop->setPosition(kBackdropAt);
    m_pGameLayer->addChild(backdrop, kBackdropZ);

    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
}

Errors_GamePlayManager::~Errors_GamePlayManager() {
    // The menus hang on the layer and their callbacks point at the option objects, so they are
    // taken off before the objects are released.
    for (const auto& o : m_pOptionObjects)
        if (eng::Menu* m = o->menu())
            m->removeFromParent(true);
    m_pOptionObjects.clear();
}

// --- Composition -------------------------------------------------------------------------------------------

bool Errors_GamePlayManager::composeFrom(const Errors_Content& content, const std::optional<Errors_Round>& round) {
    if (!round) {
        // Either the segment has no difficulty list or a difficulty it names has no pool.
        failComposition(content.difficultyList(m_iSegment).empty() ? kSegmentFile : kContentFile);
        return false;
    }
    // Also catches a content file that gave no time, since the field then keeps its default of 0.
    if (content.attemptTime < 1) {
        failComposition(kContentFile);
        return false;
    }
    // All picks are checked before the first is copied, so a bad sentence cannot leave half a game
    // in the lists. Each pick must name a pool that is present and a position inside it: `pool`
    // gives null for a missing one, and `at` throws when out of range.
    for (const Errors_Pick& pick : round->picks)
        if (!content.pool(pick.difficulty)->at(static_cast<size_t>(pick.position)).usable()) {
            failComposition(kContentFile);
            return false;
        }
    m_iSegment = round->segment;
    m_vBonus = content.bonus;
    m_fAttemptTime = content.attemptTime;
    // The last round is recognised by comparing this with `m_iRoundNumber`, so it has to equal the
    // length of the lists filled below.
    m_iTotalRounds = static_cast<int>(round->picks.size());
    // The five lists grow together, one entry per pick; the same index must mean the same round in
    // each of them.
    for (const Errors_Pick& pick : round->picks) {
        const Errors_Item& item = content.pool(pick.difficulty)->at(static_cast<size_t>(pick.position));
        m_vRoundDifficulty.push_back(pick.difficulty);
        m_vRoundContentId.push_back(item.id);
        m_vRoundQuestion.push_back(item.sentence);
        m_vRoundOptions.push_back(item.options);
        m_vRoundPoints.push_back(content.basePoints(pick.difficulty));
    }
    return true;
}

bool Errors_GamePlayManager::readFile(Errors_Content& content, Errors_Content::File file) {
    if (content.read(file))
        return true;
    failComposition(Errors_Content::fileName(file));
    return false;
}

void Errors_GamePlayManager::composeData() {
    // The read positions, with the host's copy, are taken once the pools are known and before the segments.
    Errors_Content content;
    // The `||` stops at the first bad file, so the failure names that file and the later one is
    // not read.
    if (!readFile(content, Errors_Content::File::Score) || !readFile(content, Errors_Content::File::Content))
        return;
    m_ReadPositions = progress::ReadPositions::read(progress::Document::Rizero, me_eiGame, {readFamily(content)});
    if (!readFile(content, Errors_Content::File::Segment))
        return;
    composeFrom(content, Errors_Round::fromReadPositions(content, m_iSegment, *m_ReadPositions));
}

void Errors_GamePlayManager::composeDataForMultiPlayer() {
    // The host is asked for its round once the scores have read, before the segments and the content.
    Errors_Content content;
    if (!readFile(content, Errors_Content::File::Score))
        return;
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    if (!readFile(content, Errors_Content::File::Segment) || !readFile(content, Errors_Content::File::Content))
        return;
    // A readable host document settles the matter: if it cannot be composed, the failure stands
    // and no random round takes its place.
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(content, Errors_Round::fromDocument(content, *doc, m_iSegment));
        return;
    }
    // This player composes; a text that could not be read is not answered with a round of our own.
    std::optional<Errors_Round> round = Errors_Round::atRandom(content, m_iSegment);
    // `composeFrom` is evaluated first, so a round that failed its checks is not handed to the
    // host. With a text that was present but unreadable, this player still plays the random round,
    // but it is not published.
    if (composeFrom(content, round) && text.empty()) {
        me_estrCurrentMulData = round->document();
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

void Errors_GamePlayManager::updateData() {
    // Only `composeData` fills the positions, so a multiplayer game has nothing to move on.
    if (!m_ReadPositions)
        return;
    // Index 0 is the single family read in `composeData`. The position moves when the round is
    // shown, not when it is answered, so a sentence counts as used even if the player leaves
    // during it.
    m_ReadPositions->advance(0, m_vRoundDifficulty[static_cast<size_t>(m_iRoundIndex)]);
    m_ReadPositions->save();
}

// --- The screen ------------------------------------------------------------------------------------------------

void Errors_GamePlayManager::CreateTimerLabel() {
    m_bTimerRunning = true;
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kCounterSize);
}

void Errors_GamePlayManager::loadData() {
    const size_t r = static_cast<size_t>(m_iRoundIndex);
    // Copied because the buttons are made by an action 0.2 s later, which takes over its own
    // strings.
    std::vector<std::string> options = m_vRoundOptions[r];
    // The right option is the first one in the file and must be noted before the shuffle. `front`
    // is valid because `composeFrom` turned away sentences without options.
    std::string right = options.front();
    CreateQuestion(m_vRoundQuestion[r]);
    m_pGameLayer->runAction(eng::sequence(eng::delay(kOptionsDelay),
                                          eng::call([this, options = std::move(options), right = std::move(right)] {
                                              CreateMultipleOptionObjects(options, right);
                                          })));
    if (!me_bIsMultiplayer)
        updateData();
}

void Errors_GamePlayManager::CreateQuestion(const std::string& text) {
    // The previous round's sentence is still a child of the layer, shrunk to nothing, and is
    // removed here.
    if (m_pQuestionLabel) {
        m_pQuestionLabel->removeFromParent(true);
        m_pQuestionLabel = nullptr;
    }
    eng::debugLog("\nQUESTION STR SIZE ->%lu", static_cast<unsigned long>(text.size()));
    auto label =
        eng::Label::create(text, kSentenceFont, kSentenceSize, kSentenceBox, eng::HAlign::Center, eng::VAlign::Center);
    label->setColor(kSentenceColour);
    label->setScaleY(me_fScaleY);
    label->setOpacity(0);
    label->setPosition(kSentenceAt);
    m_pQuestionLabel = label.get();
    m_pGameLayer->addChild(label, kSentenceZ);
    // Starts invisible, waits 0.4 s and fades in over 0.3 s, so the sentence is fully shown after
    // 0.7 s.
    label->runAction(eng::sequence(eng::delay(0.4f), eng::fadeTo(0.3f, 255)));
}

void Errors_GamePlayManager::CreateMultipleOptionObjects(std::vector<std::string> options, std::string rightAnswer) {
    // Set before any button exists, so each tap is judged against the current round's answer.
    m_strRightAnswer = std::move(rightAnswer);
    options = ShufflingClass::getInstance()->randomShuffle(options);
    // Buttons are stacked downwards from 517 in steps of 130; four of them stand at 517, 387, 257
    // and 127. They are appended, so the previous round's objects must be gone from the list by
    // now.
    for (size_t i = 0; i < options.size(); ++i)
        m_pOptionObjects.push_back(eng::make<Errors_GameObject>(
            m_pGameLayer, eng::Vec2{320, kOptionTop - kOptionStep * static_cast<float>(i)}, options[i], 1));
    // A separate loop, because the last button is known only once the list is complete.
    for (size_t i = 0; i < m_pOptionObjects.size(); ++i)
        m_pOptionObjects[i]->fadeInObj(i + 1 == m_pOptionObjects.size(), kOptionStagger * static_cast<float>(i));
    // Options that arrive while the game is paused wait with the rest.
    if (m_Freezer.frozen())
        for (const auto& o : m_pOptionObjects)
            if (eng::Menu* m = o->menu())
                m->pause();
}

// --- The clock and pausing -------------------------------------------------------------------------------------

std::vector<eng::Node*> Errors_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& o : m_pOptionObjects)
        nodes.push_back(o->menu());
    // The layer carries the delayed calls for options, reveal, fade and removal, so freezing it
    // also holds the round's timeline.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void Errors_GamePlayManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        // Runs on each frame spent out of play, so `freeze` is called repeatedly. Going back to
        // the playing state does not thaw anything by itself; that is left to `resumeActions`.
        m_Freezer.freeze(pausedNodes());
        return;
    }
    // The seconds between an answer and the next round are not counted, neither for the round nor
    // for the game.
    if (!m_bTimerRunning || !m_bRoundOpen)
        return;
    const bool second = m_Clock.tick(dt);
    // The bar moves on every frame, but the time-out is looked at only when a whole second is
    // completed. In between, `OnButtonPressed` already refuses taps on a full bar.
    m_TimeBar.advance(m_fAttemptTime);
    if (!second)
        return;
    ++m_iRoundSeconds;
    ++m_iGameSeconds;
    setTimer();
}

void Errors_GamePlayManager::setTimer() {
    if (m_TimeBar.full() && m_bRoundOpen) {
        // Posted while the index still points at this round. `m_bAnsweredRight` is false on this
        // path, so `AnsweredRight` reveals the right option and awards nothing.
        postEventAnalyticsForContent(0);
        AnsweredRight();
    }
}

void Errors_GamePlayManager::pauseActions() {
    // The state changes before the freeze, so the next frame no longer advances the clock or the
    // bar.
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes());
}

void Errors_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // `enterPlay` may leave the game in another state; the nodes then stay frozen.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

// --- The answer --------------------------------------------------------------------------------------------------

void Errors_GamePlayManager::AnsweredRight() {
    // One end per round: a tap and the time-out never both end it.
    if (!m_bRoundOpen)
        return;
    // After the last answer the game is already on its way to the end screen, so pausing is closed
    // off.
    if (m_iRoundNumber == m_iTotalRounds)
        m_pGameLayer->lockPauseButton();
    // Stops the clock, makes the option handler ignore taps and turns any further call of this
    // method away.
    m_bRoundOpen = false;
    // A tap has already disabled the buttons; after a time-out this is the first place that does.
    for (const auto& o : m_pOptionObjects)
        o->button()->setEnabled(false);
    eng::debugLog("\n ANSWER IS RIGHT \n");
    // Called for right, wrong and missing answers alike, so the flag decides: a right one scores
    // at once, the others get the right option shown after 0.4 s.
    if (m_bAnsweredRight)
        SetScore(0);
    else
        m_pGameLayer->runAction(eng::sequence(eng::delay(kRevealDelay), eng::call([this] { delayMethod(); })));
    // Counted from the answer, the fade starts at 1.1 s and the removal follows at 1.6 s, leaving
    // about 0.7 s to see a revealed option.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kFadeDelay), eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(kRemoveDelay), eng::call([this] { onAnsweredRemoveObjects(); })));
}

float Errors_GamePlayManager::getBonusScorePoints() const {
    // The table starts at second 1, so an answer in second 3 takes entry 2, and a time of 0 is
    // read as second 1. Past the allowed time the factor is 0.
    const int s = std::max(m_iRoundSeconds, 1);
    return m_fAttemptTime >= static_cast<float>(s) ? kit::tableAt(m_vBonus, s - 1) : 0.0f;
}

void Errors_GamePlayManager::SetScore(int) {
    if (m_iRoundSeconds == 0)
        m_iRoundSeconds = 1; // an answer within the first second counts as one second
    const float bonus = getBonusScorePoints();
    const float base = static_cast<float>(kit::tableAt(m_vRoundPoints, m_iRoundIndex));
    // The bonus is a share of the base points, and the fraction is cut off. With base 50 and
    // factor 0.25 the bonus is 12.5: the bonus total rises by 12 and the award is 62.
    m_iTotalBonusPoints = static_cast<int>(bonus * base + static_cast<float>(m_iTotalBonusPoints));
    m_Score.award(static_cast<int>(bonus * base + base));
}

void Errors_GamePlayManager::delayMethod() {
    // Finds the option by its text, as the buttons stand in shuffled order. A wrongly tapped one
    // keeps its red beside it.
    for (const auto& o : m_pOptionObjects)
        if (o->text() == m_strRightAnswer)
            o->makeOptionGreen(o->button());
}

void Errors_GamePlayManager::onAnsweredDisappearObjects() {
    for (const auto& o : m_pOptionObjects)
        o->fadeOutObject();
    if (m_pQuestionLabel)
        m_pQuestionLabel->runAction(eng::sequence(eng::delay(0.1f), eng::scaleTo(0.3f, 0)));
}

void Errors_GamePlayManager::onAnsweredRemoveObjects() {
    for (const auto& o : m_pOptionObjects)
        if (eng::Menu* m = o->menu())
            m->removeFromParent(true);
    m_pOptionObjects.clear();
    // The number counts from 1 and the index from 0, and both advance together below.
    if (m_iRoundNumber == m_iTotalRounds) {
        // The guard for the ending: when `begin` refuses, no events are posted and the game-over
        // screen is not called.
        if (!m_Ending.begin())
            return;
        postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
        postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
        postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
        if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
            hud->OnGameOver();
        gameState().SetGameState(GameStateIdle);
        return;
    }
    ++m_iRoundNumber;
    m_pRoundCounterLabel->setString(counterText(m_iRoundNumber, m_iTotalRounds));
    // Has to come before `loadData`, which reads the round's sentence, options and difficulty at
    // this index.
    ++m_iRoundIndex;
    loadData();
    // Left set, this would make the new buttons refuse taps and let a time-out score as a right
    // answer. The buttons arrive 0.2 s after `loadData`, so they meet the cleared flag.
    m_bAnsweredRight = false;
    m_bRoundOpen = true;
    m_bTimerRunning = true;
    EventManager::getInstance()->startTimer();
    // A bar left full would block taps and end the new round at the next whole second.
    m_TimeBar.setPercentage(0);
    // With 0.6 s left over, for example, the new round's first second is counted after 0.4 s.
    m_iRoundSeconds = 0; // the clock's fraction carries over
}

// --- Offered, off the paths of play ----------------------------------------------------------------------------------

void Errors_GamePlayManager::reloadLoadLevelData() {
    loadData();
    m_bAnsweredRight = false;
    m_bRoundOpen = true;
    m_bTimerRunning = true;
    EventManager::getInstance()->startTimer();
}

// Scales the distance from the top edge at 1136 and leaves the edge itself in place. With a scale
// of 0.8, a height of 936 lies 200 below it and becomes 1136 - 160 = 976.
float Errors_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

void Errors_GamePlayManager::changeAnimation() {
    if (m_pAnimatedNode)
        m_pAnimatedNode->runAction(eng::together(eng::scaleTo(0.2f, 1), eng::fadeIn(0.2f)));
}

void Errors_GamePlayManager::createViewPopup() {
    // Play stops even when no new popup is made because one is already open.
    gameState().SetGameState(GameStateIdle);
    QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr();
    if (hud && !(hud->popUpManager() && hud->popUpManager()->getPopUp()))
        hud->createPopup(m_iSegment, m_vRoundPoints, m_vRoundDetails, m_vRoundDifficulty);
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void Errors_GamePlayManager::postEventAnalyticsForContent(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    // The lists are read at the current index, so the event must be posted before the round
    // advances.
    const size_t r = static_cast<size_t>(m_iRoundIndex);
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, m_vRoundContentId[r]),
               kit::number(E::PARAM_GROUP_ID, m_vRoundDifficulty[r]), kit::number(E::PARAM_TIME, m_iRoundSeconds),
               kit::success(success == 1)});
}

void Errors_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    // A game that failed to compose has no rounds to report, so it posts none of the completion
    // events.
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    m_iLastCompletionEvent = type;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    // Success and failure share one event and differ only in its success parameter.
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_RIGHT_ATTEMPTS, m_iRightAnswers), kit::number(E::PARAM_TIME, m_iGameSeconds),
                   kit::success(type == ET_PROGRESSION_SUCCESS)});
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

} // namespace quibbet::errors
