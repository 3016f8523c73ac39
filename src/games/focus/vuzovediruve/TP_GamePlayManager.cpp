// Vuzovedi Ruve's play: composing the game, placing and showing each level's path, the player's trace,
// points, lives, the events and the end.

#include "games/focus/vuzovediruve/TP_GamePlayManager.h"

#include "games/focus/vuzovediruve/TP_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

#include <cmath>

namespace quibbet::vuzovediruve {

namespace {

constexpr const char* kLinePicture = "TP_Line_DrawImg.png";
constexpr const char* kDashPicture = "TP_dash_line.png";
constexpr const char* kRightSound = "Sound/Flow/Button_Navigation7v2_RightAnswer_1.mp3";
constexpr const char* kCompletedSound = "Sound/Flow/Game Click 04_PathCompleted_1.mp3";
constexpr const char* kWrongSound = "Sound/Flow/Game Item Blip 2_WrongDot_1.mp3";
// Lengths of the line and dash pictures at scale 1, by which a distance is divided to get the x
// scale: dots 340 apart stretch the line picture by 340 / 680 = 0.5.
constexpr float kLineLength = 680, kDashLength = 80, kPi = 3.1415f;
constexpr float kScoreSize = 42.624f;

// Where dots may go, and the zone round each that keeps the next one off.
constexpr uint32_t kLeft = 80, kWidth = 470, kBottom = 100, kHeight = 850;
constexpr float kZoneScale = 2.5f;

constexpr float kAppearStep = 0.1f, kShowAfter = 1, kSegmentStep = 0.4f, kHideAfter = 0.5f, kEnableAfter = 1;
constexpr float kBeat = 0.08f, kBeatScale = 1.2f, kLastDotAfter = 0.3f, kTraceAfter = 0.2f;
constexpr float kPulse = 0.4f, kPulseHalo = 1.5f, kRingBeat = 1.3f;
constexpr float kResultAfter = 1, kGameOverAfter = 0.75f, kLinesOut = 0.1f;
constexpr float kFirstOut = 0.1f, kOutStep = 0.2f, kOut = 1, kUnloadAfter = 0.8f, kSpring = 0.3f;
constexpr float kRingOut = 0.4f, kHaloOut = 0.3f;
constexpr float kBandRadius = 4;
constexpr uint8_t kDimmedPause = 150;
constexpr int kPulseTag = 31;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

eng::Vec2 midpoint(eng::Vec2 a, eng::Vec2 b) { return {std::fabs(a.x + b.x) / 2, std::fabs(a.y + b.y) / 2}; }
float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Degrees clockwise that turn the picture's x axis from b towards a.
float turnFrom(eng::Vec2 a, eng::Vec2 b) { return std::atan2(a.y - b.y, a.x - b.x) * -180 / kPi; }

} // namespace

// Only the round is composed here. The first level's dots are placed by onUpdateFrame(), once the
// game is in its playing state.
TP_GamePlayManager::TP_GamePlayManager(TP_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    CreateScoreLabel();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        ComposeDataForMultiplayer();
    else
        composeData();
}

TP_GamePlayManager::~TP_GamePlayManager() = default;

// --- Composition -----------------------------------------------------------------------------------------

bool TP_GamePlayManager::compose(bool twoPlayer) {
    // When a file is found wanting, failComposition() gets its name and the function returns
    // before any lives, levels or hearts are set up.
    std::string failed;
    std::optional<TP_Content> content = TP_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return false;
    }
    m_iLives = content->lives;
    std::optional<TP_Round> round;
    if (!twoPlayer) {
        round = TP_Round::atRandom(*content);
    } else {
        // A two-player round: the host's document, or one of this player's own.
        const std::string text =
            InterfaceManagerInstance::getInstance()->getInterfaceManager()->getCurrentRoundGameData();
        if (text.empty()) {
            round = TP_Round::atRandom(*content);
            me_estrCurrentMulData = round->document();
        } else if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
            round = TP_Round::fromDocument(*content, *doc);
        } else {
            // Nothing of it can be used: this player draws, and keeps nothing.
            round = TP_Round::atRandom(*content);
        }
    }
    // The set number must be stored before fillLevels(), which picks the set by it, and m_iLives
    // before CreateGameLife(), which makes the hearts from it.
    m_iContentSet = round->set;
    fillLevels(*content);
    CreateGameLife();
    return true;
}

