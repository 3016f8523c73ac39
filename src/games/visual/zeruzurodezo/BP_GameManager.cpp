// Zeruz Urodezo's play: composing batches, the side view and the views from above, taps, points, lives,
// the clock and the end.

#include "games/visual/zeruzurodezo/BP_GameManager.h"

#include "games/visual/zeruzurodezo/BP_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "progress/ProgressDocuments.h"
#include "progress/StatsManager.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Json.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <algorithm>

namespace quibbet::zeruzurodezo {

namespace {

// Runs a game as a loop of timed steps on the layer: LoadLevel builds a question, a tap reaches
// onAnswering, and delayed calls then clear the screen and load the next one. The frame tick
// counts the clock beside this and once a second asks roundsOver whether to end the game or
// compose another batch. Both paths can start the end, so m_bGameOverCalled and m_Ending keep it
// from being started or carried out twice. The question on show is a copy, which lets a new batch
// replace the list beneath it.
constexpr const char* kBackgroundImage = "particle_big.png";
constexpr const char* kHolderImage = "particle_trans.png";
constexpr const char* kBarImage = "SideView.png";
constexpr const char* kEllipseImage = "ellipse_3.png";
constexpr const char* kRightImage = "Tick.png";
constexpr const char* kWrongImage = "Wrong_Tick copy.png";
constexpr const char* kRightSound = "Sound/Select 3_RightAttempt_1.mp3";
constexpr const char* kWrongSound = "Sound/Soft Error_WrongAttempt_1.mp3";
constexpr float kScoreSize = 42.624f;

constexpr eng::Color3B kBackgroundColour{238, 238, 238};
constexpr float kBackgroundY = 976, kBackgroundScaleX = 2, kBackgroundScaleY = 2.5f;
constexpr eng::Color3B kRightColour{113, 188, 107}, kWrongColour{255, 0, 0};

// The side view: it slides in from the right to the middle, 40 units a size step on a 520-unit bar.
constexpr float kSideY = 886.08f, kSideStartX = 700, kSideX = 320, kSideLeaveX = -280;
// Width is set by scaling the bar picture: size 3 gives 3 × 40 = 120 units, a horizontal scale of
// 120 / 520, about 0.23.
constexpr float kSideSlide = 0.3f, kBarSpring = 0.1f, kBarElastic = 0.3f, kUnitWidth = 40, kBarWidth = 520;
// The bars need 0.25 seconds to collapse, so the holder waits 0.27 before leaving. It is off the
// screen at 0.27 + 0.3 = 0.57 seconds, inside the 0.7 of kRemoveWait; a longer exit would be cut
// off by the removal.
constexpr float kCollapse = 0.25f, kLeaveWait = 0.27f, kLeave = 0.3f;

constexpr eng::Vec2 kPlaces[kViews] = {{180, 470}, {460, 470}, {180, 200}, {460, 200}};
// After an answer the views leave at 1.0 second and are removed at 1.0 + 0.7 = 1.7 seconds, when
// the next question loads.
constexpr float kTouchWait = 0.8f, kDisappearWait = 1.0f, kRemoveWait = 0.7f, kGameOverWait = 1.0f;

constexpr float kFeedbackY = 501, kEllipseScale = 0.8f;
constexpr int kEllipseZ = 10, kTickZ = 100;
constexpr float kTickStep = 0.2f, kRightHold = 0.6f, kWrongHold = 1.0f;
constexpr float kVibrateSeconds = 0.2f;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }
// How many read positions the local progress document holds, as stored.
size_t storedReadPositions() {
    const std::string text = eng::files::read(progress::documentPath(progress::Document::BlockPyramid)).value_or("");
    const json::Document doc(text, true);
    const json::Value content = doc.root()["BlockPyramidStats"]["BlockPyramidReadData"]["Content"];
    return content.isArray() ? content.size() : 0;
}

// Converts a distance from the top of a design 1136 units high into a height from the bottom,
// scaling the distance only: at scale 1, 501 becomes 635.
float fromTop(float a) { return 1136 - a * me_fScaleY; }

// Reads three entries without checking; loading has rejected shorter rows and clamped the values
// to 0 to 255.
eng::Color3B colourOf(const std::vector<int>& rgb) {
    return {static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2])};
}

} // namespace

