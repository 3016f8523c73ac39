// A Daza Rarozo tile.

#include "games/memory/tilerecall/TR_GameObject.h"

#include "games/memory/tilerecall/TR_GamePlayManager.h"
#include "games/memory/tilerecall/TR_GameScene.h"

#include "games/kit/GameScene.h"

#include "shell/GameStateManager.h"

#include "engine/Action.h"

namespace quibbet::tilerecall {

namespace {
constexpr float kPopStart = 0.9f, kPopStartSeconds = 0.05f, kPopFade = 0.35f, kPopGrow = 0.6f, kElastic = 0.3f;
constexpr float kLightOver = 1.1f, kLightSeconds = 0.2f, kLightUnder = 0.9f, kLightSettle = 0.1f, kLightEase = 0.2f;
constexpr float kCloseSeconds = 0.2f, kShrinkSeconds = 0.25f;
constexpr int kFaceZ = 0, kColourZ = 1;

// The size comes from the piece cut out of the texture, so the scale stays free for the
// animations. Each call gives a new sprite, which the button needs for its two images.
eng::Ptr<eng::Sprite> square(const eng::Ptr<eng::Texture>& texture, float w, float h, eng::Color3B colour) {
    auto s = eng::Sprite::createWithTexture(texture, eng::Rect(0, 0, w, h));
    s->setColor(colour);
    return s;
}
} // namespace

TR_GameObject::TR_GameObject(TR_GameLayer* layer, const eng::Ptr<eng::Texture>& texture, float cellWidth,
                             float cellHeight, eng::Vec2 position, int tag, eng::Color3B colour, eng::Sprite* board)
    : m_pGameLayer(layer), m_fCellHeight(cellHeight), m_iTag(tag) {
    const float bw = cellWidth * kButtonPart, bh = cellHeight * kButtonPart;
    auto button = CMenuItemImage::create(square(texture, bw, bh, colour), square(texture, bw, bh, colour),
                                         [this](eng::MenuItem* sender) { onButtonOneClicked(sender); }, {0, 0});
    button->setPosition(position);
    button->setTag(tag);
    // Taps stay shut until the manager's hideImg has closed the pattern and setEnableGameObjects
    // turns the buttons on.
    button->setEnabled(false);
    m_pButton = button.get();

    // Children are placed in the button's own units. A cell of 100 gives a button of 95, a centre
    // of 47.5, a face of 90.5 and a colour square of 92, which overlaps the face by 0.75 on each
    // side.
    const eng::Vec2 centre{bw / 2, bh / 2};
    auto face = square(texture, cellWidth * kFacePart, cellHeight * kFacePart, eng::Color3B::WHITE);
    face->setScale(1);
    face->setPosition(centre);
    m_pWhiteSpr = face.get();
    button->addCustomChild(face, kFaceZ);

    auto lit = square(texture, cellWidth * kColourPart, cellHeight * kColourPart, colour);
    lit->setScale(0);
    lit->setPosition(centre);
    m_pColorSpr = lit.get();
    button->addCustomChild(lit, kColourZ, kColourTag);

    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    m_pMenu = menu.get();
    board->addChild(menu);
}

TR_GameObject::~TR_GameObject() {
    // The board may have gone first and taken the menu with it; the weak pointer is then null and
    // nothing is left to detach.
    if (eng::Menu* menu = m_pMenu.get()) {
        menu->removeAllChildren(true);
        menu->removeFromParent(true);
    }
}

void TR_GameObject::onButtonOneClicked(eng::MenuItem* sender) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    TR_GamePlayManager* manager = m_pGameLayer->getGameManagerPtr();
    if (!manager)
        return;
    // The pattern flag goes out as it was before the tap, since the manager clears it on a right
    // one. The button is disabled afterwards, so a tile is answered once per board.
    manager->onButtonPressed(m_iTag, m_bIsPattern);
    sender->setEnabled(false);
}

void TR_GameObject::SetEnableObject(bool enabled) { m_pButton->setEnabled(enabled); }

// The manager sets the button's scale to 0 first. Play is entered by a second action that waits
// for the delay alone, not for the 0.65 s of the pop itself.
void TR_GameObject::startingAnimation(bool isLast, float delay) {
    m_pButton->runAction(eng::sequence(
        eng::delay(delay), eng::scaleTo(kPopStartSeconds, kPopStart),
        eng::together(eng::fadeIn(kPopFade), eng::easeElasticOut(eng::scaleTo(kPopGrow, kTargetScale), kElastic))));
    if (isLast)
        m_pButton->runAction(eng::sequence(eng::delay(delay), eng::call([this] { enableGamePlay(); })));
}

void TR_GameObject::enableGamePlay() { kit::enterPlay(m_pGameLayer->getHudLayerPtr()); }

void TR_GameObject::startingColorAnimation(bool, float delay, int) {
    m_pColorSpr->runAction(eng::sequence(
        eng::delay(delay), eng::scaleTo(kLightSeconds, kLightOver),
        eng::easeIn(eng::sequence(eng::scaleTo(kLightSettle, kLightUnder), eng::scaleTo(kLightSettle, 1.0f)),
                    kLightEase)));
}

void TR_GameObject::hideData(int rotation, float) {
    // Across a quarter turn the square's own height lies across the screen, so it closes that way.
    const bool quarter = rotation % 180 != 0;
    // One axis goes to 0 and the other stays at 1, and the bounce in onButtonPressed reopens that
    // same axis. A rotation of 270 leaves 270 % 180 = 90, so the height closes.
    m_pColorSpr->runAction(eng::scaleTo(kCloseSeconds, quarter ? 1.0f : 0.0f, quarter ? 0.0f : 1.0f));
}

void TR_GameObject::fadeOutObj(float delay) {
    m_pButton->runAction(eng::sequence(eng::delay(delay), eng::scaleTo(kShrinkSeconds, 0)));
}

void TR_GameObject::FadeOutAnimForColorSpr(float) { m_pColorSpr->runAction(eng::scaleTo(kShrinkSeconds, 0)); }

} // namespace quibbet::tilerecall
