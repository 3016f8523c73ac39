// Vazer Aduzuz's play: composing the game, the board and its rounds, the clock, the answer and the end.

#include "games/memory/imagevortex/IV_GamePlayManager.h"

#include "games/memory/imagevortex/IV_GameScene.h"

#include "games/kit/Draw.h"
#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

#include <algorithm>

namespace quibbet::imagevortex {

namespace {

// The constructor composes a round from the packaged sets, lays out the cells and shows the first
// picture; from there the game drives itself through delayed actions on the layer.
// createGamePlayData deals a board, a tap comes back through onButtonClicked and onAnswered, and
// onAnsweredRemoveObjects clears the board and leads to the next deal or to the end. The lists of
// shown names and ids run in parallel, oldest first, and decide what is dealt and what a right tap
// scores. Beside this loop OnUpdateFrame moves the clock, whose time-out leads to the same
// onGameOver.
constexpr const char* kPromptFont = "fonts/Lato-Regular.ttf";
constexpr float kPromptSize = 28.16f, kScoreSize = 42.624f, kPromptGrow = 0.1f;
constexpr eng::Color3B kPromptColour{33, 33, 33};
constexpr eng::Vec2 kPromptAt{320, 950};
constexpr const char* kCellBackground = "IV_hexagonBg.png";
constexpr const char* kRightSymbol = "MS/rightOption.png";
constexpr const char* kWrongSymbol = "MS/wrongOption.png";
constexpr const char* kRightSound = "Sound/IV_RightAttempt.mp3";
constexpr const char* kWrongSound = "Sound/IV_WrongAttempt.mp3";
constexpr eng::Color3B kRightColour{71, 136, 71}, kWrongColour{240, 67, 59};
constexpr int kBackgroundZ = 0, kBarZ = 1, kPromptZ = 1, kScoreZ = 3, kBurstZ = 2, kHeartZ = 200;
constexpr int kFeedbackZ = 99, kSymbolZ = 100;
constexpr float kRowStep = 10, kColumnStep = 112.5f, kFeedbackGrow = 0.1f, kFeedbackShrink = 0.2f;
constexpr int kMaxBurst = 3;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

void play(const char* sound) {
    if (!me_bSound)
        return;
    eng::audio::stopAllEffects();
    eng::audio::playEffect(sound);
}

} // namespace

IV_GamePlayManager::IV_GamePlayManager(IV_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    // Design y runs upwards from 0 to 1136, so a distance from the top is scaled first and then
    // subtracted. With me_fScaleY at 1 the board's top edge lies at 1136 - 274.6087 = 861.3913.
    m_Origin = {kBoardLeft, 1136 - kBoardTopFromTop * me_fScaleY};
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();

    auto prompt = eng::Label::create("", kPromptFont, kPromptSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    prompt->setColor(kPromptColour);
    prompt->setPosition(kPromptAt);
    prompt->setScaleY(me_fScaleY);
    prompt->setVisible(false);
    m_pPrompt = prompt.get();
    m_pGameLayer->addChild(prompt, kPromptZ);
    m_TimeBar.create(m_pGameLayer, kBarZ);

    if (me_bIsMultiplayer)
        composeDataForMultiplayer();
    else
        composeData();
    // Without a round there are no pictures to read, so nothing below may run. The prompt and the
    // time bar exist by now, and the layer asks composed() before it passes on a touch.
    if (!composed())
        return;
    // Must come first: the cell backgrounds and the first picture both take their places from
    // m_vCells.
    createTheGridsPositions();
    createPointsLabel();
    createGamePlayBoxes();
    creatingFirstImage();
    createLifes();
}

IV_GamePlayManager::~IV_GamePlayManager() {
    clearBoard();
    dropFeedback();
}

// --- Composition -------------------------------------------------------------------------------------------

void IV_GamePlayManager::compose(const std::vector<IV_Set>& sets, int index) {
    std::string failed;
    std::optional<IV_Round> round = roundOf(sets, index, &failed);
    if (!round) {
        failComposition(failed);
        return;
    }
    m_Round = std::move(*round);
    m_iLives = m_Round.scores.lives;
    m_fGameTime = m_Round.scores.seconds;
    // Stays fixed while m_iLives falls, so onAnswered knows how many hearts the game began with.
    m_iStartLives = m_iLives;
}

void IV_GamePlayManager::composeData() {
    std::optional<std::vector<IV_Set>> sets = readSets();
    if (!sets || sets->empty()) {
        failComposition(kSetsFile);
        return;
    }
    compose(*sets, drawSet(static_cast<int>(sets->size())));
}

void IV_GamePlayManager::composeDataForMultiplayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    std::optional<std::vector<IV_Set>> sets = readSets();
    if (!sets || sets->empty()) {
        failComposition(kSetsFile);
        return;
    }
    const int count = static_cast<int>(sets->size());
    if (!text.empty()) {
        // The other player's round. A text that cannot be read is played on a set of our own, sent to no one.
        const std::optional<int> named = setFromDocument(text, count);
        compose(*sets, named ? *named : drawSet(count));
        return;
    }
    const int index = drawSet(count);
    // The document is written only once the set has proved playable, so a set that fails to
    // compose is never announced to the other player.
    compose(*sets, index);
    if (!composed())
        return;
    me_estrCurrentMulData = roundDocument(index);
    host->setCurrentRoundGameData(me_estrCurrentMulData);
}

// --- The board ---------------------------------------------------------------------------------------------

void IV_GamePlayManager::createTheGridsPositions() {
    m_vCells.clear();
    // Rows alternate between five and four cells: four wide rows and three narrow ones give 4 * 5
    // + 3 * 4 = 32, which is kCells.
    for (int r = 0; r < 7; ++r) {
        // Rows lie 10 units closer than a cell is high, so the hexagons interlock: 730 / 7 is
        // about 104.29, which makes the step about 94.29. The first centre is half a cell below
        // the board's top.
        const float y = m_Origin.y - m_fCellHeight / 2 - static_cast<float>(r) * (m_fCellHeight - kRowStep);
        const bool wide = r % 2 == 0;
        // Narrow rows start half a cell further right, so their cells sit between those above.
        // Wide rows have centres at 100, 212.5, 325, 437.5 and 550, narrow ones at 155, 267.5, 380
        // and 492.5.
        const float x0 = kBoardLeft + (wide ? m_fCellWidth / 2 : m_fCellWidth);
        for (int j = 0; j < (wide ? 5 : 4); ++j)
            m_vCells.push_back({x0 + kColumnStep * static_cast<float>(j), y});
    }
}

void IV_GamePlayManager::createPointsLabel() { m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize); }

