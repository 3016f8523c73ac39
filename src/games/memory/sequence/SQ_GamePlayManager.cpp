// Sequence's play: composing the rounds, laying out the circles, the taps, the clock and the end.

#include "games/memory/sequence/SQ_GamePlayManager.h"

#include "games/memory/sequence/SQ_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "frame/QB_RippleAnimator.h"
#include "progress/DataMapping.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

namespace quibbet::sequence {

namespace {

// Runs a game of Sequence from composing its rounds to paying the life bonus and posting the
// closing events. The constructor composes the game and starts the first round; after that each
// round passes through createGamePlayData, onButtonClicked, AnsweredRight or AnsweredWrong,
// onAnsweredRemoveObjects and ReloadLevel. The steps are chained by timed actions on the game
// layer, so freezing that layer holds the whole chain. m_bRoundOpen says whether taps still count,
// and m_bTouchEnabled whether circles accept them at all. The game ends through gameOver, reached
// from the clock or from the last life.
constexpr const char* kLabelFont = "fonts/Lato-Bold.ttf";
constexpr float kLabelSize = 32;
constexpr const char* kRightSound = "Sound/SequenceSounds/0552631_RightAttempt_1.mp3";
constexpr const char* kLastSound = "Sound/SequenceSounds/Correct Answer 3_LevelComplete_1.mp3";
constexpr const char* kWrongSound = "Sound/SequenceSounds/Switch Click Button 03_WrongAttempt_1.mp3";
constexpr int kLabelZ = 4, kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 10, kHeartZ = 200, kHeartSlots = 10;
constexpr float kScoreSize = 42.624f;
constexpr float kFirstRoundWait = 0.6f, kLabelFirstMove = 0.5f, kLabelMove = 0.3f;
constexpr float kStagger = 0.1f, kTouchPerCircle = 0.15f;
// The removal wait is longer than the fade, so a right circle has vanished before its nodes are
// taken away.
constexpr float kRightFade = 0.2f, kRemoveWait = 0.25f, kBurstRadius = 80;
constexpr int kBurstCount = 10;
constexpr float kStep = 0.1f, kLostRemoveWait = 0.7f, kEndMoveWait = 0.7f, kMiddleMoveWait = 0.5f;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

eng::Color3B directionColour(bool descending) {
    return descending ? me_eSequenceDescendingColor : me_eSequenceAscendingColor;
}

const char* directionText(bool descending) { return descending ? kDescending : kAscending; }

} // namespace

// The order matters: layouts and segment are needed for composing, and the first round can be
// loaded only from a composed game. When composition fails the constructor stops early, leaving no
// circles, score or time bar, and m_bTimerRunning is not switched on here.
SQ_GamePlayManager::SQ_GamePlayManager(SQ_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    auto label = eng::Label::create("", kLabelFont, kLabelSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    label->setColor(eng::Color3B::WHITE);
    label->setScale(me_fScaleY);
    label->setPosition(kLabelOffLeft, kLabelY);
    m_pDirectionLabel = label.get();
    m_pGameLayer->addChild(label, kLabelZ);

    parseGridExclusion();
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        composeData();
    if (!composed())
        return;
    LoadInitialLevel();
    CreateTimerLabel();
}

// Letting go of the circles lets their destructors take their menus off the layer.
SQ_GamePlayManager::~SQ_GamePlayManager() { m_vCircles.clear(); }

// --- Composition -------------------------------------------------------------------------------------------

void SQ_GamePlayManager::parseGridExclusion() { m_Layouts.load(); }

namespace {
/// A game needs rounds with numbers, lives and time; anything less is damaged content.
const char* unplayable(const SQ_Content& content, const SQ_Game& game) {
    // Returns the name of the file to blame, or null when the game can be played. With no rows,
    // the content file is blamed if the segment was found and the segment file if it was not.
    if (game.rows.empty())
        return content.segment(game.segment) ? kContentFile : kSegmentFile;
    // A round without circles could never be won or lost.
    for (const SQ_Row& r : game.rows)
        if (r.numbers.empty())
            return kContentFile;
    if (content.lives < 1 || content.gameTime <= 0)
        return kContentFile;
    return nullptr;
}
} // namespace

// Any failure leaves through failComposition before lives and time are set. Lives must be stored
// before CreateLife, which draws the hearts from m_iLives.
void SQ_GamePlayManager::composeData() {
    std::string failed;
    std::optional<SQ_Content> content = SQ_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    m_Game = SQ_Game::compose(*content, m_iSegment);
    if (const char* file = unplayable(*content, m_Game)) {
        failComposition(file);
        return;
    }
    m_iLives = content->lives;
    m_fGameTime = content->gameTime;
    m_vLifeBonus = content->lifeBonus;
    CreateLife();
}

// The host's text decides the source: a readable document gives the rounds, anything else has them
// composed here. Both ways go through the same check for playable content as the single-player
// game.
void SQ_GamePlayManager::composeDataForMultiPlayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    std::string failed;
    // Here the score file is read before the segment file.
    std::optional<SQ_Content> content = SQ_Content::load(&failed, true, true);
    if (!content) {
        failComposition(failed);
        return;
    }
    const std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text);
    if (doc)
        m_Game = SQ_Game::fromDocument(*content, *doc, m_iSegment);
    else
        m_Game = SQ_Game::compose(*content, m_iSegment, std::nullopt, nullptr, true);
    if (const char* file = unplayable(*content, m_Game)) {
        failComposition(file);
        return;
    }
    // A round of our own is kept, not handed to the host; a text that could not be read is not answered.
    if (!doc && text.empty())
        me_estrCurrentMulData = m_Game.document();
    // The segment fetched in the constructor gives way to the one the game was really made with,
    // which is the one createViewPopup passes on.
    m_iSegment = m_Game.segment;
    m_iLives = content->lives;
    m_fGameTime = content->gameTime;
    m_vLifeBonus = content->lifeBonus;
    CreateLife();
}