// The two lists run in parallel: m_iLevelIndex reads the dot count from one and the points from
// the other. Entries are appended without clearing, so this belongs to a single composition.
void TP_GamePlayManager::fillLevels(const TP_Content& content) {
    for (int dots : content.sets[static_cast<size_t>(m_iContentSet)].levels) {
        m_vDotCounts.push_back(dots);
        m_vLevelPoints.push_back(content.pointsFor(dots));
    }
}

void TP_GamePlayManager::composeData() { compose(false); }

void TP_GamePlayManager::ComposeDataForMultiplayer() { compose(true); }

// --- The frame -------------------------------------------------------------------------------------------

void TP_GamePlayManager::CreateScoreLabel() { m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize); }

void TP_GamePlayManager::CreateGameLife() {
    m_Hearts = kit::Hearts();
    m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, me_lifeColor, kHeartZ);
}

void TP_GamePlayManager::setScore(int points) { m_Score.award(points); }

void TP_GamePlayManager::OnUpdateFrame(float) {
    // The game counts displayed frames in fixed steps, whatever the frame took.
    onUpdateFrame(kMainStep);
    OnUpdateFrameMini(kMiniStep);
}

// Outside the playing state a board with dots is frozen. Returning to that state is not enough to
// go on: m_bPaused holds the frame back until resumeActions() clears it and thaws the nodes.
void TP_GamePlayManager::onUpdateFrame(float step) {
    if (!composed())
        return;
    if (gameState().getGameState() != GameStatePlaying) {
        if (!m_vDots.empty()) {
            // The filling flag is saved on the first paused pass only. Later passes would find it
            // already switched off below and overwrite the saved value with false, so the line
            // would not go on growing after the pause.
            if (!m_bPaused)
                m_bFillingBeforePause = m_bLineFilling;
            m_bPaused = true;
            m_bLineFilling = false;
            m_Freezer.freeze(pausedNodes());
        }
        return;
    }
    if (m_bPaused)
        return;
    // Covers the start of play; later levels are loaded by unloadMethod() when the old board has
    // been cleared.
    if (m_iLoadTrigger++ <= 1)
        loadData();
    // Paused frames have returned above, so the elapsed count sent with the progression event
    // leaves them out.
    m_fTick += step;
    if (m_fTick > 1) {
        m_fTick = 0;
        ++m_iElapsed;
    }
}

// Grows the newest line only. When line_Drawing() puts another bar into m_pCurrentLine, the
// earlier one keeps the percentage it had. The rate is set by whoever starts the line: one for
// showing the path, another for the player's trace.
void TP_GamePlayManager::OnUpdateFrameMini(float step) {
    if (gameState().getGameState() != GameStatePlaying || !m_bLineFilling)
        return;
    if (m_pCurrentLine && m_fFillRate != 0 && m_pCurrentLine->percentage() >= 0)
        m_pCurrentLine->setPercentage(m_pCurrentLine->percentage() + m_fFillRate * step);
    m_fFill += step;
    if (m_fFill >= 1)
        m_fFill = 0;
}

// The layer is in the list because the level's schedule runs on it as delayed actions: showing the
// path, enabling touches, judging and unloading. Without it those steps would go on during a
// pause.
std::vector<eng::Node*> TP_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes{m_pGameLayer};
    for (const auto& d : m_vDots) {
        nodes.push_back(d->dot());
        nodes.push_back(d->touchRing());
        nodes.push_back(d->halo());
    }
    if (m_pCurrentLine)
        nodes.push_back(m_pCurrentLine);
    return nodes;
}

// Freezes at once instead of waiting for the next frame, saving the filling flag by the same
// first-time rule as onUpdateFrame(). The idle state set at the end makes the touch handlers
// ignore input, also when there are no dots to freeze.
void TP_GamePlayManager::pauseActions() {
    if (!m_vDots.empty()) {
        if (!m_bPaused)
            m_bFillingBeforePause = m_bLineFilling;
        m_bPaused = true;
        m_bLineFilling = false;
        m_Freezer.freeze(pausedNodes());
    }
    gameState().SetGameState(GameStateIdle);
}

// The state is tested after enterPlay(), so if the game is still not playing, the board stays
// frozen and the saved filling flag is kept for a later call.
void TP_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    if (gameState().getGameState() != GameStatePlaying || !m_bPaused)
        return;
    m_bPaused = false;
    m_bLineFilling = m_bFillingBeforePause;
    m_Freezer.thaw();
}

void TP_GamePlayManager::playEffect(const char* file) const {
    if (me_bSound)
        eng::audio::playEffect(file);
}

