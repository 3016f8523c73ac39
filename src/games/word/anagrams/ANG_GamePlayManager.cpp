// Anagrams' play: dealing the round, the entry and its cursor, the check of a word, the score, the tiles,
// the clock and the end.

#include "games/word/anagrams/ANG_GamePlayManager.h"

#include "games/word/anagrams/ANG_GameScene.h"
#include "games/word/anagrams/ANG_KeyBoard.h"

#include "games/kit/Draw.h"
#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/QB_HudLayer.h"
#include "progress/DataMapping.h"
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

#include <algorithm>
#include <cctype>

namespace quibbet::anagrams {

namespace {

// Runs one round: it picks the letters, collects them from the keys into a word, checks the word
// against the dictionary, scores it, lays out its tile and counts down to the end. The constructor
// composes the data and then builds the labels, after which OnUpdateFrame drives the clock and key
// presses drive the entry. The entered word and the list of entered keys run in parallel, so both
// must change together. Submitting clears the entry, and delayed callbacks on the word label
// restore its look and the "Play" setting. Play stops whenever the game state is not the playing
// one.
constexpr const char* kPlay = "Play";
constexpr const char* kBackClearSound = "Sound/21557634_Cut3_backclear.mp3";
constexpr const char* kWrongSound = "Sound/Game Click 04_1Wrong.mp3";
constexpr const char* kRightSound = "Sound/Button_Navigation5RightAttempt.mp3";
constexpr const char* kShuffleSound = "Sound/Paper Magazine Page Shuffle 1_2.mp3";
constexpr const char* kAlreadyUsed = "ALREADY USED!";

constexpr float kWordSize = 35.2f, kCursorSize = 50, kSubmitCaptionSize = 30.8f, kScoreSize = 42.624f;
constexpr float kCursorLift = 8, kEnterSeconds = 1, kEnterPeriod = 0.85f, kCursorBlinkSeconds = 0.5f;
constexpr int kCursorBlinks = 2;
constexpr int kWordZ = 3, kMenuZ = 1, kShuffleGlyphZ = 5, kScoreZ = 2, kBurstZ = 1, kTimeBarZ = 1;
constexpr int kMinimumWord = 3, kFullWordBonus = 10;
constexpr eng::Vec2 kSubmitAt{378, 69}, kShuffleAt{73, 69};
constexpr float kSubmitScale = 0.88f, kShuffleScale = 0.6f, kShuffleGlyphScale = 1.2f;
constexpr eng::Color3B kPressedGrey{210, 210, 210};
constexpr float kUsedBlink = 0.4f, kWrongBlink = 0.15f, kRightPause = 0.15f, kShufflePause = 0.4f;
constexpr float kShuffleShrink = 0.18f, kShuffleMove = 0.1f;
constexpr float kVibrateSeconds = 0.2f;

GameStateManager& gameState() { return *GameStateManager::getInstance(); }
bool playing() { return gameState().getGameState() == GameStatePlaying; }

// Effects are silent while the sound setting is off.
void play(const char* sound) {
    if (me_bSound)
        eng::audio::playEffect(sound);
}

// The pulse depends on the player's stored setting.
void vibrate() {
    if (eng::settings::getBool("vibrate"))
        eng::device::vibrate(kVibrateSeconds);
}

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Half the width of each upper-case letter, for the cursor's steps.
constexpr float kHalfWidth[26] = {
    11.9f, 11.9f, 12.7f, 12.7f, 11.5f, 10.8f, 13.3f, 12.7f, 4.8f,  8.5f,  11.9f, 9.5f,  14.3f, // A-M
    12.5f, 13.5f, 11.5f, 13.5f, 12.7f, 11.8f, 10.5f, 12.7f, 11.9f, 16.5f, 11.9f, 11.7f, 10.6f, // N-Z
};

} // namespace

// The segment is fetched before composing, which chooses levels by it. Both ways of composing may
// give up early, yet loadData still runs, so the word and cursor labels exist even then.
ANG_GamePlayManager::ANG_GamePlayManager(ANG_GameLayer* layer) : m_pLayer(layer) {
    me_eiCurrentScore = 0;
    createButtons();
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        composeData_Mul();
    else
        ComposeData();
    loadData();
}

ANG_GamePlayManager::~ANG_GamePlayManager() {
    m_vFoundWordTiles.clear();
    m_vPlacedTiles.clear();
}

// --- The round -------------------------------------------------------------------------------------------------

bool ANG_GamePlayManager::takeRound(const std::optional<ANG_Round>& round, const char* fileIfNone) {
    // Checked before any field is written, so a refused round leaves the level, ids and letters as
    // they were.
    if (!round || round->letters.size() < static_cast<size_t>(kLetterCount)) {
        failWith(fileIfNone);
        return false;
    }
    m_iLevel = round->level;
    m_vContentIds.clear();
    // A round without a content id leaves the list empty, and postEventAnalyticsForContent then
    // posts nothing.
    if (round->contentId)
        m_vContentIds.push_back(*round->contentId);
    m_vLetterStrings = round->letters;
    return true;
}

void ANG_GamePlayManager::readDictionaryAhead() {
    // The list is parsed on another thread while this one reads the smaller files. The read is
    // quiet, because dictionaryRead repeats a failed one and reports it there. If composing ends
    // early, the unused result stays in the member, and destroying it waits for the thread.
    m_DictionaryRead = std::async(std::launch::async, [] { return word::Dictionary::packaged(true); });
}

std::shared_ptr<const word::Dictionary> ANG_GamePlayManager::dictionaryRead() {
    // Waits for the worker if it is still reading. The valid() test covers the case that no read
    // was started or that its result has already been taken.
    std::shared_ptr<const word::Dictionary> d = m_DictionaryRead.valid() ? m_DictionaryRead.get() : nullptr;
    // A list that did not read is asked for again here, where it is reported.
    return d ? d : word::Dictionary::packaged();
}

// Composes a single-player round. Each step needs the ones before it, and the first failure names
// its file and ends the work, so letters are set only when content, points, dictionary and levels
// are all there.
void ANG_GamePlayManager::ComposeData() {
    readDictionaryAhead();
    std::string failed;
    m_Content = ANG_Content::load(&failed, m_iSegment);
    if (!m_Content) {
        failWith(failed.c_str());
        return;
    }
    m_vDifficultyLevels = m_Content->levels(m_iSegment);
    m_fRemainingTime = m_fGameTime = static_cast<float>(m_Content->gameSeconds);
    m_iScoreFactor = m_Content->scoreFactor;
    // The stored positions are held to the pool sizes, so the content has to be loaded first.
    m_Progress = ANG_Progress::read(m_Content->poolSizes);
    if (!m_Content->loadPoints(&failed)) {
        failWith(failed.c_str());
        return;
    }
    m_pDictionary = dictionaryRead();
    if (!m_pDictionary) {
        failWith(word::Dictionary::kFile);
        return;
    }
    // Tested before the draw, which needs at least one level to choose from.
    if (m_vDifficultyLevels.empty()) {
        failWith(kSegmentFile);
        return;
    }
    const int level =
        m_vDifficultyLevels[static_cast<size_t>(kit::drawPosition(static_cast<int>(m_vDifficultyLevels.size())))];
    // The level is drawn at random from the segment's list, but the entry within its pool follows
    // the saved position.
    takeRound(ANG_Round::dealt(*m_Content, level, m_Progress->position(level)), kContentFile);
}

// Composes a round shared between players: either the letters come from the host's document, or
// this player makes them up and hands them on.
void ANG_GamePlayManager::composeData_Mul() {
    readDictionaryAhead();
    std::string failed;
    // The letter points come first here, before the segment and the content.
    ANG_Content points;
    if (!points.loadPoints(&failed)) {
        failWith(failed.c_str());
        return;
    }
    m_Content = ANG_Content::load(&failed, m_iSegment);
    if (!m_Content) {
        failWith(failed.c_str());
        return;
    }
    // Loading the content makes a fresh object whose points are all 0, so the table read earlier
    // is copied in.
    m_Content->points = points.points;
    m_Content->hasPoints = true;
    m_vDifficultyLevels = m_Content->levels(m_iSegment);
    m_fRemainingTime = m_fGameTime = static_cast<float>(m_Content->gameSeconds);
    m_iScoreFactor = m_Content->scoreFactor;
    // The word list first, so that a round is handed on only when it can be played.
    m_pDictionary = dictionaryRead();
    if (!m_pDictionary) {
        failWith(word::Dictionary::kFile);
        return;
    }
    InterfaceManager* host = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    const ANG_Document doc = ANG_Document::read(host->getCurrentRoundGameData());
    // Letters that were received are used as they stand. No level or content id is set for them,
    // and nothing is written back to the host.
    if (doc.kind == ANG_Document::Letters) {
        m_vLetterStrings = doc.letters;
        return;
    }
    // This player composes. A document that could not be used is answered with nothing of our own.
    const ANG_Round round = ANG_Round::atRandom(*m_Content, m_iSegment);
    // Level 0 marks a round for which no level was found, so the segment file is named as the
    // cause. With a level but too few letters, the content file is named.
    if (!takeRound(round.level == 0 ? std::nullopt : std::optional<ANG_Round>(round),
                   round.level == 0 ? kSegmentFile : kContentFile))
        return;
    if (doc.kind == ANG_Document::None) {
        me_estrCurrentMulData = round.document();
        host->setCurrentRoundGameData(me_estrCurrentMulData);
    }
}

void ANG_GamePlayManager::loadData() {
    EventManager::getInstance()->startTimer();
    CreateWord("");
    // The saved position moves on as soon as the round is dealt, not when it is finished, so
    // leaving a game halfway does not bring the same letters back from that position.
    if (!me_bIsMultiplayer && composed())
        updateData();
}

void ANG_GamePlayManager::updateData() {
    // Levels count from 1, so a level below that means that none was dealt.
    if (me_bIsMultiplayer || !m_Progress || m_iLevel < 1)
        return;
    m_Progress->advance(m_iLevel);
    m_Progress->save();
}

// --- The screen ------------------------------------------------------------------------------------------------

void ANG_GamePlayManager::createButtons() {
    // Builds a button from one image used twice, the pressed state being a grey tint. The method
    // to call is passed as a member pointer and run on this manager, which must therefore outlive
    // the menu's use of it.
    auto button = [this](const char* image, void (ANG_GamePlayManager::*pressed)()) {
        auto normal = eng::Sprite::create(image);
        normal->setColor(eng::Color3B::WHITE);
        auto selected = eng::Sprite::create(image);
        selected->setColor(kPressedGrey);
        return CMenuItemImage::create(normal, selected, [this, pressed](eng::MenuItem*) { (this->*pressed)(); },
                                      {0, 0});
    };
    auto submit = button("ang_subbmit_btns.png", &ANG_GamePlayManager::OnSubmitButtonPressed);
    submit->setScale(kSubmitScale, kSubmitScale * me_fScaleY);
    submit->setPosition(kSubmitAt);
    auto shuffle = button("Ang_shuffle_icon_.png", &ANG_GamePlayManager::onShuffleButtonPressed);
    shuffle->setPosition(kShuffleAt);
    shuffle->setScale(kShuffleScale, kShuffleScale * me_fScaleY);

    auto caption = eng::Label::createWithSystemFont("SUBMIT", "fonts/Lato-Medium.ttf", kSubmitCaptionSize, {},
                                                    eng::HAlign::Center, eng::VAlign::Center);
    caption->setColor(eng::Color3B::WHITE);
    caption->setPosition(submit->contentSize().width * 0.5f, submit->contentSize().height * 0.5f);
    // Kept because OnUpdateFrame recolours the caption and the button as the word grows.
    m_pSubmitLabel = caption.get();
    submit->addCustomChild(caption, 2);

    m_pSubmitButton = submit.get();
    m_pShuffleButton = shuffle.get();
    auto menu = eng::Menu::create({submit, shuffle});
    menu->setPosition(0, 0);
    m_pLayer->addChild(menu, kMenuZ);

    // The white glyph is a sprite of its own above the menu, at the button's place, so it takes
    // the theme's colour without tinting the button.
    auto glyph = eng::Sprite::create("Ang_shuffle_White.png");
    glyph->setScale(kShuffleGlyphScale, kShuffleGlyphScale * me_fScaleY);
    glyph->setColor(me_eColorStartPagesThrd);
    glyph->setPosition(kShuffleAt);
    m_pLayer->addChild(glyph, kShuffleGlyphZ);
}

// Starts a fresh entry with the given text as its fixed beginning. The erasing methods stop at
// that length, so the player can remove typed letters but not the initial ones; loadData passes an
// empty text.
void ANG_GamePlayManager::CreateWord(const std::string& text) {
    // Labels of an earlier entry go first, and their actions are stopped so that no callback of
    // theirs runs later.
    for (eng::Label* old : {m_pWordLabel, m_pCursorLabel})
        if (old) {
            old->stopAllActions();
            old->removeFromParent(true);
        }
    m_strEnteredWord = upper(text);
    m_strInitialWord = m_strEnteredWord;
    m_uInitialLength = m_strInitialWord.size();

    auto word = eng::Label::createWithSystemFont(m_strEnteredWord, "fonts/Lato-Bold.ttf", kWordSize, {},
                                                 eng::HAlign::Center, eng::VAlign::Center);
    // Anchored at its left edge, the word grows to the right, which is what lets the cursor move
    // on by one letter's width at a time.
    word->setAnchor({0, 0.5f});
    word->setPosition(kOffScreenX, kWordAt.y);
    word->setColor(me_eColorStartPagesPrim);
    m_pWordLabel = word.get();
    m_pLayer->addChild(word, kWordZ);
    word->runAction(eng::sequence(eng::easeElasticOut(eng::moveTo(kEnterSeconds, kWordAt), kEnterPeriod),
                                  eng::call([this] { AfterLetterEnters(); })));

    auto cursor = eng::Label::createWithSystemFont("_", "fonts/arial.ttf", kCursorSize, {}, eng::HAlign::Center,
                                                   eng::VAlign::Center);
    cursor->setBold(true);
    cursor->setPosition(kOffScreenX, kCursorHome.y);
    cursor->setColor(me_eColorStartPagesPrim);
    m_pCursorLabel = cursor.get();
    m_pLayer->addChild(cursor, kWordZ);
    // The cursor heads for a place one fixed step further right for each initial letter; with an
    // empty text that is its home.
    const eng::Vec2 to{static_cast<float>(m_uInitialLength) * kCursorStep + kCursorHome.x, kCursorHome.y};
    cursor->runAction(eng::easeElasticOut(eng::moveTo(kEnterSeconds, to), kEnterPeriod));
    // The blinking runs beside the entering move and has no end of its own.
    cursor->runAction(eng::repeatForever(eng::blink(kCursorBlinkSeconds, kCursorBlinks)));

    CreateTimerLabel();
}

void ANG_GamePlayManager::CreateTimerLabel() {
    // Another call replaces the score label instead of adding a second one.
    if (eng::Label* old = m_Score.label()) {
        old->stopAllActions();
        old->removeFromParent(true);
    }
    m_Score.create(m_pLayer, kScoreZ, kBurstZ, kScoreSize);
    m_Score.setTenthsInDouble(true);
    m_TimeBar.create(m_pLayer, kTimeBarZ);
    // OnUpdateFrame leaves the clock alone until this is set.
    m_bTimerRunning = true;
}

// --- The clock and pausing -------------------------------------------------------------------------------------

std::vector<eng::Node*> ANG_GamePlayManager::pausedNodes() const {
    // The list is collected anew at each call because tiles are added during play. The inner tile
    // is null for words that are not six letters long, hence the test. The tiles' parts are listed
    // one by one beside the layer they hang on.
    std::vector<eng::Node*> nodes;
    for (const auto& tile : m_vFoundWordTiles)
        for (eng::Node* n : {static_cast<eng::Node*>(tile->m_pRect), static_cast<eng::Node*>(tile->m_pInnerRect),
                             static_cast<eng::Node*>(tile->m_pLabel)})
            if (n)
                nodes.push_back(n);
    nodes.push_back(m_pLayer);
    if (m_pWordLabel)
        nodes.push_back(m_pWordLabel);
    return nodes;
}

// Called each frame. It keeps the submit button in step with the word's length and, while playing,
// advances the time bar and counts down whole seconds.
void ANG_GamePlayManager::OnUpdateFrame(float dt) {
    m_pLayer->runClearRepeat();
    const bool ready = m_strEnteredWord.size() >= static_cast<size_t>(kMinimumWord);
    if (!playing()) {
        // This runs on every frame outside play, also after pauseActions has already frozen the
        // nodes, so freezing has to bear repetition. Returning here also holds the clock.
        m_Freezer.freeze(pausedNodes(), {m_pShuffleButton});
        m_pSubmitButton->normalImage()->setColor(ready ? eng::Color3B::WHITE : me_eColorStartPagesPrim);
        m_pSubmitLabel->setColor(ready ? me_eColorStartPagesThrd : eng::Color3B::WHITE);
        return;
    }
    m_pSubmitButton->normalImage()->setColor(ready ? eng::Color3B::WHITE : me_eColorStartPagesPrim);
    m_pSubmitLabel->setColor(me_eColorStartPagesThrd);
    // Words of fewer than three letters cannot be submitted; OnSubmitButtonPressed tests the same
    // limit again.
    m_pSubmitButton->setEnabled(ready);
    if (!m_bTimerRunning)
        return;
    const bool second = m_Clock.tick(dt);
    m_TimeBar.advance(m_fGameTime);
    // The bar moves with every frame, but the remaining time drops by 1 when the clock reports a
    // full second. A game of 90 seconds therefore reaches 0 on the ninetieth report.
    if (second) {
        m_fRemainingTime -= 1;
        setTimer();
    }
}

void ANG_GamePlayManager::doBlinkAnimationforTimer(eng::ProgressBar* bar, eng::Color3B first, eng::Color3B second) {
    kit::TimeBar::blink(bar, first, second);
}

void ANG_GamePlayManager::setTimer() {
    m_TimeBar.warn(true);
    // The order of the two tests matters: begin() is asked only once the time is up, so it is not
    // used up by the earlier seconds.
    if (m_fRemainingTime > 0 || !m_Ending.begin())
        return;
    // Play is stopped before the results are posted and shown, so no further word can be submitted
    // meanwhile.
    gameState().SetGameState(GameStateIdle);
    postEventAnalyticsForContent(1);
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    // The popup gets the lists that ValidateGivenWord filled. Word results, lengths and submitted
    // words match entry by entry, while the first list has one element for each wrong word.
    if (QB_HudLayer* hud = m_pLayer->getHudLayerPtr())
        hud->createPopup(m_vWrongWords, m_vWordResults, m_vWordLengths, m_vSubmittedWords);
}

// The state changes first, so that input tested against it is refused from here on. The tiles,
// layer and word are then frozen together with the shuffle button.
void ANG_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    // A back-space held when play stops lets go: nothing erases while the game waits.
    if (ANG_KeyBoardManager* keys = m_pLayer->getKeyboardManagerPtr())
        keys->releaseClearButton();
    m_Freezer.freeze(pausedNodes(), {m_pShuffleButton});
    m_pCursorLabel->setColor(eng::Color3B::WHITE);
}

