// Zuvara Zud's play: composing the round, the boards, taps, points, lives, the clock and the end.

#include "games/focus/zuvarazud/CS_GamePlay.h"

#include "games/focus/zuvarazud/CS_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "progress/StatsManager.h"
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
#include <cstdio>

namespace quibbet::zuvarazud {

namespace {

// Runs a game in which the player taps a tile of a board's target-sized group, from choosing the
// round to reporting the score. The constructor composes the round and builds the first board. A
// tap travels from the layer through the tile to onButtonClicked, which settles points or lives
// and starts a chain of delayed actions: badge, fade, clearing, next board. OnUpdateFrame runs the
// clock beside that chain, so either can bring the end, and m_bEndStarted lets only the first of
// them schedule it. Score and game state are shared with the shell through globals.
constexpr const char* kSquareImage = "particle_big.png";
constexpr const char* kFrameImage = "TransPerant.png";
constexpr const char* kBadgeImage = "right_wrong_cricle_bg.png";
constexpr const char* kRightImage = "Tick.png";
constexpr const char* kWrongImage = "Wrong_Tick.png";
constexpr const char* kFlashImage = "RedFadeOut.png";
constexpr const char* kRightSound = "Sound/DorudUzaSounds/Cool Interface Sound_RightAnswer_1.mp3";
constexpr const char* kWrongSound = "Sound/DorudUzaSounds/Game Item Blip 4_1.mp3";
constexpr float kScoreSize = 42.624f;
constexpr const char* kPointsFont = "fonts/arial.ttf";
constexpr float kPointsSize = 40, kPointsRise = 0.2f, kPointsFade = 0.1f;
constexpr eng::Color3B kPointsColour{92, 178, 255};
constexpr eng::Vec2 kPointsFrom{574, 1020}, kPointsTo{574, 1066};
constexpr int kPointsZ = 2;

constexpr eng::Color3B kRightColour{106, 185, 109}, kWrongColour{244, 67, 54};
constexpr eng::Vec2 kBadgeAt{320, 920};
constexpr float kBadgeScale = 0.875f, kWrongIconScale = 0.6f;
constexpr int kRightTag = 1, kWrongTag = 2;
constexpr eng::Vec2 kFlashAt{320, 17.04f};
constexpr float kFlashScaleX = 3.5f;

constexpr float kDisappearWait = 0.15f, kRemoveWait = 0.025f, kGameOverWait = 0.2f;
constexpr float kBadgeWait = 0.01f, kBadgeFade = 0.05f;
constexpr float kVibrateSeconds = 0.2f;
constexpr uint8_t kDimmedPause = 150;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

} // namespace

CS_GamePlay::CS_GamePlay(CS_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    // createMazeGrids counts its rows down from this edge, so it is set before the first board is
    // built.
    m_fTop = 1136 - kTopFromTop * me_fScaleY;
    auto tiles = eng::Layer::create();
    tiles->setPosition(0, kTileLayerY);
    tiles->setScaleY(me_fScaleY);
    m_pTileLayer = tiles.get();
    m_pGameLayer->addChild(tiles);

    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_pSquareTexture = eng::textures::get(kSquareImage);
    m_pFrameTexture = eng::textures::get(kFrameImage);

    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        ComposeData();
    // Without a round there is no board to show, and CreateTimerLabel, which sets the clock going,
    // is not reached.
    if (!composed())
        return;
    createMazeGrids();
    CreateTimerLabel();
    CreateLife();
}

// The tile layer, the badge and the flash hang in the game layer, not in this object, so they are
// taken down here. The parent checks cover sprites that were already removed when a board was
// cleared.
CS_GamePlay::~CS_GamePlay() {
    m_vTiles.clear(); // each tile takes its frame off the tile layer
    for (eng::Sprite* s : {m_pBadge.get(), m_pRedFlash.get()})
        if (s && s->parent())
            s->removeFromParent(true);
    if (m_pTileLayer && m_pTileLayer->parent())
        m_pTileLayer->removeFromParent(true);
}

// --- Composition -------------------------------------------------------------------------------------------

bool CS_GamePlay::loadContent() {
    std::string failed;
    m_Content = CS_Content::load(&failed);
    if (!m_Content) {
        failComposition(failed);
        return false;
    }
    // The colour codes are copied because each board shuffles this list; the content keeps the
    // file's order.
    m_vColourCodes = m_Content->colourCodes;
    m_iLives = m_iTotalLives = m_Content->lives;
    m_fGameTime = m_Content->gameTime;
    m_vLifeBonus = m_Content->lifeBonus;
    return true;
}

void CS_GamePlay::ComposeData() {
    if (!loadContent())
        return;
    // The read positions come first, since the round is chosen by them. They are kept for the
    // whole game because every board shown moves them on.
    m_ReadPositions = progress::ReadPositions::read(progress::Document::ZuvaraZud, me_eiGame, {readFamily(*m_Content)});
    // The set's line comes out while the round is drawn, before the points are printed.
    m_Round = CS_Round::fromReadPositions(*m_Content, *m_ReadPositions);
    eng::debugLog("\n SCORE DATA =  %s\n", m_Content->scoreText.c_str());
    // A round without levels gives nothing to play, so it is reported as a failure of the set
    // file.
    if (m_Round.levels.empty())
        failComposition(kSetFile);
}

void CS_GamePlay::composeDataForMultiPlayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    if (!loadContent())
        return;
    const std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text);
    // Without a usable document this player composes; a text that could not be read is not answered with a
    // round of our own.
    m_Round = doc ? CS_Round::fromDocument(*m_Content, *doc) : CS_Round::atRandom(*m_Content);
    eng::debugLog("\n SCORE DATA =  %s\n", m_Content->scoreText.c_str());
    // Only a host that had no text at all is given this player's round. Text that could not be
    // read leaves the host's data as it was, and the random round stays on this device.
    if (!doc && text.empty()) {
        me_estrCurrentMulData = m_Round.document();
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
    if (m_Round.levels.empty())
        failComposition(kSetFile);
}

