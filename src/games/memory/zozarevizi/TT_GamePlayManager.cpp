// Zozar Evizi's play: composing the game, laying out each round, the taps, the clock and the end.

#include "games/memory/zozarevizi/TT_GamePlayManager.h"

#include "games/memory/zozarevizi/TT_GameScene.h"

#include "games/kit/Draw.h"
#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <algorithm>
#include <string>

namespace quibbet::zozarevizi {

namespace {

constexpr const char* kRightSound = "Sound/ZozarEvizi/14660 clack pop click-full_RightAnswer_1.mp3";
constexpr const char* kLevelSound = "Sound/ZozarEvizi/Click Magic 03_levelComplete_1.mp3";
constexpr const char* kWrongSound = "Sound/ZozarEvizi/Menu Button_WrongAnswer_1.mp3";
constexpr int kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 10, kHeartZ = 200;
constexpr float kScoreSize = 42.624f;
constexpr int kBonusBase = 3; // the life bonus is element (3 − lives)

// Each row is cells, tile scale, width and height. The position in the table is the content's grid
// number minus one, so the order of the rows matters.
constexpr TT_Grid kGrids[] = {
    {13, 1.1f, 480, 700}, {18, 1.0f, 580, 620}, {18, 1.0f, 460, 880}, {25, 0.95f, 560, 860}, {32, 0.8f, 600, 740},
};
constexpr int kOtherWidth = 600, kOtherHeight = 900;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

void playSound(const char* name) {
    if (me_bSound)
        eng::audio::playEffect(name);
}

} // namespace

// The index is 1-based, as in the content: 1 gives the 13-cell grid, 5 the 32-cell grid, and 0 or
// 6 gives nothing.
std::optional<TT_Grid> builtInGrid(int index) {
    if (index < 1 || index > static_cast<int>(std::size(kGrids)))
        return std::nullopt;
    return kGrids[index - 1];
}

// Order matters: composing fills the level tables, LoadData turns the current level into cells and
// counts, and createGamePlayData places tiles from those.
TT_GamePlayManager::TT_GamePlayManager(TT_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    m_bTimerRunning = true;
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        composeData();
    // Without levels there is nothing for LoadData to index, so no round, score or time bar is
    // made.
    if (!composed())
        return;
    LoadData();
    createGamePlayData();
    CreateScoreLabel();
}

// Each tile's destructor takes its base off the layer, so letting go of the tiles also clears
// their pictures.
TT_GamePlayManager::~TT_GamePlayManager() { m_vTiles.clear(); }

// --- Composition -------------------------------------------------------------------------------------------

bool TT_GamePlayManager::composeFrom(const TT_Content& content, const TT_Round& round) {
    m_iLives = content.lives;
    m_fGameTime = content.gameTime;
    m_vLifeBonus = content.lifeBonus;
    m_vGridShapes = content.gridShapes;
    m_fFlipTimeStart = content.flipTimeStart;
    m_iGroupIndex = round.groupIndex;
    // The vectors filled here run in parallel, one entry per level, and are all read with
    // m_iLevelIndex; a push left out of one would shift its values against the others.
    for (const TT_Level& l : round.levels) {
        m_vContentIds.push_back(l.contentId);
        m_vRowIndex.push_back(l.rowIndex);
        // LoadData and updateScore read this list by position: 0 difficulty, 1 coloured, 2 white,
        // 3 the drawn move count, 4 grid, then the extras. The two float values of the row go to
        // vectors of their own.
        std::vector<int> item{l.row.difficulty, l.row.coloured, l.row.white, l.moveCount, l.row.grid};
        item.insert(item.end(), l.row.extra.begin(), l.row.extra.end());
        // Each level is wrapped as a list of one item, so raising m_iItemIndex from 0 to 1 is
        // enough for ReloadLevel to go to the next level.
        m_vLevelList.push_back({item});
        m_vDifficulty.push_back(l.row.difficulty);
        m_vRevealFactor.push_back(l.row.reveal);
        m_vMoveTime.push_back(l.row.moveTime);
    }
    m_vScores = content.points;
    // The hearts are drawn from m_iLives, which must be set by now.
    CreateGameLife();
    return !m_vLevelList.empty();
}

void TT_GamePlayManager::composeData() {
    std::string failed;
    std::optional<TT_Content> content = TT_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    composeFrom(*content, TT_Round::atRandom(*content));
}

// The content is loaded before the round text is tried, since a document only names positions in
// it. A readable document fixes the round; otherwise one is drawn here.
void TT_GamePlayManager::composeDataForMultiPlayer() {
    const std::string text = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getCurrentRoundGameData();
    std::string failed;
    std::optional<TT_Content> content = TT_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(*content, TT_Round::fromDocument(*content, *doc));
        return;
    }
    // This player draws the round. The document stays on this device: the host is not handed it. A text
    // from the host that could not be read leaves the module's copy as it was.
    const TT_Round round = TT_Round::atRandom(*content);
    // Only an empty text lets the drawn round be published in the shared string.
    if (text.empty())
        me_estrCurrentMulData = round.document();
    composeFrom(*content, round);
}

