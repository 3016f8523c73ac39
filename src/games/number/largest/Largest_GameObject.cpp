// One option button of Largest.

#include "games/number/largest/Largest_GameObject.h"

#include "games/number/largest/Largest_GamePlayManager.h"
#include "games/number/largest/Largest_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"

#include <cstdio>

namespace quibbet::largest {

namespace {

// Builds one answer button, pops it in, judges a press and colours the result. The constructor
// hangs a menu holding the button on the game layer and keeps only weak pointers to the nodes, so
// later methods test each one before use. A press asks the play manager whether this tag is the
// largest, disables the options, and then queues two steps on the button: colouring it, and
// reporting back through AnsweredCorrect. An empty text means a pie throughout, both when building
// the button and when colouring it.
constexpr const char* kFace = "Largest_btn.png";
constexpr const char* kBorder = "Largest_btn_border.png";
constexpr const char* kBold = "fonts/Lato-Bold.ttf";
constexpr const char* kMedium = "fonts/Lato-Medium.ttf";
constexpr eng::Color3B kPressedTint{221, 222, 226}, kRightFace{113, 187, 107}, kWrongHighlight{237, 68, 60};
constexpr float kTextSize = 45.76f, kWordedSize = 40.48f, kBarSize = 300, kOfSize = 31.68f;
constexpr float kBarRaise = 3, kBarFlatness = 0.15f;
constexpr float kSliceScale = 0.3f;
// Opacity out of 255 for the slices that are not filled, which keeps the whole pie visible.
constexpr uint8_t kEmptySlice = 100;
constexpr float kGrow = 1.2f, kElastic = 0.3f, kFadeIn = 0.7f, kFadeOut = 0.5f, kShrink = 0.2f;
constexpr float kBounce = 0.2f, kBounceScale = 1.2f;

// Only 3 takes "rd": 3 gives Angles/one3rd.png, while 2 gives Angles/one2th.png, so the packaged
// pictures must follow this naming.
std::string slicePicture(int slices) {
    char name[48];
    std::snprintf(name, sizeof name, "Angles/one%d%s.png", slices, slices == 3 ? "rd" : "th");
    return name;
}

} // namespace

eng::Ptr<eng::Sprite> Largest_GameObject::face(eng::Color3B tint, bool border) const {
    auto s = eng::Sprite::create(kFace);
    s->setColor(tint);
    if (border) {
        auto b = eng::Sprite::create(kBorder);
        b->setPosition(s->contentSize().width / 2, s->contentSize().height / 2);
        b->setColor(me_eColorStartPagesPrim);
        s->addChild(b);
    }
    return s;
}

// The local owning pointers keep each new node alive until its parent has taken it; the members
// only observe.
Largest_GameObject::Largest_GameObject(Largest_GameLayer* layer, eng::Vec2 place, const std::string& text, float value,
                                       int slices, int filled, int tag, const std::string& kind)
    : m_pGameLayer(layer), m_fValue(value), m_iSlices(slices), m_strText(text) {
    auto normal = face(eng::Color3B::WHITE, true);
    auto pressed = face(kPressedTint, false);
    m_pFace = normal.get();
    m_pPressedFace = pressed.get();
    auto button = CMenuItemImage::create(normal, pressed, [this](eng::MenuItem* b) { OnButtonPressed(b); }, {0, 0});
    button->setPosition(place);
    // The button starts at scale 0 and stays unseen until fadeInObj grows it.
    button->setScale(0);
    // The tag is how the manager identifies this option when OnButtonPressed asks isLargest.
    button->setTag(tag);
    m_pButton = button.get();
    const eng::Size size = button->contentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};