void TP_GamePlayManager::pathCompleteSound() const { playEffect(kCompletedSound); }
void TP_GamePlayManager::rightAnswerSound() const { playEffect(kRightSound); }
void TP_GamePlayManager::wrongAnswerSound() const { playEffect(kWrongSound); }

// --- A level ---------------------------------------------------------------------------------------------

void TP_GamePlayManager::loadData() {
    // The trace state is reset before the early return below, so even when no level follows, no
    // line is left filling and m_pCurrentLine points at nothing.
    m_iNextIndex = 0;
    m_bPlayerPhase = false;
    m_bLineFilling = false;
    m_pCurrentLine = nullptr;
    // An ended game stops here, which breaks the cycle of unloadMethod() calling loadData().
    // Otherwise the index is wrapped: with 8 levels, index 8 becomes 5, then 6 and 7 follow, and 8
    // becomes 5 again; with 2 levels, index 2 becomes 0.
    const int levels = static_cast<int>(m_vDotCounts.size());
    if (levels == 0 || m_Ending.ended())
        return;
    // Past the last level its last three repeat in turn; a shorter set repeats from its first.
    if (m_iLevelIndex >= levels)
        m_iLevelIndex = levels >= 3 ? levels - 3 : 0;
    for (int i = 0; i < m_vDotCounts[static_cast<size_t>(m_iLevelIndex)]; ++i)
        drawpoints(i);
    m_pGameLayer->runAction(eng::sequence({eng::delay(kShowAfter), eng::call([this] { gamePlayCreation(); })}));
}

// Places one dot at a random spot, x from 80 to 549 and y from 100 to 949. A spot is refused when
// its centre lies in the bounding box of a zone, the hidden and enlarged ring picture laid over
// each dot already placed.
void TP_GamePlayManager::drawpoints(int index) {
    auto inAZone = [this](eng::Vec2 p) {
        for (const eng::Sprite* z : m_vZones)
            if (z->boundingBox().contains(p))
                return true;
        return false;
    };
    auto nearestZone = [this](eng::Vec2 p) {
        float nearest = INFINITY;
        for (const eng::Sprite* z : m_vZones)
            nearest = std::min(nearest, distance(p, z->position()));
        return nearest;
    };
    // A crowded board may have no free place left: after a bounded number of draws the one farthest from
    // every placed dot is taken.
    eng::Vec2 position, farthest;
    // Starting below zero lets the first refused spot always become the best so far, so `farthest`
    // holds a real draw by the time the last attempt falls back on it.
    float farthestGap = -1;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        const uint32_t r1 = eng::random::next32(), r2 = eng::random::next32();
        position = {static_cast<float>(kLeft + r1 % kWidth), static_cast<float>(kBottom + r2 % kHeight)};
        if (!inAZone(position))
            break;
        if (const float gap = nearestZone(position); gap > farthestGap) {
            farthestGap = gap;
            farthest = position;
        }
        if (attempt + 1 == kPlacementTries)
            position = farthest;
    }
    // Positions, zones and dots are appended together and share one index, which is also the dot's
    // place in the path. unloadMethod() must empty all three before the next level.
    m_vPositions.push_back(position);

    auto zone = eng::Sprite::create(TP_GameObject::kRingPicture);
    zone->setPosition(position);
    zone->setScale(kZoneScale, kZoneScale * me_fScaleY);
    zone->setColor(eng::Color3B{255, 0, 0});
    zone->setVisible(false);
    m_vZones.push_back(zone.get());
    m_pGameLayer->addChild(zone);

    m_vDots.push_back(eng::make<TP_GameObject>(m_pGameLayer, index, position));
    // Waits grow by 0.1 s with the index, so dot 3 starts 0.3 s after dot 0 and the path order is
    // already hinted at as the dots appear.
    for (size_t j = 0; j < m_vDots.size(); ++j)
        m_vDots[j]->fadeInObj(true, static_cast<float>(j) * kAppearStep);
}

void TP_GamePlayManager::gamePlayCreation() {
    const int k = dotCount();
    float t = kShowAfter;
    for (int i = 0; i + 1 < k; ++i) {
        m_pGameLayer->runAction(eng::sequence({eng::delay(t), eng::call([this, i] { line_Postion_Creation(i); }),
                                               eng::call([this, i] { scale_Dots(i); })}));
        t += kSegmentStep;
    }
    m_pGameLayer->runAction(eng::sequence({eng::delay(t + kHideAfter), eng::call([this] { fadeOutObject(); })}));
    m_pGameLayer->runAction(eng::sequence({eng::delay(t + kEnableAfter), eng::call([this] { touchEnable(); })}));
}

