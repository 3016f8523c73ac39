// Bounded drawing without repeats.

#include "games/kit/Draw.h"

#include "engine/Platform.h"

#include <vector>

namespace quibbet::kit {

int drawPosition(int n) { return n > 0 ? static_cast<int>(eng::random::next32() % static_cast<uint32_t>(n)) : 0; }

int drawUntaken(int n, const std::function<bool(int)>& taken, const std::function<void(int)>& onRejected) {
    if (n <= 0)
        return -1;
    int p = drawPosition(n);
    if (!taken(p))
        return p;
    if (onRejected)
        onRejected(p);
    // Drawing again until a free one comes is the same as choosing among the free ones; that ends.
    std::vector<int> free;
    for (int i = 0; i < n; ++i)
        if (!taken(i))
            free.push_back(i);
    if (free.empty())
        return p;
    return free[static_cast<size_t>(drawPosition(static_cast<int>(free.size())))];
}

} // namespace quibbet::kit
