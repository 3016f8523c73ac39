// RizEro's play: composing the round, the sentence's slide-in, the twenty-second bar, the judgement, the
// explanation panel, the score and the end.

#include "games/word/rizero/SN_GamePlayManager.h"

#include "games/word/rizero/SN_GameScene.h"

#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "progress/DataMapping.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"

#include "engine/Action.h"
#include "engine/Menu.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace quibbet::rizero {

namespace {

constexpr const char* kCounterFont = "fonts/RobotoCondensed-Bold.ttf";
constexpr const char* kButtonFont = "fonts/Lato-Medium.ttf";
constexpr const char* kCorrectionFont = "fonts/Lato-Medium.ttf";
constexpr float kCounterSize = 42.624f, kButtonTextSize = 24.64f, kCorrectionSize = 35.2f;
constexpr int kTimeBarZ = 1, kStripZ = 1, kMenuZ = 2, kCounterZ = 2, kScoreZ = 2, kBurstZ = 1;
constexpr eng::Vec2 kStripAt{320, 102.24f};
constexpr float kStripScale = 0.9f, kDividerScaleX = 0.003f;
constexpr eng::Color3B kPressedGrey{226, 226, 226};
constexpr float kButtonY = 103.944f, kButtonInset = 2.6f, kButtonScaleX = 0.8895f, kButtonScaleY = 0.875f;
constexpr float kCaptionDx = 20, kCaptionScale = 1.15f;
constexpr float kTickDx = -75, kTickScaleX = 0.65f, kTickScaleY = 0.7f;
constexpr float kCrossDx = -65, kCrossScale = 0.35f;
// Button tags and child tags share the values 1 and 2 without clashing: the first pair sits on the
// buttons and is read in OnButtonPressed, the second on the caption and icon inside each button.
constexpr int kCorrectTag = 1, kWrongTag = 2, kCaptionTag = 1, kIconTag = 2;
constexpr float kLineHeight = 0.025f, kLineRaise = 17.5f, kLinePerWidth = 150;
constexpr float kCorrectionRaise = 75, kPointerRaise = 45, kPointerScaleX = 0.35f, kPointerScaleY = 0.25f;
// The per-unit width, the height and the raise equal those of the sentence's own boxes, so the
// boxes under the correction match them; only the base width is smaller, 0.1 against 0.22. Change
// them together.
constexpr float kUnderlayBase = 0.1f, kPerUnit = 0.015625f, kBoxHeight = 0.625f, kBoxRaise = 12.5f;
constexpr int kStrikeZ = 5;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

bool sameWithoutCase(const std::string& a, const std::string& b) {
    // The size test must come first, because std::equal reads as many characters of b as a has.
    // The casts keep tolower away from negative char values, for which it is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string counterText(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d", n, kSentences);
    return text;
}

// The highest difficulty the content names, in its table or by a pool.
int levelCount(const SN_Content& c) {
    // A table of 3 totals beside pools numbered up to 5 gives 5. The map is ordered, so its last
    // key is the highest difficulty.
    int n = static_cast<int>(c.totalQuestions.size());
    if (!c.pools.empty())
        n = std::max(n, c.pools.rbegin()->first);
    return n;
}

} // namespace

// The order matters: the bar, the tips and the buttons exist before anything is composed, and
// LoadGameData uses the tips and the button menu. The mode is copied once, so a later change of
// the global does not switch a running game.
SN_GamePlayManager::SN_GamePlayManager(SN_GameLayer* layer) : m_pGameLayer(layer), m_bIsMultiplayer(me_bIsMultiplayer) {
    me_eiCurrentScore = 0;
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    CreateConstantVariablesForTips();
    CreateGameButtons();
    if (m_bIsMultiplayer)
        composeDataForMultiPlayer();
    else
        ComposeData();
    // LoadGameData indexes the composed lists without checking them, so a failed composition has
    // to stop here; the counter and the score are then not created either.
    if (!composed())
        return;
    LoadGameData();
    CreateTimerLabel();
}

SN_GamePlayManager::~SN_GamePlayManager() {
    // The layer lets the manager go before it removes its children; the sentence takes its label down, the
    // rest goes with the layer.
    for (const auto& o : m_pSentenceObjects)
        o->removeLabel();
    m_pSentenceObjects.clear();
}

