// Largest's play: composing the round, the options of each question, answers, points, lives, the clock and
// the end.

#include "games/number/largest/Largest_GamePlayManager.h"

#include "games/number/largest/Largest_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "progress/DataMapping.h"
#include "progress/StatsManager.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

#include <iterator>

namespace quibbet::largest {

namespace {

// Runs a round from composition to the final score. The constructor fills the question list, lives
// and time, from the player's read positions or, with two players, from the host's text; the frame
// tick then shows the first question and drives the time bar. An answer sets off a chain of
// delayed actions on the layer: the options fade out, are removed, and either the next question
// loads or the game ends. The question index, the lives and m_bAnsweredRight link these steps, so
// the order in which they change matters.
constexpr const char* kPopSound = "Sound/22172190_Cut1_Pop1_TileAppearance.mp3";
constexpr const char* kRightSound = "Sound/Succesful Touch4_RightAnswer_1.mp3";
constexpr const char* kWrongSound = "Sound/Wrong Answer_WrongAnswer_1.mp3";

constexpr float kPopStagger = 0.1f;
// Seconds from the tap. After a right answer the options start fading at 1.0 and are removed at
// 1.0 + 0.5 = 1.5; after a wrong one the right option is shown at 0.4, fading starts at 1.6 and
// removal comes at 2.1.
constexpr float kShowRightAfter = 0.4f, kClearAfterRight = 1.0f, kClearAfterWrong = 1.6f, kFadeOutTime = 0.5f;
constexpr float kEndAfter = 0.8f;

// The places of 3, 4 and 5 options before shuffling.
constexpr eng::Vec2 kPlaces3[] = {{190, 750}, {449, 750}, {320, 530}};
constexpr eng::Vec2 kPlaces4[] = {{320, 750}, {190, 530}, {449, 530}, {320, 310}};
constexpr eng::Vec2 kPlaces5[] = {{190, 750}, {449, 750}, {320, 530}, {193, 310}, {452, 310}};

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

} // namespace

// Composing must come before the hearts and the time bar, which are built from the lives and time
// it sets. If it fails, the question list stays empty, current() is null and loadData() does
// nothing.
Largest_GamePlayManager::Largest_GamePlayManager(Largest_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        composeData_Mul();
    else
        composeData();
    if (!composed())
        return;
    CreateLife();
    CreateTimerLabel();
}

Largest_GamePlayManager::~Largest_GamePlayManager() {
    m_pOptionObjects.clear(); // each option takes its menu off the layer
    // These nodes are held weakly, so one that has already been destroyed reads as null here and
    // is skipped.
    for (auto& w : m_vOwnNodes)
        if (eng::Node* n = w.get(); n && n->parent())
            n->removeFromParent(true);
}

// --- Composition -------------------------------------------------------------------------------------------

bool Largest_GamePlayManager::composeFrom(const Largest_Content& content, std::optional<Largest_Round> round,
                                          const std::string& failed) {
    // A game needs questions, a time to end on and a life to lose.
    if (round && (!(content.gameTime > 0) || content.lives < 1)) {
        round.reset();
        failComposition(kContentFile);
        return false;
    }
    if (!round) {
        failComposition(failed);
        return false;
    }
    // Nothing below can fail, so a refused round leaves these fields untouched. back() needs at
    // least one question, which holds because a round is built only from a segment with a playable
    // entry.
    m_vQuestions = std::move(round->questions);
    m_fTimeLeft = content.gameTime;
    m_iLives = content.lives;
    m_iTotalLives = m_iLives;
    m_iLifeBonusArray = content.lifeBonus;
    m_iCurrentLevel = m_vQuestions.back().level;
    return true;
}

void Largest_GamePlayManager::composeData() {
    std::string failed;
    m_Content = Largest_Content::load(&failed);
    if (!m_Content) {
        failComposition(failed);
        return;
    }
    // Kept as a member because updateData() moves these positions on as questions are shown. The
    // round takes its own copy, so composing ahead does not move the player's positions.
    m_ReadPositions = progress::ReadPositions::read(progress::Document::Largest, me_eiGame, {readFamily(*m_Content)});
    if (!m_Content->poolSizes.empty())
        eng::debugLog("\n m_iContentArray size = %lu\n", static_cast<unsigned long>(m_Content->poolSizes.size()));
    // `failed` is passed by reference, so a file name written while the round argument is being
    // made still reaches composeFrom().
    composeFrom(*m_Content, Largest_Round::fromReadPositions(*m_Content, m_iSegment, *m_ReadPositions, &failed),
                failed);
}

// If the host's text reads as a document, that round is played. Otherwise a random one is, and it
// goes back to the host only if the text was empty.
void Largest_GamePlayManager::composeData_Mul() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    std::string failed;
    m_Content = Largest_Content::load(&failed);
    if (!m_Content) {
        failComposition(failed);
        return;
    }
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(*m_Content, Largest_Round::fromDocument(*m_Content, *doc, &failed), failed);
        return;
    }
    // This player composes; a text that could not be read is not answered with a round of our own.
    std::optional<Largest_Round> round = Largest_Round::atRandom(*m_Content, m_iSegment, &failed);
    // Written out before the call below, which moves the round away.
    const std::string document = round ? round->document() : "";
    if (composeFrom(*m_Content, std::move(round), failed) && text.empty()) {
        me_estrCurrentMulData = document;
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

// Runs when a question appears, not when it is answered, so a game left halfway still counts the
// question on screen as read.
void Largest_GamePlayManager::updateData() {
    const Largest_Question* q = current();
    if (!m_ReadPositions || !q)
        return;
    m_iCurrentLevel = q->level;
    m_ReadPositions->advance(0, q->level);
    m_ReadPositions->save();
}

// --- The frame -------------------------------------------------------------------------------------------------

void Largest_GamePlayManager::CreateLife() {
    m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, me_lifeColor, kHeartZ);
}