BP_GameManager::BP_GameManager(BP_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    auto background = eng::Sprite::create(kBackgroundImage);
    background->setColor(kBackgroundColour);
    background->setScale(kBackgroundScaleX, kBackgroundScaleY * me_fScaleY);
    background->setPosition(320, fromTop(kBackgroundY));
    m_pBackground = background.get();
    m_pGameLayer->addChild(background, 0);

    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    m_iQuestionIndex = 0;
    if (me_bIsMultiplayer)
        composeData_Mul();
    else
        composeData();
    // When composing fails only the background is up. The steps below need the lives, questions
    // and game time that composing fills in, and the clock is started last, once a question is on
    // screen.
    if (!composed())
        return;
    CreateLife();
    LoadLevel();
    CreateTimerLabel();
}

BP_GameManager::~BP_GameManager() {
    m_vOptions.clear(); // each view takes its menu off the layer
    // A sprite may not have been built, or may already be off the layer, so both are tested before
    // removal.
    for (eng::Sprite* s : {m_pBackground.get(), m_pSideView.get(), m_pFeedbackEllipse.get(), m_pFeedbackTick.get()})
        if (s && s->parent())
            s->removeFromParent(true);
}

// --- Composition -------------------------------------------------------------------------------------------

bool BP_GameManager::loadContent() {
    // roundsOver composes again in the middle of play, and this early return is what stops that
    // from refilling m_iLives.
    if (m_Content)
        return true;
    std::string failed;
    m_Content = BP_Content::load(&failed);
    if (!m_Content) {
        failComposition(failed);
        return false;
    }
    // Lives, hearts and time come with the first batch; later batches leave them alone.
    m_iLives = m_Content->lives;
    m_iTotalLives = m_iLives;
    m_iGameTime = m_Content->gameTime;
    return true;
}

// Every composition starts from the colour table as the file lists it; each question then shuffles it.
void BP_GameManager::takeColourTable() {
    m_vColourCodes = m_Content->colourCodes;
    m_vLifeBonus = m_Content->lifeBonus;
}

// Resets the index to 0 even while the old batch's last question is still showing. The step after
// its answer then raises the index to 1.
void BP_GameManager::takeBatch(BP_Batch batch) {
    m_iSetIndex = batch.setPosition;
    m_vQuestions = std::move(batch.questions);
    m_iQuestionIndex = 0;
}

void BP_GameManager::composeData() {
    if (!loadContent())
        return;
    takeColourTable();
    BP_Content::print(m_Content->contentText);
    if (const size_t stored = storedReadPositions())
        eng::debugLog("\n m_iMissingOptionsArray %lu\n", static_cast<unsigned long>(stored));
    // The positions are read afresh for each batch, after updateData has saved those of the
    // questions shown so far.
    m_ReadPositions =
        progress::ReadPositions::read(progress::Document::BlockPyramid, me_eiGame, {readFamily(*m_Content)});
    BP_Content::print(m_Content->stackSizesText);
    BP_Content::print(m_Content->setsText);
    takeBatch(BP_Batch::fromReadPositions(*m_Content, *m_ReadPositions));
}

void BP_GameManager::composeData_Mul() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    if (!loadContent())
        return;
    takeColourTable();
    for (const std::string* text : {&m_Content->contentText, &m_Content->stackSizesText, &m_Content->setsText})
        BP_Content::print(*text);
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        takeBatch(BP_Batch::fromDocument(*m_Content, *doc));
        return;
    }
    // This player composes; a text that could not be read is not answered with a round of our own.
    BP_Batch batch = BP_Batch::atRandom(*m_Content);
    if (text.empty()) {
        // The document must be taken here, before the batch is moved from below.
        me_estrCurrentMulData = batch.document();
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
    takeBatch(std::move(batch));
}