void ANG_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pLayer->getHudLayerPtr());
    // Entering play need not succeed at once, and the nodes stay frozen until the state really is
    // the playing one.
    if (!playing())
        return;
    m_Freezer.thaw();
    m_pCursorLabel->setColor(me_eColorStartPagesPrim);
}

// --- Entering letters ---------------------------------------------------------------------------------------------

float ANG_GamePlayManager::letterAdvance(const std::string& letter) {
    // Anything but a single capital, a lower-case letter included, gives 0 and leaves the cursor
    // where it is.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
        return 0;
    // The table holds half widths, so 'I' gives 2 * 4.8 = 9.6 and 'W' gives 33.
    return 2 * kHalfWidth[letter[0] - 'A'];
}

int ANG_GamePlayManager::letterPoints(const std::string& letter) const {
    // Without loaded content a letter is worth nothing.
    return m_Content ? m_Content->letterPoints(letter) : 0;
}

// Expects the entered word to be updated already. An empty word sends the cursor home exactly, so
// small errors from adding and subtracting widths do not pile up. From home, "CAT" moves it by
// 25.4 + 23.8 + 21 = 70.2.
void ANG_GamePlayManager::moveCursor(float by) {
    if (m_strEnteredWord.empty()) {
        m_pCursorLabel->setPosition(kCursorHome);
        return;
    }
    m_pCursorLabel->setPosition(m_pCursorLabel->position().x + by, m_pWordLabel->position().y + kCursorLift);
}

