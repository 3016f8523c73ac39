// Vuzur Idod's play: composing the game, the frame clock, the hands' steps and leaps, the taps, the lives,
// the switch to two dials, the score and the end.

#include "games/visual/vuzuridod/CW_GamePlayManager.h"

#include "games/visual/vuzuridod/CW_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"

#include "engine/Action.h"
#include "engine/Audio.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace quibbet::vuzuridod {

namespace {

// Runs hands that step round one or two dials, where a tap has to catch each leap over a dot. The
// constructor loads the levels and the first running frame builds the dials. onUpdateFrame then
// counts frames and passes due steps to stepHand, which flags leaps; a tap in leapCheck or the
// hand's next step settles the flag. Wrong taps and misses draw on one pool of lives, whose count
// triggers the next level or the end. m_iPlayLevel moves on when a level ends, m_iLayoutLevel when
// its dials are replaced.
constexpr const char* kRightSound = "Sound/clockWise/3877580_Cut2_RightAttempt_1.mp3";
constexpr const char* kWrongSound = "Sound/clockWise/22653 bounce dumb click-full_WrongAnswer_1.mp3";
constexpr int kScoreZ = 10, kBurstZ = 10, kHeartZ = 7;
constexpr float kScoreSize = 42.624f;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

void playSound(const char* name) {
    if (me_bSound)
        eng::audio::playEffect(name);
}

// Six decimals, so 12.5 becomes "12.500000". The largest float needs 39 digits before the point,
// which still fits the buffer.
std::string decimal(float v) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(v));
    return text;
}

} // namespace

CW_GamePlayManager::CW_GamePlayManager(CW_GameLayer* layer) : m_pGameLayer(layer) {
    m_bNeedsBuild = true;
    m_bHandsActive = true;
    m_bFirstDisplay = true;
    // Set once here; resetData carries the direction over each rebuild.
    m_Dials[0].m_bAnticlockwise = true;
    me_eiCurrentScore = 0;
    CreateScoreLabel();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        composeData();
    // Without a composed game the state is not switched to play.
    if (!composed())
        return;
    // The layer is being built, so no pop-up of the heads-up layer can be open yet.
    kit::enterPlay(nullptr);
}

CW_GamePlayManager::~CW_GamePlayManager() {
    // The nodes go with the layer; the dot objects are released here.
    for (CW_Dial& d : m_Dials)
        d.m_pDots.clear();
}

// --- Composition ---------------------------------------------------------------------------------------------

bool CW_GamePlayManager::composeFrom(const CW_Content& content, const CW_Round& round, bool keepSetId) {
    // Each level adds one entry to every table, in the same order, so one level index reads them
    // all. The round must name a set for each level.
    for (size_t l = 0; l < content.levels.size(); ++l) {
        const CW_Level& level = content.levels[l];
        m_vDotCounts.push_back(level.dots);
        m_vDialCounts.push_back(static_cast<int>(level.dots.size()));
        m_vLevelLives.push_back(level.lives);
        m_vHandSettings.push_back(level.hand);
        m_vDialSettings.push_back(level.dial);
        const CW_Set& set = level.sets[static_cast<size_t>(round.sets[l])];
        if (keepSetId)
            m_iSetId = set.id; // the last level composed: the two-dial level
        m_vLeapSequences.push_back(set.runs);
    }
    m_vRoundSets = round.sets;
    m_vBaseScores = content.baseScores;
    // The levels' lives form one pool: levels of 3 and 4 lives give 7 hearts. The sum has to be
    // ready before CreateGameLife, which draws that many.
    m_iLives = 0;
    for (int lives : m_vLevelLives)
        m_iLives += lives;
    CreateGameLife();
    return true;
}

void CW_GamePlayManager::composeData() {
    std::string failed;
    std::optional<CW_Content> content = CW_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    // The set id is kept because postEventAnalyticsForRoundDifficulty posts it; that event is not
    // posted in multiplayer, where composeFrom gets false.
    composeFrom(*content, CW_Round::atRandom(*content), true);
}