void CS_GamePlay::updateJsonForColorGroup() {
    const CS_Level* l = level();
    // A two-player game never reads the positions, so there is nothing to advance.
    if (!m_ReadPositions || !l)
        return;
    // The index 0 is the one family that ComposeData asked for. Saving at once means that a game
    // left midway still counts the boards it has shown.
    m_ReadPositions->advance(0, l->difficulty);
    m_ReadPositions->save();
}

// --- The frame -------------------------------------------------------------------------------------------------

void CS_GamePlay::CreateTimerLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    // OnUpdateFrame does no timing until this is set, so the clock starts after the first board
    // has been built.
    m_bTimerRunning = true;
}

// Lives beyond the row's six places are counted but not drawn.
void CS_GamePlay::CreateLife() { m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, eng::Color3B::WHITE, kHeartZ); }

// The layer runs the delayed steps of an answer and of the end, while the frames, the flash and
// the badge run animations of their own, so each of them is listed for the freezer.
std::vector<eng::Node*> CS_GamePlay::pausedNodes() const {
    std::vector<eng::Node*> nodes{m_pGameLayer};
    for (const auto& tile : m_vTiles)
        if (eng::Sprite* f = tile->frame())
            nodes.push_back(f);
    for (eng::Sprite* s : {m_pRedFlash.get(), m_pBadge.get()})
        if (s)
            nodes.push_back(s);
    return nodes;
}

void CS_GamePlay::OnUpdateFrame(float dt) {
    // Any change of state away from playing, whoever made it, also freezes the running animations
    // here. Play goes on only through resumeActions.
    if (gameState().getGameState() != GameStatePlaying) {
        pauseActions();
        return;
    }
    if (!m_bTimerRunning || m_bPaused)
        return;
    // The bar moves on every running frame, but the end is checked only when a whole second is
    // complete. A bar that fills between two seconds therefore ends the game at the next one.
    const bool second = m_Clock.tick(dt);
    // A game of no time at all fills its bar at once and ends at the first whole second.
    if (m_fGameTime == 0)
        m_TimeBar.setPercentage(100);
    else
        m_TimeBar.advance(m_fGameTime);
    if (!second)
        return;
    ++m_iElapsedSeconds;
    setTimer();
}

