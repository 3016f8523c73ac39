#pragma once
/// The 23 classes of demonstration pages, one per game (two serve two game ids each). Each is defined with
/// its family's games in this folder.

#include "howtoplay/widgets/Widget.h"

namespace quibbet::howto {

// Verbal reasoning games.
extern const WidgetClass QB_INSWidgAnalogy;
extern const WidgetClass QB_INSWidgSeriesCompletion;
extern const WidgetClass QB_INSWidgVO;
// Memory games.
extern const WidgetClass QB_INSWidgTT;
extern const WidgetClass QB_INSWidgSQ;
extern const WidgetClass QB_INSWidgMSQ;
extern const WidgetClass QB_INSWidgTileRecall;
extern const WidgetClass QB_INSWidgImageVortex;
// Word games.
extern const WidgetClass QB_INSWidgGrow;
extern const WidgetClass QB_INSWidgAnagrams;
extern const WidgetClass QB_INSWidgDazoZuz;
extern const WidgetClass QB_INSWidgSpelling;
extern const WidgetClass QB_INSWidgRizEro;
// Number games.
extern const WidgetClass QB_INSWidgSM;
extern const WidgetClass QB_INSWidgLargest;
extern const WidgetClass QB_INSWidgConversions;
// Visual and spatial games.
extern const WidgetClass QB_INSWidgMT;
extern const WidgetClass QB_INSWidgBP;
extern const WidgetClass QB_INSWidgClockWise;
extern const WidgetClass QB_INSWidgRG;
// Focus games.
extern const WidgetClass QB_INSWidgCS;
extern const WidgetClass QB_INSWidgTP;
extern const WidgetClass QB_INSWidgZuziRaro;

} // namespace quibbet::howto
