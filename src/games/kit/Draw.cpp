// Bounded drawing without repeats, and walking a list of difficulties.

#include "games/kit/Draw.h"

#include "engine/Platform.h"

namespace quibbet::kit {

int drawPosition(int n) { return n > 0 ? static_cast<int>(eng::random::next32() % static_cast<uint32_t>(n)) : 0; }

int drawUntaken(int n, const std::function<bool(int)>& taken, const std::function<void(int)>& onRejected) {
    if (n <= 0)
        return -1;
    // Draw again while the position is taken, as the rounds always have, but only while a free one is left.
    bool anyFree = false;
    for (int i = 0; i < n && !anyFree; ++i)
        anyFree = !taken(i);
    int p = drawPosition(n);
    while (anyFree && taken(p)) {
        if (onRejected)
            onRejected(p);
        p = drawPosition(n);
    }
    return p;
}

std::vector<int> walkList(const std::vector<int>& list, int count) {
    std::vector<int> out;
    if (list.empty())
        return out;
    size_t i = 0;
    for (int k = 0; k < count; ++k) {
        out.push_back(list[i]);
        if (i + 1 < list.size())
            ++i;
        else if (list.size() >= 2)
            i = list.size() - 2;
    }
    return out;
}

} // namespace quibbet::kit
