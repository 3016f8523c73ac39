// Grow's play: composing the game, the seeds, typing and the word check, points, the two periods and the end.

#include "games/word/grow/Grow_GamePlayManager.h"

#include "games/word/grow/GrowScrollObject.h"
#include "games/word/grow/Grow_GameScene.h"
#include "games/word/grow/Grow_KeyBoard.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "progress/DataMapping.h"
#include "shell/CMenuItemImage.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Menu.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

#include <cctype>
#include <cmath>

namespace quibbet::grow {

namespace {

constexpr const char* kWordFont = "fonts/Lato-Bold.ttf";
constexpr const char* kMediumFont = "fonts/Lato-Medium.ttf";
constexpr float kCursorSize = 35.2f, kMessageSize = 28.16f, kSubmitSize = 28.16f, kScoreSize = 42.624f;
constexpr float kWordY = 424, kWordX = 30, kOffScreenX = -1320, kCursorGap = 8, kCursorFromLeft = 38;
// GetEnteredString tests the shrink limit first, so a width between 430 and 440 lets the size grow
// there, while 431 already shrinks it. ClearLastString uses the upper limit alone.
constexpr float kShrinkAbove = 430, kGrowBelow = 440;
constexpr float kEntrySeconds = 1, kEntryPeriod = 0.85f, kBlinkSeconds = 2;
constexpr int kBlinks = 2;
constexpr float kFoundPause = 0.1f, kRejectPause = 0.4f, kLeavePause = 0.5f;
constexpr eng::Vec2 kSubmitAt{320, 57.5f}, kListAt{10, 495}, kEntryLabelAt{17, 15};
constexpr eng::Size kListStart{640, 40};
constexpr float kRowHeight = 40, kListScrollSeconds = 2;
// Counted before the new row is added, so the list still grows for the thirteenth word and becomes
// scrollable with it.
constexpr size_t kScrollFromRows = 12;
constexpr int kWordZ = 2, kWordZPlaying = 3, kMessageZ = 10, kMenuZ = 1, kSubmitLabelZ = 2, kListZ = 5;
constexpr int kTimeBarZ = 1, kScoreZ = 3, kBurstZ = 1;
constexpr eng::Color3B kRed{255, 0, 0}, kBlack{0, 0, 0}, kWhite{255, 255, 255};
constexpr eng::Color3B kSubmitPressed{210, 210, 210}, kFoundEntry{106, 185, 109}, kFoundMark{139, 195, 74};
constexpr const char* kUsedTag = "1_GamePlayText1";
constexpr const char* kNotFoundTag = "1_GamePlayText2";
constexpr const char* kUsedSound = "Sound/Grow_UsedWord.mp3";
constexpr const char* kWrongSound = "Sound/Grow_WrongWord.mp3";
constexpr const char* kRightSound = "Sound/Grow_RightWord.mp3";
constexpr const char* kBackSpaceSound = "Sound/BackSpace.mp3";
// Set together by setTimer when the first period ends. They decide whether the next full time bar
// changes the period or ends the game.
constexpr const char* kFirstSessionKey = "GROW_FIRSTSESSION_TIME";
constexpr const char* kGameOverKey = "GROW_GAMEOVER";

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char can hold.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void playAlone(const char* sound) {
    if (!me_bSound)
        return;
    eng::audio::stopAllEffects();
    eng::audio::playEffect(sound);
}

} // namespace

// The message label and the submit button are made before the composition, so they exist even when
// it fails. The rest needs content and is skipped then, leaving no word, list or running clock;
// this is why typing, deleting and submitting test the word label first.
Grow_GamePlayManager::Grow_GamePlayManager(Grow_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    m_strLetterMode = "2Letters";
    eng::settings::setInt("Score_Val", 0);
    m_strTypedWord.clear();
    m_strSeedWord.clear();
    m_fStoredFontSize = kFontSize;

    auto message = eng::Label::create(" ", kMediumFont, kMessageSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    message->setColor(kRed);
    message->setPosition(320, kWordY);
    message->setVisible(false);
    m_pMessageLabel = message.get();
    m_pGameLayer->addChild(message, kMessageZ);
    createButtons();

    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    ComposeData();
    if (!composed())
        return;
    m_iMulPeriodIndex = 0;
    if (me_bIsMultiplayer)
        LoadsegDataForMultiplayer();
    else
        loadSegData();
    // Needs the levels or the round loaded just above, and sends the first seed on its way in.
    // Play does not begin until that entry animation has ended.
    LoadInitialLevel();
    CreateScrollingforLabels();
    // Two timers start here. AfterLetterGoes restarts the second one for the new period and leaves
    // the whole-game timer running.
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    CreateTimerLabel();
    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
    eng::settings::setInt("Counterl", 0);
}

// The list is a child of the layer and may be gone before the manager, which the raw pointer could
// not tell. The weak one yields null in that case.
Grow_GamePlayManager::~Grow_GamePlayManager() {
    if (eng::ListView* list = m_wWordList.get()) {
        list->removeAllItems();
        list->removeFromParent(true);
    }
}

// Scales the distance from the top of the 1136-unit screen: with a scale of 0.9, y 136 becomes
// 1136 - 1000 * 0.9 = 236, while y 1136 stays where it is.
float Grow_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

// --- Composition and the seeds ---------------------------------------------------------------------------------

void Grow_GamePlayManager::ComposeData() {
    std::string failed;
    m_Content = Grow_Content::load(&failed);
    if (!m_Content) {
        failComposition(failed);
        return;
    }
    m_fPeriodSeconds = m_Content->periodSeconds;
    // Written as a negated comparison so that a NaN is refused along with 0 and negative lengths.
    if (!(m_fPeriodSeconds > 0)) {
        failComposition(kSegmentFile);
        return;
    }
    m_ReadPositions = progress::ReadPositions::read(progress::Document::Grow, me_eiGame, readFamilies(*m_Content));
    // Both periods must have a seed to play. A round from the other player may name any level, so there every
    // pool must have seeds.
    if (!me_bIsMultiplayer) {
        // A single-player game draws from its own segment, so just that segment is checked. The
        // name returned is that of the file to blame.
        if (std::optional<std::string> file = unservable(*m_Content, m_iSegment))
            failComposition(*file);
    } else if (m_Content->two.allServable().empty()) {
        failComposition(kTwoLetterFile);
    } else if (m_Content->three.allServable().empty()) {
        failComposition(kThreeLetterFile);
    }
}

void Grow_GamePlayManager::loadSegData() {
    // Cleared before the lookup, so that a missing period does not leave the previous period's
    // levels behind.
    m_vLevelList.clear();
    const Grow_PeriodEntry* entry = m_Content->period(m_iSegment, m_iPeriodIndex);
    if (!entry)
        return;
    m_vLevelList = entry->levels;
    m_iLetterCount = entry->letters;
    if (m_iLetterCount == 3)
        m_strLetterMode = "3Letters";
    else if (m_iLetterCount == 2)
        m_strLetterMode = "2Letters";
}

void Grow_GamePlayManager::LoadInitialLevel() {
    // A two-player round takes its seed from the round and returns before updateData, leaving the
    // player's read positions alone. The first seed is handed over as well, for the second
    // period's choice.
    if (me_bIsMultiplayer) {
        chooseSeed(m_MulRound.period(m_iMulPeriodIndex, *m_Content, m_iSegment, m_strFirstSeed));
        return;
    }
    if (m_iLetterCount == 2)
        loadDataFrom2Letters();
    else
        loadDataFrom3Letters();
    // Has to follow the choice of the seed, because it advances the position of the level that
    // chooseSeed has just stored.
    updateData();
}

void Grow_GamePlayManager::loadDataFrom2Letters() {
    chooseSeed(singlePlayerPeriod(*m_Content, {2, m_vLevelList}, *m_ReadPositions));
}

void Grow_GamePlayManager::loadDataFrom3Letters() {
    chooseSeed(singlePlayerPeriod(*m_Content, {3, m_vLevelList}, *m_ReadPositions));
}

void Grow_GamePlayManager::chooseSeed(const std::optional<Grow_Period>& period) {
    if (!period)
        return; // the composition has made sure this cannot happen
    // The period's own letter count replaces the one from the segment, since a two-player round
    // may differ from it. Points, bonus table and analytics all go by these values.
    m_iLetterCount = period->letters;
    m_strLetterMode = period->letters == 3 ? "3Letters" : "2Letters";
    m_iCurrentLevel = period->level;
    m_strPeriodSeed = period->seed;
    // Kept from the first period alone. OnFirstTimeOver sets the index to 1 before the next
    // choice, so the second seed does not overwrite it.
    if (m_iPeriodIndex == 0)
        m_strFirstSeed = period->seed;
    CreateWord(period->seed);
}

// Advances and saves as soon as the seed is chosen, not when its period ends, so a game left
// halfway has already moved past it.
void Grow_GamePlayManager::updateData() {
    if (me_bIsMultiplayer || !m_ReadPositions)
        return;
    m_ReadPositions->advance(familyOf(m_iLetterCount), m_iCurrentLevel);
    updateJsonData();
}

void Grow_GamePlayManager::updateJsonData() { m_ReadPositions->save(); }

// Called at the start of each period. The host's text is read first; when it is empty or unusable
// a round is composed here instead, and it is published in me_estrCurrentMulData just when the
// host sent nothing.
void Grow_GamePlayManager::LoadsegDataForMultiplayer() {
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const std::string text = host->getCurrentRoundGameData();
    if (!text.empty()) {
        parseDataForMultiplayer(text);
        if (!kit::RoundDocument::unusable(text))
            return;
    }
    eng::debugLog("\n Skill No == %d = %s\n", m_iSegment, std::to_string(m_iSegment).c_str());
    m_MulRound.compose(*m_Content, m_iSegment);
    // A round that came from the host, even one that could not be read, is not replaced by one of ours.
    if (text.empty())
        me_estrCurrentMulData = m_MulRound.document();
}

void Grow_GamePlayManager::parseDataForMultiplayer(const std::string& document) { m_MulRound.read(document); }

// --- Typing and the check --------------------------------------------------------------------------------------

void Grow_GamePlayManager::CreateWord(const std::string& seed) {
    // Actions are stopped before the labels go, since the cursor's blink repeats forever. Both
    // pointers are set to new labels below.
    for (eng::Label* old : {m_pWordLabel, m_pCursor})
        if (old) {
            old->stopAllActions();
            old->removeFromParent(true);
        }
    // Seed and letters are both kept in upper case, which lets the check for used words compare
    // strings directly.
    m_strTypedWord = upper(seed);
    m_strSeedWord = m_strTypedWord;
    // The floor for the whole period: deleting stops at this length, and a word must be longer to
    // be submitted.
    m_iSeedLength = m_strTypedWord.size();

    auto word =
        eng::Label::create(m_strTypedWord, kWordFont, m_fStoredFontSize, {}, eng::HAlign::Left, eng::VAlign::Center);
    // Anchored at its left end, so the word grows to the right from x 30 as letters are added.
    word->setAnchor({0, 0.5f});
    word->setColor(kBlack);
    word->setPosition(kOffScreenX, kWordY);
    m_pWordLabel = word.get();
    m_pGameLayer->addChild(word, kWordZ);
    // The word slides in for a second, and the callback at its end is what starts play.
    m_pWordLabel->runAction(
        eng::sequence(eng::easeElasticOut(eng::moveTo(kEntrySeconds, {kWordX, kWordY}), kEntryPeriod),
                      eng::call([this] { AfterLetterEnters(); })));

    auto cursor = eng::Label::create("_", kMediumFont, kCursorSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    cursor->setColor(kBlack);
    cursor->setPosition(kOffScreenX, kWordY);
    m_pCursor = cursor.get();
    m_pGameLayer->addChild(cursor, kWordZ);
    // The offset 38 is the word's left margin of 30 plus the gap of 8, so a seed 60 wide puts the
    // cursor at 98. The word's own position cannot be used yet, as it is still off screen.
    const float w = m_pWordLabel->contentSize().width;
    m_pCursor->runAction(eng::easeElasticOut(eng::moveTo(kEntrySeconds, {w + kCursorFromLeft, kWordY}), kEntryPeriod));
    m_pCursor->runAction(eng::repeatForever(eng::blink(kBlinkSeconds, kBlinks)));
}

// The state is left alone if the time bar is already full. OnFirstTimeOver empties the bar, so the
// second seed passes this test too.
void Grow_GamePlayManager::AfterLetterEnters() {
    if (!m_TimeBar.full())
        kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    m_pWordLabel->setZOrder(kWordZPlaying);
    m_pCursor->setZOrder(kWordZPlaying);
}

void Grow_GamePlayManager::placeCursor() {
    m_pCursor->setPosition(m_pWordLabel->position().x + m_pWordLabel->contentSize().width + kCursorGap,
                           m_pWordLabel->position().y);
}

void Grow_GamePlayManager::GetEnteredString(const std::string& letter) {
    if (!m_pWordLabel)
        return;
    const std::string add = upper(letter);
    // Tested before the letter is added, so a word that has reached kMaxWord takes no more.
    if (m_strTypedWord.size() >= kMaxWord) {
        InterfaceManagerInstance::getInstance()->getInterfaceManager()->showToast("Max character length reached");
        return;
    }
    // The label takes the size stored before this change, so a long word shrinks a step behind.
    const float width = m_pWordLabel->contentSize().width;
    // With 40 stored and a width of 431, the label is set to 40 and 39 is stored for the next
    // letter. In the other branch the stored size can end up at most one step above kFontSize,
    // where growing stops.
    if (width > kShrinkAbove) {
        m_pWordLabel->setFont(kWordFont);
        m_pWordLabel->setFontSize(m_fStoredFontSize);
        m_fStoredFontSize -= 1;
    } else if (m_fStoredFontSize <= kFontSize && width < kGrowBelow) {
        m_pWordLabel->setFont(kWordFont);
        m_pWordLabel->setFontSize(m_fStoredFontSize);
        m_fStoredFontSize += 1;
    }
    m_strTypedWord += add;
    m_pWordLabel->setString(m_strTypedWord);
    // Has to come after the new text is set, because the cursor is placed by the label's width.
    placeCursor();
}

void Grow_GamePlayManager::ClearLastString() {
    if (!m_pWordLabel)
        return;
    // Silent when nothing but the seed is left, as no letter will be removed then.
    if (me_bSound && m_strTypedWord.size() > m_strSeedWord.size())
        eng::audio::playEffect(kBackSpaceSound);
    if (m_fStoredFontSize <= kFontSize && m_pWordLabel->contentSize().width < kGrowBelow) {
        m_pWordLabel->setFont(kWordFont);
        m_pWordLabel->setFontSize(m_fStoredFontSize);
        m_fStoredFontSize += 1;
    }
    // The seed cannot be deleted. Reaching it also resets the layer's hold ticks.
    if (m_strTypedWord.size() <= m_iSeedLength) {
        m_pGameLayer->setHoldTicks(0);
        return;
    }
    m_strTypedWord.pop_back();
    m_pWordLabel->setString(m_strTypedWord);
    placeCursor();
}

void Grow_GamePlayManager::OnSubmitButtonPressed() {
    if (gameState().getGameState() == GameStatePlaying)
        ValidateGivenWord();
}

// Compares with the rows on show. These include rejected words, so typing an unknown word again
// counts as used. The list is emptied between the periods, which makes words of the first one
// available again.
bool Grow_GamePlayManager::CheckWeatherStringIsPresent(const std::string& word) const {
    if (!m_pWordList)
        return false;
    for (const auto& item : m_pWordList->items())
        if (auto* entry = dynamic_cast<GrowScrollObject*>(item.get()); entry && entry->getObjectString() == word)
            return true;
    return false;
}

// Swaps the word and the cursor for the message; delayMethod swaps them back after the pause.
void Grow_GamePlayManager::showCheckMessage(const char* tag, const char* sound) {
    m_pCursor->setColor(kWhite);
    m_pMessageLabel->setString(LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag));
    playAlone(sound);
    m_pMessageLabel->setVisible(true);
    m_pWordLabel->setVisible(false);
    m_pCursor->setVisible(false);
}

// A word ends in one of three ways: already listed (message, no new row), known (green row and
// points) or unknown (red row and message). Each way finishes with a short action on the word
// label that calls delayMethod, which sets the play key cleared here back to true.
void Grow_GamePlayManager::ValidateGivenWord() {
    if (!m_pWordLabel || m_strTypedWord.size() <= m_iSeedLength)
        return;
    eng::settings::setBool(kPlayKey, false);
    if (m_pWordLabel->contentSize().width > kShrinkAbove) {
        m_fStoredFontSize = kFontSize;
        m_pWordLabel->setFont(kWordFont);
        m_pWordLabel->setFontSize(kFontSize);
    }
    // A copy is needed, because SetIntialString puts the seed back into m_strTypedWord before
    // SetScore reads the word.
    const std::string word = m_strTypedWord;
    if (CheckWeatherStringIsPresent(word)) {
        showCheckMessage(kUsedTag, kUsedSound);
        m_strTypedWord = m_strSeedWord;
        m_pWordLabel->setColor(kRed);
        m_pWordLabel->runAction(eng::sequence(eng::delay(kRejectPause), eng::call([this] { doBlinkAnimation(); }),
                                              eng::call([this] { delayMethod(); })));
        return;
    }
    const bool found = m_Content->dictionary->contains(word);
    // Two counts for the analytics: the period's is set to 0 between the periods, the game's runs
    // on through both.
    if (found) {
        ++m_iValidWordsPeriod;
        ++m_iValidWordsGame;
    }
    // Must come before SetIntialString, since the row takes its text from m_strTypedWord.
    AddValidatedLabel(found);
    SetIntialString(m_strSeedWord);
    if (found) {
        if (GrowScrollObject* entry = lastEntry())
            entry->setstringColor(kFoundMark);
        m_pWordLabel->runAction(eng::sequence(eng::delay(kFoundPause), eng::call([this] { delayMethod(); })));
        SetScore(word);
        return;
    }
    if (GrowScrollObject* entry = lastEntry())
        entry->setstringColor(kRed);
    // The row has already started the sound for a right word. This call stops it and plays the one
    // for a wrong word.
    showCheckMessage(kNotFoundTag, kWrongSound);
    m_pWordLabel->setColor(kRed);
    // doBlinkAnimation restores the black seed while the label is still hidden, and delayMethod
    // then shows it. In the other order the rejected word would be made visible first.
    m_pWordLabel->runAction(eng::sequence(eng::delay(kRejectPause), eng::call([this] { doBlinkAnimation(); }),
                                          eng::call([this] { delayMethod(); })));
}

GrowScrollObject* Grow_GamePlayManager::lastEntry() const {
    if (!m_pWordList || m_pWordList->items().empty())
        return nullptr;
    return dynamic_cast<GrowScrollObject*>(m_pWordList->items().back().get());
}

void Grow_GamePlayManager::AddValidatedLabel(bool found) {
    playAlone(kRightSound);
    const eng::Color3B colour = found ? kFoundEntry : kRed;
    // Counted before the row is added. The list starts one row high, so the first word does not
    // enlarge it; the second makes it 80 and the thirteenth 13 * 40 = 520. From the fourteenth on
    // the height stays and the list scrolls.
    const size_t rows = m_pWordList->items().size();
    if (rows >= 1 && rows <= kScrollFromRows) {
        const eng::Size s = m_pWordList->contentSize();
        m_pWordList->setContentSize({s.width, s.height + kRowHeight});
    }
    if (rows == kScrollFromRows) {
        m_pWordList->setScrollBarEnabled(true);
        m_pWordList->setTouchEnabled(true);
    }
    auto entry = eng::make<GrowScrollObject>(m_strTypedWord, kEntryLabelAt, colour, eng::Vec2{}, eng::HAlign::Left,
                                             m_pGameLayer);
    GrowScrollObject* row = entry.get();
    m_pWordList->pushBackItem(entry);
    // Runs after the push because the height of the jump depends on how many rows the list holds,
    // this one included.
    row->jumpBy({}, found);
    m_pWordList->scrollToBottom(kListScrollSeconds);
}

// Drops the typed letters and returns to full size. The font is set before the cursor is placed,
// since the cursor depends on the seed's width at that size.
void Grow_GamePlayManager::SetIntialString(const std::string& seed) {
    m_fStoredFontSize = kFontSize;
    m_pWordLabel->setFont(kWordFont);
    m_pWordLabel->setFontSize(kFontSize);
    m_pWordLabel->setString(seed);
    m_pCursor->setPosition(m_pWordLabel->contentSize().width + kCursorFromLeft, m_pWordLabel->position().y);
    m_strTypedWord = seed;
}

void Grow_GamePlayManager::doBlinkAnimation() {
    SetIntialString(m_strSeedWord);
    m_pWordLabel->setColor(kBlack);
    m_pCursor->setPosition(m_pWordLabel->contentSize().width + kCursorFromLeft, m_pWordLabel->position().y);
}

// The common end of each check, reached after 0.1 seconds for a found word and 0.4 for a rejected
// one.
void Grow_GamePlayManager::delayMethod() {
    m_pWordLabel->setVisible(true);
    m_pMessageLabel->setVisible(false);
    eng::settings::setBool(kPlayKey, true);
    m_pCursor->setColor(kBlack);
    m_pCursor->setVisible(true);
}

void Grow_GamePlayManager::CreateScrollingforLabels() {
    auto list = eng::ListView::create();
    list->setContentSize(kListStart);
    // Anchored at its lower left corner, so the list grows upwards from y 495 as rows raise its
    // height.
    list->setAnchor({0, 0});
    list->setClippingEnabled(true);
    list->setBounceEnabled(true);
    // Scrolling by hand and the scroll bar stay off until AddValidatedLabel turns them on with the
    // thirteenth word.
    list->setTouchEnabled(false);
    list->setSwallowTouches(false);
    list->setItemMargin(0);
    list->setScrollBarEnabled(false);
    list->jumpToTop();
    list->setPosition(kListAt);
    m_pWordList = list.get();
    // The layer owns the list. The raw pointer serves during play, the weak one in the destructor.
    m_wWordList = eng::Weak<eng::ListView>(m_pWordList);
    m_pGameLayer->addChild(list, kListZ);
}

void Grow_GamePlayManager::createButtons() {
    // Both states use the same picture and differ in tint alone.
    auto normal = eng::Sprite::create("Gr_SubmitWhite_P2.png");
    normal->setColor(kWhite);
    normal->setScaleY(me_fScaleY);
    auto selected = eng::Sprite::create("Gr_SubmitWhite_P2.png");
    selected->setColor(kSubmitPressed);
    selected->setScaleY(me_fScaleY);
    auto button = CMenuItemImage::create(normal, selected, [this](eng::MenuItem*) { OnSubmitButtonPressed(); }, {0, 0});
    auto label = eng::Label::create("SUBMIT", kMediumFont, kSubmitSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    label->setColor(kWhite);
    const eng::Size size = button->contentSize();
    label->setPosition(size.width / 2, size.height / 2);
    m_pSubmitLabel = label.get();
    button->addCustomChild(label, kSubmitLabelZ);
    button->setPosition(kSubmitAt);
    m_pSubmitButton = button.get();
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    m_pSubmitMenu = menu.get();
    m_pGameLayer->addChild(menu, kMenuZ);
}

// Runs on each frame of play, so the button follows typing and deleting without being told. It is
// disabled under the same condition that makes ValidateGivenWord return early.
void Grow_GamePlayManager::CheckforbuttonEnable() {
    if (!m_pSubmitButton)
        return;
    const bool bare = m_strTypedWord.size() <= m_iSeedLength;
    if (eng::Node* normal = m_pSubmitButton->normalImage())
        normal->setColor(bare ? me_eColorStartPagesPrim : kWhite);
    m_pSubmitLabel->setColor(me_eColorStartPagesThrd);
    m_pSubmitButton->setEnabled(!bare);
}

// --- Points, periods and the end ---------------------------------------------------------------------------------

void Grow_GamePlayManager::CreateTimerLabel() {
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kScoreSize);
    m_bClockRunning = true;
}

float Grow_GamePlayManager::AddScoreBonusPoints(const std::string& word) const {
    return m_Content->bonusFactor(word.size(), m_strLetterMode == "2Letters" ? 2 : 3);
}

// The factor counts in hundreds and the cast drops any fraction: a factor of 0.125 with a base of
// 20 gives 32.5, awarded as 32.
void Grow_GamePlayManager::SetScore(const std::string& word) {
    const int letters = m_strLetterMode == "3Letters" ? 3 : 2;
    const float base = static_cast<float>(m_Content->basePoints(m_iCurrentLevel, letters));
    const float points = AddScoreBonusPoints(word) * 100 + base;
    m_Score.award(static_cast<int>(points));
}

// Outside the playing state nothing moves, so neither the entry of a seed nor a pause uses up the
// period. Within it the bar advances on each frame, while setTimer runs just when the clock
// reports a tick.
void Grow_GamePlayManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying)
        return;
    CheckforbuttonEnable();
    if (!m_bClockRunning)
        return;
    m_TimeBar.advance(m_fPeriodSeconds);
    if (m_Clock.tick(dt))
        setTimer();
}

