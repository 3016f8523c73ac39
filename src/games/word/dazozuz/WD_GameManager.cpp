// DazoZuz's play: composing the game, the question cycle, touches, the answer, the clock and the end.

#include "games/word/dazozuz/WD_GameManager.h"

#include "games/word/dazozuz/WD_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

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
#include "engine/Settings.h"

#include <cctype>

namespace quibbet::dazozuz {

namespace {

// Runs a game as a cycle of timed steps: a round is composed into parallel vectors, one entry per
// question, and m_iQuestionIndex walks through them. loadData splits a question's words, a delayed
// call builds the buttons, a touch leads to Answered, and further delayed calls fade and remove
// the buttons and load again. Two gates hold touches back between questions: m_bButtonsReady and
// the stored enable setting. The steps run as actions on the game layer, so freezing the layer
// holds the cycle, while OnUpdateFrame drives the clock and asks for the end.
constexpr const char* kTypeFont = "fonts/Lato-Bold.ttf";
constexpr const char* kWordFont = "fonts/Lato-Regular.ttf";
constexpr const char* kRightSound = "Sound/Friendly Confirm Button_RightAttempt_1.mp3";
constexpr const char* kWrongSound = "Sound/Soft Error_WrongAttempt_1.mp3";
constexpr const char* kEnableKey = "enableGamePlay";
constexpr float kTypeSize = 24.64f, kWordSize = 44, kScoreSize = 42.624f;
constexpr eng::Vec2 kBandAt{320, 930}, kTypeAt{320, 728}, kWordAt{320, 910};
constexpr float kBandScaleX = 10, kBandScaleY = 4;
constexpr eng::Color3B kTypeColour{118, 118, 118};
constexpr float kFirstSlotY = 602.08f, kSlotStep = 130;
constexpr int kBandZ = -1, kTypeZ = 1, kWordZ = 4, kTimeBarZ = 1, kScoreZ = 2, kBurstZ = 1, kHeartZ = 200;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The instruction of the first question names antonyms only for an "A"; a later change of type names synonyms
// only for an "S". The two differ for any other letter, which asks an antonym.
const char* firstTypeText(const std::string& type) { return type == "A" ? "ANTONYM" : "SYNONYM"; }
const char* typeText(const std::string& type) { return type == "S" ? "SYNONYM" : "ANTONYM"; }

void play(const char* sound) {
    if (me_bSound)
        eng::audio::playEffect(sound);
}

} // namespace

// The segment has to be known before composing, because both composers choose questions by it.
// When composing fails the constructor stops, leaving no hearts, question, time bar or score.
WD_GameManager::WD_GameManager(WD_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();

    auto band = eng::Sprite::create("particle.png");
    band->setPosition(kBandAt);
    band->setScale(kBandScaleX, kBandScaleY);
    m_pQuestionBand = band.get();
    m_pGameLayer->addChild(band, kBandZ);

    auto type = eng::Label::create("", kTypeFont, kTypeSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    type->setPosition(kTypeAt);
    type->setScaleY(me_fScaleY);
    type->setColor(kTypeColour);
    m_pTypeLabel = type.get();
    m_pGameLayer->addChild(type, kTypeZ);

    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    if (me_bIsMultiplayer)
        composeData_Mul();
    else
        composeData();
    if (!composed())
        return;
    CreateLife();
    LoadInitialLevel();
    CreateTimerLabel();
}

WD_GameManager::~WD_GameManager() {
    // The button sprites are removed from the scene before the objects that point to them are
    // released.
    for (const auto& b : m_vButtons)
        b->removeSprites();
    m_vButtons.clear();
}

// Scales the distance from the top edge at 1136, which itself stays put. With a scale of 0.9, y
// 636 is 500 below the top, becomes 450 below it, and so gives 686.
float WD_GameManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

// --- Composition -------------------------------------------------------------------------------------------

bool WD_GameManager::composeFrom(const WD_Content& content, const std::optional<WD_Round>& round) {
    if (!round) {
        // Either the segment has no question list or a question names a pool that is not there.
        const char* file = kSegmentFile;
        for (const WD_Question& q : content.questions(m_iSegment))
            if (!content.pool(q)) {
                file = q.synonym() ? kSynonymFile : kAntonymFile;
                break;
            }
        failComposition(file);
        return false;
    }
    // Each pick is checked before a member is filled, so a round with one bad item leaves the
    // question vectors untouched instead of half built.
    for (const WD_Pick& pick : round->picks)
        if (!content.pool(pick.question)->at(static_cast<size_t>(pick.position)).usable()) {
            failComposition(pick.question.synonym() ? kSynonymFile : kAntonymFile);
            return false;
        }
    if (content.gameTime < 0) {
        failComposition(kScoreFile); // a bar that runs backwards would never end the game
        return false;
    }
    // A game time of 0 is accepted here; OnUpdateFrame then shows the bar as full at once.
    m_iLives = content.lives;
    m_iHearts = m_iLives;
    m_fGameTime = content.gameTime;
    m_vLifeBonus = content.lifeBonus;
    m_fTimeLeft = m_fGameTime;
    m_iSegment = round->segment;
    // These vectors grow together, one entry per pick, and later code reads them with the same
    // index. Adding to one without the others would pair a question with the wrong level, id or
    // points.
    for (const WD_Pick& pick : round->picks) {
        const WD_Item& item = content.pool(pick.question)->at(static_cast<size_t>(pick.position));
        m_vQuestionTypes.push_back(pick.question.type);
        m_iDifficultyArray.push_back(pick.question.level);
        m_iCurrentLevel = pick.question.level;
        m_vContentId.push_back(item.id);
        m_vQuestionWords.push_back(item.words);
        m_vQuestionPoints.push_back(content.points(pick.question));
    }
    return true;
}

void WD_GameManager::composeData() {
    std::string failed;
    // The one-player game reads its segments right after the scores, before the pools.
    std::optional<WD_Content> content = WD_Content::load(&failed, true, true);
    if (!content) {
        failComposition(failed);
        return;
    }
    // The read positions are kept as a member because updateData moves them on during play, one
    // question at a time.
    m_ReadPositions = progress::ReadPositions::read(progress::Document::DazoZuz, me_eiGame, readFamilies(*content));
    composeFrom(*content, WD_Round::fromReadPositions(*content, m_iSegment, *m_ReadPositions));
}

void WD_GameManager::composeData_Mul() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    std::string failed;
    std::optional<WD_Content> content = WD_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    // A round document that reads wins over composing: its picks are used, and nothing is sent
    // back to the host.
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(*content, WD_Round::fromDocument(*content, *doc, m_iSegment));
        return;
    }
    // This player composes; a text from the host that could not be read is not answered with our own round.
    std::optional<WD_Round> round = WD_Round::atRandom(*content, m_iSegment);
    // The round is checked by composeFrom first, so one that cannot be played here is not passed
    // on to the other player.
    if (composeFrom(*content, round) && text.empty()) {
        me_estrCurrentMulData = round->document();
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

// Moves on the read position of the current question's family and level, and saves at once.
// Without read positions, as in a two-player game, it does nothing. A type other than "S" or "A"
// moves no position, though the save still takes place.
void WD_GameManager::updateData() {
    if (!m_ReadPositions)
        return;
    const size_t q = static_cast<size_t>(m_iQuestionIndex);
    m_iCurrentLevel = m_iDifficultyArray[q];
    if (m_vQuestionTypes[q] == "S")
        m_ReadPositions->advance(kSynonyms, m_iCurrentLevel);
    else if (m_vQuestionTypes[q] == "A")
        m_ReadPositions->advance(kAntonyms, m_iCurrentLevel);
    m_ReadPositions->save();
}

// --- The question cycle ------------------------------------------------------------------------------------

void WD_GameManager::CreateLife() { m_Hearts.create(m_pGameLayer, m_iLives, kMaxHearts, me_lifeColor, kHeartZ); }

void WD_GameManager::changeLifecolor() { m_Hearts.show(m_iLives); }

void WD_GameManager::CreateTimerLabel() {
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
}

void WD_GameManager::LoadInitialLevel() {
    m_vButtons.clear();
    // loadData changes the instruction when the type differs from the question before, which the
    // first question lacks, so its text is set separately below.
    loadData();
    eng::settings::setBool(kEnableKey, false);
    m_pTypeLabel->setString(firstTypeText(m_vQuestionTypes.front()));
}

void WD_GameManager::loadData() {
    const size_t q = static_cast<size_t>(m_iQuestionIndex);
    m_vAnswerWords.clear();
    m_vOptionWords.clear();
    if (q > 0 && m_vQuestionTypes[q] != m_vQuestionTypes[q - 1]) {
        // The instruction swells and fades with its new text, and comes back 0.4 s later.
        m_pTypeLabel->stopAllActions();
        m_pTypeLabel->runAction(eng::together(eng::scaleTo(0.2f, 2), eng::fadeOut(0.2f)));
        m_pTypeLabel->setString(typeText(m_vQuestionTypes[q]));
        m_pTypeLabel->runAction(eng::sequence(eng::delay(0.4f), eng::call([this] { changeAnimation(); })));
    }
    const std::vector<std::string>& words = m_vQuestionWords[q];
    // The first two words are the shown word and the right answer, the rest are wrong options:
    // five words give two answer words and three options.
    for (size_t i = 0; i < words.size(); ++i)
        (i < 2 ? m_vAnswerWords : m_vOptionWords).push_back(words[i]);
    m_pGameLayer->runAction(eng::sequence(eng::delay(kLoadDelay), eng::call([this] { ObjectCreatingDelay(); })));
}

void WD_GameManager::changeAnimation() {
    m_pTypeLabel->runAction(eng::together(eng::scaleTo(0.2f, 1), eng::fadeIn(0.2f)));
}

// Runs kLoadDelay after loadData. The clock starts here for the first question, and touches are
// accepted again once the buttons exist. The read position moves on when a question appears, not
// when it is answered, so a question left unanswered still counts as dealt.
void WD_GameManager::ObjectCreatingDelay() {
    m_bTimerRunning = true;
    eng::settings::setBool(kEnableKey, true);
    CreatePostions(5);
    createObjects();
    if (!me_bIsMultiplayer)
        updateData();
}

// Makes one slot fewer than count: 5 gives four slots, at y 602.08, 472.08, 342.08 and 212.08.
// They are shuffled here, so createObjects can hand them out in plain order.
void WD_GameManager::CreatePostions(int count) {
    std::vector<eng::Vec2> slots;
    slots.reserve(count - 1);
    for (int i = 0; i < count - 1; ++i)
        slots.push_back({320, kFirstSlotY - kSlotStep * static_cast<float>(i)});
    m_vSlots = ShufflingClass::getInstance()->randomShuffle(slots);
}

void WD_GameManager::createObjects() {
    const bool synonym = m_vQuestionTypes[static_cast<size_t>(m_iQuestionIndex)] == "S";
    createQuestion(synonym ? me_eSynonymclr : me_eAntonymclr);
    // The right answer takes the first slot, which is a random place after the shuffle. Index 1
    // exists because composeFrom turned away items with fewer than two words.
    m_vButtons.push_back(eng::make<WD_GameObject>(m_pGameLayer, m_vSlots[0], m_vAnswerWords[1], true));
    // Three wrong buttons are made whatever the item holds: missing options give buttons with
    // empty text, and options after the third are not shown.
    for (size_t i = 0; i < 3; ++i)
        m_vButtons.push_back(eng::make<WD_GameObject>(m_pGameLayer, m_vSlots[i + 1],
                                                      i < m_vOptionWords.size() ? m_vOptionWords[i] : "", false));
    for (const auto& b : m_vButtons)
        b->startingAnimation(true);
    // Set last, so a touch cannot reach the buttons while they are still being created.
    m_bButtonsReady = true;
}

void WD_GameManager::createQuestion(eng::Color3B colour) {
    // The former question's label is taken off here, since the end of an answer fades it without
    // removing it.
    if (m_pQuestionLabel)
        m_pQuestionLabel->removeFromParent(true);
    auto label = eng::Label::create(upper(m_vAnswerWords[0]), kWordFont, kWordSize, {}, eng::HAlign::Center,
                                    eng::VAlign::Center);
    label->setPosition(kWordAt);
    label->setColor(colour);
    // The label starts at scale 0 and grows to full size in 0.1 s.
    label->setScale(0);
    m_pQuestionLabel = label.get();
    m_pGameLayer->addChild(label, kWordZ);
    label->runAction(eng::scaleTo(0.1f, 1, me_fScaleY));
}

// --- Touches -----------------------------------------------------------------------------------------------

void WD_GameManager::onTouchBegan(eng::Vec2 point) {
    if (!m_bButtonsReady)
        return;
    // Forgetting the former button first means that a touch beside the buttons leaves nothing for
    // onTouchEnded to act on.
    m_pPressedButton = nullptr;
    for (const auto& b : m_vButtons)
        if (b->contains(point)) {
            m_pPressedButton = b.get();
            b->setPressedLook(true);
            b->m_pButtonTouched->setVisible(true);
            b->m_pButtonTouched->setColor(eng::Color3B::WHITE);
            b->m_bPressed = true;
            // Stopping at the first hit keeps one touch from pressing two buttons.
            break;
        }
}

void WD_GameManager::onTouchMoved(eng::Vec2) {}

// An answer needs the finger to lift over the button it went down on. Lifting elsewhere takes back
// the pressed look and chooses nothing, and the player may try again.
void WD_GameManager::onTouchEnded(eng::Vec2 point) {
    if (!m_bButtonsReady || !eng::settings::getBool(kEnableKey))
        return;
    WD_GameObject* b = m_pPressedButton;
    if (!b || !b->m_bPressed)
        return;
    b->m_bPressed = false;
    if (b->contains(point)) {
        b->m_pButtonTouched->setVisible(true);
        checkForTouchEndOnSameObj();
    } else {
        b->m_pButtonTouched->setVisible(false);
        b->setPressedLook(false);
    }
}

void WD_GameManager::checkForTouchEndOnSameObj() {
    WD_GameObject* b = m_pPressedButton;
    b->m_bSelected = !b->m_bSelected;
    b->setObjectTouched(b->m_bSelected);
    b->setPressedLook(true);
    checkForPzzleComplete();
}

// Right means that a selected button is also the answer. Answered comes before the marking loop,
// which is sound because it removes the buttons through delayed actions, so they still exist here.
void WD_GameManager::checkForPzzleComplete() {
    bool right = false;
    for (const auto& b : m_vButtons)
        right = right || (b->m_bSelected && b->m_bIsAnswer);
    m_bAnsweredRight = right;
    Answered(right);
    for (const auto& b : m_vButtons) {
        if (right && b->m_bIsAnswer)
            b->setObjectTouchedRight();
        else if (!right && b->m_bSelected)
            b->setObjectTouchedWrong();
    }
}

// --- The answer --------------------------------------------------------------------------------------------

void WD_GameManager::Answered(bool right) {
    // Stays set until the buttons are removed, and marks the time in which a result is on screen.
    m_bAnswerPending = true;
    float wait = kRightWait;
    if (right) {
        play(kRightSound);
        // The event and the score both read m_iQuestionIndex, so they must come before it moves on
        // at the end of this method.
        postEventAnalyticsForContentDifficulty(1);
        // Closing the gate here stops a second answer to the same question; createObjects opens it
        // again for the next one.
        m_bButtonsReady = false;
        SetScore(0);
    } else {
        play(kWrongSound);
        postEventAnalyticsForContentDifficulty(0);
        m_bButtonsReady = false;
        // The test keeps the lives from going below zero, which matters because the end is
        // recognised by exactly 0 lives.
        if (m_iLives > 0)
            --m_iLives;
        changeLifecolor();
        // After a wrong choice the right button is revealed following a short delay, while the
        // longer sequence below leaves time to see it.
        m_pGameLayer->runAction(eng::sequence(eng::delay(kCorrectDelay), eng::call([this] { autoCorrect(); })));
        wait = kWrongWait;
    }
    // The fade comes first and the removal kRemoveDelay later in the same sequence, so the buttons
    // are still there to be faded.
    m_pGameLayer->runAction(eng::sequence(eng::delay(wait), eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(kRemoveDelay), eng::call([this] { onAnsweredRemoveObjects(); })));
    // At the last question the index stays where it is, so that question is loaded again until
    // time or lives end the game. With 10 questions the index stops at 9.
    if (m_iQuestionIndex < static_cast<int>(m_vQuestionTypes.size()) - 1)
        ++m_iQuestionIndex;
    else
        eng::debugLog("\nLast question of composedata");
}

void WD_GameManager::SetScore(int) {
    // The points of the question just answered: the index has not moved on yet.
    m_Score.award(kit::tableAt(m_vQuestionPoints, m_iQuestionIndex));
}

void WD_GameManager::autoCorrect() {
    for (const auto& b : m_vButtons)
        if (b->m_bIsAnswer)
            b->setObjectTouchedRight();
}

void WD_GameManager::onAnsweredDisappearObjects() {
    if (m_pQuestionLabel)
        m_pQuestionLabel->runAction(eng::fadeOut(0.4f));
    for (const auto& b : m_vButtons)
        b->fadeOutObj();
}

// Closes one round of the cycle and starts the next. The pressed pointer refers to an object in
// m_vButtons, so it is cleared along with them and cannot dangle.
void WD_GameManager::onAnsweredRemoveObjects() {
    for (const auto& b : m_vButtons)
        b->removeSprites();
    m_vButtons.clear();
    EventManager::getInstance()->startTimer();
    m_bAnsweredRight = false;
    m_bAnswerPending = false;
    m_pPressedButton = nullptr;
    m_vSlots.clear();
    loadData();
    // Switches touches off while the next question waits; ObjectCreatingDelay switches them on
    // again after the load delay.
    eng::settings::setBool(kEnableKey, false);
}

// --- Time, pausing and the end -----------------------------------------------------------------------------

std::vector<eng::Node*> WD_GameManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& b : m_vButtons) {
        nodes.push_back(b->m_pButton);
        nodes.push_back(b->m_pButtonTouched);
    }
    // The layer belongs in the list because the waiting steps of the question cycle run as its
    // actions.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void WD_GameManager::freeze() {
    // OnUpdateFrame calls this on each frame outside play. A second pass would store the already
    // stopped clock as the state to restore, and thaw would leave it stopped.
    if (m_Freezer.frozen())
        return;
    m_bTimerRunningBeforePause = m_bTimerRunning;
    m_Freezer.freeze(pausedNodes());
    m_bTimerRunning = false;
}