void Largest_GamePlayManager::CreateTimerLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kLabelSize);
    m_vOwnNodes.emplace_back(m_Score.label());
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_vOwnNodes.emplace_back(m_TimeBar.bar());
    // The full duration stays here while m_fTimeLeft falls; their difference is the time used that
    // the progression event reports.
    m_fBarTime = m_fTimeLeft;
    m_bTimerRunning = true;
}

std::vector<eng::Node*> Largest_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& o : m_pOptionObjects)
        if (eng::Menu* m = o->menu())
            nodes.push_back(m);
    // The layer is included because the delayed steps of a question run as its actions and must
    // stop with the options.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

std::vector<eng::MenuItem*> Largest_GamePlayManager::buttons() const {
    std::vector<eng::MenuItem*> items;
    for (const auto& o : m_pOptionObjects)
        if (CMenuItemImage* b = o->button())
            items.push_back(b);
    return items;
}

// Outside the playing state each tick freezes the nodes again and stops the clock; resumeActions()
// is what starts it afterwards.
void Largest_GamePlayManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        m_Freezer.freeze(pausedNodes(), buttons());
        m_bTimerRunning = false;
        return;
    }
    if (m_bFirstUpdate) {
        m_bFirstUpdate = false;
        loadData();
    }
    if (!m_bTimerRunning)
        return;
    // The bar moves on every running frame, but the countdown and setTimer() wait for a frame on
    // which tick() returns true.
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(m_fBarTime);
    // The options close as soon as the bar is full, because the end itself comes later, through
    // setTimer() and its delay.
    if (m_TimeBar.full())
        disableOptions();
    if (m_iLives == 0) {
        m_pGameLayer->lockPauseButton();
    }
    if (!second)
        return;
    if (m_fTimeLeft > 0 || m_bAnsweredRight)
        m_fTimeLeft -= 1;
    setTimer();
}

// While the time is up or the lives are gone, every call queues another delayed OngameOver(), so
// that method has to cope with being reached more than once. The bar decides when time is up, not
// m_fTimeLeft.
void Largest_GamePlayManager::setTimer() {
    m_TimeBar.warn(true);
    if (m_TimeBar.full() || m_iLives == 0)
        m_pGameLayer->runAction(eng::sequence(eng::delay(kEndAfter), eng::call([this] { OngameOver(); })));
}

void Largest_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_bTimerRunning = false;
    m_Freezer.freeze(pausedNodes(), buttons());
}

void Largest_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // The state is read again after enterPlay(): unless it is now playing, the nodes stay frozen
    // and the clock stays stopped.
    if (gameState().getGameState() != GameStatePlaying)
        return;
    m_Freezer.thaw();
    m_bTimerRunning = true;
}