void CW_GamePlayManager::composeDataForMultiPlayer() {
    const std::string text = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getCurrentRoundGameData();
    std::string failed;
    std::optional<CW_Content> content = CW_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    // A readable document decides the sets, so nothing is drawn at random.
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(*content, CW_Round::fromDocument(*content, *doc), false);
        return;
    }
    // This player draws the round and keeps its document; the host is not handed it. A text from the host
    // that cannot be read at all is played as if there were none, but leaves the module's copy alone.
    const CW_Round round = CW_Round::atRandom(*content);
    if (text.empty())
        me_estrCurrentMulData = round.document();
    composeFrom(*content, round, false);
}

// --- The frame's pieces --------------------------------------------------------------------------------------

void CW_GamePlayManager::CreateScoreLabel() { m_pScoreLabel.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize); }

void CW_GamePlayManager::CreateGameLife() {
    m_pLifeHearts.create(m_pGameLayer, m_iLives, kHeartSlots, me_lifeColor, kHeartZ);
}

int CW_GamePlayManager::builtDials() const {
    return static_cast<int>(std::count_if(m_Dials.begin(), m_Dials.end(), [](const CW_Dial& d) { return d.built(); }));
}

std::vector<eng::Node*> CW_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const CW_Dial& d : m_Dials)
        if (d.built()) {
            nodes.push_back(d.m_pDial);
            nodes.push_back(d.m_pCentre);
        }
    // The layer belongs in the list because endLevel, endGame and remove run their delayed calls
    // as its actions, and those have to wait during a pause too.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void CW_GamePlayManager::freeze() {
    // A tap made while the game is held is not judged, and after resuming none counts until a hand
    // steps again.
    m_bTapWindow = false;
    m_Freezer.freeze(pausedNodes());
}

void CW_GamePlayManager::PauseAction() {
    // A pause outside play is ignored, so it cannot turn another state into idle.
    if (gameState().getGameState() != GameStatePlaying)
        return;
    freeze();
    gameState().SetGameState(GameStateIdle);
}

void CW_GamePlayManager::ResumeAction() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // The state is read back because enterPlay may leave it unchanged; the nodes stay frozen
    // unless the game is really playing.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

// --- The frame clock -----------------------------------------------------------------------------------------

void CW_GamePlayManager::onUpdateFrame(float dt) {
    // Held by a pop-up or the how-to-play pages: the dials and this clock wait. After the end it goes on.
    if (gameState().getGameState() == GameStateIdle) {
        // Repeated on each idle frame, so an idle state set without PauseAction also stops the
        // dials.
        freeze();
        return;
    }
    if (m_SecondFraction.tick(dt))
        ++m_iSecondsPlayed;
    if (m_bNeedsBuild)
        resetData();

    CW_Dial& one = m_Dials[0];
    CW_Dial& two = m_Dials[1];
    // The layout level decides here, not the play level: between endLevel and remove the play
    // level is already the next one while the old dials are still on the screen.
    if (m_vDialCounts[static_cast<size_t>(m_iLayoutLevel)] == 1) {
        ++one.m_iHandSpeedupCount;
        ++one.m_iStepCount;
        ++one.m_iDialSpeedupCount;
        speedUpHand(0);
        speedUpDial(0);
        // Counts are in frames and the limit may be fractional: at 22.5 frames per step the hand
        // steps on the 23rd frame, and the count restarts from 0 without carrying the rest over.
        if (static_cast<float>(one.m_iStepCount) >= one.m_fFramesPerStep) {
            one.m_iStepCount = 0;
            // A dial's speed-up clears the freeze during the switch: the step window opens only for a
            // hand that is in play.
            if (!m_bHandsFrozen && m_bHandsActive) {
                // The window opens before the step, because a miss judged inside stepHand can end
                // the level and close it. Opened afterwards, it would let taps through during the
                // switch.
                m_bTapWindow = true;
                one.m_bStepped = true;
                stepHand(0, !one.m_bAnticlockwise);
            }
        }
        return;
    }

    // With two dials a freeze also holds the speed-up counts, unlike the branch above, where they
    // run on.
    if (m_bHandsFrozen)
        return;
    ++one.m_iHandSpeedupCount;
    ++one.m_iStepCount;
    ++one.m_iDialSpeedupCount;
    ++two.m_iDialSpeedupCount;
    ++two.m_iHandSpeedupCount;
    speedUpHand(0);
    speedUpHand(1);
    speedUpDial(0);
    speedUpDial(1);
    if (static_cast<float>(one.m_iStepCount) >= one.m_fFramesPerStep) {
        if (m_bHandsFrozen)
            return;
        one.m_iStepCount = 0;
        if (m_bHandsActive) {
            m_bTapWindow = true;
            one.m_bStepped = true;
            stepHand(0, !one.m_bAnticlockwise);
        }
    }
    // The second hand is counted after the first has moved, so both can step in one frame, and
    // they share a single tap window.
    ++two.m_iStepCount;
    if (static_cast<float>(two.m_iStepCount) >= two.m_fFramesPerStep) {
        // a life lost at the first hand's step can have frozen the hands
        if (m_bHandsFrozen)
            return;
        two.m_iStepCount = 0;
        if (m_bHandsActive) {
            m_bTapWindow = true;
            two.m_bStepped = true;
            stepHand(1, !two.m_bAnticlockwise);
        }
    }
}