// Turns the current level into cells, a tile scale and the round's counts. The shape from the
// content gives rows and columns; the built-in table gives the area, scale and usable cell count.
// A grid number outside that table uses the 600 by 900 area, keeping the present scale.
void TT_GamePlayManager::LoadData() {
    const std::vector<int>& item = m_vLevelList[static_cast<size_t>(m_iLevelIndex)][static_cast<size_t>(m_iItemIndex)];
    const int g = item[4];
    const std::vector<int>& shape = m_vGridShapes[static_cast<size_t>(g - 1)];
    int width = kOtherWidth, height = kOtherHeight;
    if (std::optional<TT_Grid> grid = builtInGrid(g)) {
        m_iCellCount = grid->cells;
        m_fTileScale = grid->scale;
        width = grid->width;
        height = grid->height;
    }
    createTheGrids(shape[0], shape[1], width, height);
    // The first placement never reaches past the laid-out cells, and a round never holds more tiles than
    // cells or more moves than tiles.
    const int laidOut = static_cast<int>(m_vCellPositions.size());
    if (m_iCellCount <= 0 || m_iCellCount > laidOut)
        m_iCellCount = laidOut;
    // When the tiles outnumber the cells, white ones give way first. With 13 cells, 10 coloured
    // and 10 white become 13 tiles, 10 of them coloured and 3 white. With 4 and 6 nothing is cut,
    // and up to 10 tiles may move.
    m_iTileCount = std::min(item[1] + item[2], m_iCellCount);
    m_iColouredCount = std::min(item[1], m_iTileCount);
    m_iMoveCount = std::min(item[3], m_iTileCount);
}

// Lays a honeycomb: odd rows hold one cell fewer and sit half a column further in. With 480 wide
// and 3 columns, x0 is 80 and the step 160, so even rows have centres at 160, 320 and 480, odd
// rows at 240 and 400. Five such rows give 3 + 2 + 3 + 2 + 3 = 13 cells.
void TT_GamePlayManager::createTheGrids(int rows, int columns, int width, int height) {
    m_vCellPositions.clear();
    const float x0 = static_cast<float>(640 - width) / 2;
    // For a height of 700 the middle is 350 + 520 = 870. At a vertical scale of 1 that is also the
    // top edge, and with five rows of 140 the first row's centres lie at 800 and the last row's at
    // 240.
    const int middle = height / 2 + 520; // whole pixels, as the layout was drawn
    const float top = 1136 - (1136 - static_cast<float>(middle)) * me_fScaleY;
    const float columnStep = static_cast<float>(width) / static_cast<float>(columns);
    const float rowStep = static_cast<float>(height) / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r) {
        const float y = top - (static_cast<float>(r) + 0.5f) * rowStep;
        if (r % 2 == 0)
            for (int c = 0; c < columns; ++c)
                m_vCellPositions.push_back({x0 + (static_cast<float>(c) + 0.5f) * columnStep, y});
        else
            for (int c = 0; c < columns - 1; ++c)
                m_vCellPositions.push_back({x0 + (static_cast<float>(c) + 1) * columnStep, y});
    }
}

