// Zarade Verid's keypad.

#include "games/number/simplemaths/SM_KeyBoard.h"

#include "games/number/simplemaths/SM_GamePlayManager.h"
#include "games/number/simplemaths/SM_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Audio.h"
#include "engine/Sprite.h"

namespace quibbet::simplemaths {

namespace {
// Builds the keypad from tinted image buttons in menus on the game layer and turns taps into calls
// on the play manager. A digit key passes on the text of its caption, while the two command
// buttons remove the last character or ask for the answer to be checked. The handlers look the
// manager up at tap time and do nothing unless the game is playing. Button callbacks capture the
// key or keypad object itself, so these objects must live as long as their buttons can be tapped.
constexpr const char* kButton = "SM_button.png";
constexpr const char* kKeyFont = "fonts/Lato-Regular.ttf";
constexpr const char* kTapSound = "Sound/Keypad_Tap.mp3";
constexpr const char* kBackSound = "Sound/BackSpace.mp3";
constexpr eng::Color3B kPressed{221, 222, 226}, kCommandFace{198, 203, 211}, kPanel{188, 188, 188};
constexpr eng::Vec2 kPanelAt{320, 221};
constexpr float kPanelScaleX = 9.125f, kPanelScaleY = 6.03125f;
constexpr float kDigitSize = 38, kCommandSize = 30, kLabelBoxHeight = 50;
constexpr int kPanelZ = 0, kMenuZ = 2, kKeyLabelTag = 1;

bool playing() { return GameStateManager::getInstance()->getGameState() == GameStatePlaying; }

// Stops the effects still sounding first, so quick taps cut each other off instead of piling up.
// With sound switched off, nothing is stopped either.
void sound(const char* file) {
    if (!me_bSound)
        return;
    eng::audio::stopAllEffects();
    eng::audio::playEffect(file);
}

// Both states use the same picture and differ only in tint, so the pressed look is a change of
// colour.
eng::Ptr<CMenuItemImage> button(eng::Color3B face, CMenuItemImage::Callback callback) {
    auto normal = eng::Sprite::create(kButton);
    normal->setColor(face);
    auto pressed = eng::Sprite::create(kButton);
    pressed->setColor(kPressed);
    return CMenuItemImage::create(normal, pressed, std::move(callback), {0, 0});
}

// Centres the text at half the button's content size, so the button must already have its size.
// The caller attaches the label.
eng::Ptr<eng::Label> caption(const std::string& text, float size, CMenuItemImage* on) {
    auto label = eng::Label::createWithSystemFont(text, kKeyFont, size, {0, kLabelBoxHeight}, eng::HAlign::Center,
                                                  eng::VAlign::Center);
    label->setColor(eng::Color3B::BLACK);
    label->setPosition(on->contentSize().width * 0.5f, on->contentSize().height * 0.5f);
    return label;
}
} // namespace

SM_KeyBoard::SM_KeyBoard(SM_GameLayer* layer, eng::Vec2 at, const std::string& key)
    : m_pGameLayer(layer), m_strKeyText(key) {
    auto b = button(eng::Color3B::WHITE, [this](eng::MenuItem* item) { OnButtonPressed(item); });
    b->setPosition(at);
    auto label = caption(key, kDigitSize, b.get());
    label->setBold(true);
    m_pKeyLabel = label.get();
    // The tag is how OnButtonPressed() finds this label again, so both must use kKeyLabelTag.
    b->addCustomChild(label, 1, kKeyLabelTag);
    m_pButton = b.get();
    auto menu = eng::Menu::create({b});
    // With the menu at the origin, the key's position can be given directly in the layer's
    // coordinates.
    menu->setPosition(0, 0);
    layer->addChild(menu, kMenuZ);
}

// The label's current text decides what is typed. If the button is null or has no tagged label,
// the last stored key text is used.
void SM_KeyBoard::OnButtonPressed(eng::MenuItem* button) {
    if (!playing())
        return;
    sound(kTapSound);
    if (auto* label = button ? button->childByTag<eng::Label>(kKeyLabelTag) : nullptr)
        m_strKeyText = label->string();
    if (SM_GamePlayManager* m = m_pGameLayer->getGameManagerPtr())
        m->GetEnteredNumber(m_strKeyText);
}

void SM_KeyBoard::SetEnableObject(bool on) {
    if (m_pButton)
        m_pButton->setEnabled(on);
}

SM_KeyBoardManager::SM_KeyBoardManager(SM_GameLayer* layer) : m_pGameLayer(layer) {
    auto panel = eng::Sprite::create("particle.png");
    panel->setPosition(kPanelAt);
    panel->setScale(kPanelScaleX, kPanelScaleY);
    panel->setColor(kPanel);
    layer->addChild(panel, kPanelZ);
    CreateVirtualKeyBoard();
    CreateButtons();
}

SM_KeyBoardManager::~SM_KeyBoardManager() { m_pKeys.clear(); }

void SM_KeyBoardManager::CreateVirtualKeyBoard() {
    eng::Vec2 at = kFirstKey;
    // With the constants as set, "0" sits at (320, 77), then "7", "8" and "9" at x 126, 320 and
    // 514 on y 173. The row of "4" follows at y 269 and that of "1" at y 365. The order of
    // m_strKeyTexts therefore fixes the layout.
    for (size_t i = 0; i < m_strKeyTexts.size(); ++i) {
        m_pKeys.push_back(eng::make<SM_KeyBoard>(m_pGameLayer, at, m_strKeyTexts[i]));
        // "0" stands alone on the bottom row; then three keys a row, upwards.
        if (i == 0 || i == 3 || i == 6)
            at = {kRowStartX, at.y + kRowStep};
        else
            at.x += kColumnStep;
    }
}

void SM_KeyBoardManager::CreateButtons() {
    auto back = button(kCommandFace, [this](eng::MenuItem*) { OnBackButtonPressed(); });
    // BACK and SUBMIT share y 77 with "0" and fill the columns at x 126 and 514 on either side of
    // it.
    back->setPosition(kBackAt);
    back->addCustomChild(caption("BACK", kCommandSize, back.get()), 1);
    auto submit = button(kCommandFace, [this](eng::MenuItem*) { OnEnterButtonPressed(); });
    submit->setPosition(kSubmitAt);
    submit->addChild(caption("SUBMIT", kCommandSize, submit.get()), 2);
    m_pBackButton = back.get();
    m_pSubmitButton = submit.get();
    auto menu = eng::Menu::create({back, submit});
    menu->setPosition(0, 0);
    m_pGameLayer->addChild(menu, kMenuZ);
}

// Needs CreateButtons() to have run, since the two command buttons are used without a null test.
void SM_KeyBoardManager::SetEnableKeyBoardObject(bool on) {
    for (const auto& key : m_pKeys)
        key->SetEnableObject(on);
    m_pSubmitButton->setEnabled(on);
    m_pBackButton->setEnabled(on);
}

void SM_KeyBoardManager::OnBackButtonPressed() {
    if (!playing())
        return;
    sound(kBackSound);
    if (SM_GamePlayManager* m = m_pGameLayer->getGameManagerPtr())
        m->ClearLastString();
}

void SM_KeyBoardManager::OnEnterButtonPressed() {
    SM_GamePlayManager* m = m_pGameLayer->getGameManagerPtr();
    if (!playing() || !m)
        return;
    // An empty answer is ignored, so SUBMIT before any digit does not count as a wrong attempt.
    if (!m->getEnteredStringLabel().empty())
        m->ValidateEnteredNumber();
}

std::vector<eng::MenuItem*> SM_KeyBoardManager::buttons() const {
    std::vector<eng::MenuItem*> out;
    for (const auto& key : m_pKeys)
        out.push_back(key->m_pButton);
    out.push_back(m_pBackButton);
    out.push_back(m_pSubmitButton);
    return out;
}

} // namespace quibbet::simplemaths
