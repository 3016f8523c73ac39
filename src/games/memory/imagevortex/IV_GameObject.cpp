// One picture cell of Vazer Aduzuz.

#include "games/memory/imagevortex/IV_GameObject.h"

#include "games/memory/imagevortex/IV_GamePlayManager.h"
#include "games/memory/imagevortex/IV_GameScene.h"

#include "games/kit/GameScene.h"

#include "shell/Globals.h"

#include "engine/Action.h"

namespace quibbet::imagevortex {

namespace {
// Two sprites, the picture and its outline, are built for one cell and handed to the layer, while
// the cell keeps only weak references and so tests each before use. The grow-in animation opens
// the cell to taps. A tap passes the cell's newest mark, place and picture id on to the play
// manager, which decides what it is worth.
constexpr const char* kOutline = "IV_hexagonStroke.png";
constexpr float kFadeIn = 0.7f, kGrow = 1.2f, kElastic = 0.3f, kShrink = 0.2f;
} // namespace

IV_GameObject::IV_GameObject(IV_GameLayer* layer, int newest, const std::string& picture, eng::Vec2 cell,
                             eng::Vec2 scale, int pictureId)
    : m_pGameLayer(layer), m_strPicture(picture), m_iNewest(newest), m_iPictureId(pictureId), m_Cell(cell),
      m_Scale(scale) {
    // A picture missing from the sheets shows as an outline rather than as nothing.
    const std::string frame = m_strPicture + ".png";
    eng::Ptr<eng::Sprite> sprite =
        eng::sheets::hasFrame(frame) ? eng::Sprite::createWithFrame(frame) : eng::Sprite::create(kOutline);
    // Starts at nothing: until startingAnimation grows the picture, only the outline is seen in
    // the cell.
    sprite->setScale(0);
    sprite->setPosition(cell);
    m_pPicture = sprite.get();
    layer->addChild(sprite, kPictureZ);

    auto outline = eng::Sprite::create(kOutline);
    outline->setPosition(cell);
    outline->setScale(kScale, kScale * me_fScaleY);
    outline->setColor(me_eColorStartPagesPrim);
    m_pOutline = outline.get();
    layer->addChild(outline, kOutlineZ);
}

// clearBoard may already have called removeObjects by now; the weak references then decide whether
// anything is left to take away.
IV_GameObject::~IV_GameObject() { removeObjects(); }

void IV_GameObject::removeObjects() {
    if (eng::Sprite* p = m_pPicture.get())
        p->removeFromParent(true);
    if (eng::Sprite* o = m_pOutline.get())
        o->removeFromParent(true);
}

void IV_GameObject::startingAnimation(bool enable, float delay) {
    if (eng::Sprite* p = m_pPicture.get()) {
        p->runAction(eng::sequence(
            eng::delay(delay),
            eng::together(eng::fadeIn(kFadeIn),
                          eng::easeElasticOut(eng::scaleTo(kGrow, m_Scale.x, m_Scale.y * me_fScaleY), kElastic))));
        if (enable)
            p->runAction(eng::sequence(eng::delay(delay), eng::call([this] { enableGp(); })));
    }
    // Set at once and not after the delay, so a picture can be tapped while it still grows. A
    // caller that wants the cell closed must call setTouchable(false) after this method, as
    // creatingFirstImage does.
    m_bTouchable = true;
}

void IV_GameObject::enableGp() { kit::enterPlay(m_pGameLayer->getHudLayerPtr()); }

void IV_GameObject::onTouchEnd() {
    if (!m_bTouchable)
        return;
    if (eng::Sprite* o = m_pOutline.get())
        o->setVisible(false);
    if (IV_GamePlayManager* m = m_pGameLayer->getGamePlayManager())
        m->onButtonClicked(m_iNewest, m_Cell, m_iPictureId);
}

// Shrinking leaves both sprites in the tree at scale 0; removeObjects takes them out later.
void IV_GameObject::fadeOutObj() {
    if (eng::Sprite* p = m_pPicture.get())
        p->runAction(eng::scaleTo(kShrink, 0));
    if (eng::Sprite* o = m_pOutline.get())
        o->runAction(eng::scaleTo(kShrink, 0));
}

} // namespace quibbet::imagevortex