// The line runs from this dot to the next, so the last dot has none to start and is turned away.
// The slower or faster growth is chosen through m_fFillRate before the bar exists.
void TP_GamePlayManager::line_Postion_Creation(int index) {
    if (index + 1 >= static_cast<int>(m_vPositions.size()))
        return;
    m_fFillRate = kShowRate;
    line_Drawing(m_vPositions[static_cast<size_t>(index) + 1], m_vPositions[static_cast<size_t>(index)], index, 0.75f);
}

void TP_GamePlayManager::scale_Dots(int index) {
    if (index < 0 || index >= dotCount())
        return;
    CMenuItemImage* dot = m_vDots[static_cast<size_t>(index)]->dot();
    dot->setColor(me_eColorStartPagesSecnd);
    dot->runAction(
        eng::sequence({eng::scaleTo(kBeat, kBeatScale, kBeatScale * me_fScaleY), eng::scaleTo(kBeat, 1, me_fScaleY)}));
}

// Draws both the shown path and the player's trace; m_bPlayerPhase decides the colour and depth,
// and whether dots are coloured and beat along. The fourth argument has no effect.
void TP_GamePlayManager::line_Drawing(eng::Vec2 to, eng::Vec2 from, int index, float) {
    if (!m_bPlayerPhase && index >= 0 && index < dotCount()) {
        m_vDots[static_cast<size_t>(index)]->dot()->setColor(me_eColorStartPagesSecnd);
        // gamePlayCreation() beats only the dots a line starts from, so the last one is handled
        // here: with 4 dots, index 2 draws the final line and dot 3 follows 0.3 s later.
        if (index + 2 == dotCount())
            m_pGameLayer->runAction(
                eng::sequence({eng::delay(kLastDotAfter), eng::call([this, index] { scale_Dots(index + 1); })}));
    }
    auto bar = eng::ProgressBar::create(eng::Sprite::create(kLinePicture));
    // The change rate {1, 0} lets the bar grow along its x axis alone, and the rotation below aims
    // that axis from `from` to `to`. The sign is turned because rotation runs clockwise: a target
    // straight above gives -90 degrees.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setScale(distance(to, from) / kLineLength, me_fScaleY);
    bar->setPosition(midpoint(from, to));
    bar->setRotation(std::atan2(to.y - from.y, to.x - from.x) * -180 / kPi);
    bar->setColor(m_bPlayerPhase ? me_eRightAnsColor : me_eColorStartPagesSecnd);
    bar->setPercentage(0);
    // The layer holds the bar; the list keeps a plain pointer for fading and removal at the
    // level's end, and m_pCurrentLine hands the bar to OnUpdateFrameMini() to be filled.
    m_vPathLines.push_back(bar.get());
    m_pCurrentLine = bar.get();
    m_pGameLayer->addChild(bar, m_bPlayerPhase ? kTracedLineZ : kShownLineZ);
    m_bLineFilling = true;
}

// The shown lines only turn transparent here. They stay children of the layer, and in the list,
// until unloadMethod() removes them.
void TP_GamePlayManager::fadeOutObject() {
    for (eng::ProgressBar* line : m_vPathLines)
        line->runAction(eng::fadeOut(kHideAfter));
}

// m_bTouchEnabled is the gate that the touch handlers test, so input during the showing of the
// path is ignored until this runs.
void TP_GamePlayManager::touchEnable() {
    for (const auto& d : m_vDots)
        d->dot()->setEnabled(true);
    m_bTouchEnabled = true;
    animate_First_Dot();
}

// The endless pulse tells the player where the path starts. Both actions carry kPulseTag so that
// stopFirstDotPulse() can end them without stopping the dot's other actions.
void TP_GamePlayManager::animate_First_Dot() {
    if (m_vDots.empty())
        return;
    const float sY = me_fScaleY;
    auto pulse = eng::repeatForever(
        eng::sequence({eng::scaleTo(kPulse, kBeatScale, kBeatScale * sY), eng::scaleTo(kPulse, 1, sY)}));
    pulse->setTag(kPulseTag);
    m_vDots[0]->dot()->runAction(pulse);
    auto halo = eng::repeatForever(
        eng::sequence({eng::scaleTo(kPulse, kPulseHalo, kPulseHalo * sY),
                       eng::scaleTo(kPulse, TP_GameObject::kHaloScale, TP_GameObject::kHaloScale * sY)}));
    halo->setTag(kPulseTag);
    m_vDots[0]->halo()->runAction(halo);
}