// Scales the distance from the top edge at 1136, not y itself: with a scale of 0.9, 936 becomes
// 1136 - 200 * 0.9 = 956, while 1136 stays where it is.
float SN_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

void SN_GamePlayManager::runOnLayer(std::vector<eng::Ptr<eng::Action>> steps) {
    m_pGameLayer->runAction(eng::sequence(std::move(steps)));
}

// --- Composition -------------------------------------------------------------------------------------------

bool SN_GamePlayManager::composeFrom(const SN_Content& content, const std::optional<SN_Round>& round) {
    // Without a round, an empty difficulty list for the segment puts the blame on the segment
    // file; a list with entries puts it on the content file.
    if (!round) {
        failComposition(content.difficultyList(m_iSegment).empty() ? kSegmentFile : kContentFile);
        return false;
    }
    // Every pick is checked before any list is filled, so a failure leaves no half-composed round
    // behind. The pool pointer is not tested: each pick must name a difficulty that has a pool. A
    // position past the pool's end makes at() throw.
    for (const SN_Pick& pick : round->picks)
        if (!content.pool(pick.difficulty)->at(static_cast<size_t>(pick.position)).usable()) {
            failComposition(kContentFile);
            return false;
        }
    // The round's own segment replaces the one fetched in the constructor, and the final popup is
    // given this value.
    m_iSegment = round->segment;
    m_bPointsTable = content.pointsTable;
    // The lists are filled in step, so one index stands for the same sentence in all of them. The
    // points are the exception: without a points table that list stays empty.
    for (const SN_Pick& pick : round->picks) {
        const SN_Item& item = content.pool(pick.difficulty)->at(static_cast<size_t>(pick.position));
        m_vDifficulties.push_back(pick.difficulty);
        m_vContentIds.push_back(item.id);
        m_vSpans.push_back(item.span);
        m_vSentenceTexts.push_back(item.texts);
        if (content.pointsTable)
            m_vPoints.push_back(kit::tableAt(content.points, pick.difficulty - 1));
    }
    return true;
}

void SN_GamePlayManager::ComposeData() {
    // Filled by the callback while load() is still running, so it must be declared before the
    // call; it is read only after load() has returned.
    std::string failed, hostCopy;
    // The host is asked for its copy of the progress once the scores have read, before the segments.
    std::optional<SN_Content> content = SN_Content::load(&failed, [&hostCopy] {
        hostCopy = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getUserTrackingData(me_eiGame);
    });
    if (!content) {
        failComposition(failed);
        return;
    }
    const int levels = levelCount(*content);
    m_vReadPositions = rizero::readPositions(levels, hostCopy);
    for (int d = 1; d <= levels; ++d) {
        // Difficulty d stands at index d - 1 in both lists. A difficulty without a pool gets the
        // size 0, and the test below then sets its position to 0.
        m_vTotalQuestions.push_back(content->poolSize(d));
        // A position past its pool starts the pool again.
        int& p = m_vReadPositions[static_cast<size_t>(d - 1)];
        if (p >= m_vTotalQuestions.back())
            p = 0;
    }
    // The result can be ignored because composeFrom reports its own failures; the constructor asks
    // composed() afterwards.
    composeFrom(*content, SN_Round::fromReadPositions(*content, m_iSegment, m_vReadPositions));
}

