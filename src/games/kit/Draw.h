#pragma once
/// Choosing a round's entries: a position in a pool, drawn again while it names something the round has
/// already taken (a redraw always ends: once every position of the pool is taken, a repeat is allowed), and
/// the walk along a segment's list of difficulties.

#include <cstdint>
#include <functional>
#include <vector>

namespace quibbet::kit {

/// The platform's quick 32-bit draw (the games' arc4random), reduced modulo n; 0 for an empty pool.
int drawPosition(int n);

/// A position of a pool of n for which `taken` is false, uniformly among those; with every position taken,
/// any position. `onRejected` hears each drawn position that was taken (the games print it). -1 when n is 0.
int drawUntaken(int n, const std::function<bool(int)>& taken, const std::function<void(int)>& onRejected = {});

/// `count` entries read from `list` in order; once it is used up its last two entries alternate (a list of
/// one entry repeats it). Nothing from an empty list.
std::vector<int> walkList(const std::vector<int>& list, int count);

} // namespace quibbet::kit
