// Vizu Dizo's play: composing the game, each question and its options, taps, points, lives, the clock and
// the end.

#include "games/visual/vizudizo/MT_GamePlayManager.h"

#include "games/visual/vizudizo/MT_GameScene.h"

#include "games/kit/Draw.h"
#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"

#include <algorithm>

namespace quibbet::vizudizo {

namespace {

// Runs a round as a chain of timed steps on the layer's actions: a question grid is built and
// grows in, options slide up and open for a tap, the answer is judged and shown, everything
// leaves, and the next question is built. The constructor composes the round first and stops there
// if that fails. The frame update runs the clock beside this chain. Time running out ends the
// round from the clock, while losing the last life or having no further question ends it from the
// chain. Pausing freezes the layer, and the pending steps with it.
constexpr const char* kSquare = "particle_big.png";
constexpr const char* kOptionFrame = "MT_TopView.png";
constexpr const char* kOverlay = "overlay.png";
constexpr const char* kCircle = "Circle.png";
constexpr const char* kTick = "Tick.png";
constexpr const char* kWrongTick = "Wrong_Tick.png";
constexpr const char* kRightSound = "Sound/Mt_RightAnsSound.mp3";
constexpr const char* kWrongSound = "Sound/Mt_WrongAnsSound.mp3";
constexpr float kScoreSize = 42.624f;

constexpr eng::Vec2 kBandAt{320, 897.44f}, kFrameAt{320, 827.44f};
constexpr float kBandScaleX = 2, kBandScaleY = 1.47f;
constexpr float kFrameBuildScale = 1.2f, kFrameScale = 0.899f, kFrameGrow = 0.4f, kFrameShrink = 0.25f;
// The question grid: a 10-unit margin inside its 380-unit square.
constexpr float kGridMargin = 10, kGridTop = 370, kQuestionTilePart = 0.97f;
constexpr float kTilePop = 0.15f, kTilePopOver = 0.9f;

// Each wait outlasts the movement before it: 0.42 s against the frame's 0.4 s growth, and 0.475 s
// against the 0.4 s slide, so options are at rest when they open.
constexpr float kOptionsAfter = 0.42f, kSlide = 0.4f, kEnableAfter = 0.475f;
constexpr eng::Vec2 kOverlayLift{0, 5};
constexpr float kOverlayScale = 0.85f;

constexpr eng::Color3B kRightColour{2, 144, 0}, kWrongColour{254, 57, 57};
constexpr uint8_t kCircleOpacity = 240, kFadedOption = 30;
constexpr float kWrongTickScale = 0.7f, kCircleStep = 0.15f;
constexpr float kCircleScales[] = {0.9f, 0.7f, 0.8f};
// The feedback wait of 0.6 s covers the circle's three steps of 0.15 s, and 0.45 s covers both the
// options' 0.4 s slide out and the frame's 0.25 s shrink.
constexpr float kFeedback = 0.6f, kClearAfter = 0.45f;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

} // namespace

MT_GamePlayManager::MT_GamePlayManager(MT_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    m_bTimerRunning = true;

    auto band = eng::Sprite::create(kSquare);
    band->setColor(me_eColorStartPagesPrim);
    band->setPosition(kBandAt);
    band->setScale(kBandScaleX, kBandScaleY);
    m_pQuestionBand = band.get();
    m_pGameLayer->addChild(band, kBandZ);
    m_vOwnNodes.emplace_back(m_pQuestionBand);
    m_pTileTexture = eng::textures::get(kSquare);
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_vOwnNodes.emplace_back(m_TimeBar.bar());

    // The whole-game timer starts once, here; startTimer is called again as each later question is
    // built.
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    MoveUpPointsSet();
    if (me_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        composeData();
    // After a failed composition there are no questions or lives to show, so the score, grid and
    // hearts are not made.
    if (!composed())
        return;
    CreateTimerLabel();

    // A question that cannot be shown is passed over; the round has at least one that can.
    m_iQuestionIndex = playableFrom(0);
    // Must come before AnimationForBgTiles, which finds the grey tiles by the tag range set while
    // the grid is built.
    createQuestionMaze();
    AnimationForBgTiles();
    createLifes();
}

MT_GamePlayManager::~MT_GamePlayManager() {
    m_vOptions.clear(); // each option takes its holder off the layer
    // The range takes in both tag groups: option frames from 0 and their overlays from
    // kOverlayTagOffset.
    for (int tag = 0; tag < static_cast<int>(kOptionCount) + kOverlayTagOffset; ++tag)
        if (m_pGameLayer->childByTag(tag))
            m_pGameLayer->removeChildByTag(tag, true);
    if (m_pQuestionFrame)
        m_pQuestionFrame->removeFromParent(true);
    // These nodes belong to the layer and may be gone already, hence the tests for the node and
    // its parent.
    for (auto& w : m_vOwnNodes)
        if (eng::Node* n = w.get(); n && n->parent())
            n->removeFromParent(true);
    // Our own reference has to go before the purge, or the tile texture would still count as in
    // use.
    m_pTileTexture.reset();
    eng::textures::purgeUnused();
}

// --- Composition -------------------------------------------------------------------------------------------

bool MT_GamePlayManager::composeFrom(const MT_Content& content, std::optional<MT_Round> round,
                                     const std::string& failed) {
    // A round needs a question that can be shown, a life and a time to run against.
    if (!round || !round->playable() || content.lives < 1 || !(content.gameTime > 0)) {
        // With no round, `failed` already names the file at fault; a round that exists but cannot
        // be played is put down to the content file.
        failComposition(round ? kContentFile : failed);
        return false;
    }
    // The members are filled after the checks, so a refused round changes none of them. The
    // questions are moved out, which leaves the round without them.
    m_vQuestions = std::move(round->questions);
    m_iGroupSetId = round->setId;
    m_iRepeatFromIndex = round->repeatFromIndex;
    m_vLifeBonus = content.lifeBonus;
    m_iLives = content.lives;
    m_iTotalLives = m_iLives;
    m_fGameTime = content.gameTime;
    return true;
}

void MT_GamePlayManager::drawColour(const MT_Content& content) {
    if (!content.colours.empty())
        m_ePatternColor =
            content.colours[static_cast<size_t>(kit::drawPosition(static_cast<int>(content.colours.size())))];
}

void MT_GamePlayManager::composeData() {
    std::string failed;
    std::optional<MT_Content> content = MT_Content::load(&failed);
    if (!content || content->colours.empty()) {
        failComposition(content ? kGameDataFile : failed);
        return;
    }
    std::optional<MT_Round> round = MT_Round::beginAtRandom(*content, &failed);
    // Kept in a member because updateJsonDataForMindTurn moves these positions on and saves them
    // while the round is played.
    m_ReadPositions = progress::ReadPositions::read(progress::Document::MindTurn, me_eiGame, {readFamily(*content)});
    drawColour(*content);
    if (round)
        round->fromReadPositions(*content, *m_ReadPositions);
    // Also called without a round, so that the failure is reported in one place.
    composeFrom(*content, std::move(round), failed);
}

void MT_GamePlayManager::composeDataForMultiPlayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    std::string failed;
    std::optional<MT_Content> content = MT_Content::load(&failed);
    if (!content || content->colours.empty()) {
        failComposition(content ? kGameDataFile : failed);
        return;
    }
    // A readable document from the host fixes the questions, so this device builds the round from
    // it and sends nothing back.
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        std::optional<MT_Round> round = MT_Round::beginFrom(*content, *doc, &failed);
        drawColour(*content); // each device draws its own
        if (round)
            round->fromDocument(*content, *doc);
        composeFrom(*content, std::move(round), failed);
        return;
    }
    // This player composes; a text that could not be read is not answered with a round of our own.
    std::optional<MT_Round> round = MT_Round::beginAtRandom(*content, &failed);
    drawColour(*content);
    if (round)
        round->atRandom(*content);
    // Has to be written before composeFrom, which moves the questions out of the round.
    const std::string document = round ? round->document() : "";
    // The document is handed to the host if the round can be played here and the host had no text
    // at all.
    if (composeFrom(*content, std::move(round), failed) && text.empty()) {
        me_estrCurrentMulData = document;
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

// Called as the options open, so a question counts as read once it can be answered, even if the
// player then leaves. The 0 is the position of the one family read in composeData. Two-player
// rounds set no read positions and would return at once.
void MT_GamePlayManager::updateJsonDataForMindTurn() {
    const MT_Question* q = current();
    if (!m_ReadPositions || !q)
        return;
    m_ReadPositions->advance(0, q->level);
    m_ReadPositions->save();
}

// Null when the index is outside the list, as for a round that was not composed; callers test for
// it.
const MT_Question* MT_GamePlayManager::current() const {
    return m_iQuestionIndex >= 0 && m_iQuestionIndex < static_cast<int>(m_vQuestions.size())
               ? &m_vQuestions[static_cast<size_t>(m_iQuestionIndex)]
               : nullptr;
}

// With 5 questions and a repeat index of 3, play runs 0, 1, 2, 3, 4, 3, 4 and so on.
int MT_GamePlayManager::nextIndex(int index) const {
    return index < static_cast<int>(m_vQuestions.size()) - 1 ? index + 1 : m_iRepeatFromIndex;
}

int MT_GamePlayManager::playableFrom(int index) const {
    // Going round visits every question at most once before it repeats itself.
    for (size_t steps = 0; steps <= m_vQuestions.size(); ++steps) {
        // Covers an empty list as well as a repeat index that lies outside it.
        if (index < 0 || index >= static_cast<int>(m_vQuestions.size()))
            return -1;
        if (!m_vQuestions[static_cast<size_t>(index)].tooFew)
            return index;
        index = nextIndex(index);
    }
    // Reached when going round meets nothing to show. With 5 questions, a repeat index of 3 and
    // index 1 alone usable, a start at 2 tries 2, 3, 4, 3, 4, 3 and gives up.
    return -1;
}

// --- The frame -------------------------------------------------------------------------------------------------

void MT_GamePlayManager::CreateTimerLabel() {
    // Builds the score display, which setScore later adds to.
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_vOwnNodes.emplace_back(m_Score.label());
    m_bTimerRunning = true;
}

void MT_GamePlayManager::createLifes() {
    m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, eng::Color3B::WHITE, kHeartZ);
}

void MT_GamePlayManager::MoveUpPointsSet() {
    // Entry i in both lists belongs to option i. Each start lies 908.8 units straight below its
    // place, so both rows travel equally far in the same time and keep their formation.
    m_vOptionStartPositions = {{172.8f, -454.4f}, {472.8f, -454.4f}, {172.8f, -754.4f}, {472.8f, -754.4f}};
    m_vOptionPositions = {{172.8f, 454.4f}, {472.8f, 454.4f}, {172.8f, 154.4f}, {472.8f, 154.4f}};
}

std::vector<eng::Node*> MT_GamePlayManager::pausedNodes() const {
    // Each option's button and the tile it made last, the question grid, and the layer with its timeline.
    std::vector<eng::Node*> nodes;
    for (const auto& o : m_vOptions) {
        if (o->button())
            nodes.push_back(o->button());
        if (o->lastTile())
            nodes.push_back(o->lastTile());
    }
    // The grid is a child of the frame, so it counts only while the frame is there.
    if (m_pQuestionFrame && m_pQuestionGrid)
        nodes.push_back(m_pQuestionGrid);
    // The steps of a question are queued as actions on the layer; freezing it keeps the next step
    // from firing during a pause.
    nodes.push_back(m_pGameLayer);
    return nodes;
}

std::vector<eng::MenuItem*> MT_GamePlayManager::buttons() const {
    std::vector<eng::MenuItem*> items;
    for (const auto& o : m_vOptions)
        if (o->button())
            items.push_back(o->button());
    return items;
}

// While play is held this freezes again at each update, so the freezer has to accept nodes it
// already holds.
void MT_GamePlayManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        // A pop-up or the end: hold everything, and leave an ended game's state as it is.
        if (gameState().getGameState() == GameStateIdle)
            pauseActions();
        else
            m_Freezer.freeze(pausedNodes(), buttons());
        return;
    }
    if (!m_bTimerRunning)
        return;
    // The bar moves at every running update, but the count, the warning and the check for time up
    // wait for a completed second.
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(m_fGameTime);
    if (!second)
        return;
    // Reported as the round's time when it ends.
    ++m_iSecondsCount;
    setTimer();
}