// Shortens the wait between steps and, for dial styles that ask for it, raises the points in the
// same proportion. With a factor of 0.75, 40 frames become 30 and then 22.5, while a base of 100
// points becomes 133.33 and then 177.78.
void CW_GamePlayManager::speedUpHand(int d) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    if (static_cast<float>(dial.m_iHandSpeedupCount) < dial.m_fHandSpeedupFrames)
        return;
    dial.m_iHandSpeedupCount = 0;
    const float factor = m_vHandSettings[static_cast<size_t>(m_iLayoutLevel)][static_cast<size_t>(d)][2];
    dial.m_fFramesPerStep *= factor;
    if (dialStyle(d).speedUpRaisesPoints) {
        const double base = kit::tableAt(m_vBaseScores, m_iPlayLevel);
        // Zero means not raised yet, so the first rise starts from the base score. Both dials
        // share this value.
        m_dLeapPoints = (m_dLeapPoints != 0 ? m_dLeapPoints : base) / factor;
    }
}

void CW_GamePlayManager::speedUpDial(int d) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    if (static_cast<float>(dial.m_iDialSpeedupCount) < dial.m_fDialSpeedupFrames)
        return;
    // If a turn of 360 degrees in 10 seconds is running and the factor is 0.5, the new one takes 5
    // seconds: 36 and 72 degrees a second add up to 108.
    dial.m_fTurnTime *= m_vDialSettings[static_cast<size_t>(m_iLayoutLevel)][static_cast<size_t>(d)][3];
    // One more endless turn beside those already running: the dial turns at their sum.
    startTurn(d, dial.m_iTurnAngle);
    dial.m_iDialSpeedupCount = 0;
}

// Stores the angle, starts the turn and lifts the freeze. An unbuilt second dial is left alone and
// lifts nothing; a built one with angle 0 stands still but still lifts it.
void CW_GamePlayManager::startTurn(int d, int angle) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    if (d == 1 && !dial.built())
        return;
    dial.m_iTurnAngle = angle;
    if (dial.built() && !(d == 1 && angle == 0))
        runTurn(d);
    m_bHandsFrozen = false;
}

void CW_GamePlayManager::runTurn(int d) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    const float degrees = static_cast<float>(dial.m_iTurnAngle);
    // Dial and centre get equal turns so that they stay aligned. Turns already running are not
    // stopped.
    dial.m_pDial->runAction(eng::repeatForever(eng::rotateBy(dial.m_fTurnTime, degrees)));
    dial.m_pCentre->runAction(eng::repeatForever(eng::rotateBy(dial.m_fTurnTime, degrees)));
}

// --- A step of a hand ----------------------------------------------------------------------------------------