void SQ_GamePlayManager::createTheGrids() { m_vCells = numbergrid::cellPositions(kGrid); }

// --- Rounds ------------------------------------------------------------------------------------------------------

void SQ_GamePlayManager::LoadInitialLevel() {
    // Touch stays off until enable_Touch runs at the end of the circles' staggered start. The
    // first circles wait 0.6 s, so the direction label, which takes 0.5 s to slide in, is in place
    // before they appear.
    m_bTouchEnabled = false;
    eng::settings::setInt("RANDOMORDER", m_Game.startDirection);
    m_iCurrentRound = 0;
    const bool descending = row().descending;
    m_strDirection = directionText(descending);
    m_pDirectionLabel->setColor(directionColour(descending));
    m_pDirectionLabel->setString(m_strDirection);
    m_pDirectionLabel->runAction(eng::moveTo(kLabelFirstMove, {kLabelMiddle, kLabelY}));
    createTheGrids();
    m_pGameLayer->runAction(eng::sequence(eng::delay(kFirstRoundWait), eng::call([this] { createGamePlayData(); })));
}

// Starts the current round. cellsFor gives cell indexes, and m_vCells turns each into a position.
// The row may hold at most 20 numbers: cellsFor caps its count at the grid size, while the loop
// reads one cell for each number. m_vCircles must be empty on entry, since the new circles are
// appended.
void SQ_GamePlayManager::createGamePlayData() {
    const SQ_Row& r = row();
    const int k = static_cast<int>(r.numbers.size());
    m_vCells0 = m_Layouts.cellsFor(k);
    m_Order.start(r.numbers, r.descending);
    m_CircleColour = directionColour(r.descending);
    m_bRoundOpen = true;
    for (int i = 0; i < k; ++i)
        m_vCircles.push_back(
            eng::make<SQ_GameObject>(m_pGameLayer, m_CircleColour, r.numbers[static_cast<size_t>(i)],
                                     m_vCells[static_cast<size_t>(m_vCells0[static_cast<size_t>(i)])]));
    // For five circles the entrances begin at 0, 0.1, 0.2, 0.3 and 0.4 s, and touch opens at 5 x
    // 0.15 = 0.75 s. The last circle is then still growing, so a tap can arrive during an
    // entrance.
    for (int i = 0; i < k; ++i)
        m_vCircles[static_cast<size_t>(i)]->fadeInObj(i == k - 1, kStagger * static_cast<float>(i));
    m_pGameLayer->runAction(
        eng::sequence(eng::delay(kTouchPerCircle * static_cast<float>(k)), eng::call([this] { enable_Touch(); })));
}