void Largest_GamePlayManager::disableOptions() {
    for (const auto& o : m_pOptionObjects)
        if (CMenuItemImage* b = o->button())
            b->setEnabled(false);
}

// --- A question ----------------------------------------------------------------------------------------------

const Largest_Question* Largest_GamePlayManager::current() const {
    // Null when no round was composed, since the list is then empty; callers test for it before
    // reading the question.
    return m_iQuestionIndex >= 0 && m_iQuestionIndex < static_cast<int>(m_vQuestions.size())
               ? &m_vQuestions[static_cast<size_t>(m_iQuestionIndex)]
               : nullptr;
}

// Appends to the list, so it must be empty beforehand. A count other than 3, 4 or 5 adds no
// places, and loadData() then makes no options. Shuffling the places means an option's index says
// nothing about where it stands on screen.
void Largest_GamePlayManager::createPositions(int count) {
    if (count == 3)
        m_vOptionPositions.insert(m_vOptionPositions.end(), std::begin(kPlaces3), std::end(kPlaces3));
    else if (count == 4)
        m_vOptionPositions.insert(m_vOptionPositions.end(), std::begin(kPlaces4), std::end(kPlaces4));
    else if (count == 5)
        m_vOptionPositions.insert(m_vOptionPositions.end(), std::begin(kPlaces5), std::end(kPlaces5));
    m_vOptionPositions = ShufflingClass::getInstance()->randomShuffle(m_vOptionPositions);
}

void Largest_GamePlayManager::loadData() {
    const Largest_Question* q = current();
    if (!q || !m_Content)
        return;
    const size_t n = q->texts.size();
    createPositions(static_cast<int>(n));
    for (size_t w = 0; w < n && w < m_vOptionPositions.size(); ++w) {
        const Largest_Face f = m_Content->face(q->texts[w]);
        // The tag w equals the option's index in m_pOptionObjects, because that list is empty when
        // loading starts. isLargest() looks options up by this tag.
        m_pOptionObjects.push_back(eng::make<Largest_GameObject>(m_pGameLayer, m_vOptionPositions[w], f.text, f.value,
                                                                 f.slices, f.filled, static_cast<int>(w), f.kind));
    }
    // Each option and its sound start 0.1 s after the one before, so four options appear at 0,
    // 0.1, 0.2 and 0.3 s.
    for (size_t i = 0; i < m_pOptionObjects.size(); ++i) {
        const float wait = kPopStagger * static_cast<float>(i);
        m_pGameLayer->runAction(eng::sequence(eng::delay(wait), eng::call([this] { gameSound(); })));
        m_pOptionObjects[i]->fadeInObj(true, wait);
    }
    if (!me_bIsMultiplayer)
        updateData();
}

void Largest_GamePlayManager::gameSound() {
    if (me_bSound)
        eng::audio::playEffect(kPopSound);
}

// Equal largest values all count as right: with 0.5, 0.25 and 0.5, tags 0 and 2 pass and tag 1
// fails. A tag outside the list is refused.
bool Largest_GamePlayManager::isLargest(int tag) const {
    if (tag < 0 || tag >= static_cast<int>(m_pOptionObjects.size()))
        return false;
    const float v = m_pOptionObjects[static_cast<size_t>(tag)]->value();
    for (const auto& o : m_pOptionObjects)
        if (o->value() > v)
            return false;
    return true;
}

// Handles both outcomes, going by m_bAnsweredRight, which must be set before the call. The buttons
// are disabled first so that a second tap cannot answer the same question again.
void Largest_GamePlayManager::AnsweredRight() {
    disableOptions();
    if (m_bAnsweredRight) {
        if (me_bSound)
            eng::audio::playEffect(kRightSound);
        postEventAnalyticsForContentDifficulty(1);
        SetScore(0);
    } else {
        if (me_bSound)
            eng::audio::playEffect(kWrongSound);
        postEventAnalyticsForContentDifficulty(0);
        m_iLives = std::max(0, m_iLives - 1);
        m_Hearts.show(m_iLives);
        m_pGameLayer->runAction(eng::sequence(eng::delay(kShowRightAfter), eng::call([this] { autoCorrect(); })));
    }
    m_pGameLayer->runAction(eng::sequence(eng::delay(m_bAnsweredRight ? kClearAfterRight : kClearAfterWrong),
                                          eng::call([this] { onAnsweredDisappearObjects(); }), eng::delay(kFadeOutTime),
                                          eng::call([this] { onAnsweredRemoveObjects(); })));
    // Comes after scoring and the difficulty event, which both read current(). From here current()
    // is the next question although the old options are still on screen. On the last question the
    // index stays, so that one is asked again: with 10 questions it stops at 9.
    if (m_iQuestionIndex < static_cast<int>(m_vQuestions.size()) - 1)
        ++m_iQuestionIndex;
}