void TP_GamePlayManager::stopFirstDotPulse() {
    if (m_vDots.empty())
        return;
    // Stopping an action leaves the node at whatever size it had in mid-beat, so dot and halo are
    // put back to their resting scales.
    const float sY = me_fScaleY;
    m_vDots[0]->dot()->stopActionByTag(kPulseTag);
    m_vDots[0]->halo()->stopActionByTag(kPulseTag);
    m_vDots[0]->dot()->setScale(1, sY);
    m_vDots[0]->halo()->setScale(TP_GameObject::kHaloScale, TP_GameObject::kHaloScale * sY);
}

// The beat is a dip, not a swell: the ring goes from its resting 1.4 down to 1.3 and back.
void TP_GamePlayManager::ringPulse(size_t i) {
    const float sY = me_fScaleY;
    m_vDots[i]->touchRing()->runAction(
        eng::sequence({eng::scaleTo(kBeat, kRingBeat, kRingBeat * sY),
                       eng::scaleTo(kBeat, TP_GameObject::kRingScale, TP_GameObject::kRingScale * sY)}));
}

void TP_GamePlayManager::scale_TouchDots(int index) {
    if (index >= 0 && index < dotCount())
        ringPulse(static_cast<size_t>(index));
}

// The test uses the ring's upright bounding box, so the corners outside the round picture count as
// well, and it works while the ring is hidden.
bool TP_GamePlayManager::ringHolds(size_t i, eng::Vec2 p) const {
    return m_vDots[i]->touchRing()->boundingBox().contains(p);
}

// --- The player's trace ----------------------------------------------------------------------------------

void TP_GamePlayManager::pathComplete() {
    // Touches are closed before the result is counted. Every caller has checked m_bTouchEnabled
    // first, so one finished path cannot score twice.
    m_bLevelRight = true;
    m_bTouchEnabled = false;
    gameResult();
}

// A touch on the expected dot starts or continues the trace, one on an unvisited other dot loses
// the level, one on a visited dot resumes the drag, and one beside all rings does nothing.
void TP_GamePlayManager::touchStartPoint(eng::Vec2 p) {
    if (gameState().getGameState() == GameStateIdle || !m_bTouchEnabled || m_vDots.empty())
        return;
    const int n = m_iNextIndex;
    // A new touch after a drag that reached the last dot: the path is complete.
    if (n >= dotCount()) {
        pathComplete();
        return;
    }
    TP_GameObject& next = *m_vDots[static_cast<size_t>(n)];
    if (ringHolds(static_cast<size_t>(n), p)) {
        stopFirstDotPulse();
        m_bPlayerPhase = true;
        m_StartPoint = next.position();
        next.touchRing()->setVisible(true);
        next.tint(me_eRightAnsColor);
        ringPulse(static_cast<size_t>(n));
        m_bDragging = true;
        m_iAnchor = n;
        // Dots may be tapped one by one instead of dragged over, so a line from the previous dot
        // is needed here. Its ends are captured by value because m_StartPoint may have moved on
        // before the 0.2 s delay is over.
        if (n > 0) {
            m_fFillRate = kTraceRate;
            const eng::Vec2 to = m_StartPoint, from = m_vPositions[static_cast<size_t>(n) - 1];
            m_pGameLayer->runAction(eng::sequence(
                {eng::delay(kTraceAfter), eng::call([this, to, from, n] { line_Drawing(to, from, n, 0.35f); })}));
        }
        if (!next.visited) {
            next.visited = true;
            m_iNextIndex = n + 1;
        }
        // m_iNextIndex has already moved on: with 4 dots, touching dot 3 makes it 4 and the path
        // is complete, while touching dot 2 makes it 3 and only the right-answer sound plays.
        if (m_iNextIndex < dotCount()) {
            playEffect(kRightSound);
        } else {
            playEffect(kCompletedSound);
            pathComplete();
        }
        return;
    }
    // The expected dot was ruled out above, so an unvisited dot found here is a mistake. Where
    // rings overlap, the one with the lowest index decides.
    for (size_t i = 0; i < m_vDots.size(); ++i) {
        if (!ringHolds(i, p))
            continue;
        m_bDragging = true;
        if (m_vDots[i]->visited)
            return; // the drag goes on from the anchor
        stopFirstDotPulse();
        m_bTouchEnabled = false;
        m_vDots[i]->tint(me_eWrongAnsColor);
        m_vDots[i]->touchRing()->setVisible(true);
        next.touchRing()->setVisible(true);
        next.tint(me_eRightAnsColor);
        m_bLevelRight = false;
        playEffect(kWrongSound);
        // The dashed line shows the step that was due, from the previous dot to the expected one.
        // A mistake on the very first touch has no previous dot, so only the expected dot is
        // marked.
        if (n > 0)
            show_Correct_Line(next.touchRing()->position(),
                              m_vDots[static_cast<size_t>(n) - 1]->touchRing()->position());
        gameResult();
        return;
    }
}