void CS_GamePlay::doBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B first, eng::Color3B second) {
    kit::TimeBar::blink(bar, first, second);
}

void CS_GamePlay::changeLifecolor() { m_Hearts.show(m_iLives); }

void CS_GamePlay::setTimer() {
    m_TimeBar.warn(true);
    // Lives are checked as well as the bar, so a last life lost just before a whole second can end
    // the game here, ahead of onAnsweredRemoveObjects.
    if (m_TimeBar.full() || m_iLives == 0)
        endGame();
}

// The end routine of the time-out and of the last life at the whole-second check.
void CS_GamePlay::endGame() {
    // The clock goes on during the wait before gameOverDelay, so setTimer can come here again.
    // Without this flag the life bonus would be paid a second time.
    if (m_bEndStarted)
        return;
    m_bEndStarted = true;
    eng::audio::stopAllEffects();
    // The bonus is paid, and the score stored again, whenever a life is left on a score; a bonus of 0 too.
    if (m_iLives >= 1 && me_eiCurrentScore >= 1) {
        me_eiCurrentScore += kit::Ending::lifeBonus(m_vLifeBonus, m_iLives, me_eiCurrentScore);
        StatsManager::getInstance()->updateScoreForEachGame(me_eiCurrentScore, me_eiCurrentScore);
    }
    m_pGameLayer->runAction(eng::sequence(eng::delay(kGameOverWait), eng::call([this] { gameOverDelay(); })));
}

void CS_GamePlay::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_bPaused = true;
    m_Freezer.freeze(pausedNodes());
}

void CS_GamePlay::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // enterPlay may leave the state at something other than playing; the actions then stay frozen
    // and the clock stays stopped.
    if (gameState().getGameState() != GameStatePlaying)
        return;
    m_bPaused = false;
    m_Freezer.thaw();
}

// --- A board ---------------------------------------------------------------------------------------------------

const CS_Level* CS_GamePlay::level() const {
    // Callers get null for an index outside the round and fall back on 0 points, id 0 or no board.
    if (m_iCurrentLevel < 0 || m_iCurrentLevel >= static_cast<int>(m_Round.levels.size()))
        return nullptr;
    return &m_Round.levels[static_cast<size_t>(m_iCurrentLevel)];
}

void CS_GamePlay::reloadTheLevel() {
    EventManager::getInstance()->startTimer();
    createMazeGrids();
}

void CS_GamePlay::createMazeGrids() {
    const CS_Level* l = level();
    // Entry 1 of the data starts with the board's size n, and the groups follow from entry 2,
    // where AssignColors picks them up.
    if (!l || l->data.size() < 2 || l->data[1].empty())
        return;
    const int n = l->data[1][0];
    m_iColumns = m_iRows = n;
    m_fTileWidth = m_fTileHeight = kArea / static_cast<float>(n);
    // Groups take their colours in list order, so shuffling before each board keeps a group's
    // place from giving its colour away.
    m_vColourCodes = ShufflingClass::getInstance()->randomShuffle(m_vColourCodes);
    const float w = m_fTileWidth, h = m_fTileHeight;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // The position is the tile's centre, half a tile in from the left and top edges. With
            // n = 4 and tiles of 100, row 1 and column 2 gives kLeft + 250 and m_fTop - 150, and
            // the tile is number 1 * 4 + 2 + 1 = 7.
            const eng::Vec2 at{kLeft + w / 2 + static_cast<float>(c) * w, m_fTop - h / 2 - static_cast<float>(r) * h};
            m_vTiles.push_back(eng::make<CS_GameObject>(m_pGameLayer, m_pFrameTexture, m_pSquareTexture, w, h, at, "",
                                                        r * n + c + 1, m_pTileLayer.get()));
        }
    // Groups and the right flag are set before startingAnimation opens the tiles to taps.
    AssignColors();
    for (size_t i = 0; i < m_vTiles.size(); ++i)
        m_vTiles[i]->startingAnimation(i + 1 == m_vTiles.size(), 0);
    // A board counts as read once it is shown, whether or not it is answered.
    if (!me_bIsMultiplayer)
        updateJsonForColorGroup();
}