void Grow_GamePlayManager::setTimer() {
    m_TimeBar.warn(true);
    if (!m_TimeBar.full())
        return;
    // The first full bar ends period one. Setting both flags here sends the next full bar past
    // this branch to the end of the game.
    if (!eng::settings::getBool(kFirstSessionKey)) {
        m_TimeBar.stopBlink();
        if (me_bSound)
            eng::audio::stopAllEffects();
        eng::settings::setBool(kFirstSessionKey, true);
        eng::settings::setBool(kGameOverKey, true);
        // Going idle stops the frame updates, and with them the clock, until the second seed has
        // entered.
        gameState().SetGameState(GameStateIdle);
        // Has to be posted before OnFirstTimeOver, which sets the period's word count to 0.
        postEventAnalyticsForPerRound();
        m_pCursor->setColor(kWhite);
        OnFirstTimeOver();
        if (Grow_KeyBoardManager* keys = m_pGameLayer->getKeyboardManagerPtr())
            keys->endEveryTouch();
        return;
    }
    // If m_Ending refuses to begin, nothing below runs, so the final events are not posted on that
    // tick.
    if (!eng::settings::getBool(kGameOverKey) || !m_Ending.begin())
        return;
    eng::debugLog("\n GAME OVER");
    m_bClockRunning = false;
    if (Grow_KeyBoardManager* keys = m_pGameLayer->getKeyboardManagerPtr())
        keys->SetEnableKeyBoardObject(false);
    m_TimeBar.stopBlink();
    if (me_bSound)
        eng::audio::stopAllEffects();
    // Reports the second period first, then the game as a whole; the HUD is told last, once the
    // events are posted.
    postEventAnalyticsForPerRound();
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->OnGameOver();
}

