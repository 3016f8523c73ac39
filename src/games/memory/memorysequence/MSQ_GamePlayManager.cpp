// Memory Sequence's play: composing the rounds, the tiles' show and hide, the taps, the clock and the end.

#include "games/memory/memorysequence/MSQ_GamePlayManager.h"

#include "games/memory/memorysequence/MSQ_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "frame/QB_RippleAnimator.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

#include <cstdio>

namespace quibbet::memorysequence {

namespace {

// Drives the game from round to round. The constructor composes the rows, then LoadInitialLevel
// picks one and createGamePlayData lays out its tiles. Taps come back through onButtonClicked,
// right tiles leave through removeObjFromArray, and an emptied list or a wrong tap ends the round;
// both ways meet in onAnsweredRemoveObjects, which loads the next. m_bRoundOpen makes sure a round
// is settled once, while OnUpdateFrame runs the clock and freezes the board outside play.
constexpr const char* kRightSound = "Sound/PopAll/43563251_menu-button-click-pop-up-05_RightAnswer.mp3";
constexpr const char* kLastSound = "Sound/PopAll/Sparkle Pop Bonus_LevelComplete_1.mp3";
constexpr const char* kWrongSound = "Sound/PopAll/Positive Pop Remove_wrongAnswer_1.mp3";
constexpr int kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 10, kHeartZ = 200, kHeartSlots = 10;
constexpr float kScoreSize = 42.624f;
constexpr float kStagger = 0.1f, kBurstRadius = 82;
constexpr int kBurstCount = 10;
// A lost round's tiles show at 0.3 s, after the wrong tile's 0.2 s turn. They are cleared 0.7 s
// later, which is the tile's own 0.4 s wait plus its 0.3 s shrink, so these values must change
// together with those in MSQ_GameObject.cpp.
constexpr float kWonWait = 0.1f, kLostShowWait = 0.3f, kLostRemoveWait = 0.7f;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

} // namespace

MSQ_GamePlayManager::MSQ_GamePlayManager(MSQ_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    parseGridExclusion();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        composeData();
    // After a failed composition there may be no rows, and row() indexes them unchecked, so no
    // round is started.
    if (!composed())
        return;
    CreateTimerLabel();
    LoadInitialLevel();
}

MSQ_GamePlayManager::~MSQ_GamePlayManager() { m_vTiles.clear(); }

// --- Composition -------------------------------------------------------------------------------------------

void MSQ_GamePlayManager::parseGridExclusion() { m_Layouts.load(); }

// CreateLife draws from m_iLives, so the lives are copied first. Both callers come here only once
// the content has passed unplayable().
void MSQ_GamePlayManager::takeContent(const MSQ_Content& content) {
    m_iLives = content.lives;
    m_fGameTime = content.gameTime;
    m_fFlipTime = content.flipTime;
    m_vLifeBonus = content.lifeBonus;
    CreateLife();
}

namespace {
/// A game needs rounds with numbers, lives and time; anything less is damaged content.
const char* unplayable(const MSQ_Content& content, const MSQ_Game& game) {
    // No rows although sets exist means the drawn set yielded no rounds, for instance because its
    // levels are not in the content file, so that file is named.
    if (game.rows.empty())
        return content.sets.empty() ? kSetsFile : kContentFile;
    for (const MSQ_Row& r : game.rows)
        if (r.numbers.empty())
            return kContentFile;
    if (content.lives < 1 || content.gameTime <= 0)
        return kContentFile;
    return nullptr;
}
} // namespace

void MSQ_GamePlayManager::composeData() {
    std::string failed;
    std::optional<MSQ_Content> content = MSQ_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    m_Game = MSQ_Game::compose(*content);
    if (const char* file = unplayable(*content, m_Game)) {
        failComposition(file);
        return;
    }
    takeContent(*content);
}

// The host's text decides the round: a readable document can supply the set and the numbers, and
// without one composeForTwo draws its own. Lives, time and bonus come from the packaged content in
// both cases.
void MSQ_GamePlayManager::composeDataForMultiPlayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    std::string failed;
    std::optional<MSQ_Content> content = MSQ_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    const std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text);
    m_Game = MSQ_Game::composeForTwo(*content, doc ? &*doc : nullptr);
    if (const char* file = unplayable(*content, m_Game)) {
        failComposition(file);
        return;
    }
    // A round of our own is kept, not handed to the host; a text that could not be read is not answered.
    if (!doc && text.empty())
        me_estrCurrentMulData = m_Game.document();
    takeContent(*content);
}

void MSQ_GamePlayManager::createTheGrids() { m_vCells = numbergrid::cellPositions(kGrid); }

// --- Rounds ------------------------------------------------------------------------------------------------------

void MSQ_GamePlayManager::LoadInitialLevel() {
    // With 5 rows the last index is 4, so a next round of 5 goes back to 0.
    if (m_iNextRound > static_cast<int>(m_Game.rows.size()) - 1)
        m_iNextRound = 0;
    m_iCurrentRound = m_iNextRound;
    createTheGrids();
    createGamePlayData();
}

