// Voroduve Zevev's play: composing the round, each question's board, the taps, points, lives, the clock and
// the end.

#include "games/visual/voroduvezevev/RG_GamePlayManager.h"

#include "games/visual/voroduvezevev/RG_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include <sys/types.h>

namespace quibbet::voroduvezevev {

namespace {

// Runs the round as a chain of timed actions, where one step's action calls the next. The
// constructor composes the round and starts the first question; cells are lit, hidden and turned
// with the board, then setEnableGameObjects opens the answer phase. A full set of hits, a wrong
// tap or a full time bar closes it, and the board is scored, cleared and rebuilt until no lives
// are left. m_vCellOrder lists the lit cells first and m_iLitAssigned counts them, which hiding
// and showing rely on. m_bAnswerShowing, m_bTimerRunning and the game state together hold the
// clock.
constexpr const char* kBoardImage = "particle_big CS.png";
constexpr const char* kCellTexture = "particle_big.png";
constexpr const char* kWrongImage = "Wrong_Tick.png";
constexpr const char* kAppearSound = "Sound/RG_TileAppear.mp3";
constexpr const char* kRightTapSound = "Sound/RG_RightClick_Ans.mp3";
constexpr const char* kAllFoundSound = "Sound/RG_RightAnswer.mp3";
constexpr const char* kWrongSound = "Sound/RG_WrongAttempt.mp3";
constexpr const char* kShowingText = "22_GamePlayText2";
constexpr const char* kToFindText = "22_GamePlayText3";
constexpr const char* kAllFoundText = "22_GamePlayText1";
constexpr const char* kInstructionFont = "fonts/Lato-Regular.ttf";
constexpr float kInstructionSize = 28.16f, kScoreSize = 42.624f;
constexpr eng::Color3B kInstructionColour{107, 107, 107}, kBoardColour{226, 226, 226};
constexpr eng::Vec2 kFrameAt{320, 518}, kInstructionAt{320, 900};

// The grid on the board: its left edge, its top edge and the margin taken off the board's width.
constexpr float kGridLeft = 10, kGridTop = 570, kGridMargin = 20;
constexpr float kScaleUpTo3 = 0.8f, kScaleFrom4 = 0.9f;

// The question's timeline.
constexpr float kFirstLight = 0.1f, kLightStagger = 0.05f;
constexpr float kFirstHide = 0.06f, kHideStaggerGrowth = 0.08f;
constexpr float kTurnAfterHide = 0.45f; // taken off the flip time: the wait between hiding and turning
constexpr float kTurnDelay = 0.3f, kEnableAfterTurn = 0.1f, kTurnBackAfter = 0.05f, kEnableAfterTurnBack = 0.1f;
// The speed list is read at indexes 0 to 4, so it needs at least five entries.
constexpr int kTurnSteps = 4;
constexpr float kQuarterTurn = 90;

// Answers.
constexpr float kFoundGrowDelay = 0.02f, kFoundGrow = 0.2f, kFoundSettle = 0.1f, kFoundEase = 0.2f;
constexpr float kAllFoundWait = 0.5f;
constexpr float kWrongTickScale = 0.8f;
constexpr uint8_t kShownOpacity = 50;
constexpr float kFirstShown = 0.1f, kShownStagger = 0.06f, kAfterTimeOutShown = 0.2f, kAfterMissedShown = 1.0f;
constexpr float kClearWait = 0.6f, kPerCellShrink = 0.01f, kRemoveWait = 0.6f;
constexpr uint8_t kDimmedPause = 150, kFullPause = 255;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

std::string translated(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

} // namespace

RG_GamePlayManager::RG_GamePlayManager(RG_GameLayer* layer) : m_pGameLayer(layer) {
    // A stand-by value; composeFrom replaces it with the content's lives before the hearts are
    // drawn.
    m_iLives = 3;
    me_eiCurrentScore = 0;
    // Starts true so that the clock holds until the first answer phase clears it.
    m_bAnswerShowing = true;
    m_bTimerRunning = true;

    auto frame = eng::Sprite::create(kBoardImage);
    frame->setPosition(kFrameAt);
    frame->setScale(1, me_fScaleY);
    m_pBoardFrame = frame.get();
    m_pGameLayer->addChild(frame, kFrameZ);
    auto board = eng::Sprite::create(kBoardImage);
    // The board is a child of the frame and is centred in the frame's coordinates. The turn is
    // applied to the board alone, so the frame stands still.
    const eng::Size frameSize = frame->contentSize();
    board->setPosition(frameSize.width / 2, frameSize.height / 2);
    board->setColor(kBoardColour);
    m_pBoard = board.get();
    m_pBoardFrame->addChild(board);

    auto label = eng::Label::create(translated(kShowingText), kInstructionFont, kInstructionSize, {},
                                    eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(kInstructionAt);
    label->setScaleY(me_fScaleY);
    label->setColor(kInstructionColour);
    m_pInstructionLabel = label.get();
    m_pGameLayer->addChild(label);
    // The board has to be the first entry: the destructor empties entry 0 and detaches the later
    // ones from their parents. CreateScoreLabel appends to this list.
    m_vOwnNodes = {m_pBoard, m_pInstructionLabel};

    m_pCellTexture = eng::textures::get(kCellTexture);

    gameState().SetGameState(GameStateIdle);
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        ComposeDataForMultiplayer();
    else
        ComposeData();
    // Everything below reads the current question or the content's values, so a failed composition
    // stops here with just the frame and the instruction label in place.
    if (!composed())
        return;

    // The order matters: LoadGameData makes one cell for each position computed here, and
    // AnimateObjects then shrinks those cells to 0 for their pop-in.
    CreateGridPositions();
    CreateScoreLabel();
    CreateGameLife();
    LoadGameData();
    AnimateObjects();
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
}

RG_GamePlayManager::~RG_GamePlayManager() {
    // The tapped list refers to cells, so it is emptied before the cells themselves go.
    m_vTappedCells.clear();
    m_vCells.clear(); // each cell takes its menu and button off the board
    if (eng::Node* board = m_vOwnNodes.empty() ? nullptr : m_vOwnNodes[0].get())
        board->removeAllChildren(true);
    for (size_t i = 1; i < m_vOwnNodes.size(); ++i)
        if (eng::Node* n = m_vOwnNodes[i].get(); n && n->parent())
            n->removeFromParent(true);
}

// --- Composition -------------------------------------------------------------------------------------------

bool RG_GamePlayManager::composeFrom(const RG_Content& content, std::optional<RG_Round> round,
                                     const std::string& failed) {
    // Takes over a composed round, or reports the file named in `failed` and leaves the members as
    // they were. The values are copied out because the content lives only as long as the calling
    // function.
    if (!round) {
        failComposition(failed);
        return false;
    }
    m_Round = std::move(*round);
    m_iSetId = m_Round.setId;
    m_fStartFlipTime = content.startFlipTime;
    m_vRotationSpeed = content.rotationSpeed;
    m_iLives = content.lives;
    m_vBonusRows = content.bonusRows;
    return true;
}

void RG_GamePlayManager::ComposeData() {
    std::string failed;
    std::optional<RG_Content> content = RG_Content::load(&failed);
    // The content can load while the root of the sets file is not an array. `failed` is not relied
    // on in that case, and the sets file is named directly.
    if (!content || !content->setsReadable) {
        failComposition(content ? kSetsFile : failed);
        return;
    }
    // The round is picked from the stored positions. They are not moved here but in
    // UpdateDataTrack, one question at a time.
    m_ReadPositions =
        progress::ReadPositions::read(progress::Document::RotatingGrids, me_eiGame, {readFamily(*content)});
    std::optional<RG_Round> round = RG_Round::fromReadPositions(*content, *m_ReadPositions, &failed);
    composeFrom(*content, std::move(round), failed);
}

void RG_GamePlayManager::ComposeDataForMultiplayer() {
    const std::string text = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getCurrentRoundGameData();
    std::string failed;
    std::optional<RG_Content> content = RG_Content::load(&failed);
    if (!content || !content->setsReadable) {
        failComposition(content ? kSetsFile : failed);
        return;
    }
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        // `failed` is passed on by reference, so composeFrom sees what fromDocument wrote into it,
        // in whatever order the arguments are evaluated.
        composeFrom(*content, RG_Round::fromDocument(*content, *doc, &failed), failed);
        return;
    }
    // This player composes. The document stays on this device: the host is not handed it. A text from the
    // host that could not be read is not answered with a round of our own.
    std::optional<RG_Round> round = RG_Round::atRandom(*content, &failed);
    // The document has to be taken first, since the call below moves the round away.
    const std::string document = round ? round->document() : "";
    if (composeFrom(*content, std::move(round), failed) && text.empty())
        me_estrCurrentMulData = document;
}

void RG_GamePlayManager::UpdateDataTrack() {
    // Only ComposeData reads the positions, so a multiplayer round has none to move.
    if (!m_ReadPositions)
        return;
    // This runs when a question is loaded, not when it is answered, so a question counts as used
    // once it has been put on the board. Saving each time keeps that even if the round is left
    // early.
    m_ReadPositions->advance(0, question().level);
    m_ReadPositions->save();
}

// --- The frame -------------------------------------------------------------------------------------------------

void RG_GamePlayManager::CreateScoreLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_vOwnNodes.emplace_back(m_Score.label());
    m_bTimerRunning = true;
}

void RG_GamePlayManager::CreateGameLife() {
    m_Hearts.create(m_pGameLayer, m_iLives, m_iLives, eng::Color3B::WHITE, kHeartZ);
}

void RG_GamePlayManager::OnUpdateFrame(float dt) {
    // The bar runs only while the player answers: play on, not paused, no solution on show.
    if (gameState().getGameState() != GameStatePlaying || m_bIsPaused || m_bAnswerShowing || !m_bTimerRunning)
        return;
    // The bar moves on every running frame, but the counters and the check for a full bar wait for
    // the clock's tick. A bar that fills between ticks ends the question at the next one.
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(question().attemptTime);
    if (!second)
        return;
    // This counter feeds the time bonus and is cleared on a time-out. m_lQuestionSeconds keeps its
    // value until the next question loads, because the difficulty event still needs it.
    m_fSecondsInQuestion += 1;
    ++m_lQuestionSeconds;
    ++m_lGameSeconds;
    setTimer();
}

void RG_GamePlayManager::setTimer() {
    if (m_TimeBar.full())
        timeOut();
}

void RG_GamePlayManager::timeOut() {
    // The life is taken first, so the new count is also the index of the heart to dim: going from
    // 3 lives to 2 dims heart 2.
    --m_iLives;
    // Stops OnUpdateFrame from finding the bar full again and taking a second life for the same
    // question.
    m_bTimerRunning = false;
    m_fSecondsInQuestion = 0;
    if (m_iLives >= 1) {
        m_TimeBar.setPercentage(0);
        m_Hearts.dim(m_iLives);
    } else {
        m_Hearts.dim(0); // the last life: the bar stays full
    }
    ShowAssignedColors();
}

std::vector<eng::Node*> RG_GamePlayManager::pausedNodes() const {
    // These are the nodes that run the question's actions: the board turns, buttons pop and
    // shrink, overlays light and hide. The layer must be among them, since its delays call the
    // next step of the question.
    std::vector<eng::Node*> nodes{m_pBoard};
    for (const auto& c : m_vCells) {
        nodes.push_back(c->button());
        nodes.push_back(c->overlay());
    }
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void RG_GamePlayManager::pauseActions() {
    m_bIsPaused = true;
    // Leaving the playing state also makes the cells drop taps during a pause.
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes());
}

void RG_GamePlayManager::resumeActions() {
    m_bIsPaused = false;
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // The actions thaw only if play was really entered; otherwise they stay frozen until a later
    // resume.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
    // The heads-up layer enables its pause button as it resumes; while cells are on show it stays off.
    if (m_bPauseDimmed)
        setPauseButton(false);
}

void RG_GamePlayManager::setPauseButton(bool on) {
    // The wish is recorded even when there is no button to change, so that resumeActions can apply
    // it again.
    m_bPauseDimmed = !on;
    QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr();
    if (!hud || !hud->m_pPauseBtn)
        return;
    hud->m_pPauseBtn->setOpacity(on ? kFullPause : kDimmedPause);
    hud->m_pPauseBtn->setEnabled(on);
}

void RG_GamePlayManager::playEffect(const char* file) const {
    if (me_bSound)
        eng::audio::playEffect(file);
}

void RG_GamePlayManager::showInstruction(const char* tag, bool withCount) {
    std::string text = translated(tag);
    // The number follows the text directly, so any space between them has to come from the
    // translation.
    if (withCount)
        text += std::to_string(m_iCellsToFind);
    m_pInstructionLabel->setString(text);
}

// --- A question ----------------------------------------------------------------------------------------------

RG_GameObject* RG_GamePlayManager::cellAt(int index) const {
    // An index outside the board gives null. The indexes in m_vCellOrder come from shuffling 0 to
    // size − 1, which is why the callers that use them do not check.
    return index >= 0 && index < static_cast<int>(m_vCells.size()) ? m_vCells[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}

void RG_GamePlayManager::enableCells(bool enabled) {
    for (const auto& c : m_vCells)
        c->SetEnableObject(enabled);
}

// Lays out cell centres row by row from the top, so a cell's index is row × side + column. On a
// board 320 wide with side 3, a cell is 100 wide, and index 5 (row 1, column 2) is centred at x =
// 10 + 250 = 260 and y = 570 − 150 = 420.
void RG_GamePlayManager::CreateGridPositions() {
    const int n = question().record.gridSide;
    m_iCellsToFind = question().record.litCount;
    const float span = m_pBoard->contentSize().width - kGridMargin;
    m_fCellWidth = m_fCellHeight = span / static_cast<float>(n);
    m_vCellPositions.clear();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m_vCellPositions.push_back({kGridLeft + (static_cast<float>(c) + 0.5f) * m_fCellWidth,
                                        kGridTop - (static_cast<float>(r) + 0.5f) * m_fCellHeight});
}

void RG_GamePlayManager::LoadGameData() {
    EventManager::getInstance()->startTimer();
    m_iLitAssigned = 0;
    const RG_Record& record = question().record;
    // Scaling the board shrinks its cells with it, so the positions need no change: 0.8 up to side
    // 3, 0.9 from side 4.
    m_pBoard->setScale(record.gridSide > 3 ? kScaleFrom4 : kScaleUpTo3);
    // The tag is the cell's index. A tap returns it to onButtonPressed, which looks the cell up
    // with cellAt.
    for (size_t i = 0; i < m_vCellPositions.size(); ++i)
        m_vCells.push_back(eng::make<RG_GameObject>(m_pGameLayer, m_pCellTexture, m_fCellWidth, m_fCellHeight,
                                                    m_vCellPositions[i], static_cast<int>(i), me_eColorStartPagesPrim,
                                                    m_pBoard));
    const float flip = record.flipTime;
    // With a flip time of 2 and a start factor of 1.5, hiding begins 3 s after the lighting call
    // and the turn is called 1.55 s later. The sequence runs on the layer, so a pause freezes it
    // along with the board.
    m_pGameLayer->runAction(eng::sequence(eng::call([this] { AssignColors(); }), eng::delay(flip * m_fStartFlipTime),
                                          eng::call([this] { hideImg(); }), eng::delay(flip - kTurnAfterHide),
                                          eng::call([this] { RotateObject(); })));
    if (!me_bIsMultiplayer)
        UpdateDataTrack();
}

void RG_GamePlayManager::AnimateObjects() {
    for (size_t i = 0; i < m_vCells.size(); ++i) {
        // Cells are created at full size; without this they could show for a moment before their
        // pop-in.
        m_vCells[i]->button()->setScale(0);
        m_vCells[i]->startingAnimation(i + 1 == m_vCells.size(), 0);
    }
    playEffect(kAppearSound);
}

void RG_GamePlayManager::AssignColors() {
    std::vector<int> all(m_vCells.size());
    std::iota(all.begin(), all.end(), 0);
    // The first n entries of the shuffled order become the lit cells. hideImg and
    // ShowAssignedColors walk the same entries, so the order must stay untouched until the board
    // is cleared.
    m_vCellOrder = ShufflingClass::getInstance()->randomShuffle(all);
    // Caps the count at the cells there are, so a record asking for more cannot index past the
    // order.
    const int n = std::min(question().record.litCount, static_cast<int>(m_vCellOrder.size()));
    for (int i = 0; i < n; ++i) {
        RG_GameObject* cell = cellAt(m_vCellOrder[static_cast<size_t>(i)]);
        cell->overlay()->setColor(me_eColorStartPagesPrim);
        cell->m_bLit = true;
        // The cells light one after another: the third one (i = 2) starts at 0.1 + 2 × 0.05 = 0.2
        // s.
        cell->startingColorAnimation(false, kFirstLight + kLightStagger * static_cast<float>(i));
        ++m_iLitAssigned;
    }
    // Pausing stays off from the lighting until setEnableGameObjects opens the answer phase.
    setPauseButton(false);
}

void RG_GamePlayManager::hideImg() {
    // Each cell waits a little longer than the one before did: 0.06, 0.06, 0.14, 0.30, 0.54, ...
    float delay = kFirstHide;
    for (int i = 0; i < m_iLitAssigned; ++i) {
        cellAt(m_vCellOrder[static_cast<size_t>(i)])->hideData(0, delay);
        delay += kHideStaggerGrowth * static_cast<float>(i);
    }
}

void RG_GamePlayManager::RotateObject() {
    const std::vector<int>& rotation = question().record.rotation;
    const int turns = rotation[0], back = rotation[1];
    const std::vector<float>& s = m_vRotationSpeed;
    // The direction is drawn here; the record gives only the number of quarter turns.
    const int dir = eng::random::range(0, 1);
    // Two quarter turns with dir 0 give −180 degrees, done as four steps of −45.
    const float angle =
        dir == 0 ? -std::abs(static_cast<float>(turns) * kQuarterTurn) : static_cast<float>(turns) * kQuarterTurn;
    // The sum of the planned turns is kept so that the board can be set to it exactly when the
    // turning ends.
    m_fTotalAngle = angle;
    std::vector<eng::Ptr<eng::Action>> steps{eng::delay(kTurnDelay)};
    // The steps cover equal angles in unequal times. With s = {0.5, 0.4, 0.2, 0.2, 0.2} and two
    // turns, the whole takes 1 s, of which the first step takes 0.4.
    for (int k = 1; k <= kTurnSteps; ++k)
        steps.push_back(
            eng::rotateBy(s[static_cast<size_t>(k)] * (s[0] * static_cast<float>(turns)), angle / kTurnSteps));
    if (back < 1) {
        steps.push_back(eng::delay(kEnableAfterTurn));
        steps.push_back(eng::call([this] { setEnableGameObjects(true); }));
    } else {
        // The turn back always goes the other way.
        const float angleBack = static_cast<float>(back) * kQuarterTurn * (dir == 0 ? 1.0f : -1.0f);
        m_fTotalAngle += angleBack;
        steps.push_back(eng::delay(kTurnBackAfter));
        steps.push_back(eng::call([this, back, angleBack] { RotateObjectafterdelay(back, angleBack); }));
    }
    m_pBoard->runAction(eng::sequence(std::move(steps)));
}

// The second half of a turn with a way back. It splits time and angle as RotateObject does, and it
// is then this sequence that opens the answer phase.
void RG_GamePlayManager::RotateObjectafterdelay(int turns, float angle) {
    const std::vector<float>& s = m_vRotationSpeed;
    std::vector<eng::Ptr<eng::Action>> steps;
    for (int k = 1; k <= kTurnSteps; ++k)
        steps.push_back(
            eng::rotateBy((s[0] * static_cast<float>(turns)) * s[static_cast<size_t>(k)], angle / kTurnSteps));
    steps.push_back(eng::delay(kEnableAfterTurnBack));
    steps.push_back(eng::call([this] { setEnableGameObjects(true); }));
    m_pBoard->runAction(eng::sequence(std::move(steps)));
}

void RG_GamePlayManager::setEnableGameObjects(bool enabled) {
    if (!enabled) {
        enableCells(false);
        return;
    }
    // Opens the answer phase. With the solution flag cleared and play entered, the clock can run
    // and taps count; the cells are enabled last, when the board already stands at its final
    // angle.
    showInstruction(kToFindText, true);
    m_bAnswerShowing = false;
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // The turn's steps may leave the board a hair off its quarter turns.
    m_pBoard->setRotation(static_cast<float>(std::round(m_fTotalAngle)));
    setPauseButton(true);
    enableCells(true);
}

// --- Answers ---------------------------------------------------------------------------------------------------

void RG_GamePlayManager::onButtonPressed(int cellIndex, bool lit) {
    RG_GameObject* cell = cellAt(cellIndex);
    // A cell answers only in the answer phase of a game that is still on.
    if (!cell || m_bAnswerShowing || m_Ending.ended())
        return;
    // A list that is not empty tells ShowAssignedColors that the player has tapped something in
    // this question.
    m_vTappedCells.emplace_back(cell);
    cell->overlay()->setScale(0);
    cell->SetEnableObject(false);

    if (lit) {
        --m_iCellsToFind;
        if (m_iCellsToFind == 0)
            showInstruction(kAllFoundText, false);
        else
            showInstruction(kToFindText, true);
        playEffect(kRightTapSound);
        cell->overlay()->runAction(
            eng::sequence(eng::delay(kFoundGrowDelay), eng::scaleTo(kFoundGrow, 1.0f),
                          eng::easeIn(eng::sequence(eng::scaleTo(kFoundGrow, 1.0f), eng::scaleTo(kFoundSettle, 1.0f),
                                                    eng::scaleTo(kFoundSettle, 1.0f)),
                                      kFoundEase)));
        cell->overlay()->setColor(me_eColorStartPagesPrim);
        // A found cell is no longer lit, so a later wrong tap or time-out does not show it among
        // the missed ones.
        cell->m_bLit = false;
        ++m_iFoundCount;
        // Until the last lit cell is found the question simply goes on, with the clock still
        // running.
        if (m_iFoundCount != m_iLitAssigned)
            return;
        playEffect(kAllFoundSound);
        gameState().SetGameState(GameStateIdle);
        enableCells(false);
        setPauseButton(false);
        // Until the next question's answer phase the bar holds, whatever a pop-up does to the game state.
        m_bAnswerShowing = true;
        // The wait lets the last cell's overlay grow before the answer is closed.
        m_pGameLayer->runAction(
            eng::sequence(eng::delay(kAllFoundWait), eng::call([this] { onAnswerCompleted(true); })));
        m_iFoundCount = 0;
        return;
    }

    enableCells(false);
    setPauseButton(false);
    // A single wrong tap ends the question and costs a life, whatever was found before it.
    --m_iLives;
    m_Hearts.dim(m_iLives);
    if (m_iLives <= 0)
        gameState().SetGameState(GameStateIdle);
    m_bTimerRunning = false;
    playEffect(kWrongSound);

    auto tick = eng::Sprite::create(kWrongImage);
    eng::Sprite* face = cell->whiteFace();
    tick->setPosition(face->contentSize().width / 2, face->contentSize().height / 2);
    // The face turns with the board, so the mark is turned back by the same angle.
    tick->setRotation(-m_pBoard->rotation()); // upright on the screen
    tick->setColor(me_eColorStartPagesPrim);
    tick->setScale(kWrongTickScale);
    face->addChild(tick, kWrongZ);

    // Showing the solution goes through the layer's actions like the other steps, so it is frozen
    // with them.
    m_pGameLayer->runAction(eng::sequence(eng::delay(0), eng::call([this] { ShowAssignedColors(); })));
    m_iFoundCount = 0;
}

void RG_GamePlayManager::ShowAssignedColors() {
    enableCells(false);
    m_bAnswerShowing = true;
    const int n = m_iLitAssigned;
    // Read before the loop, because the loop itself adds cells to the list. A time-out after some
    // taps counts as touched, so this does not tell a time-out from a wrong tap.
    const bool untouched = m_vTappedCells.empty();
    for (int i = 0; i < n; ++i) {
        RG_GameObject* cell = cellAt(m_vCellOrder[static_cast<size_t>(i)]);
        if (untouched || cell->m_bLit) {
            cell->overlay()->setColor(me_eColorStartPagesPrim);
            cell->overlay()->setOpacity(kShownOpacity);
            // The delay follows the place in the order, not the count of cells shown. If the first
            // three were found, the fourth (i = 3) still waits 0.1 + 3 × 0.06 = 0.28 s.
            cell->ShowColoredTileColors(kFirstShown + kShownStagger * static_cast<float>(i));
            if (!untouched)
                m_vTappedCells.emplace_back(cell);
        }
    }
    // With no tap made the board clears sooner; otherwise the missed cells stay on show for
    // longer.
    const float wait = untouched ? kAfterTimeOutShown : kAfterMissedShown;
    m_pGameLayer->runAction(eng::sequence(eng::delay(wait), eng::call([this] { onAnswerCompleted(false); })));
}

void RG_GamePlayManager::onAnswerCompleted(bool right) {
    gameState().SetGameState(GameStateIdle);
    enableCells(false);
    if (right) {
        setScore();
        postEventAnalyticsForContentDifficulty(1);
    } else {
        postEventAnalyticsForContentDifficulty(0);
    }
    // The score and the event above read the current question, so the index may move on only after
    // them.
    m_iQuestionIndex = m_Round.nextIndex(m_iQuestionIndex);
    AnimationForAnsweredObj();
}

// Adds the base points and a share of them for speed. With base 25, a time of 10 and 4 s used, the
// row of ten entries is read at index 3; a share of 0.25 there makes 31.25, which is cut to 31.
void RG_GamePlayManager::setScore() {
    const int base = question().points;
    const float limit = question().attemptTime;
    const float s = m_fSecondsInQuestion;
    float bonus = 0;
    // The row as long as the question's time; a later one of that length replaces an earlier.
    for (const std::vector<float>& row : m_vBonusRows)
        if (static_cast<float>(row.size()) == limit && static_cast<float>(row.size()) >= s)
            bonus = kit::tableAt(row, std::max(static_cast<long>(s) - 1, 0L));
    const float baseF = static_cast<float>(base);
    // Keeps the bonus part on its own for the final score event; its fraction is cut off at each
    // question.
    m_iTimeBonusTotal = static_cast<int>(bonus * baseF + static_cast<float>(m_iTimeBonusTotal));
    const int points = static_cast<int>(baseF + bonus * baseF);
    // The new total is printed before the score keys are stored (storing them prints its own lines).
    eng::debugLog("\n  me_eiCurrentScore = %d\n", me_eiCurrentScore + points);
    m_Score.award(points);
}

void RG_GamePlayManager::AnimationForAnsweredObj() {
    eng::debugLog("ANSWERED OBJ SIZE_>%zd", static_cast<ssize_t>(m_vTappedCells.size()));
    m_pGameLayer->runAction(eng::sequence(eng::delay(kClearWait), eng::call([this] { onAnsweredDisappearObjects(); })));
}

void RG_GamePlayManager::onAnsweredDisappearObjects() {
    // Cells shrink in a slight wave. The last of 36 cells starts at 0.35 s and needs 0.25, so it
    // is gone just as the 0.6 s wait before removal ends.
    for (size_t k = 0; k < m_vCells.size(); ++k)
        m_vCells[k]->fadeOutObj(kPerCellShrink * static_cast<float>(k));
    m_pGameLayer->runAction(eng::sequence(eng::delay(kRemoveWait), eng::call([this] { onAnsweredRemoveObjects(); })));
}

void RG_GamePlayManager::onAnsweredRemoveObjects() {
    m_vTappedCells.clear();
    m_vCells.clear(); // each cell takes its menu and button off the board
    // The next question's turn is relative, so the board has to start again from angle 0.
    m_pBoard->setScale(1);
    m_pBoard->setRotation(0);
    m_pBoard->removeAllChildren(true);
    m_vCellOrder.clear();
    m_vCellPositions.clear();
    // While lives remain the next question follows, unless the game was ended in the meantime.
    if (m_iLives > 0) {
        if (!m_Ending.ended())
            LoadNextQuestionData();
        return;
    }
    // Guards the closing events and the game-over call, so an ending that has already begun is not
    // reported twice.
    if (!m_Ending.begin())
        return;
    if (me_bSound)
        eng::audio::stopAllEffects();
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

void RG_GamePlayManager::LoadNextQuestionData() {
    m_TimeBar.setPercentage(0);
    // Question-level state is reset around the new board. Setting m_bTimerRunning does not start
    // the clock yet, since m_bAnswerShowing is still true from the last answer.
    m_pInstructionLabel->setScale(1, me_fScaleY);
    showInstruction(kShowingText, false);
    m_iFoundCount = 0;
    CreateGridPositions();
    LoadGameData();
    m_fSecondsInQuestion = 0;
    m_lQuestionSeconds = 0;
    m_bTimerRunning = true;
    AnimateObjects();
}

// --- Analytics -------------------------------------------------------------------------------------------------

void RG_GamePlayManager::postEventAnalyticsForContentDifficulty(int success) {
    // Multiplayer rounds send neither this event nor the completion events.
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, question().record.contentId),
               kit::success(success == 1), kit::number(E::PARAM_ATTEMPT_TIME, m_lQuestionSeconds)});
}

void RG_GamePlayManager::postEventAnalyticsForGameCompletion(EventType type) {
    // Without a composed round there is no current question to take the level from.
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    const int q = m_iQuestionIndex;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        // Success and failure share one event, told apart by its success value. The index has
        // already moved past the last answered question when the game ends through
        // onAnsweredRemoveObjects.
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_LEVELS_PLAYED, q),
                   kit::number(E::PARAM_GROUP_ID, question().level), kit::number(E::PARAM_SET_ID, m_iSetId),
                   kit::number(E::PARAM_TIME, m_lGameSeconds), kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                   kit::number(E::PARAM_SCORE_TIME_BONUS, m_iTimeBonusTotal), kit::number(E::PARAM_LEVELS_PLAYED, q)});
        break;
    }
}

} // namespace quibbet::voroduvezevev