void SN_GamePlayManager::composeDataForMultiPlayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    std::string failed, text;
    // The host's round is asked for once the scores have read, before the segments.
    std::optional<SN_Content> content =
        SN_Content::load(&failed, [host, &text] { text = host->getCurrentRoundGameData(); });
    if (!content) {
        failComposition(failed);
        return;
    }
    // A readable document from the host decides the round, and nothing is sent back. Random picks
    // are made only when no document could be read.
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(*content, SN_Round::fromDocument(*content, *doc, m_iSegment));
        return;
    }
    // This player composes; a text that could not be read is not answered with a round of our own.
    std::optional<SN_Round> round = SN_Round::atRandom(*content, m_iSegment);
    // composeFrom runs first, so a round with an unusable sentence never reaches the host, and a
    // true result also guarantees that round holds a value for the document below.
    if (composeFrom(*content, round) && text.empty()) {
        me_estrCurrentMulData = round->document();
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

// --- The screen ------------------------------------------------------------------------------------------------

void SN_GamePlayManager::CreateConstantVariablesForTips() {
    m_Tips.create(m_pGameLayer, {.z = 5,
                                 .backdropZ = 4,
                                 .textDx = 5,
                                 .textScaleX = 0.58f,
                                 .continueStartY = -470,
                                 .backdropAtCreate = false,
                                 .backdropFadesIn = false});
}

void SN_GamePlayManager::CreateGameButtons() {
    auto strip = eng::Sprite::create("ButtonsBackG_SN.png");
    strip->setPosition(kStripAt);
    strip->setScale(kStripScale, kStripScale * me_fScaleY);
    // Read after the scaling, so the edges are those on screen; both buttons take their x from
    // them.
    const eng::Rect edges = strip->boundingBox();
    m_pGameLayer->addChild(strip, kStripZ);

    // The strip's own image, squeezed to a thin upright line, marks the border between the two
    // buttons.
    auto divider = eng::Sprite::create("ButtonsBackG_SN.png");
    divider->setPosition(kStripAt);
    divider->setColor(kPressedGrey);
    divider->setScale(kDividerScaleX, kStripScale * me_fScaleY);
    m_pGameLayer->addChild(divider, kStripZ);

    auto makeButton = [this](const char* image, float x, int tag) {
        // The pressed look is a sprite of its own, so the judgement can tint the normal image
        // without touching the grey one.
        auto pressed = eng::Sprite::create(image);
        pressed->setColor(kPressedGrey);
        auto button = CMenuItemImage::create(eng::Sprite::create(image), pressed,
                                             [this](eng::MenuItem* s) { OnButtonPressed(s); }, {0, 0});
        button->setPosition(x, kButtonY);
        button->setScale(kButtonScaleX, kButtonScaleY * me_fScaleY);
        button->setTag(tag);
        return button;
    };
    auto caption = [](const char* text, eng::Size size) {
        auto l = eng::Label::create(text, kButtonFont, kButtonTextSize);
        l->setPosition(size.width * 0.5f + kCaptionDx, size.height * 0.5f);
        l->setColor(SN_GameObject::kInk);
        l->setScale(kCaptionScale, kCaptionScale * me_fScaleY);
        l->setTag(kCaptionTag);
        return l;
    };

    // Each button is centred between the middle of the screen and its edge of the strip, then
    // moved inwards. With an edge at 640 this gives (640 + 320) / 2 - 2.6 = 477.4.
    auto correct = makeButton("RightButtonSN.png", (edges.maxX() + 320) * 0.5f - kButtonInset, kCorrectTag);
    const eng::Size cs = correct->contentSize();
    auto correctCaption = caption("CORRECT", cs);
    m_pCorrectLabel = correctCaption.get();
    correct->addChild(correctCaption, 10);
    auto tick = eng::Sprite::create("Tick.png");
    tick->setPosition(cs.width * 0.5f + kTickDx, cs.height * 0.5f);
    tick->setColor(SN_GameObject::kInk);
    tick->setScale(kTickScaleX, kTickScaleY * me_fScaleY);
    tick->setTag(kIconTag);
    m_pTickIcon = tick.get();
    correct->addChild(tick, 10);

    auto wrong = makeButton("WrongButtonSN.png", (edges.minX() + 320) * 0.5f + kButtonInset, kWrongTag);
    const eng::Size ws = wrong->contentSize();
    auto wrongCaption = caption("WRONG", ws);
    m_pWrongLabel = wrongCaption.get();
    wrong->addCustomChild(wrongCaption, 1);
    auto cross = eng::Sprite::create("Wrong_Tick.png");
    cross->setPosition(ws.width * 0.5f + kCrossDx, ws.height * 0.5f);
    cross->setColor(SN_GameObject::kInk);
    cross->setScale(kCrossScale, kCrossScale * me_fScaleY);
    cross->setTag(kIconTag);
    m_pWrongTickIcon = cross.get();
    wrong->addCustomChild(cross, 1);

    m_pCorrectButton = correct.get();
    m_pWrongButton = wrong.get();
    auto menu = eng::Menu::create({correct, wrong});
    // With the menu at the origin, the button positions worked out above hold as layer
    // coordinates.
    menu->setPosition(0, 0);
    m_pButtonMenu = menu.get();
    m_pGameLayer->addChild(menu, kMenuZ);
}

void SN_GamePlayManager::CreateTimerLabel() {
    auto counter = eng::Label::create(counterText(m_iSentenceNo), kCounterFont, kCounterSize, {}, eng::HAlign::Center,
                                      eng::VAlign::Center);
    counter->setColor(eng::Color3B::WHITE);
    counter->setPosition(_SetPos);
    counter->setScaleY(me_fScaleY);
    m_pCounterLabel = counter.get();
    m_pGameLayer->addChild(counter, kCounterZ);
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kCounterSize);
    m_Score.setTenthsInDouble(true);
    // For the first sentence the clock is released here, while the label is still sliding in.
    // After a judgement it stands still until EnableButtons releases it.
    m_bTimerRunning = true;
}