    // A blank face has neither text nor slices, so it takes the pie branch and draws nothing on
    // the button.
    if (!m_strText.empty()) {
        const bool wide = kind == "C" || kind == "T";
        auto label = eng::Label::create(m_strText, kBold, kind == "T" ? kWordedSize : kTextSize,
                                        {wide ? 190.0f : 150.0f, 150}, eng::HAlign::Center, eng::VAlign::Center);
        label->setPosition(centre);
        label->setColor(me_eColorStartPagesPrim);
        m_pValueLabel = label.get();
        button->addCustomChild(label, kFaceChildZ);
        // The fraction line is a very large "-" squashed to 0.15 of its height, lying between the
        // numerator and denominator of the two-line label.
        if (kind == "F") {
            auto bar = eng::Label::create("-", kBold, kBarSize, {}, eng::HAlign::Center, eng::VAlign::Center);
            bar->setPosition(centre.x, centre.y + kBarRaise);
            bar->setScale(1, kBarFlatness * me_fScaleY);
            bar->setColor(me_eColorStartPagesPrim);
            m_pFractionBar = bar.get();
            button->addCustomChild(bar, kFaceChildZ);
        }
        if (kind == "E" || kind == "T") {
            auto of = eng::Label::create("OF", kMedium, kOfSize, {150, 150}, eng::HAlign::Center, eng::VAlign::Center);
            of->setPosition(centre);
            of->setColor(me_eColorStartPagesPrim);
            m_pOfLabel = of.get();
            button->addCustomChild(of, kFaceChildZ);
        }
    } else {
        // Eight slices give steps of 45 degrees; the test avoids a division by zero for a blank
        // option.
        const float step = slices > 0 ? 360.0f / static_cast<float>(slices) : 0;
        for (int i = 0; i < slices; ++i) {
            auto slice = eng::Sprite::create(slicePicture(slices));
            slice->setPosition(centre);
            slice->setScale(kSliceScale);
            slice->setColor(me_eColorStartPagesPrim);
            // With 3 of 8 filled, slices 0 to 2 stay solid and 3 to 7 are dimmed.
            if (i >= filled)
                slice->setOpacity(kEmptySlice);
            // Anchoring at the bottom middle makes a slice turn about the pie's centre. A single
            // slice is the whole pie and keeps its default anchor.
            if (slices != 1)
                slice->setAnchor({0.5f, 0});
            // The extra half step places the middle of each slice: four slices lie at 45, 135, 225
            // and 315 degrees.
            slice->setRotation(step * 0.5f + step * static_cast<float>(i));
            // The index doubles as the child's tag, by which whitenSlices finds the slice again.
            button->addCustomChild(slice, kFaceChildZ, i);
        }
    }

    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    m_pMenu = menu.get();
    layer->addChild(menu, kMenuZ);

    auto highlight = eng::Sprite::create(kFace);
    highlight->setPosition(centre);
    highlight->setVisible(false);
    m_pHighlight = highlight.get();
    // The highlight lies below the labels and slices, so they stay readable once it is shown.
    button->addCustomChild(highlight, kHighlightZ);
}

// The layer holds the menu, and the button's callbacks use this object through a raw pointer, so
// the menu has to leave the scene with it. If the layer has gone first, the weak pointer is empty
// and nothing is left to do.
Largest_GameObject::~Largest_GameObject() {
    if (eng::Menu* m = m_pMenu.get(); m && m->parent())
        m->removeFromParent(true);
}

// The first parameter has no effect. Growing and fading start together after the delay, and the
// vertical scale also takes in the screen factor me_fScaleY, which makeOptionGreen must restore
// after its bounce.
void Largest_GameObject::fadeInObj(bool, float delay) {
    CMenuItemImage* b = m_pButton.get();
    if (!b)
        return;
    b->runAction(eng::sequence(
        eng::delay(delay),
        eng::together(eng::easeElasticOut(eng::scaleTo(kGrow, m_fBaseScaleX, m_fBaseScaleY * me_fScaleY), kElastic),
                      eng::fadeIn(kFadeIn))));
}

void Largest_GameObject::fadeOutObject(float delay) {
    CMenuItemImage* b = m_pButton.get();
    if (!b)
        return;
    // A pop-in still running would fight the shrink over the scale. Stopping everything also drops
    // a press sequence that has not finished, and with it the report to the manager.
    b->stopAllActions();
    // The delay holds back only the shrink; the fade starts at once. With a delay of 0.3 both end
    // after 0.5 seconds.
    b->runAction(eng::together(eng::fadeOut(kFadeOut), eng::sequence(eng::delay(delay), eng::scaleTo(kShrink, 0))));
}