// A right tap only starts the circle's farewell; the round is won later, in remove_Obj, when the
// last circle is gone. A wrong tap closes the round at once.
void SQ_GamePlayManager::onButtonClicked(int number, SQ_GameObject* circle) {
    if (!m_bRoundOpen)
        return;
    const numbergrid::OrderCheck::Tap tap = m_Order.tap(number);
    if (tap != numbergrid::OrderCheck::Tap::Wrong) {
        if (tap == numbergrid::OrderCheck::Tap::Last)
            levelCompleteSound();
        else
            rightAnswerSound();
        QB_RippleAnimator::getInstance()->circleParticleAnmationForCT(circle->position(), m_pGameLayer, kBurstRadius,
                                                                      kBurstCount, m_CircleColour);
        circle->fadeOutObj(kRightFade);
        // The circle may be gone before the wait is over, for example when the list is cleared
        // after a lost round, so the action holds it weakly and does nothing if it has vanished.
        eng::Weak<SQ_GameObject> weak(circle);
        m_pGameLayer->runAction(eng::sequence(eng::delay(kRemoveWait), eng::call([this, weak] {
                                                  if (SQ_GameObject* c = weak.get())
                                                      remove_Obj(c);
                                              })));
        return;
    }
    wrongAnswerSound();
    circle->makeWrongOptionVisible();
    AnsweredWrong();
    m_bTouchEnabled = false;
}

void SQ_GamePlayManager::remove_Obj(SQ_GameObject* circle) {
    for (auto it = m_vCircles.begin(); it != m_vCircles.end(); ++it)
        if (it->get() == circle) {
            m_vCircles.erase(it);
            break;
        }
    // The open flag matters when a right tap is followed by a wrong one within the removal wait:
    // the late removal may empty the list, but the round is already lost and must not be counted
    // as won as well.
    if (m_vCircles.empty() && m_bRoundOpen) {
        AnsweredRight();
        m_bTouchEnabled = false;
    }
}

// Closing the round first keeps further taps and removals from ending it twice. Only m_iNextRound
// moves on here; m_iCurrentRound stays on the round just played until ReloadLevel, so the event
// and the score still refer to it.
void SQ_GamePlayManager::AnsweredRight() {
    m_bRoundOpen = false;
    m_bRoundWon = true;
    m_bTouchEnabled = false;
    postEventAnalyticsForContentDifficulty(1);
    ++m_iNextRound;
    setScore();
    // No circles are left after a win, so both steps find an empty list and the delays serve as a
    // 0.2 s pause before the next round.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kStep), eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(kStep), eng::call([this] { onAnsweredRemoveObjects(); })));
}

// A lost round costs a life and the game moves on to the next row rather than repeating this one.
// The life is taken before changeLifecolor, because the hearts are redrawn from m_iLives.
void SQ_GamePlayManager::AnsweredWrong() {
    m_bRoundOpen = false;
    --m_iLives;
    changeLifecolor();
    postEventAnalyticsForContentDifficulty(0);
    if (m_iLives <= 0)
        m_pGameLayer->lockPauseButton();
    // Must be cleared before setScore, which pays nothing for a round that was not won; a win in
    // an earlier round would otherwise still count.
    m_bRoundWon = false;
    m_bTouchEnabled = false;
    for (const auto& c : m_vCircles)
        c->SetEnableObj(false);
    ++m_iNextRound;
    setScore();
    // The remaining circles start fading at 0.1 s and are removed at 0.8 s, which leaves the 0.7 s
    // that colorFadeIn takes.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kStep), eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(kLostRemoveWait),
                                          eng::call([this] { onAnsweredRemoveObjects(); })));
}

void SQ_GamePlayManager::onAnsweredDisappearObjects() {
    // The tapped circles are skipped: the wrong one is already shrinking, and right ones still
    // waiting for removal are already fading.
    for (const auto& c : m_vCircles)
        if (!c->tapped())
            c->colorFadeIn();
}

void SQ_GamePlayManager::onAnsweredRemoveObjects() {
    // The list has to be empty before another round is built, because createGamePlayData appends
    // to it and remove_Obj takes an empty list as the sign of a win.
    m_vCircles.clear();
    if (m_iLives <= 0)
        gameOver();
    ReloadLevel();
}