void WD_GameManager::thaw() {
    if (!m_Freezer.frozen())
        return;
    m_Freezer.thaw();
    // Restores the former state instead of forcing true, so a pause before the first question
    // appears does not start the clock early.
    m_bTimerRunning = m_bTimerRunningBeforePause;
}

void WD_GameManager::OnUpdateFrame(float dt) {
    // Covers a stop in play that did not come through pauseActions; leaving early also keeps time
    // from passing.
    if (gameState().getGameState() != GameStatePlaying) {
        freeze();
        return;
    }
    if (m_bTimerRunning) {
        const bool second = m_Clock.tick(dt);
        if (m_fGameTime > 0)
            m_TimeBar.advance(m_fGameTime);
        else
            m_TimeBar.setPercentage(100); // no game time: the bar is full at once
        if (second) {
            if (m_fTimeLeft > 0 || m_bAnswerPending)
                m_fTimeLeft -= 1;
            setTimer();
        }
    }
    // The pause button is locked as soon as the lives are gone, ahead of the end itself, which
    // setTimer schedules on the next full second.
    if (m_iLives == 0)
        m_pGameLayer->lockPauseButton();
}

void WD_GameManager::setTimer() {
    m_TimeBar.warn(me_bSound);
    // The end is asked for once, whether by time or by lives.
    if ((m_TimeBar.full() || m_iLives == 0) && !m_bEndScheduled) {
        m_bEndScheduled = true;
        m_pGameLayer->runAction(eng::sequence(eng::delay(kEndDelay), eng::call([this] { OngameOver(); })));
    }
}

