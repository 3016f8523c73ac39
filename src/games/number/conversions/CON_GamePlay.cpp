// Conversions' play: composing the rounds, the screen and the start of each round, the round clock, the end
// of a round and of the game, pause and resume, progress and events. The column and its drag are in
// CON_Column.cpp, a landed tile's judging and the explanation in CON_Judging.cpp.

#include "games/number/conversions/CON_GamePlay.h"

#include "games/number/conversions/CON_GameScene.h"
#include "games/number/conversions/CON_Look.h"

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
#include "engine/Platform.h"

#include <algorithm>

namespace quibbet::conversions {

using namespace look;

// --- Construction and composition --------------------------------------------------------------------------

CON_GamePlay::CON_GamePlay(CON_GameLayer* layer) : m_pGameLayer(layer) {
    // The score is a global that outlives this object, so each game starts by clearing it.
    me_eiCurrentScore = 0;
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    if (me_bIsMultiplayer)
        composeDataMultiPlayer();
    else
        composeData();
    // The screen comes after composing because the round counter prints m_iTotalRounds, which
    // takeTables sets. It is built even if composing failed; then no column is started.
    createConstantVariables();
    GenerateBaseImgs();
    if (composed())
        FirstStackCreation();
    m_strTapText = LanguageTranslator::getInstance()->getTranslatorStringWithTag("9_GamePlayText2");
}

CON_GamePlay::~CON_GamePlay() {
    // The layer holds the pictures and texts as its children, so dropping the tiles alone would
    // leave them on screen.
    for (const auto& tile : m_pStack)
        tile->removeFromLayer();
    m_pStack.clear();
}

// Splits the rounds into parallel lists: entry r of each one belongs to the same round, and
// m_iRoundIndex reads them all. A quantity becomes a pair with the label at 0 and the value at 1.
void CON_GamePlay::takeRounds(std::vector<CON_RoundData> rounds) {
    for (CON_RoundData& r : rounds) {
        m_vecRoundKeys.push_back(r.key);
        m_vecRoundTypes.push_back(r.type);
        m_vecContentIds.push_back(r.contentId);
        m_vecRoundScores.push_back({r.points[0], r.points[1]});
        std::vector<std::vector<std::string>> pairs;
        for (CON_Quantity& q : r.quantities)
            pairs.push_back({std::move(q.label), std::move(q.value)});
        m_vecRoundQuantities.push_back(std::move(pairs));
    }
    eng::debugLog("\n UID's Generated::%lu", static_cast<unsigned long>(m_vecContentIds.size()));
    eng::debugLog("Total Questions Array::%lu", static_cast<unsigned long>(m_vecRoundQuantities.size()));
    eng::debugLog("\n BonusArray::%lu", static_cast<unsigned long>(m_vecRoundScores.size()));
}

namespace {
// What the composers take from the content before they choose rounds.
void takeTables(CON_GamePlay& g, const CON_Content& c) {
    g.m_vecBonus = c.bonus;
    g.m_fAttemptTime = c.attemptTime;
    g.m_iTotalRounds = c.rounds;
    // The three unit lists share the type's index in the content, so they must be filled together
    // and in this order.
    for (const CON_Type& t : c.types) {
        g.m_vecUnits1.push_back(t.units1);
        g.m_vecUnits2.push_back(t.units2);
        g.m_vecCalculations.push_back(t.factors);
    }
}
} // namespace

// Each round's quantities come in a fresh random order, the first of them starting the column.
CON_Order CON_GamePlay::shuffleOrder() {
    // The returned function captures this object and must not outlive it. Label and value travel
    // as one pair, so shuffling cannot separate them.
    return [this](CON_RoundData& r) {
        std::vector<std::vector<std::string>> pairs;
        for (CON_Quantity& q : r.quantities)
            pairs.push_back({std::move(q.label), std::move(q.value)});
        // The old entries were emptied by the moves above and have to go before the shuffled ones
        // are added.
        r.quantities.clear();
        for (std::vector<std::string>& q : randomShuffleForConversion(pairs))
            r.quantities.push_back({std::move(q[0]), std::move(q[1])});
    };
}

// Loads the content, reads the progress on the way, then asks singlePlayerRounds for the rounds.
// Any failure goes to failComposition and leaves before takeRounds, so the round lists stay empty.
void CON_GamePlay::composeData() {
    std::string failed;
    std::optional<progress::ReadPositions> positions;
    // The progress and the host's copy of it are read once the game data has read, before the segments.
    m_Content = CON_Content::load(&failed, true, [&positions](const CON_Content& c) { positions = readProgress(c); });
    if (!m_Content || !positions) {
        failComposition(failed);
        return;
    }
    takeTables(*this, *m_Content);
    for (const CON_Type& t : m_Content->types)
        m_vecTotalQuestions.push_back(t.poolSizes);
    m_Progress = std::move(*positions);
    std::optional<std::vector<CON_RoundData>> rounds =
        singlePlayerRounds(*m_Content, m_iSegment, *m_Progress, shuffleOrder());
    if (!rounds || rounds->empty()) {
        // No result at all is put down to the game data, and an empty list of rounds to the
        // segment file.
        failComposition(rounds ? kSegmentFile : kGameDataFile);
        return;
    }
    takeRounds(std::move(*rounds));
}

// Tries the host's round document first and draws its own rounds when that is empty, unusable or
// yields nothing. Either way the rounds reach the game through takeRounds.
void CON_GamePlay::composeDataMultiPlayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    std::string failed, text;
    // The host's round is asked for once the game data has read, before the segments.
    m_Content =
        CON_Content::load(&failed, true, [host, &text](const CON_Content&) { text = host->getCurrentRoundGameData(); });
    if (!m_Content) {
        failComposition(failed);
        return;
    }
    takeTables(*this, *m_Content);
    std::optional<std::vector<CON_RoundData>> rounds;
    if (!text.empty() && !kit::RoundDocument::unusable(text))
        rounds = documentRounds(*m_Content, m_iSegment, text, shuffleOrder());
    if (rounds && !rounds->empty()) {
        takeRounds(std::move(*rounds));
        return;
    }
    // This player composes; a document that could not be used is answered with nothing of our own.
    CON_Draw draw;
    rounds = drawnRounds(*m_Content, m_iSegment, shuffleOrder(), draw);
    if (!rounds || rounds->empty()) {
        failComposition(rounds ? kSegmentFile : kGameDataFile);
        return;
    }
    takeRounds(std::move(*rounds));
    // The drawn rounds are published just when the host had no document; the same text is kept in
    // me_estrCurrentMulData.
    if (text.empty()) {
        me_estrCurrentMulData = roundDocument(draw);
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

// Shuffles row numbers instead of rows, as the shared shuffler is given integers here. An order of
// 2, 0, 1 over rows a, b, c returns c, a, b.
std::vector<std::vector<std::string>>
CON_GamePlay::randomShuffleForConversion(const std::vector<std::vector<std::string>>& list) {
    std::vector<int> order;
    for (size_t i = 0; i < list.size(); ++i)
        order.push_back(static_cast<int>(i));
    order = ShufflingClass::getInstance()->randomShuffle(order);
    std::vector<std::vector<std::string>> out;
    out.reserve(order.size());
    for (int i : order)
        out.push_back(list[static_cast<size_t>(i)]);
    return out;
}

// PostAnswerAnimation ends the game at this number. With three rounds composed it is 3, whatever
// total the counter shows.
int CON_GamePlay::lastRoundNumber() const {
    return std::min(kLastRound, static_cast<int>(m_vecRoundQuantities.size()));
}

bool CON_GamePlay::inLastRound() const {
    // The counter's total decides; a game composed of fewer than five rounds also ends at its own last.
    const int composedRounds = static_cast<int>(m_vecRoundQuantities.size());
    // With a total of 5 but three rounds composed, round 3 is already the last.
    return m_iRoundNumber == m_iTotalRounds || (composedRounds < kLastRound && m_iRoundNumber == composedRounds);
}

int CON_GamePlay::quantityCount() const {
    return static_cast<int>(m_vecRoundQuantities[static_cast<size_t>(m_iRoundIndex)].size());
}

// Neither index is checked: m_iRoundIndex must name a composed round, and i must be below
// quantityCount().
const std::vector<std::string>& CON_GamePlay::quantity(int i) const {
    return m_vecRoundQuantities[static_cast<size_t>(m_iRoundIndex)][static_cast<size_t>(i)];
}

// --- The screen and the start of a round -------------------------------------------------------------------

void CON_GamePlay::createConstantVariables() {
    auto bar = eng::Sprite::create("particle.png");
    bar->setPosition(kBarAt);
    bar->setScale(kBarScaleX, kBarScaleY * me_fScaleY);
    bar->setColor(me_eColorStartPagesPrim);
    // This plain pointer relies on the layer, which keeps the bar as its child. The bar's box
    // later decides where a drag may start and whether a released tile goes home.
    m_pBottomBar = bar.get();
    m_pGameLayer->addChild(bar, kBarZ, kBarTag);

    m_TimeBar.create(m_pGameLayer, kTimeBarZ);

    auto counter =
        eng::Label::create(decimal(m_iRoundNumber) + "/" + decimal(m_iTotalRounds), "fonts/RobotoCondensed-Bold.ttf",
                           kCounterSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    counter->setPosition(_SetPos);
    counter->setScaleY(me_fScaleY);
    counter->setColor(eng::Color3B::WHITE);
    m_pRoundLabel = counter.get();
    m_pGameLayer->addChild(counter, kCounterZ);

    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kCounterSize);
    m_Score.setTenthsInDouble(true);
}

// Lays out the slots as fully transparent sprites: they are not seen, but the drag code measures
// their bounding boxes. m_vSlots index, slot number and child tag are the same.
void CON_GamePlay::GenerateBaseImgs() {
    for (int i = 0; i < kSlotCount; ++i) {
        auto slot = eng::Sprite::create(kTile);
        slot->setOpacity(0);
        slot->setPosition(slotPosition(i));
        slot->setScale(kSlotScaleX, kSlotScaleY * me_fScaleY);
        slot->setColor(me_eColorStartPagesThrd);
        m_vSlots.push_back(slot.get());
        m_pGameLayer->addChild(slot, kSlotZ, i);
        // Both scales grow with the slot number: slot 3 gets 1.9 across and, at a vertical factor
        // of 1, 1.845 down.
        m_vecSlotScales.emplace_back(static_cast<float>(1.6 + 0.1 * i),
                                     static_cast<float>(1.8 * static_cast<double>(me_fScaleY) + 0.015 * i));
    }
}

void CON_GamePlay::FirstStackCreation() {
    // Quantity 0 starts the column by itself, so the first one the player has to place is number
    // 1.
    m_iNextQuantity = 1;
    m_vecPlacedValues.clear();
    const std::vector<std::string>& q = quantity(0);
    const double value = StrToDbl(q[1]);
    auto tile = eng::make<CON_GameObject>(m_pGameLayer, q[0], value, eng::Vec2{kFirstTileX, kFirstSlotY}, kTileScaleX,
                                          kTileScaleY, 0, me_eColorStartPagesPrim, kTile);
    m_pStack.push_back(tile);
    m_vecPlacedValues.push_back(value);
    tile->m_pSprite->runAction(eng::moveTo(kRise, slotPosition(0)));
    tile->m_pLabel->runAction(eng::moveTo(kRise, slotPosition(0)));
    // The wait equals the rise of the first tile, so the next quantity does not set out before the
    // column is in place.
    offer(kRise);
    if (!me_bIsMultiplayer)
        updateJsonForConversions();
}

// The next quantity comes after `after` seconds; a time-out before then cancels it.
void CON_GamePlay::offer(float after) {
    // The delay runs on the game layer, which pausedNodes includes, so a pause holds back the
    // offer as well.
    auto next = eng::sequence(eng::delay(after), eng::call([this] { OptionGenerate(); }));
    next->setTag(kOfferTag);
    m_pGameLayer->runAction(next);
}

// Brings the next waiting tile, or closes the round as solved when every quantity has been used.
void CON_GamePlay::OptionGenerate() {
    if (m_bTimedOut)
        return; // the round has ended meanwhile: nothing more is offered
    // One entry more than the column has tiles, for the slot the new tile may take: two tiles give
    // three entries, all filled until a drag opens a gap.
    m_vecSlotFilled.assign(m_pStack.size() + 1, true);
    m_ptHomePos = kHomePos;
    if (m_iNextQuantity >= quantityCount()) {
        postEventAnalyticsForContent(1);
        m_bRoundOver = true;
        m_iRoundsCompleted += 1;
        if (inLastRound())
            dimPauseButton();
        // The number is copied now, so the delayed call acts for this round and not for whatever
        // m_iRoundNumber holds by then.
        const int round = m_iRoundNumber;
        m_pGameLayer->runAction(
            eng::sequence(eng::delay(kCompleteEnd), eng::call([this, round] { PostAnswerAnimation(true, round); })));
        return;
    }
    remove(m_pNewTile);
    auto tile = eng::Sprite::create(kTile);
    tile->setPosition(320, kWaitingStartY);
    tile->setScale(kTileScaleX, kTileScaleY * me_fScaleY);
    auto text = eng::Label::create(quantity(m_iNextQuantity)[0], "fonts/Lato-Medium.ttf", kTileTextSize, {},
                                   eng::HAlign::Center, eng::VAlign::Center);
    // The text is a child of the tile, so its position is in the tile's own space and it follows
    // the drag without separate moves.
    text->setPosition(tile->contentSize().width * 0.5f, tile->contentSize().height * 0.5f);
    text->setScale(kTileTextScaleX, kTileTextScaleY * me_fScaleY);
    text->setColor(me_eColorStartPagesPrim);
    tile->addChild(text, kTileTextZ, kTileLabelTag);
    m_pNewTile = tile.get();
    m_pGameLayer->addChild(tile, kTileZ);
    // Touches open at the end of the rise, so a drag cannot compete with the move to the home
    // position.
    tile->runAction(eng::sequence(eng::moveTo(kRise, m_ptHomePos), eng::call([this] { EnableTouches(); })));
}

void CON_GamePlay::EnableTouches() {
    if (m_bTimedOut)
        return;
    // The clock is released together with the touches, so time runs while the player can act. A
    // timed-out round leaves both as they are.
    m_bTouchEnabled = true;
    m_bTimerHeld = false;
}

// Takes the pointer by reference to null the caller's own variable, so later null checks on
// m_pNewTile hold.
void CON_GamePlay::remove(eng::Sprite*& node) {
    if (!node)
        return;
    node->removeAllChildren(true);
    node->removeFromParent(true);
    node = nullptr;
}

void CON_GamePlay::dimPauseButton() { m_pGameLayer->lockPauseButton(); }

// Scales the distance from the top edge at 1136, not the height itself. At a factor of 0.5, 1036
// becomes 1086, and 1136 stays put.
float CON_GamePlay::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }
// --- The clock and the rounds ----------------------------------------------------------------------------------

void CON_GamePlay::OnUpdateFrame(float dt) {
    // This check comes before the one for play, so a held clock does not trigger pauseActions
    // while answers are being animated.
    if (m_bTimerHeld)
        return;
    if (!playing()) {
        pauseActions();
        return;
    }
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(m_fAttemptTime);
    // The bar advances every frame, but a full bar is noticed just on frames where the clock
    // reports a second.
    if (second) {
        m_iRoundSeconds += 1;
        m_iGameSeconds += 1;
        setTimer();
    }
}

void CON_GamePlay::setTimer() {
    if (!m_TimeBar.full())
        return;
    // The event is posted while m_iRoundIndex and m_iRoundSeconds still belong to the round that
    // ran out.
    postEventAnalyticsForContent(0);
    m_bTimedOut = true;
    if (inLastRound())
        dimPauseButton();
    AutoArrangeAfterTimeUp();
}

void CON_GamePlay::AutoArrangeAfterTimeUp() {
    // Touches, clock and drag are all shut off before anything moves, so the player cannot disturb
    // the closing column.
    m_bTouchEnabled = false;
    m_bTimerHeld = true;
    m_bTouchOnBar = false;
    // A quantity still on its way is not offered any more.
    m_pGameLayer->stopActionByTag(kOfferTag);
    for (size_t i = 0; i < m_pStack.size(); ++i) {
        CON_GameObject& t = *m_pStack[i];
        for (eng::Node* node :
             {static_cast<eng::Node*>(t.m_pSprite.get()), static_cast<eng::Node*>(t.m_pLabel.get())}) {
            // A time-out can come in the middle of a drag, with the column open or still moving,
            // so each tile is sent back to the slot of its own index.
            node->stopAllActions();
            node->runAction(eng::moveTo(kSortMove, slotPosition(static_cast<int>(i))));
        }
    }
    if (m_pNewTile) {
        // The waiting tile may be lifted and in mid-drag: it loses that look and drops kAwayDrop
        // below home. PostAnswerAnimation later slides it out from that same height.
        m_pNewTile->stopAllActions();
        m_pNewTile->runAction(eng::moveTo(kSortMove, {m_ptHomePos.x, m_ptHomePos.y - kAwayDrop}));
        m_pNewTile->setColor(eng::Color3B::WHITE);
        m_pNewTile->setScale(kTileScaleX, kTileScaleY * me_fScaleY);
        if (eng::Node* text = m_pNewTile->childByTag(kTileLabelTag))
            text->setColor(me_eColorStartPagesPrim);
    }
    const float y = static_cast<CON_GameLayer*>(m_pGameLayer)->topBar()->boundingBox().minY() - kBannerDrop;
    auto banner = eng::Sprite::create(kTile);
    banner->setPosition(320, y);
    banner->setScale(0);
    banner->setColor(kSettledWrongColour);
    m_pGameLayer->addChild(banner, kBannerZ, kBackdropTag);
    banner->runAction(eng::scaleTo(kBackdropGrow, m_pBottomBar->scaleX(), m_pBottomBar->scaleY() - 1.8f * me_fScaleY));
    auto text = eng::Label::create(LanguageTranslator::getInstance()->getTranslatorStringWithTag("9_GamePlayText1"),
                                   "fonts/Lato-Medium.ttf", kTimeUpSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    text->setPosition(320, y);
    text->setColor(eng::Color3B::WHITE);
    m_pGameLayer->addChild(text, kTimeUpTextZ, kTimeUpTextTag);
    // With this set, the answer animation also removes the time-up text.
    m_bRoundOver = true;
    const int round = m_iRoundNumber;
    const bool last = inLastRound();
    const std::string tap = m_strTapText;
    // After the last round the game goes straight to its ending; otherwise TapToContinue comes
    // first.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kTimeUpEnd), eng::call([this, round, last, tap] {
                                              if (last)
                                                  PostAnswerAnimation(true, round);
                                              else
                                                  TapToContinue(tap, kTimeUpOffset, m_ptHomePos);
                                          })));
}

