// The common base of the pop-ups.

#include "frame/QB_PopUp.h"

#include "engine/Sprite.h"

PopUp::~PopUp() {
    // Let go of every cached picture: the ones still on screen stay alive in their sprites, and later
    // requests read the packaged files again.
    eng::textures::clear();
    eng::textures::purgeUnused();
}

void PopUp::OnButtonPressed(eng::Node*) {}
void PopUp::setNativeAdsVisible(bool) {}
eng::Rect PopUp::getPopUpContentRect() { return m_ContentRect; }
void PopUp::SetBannerHide() {}