void Grow_GamePlayManager::OnFirstTimeOver() {
    eng::settings::setBool(kPlayKey, true);
    m_iValidWordsPeriod = 0;
    // Both indexes move together: loadSegData reads the first, the two-player round the second.
    m_iPeriodIndex = 1;
    m_iMulPeriodIndex = 1;
    if (m_pWordLabel->contentSize().width > kShrinkAbove) {
        m_fStoredFontSize = kFontSize;
        m_pWordLabel->setFont(kWordFont);
        m_pWordLabel->setFontSize(kFontSize);
    }
    m_pWordLabel->setZOrder(kWordZ);
    m_pCursor->setZOrder(kWordZ);
    AnimateForLoadingNewWrod(1, m_pWordLabel, true);

    // The list goes back to one row's height along with losing its rows, because AddValidatedLabel
    // works out its growth from an empty list of that size.
    m_pWordList->setTouchEnabled(false);
    m_pWordList->setScrollBarEnabled(false);
    m_pWordList->removeAllItems();
    m_pWordList->setContentSize(kListStart);

    if (Grow_KeyBoardManager* keys = m_pGameLayer->getKeyboardManagerPtr())
        keys->endEveryTouch();
    // The bar must be empty before the next seed arrives, or AfterLetterEnters would not start
    // play.
    m_TimeBar.setPercentage(0);
}