// Needs the cells and counts LoadData has just set. It draws starting cells, makes the tiles,
// settles where each will end, and starts the timeline that leads to position_Change and
// enableGameplay.
void TT_GamePlayManager::createGamePlayData() {
    // Where the tiles first stand: distinct cells of the built-in count, in a shuffled order.
    std::vector<int> pool;
    pool.reserve(m_iCellCount);
    for (int i = 0; i < m_iCellCount; ++i)
        pool.push_back(i);
    std::vector<int> cells;
    for (int t = 0; t < m_iTileCount && !pool.empty(); ++t) {
        // Each drawn cell leaves the pool, so no two tiles can start on the same one.
        const size_t k = static_cast<size_t>(kit::drawPosition(static_cast<int>(pool.size())));
        cells.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    cells = ShufflingClass::getInstance()->randomShuffle(cells);
    m_vStartCells = cells;

    m_vTiles.clear();
    for (size_t j = 0; j < cells.size(); ++j) {
        // The first m_iColouredCount tiles are the coloured ones. Since the cells were shuffled,
        // their places on the board are still random.
        const bool coloured = static_cast<int>(j) < m_iColouredCount;
        const int tag = coloured ? TT_GameObject::kColouredTag : TT_GameObject::kWhiteTag;
        if (coloured)
            m_iColouredTag = tag;
        m_vTiles.push_back(eng::make<TT_GameObject>(m_pGameLayer, tag, m_vCellPositions[static_cast<size_t>(cells[j])],
                                                    coloured ? me_eColorStartPagesPrim : eng::Color3B::WHITE,
                                                    m_fTileScale));
    }

    // Which tiles move: what is left in `staying` stays.
    std::vector<int> destinations = cells;
    std::vector<int> staying = cells;
    std::vector<int> moved;
    for (int m = 0; m < m_iMoveCount && !staying.empty(); ++m) {
        const size_t k = static_cast<size_t>(kit::drawPosition(static_cast<int>(staying.size())));
        moved.push_back(staying[k]);
        staying.erase(staying.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Each moving tile goes to a cell that is neither its own, nor taken by an earlier mover, nor held by a
    // staying tile. Should no such cell be left, it keeps its place rather than drawing for ever.
    const int positions = static_cast<int>(m_vCellPositions.size());
    std::vector<int> drawn;
    for (int m : moved) {
        // A cell that another mover leaves is not taken, so two movers may swap places. From cells
        // 5, 2 and 9 with 5 and 9 moving, 5 may go to 9, but neither may go to 2. The draw covers
        // all laid-out cells, including those beyond m_iCellCount.
        auto taken = [&](int d) {
            return d == m || std::find(drawn.begin(), drawn.end(), d) != drawn.end() ||
                   std::find(staying.begin(), staying.end(), d) != staying.end();
        };
        bool anyFree = false;
        for (int d = 0; d < positions && !anyFree; ++d)
            anyFree = !taken(d);
        const int d = anyFree ? kit::drawUntaken(positions, taken) : m;
        drawn.push_back(d);
        // The starting cells are distinct, so the cell number finds exactly one tile, and its
        // index fits m_vTiles as well.
        auto tile = std::find(cells.begin(), cells.end(), m);
        destinations[static_cast<size_t>(tile - cells.begin())] = d;
    }
    m_vTileCells = destinations;

    // The round begins.
    for (size_t j = 0; j < m_vTiles.size(); ++j)
        m_vTiles[j]->fadeInObj(j + 1 == m_vTiles.size(), kTilesDelay);
    // This opens the round to touches, but the tiles still refuse them: their own m_bTouchEnabled
    // stays false until enableGameplay. Both gates must be open for an answer.
    m_bRoundInput = true;
    // The row's factor times the content's base: 1.5 × 2 gives a look of 3 s before the tiles turn
    // and move.
    const float reveal = m_vRevealFactor[static_cast<size_t>(m_iLevelIndex)] * m_fFlipTimeStart;
    m_pGameLayer->runAction(eng::sequence(eng::delay(reveal), eng::call([this] { position_Change(); })));
}

// --- The skeleton's pieces ---------------------------------------------------------------------------------

void TT_GamePlayManager::CreateScoreLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_bTimerRunning = true;
}

void TT_GamePlayManager::CreateGameLife() { m_Hearts.create(m_pGameLayer, m_iLives, m_iLives, me_lifeColor, kHeartZ); }

// Called once per counted second. The end of time and the loss of the last life both lead to
// DelayForGameOver.
void TT_GamePlayManager::setTimer() {
    m_TimeBar.warn(true);
    if (m_TimeBar.full())
        DelayForGameOver();
}

// The layer is in the list because the delays between the stages of a round run as actions on it;
// holding just the tiles would let the round go on behind a pause.
std::vector<eng::Node*> TT_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& t : m_vTiles)
        for (eng::Node* n : t->nodes())
            if (n)
                nodes.push_back(n);
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void TT_GamePlayManager::freeze() { m_Freezer.freeze(pausedNodes()); }

void TT_GamePlayManager::onUpdateFrame(float dt) {
    // Held (a pop-up, the how-to-play pages) or over: the game's nodes wait, the state is left as it is.
    if (gameState().getGameState() != GameStatePlaying) {
        // Reached again on each frame outside play, so freeze is called repeatedly and not just
        // once per pause.
        freeze();
        return;
    }
    if (!m_bTimerRunning)
        return;
    const bool second = m_Clock.tick(dt);
    // The bar moves every frame, but whether it is full is looked at only in setTimer, so time
    // runs out on a counted second.
    m_TimeBar.advance(m_fGameTime);
    if (!second)
        return;
    ++m_iSeconds;
    setTimer();
}

// The state is changed before freezing; with it no longer playing, onUpdateFrame keeps the nodes
// held and the clock still.
void TT_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    freeze();
}