void ANG_GamePlayManager::colourCursor() {
    // With six letters entered there is no room for another, and the cursor turns white.
    const bool full = m_strEnteredWord.size() >= static_cast<size_t>(kLetterCount);
    m_pCursorLabel->setColor(full ? eng::Color3B::WHITE : me_eColorStartPagesPrim);
}

// Hides the highlight of each key. The selection flags are cleared on request only, since
// OnSubmitButtonPressed resets them itself after the check.
void ANG_GamePlayManager::hideAllOverlays(bool clearFlags) {
    if (ANG_KeyBoardManager* keys = m_pLayer->getKeyboardManagerPtr())
        for (const auto& key : keys->m_pKeyBoards) {
            key->m_pSelectedSprite->setVisible(false);
            if (clearFlags)
                key->m_bIsSelected = false;
        }
}

namespace {
// Finds a key by its index and not by its place in the list; null when there is no keyboard yet or
// no key has that index.
ANG_KeyBoard* keyWithIndex(ANG_GameLayer* layer, int index) {
    if (ANG_KeyBoardManager* keys = layer->getKeyboardManagerPtr())
        for (const auto& key : keys->m_pKeyBoards)
            if (key->m_iKeyIndex == index)
                return key.get();
    return nullptr;
}
} // namespace

void ANG_GamePlayManager::GetEnteredString(std::string letter, int key) {
    // A key counts once per word. The test is on the key and not on the letter, so two keys with
    // the same letter can both be used.
    if (std::find(m_vEnteredKeys.begin(), m_vEnteredKeys.end(), key) != m_vEnteredKeys.end())
        return;
    m_vEnteredKeys.push_back(key);
    ++m_iEnteredCount;
    // Capitals are needed by letterAdvance and for comparing the word with the tiles' texts.
    letter = upper(letter);
    eng::debugLog("\n STRING ENTERED IN GAME PLAY ->%s", letter.c_str());
    if (m_strEnteredWord.size() > static_cast<size_t>(kLetterCount))
        return;
    m_strEnteredWord += letter;
    colourCursor();
    m_pWordLabel->setString(m_strEnteredWord);
    // The word has to hold the new letter by now, or moveCursor would take the first letter for an
    // empty entry and go home.
    moveCursor(letterAdvance(letter));
    eng::debugLog("\n APPENDED STRING AT POS ->%s", m_strEnteredWord.c_str());
}