void CW_GamePlayManager::stepHand(int d, bool clockwise) {
    if (!m_bHandsActive)
        return;
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    const int n = dial.m_iDotCount;
    const int p = dial.m_iHandPos;
    // The angle between neighbouring dots: 12 dots give 30 degrees, so a leap turns the hand by
    // 60.
    const float x = 360.0f / static_cast<float>(n);

    if (dial.m_bLeapPending && !m_bTapping) {
        // Missed. Its feedback closes the window, so the step that follows cannot be tapped. The leap is
        // judged once: the flag goes with the judgement, even when this step moves nothing.
        playSound(kWrongSound);
        answerFeedback(d, dial.m_iSkippedDot, me_eWrongAnsColor);
        dial.m_bLeapPending = false;
        auto_Validate();
    }

    // Looked up after the judgement above: if that miss ended the level, m_iPlayLevel has moved on
    // and this step already reads the next level's sequence.
    const std::vector<int>& runs = m_vLeapSequences[static_cast<size_t>(m_iPlayLevel)];
    if (dial.m_iSeqIndex >= static_cast<int>(runs.size())) {
        // Past the end: the hand sits this step out and the last values repeat. A short sequence starts over.
        dial.m_iSeqIndex = std::max(0, dial.m_iSeqIndex - kWrapBack);
        return;
    }
    // An entry tells on which step after the last leap the next one comes. With entry 3 and a run
    // count of 1, two single steps raise the count to 3; the third step matches, moves the index
    // on and leaps.
    const int e = runs[static_cast<size_t>(dial.m_iSeqIndex)];
    int w = e;
    if (e == dial.m_iRunCount) {
        // Usually this is the same entry, stored on an earlier step. An entry of 1 met right after
        // a leap matches at once, before being stored, so the older value is used: if that was 3,
        // the hand makes a single step.
        w = dial.m_iSeqValue;
        ++dial.m_iSeqIndex;
    } else {
        dial.m_iSeqValue = e;
    }

    int next = 0;
    double turn = 0;
    if (w == dial.m_iRunCount) {
        // A leap over one dot.
        if (clockwise) {
            // Positions wrap at the last dot. With 12 dots, a leap from 10 skips 11 and lands on
            // 0; from 11 it skips 0 and lands on 1.
            dial.m_iSkippedDot = p < n - 1 ? p + 1 : 0;
            next = p < n - 1 ? (p + 2 >= n ? p + 2 - n : p + 2) : 1;
            turn = 2 * x;
        } else {
            // The mirror case: with 12 dots, a leap from 1 skips 0 and lands on 11; from 0 it
            // skips 11 and lands on 10.
            dial.m_iSkippedDot = p <= 0 ? n - 1 : p - 1;
            next = p <= 0 ? n - 2 : (p - 2 < 0 ? p - 2 + n : p - 2);
            turn = -2 * x;
        }
        // Stays set until a tap catches the leap or this hand's next step counts it as missed.
        dial.m_bLeapPending = true;
        // Restarts at 1, not 0, so that an entry counts the leap itself as its last step.
        dial.m_iRunCount = 1;
    } else {
        if (clockwise) {
            next = p >= n - 1 ? 0 : p + 1;
            turn = x;
        } else {
            next = p <= 0 ? n - 1 : p - 1;
            turn = -x;
        }
        dial.m_bLeapPending = false;
        ++dial.m_iRunCount;
    }
    dial.m_iHandPos = next;
    showMove(d, next, turn);
}

// --- Taps, lives and the levels ------------------------------------------------------------------------------

void CW_GamePlayManager::leapCheck() {
    // Without an open window a tap costs nothing; it is simply ignored.
    if (!m_bTapWindow || m_iLives <= 0)
        return;
    // While this is set, stepHand does not judge a pending leap as missed.
    m_bTapping = true;
    // One tap catches one leap, the first hand's first.
    const auto caught = std::find_if(m_Dials.begin(), m_Dials.end(), [](const CW_Dial& d) { return d.m_bLeapPending; });
    if (caught != m_Dials.end()) {
        ++m_iRightAttempts;
        playSound(kRightSound);
        answerFeedback(static_cast<int>(caught - m_Dials.begin()), caught->m_iSkippedDot, me_eRightAnsColor);
        setScore();
        // A leap pending on the other dial keeps its flag and still needs a tap of its own.
        caught->m_bLeapPending = false;
    } else {
        // A wrong tap costs one life, even when both hands have stepped and each shows its own
        // feedback below.
        --m_iLives;
        for (int k = 0; k < 2; ++k) {
            CW_Dial& dial = m_Dials[static_cast<size_t>(k)];
            if (!dial.m_bStepped)
                continue;
            dial.m_bStepped = false;
            dial.m_bLeapPending = false;
            playSound(kWrongSound);
            // The dot the hand has just left.
            const int n = dial.m_iDotCount, p = dial.m_iHandPos;
            // One dot back against the hand's direction. With 12 dots, an anticlockwise hand now
            // at 11 came from 0, and a clockwise hand now at 0 came from 11.
            const int left = dial.m_bAnticlockwise ? (p >= n - 1 ? 0 : p + 1) : (p <= 0 ? n - 1 : p - 1);
            answerFeedback(k, left, me_eWrongAnsColor);
            // The count is already lowered, so it is the index of the heart just lost: going from
            // 7 lives to 6 dims heart 6.
            m_pLifeHearts.dim(m_iLives);
            if (m_iLives == 0 && dialStyle(k).lastLifeDimsPause)
                dimPauseButton();
        }
        // Equality is enough because taps and misses take one life at a time and test after each
        // loss, so no value is jumped over.
        if (m_iLives == kSwitchLives)
            endLevel();
        else if (m_iLives == 0)
            endGame();
    }
    // Each judged tap closes the window, so a second tap has to wait for another step.
    m_bTapWindow = false;
    m_bTapping = false;
}