void MT_GamePlayManager::setTimer() {
    // With the sound on, the beep first silences every other effect; with it off nothing is touched.
    m_TimeBar.warn(me_bSound, me_bSound);
    if (m_TimeBar.full())
        lifeBonusAndEnd();
}

// Both time running out and a lack of further questions lead here. The ending can begin once, so
// the bonus is not paid twice, nor after the last life has already ended the round.
void MT_GamePlayManager::lifeBonusAndEnd() {
    if (!m_Ending.begin())
        return;
    m_iLifeBonusAdded = kit::payLifeBonus(m_vLifeBonus, m_iLives);
    // Queued on the layer, so the game-over step runs from its actions and not inside the caller.
    m_pGameLayer->runAction(eng::sequence(eng::call([this] { onGameOver(); })));
}

void MT_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes(), buttons());
}

void MT_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // Only what the pause held comes back: options not yet answerable, or already answered, stay shut.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

void MT_GamePlayManager::playEffect(const char* file) const {
    if (!me_bSound)
        return;
    // Stops whatever is still sounding, such as the clock's beep, so that the answer's sound is
    // heard alone.
    eng::audio::stopAllEffects();
    eng::audio::playEffect(file);
}

// --- A question ------------------------------------------------------------------------------------------------

void MT_GamePlayManager::createQuestionMaze() {
    // The index must point at a question that can be shown; both callers get it from playableFrom.
    // The reference is writable because the patterns are sorted in place.
    MT_Question& q = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];

    auto frame = eng::Sprite::create(kSquare);
    frame->setPosition(kFrameAt);
    frame->setScale(kFrameBuildScale, kFrameBuildScale * me_fScaleY);
    m_pQuestionFrame = frame.get();
    m_pGameLayer->addChild(frame, kFrameZ);
    auto grid = CMenuItemImage::create(kSquare, kSquare, eng::Vec2{0, 0});
    const eng::Size f = m_pQuestionFrame->contentSize();
    grid->setPosition(f.width / 2, f.height / 2);
    m_pQuestionGrid = grid.get();
    m_pQuestionFrame->addChild(grid);

    // One quarter turn per pattern, 0 to 3 for four of them. The question takes one and the right
    // option draws from the rest, so those two grids never stand at the same turn.
    m_vTurns.clear();
    for (int k = 0; k < static_cast<int>(q.patterns.size()); ++k)
        m_vTurns.push_back(k);
    // Sets the rows, columns, cell size and centres that the loops below read.
    createPositions();

    std::vector<int>& pattern = q.patterns[0];
    // Ascending order is what lets a single walk through the cells find each pattern cell as it
    // comes up.
    std::sort(pattern.begin(), pattern.end());
    m_vQuestionPattern = pattern;
    // Needs at least one cell. If the largest is 14, grey tiles are tagged from 15 on, while
    // coloured ones use their cell number less 1, at most 13, so the two ranges cannot meet.
    m_iLargestCell = m_vQuestionPattern.back();
    m_iTileTag = m_iLargestCell + 1;

    const float side = m_fCellWidth * kQuestionTilePart;
    size_t walk = 0;
    for (int r = 0; r < m_iRows; ++r)
        for (int c = 0; c < m_iColumns; ++c) {
            const int n = r * m_iColumns + c + 1;
            const eng::Vec2 at = m_vCellPositions[static_cast<size_t>(n - 1)];
            auto grey = eng::Sprite::createWithTexture(m_pTileTexture, eng::Rect(0, 0, side, side));
            grey->setColor(kGrey);
            grey->setPosition(at);
            m_pQuestionGrid->addChild(grey, 1, m_iTileTag++);
            // The coloured tile lies over a grey one, at z 2 against 1, so the grey tiles can pop
            // in beneath it.
            if (walk < m_vQuestionPattern.size() && n == m_vQuestionPattern[walk]) {
                auto lit = eng::Sprite::createWithTexture(m_pTileTexture, eng::Rect(0, 0, side, side));
                lit->setColor(m_ePatternColor);
                lit->setPosition(at);
                m_pQuestionGrid->addChild(lit, 2, n - 1);
                if (walk + 1 < m_vQuestionPattern.size())
                    ++walk;
            }
        }
    // Replaces the build scale: the frame waits at nothing until beforQuesGen grows it.
    m_pQuestionFrame->setScale(0);

    // Value k still sits at position k here, so the drawn number serves both as the turn and as
    // the place to erase. A draw of 2 turns the grid by 180 degrees and leaves 0, 1 and 3.
    const int t = kit::drawPosition(static_cast<int>(m_vTurns.size()));
    m_iQuestionTurns = t;
    m_pQuestionGrid->setRotation(static_cast<float>(t * 90));
    m_vTurns.erase(m_vTurns.begin() + t);
    m_pGameLayer->runAction(eng::sequence(eng::delay(0), eng::call([this] { beforQuesGen(); })));
}