void ANG_GamePlayManager::clearSelectedString(const std::string& letter, int key) {
    const auto at = std::find(m_vEnteredKeys.begin(), m_vEnteredKeys.end(), key);
    if (at == m_vEnteredKeys.end())
        return; // the key's letter is not in the word
    // Computed before the erase below, which makes the iterator invalid.
    const size_t n = static_cast<size_t>(at - m_vEnteredKeys.begin());
    if (m_iEnteredCount >= 1) {
        if (ANG_KeyBoard* k = keyWithIndex(m_pLayer, key)) {
            k->m_pSelectedSprite->setVisible(false);
            k->m_bIsSelected = false;
        }
        --m_iEnteredCount;
        m_vEnteredKeys.erase(at);
    }
    // With no key left in the word, any highlight or flag still set is cleared as well.
    if (m_iEnteredCount == 0) {
        hideAllOverlays(true);
        m_vEnteredKeys.clear();
    }
    // Nothing typed is left to erase, so the count of a held back-space starts over.
    if (m_strEnteredWord.size() == m_uInitialLength) {
        m_pLayer->m_iClearHoldTicks = 0;
        return;
    }
    if (n < m_strEnteredWord.size())
        m_strEnteredWord.erase(n, 1);
    m_pWordLabel->setString(m_strEnteredWord);
    moveCursor(-letterAdvance(letter));
    colourCursor();
}