// Called once for each question shown, as soon as it is built and not when it is answered, so a
// question left unanswered still counts as read. Without read positions, as after composeData_Mul,
// it does nothing.
void BP_GameManager::updateData() {
    if (!m_ReadPositions)
        return;
    // Reaching the end of a pool here starts it again without counting a pass.
    m_ReadPositions->advanceWithoutPass(0, m_ShownQuestion.level);
    m_ReadPositions->save();
}

// --- The frame -------------------------------------------------------------------------------------------------

void BP_GameManager::CreateTimerLabel() {
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    // The countdown starts from the loaded game time, so this must run after composition. Setting
    // m_bTimerRunning is what lets OnUpdateFrame begin counting.
    m_fTimeLeft = static_cast<float>(m_iGameTime);
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_bTimerRunning = true;
}

void BP_GameManager::CreateLife() { m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, me_lifeColor, kHeartZ); }

std::vector<eng::Node*> BP_GameManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& view : m_vOptions) {
        if (eng::Menu* menu = view->m_pMenu.get())
            nodes.push_back(menu);
        nodes.push_back(view->m_pButton);
        for (eng::Sprite* layer : view->m_vLayers)
            nodes.push_back(layer);
    }
    if (eng::Sprite* s = m_pFeedbackEllipse.get())
        nodes.push_back(s);
    if (eng::Sprite* s = m_pSideView.get())
        nodes.push_back(s);
    // The layer itself runs the waits for touches, for clearing an answer and for the end of the
    // game, so it has to be frozen along with the sprites.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

std::vector<eng::MenuItem*> BP_GameManager::buttons() const {
    std::vector<eng::MenuItem*> items;
    for (const auto& view : m_vOptions)
        items.push_back(view->m_pButton);
    return items;
}

// While play is not on, each frame freezes and leaves, so neither the bar nor the clock moves;
// thawing is left to resumeActions. In play the bar moves every frame, but the time left drops
// only when the clock reports a second.
void BP_GameManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        m_Freezer.freeze(pausedNodes(), buttons());
        return;
    }
    if (m_iLives == 0)
        m_pGameLayer->lockPauseButton();
    // roundsOver clears this flag when the game is over, which also ends the calls to setTimer.
    if (!m_bTimerRunning)
        return;
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(static_cast<float>(m_iGameTime));
    if (!second)
        return;
    m_fTimeLeft = std::max(0.0f, m_fTimeLeft - 1);
    setTimer();
}

// Runs once a second. Besides noticing that time is up, its call to roundsOver is how the next
// batch gets composed while the last question is still waiting for an answer.
void BP_GameManager::setTimer() {
    m_TimeBar.warn(true);
    roundsOver();
}

void BP_GameManager::pauseActions() {
    // With the state changed, OnUpdateFrame also stops counting, so the clock and the actions halt
    // together.
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes(), buttons());
}

void BP_GameManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // Entering play may not lead to the playing state, and in that case everything stays frozen.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

// --- A question -------------------------------------------------------------------------------------------------

