#pragma once
/// Pausing a game's nodes so that resuming gives back exactly what was running before: a node that was
/// already paused, or a button that was already disabled, stays so. A second pause while paused changes
/// nothing, and so does a resume without a pause.

#include "engine/Menu.h"
#include "engine/Node.h"

#include <vector>

namespace quibbet::kit {

class Freezer {
public:
    /// Pauses the nodes (and disables the items) that are running; remembers which it touched.
    void freeze(const std::vector<eng::Node*>& nodes, const std::vector<eng::MenuItem*>& items = {});
    /// Resumes and enables only those.
    void thaw();
    bool frozen() const { return frozen_; }

private:
    std::vector<eng::Weak<eng::Node>> paused_;
    std::vector<eng::Weak<eng::MenuItem>> disabled_;
    bool frozen_ = false;
};

} // namespace quibbet::kit