// Follows a drag. A ring that does not hold the point just gets the rubber band redrawn; the
// anchor or a visited dot ends the pass; an unvisited dot is judged right when its index is
// m_iNextIndex and wrong otherwise.
void TP_GamePlayManager::touchMovePoint(eng::Vec2 p) {
    if (gameState().getGameState() == GameStateIdle)
        return;
    // Stored before the checks because drawSegmentLine1() takes the band's end from this field and
    // not from its argument.
    m_CurrentPoint = p;
    // An index of 0 means that no dot has been reached: a trace has to begin with a touch on dot
    // 0, and dragging onto it does not count.
    if (m_iNextIndex <= 0 || !m_bTouchEnabled || !m_bDragging)
        return;
    if (m_iNextIndex >= dotCount()) {
        pathComplete();
        return;
    }
    for (size_t i = 0; i < m_vDots.size(); ++i) {
        TP_GameObject& dot = *m_vDots[i];
        const int index = static_cast<int>(i);
        if (!ringHolds(i, p)) {
            drawSegmentLine1(p);
        } else if (index == m_iAnchor || dot.visited) {
            return;
        } else {
            bool judged = false;
            if (index == m_iNextIndex) {
                // The end snaps from the finger to the dot's centre, so the fixed segment that
                // replaces the rubber band joins the two dots exactly.
                m_CurrentPoint = dot.position();
                dot.touchRing()->setVisible(true);
                dot.tint(me_eRightAnsColor);
                playEffect(m_iNextIndex + 1 == dotCount() ? kCompletedSound : kRightSound);
                ringPulse(i);
                drawSegmentLine(m_CurrentPoint, m_StartPoint, me_eRightAnsColor);
            } else {
                // Example: with the anchor at dot 1, running onto dot 3 turns 3 and 1 to the wrong
                // colour, dot 2 to the right colour, and draws the dashed line from 1 to 2.
                // Closing touches first keeps later moves from being judged as well.
                m_bTouchEnabled = false;
                m_CurrentPoint = dot.position();
                dot.touchRing()->setVisible(true);
                dot.tint(me_eWrongAnsColor);
                const bool anchored = m_iAnchor >= 0 && m_iAnchor < dotCount();
                if (anchored)
                    m_vDots[static_cast<size_t>(m_iAnchor)]->tint(me_eWrongAnsColor);
                playEffect(kWrongSound);
                drawSegmentLine(m_CurrentPoint, m_StartPoint, me_eWrongAnsColor);
                if (anchored && m_iAnchor + 1 < dotCount()) {
                    TP_GameObject& expected = *m_vDots[static_cast<size_t>(m_iAnchor) + 1];
                    expected.touchRing()->setVisible(true);
                    expected.tint(me_eRightAnsColor);
                    show_Correct_Line(m_vDots[static_cast<size_t>(m_iAnchor)]->touchRing()->position(),
                                      expected.touchRing()->position());
                }
                m_bLevelRight = false;
                gameResult();
                judged = true;
            }
            // The dot just reached becomes the start of the next segment. After a right dot 2, it
            // is marked visited, m_iNextIndex goes from 2 to 3 and the anchor becomes 2, so the
            // expected dot is again the one after the anchor.
            m_StartPoint = m_CurrentPoint;
            if (m_iNextIndex < dotCount() && !m_vDots[static_cast<size_t>(m_iNextIndex)]->visited) {
                m_vDots[static_cast<size_t>(m_iNextIndex)]->visited = true;
                ++m_iNextIndex;
            }
            m_iAnchor = index;
            // One move over overlapping rings is judged once.
            if (judged)
                return;
        }
        // The path's last dot is also the last one in this loop, so reaching it returns here
        // without finishing the level. The next move, the release or a new touch then finds
        // m_iNextIndex at dotCount() and calls pathComplete().
        if (i + 1 == m_vDots.size())
            return;
        if (m_iNextIndex >= dotCount()) {
            pathComplete();
            return;
        }
    }
}