void MT_GamePlayManager::createPositions() {
    const int n = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)].gridSize;
    m_iRows = m_iColumns = n;
    m_fCellWidth = m_fGridWidth / static_cast<float>(n);
    m_fCellHeight = m_fGridHeight / static_cast<float>(n);
    // The list is reused by each question; cell n is found at position n - 1. Heights fall from
    // kGridTop, so cell 1 is at the top left.
    m_vCellPositions.clear();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m_vCellPositions.push_back({kGridMargin + (static_cast<float>(c) + 0.5f) * m_fCellWidth,
                                        kGridTop - (static_cast<float>(r) + 0.5f) * m_fCellHeight});
}

void MT_GamePlayManager::AnimationForBgTiles() {
    if (!m_pQuestionFrame || !m_pQuestionGrid)
        return;
    // On a 4 x 4 grid whose largest pattern cell is 14, this runs over tags 15 to 30, the sixteen
    // grey tiles.
    for (int tag = m_iLargestCell + 1; tag < m_iTileTag; ++tag)
        if (eng::Node* tile = m_pQuestionGrid->childByTag(tag)) {
            tile->setScale(0);
            tile->runAction(eng::sequence(eng::scaleTo(kTilePop, kTilePopOver), eng::scaleTo(kTilePop, 1)));
        }
}