void Largest_GameObject::OnButtonPressed(eng::MenuItem* button) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    Largest_GamePlayManager* manager = m_pGameLayer->getGamePlayManager();
    if (!manager)
        return;
    const bool right = manager->isLargest(button->tag());
    // Once any option has been answered rightly, presses on all of them are ignored. A wrong press
    // sets neither flag, so it does not block a later press here.
    if (manager->m_bAnsweredRight || m_bPressed)
        return;
    if (right) {
        m_bPressed = true;
        manager->m_bAnsweredRight = true;
    }
    // The question is answered by this press: a second press before the answer is handled (two fingers,
    // or two taps in one frame) would be counted as a second answer.
    manager->disableOptions();
    // The queued steps run after this method has returned, when the button may be gone, hence the
    // weak pointer. `right` is copied, so the colour follows the decision made at the press.
    eng::Weak<eng::MenuItem> pressed(button);
    button->runAction(eng::sequence(eng::call([this, right, pressed] {
                                        if (eng::MenuItem* b = pressed.get()) {
                                            if (right)
                                                makeOptionGreen(b);
                                            else
                                                makeOptionRED(b);
                                        }
                                    }),
                                    eng::call([this] { AnsweredCorrect(); })));
}

// A missing button ends the loop at once, and a missing slice is skipped.
void Largest_GameObject::whitenSlices() const {
    CMenuItemImage* b = m_pButton.get();
    for (int i = 0; b && i < m_iSlices; ++i)
        if (eng::Node* slice = b->childByTag(i))
            slice->setColor(eng::Color3B::WHITE); // a dimmed slice keeps its opacity
}

void Largest_GameObject::makeOptionGreen(eng::MenuItem*) {
    eng::Sprite* highlight = m_pHighlight.get();
    if (!highlight)
        return;
    // A right pie takes the primary colour on its highlight instead of me_eRightAnsColor, and its
    // slices turn white because they had that same primary colour and would vanish against it.
    if (m_strText.empty()) {
        highlight->setColor(me_eColorStartPagesPrim);
        highlight->setVisible(true);
        whitenSlices();
        return;
    }
    // Only fractions have a bar and only kinds E and T have an "OF", so some of these pointers are
    // normally null.
    for (eng::Label* l : {m_pValueLabel.get(), m_pOfLabel.get(), m_pFractionBar.get()})
        if (l)
            l->setColor(eng::Color3B::WHITE);
    if (eng::Sprite* f = m_pFace.get())
        f->setColor(kRightFace);
    if (eng::Sprite* p = m_pPressedFace.get()) {
        p->setColor(me_eRightAnsColor);
        // The pressed face swells to 1.2 and returns to its base scale, taking 0.2 seconds each
        // way.
        p->runAction(eng::sequence(eng::scaleTo(kBounce, kBounceScale),
                                   eng::scaleTo(kBounce, m_fBaseScaleX, m_fBaseScaleY * me_fScaleY)));
    }
    highlight->setColor(me_eRightAnsColor);
    highlight->setVisible(true);
}

// Follows the same two paths as makeOptionGreen, but a wrong pie does take the wrong-answer
// colour, and nothing bounces.
void Largest_GameObject::makeOptionRED(eng::MenuItem* button) {
    eng::Sprite* highlight = m_pHighlight.get();
    if (!highlight)
        return;
    if (m_strText.empty()) {
        highlight->setColor(me_eWrongAnsColor);
        highlight->setVisible(true);
        whitenSlices();
        return;
    }
    for (eng::Label* l : {m_pValueLabel.get(), m_pOfLabel.get(), m_pFractionBar.get()})
        if (l)
            l->setColor(eng::Color3B::WHITE);
    if (eng::Sprite* f = m_pFace.get())
        f->setColor(me_eWrongAnsColor);
    if (eng::Sprite* p = m_pPressedFace.get())
        p->setColor(me_eWrongAnsColor);
    if (button)
        button->setColor(eng::Color3B::WHITE);
    highlight->setColor(kWrongHighlight);
    highlight->setVisible(true);
}

// Despite its name this runs after wrong presses too. The manager's m_bAnsweredRight, set before
// the sequence was queued, tells the two apart.
void Largest_GameObject::AnsweredCorrect() {
    if (Largest_GamePlayManager* manager = m_pGameLayer->getGamePlayManager())
        manager->AnsweredRight();
}

} // namespace quibbet::largest