// Takes back the letter entered last, for the back-space. The key list and the word each lose
// their last element, which keeps them parallel.
void ANG_GamePlayManager::ClearLastString() {
    // Silent on an empty word, so a held back-space makes no more sound once everything is erased.
    if (!m_strEnteredWord.empty())
        play(kBackClearSound);
    if (!m_vEnteredKeys.empty() && m_iEnteredCount >= 1) {
        if (ANG_KeyBoard* k = keyWithIndex(m_pLayer, m_vEnteredKeys.back())) {
            k->m_pSelectedSprite->setVisible(false);
            k->m_bIsSelected = false;
        }
        --m_iEnteredCount;
        m_vEnteredKeys.pop_back();
    }
    if (m_iEnteredCount == 0) {
        hideAllOverlays(false);
        m_vEnteredKeys.clear();
    }
    if (m_strEnteredWord.size() == m_uInitialLength) {
        m_pLayer->m_iClearHoldTicks = 0;
        return;
    }
    // Read before the letter is removed, because its width is needed for the cursor's step back.
    const std::string c = m_strEnteredWord.substr(m_strEnteredWord.size() - 1);
    m_strEnteredWord.pop_back();
    m_pWordLabel->setString(m_strEnteredWord);
    moveCursor(-letterAdvance(c));
    colourCursor();
}