// The options are built below the visible area while the frame grows, ready to slide in when
// afterQuesGen runs.
void MT_GamePlayManager::beforQuesGen() {
    m_pQuestionFrame->runAction(eng::scaleTo(kFrameGrow, kFrameScale, kFrameScale * me_fScaleY));
    createOptionMazeGrid();
    m_pGameLayer->runAction(eng::sequence(eng::delay(kOptionsAfter), eng::call([this] { afterQuesGen(); })));
}

void MT_GamePlayManager::createOptionMazeGrid() {
    MT_Question& q = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    // A copy, because the shuffle below moves another pattern into first place. The shuffled order
    // stays in the question, so a later repeat starts from it.
    const std::vector<int> reference = q.patterns[0];
    q.patterns = ShufflingClass::getInstance()->randomShuffle(q.patterns);
    for (size_t i = 0; i < q.patterns.size() && i < kOptionCount; ++i) {
        const int tag = static_cast<int>(i);
        const eng::Vec2 start = m_vOptionStartPositions[i];
        auto frame = eng::Sprite::create(kOptionFrame);
        frame->setPosition(start);
        frame->setScale(1, me_fScaleY);
        // Frame, overlay and option share one index: the frame's tag is i, the overlay's i +
        // kOverlayTagOffset, and the option sits at m_vOptions[i]. The later steps find all three
        // by it.
        m_pGameLayer->addChild(frame, kOptionFrameZ, tag);
        auto overlay = eng::Sprite::create(kOverlay);
        overlay->setPosition(start + kOverlayLift);
        overlay->setScale(kOverlayScale, kOverlayScale * me_fScaleY);
        overlay->setVisible(false);
        m_pGameLayer->addChild(overlay, kOverlayZ, tag + kOverlayTagOffset);

        std::vector<int>& pattern = q.patterns[i];
        const bool right = pattern == reference; // as the entry lists them, before sorting
        int turns = 0;
        // Draws from the turns the question left over: after a question at 2, the right option
        // gets 0, 1 or 3.
        if (right) {
            m_vTurns = ShufflingClass::getInstance()->randomShuffle(m_vTurns);
            turns = m_vTurns.empty() ? 0 : m_vTurns.front();
        } else {
            // Wrong options take any of the four turns, and may share one with the question or
            // with each other.
            turns = kit::drawPosition(4);
        }
        // Sorted after the comparison above, because the option colours its tiles by walking an
        // ascending list.
        std::sort(pattern.begin(), pattern.end());
        m_vOptions.push_back(eng::make<MT_GameObject>(m_pGameLayer, m_pTileTexture, pattern, start, tag, m_fCellWidth,
                                                      m_fCellHeight, right, m_iRows, m_iColumns, turns,
                                                      m_ePatternColor));
    }
}

