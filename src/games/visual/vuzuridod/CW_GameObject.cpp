// A dot of a dial.

#include "games/visual/vuzuridod/CW_GameObject.h"

#include "shell/Globals.h"

namespace quibbet::vuzuridod {

// Turns a dot's position into the dial's own coordinates and hangs two sprites there, a circle
// that starts transparent and a black mark above it. The dial holds both as children; this object
// keeps plain pointers.
CW_GameObject::CW_GameObject(CW_GameLayer* layer, int, eng::Vec2 position, int, int, int, eng::Vec2, int, bool firstDot,
                             eng::Node* dialBase, eng::Sprite* dial)
    : m_pGameLayer(layer) {
    // The dial's own frame: its picture's lower-left corner, centred on the base.
    const eng::Size size = dial->contentSize();
    // With the base at (300, 500) and a picture of 400 by 400, a dot at (300, 650) lands at (200,
    // 350).
    m_vLocalPos = position - dialBase->position() + eng::Vec2{size.width / 2, size.height / 2};

    auto circle = eng::Sprite::create("CW_Circle.png");
    circle->setPosition(m_vLocalPos);
    circle->setColor(me_eColorStartPagesPrim);
    circle->setOpacity(0);
    m_pCircle = circle.get();
    dial->addChild(circle, kCircleZ);

    auto mark = eng::Sprite::create("CW_Black_Dot.png");
    mark->setPosition(m_vLocalPos);
    mark->setColor(eng::Color3B::BLACK);
    mark->setVisible(firstDot);
    m_pBlackDot = mark.get();
    dial->addChild(mark, kBlackDotZ);
}

} // namespace quibbet::vuzuridod
