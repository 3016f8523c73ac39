// Pause and resume that give back what was there.

#include "games/kit/Freeze.h"

namespace quibbet::kit {

// Suspends nodes and menu items and later restores the ones it changed, held by weak references so
// that those destroyed meanwhile are skipped.
void Freezer::freeze(const std::vector<eng::Node*>& nodes, const std::vector<eng::MenuItem*>& items) {
    if (frozen_)
        return;
    frozen_ = true;
    for (eng::Node* n : nodes)
        if (n && !n->isPaused()) {
            n->pause();
            paused_.emplace_back(n);
        }
    for (eng::MenuItem* i : items)
        if (i && i->isEnabled()) {
            i->setEnabled(false);
            disabled_.emplace_back(i);
        }
}

void Freezer::thaw() {
    if (!frozen_)
        return;
    frozen_ = false;
    for (auto& w : paused_)
        if (eng::Node* n = w.get())
            n->resume();
    for (auto& w : disabled_)
        if (eng::MenuItem* i = w.get())
            i->setEnabled(true);
    // Entries left here would make a later thaw resume nodes that something else had paused.
    paused_.clear();
    disabled_.clear();
}

} // namespace quibbet::kit