void MT_GamePlayManager::afterQuesGen() {
    for (size_t i = 0; i < m_vOptions.size(); ++i)
        AnimateOptionTiles(static_cast<int>(i), m_vOptionPositions);
    m_pGameLayer->runAction(eng::sequence(eng::delay(kEnableAfter), eng::call([this] { EnableOptions(); })));
}

// Serves both ways, in with the final places and out with the start places. Overlay and holder get
// the same lift they were built with, so the three parts stay aligned.
void MT_GamePlayManager::AnimateOptionTiles(int index, const std::vector<eng::Vec2>& points) {
    const eng::Vec2 to = points[static_cast<size_t>(index)];
    if (eng::Node* frame = m_pGameLayer->childByTag(index))
        frame->runAction(eng::moveTo(kSlide, to));
    if (eng::Node* overlay = m_pGameLayer->childByTag(index + kOverlayTagOffset))
        overlay->runAction(eng::moveTo(kSlide, to + kOverlayLift));
    if (eng::Sprite* holder = m_vOptions[static_cast<size_t>(index)]->holder())
        holder->runAction(eng::moveTo(kSlide, to + kOverlayLift));
}

void MT_GamePlayManager::EnableOptions() {
    for (const auto& o : m_vOptions)
        if (o->button())
            o->button()->setEnabled(true);
    // Taps are judged from here on; the flag and the buttons open together and are shut together
    // by the first answer.
    m_bAnswerable = true;
    m_bTimerRunning = true;
    if (!me_bIsMultiplayer)
        updateJsonDataForMindTurn();
}