// Charges a missed leap. Unlike a wrong tap, the last life lost here locks the pause button
// whatever the dial's style.
void CW_GamePlayManager::auto_Validate() {
    if (m_iLives <= 0)
        return;
    --m_iLives;
    m_pLifeHearts.dim(m_iLives);
    if (m_iLives == 0)
        dimPauseButton();
    if (m_iLives == kSwitchLives)
        endLevel();
    else if (m_iLives == 0)
        endGame();
}

void CW_GamePlayManager::dimPauseButton() { m_pGameLayer->lockPauseButton(); }

void CW_GamePlayManager::endLevel() {
    // Once, from the first level to the second.
    if (m_iPlayLevel + 1 >= static_cast<int>(m_vDialCounts.size()))
        return;
    m_bHandsActive = false;
    m_bTapWindow = false;
    m_bHandsFrozen = true;
    // Posted before the rebuild, because resetData wipes the speeds that the event reports.
    postEventAnalyticsForRoundDifficulty();
    // Scores and leap sequences follow the new level from here on, while the dials and their
    // speeds stay on the old one until remove.
    ++m_iPlayLevel;
    // Run as an action of the layer, so that a pause holds the delay as well.
    m_pGameLayer->runAction(eng::sequence(eng::delay(kAfterLevel), eng::call([this] { dial1_Reset_Rotation(); })));
}

void CW_GamePlayManager::endGame() {
    m_bHandsActive = false;
    m_bTapWindow = false;
    m_bHandsFrozen = true;
    postEventAnalyticsForRoundDifficulty();
    m_pGameLayer->runAction(eng::sequence(eng::delay(kAfterLevel), eng::call([this] { game_OverCall(); })));
}

void CW_GamePlayManager::dial1_Reset_Rotation() {
    // Set again because, with one dial, a speed-up during the delay may have lifted the freeze
    // through startTurn.
    m_bHandsFrozen = true;
    m_bTapWindow = false;
    for (CW_Dial& dial : m_Dials)
        for (const auto& dot : dial.m_pDots)
            dot->circle()->runAction(eng::fadeOut(kDotsFadeOut));
    remove();
}

void CW_GamePlayManager::remove() {
    const int old = m_vDialCounts[static_cast<size_t>(m_iLayoutLevel)];
    // Stays in range because endLevel refuses to go past the last level. onUpdateFrame follows the
    // new dial count at once; with two dials the freeze keeps it from touching dials that are not
    // built yet.
    ++m_iLayoutLevel;
    // Levels with equal dial counts are swapped at once. Going from one dial to two takes the path
    // below, with a fade and a delayed rebuild.
    if (old == m_vDialCounts[static_cast<size_t>(m_iLayoutLevel)]) {
        m_bFirstDisplay = false; // the new dots come up one after another
        remove_Objects();
        resetData();
        return;
    }
    fade_Out_Dials();
    m_bFirstDisplay = true; // the new dials scale in
    m_pGameLayer->runAction(eng::sequence(eng::delay(kRebuildAfter), eng::call([this] {
                                              // Removal comes first: resetData replaces each
                                              // CW_Dial and with it the pointers to the old nodes.
                                              remove_Objects();
                                              resetData();
                                          })));
}