void TT_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // Entering play may not take effect, so the state is read back; thawing regardless would set
    // the tiles moving while the game is still held.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

void TT_GamePlayManager::rightAnswerSound() { playSound(kRightSound); }
void TT_GamePlayManager::wrongAnswerSound() { playSound(kWrongSound); }
void TT_GamePlayManager::levelCompleteSound() { playSound(kLevelSound); }

// Scales the distance from the top edge at 1136, so the top stays fixed: with a scale of 0.5, y =
// 936 becomes 1036.
float TT_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

// --- Play ----------------------------------------------------------------------------------------------------

void TT_GamePlayManager::onTouchFromGameLayer(eng::Vec2 point) {
    if (!m_bRoundInput)
        return;
    // Tiles are tested by their bounding boxes, which can overlap; the first in the list takes the
    // press and the search stops.
    for (const auto& t : m_vTiles)
        if (t->contains(point)) {
            t->onTouch();
            return;
        }
}

// As the finger slides, the tile under it grows and the others return to rest, so no tile stays
// enlarged once the finger has left it.
void TT_GamePlayManager::onTouchMoveFromGameLayer(eng::Vec2 point) {
    if (!m_bRoundInput)
        return;
    bool first = true;
    for (const auto& t : m_vTiles) {
        if (first && t->contains(point)) {
            first = false;
            t->onTouch();
        } else {
            t->onTouchMove();
        }
    }
}

void TT_GamePlayManager::onTouchEndFromGameLayer(eng::Vec2 point) {
    if (!m_bRoundInput)
        return;
    // The tiles may go while the tap is judged: hold them until every one has had its say.
    const std::vector<eng::Ptr<TT_GameObject>> tiles = m_vTiles;
    // Only the first tile under the finger is judged, so one tap gives at most one answer; the
    // rest merely drop their press feedback.
    bool first = true;
    for (const auto& t : tiles) {
        if (first && t->contains(point)) {
            first = false;
            t->EndAction();
        } else {
            t->onTouchEnd();
        }
    }
}