// --- One sentence ----------------------------------------------------------------------------------------------

void SN_GamePlayManager::LoadGameData() {
    m_Tips.reset();
    const size_t i = static_cast<size_t>(m_iCurrentIndex);
    const std::vector<std::string>& record = m_vSentenceTexts[i];
    m_strAnswer = record[1];
    // Composition let through only usable items, so the span lies inside the sentence and the
    // record has at least three texts; the substr calls below rely on that.
    const int s = m_vSpans[i][0], e = m_vSpans[i][1];
    const std::string& text = record[0];
    // A space is added on each side of the span. "He go home" with the span 3 to 4 becomes "He  go
    // home", where "go" stands at 4 to 5; hence the shift by one below.
    const std::string shown = text.substr(0, static_cast<size_t>(s)) + " " +
                              text.substr(static_cast<size_t>(s), static_cast<size_t>(e - s) + 1) + " " +
                              text.substr(static_cast<size_t>(e) + 1);
    m_iSpanStart = s + 1;
    m_iSpanEnd = e + 1;
    m_bExplanationShown = false;
    m_pSentenceObjects.push_back(eng::make<SN_GameObject>(m_pGameLayer, shown, kSentenceAt, 500, 230, record[1],
                                                          m_iSpanStart, m_iSpanEnd, record[2]));
    // The position moves on when the sentence is shown, not when it is answered, so a sentence
    // left unanswered counts as read. A two-player round does not touch the read positions.
    if (!m_bIsMultiplayer) {
        const int d = m_vDifficulties[i];
        if (d >= 1 && static_cast<size_t>(d) <= m_vReadPositions.size()) {
            int& p = m_vReadPositions[static_cast<size_t>(d - 1)];
            // In a pool of 40, position 38 goes to 39, and 39 wraps to 0.
            p = p < kit::tableAt(m_vTotalQuestions, d - 1) - 1 ? p + 1 : 0;
        }
    }
    // Disabled for the slide-in, so that no press can arrive early; EnableButtons opens the menu
    // again.
    m_pButtonMenu->setEnabled(false);
    MovementAnimation();
}

void SN_GamePlayManager::MovementAnimation() {
    if (SN_GameObject* o = sentence())
        o->MovementAnimation(kSentenceAt);
    // The wait runs on the layer and not on the label, so the buttons open even when there is no
    // label to move.
    runOnLayer({eng::delay(kOpenButtons), eng::call([this] { EnableButtons(); })});
}

// Opens one sentence for judgement. Clearing m_bJudged lets a press or a time-out through again;
// whichever comes first sets it and shuts out the other.
void SN_GamePlayManager::EnableButtons() {
    m_bScoringArmed = true;
    m_bJudged = false;
    setButtonsEnabled(true);
    m_bTimerRunning = true;
    m_pButtonMenu->setEnabled(true);
}

void SN_GamePlayManager::setButtonsEnabled(bool on) {
    m_pCorrectButton->setEnabled(on);
    m_pWrongButton->setEnabled(on);
}

// --- The clock -----------------------------------------------------------------------------------------------