void Largest_GamePlayManager::autoCorrect() {
    if (m_pOptionObjects.empty())
        return;
    // On a tie the later option wins: with 0.5, 0.25 and 0.5, best goes from 0 to 2.
    size_t best = 0;
    for (size_t i = 1; i < m_pOptionObjects.size(); ++i)
        if (!(m_pOptionObjects[i]->value() < m_pOptionObjects[best]->value()))
            best = i;
    m_pOptionObjects[best]->makeOptionGreen(m_pOptionObjects[best]->button());
}

// The argument is ignored; the points come from the question itself, or are 0 when there is none.
void Largest_GamePlayManager::SetScore(int) {
    // The answered question: the index has not moved on yet.
    const Largest_Question* q = current();
    m_Score.award(q ? q->points : 0);
}

void Largest_GamePlayManager::onAnsweredDisappearObjects() {
    for (size_t i = 0; i < m_pOptionObjects.size(); ++i)
        m_pOptionObjects[i]->fadeOutObject(kPopStagger * static_cast<float>(i));
}

void Largest_GamePlayManager::onAnsweredRemoveObjects() {
    m_pOptionObjects.clear(); // each option takes its menu off the layer
    // Must be emptied because createPositions() appends; leftover places would be shuffled in with
    // those of the next question.
    m_vOptionPositions.clear();
    // Tested before loading, so no new question appears once time or lives have run out. The
    // delayed call from setTimer() may arrive earlier or later than this one.
    if (m_TimeBar.full() || m_iLives == 0) {
        OngameOver();
        return;
    }
    if (m_Ending.ended())
        return;
    loadData();
    m_bAnsweredRight = false;
    EventManager::getInstance()->startTimer();
}

// No bonus without a life left or without any score. With 3 lives left the entry at index 2 is
// used.
int Largest_GamePlayManager::lifeBonus() const {
    // The first entry is the bonus for one life left.
    return m_iLives > 0 && me_eiCurrentScore > 0 ? kit::tableAt(m_iLifeBonusArray, m_iLives - 1) : 0;
}

// Reached both from setTimer() and from onAnsweredRemoveObjects(); a refusal by begin() keeps the
// bonus from being added and the events from being posted again.
void Largest_GamePlayManager::OngameOver() {
    if (!m_Ending.begin())
        return;
    const int s = me_eiCurrentScore;
    // Stored before the events go out, so the score event carries the total with the bonus.
    // lifeBonus() is called again there and depends only on the lives and on the score being above
    // zero.
    me_eiCurrentScore = s + lifeBonus();
    StatsManager::getInstance()->updateScoreForEachGame(s, me_eiCurrentScore);
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void Largest_GamePlayManager::postEventAnalyticsForContentDifficulty(int success) {
    const Largest_Question* q = current();
    if (me_bIsMultiplayer || !q)
        return;
    using E = EventBuilder;
    kit::post(
        E::EVENT_CONTENT_DIFFICULTY,
        {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, q->contentId), kit::success(success == 1)});
}

// Two-player games and rounds that failed to compose post nothing.
void Largest_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const Largest_Question* q = current();
    const int levels = m_iQuestionIndex + 1;
    const int group = q ? q->level : 0;
    // Whole seconds, with any fraction cut off: a full time of 60 with 42 left gives 18.
    const auto used = static_cast<long>(m_fBarTime - m_fTimeLeft);
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_LEVELS_PLAYED, levels), kit::number(E::PARAM_GROUP_ID, group),
                   kit::number(E::PARAM_TIME, used), kit::number(E::PARAM_LIVES_SAVED, m_iLives),
                   kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_SCORE, me_eiCurrentScore), kit::number(E::PARAM_SCORE_LIFE_BONUS, lifeBonus()),
                   kit::number(E::PARAM_LEVELS_PLAYED, levels)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::largest