// Runs when the look is over. The destinations were fixed in createGamePlayData, so nothing is
// drawn here. The tiles are opened by a separate action on the layer, timed from the same move
// time.
void TT_GamePlayManager::position_Change() {
    const float t = m_vMoveTime[static_cast<size_t>(m_iLevelIndex)];
    for (size_t j = 0; j < m_vTiles.size(); ++j)
        m_vTiles[j]->moveTheObject(m_vCellPositions[static_cast<size_t>(m_vTileCells[j])], m_iMoveCount, t);
    m_pGameLayer->runAction(eng::sequence(eng::delay(t + kOpenAfterMove), eng::call([this] { enableGameplay(); })));
}

// The tiles start answering only now, after the move.
void TT_GamePlayManager::enableGameplay() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    for (const auto& t : m_vTiles)
        t->m_bTouchEnabled = true;
}

// With 4 coloured tiles, the first three right taps only make a sound and the fourth wins the
// round. A single wrong tap ends the round, however many were found before it.
void TT_GamePlayManager::onButtonClicked(int tag) {
    eng::debugLog("\n tag=  %d\n", tag);
    if (tag == m_iColouredTag) {
        ++m_iRightTaps;
        if (m_iRightTaps != m_iColouredCount) {
            rightAnswerSound();
        } else {
            AnsweredRight();
            levelCompleteSound();
        }
    } else {
        AnsweredWrong();
        wrongAnswerSound();
    }
}

void TT_GamePlayManager::AnsweredRight() {
    // The score must be read before the item index is raised, since updateScore looks up the
    // current item. The level index changes only in ReloadLevel, so the event below still reports
    // the level just played.
    updateScore();
    ++m_iItemIndex;
    // Closes input at once, so no tile can be tapped while the round waits to be cleared.
    m_bRoundInput = false;
    postEventAnalyticsForContentDifficulty(1);
    ++m_iRoundsAnswered;
    m_iRightTaps = 0;
    m_pGameLayer->runAction(eng::sequence(eng::delay(kRightDisappear),
                                          eng::call([this] { onAnsweredDisappearObjects(); }), eng::delay(kRemoveAfter),
                                          eng::call([this] { onAnsweredRemoveObjects(); })));
}

// The item index is left alone, so ReloadLevel plays the same level again with newly drawn tiles
// and moves. A life is the cost.
void TT_GamePlayManager::AnsweredWrong() {
    --m_iLives;
    m_Hearts.dim(m_iLives);
    if (m_iLives <= 0)
        m_pGameLayer->lockPauseButton();
    m_bRoundInput = false;
    m_pGameLayer->runAction(eng::sequence(eng::delay(kWrongDisappear),
                                          eng::call([this] { onAnsweredDisappearObjects(); }), eng::delay(kRemoveAfter),
                                          eng::call([this] { onAnsweredRemoveObjects(); })));
    postEventAnalyticsForContentDifficulty(0);
    ++m_iRoundsAnswered;
    m_iRightTaps = 0;
    if (eng::settings::getBool("vibrate"))
        eng::device::vibrate(kVibrate);
    // This runs beside the clearing sequence above. If the end comes first,
    // onAnsweredRemoveObjects sees it and starts no new round.
    if (m_iLives <= 0)
        m_pGameLayer->runAction(eng::sequence(eng::delay(kGameOverDelay), eng::call([this] { DelayForGameOver(); })));
}

void TT_GamePlayManager::updateScore() {
    const std::vector<int>& item = m_vLevelList[static_cast<size_t>(m_iLevelIndex)][static_cast<size_t>(m_iItemIndex)];
    // Difficulties count from 1 and the table from 0: difficulty 3 earns element 2.
    m_Score.award(kit::tableAt(m_vScores, static_cast<long>(item[0]) - 1));
}

// Passing false makes the coloured tiles that were not found show faintly before they shrink.
void TT_GamePlayManager::onAnsweredDisappearObjects() {
    for (const auto& t : m_vTiles)
        t->fadeOutObj(false);
}