// --- Checking a word ------------------------------------------------------------------------------------------------

void ANG_GamePlayManager::OnSubmitButtonPressed() {
    // Guards the call itself, since the button's enabled state is refreshed just once per frame.
    if (!playing() || m_strEnteredWord.size() < static_cast<size_t>(kMinimumWord))
        return;
    ValidateGivenWord();
    if (ANG_KeyBoardManager* keys = m_pLayer->getKeyboardManagerPtr())
        for (const auto& key : keys->m_pKeyBoards) {
            // The check has already hidden the highlights; the keys' own tint and flags are reset
            // here, so that each key can be chosen for the next word.
            key->m_pKeySprite->setColor(eng::Color3B::WHITE);
            key->m_bIsSelected = false;
        }
}

// Ends the entry in one of three ways: already used, right or wrong. The keys are released in
// every case, while the word itself is needed until it has been checked and scored.
void ANG_GamePlayManager::ValidateGivenWord() {
    hideAllOverlays(false);
    m_vEnteredKeys.clear();
    m_iEnteredCount = 0;
    m_pCursorLabel->setColor(eng::Color3B::WHITE);
    // Leaves before the setting below is cleared, because on this path no callback would set it
    // again.
    if (m_strEnteredWord.size() == m_uInitialLength)
        return;
    // Stays false until delayMethod runs: 0.8 seconds for a used word, 0.15 for a right one and
    // 0.3 for a wrong one.
    eng::settings::setBool(kPlay, false);

    // Tested before anything is recorded, so a repeated word appears neither in the results nor in
    // the score.
    if (CheckWeatherStringIsPresent(m_strEnteredWord)) {
        play(kWrongSound);
        m_pWordLabel->setString(kAlreadyUsed);
        m_pCursorLabel->setPosition(kCursorHome);
        vibrate();
        m_strEnteredWord = m_strInitialWord;
        m_pWordLabel->setColor(kWrongWord);
        // The message stands for 0.4 seconds, then doBlinkAnimation puts the initial word back,
        // and after another 0.4 the setting is restored.
        m_pWordLabel->runAction(eng::sequence(eng::delay(kUsedBlink), eng::call([this] { doBlinkAnimation(); }),
                                              eng::delay(kUsedBlink), eng::call([this] { delayMethod(); })));
        return;
    }

    // Each word that gets this far adds one element to the lengths, the submitted words and the
    // results, so the same index means the same word in all three.
    m_vWordLengths.push_back(static_cast<int>(m_strEnteredWord.size()));
    m_vSubmittedWords.push_back(m_strEnteredWord);
    m_bLastWordValid = false;
    if (m_pDictionary && m_pDictionary->contains(lower(m_strEnteredWord))) {
        m_vWordResults.push_back(1);
        m_bLastWordValid = true;
    }

    if (m_bLastWordValid && m_strEnteredWord.size() >= static_cast<size_t>(kMinimumWord)) {
        play(kRightSound);
        ++m_iWordsFound;
        // Score and tile come before the entry is reset, since AddValidatedLabel reads the entered
        // word from the member.
        SetScore(m_strEnteredWord);
        AddValidatedLabel(false);
        m_pWordLabel->setString(m_strInitialWord);
        m_pCursorLabel->setPosition(kCursorHome);
        m_strEnteredWord = m_strInitialWord;
        // The tile just added is the last one, as AddValidatedLabel appends it.
        m_vFoundWordTiles.back()->setstringColor(ANG_GameObject::kWordColour);
        m_pWordLabel->runAction(eng::sequence(eng::delay(kRightPause), eng::call([this] { delayMethod(); })));
        m_pCursorLabel->setColor(me_eColorStartPagesPrim);
        return;
    }

    play(kWrongSound);
    m_vWrongWords.push_back(0);
    m_vWordResults.push_back(0);
    m_pCursorLabel->setColor(eng::Color3B::WHITE);
    m_pWordLabel->setColor(kWrongWord);
    vibrate();
    // The member is reset at once but the label is not, so the wrong word stays visible in its
    // warning colour until doBlinkAnimation replaces it.
    m_strEnteredWord = m_strInitialWord;
    m_pWordLabel->runAction(eng::sequence(eng::delay(kWrongBlink), eng::call([this] { doBlinkAnimation(); }),
                                          eng::delay(kWrongBlink), eng::call([this] { delayMethod(); })));
}

