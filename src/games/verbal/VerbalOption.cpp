// The verbal games' option button.

#include "games/verbal/VerbalOption.h"

#include "games/verbal/VerbalQuiz.h"
#include "games/verbal/WordButton.h"

#include "games/kit/GameLayer.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Files.h"
#include "engine/Platform.h"

#include <cctype>

namespace quibbet::verbal {

namespace {
constexpr const char* kWordImage = kWordButtonImage;
constexpr const char* kPictureImage = "AN_NV_Normal.png";
constexpr const char* kPictureAnswered = "AN_NV_Selected.png";
constexpr float kElastic = 0.3f;

eng::Ptr<eng::Sprite> tinted(const char* image, eng::Color3B c) { return tintedPicture(image, c); }

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which bytes above 127 become where char is signed.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// The text is upper-cased before the button is built, so the word on the button is the very string
// that OnButtonPressed compares with the right answer. The style is held by reference and must
// outlive the option.
VerbalOption::VerbalOption(kit::GameLayer* layer, const OptionStyle& style, eng::Vec2 position, std::string optionText)
    : m_pGameLayer(layer), m_Style(style),
      m_strText(style.upperCase ? upper(std::move(optionText)) : std::move(optionText)) {
    const WordButton b =
        makeWordButton(layer, position, m_strText,
                       {style.wordSize(m_strText.size()), style.labelHeight, style.labelRaise, style.wordMenuZ},
                       [this](eng::MenuItem* s) { OnButtonPressed(s); });
    m_pButton = b.button;
    m_pBorderSprite = b.border;
    m_pLabel = b.label;
    m_pMenu = b.menu;
}

// The name keeps its case, since it also has to match a sheet frame or an image file. It doubles
// as the text by which the option is judged.
VerbalOption::VerbalOption(kit::GameLayer* layer, const OptionStyle& style, std::string name, eng::Vec2 position,
                           int tag)
    : m_pGameLayer(layer), m_Style(style), m_strText(std::move(name)) {
    auto button = CMenuItemImage::create(eng::Sprite::create(kPictureImage), tinted(kPictureImage, kPressedTint),
                                         [this](eng::MenuItem* s) { OnButtonPressed(s); }, {0, 0});
    m_pButton = button.get();
    button->setPosition(position);
    button->setTag(tag);
    button->setScale(style.pictureStartScale);
    if (style.pictureFadesIn)
        button->setOpacity(0);
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    // The layer owns the menu and the menu owns the button. This object keeps a weak link to the
    // menu, so it can tell when the layer has dropped it.
    m_pMenu = menu.get();
    layer->addChild(menu, style.pictureMenuZ);
    // A missing picture leaves the button without one, or with the style's stand-in.
    eng::Ptr<eng::Sprite> picture;
    if (style.pictureFile) {
        const std::string file = style.pictureFile(m_strText);
        if (eng::files::packagedExists(file))
            picture = eng::Sprite::create(file);
        else
            eng::reportMissing(file);
    } else if (eng::sheets::hasFrame(m_strText + ".png")) {
        picture = eng::Sprite::createWithFrame(m_strText + ".png");
    } else {
        eng::reportMissing(m_strText + ".png");
    }
    if (!picture && style.missingPicture)
        picture = eng::Sprite::create(style.missingPicture);
    if (!picture) {
        // The sprite is created but never attached to the button. recolour() recognises this case
        // by the missing parent and leaves the sprite alone.
        m_pPictureSprite = eng::Sprite::create(kPictureImage);
        return;
    }
    m_pPictureSprite = picture;
    // The button carries the screen's height correction; taking it again here would squash the picture.
    m_pPictureSprite->setScale(style.pictureScale);
    const eng::Size size = button->contentSize();
    m_pPictureSprite->setPosition(size.width / 2, size.height / 2);
    m_pPictureSprite->setColor(me_eColorStartPagesPrim);
    if (style.pictureMoves)
        button->addCustomChild(m_pPictureSprite, style.pictureZ);
    else
        button->addChild(m_pPictureSprite, style.pictureZ);
}

// This removes the option's own children; the menu hangs on the layer and has to be taken off
// there, as VerbalQuiz::onAnsweredRemoveObjects does.
VerbalOption::~VerbalOption() { removeAllChildren(true); }

// The cast is unchecked, so the layer's manager has to be a VerbalQuiz. A null manager stays null,
// and callers test for that.
VerbalQuiz* VerbalOption::quiz() const { return static_cast<VerbalQuiz*>(m_pGameLayer->manager()); }

// The scale ends at (1, me_fScaleY), which keeps the screen's height correction. The delay does
// not hold back the animation; it times the enableGp() call that follows the last option.
void VerbalOption::fadeInObj(bool isLast, float delay) {
    const OptionStyle& st = m_Style;
    auto settle = eng::easeElasticOut(eng::scaleTo(isLast ? st.lastSettle : st.appearSettle, 1, me_fScaleY), kElastic);
    auto grow = eng::sequence(eng::scaleTo(st.appearGrow, 1, me_fScaleY),
                              eng::together(eng::fadeIn(st.appearFade), std::move(settle)));
    m_pButton->runAction(st.appearWait > 0 ? eng::sequence(eng::delay(st.appearWait), std::move(grow))
                                           : std::move(grow));
    if (isLast)
        m_pButton->runAction(eng::sequence(eng::delay(delay), eng::call([this] { enableGp(); })));
}

void VerbalOption::OnButtonPressed(eng::MenuItem* sender) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    VerbalQuiz* manager = quiz();
    if (!manager)
        return;
    // A tap refused here leaves the buttons enabled and the question open, so that the time-out
    // can end it.
    if (m_Style.timeBarBlocksTap && manager->timeBar().full())
        return;
    // Every option is disabled before the tap is judged, so a second button can't be pressed while
    // the first answer is being shown.
    for (const auto& option : manager->m_pOptionObjects)
        option->button()->setEnabled(false);
    if (manager->m_bAnsweredRight || m_bAnswered)
        return;
    if (m_Style.printsPress)
        eng::debugLog("\n Option ->%s", m_strText.c_str());
    // From here the tap ends the question, even when it is handed on a moment later.
    manager->tapAccepted();
    // The texts are compared, not the positions, so the order in which the options were laid out
    // does not matter, and two options with the same text are judged alike.
    if (m_strText == manager->m_strRightAnswer) {
        m_bAnswered = true;
        manager->m_bAnsweredRight = true;
        makeOptionGreen(sender);
        if (m_Style.rightWait > 0) {
            // On the menu, which a pause holds.
            if (eng::Menu* menu = m_pMenu.get())
                menu->runAction(eng::sequence(eng::delay(m_Style.rightWait), eng::call([this] { AnsweredCorrect(); })));
            // The delayed call hands the answer on. Without this return it would be handed on at
            // once as well, and the wait would have no effect.
            return;
        }
    } else {
        if (m_Style.wrongMarksAnswered) {
            m_bAnswered = true;
            manager->m_bAnsweredRight = false;
        }
        makeOptionRED(sender);
    }
    AnsweredCorrect();
}

// The normal image is replaced by a freshly tinted one, while the pressed image just changes
// colour. The label or picture turns white to stand out against the coloured button.
void VerbalOption::recolour(eng::Color3B colour, const char* image) {
    m_pButton->setNormalImage(tinted(image, colour));
    if (eng::Node* pressed = m_pButton->selectedImage())
        pressed->setColor(colour);
    if (m_pLabel) {
        m_pLabel->setColor(eng::Color3B::WHITE);
        m_pBorderSprite->setColor(colour);
    } else if (m_pPictureSprite && m_pPictureSprite->parent()) {
        m_pPictureSprite->setColor(eng::Color3B::WHITE);
    }
}

// Also used by VerbalQuiz::delayMethod to reveal the right option after a wrong answer. With a
// pulse of 1.2 and me_fScaleY at 0.9, the button swells to (1.2, 1.2), or to (1.2, 1.08) when the
// style follows the height scale, and returns to (1, 0.9).
void VerbalOption::makeOptionGreen(eng::MenuItem*) {
    recolour(me_eRightAnsColor, m_pLabel ? kWordImage : kPictureAnswered);
    const float p = !m_pLabel && m_Style.picturePulse > 0 ? m_Style.picturePulse : m_Style.pulse;
    const float py = m_Style.pulseFollowsScaleY ? p * me_fScaleY : p;
    m_pButton->runAction(eng::sequence(eng::scaleTo(kPulseHalf, p, py), eng::scaleTo(kPulseHalf, 1, me_fScaleY)));
}

void VerbalOption::makeOptionRED(eng::MenuItem*) {
    recolour(me_eWrongAnsColor, m_pLabel ? kWordImage : kPictureAnswered);
}

// Called for wrong taps as well as right ones; the manager decides which it was from its own
// m_bAnsweredRight.
void VerbalOption::AnsweredCorrect() {
    if (VerbalQuiz* manager = quiz())
        manager->AnsweredRight();
}

void VerbalOption::fadeOutObject() {
    // An appear or pulse animation still running would go on changing the button during the fade,
    // so it is stopped first.
    m_pButton->stopAllActions();
    m_pButton->runAction(eng::fadeOut(kFade));
}

void VerbalOption::SetEnableObject(bool enabled) { m_pButton->setEnabled(enabled); }

void VerbalOption::OnWrongAnswerBlinkAnimation() {
    if (m_Style.blinks)
        wrongAnswerBlink(m_pGameLayer, m_pBlinkSprite);
}

void VerbalOption::RemoveSprite() {
    // The layer may already have dropped the wash, in which case the weak link gives null and
    // there is nothing to remove.
    if (eng::Sprite* wash = m_pBlinkSprite.get())
        wash->removeFromParent(true);
    m_pBlinkSprite = {};
}

eng::Ptr<CMenuItemImage> VerbalOption::getMenuItemForTop(const std::string& normal, const std::string& pressed,
                                                         eng::MenuItem::Callback onPress) const {
    return makeImageButton(normal, pressed, std::move(onPress), m_Style.topItemOneImage);
}

} // namespace quibbet::verbal
