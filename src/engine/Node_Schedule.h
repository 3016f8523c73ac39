#pragma once
// A node's scheduled callback, shared with the director that runs it.

#include "engine/Node.h"

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

struct Node::Schedule {
    std::string key;
    Tick fn;
    float interval = 0; // seconds, handed to fn as dt
    int64_t units = 0;  // interval in game-time units; 0 = every step
    int64_t pending = 0;
    bool once = false;
    bool cancelled = false;
};

} // namespace eng