void IV_GamePlayManager::createGamePlayBoxes() {
    for (const eng::Vec2& cell : m_vCells) {
        auto box = eng::Sprite::create(kCellBackground);
        box->setPosition(cell);
        box->setScale(IV_GameObject::kScale, IV_GameObject::kScale * me_fScaleY);
        m_vBackgrounds.push_back(box.get());
        m_pGameLayer->addChild(box, kBackgroundZ);
    }
}

void IV_GamePlayManager::createLifes() {
    m_Hearts.create(m_pGameLayer, kHearts, kHearts, eng::Color3B::WHITE, kHeartZ);
}

void IV_GamePlayManager::changeLifeColor() { m_Hearts.show(m_iLives); }

// Scales the distance from the top and leaves the top edge fixed: with me_fScaleY at 0.9, a y of
// 1036 becomes 1136 - 100 * 0.9 = 1046.
float IV_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

std::string IV_GamePlayManager::text(const char* tag) const {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

void IV_GamePlayManager::putOnBoard(int newest, size_t shown, eng::Vec2 cell) {
    // `shown` indexes the name list and the id list alike, so whatever adds to or erases from one
    // must do the same to the other.
    m_vBoard.push_back(eng::make<IV_GameObject>(m_pGameLayer, newest, m_vShownNames[shown], cell,
                                                eng::Vec2{IV_GameObject::kScale, IV_GameObject::kScale},
                                                m_vShownIds[shown]));
}

void IV_GamePlayManager::creatingFirstImage() {
    m_pPrompt->setPosition(kPromptAt);
    m_pPrompt->setString(text("14_GamePlayText1"));
    m_pPrompt->setVisible(true);
    m_bFirstRound = true;
    // Only the order of the positions changes. The backgrounds already stand on all of them, so
    // the honeycomb looks the same.
    m_vCells = ShufflingClass::getInstance()->randomShuffle(m_vCells);

    // m_iIntroduced starts at 2, so the first two pictures are listed here though only the first
    // is put on the board. The second waits in the lists and becomes the new picture of the first
    // dealt board.
    const size_t k = std::min<size_t>(static_cast<size_t>(m_iIntroduced), m_Round.ids.size());
    m_vShownNames.assign(m_Round.names.begin(), m_Round.names.begin() + static_cast<long>(k));
    m_vShownIds.assign(m_Round.ids.begin(), m_Round.ids.begin() + static_cast<long>(k));
    putOnBoard(0, 0, m_vCells.front());
    m_vBoard.back()->startingAnimation(false, 0);
    // Has to follow startingAnimation, which makes the cell touchable; the lone picture is only to
    // be looked at.
    m_vBoard.back()->setTouchable(false);

    // The picture stands for 1.5 + 0.5 = 2 seconds. The removal then adds its own 0.2 seconds
    // before it deals the first board.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kFirstShow), eng::delay(kFirstHold),
                                          eng::call([this] { onAnsweredRemoveObjects(); })));
}