void MT_GamePlayManager::OnButtonClicked(int index, bool isRight) {
    // An option is answered while the options take taps, and never once the game is over.
    if (gameState().getGameState() != GameStatePlaying || !m_bAnswerable || m_Ending.ended() || index < 0 ||
        index >= static_cast<int>(m_vOptions.size()))
        return;
    // Shut before anything else, so a second tap during the feedback is not judged.
    for (const auto& o : m_vOptions)
        if (o->button())
            o->button()->setEnabled(false);
    m_bAnswerable = false;
    if (isRight) {
        setScore();
        // Posted while m_iQuestionIndex still names the answered question; onAnswering moves it on
        // later.
        postEventAnalyticsForContent(1);
        playEffect(kRightSound);
    } else {
        postEventAnalyticsForContent(0);
        --m_iLives;
        m_Hearts.show(m_iLives);
        // The last life has gone and the round will end after the feedback and the slide out, so
        // pausing is closed off now.
        if (m_iLives == 0)
            m_pGameLayer->lockPauseButton();
        playEffect(kWrongSound);
    }
    AnserAnimation(index, isRight);
}

void MT_GamePlayManager::setScore() {
    const MT_Question* q = current();
    // Without a current question the award is 0.
    m_Score.award(q ? q->points : 0);
}