void CS_GamePlay::AssignColors() {
    const CS_Level* l = level();
    if (!l || m_vColourCodes.empty())
        return;
    size_t k = 0;
    for (size_t g = 2; g < l->data.size(); ++g) {
        const std::vector<int>& code = m_vColourCodes[k];
        const eng::Color3B colour{static_cast<uint8_t>(code[0]), static_cast<uint8_t>(code[1]),
                                  static_cast<uint8_t>(code[2])};
        // More than one group can have the target size, and a tile of any of them is a right
        // answer.
        const bool largest = static_cast<int>(l->data[g].size()) == l->targetSize;
        for (int t : l->data[g]) {
            if (t < 1 || t > static_cast<int>(m_vTiles.size()))
                continue;
            // Tiles were added row by row, so tile number t sits at index t - 1.
            CS_GameObject& tile = *m_vTiles[static_cast<size_t>(t - 1)];
            if (largest)
                tile.m_bRight = true;
            if (eng::Sprite* s = tile.square())
                s->setColor(colour);
            // The group's index in the data serves as its id, so ids start at 2 and the default of
            // -1 marks a tile that is in no group.
            tile.m_iGroupId = static_cast<int>(g);
        }
        // Colours start again when the list runs out: with 3 codes, groups 2, 3, 4 and 5 take
        // codes 0, 1, 2 and 0.
        k = k + 1 < m_vColourCodes.size() ? k + 1 : 0;
    }
}

// The point comes in the game layer's space; the tiles live in the tile layer, which is moved down and
// stretched by the screen's height, so the point is taken there first and the tile under the finger answers.
void CS_GamePlay::onTouchFromGameLayer(eng::Vec2 point) {
    const eng::Vec2 p = m_pTileLayer->convertToNodeSpace(m_pGameLayer->convertToWorldSpace(point));
    for (const auto& tile : m_vTiles)
        if (eng::Sprite* f = tile->frame(); f && f->boundingBox().contains(p)) {
            tile->onTouchBegin();
            return;
        }
}

void CS_GamePlay::onTouchEndFromGameLayer(eng::Vec2 point) {
    // The tile under the finger at release gives the answer, even if the touch began on another
    // one, since onTouchBegin does nothing.
    const eng::Vec2 p = m_pTileLayer->convertToNodeSpace(m_pGameLayer->convertToWorldSpace(point));
    for (const auto& tile : m_vTiles)
        if (eng::Sprite* f = tile->frame(); f && f->boundingBox().contains(p)) {
            // Holds the tile while its answer runs: the board may go under it.
            eng::Ptr<CS_GameObject> keep = tile;
            keep->onTouchEnd();
            return;
        }
}