void SN_GamePlayManager::OnUpdateFrameMini(float dt) {
    // All three must hold: the game is playing, no pause is on, and the sentence is still open.
    // While one fails, the bar keeps its place.
    if (gameState().getGameState() != GameStatePlaying || m_bPaused || !m_bTimerRunning)
        return;
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(kSentenceSeconds);
    // The bar advances on every running frame, but a time-out is looked for only on frames where
    // the clock's tick returns true.
    if (second)
        setTimerMini();
}

void SN_GamePlayManager::setTimerMini() {
    // The bar can still be full after a judgement; the flag keeps the same sentence from being
    // closed twice.
    if (!m_TimeBar.full() || m_bJudged)
        return;
    m_bTimerRunning = false;
    m_bScoringArmed = false;
    m_bJudged = true;
    setButtonsEnabled(false);
    m_vAwardedPoints.push_back(0);
    int tag;
    bool right;
    // No button was pressed, so the answer itself picks the one to light: CORRECT for a true
    // sentence, WRONG with the strike-through and the correction for a false one.
    if (m_strAnswer == "true") {
        colourSpanRight();
        m_pCorrectButton->normalImage()->setColor(SN_GameObject::kRight);
        m_pCorrectLabel->setColor(eng::Color3B::WHITE);
        m_pTickIcon->setColor(eng::Color3B::WHITE);
        tag = kCorrectTag;
        right = true;
    } else {
        m_pWrongButton->normalImage()->setColor(SN_GameObject::kRight);
        m_pWrongLabel->setColor(eng::Color3B::WHITE);
        m_pWrongTickIcon->setColor(eng::Color3B::WHITE);
        StrikingWhenWrong();
        tag = kWrongTag;
        right = false;
    }
    // The steps depend on each other: postAnswerAnimation starts the label's fade, the second
    // delay lasts as long as that fade, and only then is the label removed. The locals are
    // captured by value because this call has returned by the time the steps run.
    runOnLayer({eng::delay(kJudgedHold), eng::call([this, tag, right] { postAnswerAnimation(tag, right); }),
                eng::delay(kFade), eng::call([this] { OnAnswerRemoveObjects(); })});
}

// --- The judgement ---------------------------------------------------------------------------------------------

void SN_GamePlayManager::OnButtonPressed(eng::MenuItem* sender) {
    // One call per sentence: none after a time-out or a first press, whatever a resume reopened.
    if (gameState().getGameState() != GameStatePlaying || m_bJudged || !sentence())
        return;
    // Set before anything is drawn or scheduled, so a second press cannot start another sequence
    // for the same sentence.
    m_bJudged = true;
    const int tag = sender->tag();
    const std::string& answer = sentence()->answer();
    const std::string choice = tag == kCorrectTag ? "true" : "false";
    setButtonsEnabled(false);
    auto* pressed = tag == kCorrectTag ? m_pCorrectButton : m_pWrongButton;
    bool right;
    // The case is ignored, so "True" in the content matches the choice "true". The choice speaks
    // about the sentence: pressing WRONG on a false sentence is a right answer.
    if (!sameWithoutCase(answer, choice)) {
        StrikingWhenWrong();
        pressed->normalImage()->setColor(SN_GameObject::kWrong);
        right = false;
    } else {
        colourSpanRight();
        // A false sentence that was spotted still gets its strike-through and correction, so the
        // player sees the proper form.
        if (choice == "false")
            StrikingWhenWrong();
        // EnableButtons arms the scoring and a time-out disarms it, so points are given only while
        // the sentence is open.
        if (m_bScoringArmed) {
            SetScore();
            m_vAnswerRecord.push_back(1);
            m_vAwardedPoints.push_back(kit::tableAt(m_vPoints, m_iCurrentIndex));
        }
        pressed->normalImage()->setColor(me_eColorStartPagesPrim);
        right = true;
    }
    (tag == kCorrectTag ? static_cast<eng::Node*>(m_pCorrectLabel) : m_pWrongLabel)->setColor(eng::Color3B::WHITE);
    (tag == kCorrectTag ? m_pTickIcon : m_pWrongTickIcon)->setColor(eng::Color3B::WHITE);
    // A fourth text is the explanation. With one, the chain stops at the panel and
    // OnContinueClicked picks it up; without one, it runs on to the next sentence by itself.
    if (m_vSentenceTexts[static_cast<size_t>(m_iCurrentIndex)].size() >= 4)
        runOnLayer({eng::delay(kJudgedHold), eng::call([this] { OnExplanationRaised(); })});
    else
        runOnLayer({eng::delay(kJudgedHold), eng::call([this, tag, right] { postAnswerAnimation(tag, right); }),
                    eng::delay(kFade), eng::call([this] { OnAnswerRemoveObjects(); })});
    // The bar stands still through the judgement and the explanation, until EnableButtons runs for
    // the next sentence.
    m_bTimerRunning = false;
}