// Leaves a round in one of three ways: it ends the game, slides a finished column off to the left,
// or drops the tiles one by one. The last two end in OnAnswered after a delay long enough for the
// motion.
void CON_GamePlay::PostAnswerAnimation(bool slideAway, int roundNumber) {
    if (roundNumber >= lastRoundNumber()) {
        // When begin() returns false, nothing is posted and the HUD is not told.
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
    // Several nodes may carry the same tag and removeChildByTag is asked for one at a time, hence
    // the inner loop.
    for (int tag : {kTapTag, kBackdropTag, kExplanationTag})
        while (m_pGameLayer->childByTag(tag))
            m_pGameLayer->removeChildByTag(tag, true);
    if (m_bRoundOver)
        while (m_pGameLayer->childByTag(kTimeUpTextTag))
            m_pGameLayer->removeChildByTag(kTimeUpTextTag, true);
    if (slideAway) {
        m_bRoundOver = false;
        for (const auto& tile : m_pStack) {
            // Moves still running would pull the tiles back toward their slots, so they are
            // stopped before the slide.
            tile->m_pSprite->stopAllActions();
            tile->m_pLabel->stopAllActions();
            tile->MoveObjectsLeft();
        }
        if (m_bTimedOut && m_pNewTile)
            m_pNewTile->runAction(eng::moveTo(kColumnMove, {kOffLeftX, m_ptHomePos.y - kAwayDrop}));
        m_pGameLayer->runAction(eng::sequence(eng::delay(kSlideAwayEnd), eng::call([this] { OnAnswered(); })));
        return;
    }
    for (size_t k = 0; k < m_vecCollapseOrder.size(); ++k) {
        const size_t j = static_cast<size_t>(m_vecCollapseOrder[k]);
        // An index beyond the column is skipped, but its k still counts in the delays of those
        // after it.
        if (j >= m_pStack.size())
            continue;
        m_pStack[j]->m_pSprite->runAction(
            eng::sequence(eng::delay(kCollapseGrowAfter), eng::scaleTo(kCollapseGrow, 1.5f, 1.5f * me_fScaleY)));
        // The falls are staggered by their place in the order: the first starts after 0.3 seconds,
        // the third after 0.5.
        m_pStack[j]->CollapseObjects(static_cast<float>(0.3 + 0.1 * static_cast<double>(k)));
    }
    // The wait outlasts the falls as long as each tile is listed once. With four tiles the last
    // fall starts at 0.6, takes 0.25 and ends at 0.85, before the call at 0.9.
    m_pGameLayer->runAction(
        eng::sequence(eng::delay(static_cast<float>(0.5 + 0.1 * static_cast<double>(m_pStack.size()))),
                      eng::call([this] { OnAnswered(); })));
    m_vecCollapseOrder.clear();
}

void CON_GamePlay::OnAnswered() { onAnsweredRemoveObjects(); }

// Clears the old round and starts the next. The round index must be raised before
// FirstStackCreation, which reads its quantities through it.
void CON_GamePlay::onAnsweredRemoveObjects() {
    m_bTimedOut = false;
    m_bStackResting = true;
    m_iRoundNumber += 1;
    m_pRoundLabel->setString(decimal(m_iRoundNumber) + "/" + decimal(m_iTotalRounds));
    // Tiles leave the layer before the list is cleared, because the list is how they are reached.
    for (const auto& tile : m_pStack)
        tile->removeFromLayer();
    m_pStack.clear();
    m_TimeBar.bar()->setVisible(true);
    m_TimeBar.setPercentage(0);
    m_iRoundSeconds = 0;
    m_iRoundIndex += 1;
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    FirstStackCreation();
}

void CON_GamePlay::ReloadLevel() {
    m_iRoundIndex += 1;
    m_iRoundSeconds = 0;
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // Past the last composed round there are no quantities to read, so no column is started.
    if (m_iRoundIndex < static_cast<int>(m_vecRoundQuantities.size()))
        FirstStackCreation();
}

// Gathers the nodes that carry actions of their own. The layer is among them because the delayed
// calls between steps run on it.
std::vector<eng::Node*> CON_GamePlay::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    if (m_pNewTile)
        nodes.push_back(m_pNewTile);
    for (const auto& tile : m_pStack) {
        nodes.push_back(tile->m_pLabel.get());
        nodes.push_back(tile->m_pSprite.get());
    }
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void CON_GamePlay::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes());
}

