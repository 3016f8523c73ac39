#pragma once
/// The row of hearts at the top left that shows the lives left. The row has a fixed number of slots; lives
/// beyond it are counted but not drawn.

#include "engine/Sprite.h"

#include <vector>

namespace quibbet::kit {

class Hearts {
public:
    static constexpr float kSpacing = 50, kScale = 0.3f;
    static constexpr uint8_t kLostOpacity = 100;

    /// One heart per life, up to `slots`, tinted `colour`, on `parent` at z.
    void create(eng::Node* parent, int lives, int slots, eng::Color3B colour, int z);
    /// Hearts below `lives` in colour, the others dimmed.
    void show(int lives);
    /// Dims the one heart at `index` (nothing outside the row).
    void dim(int index);
    size_t count() const { return hearts_.size(); }
    eng::Sprite* heart(size_t i) const { return i < hearts_.size() ? hearts_[i] : nullptr; }

private:
    std::vector<eng::Sprite*> hearts_; // children of the parent
    eng::Color3B colour_;
};

/// The end of a game, which happens once: one life bonus, one set of events, one report to the host.
class Ending {
public:
    /// True the first time only.
    bool begin() {
        if (ended_)
            return false;
        ended_ = true;
        return true;
    }
    bool ended() const { return ended_; }

    /// The life bonus: element (table length − lives) when lives and score are both above 0; 0 when that
    /// lies outside the table.
    static int lifeBonus(const std::vector<int>& table, int lives, int score);

private:
    bool ended_ = false;
};

} // namespace quibbet::kit