void SQ_GamePlayManager::ReloadLevel() {
    m_bTouchEnabled = false;
    EventManager::getInstance()->startTimer();
    // Once the rows run out, the last one is played again: with 10 rows, a next round of 12 gives
    // index 9. Running out of rows therefore does not end the game; time or lives do.
    m_iCurrentRound = std::min(m_iNextRound, static_cast<int>(m_Game.rows.size()) - 1);
    const bool descending = row().descending;
    m_strDirection = directionText(descending);
    if (m_iCurrentRound > 0 && descending != m_Game.rows[static_cast<size_t>(m_iCurrentRound - 1)].descending) {
        // On a change of direction the old label slides out, the new one slides in, and only then
        // do the circles appear, 0.7 + 0.5 = 1.2 s in all. Each wait is longer than the 0.3 s
        // slide it covers. When the direction is now descending, it is the ascending label that
        // has to leave, hence the crossed choice of calls.
        m_pGameLayer->runAction(eng::sequence(
            eng::call([this, descending] { descending ? moveAscendingEnd() : moveDescendingEnd(); }),
            eng::delay(kEndMoveWait),
            eng::call([this, descending] { descending ? moveDescendingMiddle() : moveAscendingMiddle(); }),
            eng::delay(kMiddleMoveWait), eng::call([this] { createGamePlayData(); })));
        return;
    }
    createGamePlayData();
    m_pDirectionLabel->setColor(directionColour(descending));
}

void SQ_GamePlayManager::moveEnd() { m_pDirectionLabel->runAction(eng::moveTo(kLabelMove, {kLabelOffRight, kLabelY})); }

// The label jumps to its starting place on the left before its colour and text change. It must
// therefore run after moveEnd has finished, or the two moves would pull the same label in
// different directions.
void SQ_GamePlayManager::moveMiddle(bool descending) {
    m_pDirectionLabel->setPosition(kLabelOffLeft, kLabelY);
    m_pDirectionLabel->setColor(directionColour(descending));
    m_pDirectionLabel->setString(directionText(row().descending));
    m_pDirectionLabel->runAction(eng::moveTo(kLabelMove, {kLabelMiddle, kLabelY}));
}

void SQ_GamePlayManager::moveAscendingEnd() { moveEnd(); }
void SQ_GamePlayManager::moveDescendingEnd() { moveEnd(); }
void SQ_GamePlayManager::moveAscendingMiddle() { moveMiddle(false); }
void SQ_GamePlayManager::moveDescendingMiddle() { moveMiddle(true); }

// Called at the end of won and lost rounds alike; m_bRoundWon decides whether points are awarded.
void SQ_GamePlayManager::setScore() {
    if (!m_bRoundWon)
        return;
    const int points = m_iCurrentRound < static_cast<int>(m_Game.rows.size()) ? row().points : 0;
    m_Score.award(points);
}

// --- The skeleton's pieces ---------------------------------------------------------------------------------------

void SQ_GamePlayManager::CreateTimerLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    // The flag goes on last, because OnUpdateFrame advances the time bar as soon as it is set.
    m_bTimerRunning = true;
}

void SQ_GamePlayManager::CreateLife() { m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, me_lifeColor, kHeartZ); }

void SQ_GamePlayManager::changeLifecolor() { m_Hearts.show(m_iLives); }

// Runs on each tick of the clock rather than each frame, so a bar that has filled ends the game at
// the next tick.
void SQ_GamePlayManager::setTimer() {
    m_TimeBar.warn(true);
    if (m_TimeBar.full())
        gameOver();
}

std::vector<eng::Node*> SQ_GamePlayManager::frozenNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& c : m_vCircles) {
        nodes.push_back(c->button());
        nodes.push_back(c->overlay());
    }
    // The layer is included because the delayed steps of a round, such as removing circles or
    // loading the next round, run as its actions and must stop with the circles.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

std::vector<eng::MenuItem*> SQ_GamePlayManager::frozenButtons() const {
    std::vector<eng::MenuItem*> buttons;
    for (const auto& c : m_vCircles)
        buttons.push_back(c->button());
    return buttons;
}