void CON_GamePlay::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // If play did not actually resume, the nodes stay frozen.
    if (!playing())
        return;
    m_Freezer.thaw();
}

// --- Progress and analytics --------------------------------------------------------------------------------------

void CON_GamePlay::updateJsonForConversions() {
    if (me_bIsMultiplayer || !m_Progress)
        return;
    // The level comes from the round key, while the type is the index stored by takeRounds. The
    // result is saved at once.
    const int level = splitKey(m_vecRoundKeys[static_cast<size_t>(m_iRoundIndex)]).second;
    m_Progress->advance(static_cast<size_t>(m_vecRoundTypes[static_cast<size_t>(m_iRoundIndex)]), level);
    m_Progress->save();
}

void CON_GamePlay::postEventAnalyticsForContent(int success) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const size_t r = static_cast<size_t>(m_iRoundIndex);
    // 1 means solved and 0 timed out; any other value posts the same event without a success
    // entry.
    if (success == 0 || success == 1)
        kit::post(E::EVENT_CONTENT_DIFFICULTY,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, m_vecContentIds[r]),
                   kit::text(E::PARAM_GROUP_ID, m_vecRoundKeys[r]), kit::number(E::PARAM_TIME, m_iRoundSeconds),
                   kit::success(success == 1)});
    else
        kit::post(E::EVENT_CONTENT_DIFFICULTY,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, m_vecContentIds[r]),
                   kit::text(E::PARAM_GROUP_ID, m_vecRoundKeys[r]), kit::number(E::PARAM_TIME, m_iRoundSeconds)});
}

void CON_GamePlay::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    // Success and failure share one event and differ in its last entry. Right attempts are the
    // rounds completed in OptionGenerate, so timed-out rounds do not count.
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_RIGHT_ATTEMPTS, m_iRoundsCompleted), kit::number(E::PARAM_TIME, m_iGameSeconds),
                   kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                   kit::number(E::PARAM_SCORE_TIME_BONUS, m_iTimeBonus)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::conversions
