// Anagrams' keys and back-space.

#include "games/word/anagrams/ANG_KeyBoard.h"

#include "games/word/anagrams/ANG_GamePlayManager.h"
#include "games/word/anagrams/ANG_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

#include <cctype>

namespace quibbet::anagrams {

namespace {
// Builds the row of letter keys and the erase button as sprites on the game layer, and turns
// touches into calls on the layer's play manager. The layer hands touch points to the keyboard,
// which finds the key by bounding box; lifting over a key toggles it and sends its letter with its
// index, while pressing the erase button acts at once. The play manager must already hold its
// letters when the keyboard is constructed, since the keys are built from that list. The erase
// button's held flag and tick count live on the layer and are reset from here.
constexpr const char* kKeyImage = "ANG_keyboardbutton.png";
constexpr const char* kKeyFont = "fonts/Lato-Bold.ttf";
constexpr float kLetterSize = 38.72f, kPointsSize = 22.88f;
constexpr float kLetterLift = 3, kPointsOffset = 27;
constexpr float kFirstKeyX = 75, kKeyStep = 98, kKeyY = 185;
constexpr eng::Vec2 kClearAt{565, 280};
constexpr float kBackSpaceShift = 8;
constexpr int kClearZ = 5;
constexpr float kGrowSeconds = 0.2f, kFadeSeconds = 0.7f, kSettleSeconds = 1.2f, kElasticPeriod = 0.3f;
constexpr const char* kTypingSound = "Sound/Phone Text Typing1.mp3";

eng::Vec2 middle(const eng::Node* n) { return {n->contentSize().width * 0.5f, n->contentSize().height * 0.5f}; }

bool playing() { return GameStateManager::getInstance()->getGameState() == GameStatePlaying; }

} // namespace

// --- A key ---------------------------------------------------------------------------------------------------

ANG_KeyBoard::ANG_KeyBoard(ANG_GameLayer* layer, eng::Vec2 position, const std::string& letter, int index)
    : m_iKeyIndex(index), m_pGameLayer(layer), m_strDisplayLetter(letter), m_strKeyLetter(letter) {
    // The cast to unsigned char matters because toupper is undefined for a negative char value.
    for (char& c : m_strDisplayLetter)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    auto key = eng::Sprite::create(kKeyImage);
    key->setColor(eng::Color3B::WHITE);
    key->setPosition(position);
    // The key starts at a thousandth of its size and stays there until fadeInObj grows it.
    key->setScale(0.001f, 0.001f * me_fScaleY);
    // EnterTheKey reads this tag back as the key's index, so it must keep the same value as the
    // index.
    key->setTag(index);
    const eng::Vec2 centre = middle(key.get());

    auto text = eng::Label::createWithSystemFont(m_strDisplayLetter, kKeyFont, kLetterSize, {}, eng::HAlign::Center,
                                                 eng::VAlign::Center);
    text->setPosition(centre + eng::Vec2{0, kLetterLift});
    text->setTag(1);
    text->setColor(me_eColorStartPagesPrim);
    m_pLetterLabel = text.get();
    key->addChild(text, 1);

    const ANG_GamePlayManager* manager = layer->getGameManagerPtr();
    // Without a play manager the key is still built and shows 0 points.
    const int points = manager ? manager->letterPoints(letter) : 0;
    auto pointsLabel = eng::Label::createWithSystemFont(std::to_string(points), kKeyFont, kPointsSize, {},
                                                        eng::HAlign::Center, eng::VAlign::Center);
    pointsLabel->setPosition(centre + eng::Vec2{kPointsOffset, -kPointsOffset});
    pointsLabel->setTag(1);
    pointsLabel->setColor(me_eColorStartPagesPrim);
    key->addChild(pointsLabel, 1);

    // The overlay is a child of the layer, not of the key, so the key's tiny starting scale does
    // not shrink it. It shares the key's position and lies above it, z 3 over z 2.
    auto selected = eng::Sprite::create(kKeyImage);
    selected->setPosition(position);
    selected->setColor(me_eColorStartPagesPrim);
    selected->setScale(1, me_fScaleY);
    selected->setVisible(false);
    auto selectedText = eng::Label::createWithSystemFont(m_strDisplayLetter, kKeyFont, kLetterSize, {},
                                                         eng::HAlign::Center, eng::VAlign::Center);
    selectedText->setPosition(centre + eng::Vec2{0, kLetterLift});
    selectedText->setColor(eng::Color3B::WHITE);
    selected->addChild(selectedText, 1);
    m_pSelectedSprite = selected.get();
    layer->addChild(selected, kSelectedZ);

    m_pKeySprite = key.get();
    layer->addChild(key, kKeyZ);
}

void ANG_KeyBoard::fadeInObj(float) {
    // Growth takes 0.2 s, then the fade (0.7 s) and the settling (1.2 s) run side by side, so the
    // whole action lasts 1.4 s.
    m_pKeySprite->runAction(
        eng::sequence(eng::scaleTo(kGrowSeconds, 1, me_fScaleY),
                      eng::together(eng::fadeIn(kFadeSeconds),
                                    eng::easeElasticOut(eng::scaleTo(kSettleSeconds, 1, me_fScaleY), kElasticPeriod))));
}

void ANG_KeyBoard::EnterTheKey() {
    if (!playing() || !eng::settings::getBool("Play"))
        return;
    if (me_bSound)
        eng::audio::playEffect(kTypingSound);
    // The flag flips before the manager is called: a first press turns it true and enters the
    // letter, a second turns it false and takes the letter out.
    m_bIsSelected = !m_bIsSelected;
    // The label carries the upper-case text, so the manager receives upper case even when the
    // constructor was given a lower-case letter.
    m_strKeyLetter = m_pLetterLabel->string();
    const int key = m_pKeySprite->tag();
    eng::debugLog("\n STRING ->%s", m_strKeyLetter.c_str());
    m_pSelectedSprite->setVisible(true);
    ANG_GamePlayManager* manager = m_pGameLayer->getGameManagerPtr();
    if (!manager)
        return;
    if (m_bIsSelected)
        manager->GetEnteredString(m_strKeyLetter, key);
    else
        manager->clearSelectedString(m_strKeyLetter, key);
}

// --- The keyboard ----------------------------------------------------------------------------------------------

ANG_KeyBoardManager::ANG_KeyBoardManager(ANG_GameLayer* layer) : m_pGameLayer(layer) {
    CreateVirtualKeyBoard();
    auto clear = eng::Sprite::create("Gr_ClearBtn2.png");
    clear->setPosition(kClearAt);
    clear->setColor(me_eColorStartPagesThrd);
    auto icon = eng::Sprite::create("Back_Space2.png");
    icon->setPosition(middle(clear.get()) + eng::Vec2{kBackSpaceShift, 0});
    m_pBackSpaceIcon = icon.get();
    clear->addChild(icon);
    m_pClearButton = clear.get();
    layer->addChild(clear, kClearZ);
}

void ANG_KeyBoardManager::CreateVirtualKeyBoard() {
    const ANG_GamePlayManager* manager = m_pGameLayer->getGameManagerPtr();
    const std::vector<std::string>* letters = manager ? &manager->m_vLetterStrings : nullptr;
    // A round without six letters shows no keys (it does not get played: such a round is not composed).
    for (int i = 0; letters && i < kLetterCount && static_cast<size_t>(i) < letters->size(); ++i) {
        // Keys stand 98 units apart from x 75: index 0 is at 75, index 1 at 173 and index 5 at
        // 565.
        const eng::Vec2 at{kFirstKeyX + kKeyStep * static_cast<float>(i), kKeyY};
        m_vKeyPositions.push_back(at);
        m_pKeyBoards.push_back(eng::make<ANG_KeyBoard>(m_pGameLayer, at, (*letters)[static_cast<size_t>(i)], i));
    }
    for (size_t i = 0; i < m_pKeyBoards.size(); ++i)
        m_pKeyBoards[i]->fadeInObj(static_cast<float>(i) * 0.1f);
}

// The first key in row order whose box holds the point, or null. The keyboard keeps ownership, so
// the pointer is good while m_pKeyBoards is unchanged.
ANG_KeyBoard* ANG_KeyBoardManager::keyAt(eng::Vec2 point) const {
    for (const auto& key : m_pKeyBoards)
        if (key->m_pKeySprite->boundingBox().contains(point))
            return key.get();
    return nullptr;
}

void ANG_KeyBoardManager::onTouchFromGameLayer(eng::Vec2 point) {
    if (ANG_KeyBoard* key = keyAt(point))
        key->onTouch();
    if (!m_pClearButton->boundingBox().contains(point))
        return;
    m_pClearButton->setColor(kClearPressed);
    // One letter goes at once below; this flag tells the layer that the button is being held.
    m_pGameLayer->m_bClearHeld = true;
    if (ANG_GamePlayManager* manager = m_pGameLayer->getGameManagerPtr())
        manager->ClearLastString();
}

void ANG_KeyBoardManager::onTouchMoveFromGameLayer(eng::Vec2 point) {
    ANG_KeyBoard* hit = keyAt(point);
    for (const auto& key : m_pKeyBoards) {
        if (key.get() == hit)
            key->onTouch();
        else
            key->onTouchMove();
    }
}

// Entering on the lift lets a finger slide along the row, and the key under it at the end is the
// one that counts. The erase button is let go first, wherever the finger ends up.
void ANG_KeyBoardManager::onTouchEndedFromGameLayer(eng::Vec2 point) {
    releaseClearButton();
    ANG_KeyBoard* hit = keyAt(point);
    for (const auto& key : m_pKeyBoards) {
        if (key.get() == hit)
            key->EnterTheKey();
        else
            key->onTouchEnd();
    }
}

void ANG_KeyBoardManager::releaseClearButton() {
    m_pClearButton->setColor(me_eColorStartPagesThrd);
    m_pGameLayer->m_bClearHeld = false;
    // Clearing the count makes the next hold start from zero instead of carrying on from this one.
    m_pGameLayer->m_iClearHoldTicks = 0;
}

} // namespace quibbet::anagrams