void IV_GamePlayManager::createGamePlayData() {
    // The clock starts with the first dealt board, so the time spent on the lone picture is not
    // counted.
    m_bTimerRunning = true;
    m_pPrompt->setPosition(kPromptAt);
    m_pPrompt->setString(text("14_GamePlayText2"));
    // onButtonClicked shrank the prompt to scale 0, so each deal after a tap has to grow it back.
    m_pPrompt->runAction(eng::scaleTo(kPromptGrow, 1, me_fScaleY));
    m_pPrompt->setVisible(true);

    // m_iIntroduced counts the pictures up to and including this round's new one. With ten
    // pictures the rounds run from 2 to 10, nine boards in all, and the call that finds 11 ends
    // the game.
    if (static_cast<int>(m_Round.ids.size()) < m_iIntroduced) {
        // The set is used up.
        if (!m_Ending.begin())
            return;
        postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
        postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
        postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
        if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
            hud->OnGameOver();
        return;
    }

    // The size before this round's picture is added. Between the two limits m_bBurst keeps its
    // value: with limits of 4 and 8, dropping starts at 8, goes on at 7, 6 and 5, and stops at 4,
    // after which boards grow again.
    const int shown = static_cast<int>(m_vShownIds.size());
    if (shown >= m_Round.scores.maxImages)
        m_bBurst = true;
    else if (shown <= m_Round.scores.minImages)
        m_bBurst = false;
    if (m_bBurst) {
        // One to three of the oldest go, never more than the board holds and never the picture that is
        // to be tapped: on the first board that is the last one shown.
        const int drop = std::max(0, std::min(kit::drawPosition(kMaxBurst) + 1, shown - (m_bFirstRound ? 1 : 0)));
        m_vShownNames.erase(m_vShownNames.begin(), m_vShownNames.begin() + drop);
        m_vShownIds.erase(m_vShownIds.begin(), m_vShownIds.begin() + drop);
    }
    if (!m_bFirstRound) {
        // The list counts from 0: when m_iIntroduced is 3, the third picture is at index 2. The
        // check for a used-up set above keeps this index in range. The first board skips the step
        // because its new picture is already listed.
        const size_t next = static_cast<size_t>(m_iIntroduced - 1);
        m_vShownNames.push_back(m_Round.names[next]);
        m_vShownIds.push_back(m_Round.ids[next]);
    }
    m_bFirstRound = false;

    // More pictures than cells are never dealt: the oldest beyond the board wait off it.
    while (m_vShownIds.size() > static_cast<size_t>(kCells)) {
        m_vShownNames.erase(m_vShownNames.begin());
        m_vShownIds.erase(m_vShownIds.begin());
    }
    // Old pictures change places on each board, so a place gives no clue to which is new. Taking
    // cells from the front of the shuffled list gives every picture a cell of its own.
    m_vCells = ShufflingClass::getInstance()->randomShuffle(m_vCells);
    // The last entry is the new picture and alone gets the mark 1. This relies on new pictures
    // being appended and old ones being erased from the front.
    for (size_t i = 0; i < m_vShownIds.size(); ++i)
        putOnBoard(i + 1 == m_vShownIds.size() ? 1 : 0, i, m_vCells[i]);
    for (const auto& cell : m_vBoard)
        cell->startingAnimation(cell->newest() == 0, 0);
    // Counts dealt boards, not right answers, and leaves out the lone first picture. The
    // completion events report it as the levels played.
    ++m_iRounds;
}

// --- Touches and answers -----------------------------------------------------------------------------------