void BP_GameManager::LoadLevel() {
    // Builds one question from a single shuffle of the colour table, so the side view and the four
    // views from above agree on what each id looks like. Taps are turned on later by
    // delayForOptionTouch. An index beyond the batch wraps to its first question.
    eng::debugLog("\n LOAD LEVEL ");
    m_vOptions.clear();
    if (m_vQuestions.empty())
        return;
    if (m_iQuestionIndex < 0 || m_iQuestionIndex >= static_cast<int>(m_vQuestions.size()))
        m_iQuestionIndex = 0;
    // A copy and not a reference: roundsOver may replace m_vQuestions while this question is on
    // show, and its points, level and content id are still needed afterwards.
    m_ShownQuestion = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    // Must come before the ids are looked up and happen once a question. The right view uses the
    // ids 1 to n each time, so it is the shuffle that varies its colours.
    if (!m_vColourCodes.empty())
        m_vColourCodes = ShufflingClass::getInstance()->randomShuffle(m_vColourCodes);

    const BP_Question& q = m_ShownQuestion;
    std::array<std::vector<eng::Color3B>, kViews> colours;
    for (int i = 0; i < kViews; ++i)
        for (int id : q.colourIds[static_cast<size_t>(i)])
            colours[static_cast<size_t>(i)].push_back(colourOf(m_vColourCodes[static_cast<size_t>(id - 1)]));

    // The places are shuffled and the views are not: view 0 is the right one in every question,
    // and taking the first shuffled place puts it in a random corner.
    createPositions(kViews);
    eng::debugLog("\n CREATING QUESTION ");
    createQuestion(q.stackSizes, colours[0]);
    eng::debugLog("\n CREATING ANSWER ");
    for (int i = 0; i < kViews; ++i) {
        auto view = eng::make<BP_GameObject>(m_pGameLayer);
        if (i == 0)
            view->createAnswer(q.stackSizes, colours[0], m_vOptionPositions[0], 0);
        else
            view->creatOptions(q.stackSizes, colours[static_cast<size_t>(i)],
                               m_vOptionPositions[static_cast<size_t>(i)], i);
        // Borrowed from m_vOptions, which owns the views, so it is set to null when they are
        // cleared. After the loop it is the last view built.
        m_pCurrentObject = view.get();
        m_vOptions.push_back(std::move(view));
    }
    // Touches open at 0.8 seconds, well after the side view's slide of 0.3 has ended.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kTouchWait), eng::call([this] { delayForOptionTouch(); })));
    if (!me_bIsMultiplayer)
        updateData();
}

void BP_GameManager::createPositions(int count) {
    std::vector<eng::Vec2> places(std::begin(kPlaces), std::begin(kPlaces) + std::clamp(count, 0, kViews));
    m_vOptionPositions = ShufflingClass::getInstance()->randomShuffle(places);
}

// Stacks the bars from the last size, at the bottom, up to size 0 at the top, with colours matched
// by the same index. The bars are children of the holder, so one move slides the whole pyramid.
void BP_GameManager::createQuestion(const std::vector<int>& sizes, const std::vector<eng::Color3B>& colours) {
    auto holder = eng::Sprite::create(kHolderImage);
    holder->setPosition(kSideStartX, kSideY);
    m_pSideView = holder.get();
    m_pGameLayer->addChild(holder);
    m_vSideBars.clear();
    const eng::Size box = holder->contentSize();
    const float n = static_cast<float>(sizes.size());
    // Bars get flatter as the stacks increase: 3 stacks give 46.5 / 60 = 0.775 of full height, 4
    // give 42 / 60 = 0.7. The factor stays above zero up to 13 stacks.
    const float f = (60 - 4.5f * n) / 60;
    float y = -box.height / 1.7f;
    // The test comes before the decrement, so the unsigned j runs from size − 1 down to 0 and the
    // loop ends without using a wrapped index.
    for (size_t j = sizes.size(); j-- > 0;) {
        const int s = sizes[j];
        eng::debugLog("\n _size = %d\n", s);
        // Skipping before y is raised means that a missing bar leaves no gap.
        if (s < 1)
            continue;
        auto bar = eng::Sprite::create(kBarImage);
        bar->setColor(j < colours.size() ? colours[j] : eng::Color3B::WHITE);
        bar->setTag(static_cast<int>(j));
        bar->setScale(0);
        y += bar->contentSize().height * f * me_fScaleY;
        bar->setPosition(box.width / 2, y);
        bar->runAction(eng::easeElasticOut(
            eng::scaleTo(kBarSpring, static_cast<float>(s) * kUnitWidth / kBarWidth, f * me_fScaleY), kBarElastic));
        // Bars are stored from the bottom up, and onAnsweredDisappearObjects relies on the first
        // being the lowest.
        m_vSideBars.push_back(bar.get());
        holder->addChild(bar, static_cast<int>(j));
    }
    holder->runAction(eng::moveTo(kSideSlide, {kSideX, kSideY}));
}