// The layouts choose k cells, and tile i takes number i at the i-th chosen cell. All tiles are
// made before the first fades in, so their show times start together; with the 0.1 s stagger the
// fifth tile comes in 0.4 s after the first and shows for that much less.
void MSQ_GamePlayManager::createGamePlayData() {
    const MSQ_Row& r = row();
    const int k = static_cast<int>(r.numbers.size());
    const std::vector<int> cells = m_Layouts.cellsFor(k);
    m_Order.start(r.numbers, false);
    m_bRoundOpen = true;
    for (int i = 0; i < k; ++i)
        m_vTiles.push_back(eng::make<MSQ_GameObject>(m_pGameLayer, r.numbers[static_cast<size_t>(i)],
                                                     m_vCells[static_cast<size_t>(cells[static_cast<size_t>(i)])], 0.0f,
                                                     k, r.flipFactor, m_fFlipTime));
    for (int i = 0; i < k; ++i)
        m_vTiles[static_cast<size_t>(i)]->fadeInObj(i == k - 1, kStagger * static_cast<float>(i));
    // Taps still have to wait for each tile's own button, which is enabled only after its hide.
    m_bInputEnabled = true;
}

void MSQ_GamePlayManager::onButtonClicked(int number, MSQ_GameObject* tile) {
    if (!m_bInputEnabled || !m_bRoundOpen)
        return;
    const numbergrid::OrderCheck::Tap tap = m_Order.tap(number);
    // The last right tap only changes the sound. The round stays open until the leaving tiles are
    // gone, so several may be turning back at the same time.
    if (tap != numbergrid::OrderCheck::Tap::Wrong) {
        if (tap == numbergrid::OrderCheck::Tap::Last)
            levelCompleteSound();
        else
            rightAnswerSound();
        QB_RippleAnimator::getInstance()->circleParticleAnmationForCT(tile->position(), m_pGameLayer, kBurstRadius,
                                                                      kBurstCount, me_eColorStartPagesPrim);
        tile->show_Correct_AnsweredData();
        return;
    }
    // Input closes before anything else, so no other tile is judged while the lost round plays
    // out.
    m_bInputEnabled = false;
    tile->forWrongdata();
    AnsweredWrong();
    wrongAnswerSound();
}

void MSQ_GamePlayManager::removeObjFromArray(MSQ_GameObject* tile) {
    for (auto it = m_vTiles.begin(); it != m_vTiles.end(); ++it)
        if (it->get() == tile) {
            m_vTiles.erase(it);
            break;
        }
    // A round already lost is closed, so a right tile that leaves late cannot win it.
    if (m_vTiles.empty() && m_bRoundOpen)
        AnsweredRight();
}

// The score and the event read row(), which follows m_iCurrentRound; raising m_iNextRound changes
// nothing there until LoadInitialLevel runs.
void MSQ_GamePlayManager::AnsweredRight() {
    m_bRoundOpen = false;
    m_bInputEnabled = false;
    setScore();
    postEventAnalyticsForContentDifficulty(1);
    ++m_iNextRound;
    m_pGameLayer->runAction(eng::sequence(eng::delay(kWonWait), eng::call([this] { onAnsweredRemoveObjects(); })));
}

void MSQ_GamePlayManager::AnsweredWrong() {
    m_bRoundOpen = false;
    --m_iLives;
    changeLifecolor();
    postEventAnalyticsForContentDifficulty(0);
    // Losing the last life locks the pause button for the 0.3 + 0.7 = 1 s that passes before the
    // game ends.
    if (m_iLives <= 0)
        m_pGameLayer->lockPauseButton();
    m_bInputEnabled = false;
    ++m_iNextRound;
    m_pGameLayer->runAction(
        eng::sequence(eng::delay(kLostShowWait), eng::call([this] { onAnsweredDisappearObjects(); }),
                      eng::delay(kLostRemoveWait), eng::call([this] { onAnsweredRemoveObjects(); })));
}

void MSQ_GamePlayManager::onAnsweredDisappearObjects() {
    for (const auto& t : m_vTiles)
        t->makeWrongOptionVisible();
}

void MSQ_GamePlayManager::onAnsweredRemoveObjects() {
    m_vTiles.clear();
    EventManager::getInstance()->startTimer();
    // game_Over comes before the next round is loaded, because its events count the rounds from
    // m_iCurrentRound.
    if (m_iLives <= 0) {
        game_Over();
        gameState().SetGameState(GameStateIdle);
    }
    LoadInitialLevel();
}

void MSQ_GamePlayManager::setScore() {
    const int points = m_Game.rows.empty() ? 0 : row().points;
    m_Score.award(points);
}

// --- The skeleton's pieces ---------------------------------------------------------------------------------------

void MSQ_GamePlayManager::CreateTimerLabel() {
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_bTimerRunning = true;
}

void MSQ_GamePlayManager::CreateLife() { m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, me_lifeColor, kHeartZ); }

void MSQ_GamePlayManager::changeLifecolor() { m_Hearts.show(m_iLives); }