// m_vPoints holds points by sentence, already looked up by difficulty, so the sentence index is
// the right key here. Without a points table the award is 0.
void SN_GamePlayManager::SetScore() { m_Score.award(m_bPointsTable ? kit::tableAt(m_vPoints, m_iCurrentIndex) : 0); }

void SN_GamePlayManager::OnExplanationRaised() {
    // Tells postAnswerAnimation that there is a backdrop to hide; LoadGameData clears it for the
    // next sentence.
    m_bExplanationShown = true;
    m_strExplanation = "\n\n" + m_vSentenceTexts[static_cast<size_t>(m_iCurrentIndex)][3];
    m_Tips.raise(m_strExplanation);
}

void SN_GamePlayManager::OnContinueClicked(eng::Vec2 location) {
    // The state is tested first, so a touch during a pause does not reach the panel. When lower()
    // returns false nothing is scheduled and the sentence stays.
    if (gameState().getGameState() != GameStatePlaying || !m_Tips.lower(location))
        return;
    // The same closing steps as after an answer without an explanation. The arguments 0 and false
    // have no effect, because postAnswerAnimation ignores both.
    runOnLayer({eng::delay(kAfterContinue), eng::call([this] { postAnswerAnimation(0, false); }), eng::delay(kFade),
                eng::call([this] { OnAnswerRemoveObjects(); })});
}

void SN_GamePlayManager::restoreButton(CMenuItemImage* button, eng::Node* caption, eng::Node* icon) {
    button->normalImage()->setColor(eng::Color3B::WHITE);
    caption->setColor(SN_GameObject::kInk);
    icon->setColor(SN_GameObject::kInk);
}

void SN_GamePlayManager::postAnswerAnimation(int, bool) {
    // From here on the index names the next sentence, although the old label is still fading. Code
    // that needs the old sentence has to use sentence() and the stored span, as clearSentence
    // does.
    ++m_iCurrentIndex;
    if (m_bExplanationShown)
        m_Tips.hideBackdrop();
    // Both buttons go back to their plain look, whichever was pressed.
    restoreButton(m_pCorrectButton, m_pCorrectLabel, m_pTickIcon);
    restoreButton(m_pWrongButton, m_pWrongLabel, m_pWrongTickIcon);
    clearSentence();
}

void SN_GamePlayManager::OnAnswerRemoveObjects() {
    // The labels belong to the layer, so clearing the list alone would leave them on screen.
    for (const auto& o : m_pSentenceObjects)
        o->removeLabel();
    m_pSentenceObjects.clear();
    m_strExplanation.clear();
    // The counter decides when the game ends, while LoadGameData reads by m_iCurrentIndex; the
    // round must therefore hold a pick for each of the kSentences sentences.
    if (m_iSentenceNo != kSentences) {
        ++m_iSentenceNo;
        if (m_pCounterLabel)
            m_pCounterLabel->setString(counterText(m_iSentenceNo));
        EventManager::getInstance()->startTimer();
        LoadGameData();
        // After a time-out the bar is full; left so, it would close the next sentence soon after
        // EnableButtons clears the judged flag. The clock is stopped at this point, so the bar
        // stays at 0 until then.
        m_TimeBar.setPercentage(0);
        return;
    }
    if (!m_Ending.begin())
        return;
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->createPopup(m_iSegment, m_vPoints, m_vContentIds, m_vDifficulties, m_vAnswerRecord, me_eiCurrentScore);
    // Leaving the playing state stops the clock and makes the buttons ignore presses, since both
    // test for it.
    gameState().SetGameState(GameStateIdle);
}