void BP_GameManager::delayForOptionTouch() {
    for (const auto& view : m_vOptions)
        view->SetEnableObj(true);
}

// Takes the one answer a question gets. Taps are shut off first, so a second touch during the
// feedback cannot score or cost a life again, and an answer arriving once the end has begun is
// ignored.
void BP_GameManager::onAnswering(bool right) {
    if (m_Ending.ended() || m_bGameOverCalled)
        return;
    for (const auto& view : m_vOptions)
        view->SetEnableObj(false);
    if (right) {
        eng::debugLog("\n ANSWER IS RIGHT ");
        onYesNoButton(true);
    } else {
        onYesNoButton(false);
        // Index 0 is the right view, so a wrong answer leaves it bright as the solution.
        for (const auto& view : m_vOptions)
            if (view->m_iOptionIndex != 0)
                view->dim(BP_GameObject::kDimmed);
    }
    m_pGameLayer->runAction(eng::sequence(eng::delay(kDisappearWait),
                                          eng::call([this] { onAnsweredDisappearObjects(); }), eng::delay(kRemoveWait),
                                          eng::call([this] { onAnsweredRemoveObjects(); })));
}

void BP_GameManager::vibrateOnWrong() const {
    if (eng::settings::getBool("vibrate"))
        eng::device::vibrate(kVibrateSeconds);
}

void BP_GameManager::onYesNoButton(bool right) {
    // Takes off any mark still showing before the pointers to it are overwritten below.
    remove();
    const char* image = right ? kRightImage : kWrongImage;
    const eng::Color3B colour = right ? kRightColour : kWrongColour;
    if (right) {
        if (me_bSound)
            eng::audio::playEffect(kRightSound);
        postEventAnalyticsForContentDifficulty(1);
        SetScore();
    } else {
        if (me_bSound)
            eng::audio::playEffect(kWrongSound);
        postEventAnalyticsForContentDifficulty(0);
        vibrateOnWrong();
        m_iLives = std::max(0, m_iLives - 1);
        m_Hearts.show(m_iLives);
    }
    // Comes after the life is taken, so that losing the last one stops the clock and schedules the
    // end at once.
    roundsOver();

    const eng::Vec2 at{320, fromTop(kFeedbackY)};
    auto ellipse = eng::Sprite::create(kEllipseImage);
    ellipse->setPosition(at);
    ellipse->setScale(kEllipseScale, kEllipseScale * me_fScaleY);
    ellipse->setColor(colour);
    m_pFeedbackEllipse = ellipse.get();
    m_pGameLayer->addChild(ellipse, kEllipseZ);
    auto tick = eng::Sprite::create(image);
    tick->setPosition(at);
    tick->setScale(0);
    m_pFeedbackTick = tick.get();
    m_pGameLayer->addChild(tick, kTickZ);
    auto done = eng::call([this] { remove(); });
    if (right)
        tick->runAction(eng::sequence(eng::scaleTo(kTickStep, 1), eng::scaleTo(kTickStep, 0.7f),
                                      eng::scaleTo(kTickStep, 0.9f), eng::delay(kRightHold), done));
    else
        tick->runAction(eng::sequence(eng::scaleTo(kTickStep, 0.9f), eng::delay(kWrongHold), done));
}

void BP_GameManager::SetScore() { m_Score.award(m_ShownQuestion.points); }

// Decides between ending and refilling, and may be called many times for one question. The end is
// scheduled once, behind m_bGameOverCalled, with a second's wait so that the last feedback is
// seen.
void BP_GameManager::roundsOver() {
    if (m_iLives == 0 || timeIsUp()) {
        eng::debugLog("\n GAME OVER");
        m_bTimerRunning = false;
        if (m_bGameOverCalled)
            return;
        m_bGameOverCalled = true;
        m_pGameLayer->runAction(eng::sequence(eng::delay(kGameOverWait), eng::call([this] { GameOverDelay(); })));
        return;
    }
    // The last question of the batch is on screen: the next batch is composed under it. The question keeps
    // what it was built with, and play goes on at the new batch's second question.
    if (!m_vQuestions.empty() && m_iQuestionIndex == static_cast<int>(m_vQuestions.size()) - 1)
        composeData();
}