// Runs once per counted second. A full bar ends the game with the remaining lives intact, and
// these enter the life bonus.
void MSQ_GamePlayManager::setTimer() {
    m_TimeBar.warn(true);
    if (m_TimeBar.full())
        game_Over();
}

std::vector<eng::Node*> MSQ_GamePlayManager::frozenNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& t : m_vTiles) {
        nodes.push_back(t->overlay());
        nodes.push_back(t->button());
        nodes.push_back(t->cover());
    }
    // The layer is in the list because the tiles' show times and the waits between rounds run as
    // actions on it; without it they would go on during a pause.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

std::vector<eng::MenuItem*> MSQ_GamePlayManager::frozenButtons() const {
    std::vector<eng::MenuItem*> buttons;
    for (const auto& t : m_vTiles)
        buttons.push_back(t->button());
    return buttons;
}

void MSQ_GamePlayManager::OnUpdateFrame(float dt) {
    // Play can stop without pauseActions, as when createViewPopup only sets the state to idle, so
    // the freeze is asked for on each tick outside play.
    if (gameState().getGameState() != GameStatePlaying) {
        m_Freezer.freeze(frozenNodes(), frozenButtons());
        return;
    }
    if (!m_bTimerRunning)
        return;
    m_TimeBar.advance(m_fGameTime);
    if (m_Clock.tick(dt)) {
        ++m_iSeconds;
        setTimer();
    }
}

void MSQ_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(frozenNodes(), frozenButtons());
}

void MSQ_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    if (gameState().getGameState() != GameStatePlaying)
        return;
    // Only what ran before the pause runs again: a tapped or still-showing tile stays disabled.
    m_Freezer.thaw();
    // A hide that fell outside play was dropped, so the tiles get a new one 2 s from now, and
    // those already turned ignore it. Arming again lets a later pause ask for the same.
    if (!m_bHideArmed) {
        m_bHideArmed = true;
        for (const auto& t : m_vTiles)
            t->call_hideFunction();
    }
}

void MSQ_GamePlayManager::createViewPopup() {
    gameState().SetGameState(GameStateIdle);
    std::vector<int> points;
    std::vector<std::vector<int>> numbers;
    for (const MSQ_Row& r : m_Game.rows) {
        points.push_back(r.points);
        numbers.push_back(r.numbers);
    }
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->createPopup(0, points, numbers, m_Game.levels);
}

void MSQ_GamePlayManager::rightAnswerSound() { numbergrid::playEffect(kRightSound); }
void MSQ_GamePlayManager::wrongAnswerSound() { numbergrid::playEffect(kWrongSound); }
void MSQ_GamePlayManager::levelCompleteSound() { numbergrid::playEffect(kLastSound); }

// Scales the distance from 1136, which itself stays put: with me_fScaleY at 0.5, y = 936 gives
// 1136 - 200 x 0.5 = 1036.
float MSQ_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

// --- The end and the events --------------------------------------------------------------------------------------

void MSQ_GamePlayManager::game_Over() {
    // The full time bar and the last lost life both lead here, and nothing is paid or posted
    // unless begin() agrees.
    if (!m_Ending.begin())
        return;
    // The bonus is added up first because the score event below carries the total.
    m_iLifeBonusTotal += kit::payLifeBonus(m_vLifeBonus, 3, m_iLives);
    PostEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    PostEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    PostEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    eng::audio::stopAllEffects();
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
    gameState().SetGameState(GameStateIdle);
}

void MSQ_GamePlayManager::postEventAnalyticsForContentDifficulty(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    // The list holds the level, then the two range ends of each position: {4, 1, 20} posts "1-20",
    // and further ranges are not reported. Two-player rounds have this list cleared and have
    // already returned above. Two ints, a dash and the terminator need at most 24 of the 32 bytes.
    const std::vector<int>& lr = row().levelAndRanges;
    char range[32];
    std::snprintf(range, sizeof range, "%d-%d", kit::tableAt(lr, 1), kit::tableAt(lr, 2));
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_GROUP_ID, row().level),
               kit::text(E::PARAM_RANGE, range), kit::success(success == 1)});
}

void MSQ_GamePlayManager::PostEventAnalyticsForGameCompletion(int kind) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const kit::Param attempt = kit::number(
        E::PARAM_ATTEMPT_NO, InterfaceManagerInstance::getInstance()->getInterfaceManager()->getGameAttemptNumber());
    // Indexes start at 0, so the round in play counts as played: index 2 is reported as 3.
    const kit::Param levels = kit::number(E::PARAM_LEVELS_PLAYED, m_iCurrentRound + 1);
    switch (kind) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), attempt});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), attempt, levels, kit::text(E::PARAM_LAST_GROUP_ID, "0"),
                   kit::number(E::PARAM_SET_ID, m_Game.setId), kit::number(E::PARAM_TIME, m_iSeconds),
                   kit::number(E::PARAM_LIVES_SAVED, m_iLives), kit::success(kind == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), attempt, kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                                        kit::number(E::PARAM_SCORE_LIFE_BONUS, m_iLifeBonusTotal), levels});
        break;
    default:
        break;
    }
}

} // namespace quibbet::memorysequence