// --- Drawing the judgement -------------------------------------------------------------------------------------

void SN_GamePlayManager::colourSpanRight() {
    SN_GameObject* o = sentence();
    eng::Label* label = o ? o->label() : nullptr;
    if (!label)
        return;
    const std::string& text = label->string();
    // j walks the characters and i the boxes, whose tags start at 0: a span of 4 to 5 has the
    // boxes 0 and 1. Both must advance together, even past a character that needs no new colour.
    for (int j = m_iSpanStart, i = 0; j <= m_iSpanEnd && j < static_cast<int>(text.size()); ++j, ++i) {
        // Only the fillers are recoloured, to stay hidden in the box's new colour; the real
        // letters remain white.
        if (text[static_cast<size_t>(j)] == '!')
            label->setLetterColor(j, SN_GameObject::kRight);
        if (eng::Node* box = label->childByTag(i))
            box->setColor(SN_GameObject::kRight);
    }
}

void SN_GamePlayManager::StrikingWhenWrong() {
    SN_GameObject* o = sentence();
    eng::Label* label = o ? o->label() : nullptr;
    if (!label)
        return;
    const int n = o->boxCount();
    // Two cases share this method. A true sentence has nothing to correct, so its boxes just turn
    // to the wrong colour; a false one gets the lines, the correction and the pointer.
    if (o->answer() == "true") {
        m_iCorrectionTag = 0;
        for (int i = 0; i < n; ++i)
            if (eng::Node* box = label->childByTag(i))
                box->setColor(SN_GameObject::kWrong);
        return;
    }
    // Remembers that lines and a correction were added, so that clearSentence knows what to take
    // away.
    m_iCorrectionTag = SN_GameObject::kCorrectionTag;
    m_vAnswerRecord.push_back(0);
    m_vAwardedPoints.push_back(0);
    // Without boxes there is no place to measure from: the code below reads box 0 and box n - 1.
    if (n == 0)
        return;
    auto boxAt = [label](int i) { return label->childByTag(i)->boundingBox(); };
    for (int i = 0; i < n; ++i) {
        const eng::Rect b = boxAt(i);
        auto line = eng::Sprite::create("SN_Img.png");
        line->setColor(eng::Color3B::WHITE);
        line->setScale(label->childByTag(i)->contentSize().width / kLinePerWidth, kLineHeight);
        line->setPosition(b.midX(), b.minY() + kLineRaise);
        label->addChild(line, kStrikeZ, n + i);
    }

    const std::string& fix = o->correction();
    auto correction = eng::Label::create(fix, kCorrectionFont, kCorrectionSize);
    correction->setColor(SN_GameObject::kRed);
    // The middle between the left edge of the first box and the right edge of the last: edges at
    // 100 and 220 give 160.
    const float x = boxAt(0).minX() + (boxAt(n - 1).maxX() - boxAt(0).minX()) * 0.5f;
    // Taken from the middle box, so its offset for a descender or an apostrophe carries over to
    // the height of the correction and the pointer.
    const float middleBottom = boxAt(n / 2).minY();
    correction->setPosition(x, middleBottom + kCorrectionRaise);
    eng::Label* fixLabel = correction.get();
    // Hung on the sentence's label, so the correction moves with it and is removed by its tag.
    label->addChild(correction, kStrikeZ, SN_GameObject::kCorrectionTag);

    auto pointer = eng::Sprite::create("Pointing.png");
    pointer->setPosition(x, middleBottom + kPointerRaise);
    pointer->setColor(SN_GameObject::kRight);
    pointer->setScale(kPointerScaleX, me_fScaleY * kPointerScaleY);
    label->addChild(pointer, kStrikeZ, SN_GameObject::kPointerTag);

    // Bounded by the smaller count, as for the sentence, so neither the letter calls nor the text
    // index can run past the end.
    const int letters = std::min(fixLabel->letterCount(), static_cast<int>(fix.size()));
    for (int i = 0; i < letters; ++i) {
        const char c = fix[static_cast<size_t>(i)];
        fixLabel->setLetterColor(i, eng::Color3B::WHITE);
        float off = SN_GameObject::boxOffset(c);
        if (c == '!') {
            fixLabel->setLetterColor(i, SN_GameObject::kFiller);
            off = 0;
        }
        const eng::Rect letter = fixLabel->letterBox(i);
        auto under = eng::Sprite::create("SN_Img.png");
        under->setColor(SN_GameObject::kRight);
        under->setScale(fixLabel->letterWidth(i) * kPerUnit + kUnderlayBase, kBoxHeight);
        under->setPosition(letter.midX(), letter.minY() + kBoxRaise + off);
        // These are children of the correction and not of the sentence, so tags from 0 do not
        // clash with the sentence's boxes, and they go when the correction is removed.
        fixLabel->addChild(under, -1, i);
    }
}

