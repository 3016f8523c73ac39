// Zuzi Raro's play: composing the game, the pile, answers by arrow and swipe, points and streaks, lives, the
// clock with its new categories, and the end.

#include "games/focus/zuziraro/Zuzi_Raro_GamePlayManager.h"

#include "games/focus/zuziraro/Zuzi_Raro_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "progress/StatsManager.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Menu.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <cmath>

namespace quibbet::zuziraro {

namespace {

// Runs a timed sorting game in which the front picture of a pile is sent to the left or right side
// where its category is shown. The constructor composes the round before it builds the pile. An
// answer then suspends play, scores, and runs a sequence on the layer that drops the front
// picture, reopens play, adds a picture at the back and slides the pile forward. Frame ticks count
// the time down and bring in the third and fourth categories. Running out of time or lives
// schedules one delayed ending, and the game state decides whether answers and ticks count.
constexpr const char* kArrow = "particle_trans_zuziraro.png";
constexpr const char* kLeftIcon = "left_btn.png";
constexpr const char* kRightIcon = "right_btn.png";
constexpr const char* kRightSound = "Sound/mstsortRight.mp3";
constexpr const char* kWrongSound = "Sound/mstsortWrong.mp3";
constexpr float kScoreSize = 42.624f;

constexpr eng::Vec2 kLeftArrowAt{80, 450}, kRightArrowAt{560, 450};
constexpr eng::Color3B kIconColour{226, 165, 166}, kPressedIcon{117, 117, 117}, kSelected{250, 250, 250};
constexpr float kSelectedScale = 1.1f;
// Even indexes sit at x 80 and odd ones at x 560. leftSide makes the same split, so the two have
// to change together.
constexpr eng::Vec2 kCategoryAt[4] = {{80, 930}, {560, 930}, {80, 780}, {560, 780}};
constexpr float kCategoryScale = 0.4f;

constexpr eng::Vec2 kFrontAt{320, 450};
constexpr float kFrontScale = 0.9f;
constexpr float kMove = 0.1f, kButtonsAfter = 0.05f, kVibrateSeconds = 0.2f;
constexpr float kCopyFade = 0.25f, kCopyShrink = 0.2f, kCopyFly = 0.1f, kCopyScale = 0.4f;
constexpr eng::Vec2 kDropTo{320, -250};

// The swipe: at least 50 units across, no more than 80 down, within 70 degrees of the horizontal, and only
// between y 50 and 800.
constexpr float kSwipeAcross = 50, kSwipeDown = 80, kSwipeLow = 50, kSwipeHigh = 800;
constexpr float kSteepBelow = 70, kSteepAbove = 110;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

void playEffect(const char* file) {
    if (me_bSound)
        eng::audio::playEffect(file);
}

// Whatever is not 0 or 2 counts as right, including the -1 of a picture whose sprite is gone.
bool leftSide(int category) { return category == 0 || category == 2; }

} // namespace

Zuzi_Raro_GamePlayManager::Zuzi_Raro_GamePlayManager(Zuzi_Raro_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;

    auto left = getMenuItemForTop(kArrow, kArrow, [this](eng::MenuItem*) { leftArrowPressed(); });
    auto right = getMenuItemForTop(kArrow, kArrow, [this](eng::MenuItem*) { rightArrowPressed(); });
    m_pLeftArrow = left;
    m_pRightArrow = right;
    m_pLeftArrow->setPosition(kLeftArrowAt);
    m_pRightArrow->setPosition(kRightArrowAt);
    // The icon is a child of its arrow, so the raw pointer returned stays good as long as the
    // arrow does, and m_vItems keeps the arrows.
    auto icon = [](CMenuItemImage* item, const char* file) {
        auto s = eng::Sprite::create(file);
        const eng::Size size = item->contentSize();
        s->setPosition(size.width / 2, size.height / 2);
        s->setColor(kIconColour);
        eng::Sprite* raw = s.get();
        item->addChild(s);
        return raw;
    };
    m_pLeftIcon = icon(m_pLeftArrow, kLeftIcon);
    m_pRightIcon = icon(m_pRightArrow, kRightIcon);
    auto menu = eng::Menu::create({eng::Ptr<eng::MenuItem>(m_pRightArrow), eng::Ptr<eng::MenuItem>(m_pLeftArrow)});
    menu->setPosition(0, 0);
    m_vOwnNodes.emplace_back(menu.get());
    m_pGameLayer->addChild(menu, kMenuZ);

    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    // The pile, the clock and the hearts read the lives, times and questions set here, so
    // composing comes first. When it fails, the arrows are on the layer but no pile, score or
    // hearts are made.
    composeData();
    if (!composed())
        return;
    CreateTimerLabel();
    LoadInitialLevelData();
    CreateLife();
}

// The sprites belong to the layer, so they have to be taken off it here or they would stay on
// screen after the manager. The copies are held weakly, and one the layer has already dropped
// reads as null and is skipped.
Zuzi_Raro_GamePlayManager::~Zuzi_Raro_GamePlayManager() {
    for (int slot : {2, 1, 0, 3})
        if (eng::Sprite* copy = m_pCopies[slot].get()) {
            copy->removeFromParent(true);
            m_pCopies[slot] = {};
        }
    for (const auto& picture : m_vPile)
        picture->removeSprites();
    m_vPile.clear();
    for (auto& w : m_vOwnNodes)
        if (eng::Node* n = w.get(); n && n->parent())
            n->removeFromParent(true);
}

// The second file name is not used: the pressed face is the normal picture again, 1.1 times as
// large and tinted. The item is stored in m_vItems, which keeps the returned raw pointer valid.
CMenuItemImage* Zuzi_Raro_GamePlayManager::getMenuItemForTop(const std::string& normal, const std::string&,
                                                             CMenuItemImage::Callback callback) {
    auto n = eng::Sprite::create(normal);
    n->setScale(1, me_fScaleY);
    auto s = eng::Sprite::create(normal);
    s->setScale(kSelectedScale, static_cast<float>(static_cast<double>(kSelectedScale) * me_fScaleY));
    s->setColor(kSelected);
    const eng::Size size = n->contentSize();
    auto item = CMenuItemImage::create(n, s, std::move(callback), {size.width / 2, size.height / 2});
    CMenuItemImage* raw = item.get();
    m_vItems.push_back(std::move(item));
    return raw;
}

// Scales the distance from the top edge at 1136 rather than the height itself. With me_fScaleY
// 0.9, y 936 is 200 below the top and becomes 1136 - 180 = 956.
float Zuzi_Raro_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

eng::Vec2 Zuzi_Raro_GamePlayManager::categoryPosition(int c) const {
    return c >= 0 && c < static_cast<int>(m_vCategoryPositions.size()) ? m_vCategoryPositions[static_cast<size_t>(c)]
                                                                       : eng::Vec2{};
}

// --- Composition -------------------------------------------------------------------------------------------

void Zuzi_Raro_GamePlayManager::composeData() {
    if (!m_Content.readScores()) {
        failComposition(kScoreFile);
        return;
    }
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    if (!m_Content.readContent()) {
        failComposition(kContentFile);
        return;
    }
    // Drawn even when a document will be followed, since follow replaces just the indexes it can
    // use and these are what remains.
    m_Round = ZR_Round::drawSets(m_Content);
    m_iLives = m_iTotalLives = m_Content.lives;
    m_fRemainingSeconds = m_fGameTime = m_Content.gameTime;

    // In a two-player round the host's text is the other device's round; one that cannot be read at all
    // is played as a round of our own, which is then not handed back.
    const bool replay = me_bIsMultiplayer && !text.empty();
    if (std::optional<kit::RoundDocument> doc = replay ? kit::RoundDocument::read(text) : std::nullopt) {
        m_Round.follow(m_Content, *doc);
        m_Round.expand(m_Content);
    } else {
        m_Round.expand(m_Content);
        m_Round.drawImageSet(m_Content);
    }
    // Question number n stands for the n-th name of this shuffled list, so the shuffle has to be
    // done before the first question is read and not repeated during play. The order of the
    // numbers stays that of the stacks; what changes is the picture behind each number.
    if (m_Round.imageSet < static_cast<int>(m_Content.imageSets.size()))
        m_vImageSetNames =
            ShufflingClass::getInstance()->randomShuffle(m_Content.imageSets[static_cast<size_t>(m_Round.imageSet)]);
    m_iCreatedCount = 0;
    for (const std::string& name : m_vImageSetNames)
        if (auto it = m_Content.pictures.find(name); it != m_Content.pictures.end())
            m_vCategoryPictures.push_back(it->second);

    // Play needs both first categories, a two-category list, a life and a time to run against.
    if (m_vCategoryPictures.size() < 2 || m_Round.questions[0].empty() || m_iLives < 1 || !(m_fGameTime > 0)) {
        failComposition(kContentFile);
        return;
    }
    if (!replay) {
        // Handed to the host in single-player mode too.
        me_estrCurrentMulData = m_Round.document();
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

void Zuzi_Raro_GamePlayManager::createPositionsForQus() {
    for (eng::Vec2 at : kCategoryAt)
        m_vCategoryPositions.push_back(at);
}

// An index beyond the pictures found draws nothing, so an image set with three pictures has no
// fourth to show.
void Zuzi_Raro_GamePlayManager::showCategory(int c) {
    if (c < 0 || c >= static_cast<int>(m_vCategoryPictures.size()))
        return;
    auto s = eng::Sprite::create(m_vCategoryPictures[static_cast<size_t>(c)] + ".png");
    s->setPosition(categoryPosition(c));
    s->setScale(kCategoryScale, kCategoryScale * me_fScaleY);
    m_vOwnNodes.emplace_back(s.get());
    m_pGameLayer->addChild(s);
}

// Leaves the category count at 2, which pointsFor turns into phase 0.
void Zuzi_Raro_GamePlayManager::CreateQuestionFirstTime() {
    for (int c = 0; c < 2; ++c) {
        showCategory(c);
        ++m_iCategoryCount;
    }
}

// Returns a category number from 1, or 0 when no number of the list has a picture.
// m_iQuestionIndex is shared by the phases and may lie past the end of a shorter list, hence the
// range check before each read: with 3 entries, index 3 goes back to 0. Limiting the tries to the
// list's length makes one full pass at most, so a list with no usable number cannot loop for ever.
int Zuzi_Raro_GamePlayManager::nextQuestion(int phase) {
    const std::vector<int>& list = m_Round.questions[phase];
    // A fast player who uses the list up starts it again; numbers without a picture are passed over.
    for (size_t tries = 0; tries < list.size(); ++tries) {
        if (m_iQuestionIndex < 0 || m_iQuestionIndex >= static_cast<int>(list.size()))
            m_iQuestionIndex = 0;
        const int n = list[static_cast<size_t>(m_iQuestionIndex++)];
        if (n >= 1 && n <= static_cast<int>(m_vImageSetNames.size()) &&
            m_Content.pictures.count(m_vImageSetNames[static_cast<size_t>(n - 1)]))
            return n;
    }
    return 0;
}

// Adds one entry to m_vCategories and one to m_vNames, so both stay in creation order and
// m_iCreatedCount is the index of the new entry until the caller makes the picture and raises the
// count. Categories are kept from 0, so question number 1 becomes category 0, on the left. The
// lookup with at cannot fail, as nextQuestion has already found the key.
bool Zuzi_Raro_GamePlayManager::drawPicture(int phase) {
    const int n = nextQuestion(phase);
    if (n == 0)
        return false;
    const std::string& key = m_vImageSetNames[static_cast<size_t>(n - 1)];
    m_vCategories.push_back(n - 1);
    m_vNames.push_back(m_Content.pictures.at(key));
    eng::debugLog("\n m_iQuestion = %s", key.c_str());
    return true;
}

void Zuzi_Raro_GamePlayManager::LoadInitialLevelData() {
    for (const auto& picture : m_vPile)
        picture->removeSprites();
    m_vPile.clear();
    // The positions have to exist before the first two categories are shown, because showCategory
    // places its sprites by them.
    createPositionsForQus();
    CreateQuestionFirstTime();

    eng::Vec2 at = kFrontAt;
    float scale = kFrontScale;
    // Each pass stores the current place and size and then works out those of the next slot
    // further back. The y steps are 100, 90 and 80, then 53.5 and 38, so slot 3 sits at 450 + 270
    // = 720.
    for (int k = 0; k < kSlots; ++k) {
        m_vSlotPositions.push_back(at);
        m_vSlotScales.push_back(scale);
        // The front picture has no veil, and behind it the opacity grows slowly: 42 for slot 1, 44
        // for slot 2.
        m_vSlotOpacities.push_back(static_cast<uint8_t>(k == 0 ? 0 : 40 + 2 * k));
        // The pile narrows towards the back: smaller steps up and smaller pictures.
        at.y += k < 3    ? 100.0f - 10.0f * static_cast<float>(k)
                : k == 3 ? 53.5f
                : k == 4 ? 38.0f
                         : 100.0f - 15.5f * static_cast<float>(k);
        // Starting at 0.9, this gives 0.8, 0.7, 0.6, 0.51 and 0.43.
        scale = static_cast<float>(static_cast<double>(scale) - (k < 3 ? 0.1 : k == 3 ? 0.09 : k == 4 ? 0.08 : 0.07));
    }
    for (int k = 0; k < kSlots; ++k) {
        if (!drawPicture(0))
            break;
        const size_t c = static_cast<size_t>(m_iCreatedCount);
        // The pile's size before the insertion is the slot number, so z drops by one for each
        // picture and the front one lies on top.
        m_vPile.push_back(eng::make<Zuzi_Raro_GameObject>(
            m_pGameLayer, m_vNames[c], m_vSlotPositions[static_cast<size_t>(k)], m_vSlotScales[static_cast<size_t>(k)],
            kFrontZ - static_cast<int>(m_vPile.size()), m_vCategories[c], m_vSlotOpacities[static_cast<size_t>(k)]));
        ++m_iCreatedCount;
    }
}

void Zuzi_Raro_GamePlayManager::reloadLevelData() {
    const float r = m_fRemainingSeconds;
    const auto& f = m_Content.newCategoryTimes;
    int phase = 0;
    // The times are seconds left, with the larger in f[1]. For times 20 and 40, a remaining time
    // of 40 or more uses phase 0, 39 down to 20 phase 1, and less than 20 phase 2. With fewer than
    // two times the game stays in phase 0.
    if (f.size() >= 2)
        phase = r >= static_cast<float>(f[1]) ? 0 : r >= static_cast<float>(f[0]) ? 1 : 2;
    // A phase without a list goes on with the one before it.
    while (phase > 0 && m_Round.questions[phase].empty())
        --phase;
    const bool added = drawPicture(phase);
    // The arrows come back even when no picture could be added, because the pile may still hold
    // pictures to answer.
    m_bRightAnswer = false;
    m_pLeftArrow->setEnabled(true);
    m_pRightArrow->setEnabled(true);
    if (!added)
        return;
    const size_t c = static_cast<size_t>(m_iCreatedCount);
    // The newcomer starts in the last slot. Its z falls with the running creation count, not the
    // pile's size, so it lies behind the pictures already there however many have been answered.
    m_vPile.push_back(eng::make<Zuzi_Raro_GameObject>(m_pGameLayer, m_vNames[c], m_vSlotPositions.back(),
                                                      m_vSlotScales.back(), kFrontZ - 1 - m_iCreatedCount,
                                                      m_vCategories[c], m_vSlotOpacities.back()));
    ++m_iCreatedCount;
}

// --- Input ---------------------------------------------------------------------------------------------------

void Zuzi_Raro_GamePlayManager::leftArrowPressed() { answer(true); }

void Zuzi_Raro_GamePlayManager::rightArrowPressed() { answer(false); }

void Zuzi_Raro_GamePlayManager::onTouchBegan(eng::Vec2 p) {
    m_SwipeStart = p;
    m_bSwipeArmed = true;
}

void Zuzi_Raro_GamePlayManager::onTouchMoved(eng::Vec2 p) {
    if (m_iLives == 0)
        return;
    const eng::Vec2 s = m_SwipeStart;
    // Since a is never negative, the angle runs from 0 to 180, and the sign of b merely mirrors it
    // about 90. A drag from (300, 400) to (200, 430) has a = 30 and b = -100, about 163 degrees,
    // which is above 110 and therefore flat enough.
    const float a = s.y > p.y ? s.y - p.y : p.y - s.y;
    const float b = s.y > p.y ? s.x - p.x : p.x - s.x;
    const float degrees = static_cast<float>(std::atan2(a, b) * 180.0f / 3.1415);
    eng::debugLog("\n degreeee = %f\n", static_cast<double>(degrees));
    // Only the downward distance is capped here; an upward drag is limited by the angle alone.
    if (p.y < kSwipeLow || p.y > kSwipeHigh || std::fabs(s.x - p.x) < kSwipeAcross || s.y - p.y > kSwipeDown)
        return;
    if (!m_bSwipeArmed || !(degrees < kSteepBelow || degrees > kSteepAbove))
        return;
    if (s.x > p.x) {
        leftArrowPressed();
        // Disarming lets one touch give one swipe at most, though the finger goes on moving. It is
        // spent even if answer turned it down, and the next touch arms it again.
        m_bSwipeArmed = false;
    } else if (p.x > s.x) {
        rightArrowPressed();
        m_bSwipeArmed = false;
    }
}

void Zuzi_Raro_GamePlayManager::onTouchEnded(eng::Vec2) { m_bSwipeArmed = false; }

// Arrows and swipes both end here. The state check turns away input while an earlier answer is
// still being handled, during a pause and after the end, and the empty check protects the front()
// calls below.
void Zuzi_Raro_GamePlayManager::answer(bool left) {
    if (gameState().getGameState() != GameStatePlaying || m_vPile.empty())
        return;
    (left ? m_pLeftIcon : m_pRightIcon)->setColor(kPressedIcon);
    gameState().SetGameState(GameStateIdle);
    // Marks this idle state as the answer's own. Without the mark OnUpdateFrame would freeze the
    // layer, and with it the sequence below that is meant to reopen play.
    m_bAnswerPending = true;
    m_pLeftArrow->setEnabled(false);
    m_pRightArrow->setEnabled(false);

    // Right when the category's side and the chosen side agree: category 2 is on the left, so the
    // left arrow is right, while category 1 with the left arrow compares false with true and costs
    // a life.
    const bool right = leftSide(m_vPile.front()->category()) == left;
    if (right) {
        playEffect(kRightSound);
        ++m_iRightSinceRound;
        m_bRightAnswer = true;
        eng::debugLog("\n correct");
        // Raised before scoring, so the first right answer is scored as a streak of 1.
        ++m_iStreak;
        SetScore();
    } else {
        playEffect(kWrongSound);
        --m_iLives;
        m_bRightAnswer = false;
        changeLifecolor();
        eng::debugLog("\n wrong");
        m_iStreak = 0;
    }
    // Has to run while the answered picture is still at the front, since it takes the category
    // from there, and after m_bRightAnswer is set, which chooses the flight.
    onMovingObjects();
    // The order matters: the front picture goes and the new one joins before animation hands out
    // slots by index. The icon colours return 0.05 seconds later.
    m_pGameLayer->runAction(eng::sequence(eng::call([this] { onAnsweredRemoveObjects(); }),
                                          eng::call([this] { animation(); }), eng::delay(kButtonsAfter),
                                          eng::call([this] { buttonAnimation(); })));
    if (!right && eng::settings::getBool("vibrate"))
        eng::device::vibrate(kVibrateSeconds);
}

// --- After an answer -----------------------------------------------------------------------------------------

int Zuzi_Raro_GamePlayManager::pointsFor(int streak, int categories) const {
    const int phase = categories - 2;
    static const std::vector<int> kNone;
    const std::vector<int>& bonus = phase >= 0 && phase < kPhases ? m_Content.bonus[phase] : kNone;
    const std::vector<int>& t = m_Content.bonusAttempts;
    int points = kit::tableAt(m_Content.scores, phase);
    for (size_t i = 0; i < t.size(); ++i) {
        if (streak == t[i]) {
            points += kit::tableAt(bonus, static_cast<long>(i));
            continue;
        }
        // Past the last threshold every multiple of the first earns the last bonus; a first threshold of 0
        // divides nothing.
        if (streak > t.back() && t[0] > 0 && streak % t[0] == 0) {
            points += bonus.empty() ? 0 : bonus.back();
            // The test does not depend on i, so without leaving the loop the last bonus would be
            // added once for each threshold.
            break;
        }
    }
    return points;
}

void Zuzi_Raro_GamePlayManager::SetScore() {
    m_iLastPoints = pointsFor(m_iStreak, m_iCategoryCount);
    m_Score.award(m_iLastPoints);
}

void Zuzi_Raro_GamePlayManager::onMovingObjects() {
    // Pictures are answered in the order they were created, so the number of answers so far is the
    // index of the front picture's name.
    const size_t a = static_cast<size_t>(m_iAnsweredCount);
    const std::string file = (a < m_vNames.size() ? m_vNames[a] : m_vPile.front()->imageFile()) + ".png";
    const int category = m_vPile.front()->category();
    for (int v = 0; v < kCopySlots; ++v) {
        if (m_pCopies[v])
            continue;
        // A copy is not taken down when its flight ends. Filling a slot therefore clears the one
        // two places on, and emptying that handle lets the slot be used again.
        if (eng::Weak<eng::Sprite>& other = m_pCopies[(v + 2) % kCopySlots]) {
            other->removeFromParent(true);
            other = {};
        }
        auto copy = eng::Sprite::create(file);
        copy->setScale(1, me_fScaleY);
        copy->setPosition(m_vSlotPositions.front());
        if (m_bRightAnswer) {
            const float sy = v == 0 ? kCopyScale * me_fScaleY : kCopyScale;
            // The three run together: the copy reaches its category after 0.1 seconds, has shrunk
            // by 0.2 and has faded out by 0.25.
            copy->runAction(
                eng::sequence(eng::together(eng::fadeOut(kCopyFade), eng::scaleTo(kCopyShrink, kCopyScale, sy),
                                            eng::moveTo(kCopyFly, categoryPosition(category)))));
        } else {
            // The shake takes 0.1 seconds in all, and then the copy drops below the bottom edge in
            // another 0.1.
            copy->runAction(eng::sequence(eng::rotateTo(0.03f, 30), eng::rotateTo(0.06f, -60), eng::rotateTo(0.01f, 0),
                                          eng::moveTo(kCopyFly, kDropTo)));
        }
        m_pCopies[v] = copy.get();
        m_pGameLayer->addChild(copy, kFrontZ);
    }
    ++m_iAnsweredCount;
}

void Zuzi_Raro_GamePlayManager::onAnsweredRemoveObjects() {
    if (!m_vPile.empty()) {
        m_vPile.front()->removeSprites();
        m_vPile.erase(m_vPile.begin());
    }
    // The answer is over, so from here an idle state means a real hold and OnUpdateFrame may
    // freeze the pile again.
    m_bAnswerPending = false;
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // The last life or the last second ends the game instead of refilling the pile.
    if (m_fRemainingSeconds != 0 && m_iLives != 0)
        reloadLevelData();
    else
        scheduleEnd();
}

// Runs after the front picture has been removed, so a picture's index is now its new slot, one
// nearer than before. Scaling and then moving take 0.1 seconds each.
void Zuzi_Raro_GamePlayManager::animation() {
    for (size_t i = 0; i < m_vPile.size() && i < m_vSlotPositions.size(); ++i) {
        const float s = m_vSlotScales[i];
        for (eng::Sprite* sprite : {m_vPile[i]->sprite(), m_vPile[i]->overlay()})
            if (sprite)
                sprite->runAction(
                    eng::sequence(eng::scaleTo(kMove, s, s * me_fScaleY), eng::moveTo(kMove, m_vSlotPositions[i])));
    }
    // A picture keeps the veil it was made with while it moves up, and loses it on reaching the
    // front.
    if (!m_vPile.empty() && m_vPile.front()->overlay())
        m_vPile.front()->overlay()->setOpacity(0);
}

void Zuzi_Raro_GamePlayManager::buttonAnimation() {
    m_pLeftIcon->setColor(kIconColour);
    m_pRightIcon->setColor(kIconColour);
}

// --- The frame -------------------------------------------------------------------------------------------------

void Zuzi_Raro_GamePlayManager::CreateTimerLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_vOwnNodes.emplace_back(m_Score.label());
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    m_vOwnNodes.emplace_back(m_TimeBar.bar());
    m_bTimerRunning = true;
}

void Zuzi_Raro_GamePlayManager::CreateLife() {
    // Lives beyond the row's ten slots are counted but not drawn.
    m_Hearts.create(m_pGameLayer, m_iLives, kHeartSlots, me_lifeColor, kHeartZ);
}

void Zuzi_Raro_GamePlayManager::changeLifecolor() { m_Hearts.show(m_iLives); }

// The pictures run their own slides and the layer runs the answer and end sequences, so both have
// to be listed to hold the game still. Sprites already gone are left out, and the layer is in the
// list even when the pile is empty.
std::vector<eng::Node*> Zuzi_Raro_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& picture : m_vPile)
        for (eng::Node* n : {static_cast<eng::Node*>(picture->sprite()), static_cast<eng::Node*>(picture->overlay())})
            if (n)
                nodes.push_back(n);
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void Zuzi_Raro_GamePlayManager::disablePauseButton() {
    QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr();
    if (hud && hud->m_pPauseBtn)
        hud->m_pPauseBtn->setEnabled(false);
}

void Zuzi_Raro_GamePlayManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        // An answer's own sequence opens play again before the next tick; anything else holds the pile.
        if (!m_bAnswerPending)
            m_Freezer.freeze(pausedNodes());
        return;
    }
    if (!m_bTimerRunning)
        return;
    // The bar advances on each running tick, but the remaining time falls only on a tick that
    // completes a second, so setTimer runs once a second.
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(m_fGameTime);
    if (second) {
        m_fRemainingSeconds -= 1;
        setTimer();
    }
    if (m_iLives == 0)
        disablePauseButton();
}

