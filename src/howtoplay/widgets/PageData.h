#pragma once
// Shorthands for writing the page tables of this folder. A page row reads
//     {{picture, scale, place, z}, {caption tag, size, box, place, colour, vertical scale sY, z, font}}.

#include "howtoplay/widgets/Widget.h"

namespace quibbet::howto::data {

constexpr Place onCard(float dx, float dy) { return {Place::Card, dx, dy}; }
constexpr Place onWidget(float x, float y) { return {Place::Widget, x, y}; }
/// (x, ySY × sY + y) on the widget.
constexpr Place onWidgetSY(float x, float ySY, float y = 0) { return {Place::Widget, x, y, ySY}; }

/// The small card at (320, y), scaled (1, sY).
constexpr Card anchorCard(float y, Card::Tint tint, uint8_t opacity) { return {y, bySY(1, 1), tint, opacity}; }
/// The large see-through card at (320, y).
constexpr Card placeholder(float y, float scaleY, Card::Tint tint = Card::Paper) { return {y, {9, scaleY}, tint, 0}; }

constexpr uint8_t kSolid = 255, kClear = 0;
constexpr eng::Size kFit{0, 0};
constexpr eng::Color3B kGrey{33, 33, 33}, kBlack{0, 0, 0};
constexpr bool kSY = true, k1 = false;
constexpr float kText = 28.16f, kLargeText = 31.68f;

} // namespace quibbet::howto::data