void SN_GamePlayManager::clearSentence() {
    SN_GameObject* o = sentence();
    eng::Label* label = o ? o->label() : nullptr;
    if (!label)
        return;
    const std::string& text = label->string();
    // The boxes are about to go, so letters that were white on them need the ink colour to stay
    // readable during the fade. The fillers stand for spaces and turn white instead.
    for (int j = m_iSpanStart; j <= m_iSpanEnd && j < static_cast<int>(text.size()); ++j)
        label->setLetterColor(j, text[static_cast<size_t>(j)] == '!' ? eng::Color3B::WHITE : SN_GameObject::kInk);
    int count = o->boxCount();
    if (m_iCorrectionTag == SN_GameObject::kCorrectionTag) {
        label->removeChildByTag(SN_GameObject::kCorrectionTag, true);
        label->removeChildByTag(SN_GameObject::kPointerTag, true);
        m_iCorrectionTag = 0;
        // One line was added per box: with 5 boxes the loop below has to remove the tags 0 to 9,
        // not just 0 to 4.
        count *= 2;
    }
    for (int t = 0; t < count; ++t)
        label->removeChildByTag(t, true);
    // Lasts kFade, the same time the callers wait before OnAnswerRemoveObjects takes the label
    // away.
    label->runAction(eng::fadeOut(kFade));
}

// --- Pausing ---------------------------------------------------------------------------------------------------

void SN_GamePlayManager::pauseActions() {
    m_bPaused = true;
    gameState().SetGameState(GameStateIdle);
    // The slide and the fade run on the label, the delayed steps on the layer; both are frozen, so
    // that a judgement in progress keeps its timing across the pause.
    std::vector<eng::Node*> nodes;
    if (SN_GameObject* o = sentence())
        nodes.push_back(o->label());
    nodes.push_back(m_pGameLayer);
    m_Freezer.freeze(nodes, {m_pWrongButton, m_pCorrectButton});
}

void SN_GamePlayManager::resumeActions() {
    QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr();
    if (hud && hud->m_pPauseBtn)
        hud->m_pPauseBtn->setEnabled(true);
    kit::enterPlay(hud);
    // enterPlay decides whether play goes on. If the state is not playing afterwards, the pause
    // flag and the frozen actions stay as they are, and a later call can still resume.
    if (gameState().getGameState() != GameStatePlaying)
        return;
    m_bPaused = false;
    m_Freezer.thaw();
}

// --- Offered, not called -----------------------------------------------------------------------------------------

void SN_GamePlayManager::updateJsonForRizero() {
    const int d = kit::tableAt(m_vDifficulties, m_iCurrentIndex);
    if (d < 1 || static_cast<size_t>(d) > m_vReadPositions.size())
        return;
    int& p = m_vReadPositions[static_cast<size_t>(d - 1)];
    p = p < kit::tableAt(m_vTotalQuestions, d - 1) - 1 ? p + 1 : 0;
}

void SN_GamePlayManager::postEventAnalyticsForContent() { (void)EventManager::getInstance()->fetchTimer(); }

void SN_GamePlayManager::postEventAnalyticsForGameCompletion(int) {
    char key[32];
    std::snprintf(key, sizeof key, "PREV_SEGMENT_%d", me_eiGame);
    eng::settings::setInt(key, m_iSegment);
    std::snprintf(key, sizeof key, "PREV_SKILL_%d", me_eiGame);
    eng::settings::setInt(key, eng::settings::getInt("SKILL_NO"));
}

} // namespace quibbet::rizero
