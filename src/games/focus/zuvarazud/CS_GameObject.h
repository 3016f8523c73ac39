#pragma once
/// One Zuvara Zud tile: a frame sprite in the tile layer with its coloured square (tag 7) centred in it.
/// The tile knows whether it belongs to a group of the board's largest size and which group it is in.
/// Positions are design units in the tile layer; times are seconds.

#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <string>

namespace quibbet::zuvarazud {

class CS_GameLayer;

class CS_GameObject : public eng::Node {
public:
    static constexpr int kSquareTag = 7;
    static constexpr float kSquareShare = 0.92f;

    CS_GameObject(CS_GameLayer* layer, const eng::Ptr<eng::Texture>& frame, const eng::Ptr<eng::Texture>& square,
                  float w, float h, eng::Vec2 position, const std::string& name, int number, eng::Node* parent);
    ~CS_GameObject() override;

    void startingAnimation(bool last, float delay);
    void onTouchBegin() {}
    void onTouchEnd();
    void fadeOutObj();
    void enableGamePlay() {}

    eng::Sprite* frame() const { return m_pFrame.get(); }
    eng::Sprite* square() const;

    bool m_bAcceptTaps = false;
    bool m_bRight = false;
    int m_iGroupId = -1;
    float m_fFinalScale = 1.0f;

private:
    CS_GameLayer* m_pGameLayer;
    eng::Weak<eng::Sprite> m_pFrame; // in the tile layer
};

} // namespace quibbet::zuvarazud