// Lifting the finger early is no mistake: the visited dots and fixed segments stay and only the
// rubber band goes. Moves are then ignored until a touch lands on a ring again.
void TP_GamePlayManager::touchEndPoint(eng::Vec2) {
    if (gameState().getGameState() == GameStateIdle)
        return;
    m_bDragging = false;
    if (!m_bTouchEnabled)
        return;
    if (m_iNextIndex >= dotCount() && !m_vDots.empty())
        pathComplete();
    else
        removeRubberBand();
}

// The pointer is cleared with the removal, so a second call, as from unloadMethod() after a
// release, does not reach for a node that is gone.
void TP_GamePlayManager::removeRubberBand() {
    if (m_pRubberBand) {
        m_pRubberBand->removeFromParent(true);
        m_pRubberBand = nullptr;
    }
}

// Runs many times in a drag, so the old band is removed first and at most one exists. It reaches
// from the last dot's centre to the finger and is 2 * 4 = 8 wide.
void TP_GamePlayManager::drawSegmentLine1(eng::Vec2) {
    removeRubberBand();
    auto band = eng::LineNode::create();
    const eng::Color3B c = me_eRightAnsColor;
    band->addSegment(m_StartPoint, m_CurrentPoint, 2 * kBandRadius, eng::Color4B{c.r, c.g, c.b, 255});
    m_pRubberBand = band.get();
    m_pGameLayer->addChild(band, kRubberBandZ);
}

// Replaces the band by a lasting segment between two dot centres. It is kept in m_vSegments, from
// which the level's end fades and removes it.
void TP_GamePlayManager::drawSegmentLine(eng::Vec2 a, eng::Vec2 b, eng::Color3B colour) {
    removeRubberBand();
    auto segment = eng::Sprite::create(kLinePicture);
    segment->setPosition(midpoint(a, b));
    segment->setColor(colour);
    segment->setScale(distance(a, b) / kLineLength, me_fScaleY);
    segment->setRotation(turnFrom(a, b));
    m_vSegments.push_back(segment.get());
    m_pGameLayer->addChild(segment, kSegmentZ);
}

// Keeps a single hint line, dropping an earlier one first. The dash picture is 80 long at scale 1,
// so dots 200 apart stretch it by 2.5.
void TP_GamePlayManager::show_Correct_Line(eng::Vec2 a, eng::Vec2 b) {
    if (m_pDashedLine)
        m_pDashedLine->removeFromParent(true);
    auto dash = eng::Sprite::create(kDashPicture);
    dash->setPosition(midpoint(a, b));
    dash->setColor(me_eRightAnsColor);
    dash->setScale(distance(a, b) / kDashLength, me_fScaleY);
    dash->setRotation(turnFrom(a, b));
    m_pDashedLine = dash.get();
    m_pGameLayer->addChild(dash, kSegmentZ);
}

// --- The level's end -------------------------------------------------------------------------------------

void TP_GamePlayManager::gameResult() {
    // Points and the difficulty event both read m_iLevelIndex, so they must come before it is
    // raised. It is raised after a mistake too: a lost level is not repeated at once, play goes on
    // with the next.
    if (m_bLevelRight) {
        setScore(kit::tableAt(m_vLevelPoints, m_iLevelIndex));
        postEventAnalyticsForContentDifficulty(1);
        ++m_iLevelIndex;
    } else {
        --m_iLives;
        m_Hearts.dim(m_iLives);
        postEventAnalyticsForContentDifficulty(0);
        ++m_iLevelIndex;
        if (m_iLives <= 0) {
            // The pause button is shut off at once, so the player cannot pause in the 0.75 s
            // before the game-over call.
            if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr(); hud && hud->m_pPauseBtn) {
                hud->m_pPauseBtn->setOpacity(kDimmedPause);
                hud->m_pPauseBtn->setEnabled(false);
            }
            m_pGameLayer->runAction(
                eng::sequence({eng::delay(kGameOverAfter), eng::call([this] { game_OverCall(); })}));
        }
    }
    // Also scheduled after the last life is lost. game_OverCall() comes first, at 0.75 s against 1
    // s here, so the game has ended by the time the board is unloaded and loadData() starts no new
    // level.
    m_pGameLayer->runAction(eng::sequence({eng::delay(kResultAfter), eng::call([this] { fade_out_Objects(); })}));
}