void TT_GamePlayManager::onAnsweredRemoveObjects() {
    // The tiles go before the cells are cleared; both are rebuilt by ReloadLevel.
    m_vTiles.clear();
    m_vCellPositions.clear();
    m_bRoundInput = false;
    if (m_Ending.ended())
        return; // the game is over: no further round
    ReloadLevel();
}

void TT_GamePlayManager::ReloadLevel() {
    EventManager::getInstance()->startTimer();
    const int levels = static_cast<int>(m_vLevelList.size());
    // After a right answer the index is 1 and the last valid one is 0, so play goes to the next
    // level; after a wrong answer it is still 0 and the level stays. With eight levels repeated, a
    // group of 12 goes on at index 4 after its last level, and a group of 5 at index 0.
    if (m_iItemIndex > static_cast<int>(m_vLevelList[static_cast<size_t>(m_iLevelIndex)].size()) - 1) {
        ++m_iLevelIndex;
        m_iItemIndex = 0;
    }
    // Past the last level the last eight play again; a shorter group plays again from its start.
    if (m_iLevelIndex >= levels)
        m_iLevelIndex = std::max(0, levels - kLevelsRepeated);
    // The cells were cleared with the last round, so they must be laid out again before tiles can
    // be placed.
    LoadData();
    createGamePlayData();
}

void TT_GamePlayManager::DelayForGameOver() {
    // Time and lives can both run out, so this may be reached twice; only the first call passes,
    // and the bonus and events are not repeated.
    if (!m_Ending.begin())
        return;
    m_bRoundInput = false;
    // The bonus is settled before the events because the score event reports it. By the table's
    // rule, 3 lives left pay element 0 and 1 life left pays element 2.
    m_iLifeBonus = kit::payLifeBonus(m_vLifeBonus, kBonusBase, m_iLives);
    PostEventAnalyticsForGameCompletion(TT_GAME_COMPLETED);
    PostEventAnalyticsForGameCompletion(TT_PROGRESSION_SUCCESS);
    PostEventAnalyticsForGameCompletion(TT_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- Analytics -------------------------------------------------------------------------------------------------

void TT_GamePlayManager::postEventAnalyticsForContentDifficulty(int success) {
    // Two-player rounds post none of these events. The content id sent below is the level's
    // difficulty, not the id from the content file.
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(),
               kit::number(E::PARAM_CONTENT_ID, m_vDifficulty[static_cast<size_t>(m_iLevelIndex)]),
               kit::success(success == 1)});
}

void TT_GamePlayManager::PostEventAnalyticsForGameCompletion(TT_EventType kind) {
    // A game that could not be composed has no levels, and the difficulty lookup below would have
    // nothing to read.
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const int64_t attempt = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getGameAttemptNumber();
    const kit::Param attemptNo = kit::number(E::PARAM_ATTEMPT_NO, attempt);
    const kit::Param levelsPlayed = kit::number(E::PARAM_LEVELS_PLAYED, m_iRoundsAnswered + 1);
    switch (kind) {
    case TT_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), attemptNo});
        break;
    case TT_PROGRESSION_SUCCESS:
    case TT_PROGRESSION_FAILURE:
        // The last group id carries the current level's difficulty, while the set id carries the
        // index of the group being played. Success and failure share this event and differ only in
        // the final flag.
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), attemptNo, levelsPlayed,
                   kit::number(E::PARAM_LAST_GROUP_ID, m_vDifficulty[static_cast<size_t>(m_iLevelIndex)]),
                   kit::number(E::PARAM_SET_ID, m_iGroupIndex), kit::number(E::PARAM_TIME, m_iSeconds),
                   kit::number(E::PARAM_LIVES_SAVED, m_iLives), kit::success(kind == TT_PROGRESSION_SUCCESS)});
        break;
    case TT_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), attemptNo, kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                                        kit::number(E::PARAM_SCORE_LIFE_BONUS, m_iLifeBonus), levelsPlayed});
        break;
    }
}

} // namespace quibbet::zozarevizi
