// Grow's keys and the keyboard that routes touches to them.

#include "games/word/grow/Grow_KeyBoard.h"

#include "games/word/grow/Grow_GamePlayManager.h"
#include "games/word/grow/Grow_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Audio.h"
#include "engine/Platform.h"

#include <cctype>

namespace quibbet::grow {

namespace {

// Builds the letter keys from a table of rows and turns touches forwarded by the game layer into
// typed letters or erasures. The keyboard manager finds the key under the point and shows that
// key's popup while the finger is down or sliding. Lifting over a key passes its letter to the
// play manager, while the back-space button erases on touch-down and sets the layer's hold flag,
// from which the layer repeats the erasure. Each key owns no sprite, only pointers to sprites
// added to the layer, so both destructors must run while the layer still has its children.
constexpr const char* kLetters[] = {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "A", "S", "D",
                                    "F", "G", "H", "J", "K", "L", "Z", "X", "C", "V", "B", "N", "M"};
// The rows: first key's x, y, and how many keys; keys of a row stand 62.5 apart.
struct Row {
    float x, y;
    int keys;
};
// The key counts add up to the 26 entries of kLetters, which are dealt out in order: 10 for Q to
// P, 9 for A to L, 7 for Z to M. Change one table and the other must follow.
constexpr Row kRows[] = {{40, 330, 10}, {70, 240, 9}, {133, 150, 7}};
constexpr float kKeyStep = 62.5f, kKeyScale = 0.85f;
constexpr float kPopupRise = 50, kPopupScaleX = 0.94f;
constexpr const char* kKeyFont = "fonts/Lato-Regular.ttf";
constexpr float kKeyFontSize = 44, kPopupFontSize = 50, kLabelBoxHeight = 50, kLabelRise = 3, kPopupLabelAt = 0.7f;
// Popups stand above the keys (6 against 2) and above the back-space button (5), so an enlarged
// letter is not covered by its neighbours.
constexpr int kKeyZ = 2, kLabelZ = 1, kPopupZ = 6, kLabelTag = 1, kPopupTag = 2;
constexpr eng::Vec2 kBackSpaceAt{578, 425};
constexpr float kIconShift = 4;
constexpr int kBackSpaceZ = 5;
constexpr eng::Color3B kBackSpacePressed{221, 222, 226};
constexpr const char* kTapSound = "Sound/Keypad_Tap.mp3";

// Expects upper case, as in kLetters: "q" would give false and the key would get the plain
// picture.
bool rowEnd(const std::string& letter) {
    return letter == "Q" || letter == "P" || letter == "A" || letter == "L" || letter == "Z" || letter == "M";
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// --- A key ---------------------------------------------------------------------------------------------------

Grow_KeyBoard::Grow_KeyBoard(Grow_GameLayer* layer, eng::Vec2 position, const std::string& letter)
    : m_pGameLayer(layer), m_strLabelText(lower(letter)), m_strLetter(letter) {
    auto key = eng::Sprite::create(rowEnd(letter) ? "Key_2.png" : "key.png");
    key->setColor(eng::Color3B::WHITE);
    key->setScale(kKeyScale, kKeyScale * me_fScaleY);
    key->setPosition(position);
    m_pKeyImage = key.get();
    layer->addChild(key, kKeyZ);

    const eng::Size size = m_pKeyImage->contentSize();
    auto label = eng::Label::create(m_strLabelText, kKeyFont, kKeyFontSize, {0, kLabelBoxHeight}, eng::HAlign::Center,
                                    eng::VAlign::Center);
    label->setColor(me_eColorStartPagesPrim);
    label->setTag(kLabelTag);
    label->setPosition(size.width / 2, size.height / 2 + kLabelRise);
    m_pKeyLabel = label.get();
    m_pKeyImage->addChild(label, kLabelZ);

    auto popup = eng::Sprite::create("KeyPress.png");
    popup->setColor(eng::Color3B::WHITE);
    popup->setScale(kPopupScaleX, me_fScaleY);
    popup->setTag(kPopupTag);
    popup->setVisible(false);
    popup->setPosition(position.x, position.y + kPopupRise);
    m_pPressPopup = popup.get();
    // Added to the layer rather than to the key, so its position is in layer coordinates and its
    // z-order competes with all the keys.
    layer->addChild(popup, kPopupZ);

    const eng::Size p = m_pPressPopup->contentSize();
    auto big = eng::Label::createWithSystemFont(m_strLabelText, kKeyFont, kPopupFontSize, {0, kLabelBoxHeight},
                                                eng::HAlign::Center, eng::VAlign::Center);
    big->setBold(true);
    big->setColor(me_eColorStartPagesPrim);
    big->setTag(kLabelTag);
    big->setScale(me_fScaleY);
    // Measured in the popup's own space, 70% of the way up the picture.
    big->setPosition(p.width / 2, p.height * kPopupLabelAt);
    m_pPressPopup->addChild(big, kLabelZ);
}

Grow_KeyBoard::~Grow_KeyBoard() {
    if (m_pKeyImage)
        m_pKeyImage->removeFromParent(true);
    if (m_pPressPopup)
        m_pPressPopup->removeFromParent(true);
}

void Grow_KeyBoard::onTouch() { m_pPressPopup->setVisible(true); }
void Grow_KeyBoard::onTouchMove() { m_pPressPopup->setVisible(false); }
void Grow_KeyBoard::onTouchEnd() { m_pPressPopup->setVisible(false); }
void Grow_KeyBoard::SetEnableObject(bool) {}

void Grow_KeyBoard::EnterTheKey() {
    // Outside play a lifted finger enters nothing and makes no sound.
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    if (me_bSound)
        eng::audio::playEffect(kTapSound);
    m_pPressPopup->setVisible(false);
    // The letter comes from the label, so after the first press letter() returns lower case ("q")
    // where it returned "Q" before.
    m_strLetter = m_pKeyLabel->string();
    eng::debugLog("\n STRING ->%s", m_strLetter.c_str());
    if (Grow_GamePlayManager* m = m_pGameLayer->getGameManagerPtr())
        m->GetEnteredString(m_strLetter);
}

// --- The keyboard ----------------------------------------------------------------------------------------------

Grow_KeyBoardManager::Grow_KeyBoardManager(Grow_GameLayer* layer) : m_pGameLayer(layer) {
    // Must be filled before CreateVirtualKeyBoard, which makes one key per entry and none from an
    // empty list.
    for (const char* l : kLetters)
        m_vLetters.emplace_back(l);
    CreateVirtualKeyBoard();
    auto button = eng::Sprite::create("Gr_ClearBtn2.png");
    button->setColor(me_eColorStartPagesThrd);
    button->setPosition(kBackSpaceAt);
    m_pBackSpace = button.get();
    layer->addChild(button, kBackSpaceZ);
    auto icon = eng::Sprite::create("Back_Space2.png");
    const eng::Size size = m_pBackSpace->contentSize();
    icon->setPosition(size.width / 2 + kIconShift, size.height / 2);
    m_pBackSpace->addChild(icon);
}

Grow_KeyBoardManager::~Grow_KeyBoardManager() {
    // Destroying the keys takes their pictures and popups off the layer.
    m_vKeys.clear();
    if (m_pBackSpace)
        m_pBackSpace->removeFromParent(true);
}

void Grow_KeyBoardManager::CreateVirtualKeyBoard() {
    // Runs on across the rows: A is entry 10, the first of row two, at x = 70, and S follows at 70
    // + 62.5 = 132.5. A second call would append another full set of keys.
    size_t next = 0;
    for (const Row& row : kRows)
        for (int k = 0; k < row.keys && next < m_vLetters.size(); ++k, ++next)
            m_vKeys.push_back(eng::make<Grow_KeyBoard>(
                m_pGameLayer, eng::Vec2{row.x + kKeyStep * static_cast<float>(k), row.y}, m_vLetters[next]));
}

void Grow_KeyBoardManager::SetEnableKeyBoardObject(bool enabled) {
    for (const auto& key : m_vKeys)
        key->SetEnableObject(enabled);
}

void Grow_KeyBoardManager::onTouchFromGameLayer(eng::Vec2 point) {
    for (const auto& key : m_vKeys)
        if (key->keyImage()->boundingBox().contains(point)) {
            key->onTouch();
            break;
        }
    if (m_pBackSpace->boundingBox().contains(point)) {
        m_pBackSpace->setColor(kBackSpacePressed);
        // Restarts the tick count as well, so the wait before the first repeat is measured from
        // this touch. The call below erases one letter at once.
        m_pGameLayer->holdBackSpace(true);
        if (Grow_GamePlayManager* m = m_pGameLayer->getGameManagerPtr())
            m->ClearLastString();
    }
}

void Grow_KeyBoardManager::onTouchMoveFromGameLayer(eng::Vec2 point) {
    // No early exit after a match: the remaining keys must still be visited to hide the popup the
    // finger has just left. The flag lets only the first key containing the point light up.
    // Sliding does not touch the back-space hold, which lasts until the touch ends or is
    // cancelled.
    bool found = false;
    for (const auto& key : m_vKeys) {
        if (!found && key->keyImage()->boundingBox().contains(point)) {
            found = true;
            key->onTouch();
        } else {
            key->onTouchMove();
        }
    }
}

void Grow_KeyBoardManager::releaseBackSpace() {
    m_pBackSpace->setColor(me_eColorStartPagesThrd);
    m_pGameLayer->holdBackSpace(false);
}

void Grow_KeyBoardManager::onTouchEndedFromGameLayer(eng::Vec2 point) {
    // Done before the point is looked at, so the hold stops wherever the finger lifts.
    releaseBackSpace();
    bool found = false;
    for (const auto& key : m_vKeys) {
        if (!found && key->keyImage()->boundingBox().contains(point)) {
            found = true;
            // The key under the lift counts, not the one first touched: press Q, slide to W, let
            // go, and "w" is entered.
            key->EnterTheKey();
        } else {
            key->onTouchEnd();
        }
    }
}

void Grow_KeyBoardManager::onTouchCancelledFromGameLayer() {
    releaseBackSpace();
    // Hides popups without going through EnterTheKey, so no letter is typed.
    endEveryTouch();
}

void Grow_KeyBoardManager::endEveryTouch() {
    for (const auto& key : m_vKeys)
        key->onTouchEnd();
}

} // namespace quibbet::grow