void Zuzi_Raro_GamePlayManager::doBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B a, eng::Color3B b) {
    if (!bar)
        return;
    auto blink = eng::repeatForever(
        eng::sequence(eng::tintTo(kit::TimeBar::kBlinkStep, a), eng::tintTo(kit::TimeBar::kBlinkStep, b)));
    // The blink has no end of its own, so the tag is the handle for finding and stopping it.
    blink->setTag(kit::TimeBar::kBlinkTag);
    bar->runAction(blink);
}

void Zuzi_Raro_GamePlayManager::setTimer() {
    m_TimeBar.warn(me_bSound);
    // The end can be scheduled more than once, by later ticks or by the last answer; OngameOver
    // lets just the first through.
    if (m_fRemainingSeconds <= 0 || m_iLives == 0)
        scheduleEnd();
    const auto& f = m_Content.newCategoryTimes;
    if (f.size() < 2)
        return;
    // The remaining time starts as a whole number and falls by exactly 1, so this equality holds
    // on one tick at most and the category is added once. With times 20 and 40, the third category
    // comes at 40 seconds left and the fourth at 20.
    if (m_fRemainingSeconds == static_cast<float>(f[1])) {
        // Reports the phase that is ending, before the new category changes the count.
        postEventAnalyticsForRoundDifficulty(1, 1);
        showCategory(2);
        // The three question lists share this index, so it starts over here instead of carrying on
        // from the old list's place.
        m_iQuestionIndex = 0;
        // Later right answers are scored with the next phase's points and bonuses.
        ++m_iCategoryCount;
    }
    if (m_fRemainingSeconds == static_cast<float>(f[0])) {
        postEventAnalyticsForRoundDifficulty(1, 2);
        showCategory(3);
        m_iQuestionIndex = 0;
        ++m_iCategoryCount;
    }
}