// Compares the entry with the texts of the tiles, both in capitals. Tiles are added for accepted
// words, so a wrong word can be submitted again and is recorded again.
bool ANG_GamePlayManager::CheckWeatherStringIsPresent(const std::string& word) {
    for (const auto& tile : m_vFoundWordTiles)
        if (tile->getObjectString() == m_strEnteredWord) {
            m_strEnteredWord = word;
            return true;
        }
    return false;
}

// Runs after a used or wrong word and brings text, entry, cursor and colours back to the start
// together.
void ANG_GamePlayManager::doBlinkAnimation() {
    m_pWordLabel->setString(m_strInitialWord);
    m_pCursorLabel->setPosition(kCursorHome);
    m_strEnteredWord = m_strInitialWord;
    m_pWordLabel->setColor(me_eColorStartPagesThrd);
    m_pCursorLabel->setColor(me_eColorStartPagesPrim);
}

void ANG_GamePlayManager::delayMethod() { eng::settings::setBool(kPlay, true); }

// The letter sum is multiplied by the word's length and the score factor. Letters worth 3, 1 and 1
// with a factor of 2 give 5 * 3 * 2 = 30.
void ANG_GamePlayManager::SetScore(const std::string& word) {
    int sum = 0;
    for (char c : word)
        sum += letterPoints(std::string(1, c));
    // Added before the multiplication, so the bonus grows too: six letters worth 8 in all, with a
    // factor of 2, give (8 + 10) * 6 * 2 = 216 points.
    if (word.size() == static_cast<size_t>(kLetterCount))
        sum += kFullWordBonus;
    const int points = sum * static_cast<int>(word.size()) * m_iScoreFactor;
    eng::debugLog("\n _scoreVal = %d\n", points);
    m_Score.award(points);
}