void MT_GamePlayManager::AnserAnimation(int index, bool isRight) {
    const eng::Color3B colour = isRight ? kRightColour : kWrongColour;
    if (eng::Node* overlay = m_pGameLayer->childByTag(index + kOverlayTagOffset)) {
        overlay->setVisible(true);
        overlay->setColor(colour);
    }
    auto circle = eng::Sprite::create(kCircle);
    // The holder's position is where the option stands after its slide, which centres the circle
    // on the tapped option.
    circle->setPosition(m_vOptions[static_cast<size_t>(index)]->holder()->position());
    circle->setOpacity(kCircleOpacity);
    circle->setScale(0);
    auto tick = eng::Sprite::create(isRight ? kTick : kWrongTick);
    const eng::Size c = circle->contentSize();
    tick->setPosition(c.width / 2, c.height / 2);
    tick->setColor(colour);
    if (!isRight)
        tick->setScale(kWrongTickScale, kWrongTickScale * me_fScaleY);
    circle->addChild(tick, 1);
    std::vector<eng::Ptr<eng::Action>> steps;
    // From nothing to 0.9, back to 0.7 and out to 0.8 gives the circle a short bounce.
    for (float s : kCircleScales)
        steps.push_back(eng::scaleTo(kCircleStep, s, s * me_fScaleY));
    circle->runAction(eng::sequence(std::move(steps)));
    m_pGameLayer->addChild(circle, kCircleZ, kCircleTag);

    // A right answer moves on after 0.6 s. A wrong one first shows the right option, so it takes
    // 1.2 s.
    if (isRight)
        m_pGameLayer->runAction(eng::sequence(eng::delay(kFeedback), eng::call([this, index] { onAnswering(index); })));
    else
        m_pGameLayer->runAction(eng::sequence(eng::delay(kFeedback), eng::call([this] { ShowCorrectAnswer(); }),
                                              eng::delay(kFeedback), eng::call([this, index] { onAnswering(index); })));
}

// Works by taking the others away: wrong buttons fade to 30 of 255 and lose their frame and
// overlay, which leaves the right option standing out.
void MT_GamePlayManager::ShowCorrectAnswer() {
    for (size_t i = 0; i < m_vOptions.size(); ++i) {
        if (m_vOptions[i]->m_bIsAnswer)
            continue;
        if (m_vOptions[i]->button())
            m_vOptions[i]->button()->setOpacity(kFadedOption);
        const int tag = static_cast<int>(i);
        if (eng::Node* frame = m_pGameLayer->childByTag(tag))
            frame->setVisible(false);
        if (eng::Node* overlay = m_pGameLayer->childByTag(tag + kOverlayTagOffset))
            overlay->setVisible(false);
    }
    // The circle lies on the wrong option that was tapped, so it goes as well.
    if (eng::Node* circle = m_pGameLayer->childByTag(kCircleTag))
        circle->setVisible(false);
}

