// A Vizu Dizo option grid.

#include "games/visual/vizudizo/MT_GameObject.h"

#include "games/visual/vizudizo/MT_GamePlayManager.h"
#include "games/visual/vizudizo/MT_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

namespace quibbet::vizudizo {

namespace {
// Builds one answer option as a chain of nodes: a holder on the game layer, a menu on the holder,
// the button in the menu and the tiles on the button. The button starts disabled and waits for the
// play manager to enable it. A tap then goes back to that manager with the option's index and
// whether it is right. The layer owns the nodes, so this object watches the holder weakly and
// takes it off when it is destroyed.
constexpr const char* kImage = "particle_big.png";
constexpr eng::Vec2 kPressOffset{0, -10};
constexpr eng::Vec2 kHolderLift{0, 5};
} // namespace

MT_GameObject::MT_GameObject(MT_GameLayer* layer, const eng::Ptr<eng::Texture>& texture, std::vector<int> pattern,
                             eng::Vec2 start, int index, float, float, bool isRight, int rows, int columns,
                             int quarterTurns, eng::Color3B colour)
    : m_bIsAnswer(isRight), m_pGameLayer(layer), m_vPattern(std::move(pattern)), m_iIndex(index),
      m_iQuarterTurns(quarterTurns) {
    auto holder = eng::Sprite::create(kImage);
    holder->setOpacity(0);
    holder->setPosition(start + kHolderLift);
    holder->setScale(kHolderScale, kHolderScale * me_fScaleY);
    m_pHolder = holder.get();
    eng::Sprite* h0 = holder.get();
    m_pGameLayer->addChild(holder, kHolderZ);

    // The callback captures this object, so the button must not outlive it; the destructor's
    // removal sees to that.
    auto button = CMenuItemImage::create(
        kImage, kImage, [this](eng::MenuItem* sender) { onButtonOneClicked(sender); }, kPressOffset);
    const eng::Size h = h0->contentSize();
    button->setPosition(h.width / 2, h.height / 2);
    button->setEnabled(false);
    button->setTag(index);
    m_pButton = button.get();
    auto menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    h0->addChild(menu, kMenuZ);

    // The tiles, row by row from the top left; the walk through the sorted pattern colours the cells it
    // names and stays on its last cell once there.
    const eng::Size b = m_pButton->contentSize();
    // Cells are measured on the button itself: 380 units over 4 columns give cells of 95 and tiles
    // of 90.25.
    const float w = b.width / static_cast<float>(columns), hh = b.height / static_cast<float>(rows);
    size_t walk = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int n = r * columns + c + 1;
            auto tile = eng::Sprite::createWithTexture(texture, eng::Rect(0, 0, w * kTilePart, hh * kTilePart));
            // Heights count from the bottom, so row 0 of 4 on a 380 button is centred at 380 -
            // 47.5 = 332.5.
            tile->setPosition((static_cast<float>(c) + 0.5f) * w, b.height - (static_cast<float>(r) + 0.5f) * hh);
            // Needs ascending cells: {3, 7} colours both, while {7, 3} would colour just 7. An
            // empty pattern leaves the grid grey.
            if (walk < m_vPattern.size() && n == m_vPattern[walk]) {
                tile->setColor(colour);
                if (walk + 1 < m_vPattern.size())
                    ++walk;
            } else {
                tile->setColor(MT_GamePlayManager::kGrey);
            }
            m_pTile = tile.get();
            m_pButton->addCustomChild(tile, kTileZ);
        }
    // Turning the button carries its tiles round with it and leaves the holder upright for
    // sliding.
    m_pButton->setRotation(static_cast<float>(quarterTurns * 90));
}

MT_GameObject::~MT_GameObject() { removeObjects(); }

void MT_GameObject::onButtonOneClicked(eng::MenuItem* sender) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return;
    if (MT_GamePlayManager* manager = m_pGameLayer->getGameManagerPtr())
        manager->OnButtonClicked(sender->tag(), m_bIsAnswer);
}

// May run twice, as the manager calls it before dropping the option and the destructor calls it
// again. The second time the weak holder is null and nothing is removed.
void MT_GameObject::removeObjects() {
    if (eng::Sprite* holder = m_pHolder.get()) {
        holder->removeAllChildren(true);
        holder->removeFromParent(true);
    }
    m_pHolder = {};
    m_pButton = nullptr;
    m_pTile = nullptr;
}

} // namespace quibbet::vizudizo