// Sends the word and the cursor off to the left at their own heights. With the callback,
// AfterLetterGoes loads the next period half a second after the word has left. Any other `what`,
// or a null node, does nothing.
void Grow_GamePlayManager::AnimateForLoadingNewWrod(int what, eng::Node* node, bool withCallback) {
    if (what != 1 || !node)
        return;
    auto away = [](eng::Node* n) {
        return eng::easeElasticIn(eng::moveTo(kEntrySeconds, {kOffScreenX, n->position().y}), kEntryPeriod);
    };
    m_pCursor->runAction(away(m_pCursor));
    if (withCallback)
        node->runAction(eng::sequence(away(node), eng::delay(kLeavePause), eng::call([this] { AfterLetterGoes(); })));
    else
        node->runAction(away(node));
}

// The new period's data has to be loaded before LoadInitialLevel picks a seed from it. CreateWord
// then removes the labels that have just slid away.
void Grow_GamePlayManager::AfterLetterGoes() {
    if (me_bIsMultiplayer)
        LoadsegDataForMultiplayer();
    else
        loadSegData();
    EventManager::getInstance()->startTimer();
    LoadInitialLevel();
    if (Grow_KeyBoardManager* keys = m_pGameLayer->getKeyboardManagerPtr())
        keys->endEveryTouch();
}