// The wait runs on the layer, so freezing the layer holds the end as well.
void Zuzi_Raro_GamePlayManager::scheduleEnd() {
    m_pGameLayer->runAction(eng::sequence(eng::delay(kEndAfter), eng::call([this] { OngameOver(); })));
}

// Stops answers through the state, the countdown through the flag and running actions through the
// freezer; resumeActions undoes the three.
void Zuzi_Raro_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_bTimerRunning = false;
    m_Freezer.freeze(pausedNodes());
}

void Zuzi_Raro_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    m_bTimerRunning = true;
    // If play did not actually reopen, the nodes stay frozen rather than moving behind a stopped
    // game.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

// The table is indexed by lives left less one: 3 lives read entry 2. A score of 0 earns no life
// bonus.
int Zuzi_Raro_GamePlayManager::lifeBonus() const {
    return m_iLives > 0 && me_eiCurrentScore > 0 ? kit::tableAt(m_Content.lifeBonus, m_iLives - 1) : 0;
}

void Zuzi_Raro_GamePlayManager::OngameOver() {
    // Two end calls due at once still end the game once.
    if (!m_Ending.begin())
        return;
    if (m_iLives < 0)
        m_iLives = 0;
    // Kept in a member before it joins the score, so that the score event can report it as a
    // separate figure.
    m_iLifeBonus = lifeBonus();
    me_eiCurrentScore += m_iLifeBonus;
    // Posted before the completion events because it adds the last phase's right answers to
    // m_iRightTotal, which the progression event sends.
    postEventAnalyticsForRoundDifficulty(1, 3);
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    StatsManager::getInstance()->updateScoreForEachGame(m_iLastPoints, me_eiCurrentScore);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
    // The next tick then holds the pile and the layer, and with them any end call still waiting.
    gameState().SetGameState(GameStateIdle);
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void Zuzi_Raro_GamePlayManager::postEventAnalyticsForRoundDifficulty(int success, int round) {
    const int setId = round >= 1 && round <= kPhases ? m_Round.setId[round - 1] : 0;
    // The total is kept up in two-player games too, although nothing is posted there; the count
    // for the phase then restarts from 0.
    m_iRightTotal += m_iRightSinceRound;
    if (!me_bIsMultiplayer) {
        using E = EventBuilder;
        kit::post(E::EVENT_CONTENT_DIFFICULTY,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_ROUND_NO, round),
                   kit::number(E::PARAM_SET_ID, setId), kit::number(E::PARAM_RIGHT_ATTEMPTS, m_iRightSinceRound),
                   kit::success(success == 1)});
    }
    m_iRightSinceRound = 0;
}

void Zuzi_Raro_GamePlayManager::postEventAnalyticsForGameCompletion(int kind) {
    if (m_iLives < 0)
        m_iLives = 0;
    // After the end has begun, the stored bonus is used because the score already contains it.
    // Before that, it is worked out from the current lives and score.
    const int bonus = m_Ending.ended() ? m_iLifeBonus : lifeBonus();
    if (me_bIsMultiplayer || !composed())
        return;
    const long elapsed = static_cast<long>(m_fGameTime - m_fRemainingSeconds);
    using E = EventBuilder;
    switch (kind) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    // Shares the success event's figures and differs only in the success flag at the end.
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_RIGHT_ATTEMPTS, m_iRightTotal),
                   kit::number(E::PARAM_TIME, elapsed), kit::number(E::PARAM_ROUNDS_PLAYED, m_iCreatedCount + 1),
                   kit::number(E::PARAM_LIVES_SAVED, m_iLives), kit::success(kind == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE, {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                                        kit::number(E::PARAM_SCORE_LIFE_BONUS, bonus)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::zuziraro