// Creates the tile over the entered word and sends it to the next free place in the rows of found
// words.
void ANG_GamePlayManager::AddValidatedLabel(bool) {
    const bool first = m_vFoundWordTiles.empty();
    auto tile = eng::make<ANG_GameObject>(m_pLayer, m_strEnteredWord, m_pWordLabel->position(),
                                          ANG_GameObject::kWordColour, 30);
    // Kept here for as long as the manager lives, because the tile's jump calls back into it and
    // later words are compared with it.
    m_vFoundWordTiles.push_back(tile);
    if (!m_bLastWordValid)
        return;
    const float half = tile->m_pLabel->contentSize().width * 0.5f;
    float x;
    // The stored x is the left edge of the first tile here, and from then on the centre of the
    // tile placed last.
    if (first || m_vPlacedTiles.empty()) {
        x = m_fNextTileX + half;
    } else {
        // The previous tile's place (where its jump ends), its half width and the gap.
        const float previousHalf = m_vPlacedTiles.back()->m_pLabel->contentSize().width * 0.5f;
        x = m_fNextTileX + previousHalf + kTileGap + half;
        // A tile whose right edge would pass the limit starts a new row at the left; one that just
        // touches it stays. With a last centre of 100 and halves of 30 and 20, the new centre is
        // 150 plus the gap.
        if (x > kTileRight - half) {
            m_fNextTileY += kRowStep;
            x = kTileLeft + half;
        }
    }
    m_fNextTileX = x;
    m_vPlacedTiles.push_back(tile);
    tile->jumpBy({x, m_fNextTileY});
}

// Deals the keys' positions out anew. Key indices, letters and the entry are untouched, so a
// half-typed word and its selected keys stay valid.
void ANG_GamePlayManager::onShuffleButtonPressed() {
    if (!playing())
        return;
    play(kShuffleSound);
    ANG_KeyBoardManager* keys = m_pLayer->getKeyboardManagerPtr();
    if (keys && !keys->m_pKeyBoards.empty()) {
        keys->m_vKeyPositions = ShufflingClass::getInstance()->randomShuffle(keys->m_vKeyPositions);
        for (size_t i = 0; i < keys->m_pKeyBoards.size() && i < keys->m_vKeyPositions.size(); ++i) {
            const auto& key = keys->m_pKeyBoards[i];
            // Both sprites of a key go to the same place, so the highlight stays over its key. The
            // three actions are started together, not one after another.
            for (eng::Sprite* s : {key->m_pKeySprite, key->m_pSelectedSprite}) {
                s->runAction(eng::scaleTo(kShuffleShrink, 0));
                s->runAction(eng::moveTo(kShuffleMove, keys->m_vKeyPositions[i]));
                s->runAction(eng::scaleTo(kShuffleShrink, 1, me_fScaleY));
            }
        }
    }
    // The wait of 0.4 seconds is longer than the keys' moves and scalings, which take at most
    // 0.18.
    m_pWordLabel->runAction(eng::sequence(eng::delay(kShufflePause), eng::call([this] { delayMethod(); })));
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void ANG_GamePlayManager::postEventAnalyticsForContent(int success) {
    // Shared rounds are not reported, nor are rounds without a content id, so the first element
    // below exists.
    if (me_bIsMultiplayer || m_vContentIds.empty())
        return;
    using E = EventBuilder;
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, m_vContentIds[0]),
               kit::number(E::PARAM_GROUP_ID, m_iLevel), kit::success(success == 1)});
}

// Posts the one event that belongs to the given type. Shared games and rounds that were not
// composed post nothing, and an unknown type is ignored.
void ANG_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
        // Success carries the segment and the number of words found; failure below sends the game
        // and attempt alone.
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_NO_WORDS_FOUND, m_iWordsFound), kit::success(true)});
        break;
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION, {kit::gameId(), kit::attemptNo(), kit::success(false)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                   kit::number(E::PARAM_NO_WORDS_FOUND, m_iWordsFound)});
        break;
    default:
        break;
    }
}

} // namespace quibbet::anagrams