void IV_GamePlayManager::onTouchFromGameLayer(eng::Vec2 at) {
    for (const auto& cell : m_vBoard)
        if (eng::Sprite* o = cell->outline(); o && o->boundingBox().contains(at))
            cell->onTouchBegin();
}

void IV_GamePlayManager::onTouchEndFromGameLayer(eng::Vec2 at) {
    // Where two outlines overlap the older picture takes the tap.
    for (const auto& cell : m_vBoard)
        if (eng::Sprite* o = cell->outline(); o && o->boundingBox().contains(at)) {
            // An extra reference keeps the cell alive until its handler returns, even if the board
            // should let go of it meanwhile.
            eng::Ptr<IV_GameObject> keep = cell;
            keep->onTouchEnd();
            return;
        }
}

void IV_GamePlayManager::onButtonClicked(int newest, eng::Vec2 cell, int pictureId) {
    m_pPrompt->setVisible(false);
    m_pPrompt->setScale(0);
    // The first tap closes the whole board, so a round takes one answer; the next deal brings new
    // cells that are open again.
    for (const auto& c : m_vBoard)
        c->setTouchable(false);
    // Must be set before the content event is posted, which reads it.
    m_iLastTapped = pictureId;
    if (newest == 1) {
        setScore();
        postEventAnalyticsForContent(1);
        play(kRightSound);
        onAnswered(true, cell);
    } else {
        postEventAnalyticsForContent(0);
        play(kWrongSound);
        onAnswered(false, cell);
    }
}

void IV_GamePlayManager::setScore() {
    // The table is indexed by board size minus one: a right tap among five pictures takes entry 4.
    // The list still describes the tapped board, since only the next deal changes it.
    m_Score.award(kit::tableAt(m_Round.scores.points, static_cast<long>(m_vShownIds.size()) - 1));
}

void IV_GamePlayManager::dropFeedback() {
    if (eng::Sprite* f = m_pFeedback.get())
        f->removeFromParent(true);
    m_pFeedback = nullptr;
}

void IV_GamePlayManager::onAnswered(bool right, eng::Vec2 cell) {
    dropFeedback();
    // Right or wrong, the next deal brings a new picture; a missed one is not asked again but
    // stays among the old ones.
    ++m_iIntroduced;
    if (!right) {
        --m_iLives;
        // Of the first (starting lives) hearts, those still held stay white, the others dim.
        for (int i = 0; i < m_iStartLives; ++i)
            if (eng::Sprite* heart = m_Hearts.heart(static_cast<size_t>(i))) {
                if (i < m_iLives)
                    heart->setColor(eng::Color3B::WHITE);
                else
                    heart->setOpacity(kit::Hearts::kLostOpacity);
            }
        // With no life left, the end is still 0.3 + 0.3 + 0.1 seconds away, and the pause button
        // is locked for that stretch.
        if (m_iLives <= 0)
            m_pGameLayer->lockPauseButton();
    }
    auto feedback = eng::Sprite::create(kCellBackground);
    feedback->setColor(right ? kRightColour : kWrongColour);
    feedback->setScale(IV_GameObject::kScale, IV_GameObject::kScale * me_fScaleY);
    feedback->setPosition(cell);
    auto symbol = eng::Sprite::create(right ? kRightSymbol : kWrongSymbol);
    const eng::Size size = feedback->contentSize();
    symbol->setPosition(size.width / 2, size.height / 2);
    symbol->setScale(0);
    symbol->runAction(right ? eng::scaleTo(kFeedbackGrow, 1, me_fScaleY)
                            : eng::scaleTo(kFeedbackGrow, IV_GameObject::kScale, IV_GameObject::kScale * me_fScaleY));
    feedback->addChild(symbol, kSymbolZ);
    m_pFeedback = feedback.get();
    // At this z the tinted hexagon covers the tapped picture, whose own outline was hidden by the
    // tap.
    m_pGameLayer->addChild(feedback, kFeedbackZ);

    // Counted from the tap: shrinking starts at 0.3 seconds and takes 0.2, the board is removed at
    // 0.6, and the next one is dealt at 0.8. The second hold must stay longer than the shrinking,
    // or the sprites would vanish halfway.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kFeedbackHold),
                                          eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(kFeedbackHold), eng::call([this] { onAnsweredRemoveObjects(); })));
}

