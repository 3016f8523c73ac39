#pragma once
/// One Zeruz Urodezo view from above: a button on a menu of its own, carrying one square layer per stack,
/// the bottom stack widest and lowest, the top stack smallest and on top. Its tag is 0 for the right view and
/// the option index 1 to 3 otherwise; a tap is judged by it. Positions are design units.

#include "shell/CMenuItemImage.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <vector>

namespace quibbet::zeruzurodezo {

class BP_GameLayer;

class BP_GameObject : public eng::Node {
public:
    static constexpr float kPictureWidth = 270; ///< of a layer's picture
    static constexpr uint8_t kDimmed = 30;      ///< a wrong view's layers once the player has missed

    explicit BP_GameObject(BP_GameLayer* layer);
    ~BP_GameObject() override;

    /// The right view (tag 0) and a wrong one (its option index). Sizes and colours run from the top stack down.
    void createAnswer(const std::vector<int>& sizes, const std::vector<eng::Color3B>& colours, eng::Vec2 place,
                      int index);
    void creatOptions(const std::vector<int>& sizes, const std::vector<eng::Color3B>& colours, eng::Vec2 place,
                      int index);

    void onAnwerClicked(eng::MenuItem* sender);
    void SetEnableObj(bool enabled);
    /// Shrinks the layers of every view of the manager, the top layer first.
    void exitAnimations();
    /// Every layer at the opacity.
    void dim(uint8_t opacity);
    /// The design units of one size step: narrower steps for wider bottoms, so that the view fits its button.
    static float stepUnit(int bottomSize);

    int m_iOptionIndex = 0;
    eng::Weak<eng::Menu> m_pMenu;        // on the game layer
    CMenuItemImage* m_pButton = nullptr; // in the menu
    std::vector<eng::Sprite*> m_vLayers; // on the button, from the bottom stack up

private:
    void build(const std::vector<int>& sizes, const std::vector<eng::Color3B>& colours, eng::Vec2 place, int index);

    BP_GameLayer* m_pGameLayer;
};

} // namespace quibbet::zeruzurodezo
