// Daza Rarozo's play: composing the game, the board of each level, taps, points, lives, the clock and the end.

#include "games/memory/tilerecall/TR_GamePlayManager.h"

#include "games/memory/tilerecall/TR_GameScene.h"

#include "games/kit/Draw.h"
#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

namespace quibbet::tilerecall {

namespace {

constexpr const char* kBoardImage = "particle_big TR.png";
constexpr const char* kTileTexture = "particle_big.png";
constexpr const char* kWrongImage = "Wrong_Tick.png";
constexpr const char* kRightSound = "Sound/TileRecallSounds/Wooden Pop Click_RightAnswer_1.mp3";
constexpr const char* kCompleteSound = "Sound/TileRecallSounds/Stage Complete Ding 01_GridComplete_1.mp3";
constexpr const char* kWrongSound = "Sound/TileRecallSounds/Game Item Blip_WrongAttempt_1.mp3";
constexpr const char* kInstructionFont = "fonts/Lato-Regular.ttf";
constexpr float kInstructionSize = 28.16f, kScoreSize = 42.624f;
constexpr eng::Color3B kInstructionColour{33, 33, 33};
constexpr eng::Vec2 kPlateAt{320, 518}, kInstructionAt{320, 900};

// The grid on the board: its left edge, its top edge and the margin taken off the board's width.
constexpr float kGridLeft = 10, kGridTop = 570, kGridMargin = 20;
constexpr float kScaleOf3 = 0.71f, kScaleOf4 = 0.8f;

constexpr float kFirstLight = 0.1f, kLightStagger = 0.03f;
constexpr float kHideWait = 0.25f;
constexpr float kBounce = 0.15f, kBounceOver = 1.1f, kBounceUnder = 0.9f;
constexpr float kPerAnsweredTile = 0.07f, kPerTile = 0.01f, kClearWait = 0.15f;
constexpr float kWrongWait = 0.45f, kTickScale = 0.75f, kTickGrow = 0.1f;
constexpr int kTickZ = 2;
constexpr uint8_t kMissedOpacity = 50;
constexpr float kMissedGrow = 0.1f;
constexpr int kEffectHandle = 1;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

} // namespace

// The order matters: the board must exist before tiles are hung on it, and m_fBoardWidth must be
// measured before CreateGridPositions divides it. The pattern's timeline is queued by
// LoadGameData, while play itself is entered by the last tile's pop-in.
TR_GamePlayManager::TR_GamePlayManager(TR_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;

    auto plate = eng::Sprite::create(kBoardImage);
    plate->setPosition(kPlateAt);
    plate->setScale(1, me_fScaleY);
    m_pPlate = plate.get();
    m_pGameLayer->addChild(plate, kPlateZ);
    auto board = eng::Sprite::create(kBoardImage);
    const eng::Size plateSize = plate->contentSize();
    board->setPosition(plateSize.width / 2, plateSize.height / 2);
    m_pBoard = board.get();
    m_pPlate->addChild(board);

    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_fBoardWidth = board->contentSize().width - kGridMargin;

    auto label = eng::Label::create(LanguageTranslator::getInstance()->getTranslatorStringWithTag("11_GamePlay"),
                                    kInstructionFont, kInstructionSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    label->setColor(kInstructionColour);
    label->setPosition(kInstructionAt);
    label->setScaleY(me_fScaleY);
    m_pInstructionLabel = label.get();
    m_pGameLayer->addChild(label);
    m_vOwnNodes = {m_pPlate, m_pInstructionLabel};

    m_pTexture = eng::textures::get(kTileTexture);

    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        ComposeData();
    // Without a round there are no levels to index, so the tiles, score label and hearts are left
    // out and m_bTimerRunning stays false.
    if (!composed())
        return;

    CreateGridPositions();
    LoadGameData();
    for (size_t i = 0; i < m_vTiles.size(); ++i) {
        m_vTiles[i]->button()->setScale(0);
        m_vTiles[i]->startingAnimation(i + 1 == m_vTiles.size(), 0);
    }
    CreateTimerLabel();
    CreateLife();
}

TR_GamePlayManager::~TR_GamePlayManager() {
    // Both lists share ownership of the tiles, so a tile's destructor runs only when neither holds
    // it. This goes before the plate is removed, while the board is still there for the menus to
    // leave.
    m_vAnsweredTiles.clear();
    m_vTiles.clear(); // each tile takes its menu and button off the board
    for (auto& w : m_vOwnNodes)
        if (eng::Node* n = w.get(); n && n->parent())
            n->removeFromParent(true);
}

// --- Composition -------------------------------------------------------------------------------------------

bool TR_GamePlayManager::composeFrom(const TR_Content& content, std::optional<TR_Round> round,
                                     const std::string& failed) {
    if (!round) {
        failComposition(failed);
        return false;
    }
    m_vLevels = std::move(round->levels);
    m_iSetId = round->setId;
    m_iRestartLevel = round->restartLevel;
    m_vLifeBonus = content.lifeBonus;
    m_iLives = content.lives;
    m_iHearts = m_iLives;
    m_fStartFlipTime = content.startFlipTime;
    m_fGameTime = content.gameTime;
    return true;
}

void TR_GamePlayManager::ComposeData() {
    std::string failed;
    // The progress (and the host's copy of it) is read between the content file and the sets file.
    std::optional<TR_Content> content = TR_Content::load(&failed, [this](const TR_Content& c) {
        m_ReadPositions = progress::ReadPositions::read(progress::Document::TileRecall, me_eiGame, {readFamily(c)});
    });
    if (!content) {
        failComposition(failed);
        return;
    }
    std::optional<TR_Round> round = TR_Round::fromReadPositions(*content, *m_ReadPositions, &failed);
    composeFrom(*content, std::move(round), failed);
}

// A readable text from the host fixes the round. Otherwise a random one is composed, and it is
// handed to the host only if the host's text was empty.
void TR_GamePlayManager::composeDataForMultiPlayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    std::string failed;
    std::optional<TR_Content> content = TR_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(*content, TR_Round::fromDocument(*content, *doc, &failed), failed);
        return;
    }
    // This player composes; a text that could not be read is not answered with a round of our own.
    std::optional<TR_Round> round = TR_Round::atRandom(*content, &failed);
    // Taken before the next line moves the round away. A failed round gives an empty text, which
    // is not sent because composeFrom returns false.
    const std::string document = round ? round->document() : "";
    if (composeFrom(*content, std::move(round), failed) && text.empty()) {
        me_estrCurrentMulData = document;
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

void TR_GamePlayManager::updateDataJsonForTileRecall() {
    if (!m_ReadPositions || m_iLevel >= static_cast<int>(m_vLevels.size()))
        return;
    // Position 0 is the single family that ComposeData read. In a multiplayer game m_ReadPositions
    // is not filled, so the check above returns first.
    m_ReadPositions->advance(0, m_vLevels[static_cast<size_t>(m_iLevel)].difficulty);
    m_ReadPositions->save();
}

// --- The frame -------------------------------------------------------------------------------------------------

void TR_GamePlayManager::CreateTimerLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_vOwnNodes.emplace_back(m_Score.label());
    m_bTimerRunning = true;
}

void TR_GamePlayManager::CreateLife() {
    m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, eng::Color3B::WHITE, kHeartZ);
}

