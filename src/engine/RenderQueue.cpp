// The frame's flat list of quads and clipping marks. Quads of one texture in a row share a command, so the
// back end sees the runs it can batch without looking at every quad.

#include "engine/RenderQueue.h"

namespace eng {

void RenderQueue::clear() {
    commands_.clear();
    vertices_.clear();
    depth_ = 0;
}

void RenderQueue::quad(Texture* texture, const Vertex (&v)[4]) {
    const auto index = uint32_t(quadCount());
    vertices_.insert(vertices_.end(), v, v + 4);
    if (!commands_.empty()) {
        Command& last = commands_.back();
        if (last.kind == Kind::Quads && last.texture == texture) {
            ++last.count;
            return;
        }
    }
    commands_.push_back({Kind::Quads, texture, index, 1, 0, false});
}

void RenderQueue::clipBegin(float alphaThreshold, bool inverted) {
    commands_.push_back({Kind::ClipBegin, nullptr, uint32_t(quadCount()), 0, alphaThreshold, inverted});
    ++depth_;
}

void RenderQueue::clipContent() {
    commands_.push_back({Kind::ClipContent, nullptr, uint32_t(quadCount()), 0, 0, false});
}

void RenderQueue::clipEnd() {
    if (depth_ == 0)
        return; // an unmatched end would unbalance the stencil
    commands_.push_back({Kind::ClipEnd, nullptr, uint32_t(quadCount()), 0, 0, false});
    --depth_;
}

} // namespace eng