// Lists two nodes for each key, its image and its popup, for the freezer; without a keyboard the
// list is empty.
std::vector<eng::Node*> Grow_GamePlayManager::keyNodes() const {
    std::vector<eng::Node*> nodes;
    if (Grow_KeyBoardManager* keys = m_pGameLayer->getKeyboardManagerPtr())
        for (const auto& key : keys->keys()) {
            nodes.push_back(key->keyImage());
            nodes.push_back(key->pressPopup());
        }
    return nodes;
}

void Grow_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(keyNodes(), {m_pSubmitButton});
}

void Grow_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    // Entering play may leave the game in another state, and then the keys and the button stay
    // frozen.
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void Grow_GamePlayManager::postEventAnalyticsForPerRound() {
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::text(E::PARAM_CONTENT_ID, m_strPeriodSeed),
               kit::number(E::PARAM_GROUP_ID, m_iCurrentLevel),
               kit::number(E::PARAM_NO_WORDS_FOUND, m_iValidWordsPeriod),
               kit::text(E::PARAM_CONTENT_TYPE, m_iLetterCount == 2 ? "2L" : "3L")});
}

void Grow_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    // Success and failure share one event and differ in its success value, which is true for the
    // first type alone.
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_NO_WORDS_FOUND, m_iValidWordsGame),
                   kit::success(type == ET_PROGRESSION_SUCCESS)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                   kit::number(E::PARAM_NO_WORDS_FOUND, m_iValidWordsGame)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::grow