void IV_GamePlayManager::onAnsweredDisappearObjects() {
    for (const auto& cell : m_vBoard)
        cell->fadeOutObj();
    // Once the time bar is full the mark keeps its size until it is removed.
    if (eng::Sprite* f = m_pFeedback.get(); f && !m_TimeBar.full())
        f->runAction(eng::scaleTo(kFeedbackShrink, 0));
}

void IV_GamePlayManager::clearBoard() {
    for (const auto& cell : m_vBoard)
        cell->removeObjects();
    m_vBoard.clear();
}

void IV_GamePlayManager::onAnsweredRemoveObjects(bool) {
    clearBoard();
    dropFeedback();
    // The lone first picture and every answer both come through here; the lives alone decide
    // between another deal and the end. A used-up set is noticed only by the deal itself.
    if (m_iLives > 0)
        m_pGameLayer->runAction(eng::sequence(eng::delay(kNextBoard), eng::call([this] { ReloadLevel(); })));
    else
        m_pGameLayer->runAction(eng::sequence(eng::delay(kLastRemoval), eng::call([this] { onGameOver(); })));
}

void IV_GamePlayManager::onGameOver() {
    // A time-out and the loss of the last life can both lead here, and a used-up set calls begin()
    // as well. Whoever comes second is turned away, so the events and the end screen are not
    // repeated.
    if (!m_Ending.begin())
        return;
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- The clock and pausing ---------------------------------------------------------------------------------

std::vector<eng::Node*> IV_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& cell : m_vBoard) {
        nodes.push_back(cell->picture());
        nodes.push_back(cell->outline());
    }
    // The layer belongs in the list because the delayed deals, removals and endings run as its
    // actions; were it left out, the game would move on during a pause. The list is built anew for
    // each call since the cells change with every board.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void IV_GamePlayManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        // An ended game stays ended.
        if (gameState().getGameState() != GameStateOver)
            gameState().SetGameState(GameStateIdle);
        // Reached on every frame outside play, not just the first. Thawing is left to
        // resumeActions.
        m_Freezer.freeze(pausedNodes());
        return;
    }
    if (!m_bTimerRunning)
        return;
    const bool second = m_Clock.tick(dt);
    // The bar moves on every frame, while the count of seconds and the time-out check wait for a
    // completed second.
    m_TimeBar.advance(m_fGameTime);
    if (!second)
        return;
    ++m_iSeconds;
    setTimer();
}

void IV_GamePlayManager::setTimer() {
    m_TimeBar.warn(true, true);
    // m_bTimedOut keeps the bonus from being paid again if another second passes during the 0.12
    // seconds before the end. A game that has already ended gets no bonus either.
    if (!m_TimeBar.full() || m_bTimedOut || m_Ending.ended())
        return;
    // Time is up: the life bonus once, then the end.
    m_bTimedOut = true;
    // The amount is kept for the score event, and it is paid before onGameOver so that the
    // reported score includes it. The table is read by its length minus the lives left: with three
    // entries and two lives, that is entry 1.
    m_iLifeBonusAdded = kit::payLifeBonus(m_Round.scores.lifeBonus, m_iLives);
    m_pGameLayer->runAction(eng::sequence(eng::delay(kTimeOutEnd), eng::call([this] { onGameOver(); })));
}

void IV_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes());
}

void IV_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // If enterPlay did not bring the game into play, the nodes stay frozen and a later resume can
    // thaw them.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

// --- Analytics -----------------------------------------------------------------------------------------------

void IV_GamePlayManager::postEventAnalyticsForContent(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    // The id is that of the tapped picture, so after a wrong answer it names the old picture that
    // was taken for the new one.
    kit::post(
        E::EVENT_CONTENT_DIFFICULTY,
        {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, m_iLastTapped), kit::success(success == 1)});
}

void IV_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    // A game that failed to compose has only the default set id and no boards, so it reports
    // nothing.
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    // Success and failure send the same event and differ only in its last parameter. The time is
    // the number of seconds counted in play, without pauses.
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_LEVELS_PLAYED, m_iRounds),
                   kit::number(E::PARAM_SET_ID, m_Round.setId), kit::number(E::PARAM_TIME, m_iSeconds),
                   kit::number(E::PARAM_LIVES_SAVED, m_iLives), kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        // The bonus that was added: only a time-out adds one.
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                                        kit::number(E::PARAM_SCORE_LIFE_BONUS, m_iLifeBonusAdded),
                                        kit::number(E::PARAM_LEVELS_PLAYED, m_iRounds)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::imagevortex
