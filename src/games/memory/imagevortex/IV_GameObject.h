#pragma once
/// One picture cell of the honeycomb: the picture and its outline, both drawn on the game layer (the cell
/// itself draws nothing and never joins the tree). It grows in when dealt, takes the player's tap while it
/// is touchable, and shrinks away at the end of a round.

#include "engine/Sprite.h"

#include <string>

namespace quibbet::imagevortex {

class IV_GameLayer;

class IV_GameObject : public eng::Node {
public:
    static constexpr float kScale = 0.8f;
    static constexpr int kOutlineZ = 1, kPictureZ = 2;

    IV_GameObject(IV_GameLayer* layer, int newest, const std::string& picture, eng::Vec2 cell, eng::Vec2 scale,
                  int pictureId);
    ~IV_GameObject() override;

    /// Grows the picture in after `delay` seconds; with `enable`, play goes on once the delay is over.
    void startingAnimation(bool enable, float delay);
    void enableGp();
    void onTouchBegin() {}
    void onTouchEnd();
    void fadeOutObj();
    void removeObjects();

    void setTouchable(bool on) { m_bTouchable = on; }
    bool touchable() const { return m_bTouchable; }
    int newest() const { return m_iNewest; }
    int pictureId() const { return m_iPictureId; }
    eng::Vec2 cell() const { return m_Cell; }
    eng::Sprite* picture() const { return m_pPicture.get(); }
    eng::Sprite* outline() const { return m_pOutline.get(); }

private:
    IV_GameLayer* m_pGameLayer;
    std::string m_strPicture;
    int m_iNewest;
    int m_iPictureId;
    eng::Vec2 m_Cell;
    eng::Vec2 m_Scale;
    bool m_bTouchable = false;
    eng::Weak<eng::Sprite> m_pPicture; // children of the layer
    eng::Weak<eng::Sprite> m_pOutline;
};

} // namespace quibbet::imagevortex