void MT_GamePlayManager::onAnswering(int) {
    if (m_pGameLayer->childByTag(kCircleTag))
        m_pGameLayer->removeChildByTag(kCircleTag, true);
    // A plain step forward that may land on a question which cannot be shown;
    // onAnsweredRemoveObjects settles that through playableFrom.
    m_iQuestionIndex = nextIndex(m_iQuestionIndex);
    onAnsweredDisappearObjects();
}

void MT_GamePlayManager::onAnsweredDisappearObjects() {
    for (size_t i = 0; i < m_vOptions.size(); ++i)
        AnimateOptionTiles(static_cast<int>(i), m_vOptionStartPositions);
    m_pQuestionFrame->runAction(eng::scaleTo(kFrameShrink, 0));
    m_pGameLayer->runAction(eng::sequence(eng::delay(kClearAfter), eng::call([this] { onAnsweredRemoveObjects(); })));
}

void MT_GamePlayManager::onAnsweredRemoveObjects() {
    // The nodes come off the layer first; clearing the list then destroys the options themselves.
    for (const auto& o : m_vOptions)
        o->removeObjects();
    m_vTurns.clear();
    m_vOptions.clear();
    // The grid goes with its frame, so the bare pointer is dropped before the frame is removed.
    m_pQuestionGrid = nullptr;
    if (m_pQuestionFrame) {
        m_pQuestionFrame->removeFromParent(true);
        m_pQuestionFrame = {};
    }
    // Repeats for a tag until no child carries it, since the next question's options use the same
    // tags and lookups by tag must find the new nodes.
    for (int tag = 0; tag < static_cast<int>(kOptionCount) + kOverlayTagOffset; ++tag)
        while (m_pGameLayer->childByTag(tag))
            m_pGameLayer->removeChildByTag(tag, true);

    // The next question that can be shown, going round as play does; with none, the round is over.
    const int next = playableFrom(m_iQuestionIndex);
    if (next >= 0)
        m_iQuestionIndex = next;
    // Tested ahead of the other endings, so a round lost on its last question still ends without a
    // life bonus.
    if (m_iLives <= 0) {
        endAtNoLives();
        return;
    }
    // The clock may have ended the round while the feedback was running; no further question is
    // built then.
    if (m_Ending.ended())
        return;
    if (next < 0) {
        lifeBonusAndEnd();
        return;
    }
    EventManager::getInstance()->startTimer();
    createQuestionMaze();
    AnimationForBgTiles();
}

// Does nothing if the clock has already ended the round. No life bonus is paid on this path, and
// the events go out before the heads-up layer is told.
void MT_GamePlayManager::endAtNoLives() {
    if (!m_Ending.begin())
        return;
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

void MT_GamePlayManager::onGameOver() {
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void MT_GamePlayManager::postEventAnalyticsForContent(int success) {
    const MT_Question* q = current();
    if (me_bIsMultiplayer || !q)
        return;
    using E = EventBuilder;
    kit::post(
        E::EVENT_CONTENT_DIFFICULTY,
        {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, q->contentId), kit::success(success == 1)});
}

void MT_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    // Two-player rounds post none of these events, nor does a round that failed to compose.
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const int levelsPlayed = m_iQuestionIndex + 1;
    const MT_Question* q = current();
    const int group = q ? q->level : 0;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    // Both outcomes send the same event, told apart by the success value at its end.
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_LEVELS_PLAYED, levelsPlayed),
                   kit::number(E::PARAM_GROUP_ID, group), kit::number(E::PARAM_SET_ID, m_iGroupSetId),
                   kit::number(E::PARAM_TIME, m_iSecondsCount), kit::number(E::PARAM_LIVES_SAVED, m_iLives),
                   kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                                        kit::number(E::PARAM_SCORE_LIFE_BONUS,
                                                    kit::Ending::lifeBonus(m_vLifeBonus, m_iLives, me_eiCurrentScore)),
                                        kit::number(E::PARAM_LEVELS_PLAYED, levelsPlayed)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::vizudizo