void WD_GameManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    freeze();
}

void WD_GameManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // enterPlay may leave the game in another state, and in that case the nodes stay frozen.
    if (gameState().getGameState() == GameStatePlaying)
        thaw();
}

void WD_GameManager::OngameOver() {
    // Only the first call gets past this, so the life bonus and the final score cannot be booked
    // twice.
    if (!m_Ending.begin())
        return;
    // The score without the bonus is kept because the statistics call takes both values. With 2
    // lives left the bonus is entry 1 of the table; with no lives or no points it is 0.
    const int before = me_eiCurrentScore;
    const int bonus = m_iLives > 0 && me_eiCurrentScore > 0 ? kit::tableAt(m_vLifeBonus, m_iLives - 1) : 0;
    // The bonus goes in before the events are posted, so the score event reports the full total.
    me_eiCurrentScore += bonus;
    // No content event here: the question on screen, if any, was not answered.
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    StatsManager::getInstance()->updateScoreForEachGame(before, me_eiCurrentScore);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
    gameState().SetGameState(GameStateIdle);
}

// --- Analytics -----------------------------------------------------------------------------------------------

void WD_GameManager::postEventAnalyticsForContentDifficulty(int success) {
    // Two-player games post no content events, and a value other than 0 or 1 is dropped.
    if (me_bIsMultiplayer || (success != 0 && success != 1))
        return;
    using E = EventBuilder;
    const size_t q = static_cast<size_t>(m_iQuestionIndex);
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, m_vContentId[q]),
               kit::number(E::PARAM_GROUP_ID, m_iDifficultyArray[q]),
               kit::text(E::PARAM_CONTENT_TYPE, m_vQuestionTypes[q]), kit::success(success == 1)});
}

void WD_GameManager::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    // The index counts from 0, so a game that ends on the third question reports 3 levels played.
    const int levels = m_iQuestionIndex + 1;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        // Time played is the game time less what is left, cut to whole seconds: 60 with 22 left
        // gives 38. Success and failure share this event and differ in its last parameter.
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_LEVELS_PLAYED, levels),
                   kit::number(E::PARAM_TIME, static_cast<int64_t>(m_fGameTime - m_fTimeLeft)),
                   kit::number(E::PARAM_LIVES_SAVED, m_iLives), kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE: {
        // Worked out again with the same rule as in OngameOver, so a change to one needs the same
        // change to the other. The score already contains this bonus; it is sent separately as its
        // own share.
        const int bonus = m_iLives > 0 && me_eiCurrentScore > 0 ? kit::tableAt(m_vLifeBonus, m_iLives - 1) : 0;
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_SCORE, me_eiCurrentScore), kit::number(E::PARAM_SCORE_LIFE_BONUS, bonus),
                   kit::number(E::PARAM_LEVELS_PLAYED, levels)});
        break;
    }
    default:
        break;
    }
}

} // namespace quibbet::dazozuz