void TR_GamePlayManager::changeLifecolor() { m_Hearts.show(m_iLives); }

// Scales the distance from 1136 and leaves 1136 itself in place. With me_fScaleY at 0.5, y = 900
// is 236 below, which becomes 118, and the result is 1018.
float TR_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

std::vector<eng::Node*> TR_GamePlayManager::pausedNodes() const {
    // Each tile and its colour square (its button is only disabled), and the layer with its timeline.
    std::vector<eng::Node*> nodes;
    for (const auto& t : m_vTiles) {
        nodes.push_back(t.get());
        nodes.push_back(t->colourSquare());
    }
    nodes.push_back(m_pGameLayer);
    return nodes;
}

std::vector<eng::MenuItem*> TR_GamePlayManager::buttons() const {
    std::vector<eng::MenuItem*> items;
    for (const auto& t : m_vTiles)
        items.push_back(t->button());
    return items;
}

void TR_GamePlayManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        m_Freezer.freeze(pausedNodes(), buttons());
        return;
    }
    if (!m_bTimerRunning)
        return;
    // The bar moves on each playing frame, but its end is tested only when a whole second has
    // passed, so the game can run on for up to a second after the bar fills.
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(m_fGameTime);
    if (!second)
        return;
    ++m_iSeconds;
    setTimer();
}