// Can be called repeatedly, since a sprite already off the layer has no parent and is passed over.
// It runs both before a new mark is built and at the end of the mark's own animation.
void BP_GameManager::remove() {
    for (eng::Sprite* s : {m_pFeedbackTick.get(), m_pFeedbackEllipse.get()})
        if (s && s->parent())
            s->removeFromParent(true);
}

void BP_GameManager::onAnsweredDisappearObjects() {
    if (m_pCurrentObject)
        m_pCurrentObject->exitAnimations();
    if (!m_vSideBars.empty()) {
        // Every other bar slides onto the lowest one, which stays where it is, before the holder
        // carries them off.
        const eng::Vec2 bottom = m_vSideBars.front()->position();
        for (size_t i = 1; i < m_vSideBars.size(); ++i)
            m_vSideBars[i]->runAction(eng::moveTo(kCollapse, bottom));
    }
    if (eng::Sprite* holder = m_pSideView.get())
        holder->runAction(eng::sequence(eng::delay(kLeaveWait), eng::moveTo(kLeave, {kSideLeaveX, kSideY})));
}

void BP_GameManager::onAnsweredRemoveObjects() {
    m_vOptions.clear(); // each view takes its menu off the layer
    m_pCurrentObject = nullptr;
    m_vSideBars.clear();
    if (eng::Sprite* holder = m_pSideView.get())
        holder->removeFromParent(true);
    // With no lives left the end does not wait for the scheduled call; whichever comes first
    // carries it out.
    if (m_iLives == 0) {
        eng::debugLog("\n GAME OVER");
        GameOverDelay();
        return;
    }
    // Time may have run out during the feedback. The end is already scheduled then, and no new
    // question may appear under it.
    if (m_bGameOverCalled)
        return;
    ++m_iQuestionIndex;
    LoadLevel();
    EventManager::getInstance()->startTimer();
}

void BP_GameManager::GameOverDelay() {
    // Losing the last life leads here twice, from the wait in roundsOver after 1.0 second and from
    // onAnsweredRemoveObjects after 1.7. Only the first may add the bonus and post the results.
    if (!m_Ending.begin())
        return;
    // Two lives left pay entry 1 of the table, and a score of zero earns no bonus. It is added
    // before the statistics and events, so both report the total with the bonus included.
    if (m_iLives >= 1 && me_eiCurrentScore >= 1)
        me_eiCurrentScore += kit::tableAt(m_vLifeBonus, m_iLives - 1);
    StatsManager::getInstance()->updateScoreForEachGame(m_Score.lastPoints(), me_eiCurrentScore);
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void BP_GameManager::postEventAnalyticsForContentDifficulty(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, m_ShownQuestion.contentId),
               kit::success(success == 1)});
}

void BP_GameManager::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    // Read "worst first": with one life left the first entry.
    const int bonus = m_iLives != 0 && me_eiCurrentScore >= 1 ? kit::tableAt(m_vLifeBonus, m_iLives - 1) : 0;
    // The time left drops in whole seconds, so a 90-second game with 30 left reports 60.
    const auto played = static_cast<int64_t>(static_cast<float>(m_iGameTime) - m_fTimeLeft);
    const int levelsPlayed = m_iQuestionIndex + 1;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_LEVELS_PLAYED, levelsPlayed),
                   kit::number(E::PARAM_GROUP_ID, m_ShownQuestion.level), kit::number(E::PARAM_SET_ID, m_iSetIndex),
                   kit::number(E::PARAM_TIME, played), kit::number(E::PARAM_LIVES_SAVED, m_iLives),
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

} // namespace quibbet::zeruzurodezo
