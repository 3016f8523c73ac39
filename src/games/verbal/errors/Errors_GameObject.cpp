// The sentence-error game's option button.

#include "games/verbal/errors/Errors_GameObject.h"

#include "games/verbal/errors/Errors_GamePlayManager.h"
#include "games/verbal/errors/Errors_GameScene.h"

#include "games/verbal/WordButton.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

namespace quibbet::errors {

namespace {
// Builds one option button and carries a tap from the button to the play manager. The constructor
// wires the button to `OnButtonPressed`, which compares the option's text with the manager's right
// answer, sets the shared answer flags, colours the button and calls `AnsweredCorrect`. That last
// step runs for right and wrong taps alike and leads to the manager's `AnsweredRight`, which
// closes the round. The manager also drives the entrance, the reveal of the right option and the
// fade-out.
constexpr const char* kImage = verbal::kWordButtonImage;
constexpr const char* kRightSound = "Sound/WC_RightAttempt.mp3";
constexpr const char* kWrongSound = "Sound/WC_WrongAttempt.mp3";
constexpr float kFontSize = 31.968f, kLabelHeight = 50, kLabelRaise = 2;
constexpr float kElastic = 0.3f, kAppear = 0.5f, kLastSettle = 1.2f;
constexpr int kMenuZ = 3;

eng::Ptr<eng::Sprite> tinted(const char* image, eng::Color3B c) { return verbal::tintedPicture(image, c); }

void play(const char* sound) {
    if (!me_bSound)
        return;
    // Cuts off effects still sounding, so the answer's sound is heard alone.
    eng::audio::stopAllEffects();
    eng::audio::playEffect(sound);
}
} // namespace

Errors_GameObject::Errors_GameObject(Errors_GameLayer* layer, eng::Vec2 position, std::string optionText, int)
    : m_pGameLayer(layer), m_strText(std::move(optionText)) {
    // The callback holds a bare `this`, so the menu must leave the layer before this object is
    // destroyed; the manager removes the menu first wherever it clears its list. The button,
    // border and label pointers are not owned here.
    const verbal::WordButton b =
        verbal::makeWordButton(layer, position, m_strText, {kFontSize, kLabelHeight, kLabelRaise, kMenuZ},
                               [this](eng::MenuItem* s) { OnButtonPressed(s); });
    m_pButton = b.button;
    m_pBorderSprite = b.border;
    m_pLabel = b.label;
    m_pMenu = b.menu;
}

// `delay` does not hold back the entrance; it only times the call added for the last button. An
// ordinary button takes 0.5 + 0.5 = 1 s to settle, the last one 0.5 + 1.2 = 1.7 s.
void Errors_GameObject::fadeInObj(bool isLast, float delay) {
    m_pButton->runAction(eng::sequence(
        eng::scaleTo(kAppear, 1, me_fScaleY),
        eng::together(eng::fadeIn(kAppear),
                      eng::easeElasticOut(eng::scaleTo(isLast ? kLastSettle : kAppear, 1, me_fScaleY), kElastic))));
    if (isLast)
        m_pButton->runAction(eng::sequence(eng::delay(delay), eng::call([this] { enableGp(); })));
}

void Errors_GameObject::OnButtonPressed(eng::MenuItem* sender) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    Errors_GamePlayManager* manager = m_pGameLayer->getGamePlayManager();
    // Too late once the bar is full: the time-out has the round.
    if (!manager || manager->timeBar().full() || !manager->roundOpen())
        return;
    // The whole set is switched off before judging, so a second tap cannot reach another option in
    // the same round.
    for (const auto& option : manager->m_pOptionObjects)
        option->button()->setEnabled(false);
    if (manager->m_bAnsweredRight || m_bAnswered)
        return;
    eng::debugLog("\n Option ->%s", m_strText.c_str());
    // Options are judged by their text, since shuffling has lost the position of the right one.
    if (m_strText == manager->m_strRightAnswer) {
        play(kRightSound);
        m_bAnswered = true;
        // Has to be set before `AnsweredCorrect` below, because the manager reads it to choose
        // between scoring and revealing the right option.
        manager->m_bAnsweredRight = true;
        manager->postEventAnalyticsForContent(1);
        ++manager->m_iRightAnswers;
        makeOptionGreen(sender);
    } else {
        manager->postEventAnalyticsForContent(0);
        play(kWrongSound);
        makeOptionRED(sender);
    }
    AnsweredCorrect();
}

void Errors_GameObject::recolour(eng::Color3B colour) {
    // The normal picture is replaced by a tinted one, while the pressed picture, if there is one,
    // is recoloured in place.
    m_pButton->setNormalImage(tinted(kImage, colour));
    if (eng::Node* pressed = m_pButton->selectedImage())
        pressed->setColor(colour);
    m_pLabel->setColor(eng::Color3B::WHITE);
    m_pBorderSprite->setColor(colour);
}

void Errors_GameObject::makeOptionGreen(eng::MenuItem*) {
    recolour(kRight);
    // Swells to 1.15 in 0.2 s and returns in another 0.2 s to the resting scale, 1 by
    // `me_fScaleY`, not to 1 by 1.
    m_pButton->runAction(
        eng::sequence(eng::scaleTo(kPulseHalf, kPulse, kPulse), eng::scaleTo(kPulseHalf, 1, me_fScaleY)));
}

void Errors_GameObject::makeOptionRED(eng::MenuItem*) { recolour(kWrong); }

void Errors_GameObject::AnsweredCorrect() {
    if (Errors_GamePlayManager* manager = m_pGameLayer->getGamePlayManager())
        manager->AnsweredRight();
}

void Errors_GameObject::fadeOutObject() {
    // A pulse or entrance still running would go on changing the button during the fade.
    m_pButton->stopAllActions();
    m_pButton->runAction(eng::fadeOut(kFade));
}

void Errors_GameObject::SetEnableObject(bool enabled) { m_pButton->setEnabled(enabled); }

void Errors_GameObject::OnWrongAnswerBlinkAnimation() { verbal::wrongAnswerBlink(m_pGameLayer, m_pBlinkSprite); }

void Errors_GameObject::RemoveSprite() {
    // The weak pointer yields null when the layer has already dropped the sprite, so calling this
    // twice does nothing more.
    if (eng::Sprite* wash = m_pBlinkSprite.get())
        wash->removeFromParent(true);
    m_pBlinkSprite = {};
}

eng::Ptr<CMenuItemImage> Errors_GameObject::getMenuItemForTop(const std::string& normal, const std::string& pressed,
                                                              eng::MenuItem::Callback onPress) const {
    return verbal::makeImageButton(normal, pressed, std::move(onPress), true);
}

} // namespace quibbet::errors