void TP_GamePlayManager::fade_out_Objects() {
    if (m_pDashedLine)
        m_pDashedLine->runAction(eng::fadeOut(kLinesOut));
    for (eng::ProgressBar* line : m_vPathLines)
        line->runAction(eng::fadeOut(kLinesOut));
    for (eng::Sprite* segment : m_vSegments)
        segment->runAction(eng::fadeOut(kLinesOut));
    const float sY = me_fScaleY;
    // With 4 dots the waits are 0.1, 0.3, 0.5 and 0.7 s, and d ends at 0.9. Unloading at 0.9 + 0.8
    // = 1.7 s is when the last dot has finished its 1 s way out; changing kOutStep or kOut alone
    // would break that match.
    float d = kFirstOut;
    auto out = [](float toX, float toY, float wait) {
        return eng::sequence(
            {eng::delay(wait),
             eng::together({eng::fadeOut(kOut), eng::easeElasticIn(eng::scaleTo(kOut, toX, toY), kSpring)})});
    };
    for (const auto& dot : m_vDots) {
        dot->dot()->runAction(out(0, 0, d));
        dot->halo()->runAction(out(kHaloOut, kHaloOut * sY, d));
        dot->touchRing()->runAction(out(kRingOut, kRingOut * sY, d));
        d += kOutStep;
    }
    // d has grown past the last dot's wait by one more step.
    m_pGameLayer->runAction(eng::sequence({eng::delay(d + kUnloadAfter), eng::call([this] { unloadMethod(); })}));
}

void TP_GamePlayManager::unloadMethod() {
    // The lists hold plain pointers to the layer's children, so the nodes are taken off the layer
    // first and the lists emptied afterwards.
    for (eng::ProgressBar* line : m_vPathLines)
        line->removeFromParent(true);
    for (eng::Sprite* segment : m_vSegments)
        segment->removeFromParent(true);
    for (eng::Sprite* zone : m_vZones)
        zone->removeFromParent(true);
    removeRubberBand();
    if (m_pDashedLine)
        m_pDashedLine->removeFromParent(true);
    m_pDashedLine = nullptr;
    // Dropping the dots runs their destructors, which take dot, ring and halo off the layer.
    m_vDots.clear();
    m_vPathLines.clear();
    m_vSegments.clear();
    m_vZones.clear();
    m_vPositions.clear();
    // The current line was one of the bars just removed; left set, it would be filled further or
    // frozen by a pause although it is gone.
    m_pCurrentLine = nullptr;
    m_iAnchor = kNoAnchor;
    m_bDragging = false;
    m_bLevelRight = true;
    m_bTouchEnabled = false;
    m_bLineFilling = false;
    EventManager::getInstance()->startTimer();
    // Has to be last: loadData() appends the new dots, zones and positions to lists that must be
    // empty for their shared index to start at 0.
    loadData();
}

void TP_GamePlayManager::game_OverCall() {
    // Nothing is posted and the HUD is not told unless begin() agrees. The same m_Ending is what
    // loadData() asks before it builds another level.
    if (!m_Ending.begin())
        return;
    PostEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    PostEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    PostEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- Analytics -------------------------------------------------------------------------------------------

void TP_GamePlayManager::postEventAnalyticsForContentDifficulty(int success) {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    // The content id sent is the level's dot count, not its position in the set. gameResult()
    // calls this before moving m_iLevelIndex on, so the count is that of the level just judged.
    kit::post(E::EVENT_CONTENT_DIFFICULTY, {kit::gameId(), kit::attemptNo(),
                                            kit::number(E::PARAM_CONTENT_ID, kit::tableAt(m_vDotCounts, m_iLevelIndex)),
                                            kit::success(success == 1)});
}

void TP_GamePlayManager::PostEventAnalyticsForGameCompletion(int kind) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const kit::Param attempt = kit::number(
        E::PARAM_ATTEMPT_NO, InterfaceManagerInstance::getInstance()->getInterfaceManager()->getGameAttemptNumber());
    // The levels count the one about to start as well.
    const kit::Param levels = kit::number(E::PARAM_LEVELS_PLAYED, m_iLevelIndex + 1);
    // Both progression kinds send the same event and differ only in its success value; an unlisted
    // kind posts nothing.
    switch (kind) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), attempt});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), attempt, levels, kit::number(E::PARAM_SET_ID, m_iContentSet),
                   kit::number(E::PARAM_TIME, m_iElapsed), kit::success(kind == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), attempt, kit::number(E::PARAM_SCORE, me_eiCurrentScore), levels});
        break;
    default:
        break;
    }
}

} // namespace quibbet::vuzovediruve