void CS_GamePlay::onButtonClicked(bool right, int group) {
    if (gameState().getGameState() != GameStatePlaying)
        return;
    // The whole group turns grey, not only the tile that was tapped.
    for (const auto& tile : m_vTiles)
        if (tile->m_iGroupId == group)
            if (eng::Sprite* s = tile->square())
                s->setColor(kTappedGrey);
    const char* sound = right ? kRightSound : kWrongSound;
    if (right) {
        // The event and the points both read level(), which still points at the answered board;
        // onAnswered moves the index on only later.
        postEventAnalyticsForContent(1);
        setScore();
    } else {
        postEventAnalyticsForContent(0);
        if (eng::settings::getBool("vibrate"))
            eng::device::vibrate(kVibrateSeconds);
        m_iLives = std::max(0, m_iLives - 1);
        m_Hearts.show(m_iLives);
        // With the last life gone the pause button is dimmed and switched off, so the player
        // cannot use it while the end is on its way.
        if (m_iLives == 0)
            if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr(); hud && hud->m_pPauseBtn) {
                hud->m_pPauseBtn->setOpacity(kDimmedPause);
                hud->m_pPauseBtn->setEnabled(false);
            }
    }
    if (me_bSound)
        eng::audio::playEffect(sound);
    // The rest of the answer runs as an action of the layer, not inside the tap, so it is frozen
    // along with the layer when the game pauses.
    m_pGameLayer->runAction(eng::sequence(eng::delay(0), eng::call([this, right] { onAnwered(right); })));
    // A board takes one answer. The next board's tiles are new objects, which open to taps in
    // their own startingAnimation.
    for (const auto& tile : m_vTiles)
        tile->m_bAcceptTaps = false;
}

void CS_GamePlay::setScore() {
    const CS_Level* l = level();
    m_Score.award(l ? l->points : 0);
}

void CS_GamePlay::onAnwered(bool right) {
    onYesNoOption(right);
    const int count = static_cast<int>(m_Round.levels.size());
    // Past the last level the index goes back to wrapIndex, not to 0. With 10 levels and a
    // wrapIndex of 7 it runs 8, 9, 7, 8, 9. It moves before the board is cleared, so that
    // createMazeGrids finds the next level.
    m_iCurrentLevel = m_iCurrentLevel < count - 1 ? m_iCurrentLevel + 1 : m_Round.wrapIndex;
    // The board starts to fade 0.15 s after the answer and is cleared 0.025 s later, which makes
    // 0.175 s in all.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kDisappearWait),
                                          eng::call([this] { onAnsweredDisappearObjects(); }), eng::delay(kRemoveWait),
                                          eng::call([this] { onAnsweredRemoveObjects(); })));
}

void CS_GamePlay::onYesNoOption(bool right) {
    // m_pBadge follows a single badge, so an earlier one is taken down before the pointer moves to
    // the new one.
    if (eng::Sprite* old = m_pBadge.get(); old && old->parent())
        old->removeFromParent(true);
    auto badge = eng::Sprite::create(kBadgeImage);
    badge->setColor(right ? kRightColour : kWrongColour);
    badge->setPosition(kBadgeAt);
    badge->setScale(kBadgeScale, kBadgeScale * me_fScaleY);
    // The tag records the verdict for onAnsweredDisappearObjects, which fades the red flash only
    // after a wrong answer.
    badge->setTag(right ? kRightTag : kWrongTag);
    auto icon = eng::Sprite::create(right ? kRightImage : kWrongImage);
    if (!right)
        icon->setScale(kWrongIconScale, kWrongIconScale * me_fScaleY);
    icon->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
    badge->addChild(icon);
    m_pBadge = badge.get();
    m_pGameLayer->addChild(badge);
    if (!right) {
        auto flash = eng::Sprite::create(kFlashImage);
        flash->setPosition(kFlashAt);
        flash->setScale(kFlashScaleX, me_fScaleY);
        m_pRedFlash = flash.get();
        m_pGameLayer->addChild(flash);
    }
}

void CS_GamePlay::onAnsweredDisappearObjects() {
    for (const auto& tile : m_vTiles)
        tile->fadeOutObj();
    eng::Sprite* badge = m_pBadge.get();
    // The flash comes only together with a badge, so without a badge there is nothing more to
    // fade.
    if (!badge)
        return;
    badge->runAction(eng::sequence(eng::delay(kBadgeWait), eng::fadeOut(kBadgeFade)));
    if (badge->tag() != kRightTag)
        if (eng::Sprite* flash = m_pRedFlash.get())
            flash->runAction(eng::sequence(eng::delay(kBadgeWait), eng::fadeOut(kBadgeFade)));
}