void SQ_GamePlayManager::OnUpdateFrame(float dt) {
    // Outside play the freeze is requested again on every frame, so it has to bear repeated calls.
    // Returning here also keeps the time bar and the clock still.
    if (gameState().getGameState() != GameStatePlaying) {
        m_Freezer.freeze(frozenNodes(), frozenButtons());
        return;
    }
    if (!m_bTimerRunning)
        return;
    // The bar moves every frame, while m_iSeconds rises only when the clock ticks; that count is
    // the time reported in the progression event.
    m_TimeBar.advance(m_fGameTime);
    if (m_Clock.tick(dt)) {
        ++m_iSeconds;
        setTimer();
    }
}

void SQ_GamePlayManager::pauseActions() { m_Freezer.freeze(frozenNodes(), frozenButtons()); }

void SQ_GamePlayManager::resumeActions() {
    // What was running before the pause runs again; a circle already tapped stays disabled.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

void SQ_GamePlayManager::createViewPopup() {
    // Leaving the playing state makes the next OnUpdateFrame freeze the circles and stop the clock
    // while the pop-up is shown.
    gameState().SetGameState(GameStateIdle);
    std::vector<int> points, difficulties;
    std::vector<std::vector<int>> numbers;
    // The three lists run in parallel: entry i of each describes row i.
    for (const SQ_Row& r : m_Game.rows) {
        points.push_back(r.points);
        numbers.push_back(r.numbers);
        difficulties.push_back(r.difficulty);
    }
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->createPopup(m_iSegment, points, numbers, difficulties);
}

void SQ_GamePlayManager::rightAnswerSound() { numbergrid::playEffect(kRightSound); }
void SQ_GamePlayManager::wrongAnswerSound() { numbergrid::playEffect(kWrongSound); }
void SQ_GamePlayManager::levelCompleteSound() { numbergrid::playEffect(kLastSound); }

// Scales the distance from the 1136 line, which itself stays fixed. With me_fScaleY at 0.9, y =
// 136 lies 1000 below it and becomes 1136 - 900 = 236.
float SQ_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

// --- The end and the events --------------------------------------------------------------------------------------

void SQ_GamePlayManager::gameOver() {
    // The clock and the loss of the last life can both lead here, and begin() decides whether this
    // call may carry on, so that bonus and events are not repeated.
    if (!m_Ending.begin())
        return;
    // The bonus is added up before the events are posted, because the score event reports
    // m_iLifeBonusTotal.
    m_iLifeBonusTotal += kit::payLifeBonus(m_vLifeBonus, 3, m_iLives);
    PostEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    PostEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    PostEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    eng::audio::stopAllEffects();
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

void SQ_GamePlayManager::postEventAnalyticsForContentDifficulty(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    // The round is described by its set, its difficulty and m_strDirection, so this has to run
    // before ReloadLevel replaces the direction text with that of the next round.
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, row().setId),
               kit::number(E::PARAM_GROUP_ID, row().difficulty), kit::text(E::PARAM_CONTENT_TYPE, m_strDirection),
               kit::success(success == 1)});
}

void SQ_GamePlayManager::PostEventAnalyticsForGameCompletion(int kind) {
    // Two-player games post none of these events, and neither does a game whose composition
    // failed, as it has no row to report.
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const kit::Param attempt = kit::number(
        E::PARAM_ATTEMPT_NO, InterfaceManagerInstance::getInstance()->getInterfaceManager()->getGameAttemptNumber());
    const kit::Param segment = kit::number(E::PARAM_SEGMENT_ID, m_iSegment);
    // The index starts at 0, so a game that ends in its third round, index 2, reports 3 levels.
    const kit::Param levels = kit::number(E::PARAM_LEVELS_PLAYED, m_iCurrentRound + 1);
    switch (kind) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), attempt});
        break;
    // Success and failure share one event and differ only in the success flag at its end.
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), attempt, kit::skillId(), segment, levels,
                   kit::number(E::PARAM_LAST_GROUP_ID, row().difficulty), kit::number(E::PARAM_TIME, m_iSeconds),
                   kit::number(E::PARAM_LIVES_SAVED, m_iLives), kit::success(kind == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), attempt, kit::skillId(), segment, kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                   kit::number(E::PARAM_SCORE_LIFE_BONUS, m_iLifeBonusTotal), levels});
        break;
    default:
        break;
    }
}

} // namespace quibbet::sequence