void CW_GamePlayManager::resetData() {
    m_bNeedsBuild = false;
    m_bHandsActive = true;
    m_bTapping = false;
    m_bHandsFrozen = false;
    m_dLeapPoints = 0; // the new level starts from its own base score
    for (CW_Dial& dial : m_Dials) {
        // Kept: the step counts, the last sequence values and the turn angles.
        const int stepCount = dial.m_iStepCount, seqValue = dial.m_iSeqValue, turnAngle = dial.m_iTurnAngle;
        // The index is kept too, so a hand that had reached entry 7 goes on at entry 7 of the new
        // level's sequence. The run count is not kept and returns to its default.
        const int seqIndex = dial.m_iSeqIndex;
        const bool anticlockwise = dial.m_bAnticlockwise, stepped = dial.m_bStepped;
        dial = CW_Dial{};
        dial.m_iStepCount = stepCount;
        dial.m_iSeqValue = seqValue;
        dial.m_iTurnAngle = turnAngle;
        dial.m_iSeqIndex = seqIndex;
        dial.m_bAnticlockwise = anticlockwise;
        dial.m_bStepped = stepped;
    }
    dots_Display();
}

// --- Score and the end ---------------------------------------------------------------------------------------

void CW_GamePlayManager::setScore() {
    const double base = kit::tableAt(m_vBaseScores, m_iPlayLevel);
    if (m_dLeapPoints == 0)
        m_dLeapPoints = base;
    // The fraction is cut for the award but stays in m_dLeapPoints, so later rises build on the
    // exact value: 133.33 awards 133.
    const int points = static_cast<int>(m_dLeapPoints);
    m_iLastPoints = points;
    m_pScoreLabel.award(points);
}

void CW_GamePlayManager::game_OverCall() {
    // Nothing is posted or shown again once the ending has refused to begin.
    if (!m_Ending.begin())
        return;
    eng::audio::stopAllEffects();
    PostEventAnalyticsForGameCompletion(CW_GAME_COMPLETED);
    // The progression is posted as a success whatever the score.
    PostEventAnalyticsForGameCompletion(CW_PROGRESSION_SUCCESS);
    PostEventAnalyticsForGameCompletion(CW_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- Analytics -----------------------------------------------------------------------------------------------

void CW_GamePlayManager::postEventAnalyticsForRoundDifficulty() {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    const CW_Dial& one = m_Dials[0];
    const CW_Dial& two = m_Dials[1];
    // The speed parameters carry frames per step and turn times, so a smaller number means a
    // faster hand or dial. The round number is the dial count of the level just played, and right
    // attempts run on over the levels, since resetData does not clear them.
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(),
               kit::number(E::PARAM_ROUND_NO, m_vDialCounts[static_cast<size_t>(m_iLayoutLevel)]),
               kit::text(E::PARAM_HAND1_MAX_SPEED, decimal(one.m_fFramesPerStep)),
               kit::text(E::PARAM_HAND2_MAX_SPEED, decimal(two.m_fFramesPerStep)),
               kit::text(E::PARAM_DIAL1_MAX_SPEED, decimal(one.m_fTurnTime)),
               kit::text(E::PARAM_DIAL2_MAX_SPEED, decimal(two.m_fTurnTime)),
               kit::number(E::PARAM_RIGHT_ATTEMPTS, m_iRightAttempts), kit::number(E::PARAM_SET_ID, m_iSetId)});
}

void CW_GamePlayManager::PostEventAnalyticsForGameCompletion(CW_EventType kind) {
    // A two-player round posts nothing, so it records no kind either.
    if (me_bIsMultiplayer || !composed())
        return;
    m_iLastCompletionType = kind;
    using E = EventBuilder;
    const int64_t attempt = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getGameAttemptNumber();
    const kit::Param attemptNo = kit::number(E::PARAM_ATTEMPT_NO, attempt);
    switch (kind) {
    case CW_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), attemptNo});
        break;
    // Both outcomes share one event and differ in its success flag. The time leaves out idle
    // frames, in which onUpdateFrame returns before its clock ticks.
    case CW_PROGRESSION_SUCCESS:
    case CW_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), attemptNo, kit::number(E::PARAM_RIGHT_ATTEMPTS, m_iRightAttempts),
                   kit::number(E::PARAM_TIME, m_iSecondsPlayed), kit::success(kind == CW_PROGRESSION_SUCCESS)});
        break;
    case CW_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), attemptNo, kit::number(E::PARAM_SCORE, me_eiCurrentScore)});
        break;
    }
}

} // namespace quibbet::vuzuridod