void TR_GamePlayManager::setTimer() {
    m_TimeBar.warn(true);
    if (m_TimeBar.full())
        timeOut();
}

void TR_GamePlayManager::timeOut() {
    // setTimer comes back every second while the bar is full, and the last life may go at about
    // the same time; begin lets only the first of these endings through.
    if (!m_Ending.begin())
        return;
    eng::audio::stopAllEffects();
    // Paid before onGameOver runs, so the score event there carries the final score and the bonus.
    m_iLifeBonusAdded = kit::payLifeBonus(m_vLifeBonus, m_iLives);
    m_pGameLayer->runAction(eng::sequence(eng::call([this] { onGameOver(); })));
}

void TR_GamePlayManager::pauseActions() {
    m_bIsPaused = true;
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes(), buttons());
}

void TR_GamePlayManager::resumeActions() {
    m_bIsPaused = false;
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // Only what the pause held comes back: a lit pattern or a decided board stays untappable.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

void TR_GamePlayManager::playEffect(const char* file) const {
    if (!me_bSound)
        return;
    eng::audio::stopEffect(kEffectHandle);
    eng::audio::playEffect(file);
}

// --- A level -----------------------------------------------------------------------------------------------------

int TR_GamePlayManager::boardSide() const {
    // The first entry of a level's board is its side; the entries after it number the pattern
    // tiles from 1. A level past the end of the list gives 0.
    return m_iLevel < static_cast<int>(m_vLevels.size()) ? m_vLevels[static_cast<size_t>(m_iLevel)].board[0] : 0;
}

// Positions run row by row from the top left, so the index of a position is the tile's tag. With a
// board width of 560 and n = 4 a cell is 140; tag 5 is row 1, column 1, at x = 10 + 210 = 220 and
// y = 570 - 210 = 360. The side must be at least 1 for the division.
void TR_GamePlayManager::CreateGridPositions() {
    const int n = boardSide();
    m_iGridSize = n;
    m_fCellWidth = m_fCellHeight = m_fBoardWidth / static_cast<float>(n);
    m_vPositions.clear();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m_vPositions.push_back({kGridLeft + (static_cast<float>(c) + 0.5f) * m_fCellWidth,
                                    kGridTop - (static_cast<float>(r) + 0.5f) * m_fCellHeight});
}

// Expects m_vTiles to be empty and m_vPositions to be filled for the current level: tiles are
// appended in tag order, and tileAt uses the tag as the index.
void TR_GamePlayManager::LoadGameData() {
    EventManager::getInstance()->startTimer();
    m_iPatternCount = 0;
    const int n = m_iGridSize;
    if (n == 3)
        m_pBoard->setScale(kScaleOf3);
    else if (n == 4)
        m_pBoard->setScale(kScaleOf4);
    for (int tag = 0; tag < n * n; ++tag)
        m_vTiles.push_back(eng::make<TR_GameObject>(m_pGameLayer, m_pTexture, m_fCellWidth, m_fCellHeight,
                                                    m_vPositions[static_cast<size_t>(tag)], tag,
                                                    me_eColorStartPagesPrim, m_pBoard));
    // The two times multiply: 1.5 and a flip time of 2 show the pattern for 3 s. The staggered
    // lighting uses up part of this time, since the delay starts right after AssignColors.
    const float shown = m_fStartFlipTime * m_vLevels[static_cast<size_t>(m_iLevel)].flipTime;
    m_pGameLayer->runAction(
        eng::sequence(eng::call([this] { AssignColors(); }), eng::delay(shown), eng::call([this] { hideImg(); })));
    // Draws 0, 90, 180 or 270 degrees. hideImg and onButtonPressed read the value later to work
    // out which way a square lies on screen.
    m_iRotation =
        m_iRotationArray[static_cast<size_t>(kit::drawPosition(static_cast<int>(m_iRotationArray.size())))] * 90;
    m_pBoard->setRotation(static_cast<float>(m_iRotation));
}

// Lights the tiles one after another with growing gaps: the step is 0.03 times the index, so the
// delays run 0.1, 0.13, 0.19, 0.28 s. The tile numbers must be distinct, because each entry raises
// m_iPatternCount while a tile can be found only once.
void TR_GamePlayManager::AssignColors() {
    const std::vector<int>& board = m_vLevels[static_cast<size_t>(m_iLevel)].board;
    float delay = kFirstLight;
    for (size_t i = 1; i < board.size(); ++i) {
        // Numbers count from 1 and tags from 0. One that fits no tile is skipped uncounted, so it
        // does not keep the level from being completed.
        TR_GameObject* tile = tileAt(board[i] - 1);
        if (!tile)
            continue;
        tile->colourSquare()->setColor(me_eColorStartPagesPrim);
        tile->m_bIsPattern = true;
        ++m_iPatternCount;
        tile->startingColorAnimation(false, delay, static_cast<int>(i));
        delay += kLightStagger * static_cast<float>(i);
    }
}

void TR_GamePlayManager::hideImg() {
    for (const auto& t : m_vTiles)
        if (t->m_bIsPattern)
            t->hideData(m_iRotation, 0.2f);
    // The wait of 0.25 s is longer than the 0.2 s the squares take to close, so taps open only
    // once the pattern is gone. The pattern flags stay set, for the taps are judged by them.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kHideWait), eng::call([this] { setEnableGameObjects(true); })));
}

void TR_GamePlayManager::setEnableGameObjects(bool enabled) {
    for (const auto& t : m_vTiles)
        t->SetEnableObject(enabled);
    m_bTappable = enabled;
    // The read position moves on when the board becomes tappable, so a board left unanswered
    // counts as used too.
    if (enabled && !me_bIsMultiplayer)
        updateDataJsonForTileRecall();
}

TR_GameObject* TR_GamePlayManager::tileAt(int tag) const {
    return tag >= 0 && tag < static_cast<int>(m_vTiles.size()) ? m_vTiles[static_cast<size_t>(tag)].get() : nullptr;
}

// A right tap reopens the tile and, if it was the last one needed, scores and moves on; a wrong
// one ends the board at once. Both ends shut the taps first and then run as actions on the layer,
// which a pause holds.
void TR_GamePlayManager::onButtonPressed(int tag, bool isPattern) {
    TR_GameObject* tile = tileAt(tag);
    // A board is answered while it takes taps, and never once it is decided or the game is over.
    if (!tile || !m_bTappable || m_Ending.ended())
        return;
    // Right and wrong taps both go in: the list decides which squares shrink away at the end and,
    // by its length, how long that waits.
    m_vAnsweredTiles.emplace_back(tile);
    eng::Sprite* square = tile->colourSquare();
    const bool quarter = m_iRotation % 180 != 0;
    if (isPattern) {
        // Only the axis that hideData closed is bounced, from 0 to 1.1 to 0.9 to 1 over 0.45 s;
        // the other is held at 1.
        auto bounce = [quarter](float across) {
            return eng::scaleTo(kBounce, quarter ? 1.0f : across, quarter ? across : 1.0f);
        };
        square->runAction(eng::sequence(bounce(kBounceOver), bounce(kBounceUnder), bounce(1.0f)));
        // Clearing the flag keeps ShowRightAns from showing this tile as missed.
        tile->m_bIsPattern = false;
        ++m_iRightTaps;
        square->setColor(me_eColorStartPagesPrim);
        if (m_iRightTaps < m_iPatternCount) {
            playEffect(kRightSound);
            return;
        }
        playEffect(kCompleteSound);
        postEventAnalyticsForContent(1);
        for (const auto& t : m_vTiles)
            t->SetEnableObject(false);
        m_bTappable = false;
        // Five tapped tiles wait 0.35 s. setScore comes ahead of onAnswering because it looks up
        // the points by m_iLevel, which onAnswering changes.
        const float wait = kPerAnsweredTile * static_cast<float>(m_vAnsweredTiles.size());
        m_pGameLayer->runAction(eng::sequence(eng::call([this] { setScore(); }), eng::delay(wait),
                                              eng::call([this] { onAnswering(true); })));
        m_iRightTaps = 0;
        return;
    }

    postEventAnalyticsForContent(0);
    playEffect(kWrongSound);
    for (const auto& t : m_vTiles)
        t->SetEnableObject(false);
    m_bTappable = false;
    --m_iLives;
    changeLifecolor();
    if (m_iLives == 0)
        m_pGameLayer->lockPauseButton();
    auto tick = eng::Sprite::create(kWrongImage);
    eng::Sprite* face = tile->whiteFace();
    tick->setPosition(face->contentSize().width / 2, face->contentSize().height / 2);
    // The face turns with the board, so the opposite turn sets the mark upright: 90 and -90 make
    // 0.
    tick->setRotation(static_cast<float>(-m_iRotation));
    tick->setColor(me_eColorStartPagesPrim);
    tick->setScale(0);
    tick->runAction(eng::scaleTo(kTickGrow, kTickScale, kTickScale * me_fScaleY));
    face->addChild(tick, kTickZ);
    m_pGameLayer->runAction(eng::sequence(eng::delay(kWrongWait), eng::call([this] { ShowRightAns(); }),
                                          eng::delay(kWrongWait), eng::call([this] { onAnswering(false); })));
    m_iRightTaps = 0;
}

void TR_GamePlayManager::ShowRightAns() {
    for (const auto& t : m_vTiles) {
        if (!t->m_bIsPattern)
            continue;
        eng::Sprite* square = t->colourSquare();
        square->setColor(me_eColorStartPagesPrim);
        square->setOpacity(kMissedOpacity);
        // hideData left one axis at 1, so both are set to 0 for the square to grow evenly.
        square->setScale(0);
        square->runAction(eng::scaleTo(kMissedGrow, 1));
        // Listed with the answered tiles so that these squares shrink away too; each adds 0.07 s
        // to the wait.
        m_vAnsweredTiles.push_back(t);
    }
}

void TR_GamePlayManager::setScore() {
    m_Score.award(m_iLevel < static_cast<int>(m_vLevels.size()) ? m_vLevels[static_cast<size_t>(m_iLevel)].points : 0);
}

// Moves on after a lost board as well as a won one. With 6 levels and a restart level of 4 the
// index runs 0 to 5 and then 4, 5, 4 and so on.
void TR_GamePlayManager::onAnswering(bool) {
    // Kept before the level changes, for the later steps compare it with the new side.
    m_iPrevGridSize = m_iGridSize;
    // After the last level play goes round again from the restart level, without end.
    m_iLevel = m_iLevel < static_cast<int>(m_vLevels.size()) - 1 ? m_iLevel + 1 : m_iRestartLevel;
    AnimationForAnsweredObj();
}

void TR_GamePlayManager::AnimationForAnsweredObj() {
    for (const auto& t : m_vAnsweredTiles)
        t->FadeOutAnimForColorSpr(0.25f);
    // On a 4 x 4 board with five listed tiles, the board starts to go after 0.35 s and is removed
    // 0.16 + 0.15 = 0.31 s later.
    const float wait = kPerAnsweredTile * static_cast<float>(m_vAnsweredTiles.size());
    const float clear = kPerTile * static_cast<float>(m_vTiles.size()) + kClearWait;
    m_pGameLayer->runAction(eng::sequence(eng::delay(wait), eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(clear), eng::call([this] { onAnsweredRemoveObjects(); })));
}

void TR_GamePlayManager::onAnsweredDisappearObjects() {
    // boardSide already gives the next level's side, since onAnswering has moved m_iLevel.
    if (boardSide() == m_iPrevGridSize)
        return; // the same board size: the old tiles stay until the new ones replace them
    for (size_t i = 0; i < m_vTiles.size(); ++i)
        m_vTiles[i]->fadeOutObj(kPerTile * static_cast<float>(i));
}

void TR_GamePlayManager::onAnsweredRemoveObjects() {
    // A tile still held by this list would outlive the clearing of m_vTiles and keep its menu on
    // the board.
    m_vAnsweredTiles.clear();
    m_vTiles.clear(); // each tile takes its menu and button off the board
    // LoadGameData sets no scale for sides other than 3 and 4, so a smaller one left from the last
    // board has to be undone here.
    m_pBoard->setScale(1);
    m_pBoard->setRotation(0);
    m_iRotation = 0;
    m_pBoard->removeAllChildren(true);
    m_vPositions.clear();
    if (m_iLives > 0) {
        // The time may run out while a board is being cleared; no new one is built then.
        if (!m_Ending.ended())
            ReloadLevel();
        return;
    }
    // The end by the last life: it pays no bonus, and gives way if timeOut has already begun the
    // ending.
    if (!m_Ending.begin())
        return;
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
    gameState().SetGameState(GameStateIdle);
}

void TR_GamePlayManager::ReloadLevel() {
    CreateGridPositions();
    LoadGameData();
    // Equal sides swap without a pop-in, so there is no last tile animation to enter play and it
    // is done here.
    if (m_iGridSize == m_iPrevGridSize) {
        kit::enterPlay(m_pGameLayer->getHudLayerPtr());
        return;
    }
    for (size_t i = 0; i < m_vTiles.size(); ++i) {
        m_vTiles[i]->button()->setScale(0);
        m_vTiles[i]->startingAnimation(i + 1 == m_vTiles.size(), 0);
    }
}

void TR_GamePlayManager::onGameOver() {
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void TR_GamePlayManager::postEventAnalyticsForContent(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(),
               kit::number(E::PARAM_CONTENT_ID, m_vLevels[static_cast<size_t>(m_iLevel)].contentId),
               kit::success(success == 1)});
}

void TR_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const int levelsPlayed = m_iLevel + 1;
    const int group =
        m_iLevel < static_cast<int>(m_vLevels.size()) ? m_vLevels[static_cast<size_t>(m_iLevel)].difficulty : 0;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_LEVELS_PLAYED, levelsPlayed),
                   kit::number(E::PARAM_GROUP_ID, group), kit::number(E::PARAM_SET_ID, m_iSetId),
                   kit::number(E::PARAM_TIME, m_iSeconds), kit::number(E::PARAM_LIVES_SAVED, m_iLives),
                   kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        // The bonus that was added: none when the last life went, or when there was no score to add it to.
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                                        kit::number(E::PARAM_SCORE_LIFE_BONUS, m_iLifeBonusAdded),
                                        kit::number(E::PARAM_LEVELS_PLAYED, levelsPlayed)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::tilerecall