void CS_GamePlay::onAnsweredRemoveObjects() {
    m_vTiles.clear(); // each tile takes its frame off the tile layer
    for (eng::Sprite* s : {m_pBadge.get(), m_pRedFlash.get()})
        if (s && s->parent())
            s->removeFromParent(true);
    // Whatever is still in the tile layer goes too, so the next board starts on an empty one.
    m_pTileLayer->removeAllChildren(true);
    // The clock keeps running until the end: a board answered just before the time-out is followed by the
    // next one, which still takes an answer until the score goes to the host.
    if (m_iLives > 0) {
        // The timer starts afresh for each board, separately from the whole-game timer begun in
        // the constructor.
        EventManager::getInstance()->startTimer();
        createMazeGrids();
        return;
    }
    // The last life went on this board: the end follows without a bonus, unless the clock ended it first.
    if (m_bEndStarted)
        return;
    m_bEndStarted = true;
    m_pGameLayer->runAction(eng::sequence(eng::delay(kGameOverWait), eng::call([this] { gameOverDelay(); })));
}

void CS_GamePlay::gameOverDelay() {
    // When the ending has already begun, nothing is posted again and the heads-up layer is not
    // called twice.
    if (!m_Ending.begin())
        return;
    // The events go out before OnGameOver, while the level, lives and score still stand as the
    // game left them. The progression is reported as a success whether time or lives ran out.
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
    // The idle state makes onButtonClicked ignore further taps, and the next frame tick pauses
    // instead of counting.
    gameState().SetGameState(GameStateIdle);
}

void CS_GamePlay::scoreAnimation(int points) {
    if (eng::Label* old = m_pPointsLabel.get(); old && old->parent())
        old->removeFromParent(true);
    char text[16];
    // The longest int takes 11 characters with its sign, so the plus and the final null still fit
    // in 16.
    std::snprintf(text, sizeof text, "+%d", points);
    auto label = eng::Label::create(text, kPointsFont, kPointsSize);
    label->setColor(kPointsColour);
    label->setPosition(kPointsFrom);
    m_pPointsLabel = label.get();
    m_pGameLayer->addChild(label, kPointsZ);
    label->runAction(eng::sequence(eng::moveTo(kPointsRise, kPointsTo), eng::fadeOut(kPointsFade)));
}

// Stretches the distance from the top at 1136 and leaves the top itself in place. With a scale of
// 1.2, a y of 1036 lies 100 below the top and becomes 1136 - 120 = 1016.
float CS_GamePlay::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

// --- Analytics -----------------------------------------------------------------------------------------------------

void CS_GamePlay::postEventAnalyticsForContent(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    const CS_Level* l = level();
    const int id = l ? l->contentId : 0;
    // Any value other than 0 or 1 posts the same event without a success parameter.
    if (success == 0 || success == 1)
        kit::post(E::EVENT_CONTENT_DIFFICULTY,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, id), kit::success(success == 1)});
    else
        kit::post(E::EVENT_CONTENT_DIFFICULTY, {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, id)});
}

void CS_GamePlay::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const CS_Level* l = level();
    const int levelsPlayed = m_iCurrentLevel + 1;
    // endGame does not keep the bonus it paid, so it is worked out again from the lives left. By
    // now the score already includes it.
    const int bonus = kit::Ending::lifeBonus(m_vLifeBonus, m_iLives, me_eiCurrentScore);
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    // Both outcomes share one event and differ only in its success parameter.
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_LEVELS_PLAYED, levelsPlayed),
                   kit::number(E::PARAM_GROUP_ID, l ? l->difficulty : 0), kit::number(E::PARAM_SET_ID, m_Round.setId),
                   kit::number(E::PARAM_TIME, m_iElapsedSeconds), kit::number(E::PARAM_LIVES_SAVED, m_iLives),
                   kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                   kit::number(E::PARAM_SCORE_LIFE_BONUS, bonus), kit::number(E::PARAM_LEVELS_PLAYED, levelsPlayed)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::zuvarazud
