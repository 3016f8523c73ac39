// A Voroduve Zevev cell.

#include "games/visual/voroduvezevev/RG_GameObject.h"

#include "games/visual/voroduvezevev/RG_GamePlayManager.h"
#include "games/visual/voroduvezevev/RG_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Audio.h"

namespace quibbet::voroduvezevev {

namespace {
// Builds one cell as a small stack of sprites and runs its scale animations. The constructor hangs
// a one-item menu on the board; its button carries the white face and, above that, the overlay,
// which starts at scale 0 so that the cell looks dark. Each animation begins after a delay given
// by the caller, which lets the play manager stagger the cells. A tap goes the other way: the cell
// hands its tag and lit flag to the play manager and then switches its button off.
constexpr float kPopStart = 0.9f, kPopStartSeconds = 0.05f, kPopFade = 0.35f, kPopGrow = 0.6f, kPopElastic = 0.3f;
constexpr float kLightOver = 1.05f, kLightSeconds = 0.2f, kSettleSeconds = 0.1f, kLightEase = 0.2f;
constexpr float kHideSeconds = 0.2f, kShrinkSeconds = 0.25f;
constexpr float kShowSeconds = 0.2f, kShowElastic = 0.2f;
constexpr const char* kShowSound = "Sound/RG_ShowCorrection.mp3";

eng::Ptr<eng::Sprite> square(const eng::Ptr<eng::Texture>& texture, float w, float h, eng::Color3B colour) {
    auto s = eng::Sprite::createWithTexture(texture, eng::Rect(0, 0, w, h));
    s->setColor(colour);
    return s;
}
} // namespace

RG_GameObject::RG_GameObject(RG_GameLayer* layer, const eng::Ptr<eng::Texture>& texture, float cellWidth,
                             float cellHeight, eng::Vec2 centre, int tag, eng::Color3B colour, eng::Sprite* board)
    : m_pGameLayer(layer), m_iTag(tag) {
    const float bw = cellWidth * kButtonPart, bh = cellHeight * kButtonPart;
    auto button = CMenuItemImage::create(square(texture, bw, bh, colour), square(texture, bw, bh, colour),
                                         [this](eng::MenuItem* sender) { onButtonTilesClicked(sender); }, {0, 0});
    button->setPosition(centre);
    button->setTag(tag);
    // Taps stay off through the pop-in, the lighting and the turn; the play manager enables the
    // cells when the answer phase opens.
    button->setEnabled(false);
    m_pButton = button.get();

    // The face and overlay are placed in the button's own coordinates, but sized from the cell: a
    // cell 100 wide gives a button of 95 and a face of 92, so a rim of 1.5 shows on either side.
    const eng::Vec2 middle{bw / 2, bh / 2};
    const float fw = cellWidth * kFacePart, fh = cellHeight * kFacePart;
    auto face = square(texture, fw, fh, eng::Color3B::WHITE);
    face->setPosition(middle);
    m_pWhiteFace = face.get();
    button->addCustomChild(face, kFaceZ);

    auto overlay = square(texture, fw, fh, colour);
    overlay->setScale(0);
    overlay->setPosition(middle);
    m_pOverlay = overlay.get();
    button->addCustomChild(overlay, kOverlayZ, kOverlayTag);

    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    m_pMenu = menu.get();
    board->addChild(menu);
}

RG_GameObject::~RG_GameObject() {
    // The menu is held weakly, so it may already have gone with the board. Otherwise it must leave
    // now, because the button's callback points at this cell.
    if (eng::Menu* menu = m_pMenu.get()) {
        menu->removeAllChildren(true);
        menu->removeFromParent(true);
    }
}

void RG_GameObject::onButtonTilesClicked(eng::MenuItem* sender) {
    // A tap outside play is dropped before the button is disabled, so the cell can still be tapped
    // later.
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    if (RG_GamePlayManager* manager = m_pGameLayer->getGameManagerPtr())
        manager->onButtonPressed(m_iTag, m_bLit);
    // A cell answers once per question, whether the tap was right or wrong.
    sender->setEnabled(false);
}

void RG_GameObject::SetEnableObject(bool enabled) { m_pButton->setEnabled(enabled); }

void RG_GameObject::startingAnimation(bool last, float delay) {
    auto grow =
        eng::together(eng::fadeIn(kPopFade), eng::easeElasticOut(eng::scaleTo(kPopGrow, kTargetScale), kPopElastic));
    // Just one cell carries the closing callback, so it runs once per board.
    if (last)
        m_pButton->runAction(eng::sequence(eng::delay(delay), eng::scaleTo(kPopStartSeconds, kPopStart), grow,
                                           eng::call([this] { enableGamePlay(); })));
    else
        m_pButton->runAction(eng::sequence(eng::delay(delay), eng::scaleTo(kPopStartSeconds, kPopStart), grow));
}

void RG_GameObject::startingColorAnimation(bool, float delay) {
    // After the delay this takes 0.6 s: 0.2 to grow to 1.05, then an eased 0.4 that holds 1.05,
    // settles to 1 and rests there.
    m_pOverlay->runAction(
        eng::sequence(eng::delay(delay), eng::scaleTo(kLightSeconds, kLightOver),
                      eng::easeIn(eng::sequence(eng::scaleTo(kLightSeconds, kLightOver),
                                                eng::scaleTo(kSettleSeconds, 1.0f), eng::scaleTo(kSettleSeconds, 1.0f)),
                                  kLightEase)));
}

void RG_GameObject::hideData(int, float delay) {
    // Only the overlay's scale changes. m_bLit stays set, so the hidden cell still counts as one
    // to find.
    m_pOverlay->runAction(eng::sequence(eng::delay(delay), eng::scaleTo(kHideSeconds, 0)));
}

void RG_GameObject::fadeOutObj(float delay) {
    m_pButton->runAction(eng::sequence(eng::delay(delay), eng::scaleTo(kShrinkSeconds, 0)));
}

void RG_GameObject::ShowColoredTileColors(float delay) {
    // The sound starts at the call, not after the delay. Stopping the other effects first keeps a
    // row of missed cells from piling up copies of it.
    if (me_bSound) {
        eng::audio::stopAllEffects();
        eng::audio::playEffect(kShowSound);
    }
    m_pOverlay->runAction(eng::sequence(
        eng::delay(delay), eng::scaleTo(kShowSeconds, 1.0f),
        eng::easeElasticIn(eng::sequence(eng::scaleTo(kShowSeconds, 1.0f), eng::scaleTo(kSettleSeconds, 1.0f),
                                         eng::scaleTo(kSettleSeconds, 1.0f)),
                           kShowElastic)));
}

} // namespace quibbet::voroduvezevev
