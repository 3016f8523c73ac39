#pragma once
/// One row of Grow's word list: the submitted word, green when the word list knows it and red when it does
/// not. It arrives with a little jump, a swell and a burst of particles. Rows are 520 x 40 design units.

#include "engine/Label.h"
#include "engine/Node.h"

#include <string>

namespace quibbet::grow {

class Grow_GameLayer;

class GrowScrollObject : public eng::Node {
public:
    static constexpr float kWidth = 520, kHeight = 40;

    /// The label starts at `position` (its left end) in the row. `unused` and `alignment` are taken and not
    /// read: the label is always left-aligned.
    GrowScrollObject(const std::string& word, eng::Vec2 position, eng::Color3B colour, eng::Vec2 unused,
                     eng::HAlign alignment, Grow_GameLayer* layer);

    /// The arrival; the point is not read.
    void jumpBy(eng::Vec2 unused, bool found);
    void createParticle();
    void setstringColor(eng::Color3B colour);
    std::string getObjectString() const;
    void takeOutTheLetterFromScreen();
    void fadeOutObject();

    eng::Label* label() const { return m_pLabel; }
    bool found() const { return m_bFound; }

private:
    Grow_GameLayer* m_pGameLayer;
    eng::Label* m_pLabel = nullptr; // a child of the row
    bool m_bFound = false;
};

} // namespace quibbet::grow
